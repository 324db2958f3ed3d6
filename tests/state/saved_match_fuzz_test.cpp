// Mutated documents through the parser, the team readers and the saved-match reader: none may crash (the
// sanitizer build watches memory and undefined behaviour), every failure must say what and where, and a
// saved match that does not restore must leave the state exactly as it was.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"
#include "state/saved_match_document.h"
#include "state/xml.h"
#include "state/xml_reader.h"
#include "state_fixture.h"

namespace vc {
namespace {

constexpr int kInputs = 100000;  // in all

// Byte flips, cuts, duplications and inserted markup, one to four of them per input.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  std::string operator()(std::string text) {
    for (int n = rng_.Range(1, 5); n > 0; --n) Once(text);
    return text;
  }

 private:
  void Once(std::string& text) {
    static const char* const kTokens[] = {"<",   ">",    "\"",       "'",    "/>",      " />",       "</",
                                          "<a>", "</a>", "<player ", "<!--", "-->",     "<![CDATA[", "]]>",
                                          "<?",  "?>",   "=",        " ",    "<_text>", "@"};
    static const char kBytes[] = "<>/\"'=! ?-[]0123456789-.abcTF \t\n";
    size_t at = Position(text);
    switch (rng_.Range(0, 5)) {
      case 0:
        if (!text.empty()) text[std::min(at, text.size() - 1)] = kBytes[rng_.Range(0, sizeof kBytes - 1)];
        break;
      case 1: text.resize(at); break;
      case 2: text.erase(at, Length(text, at)); break;
      case 3: text.insert(Position(text), text.substr(at, Length(text, at))); break;
      case 4: text.insert(at, kTokens[rng_.Range(0, std::size(kTokens))]); break;
    }
  }
  size_t Position(const std::string& text) { return rng_.Range(0, static_cast<int>(text.size()) + 1); }
  size_t Length(const std::string& text, size_t at) {
    return rng_.Range(1, static_cast<int>(std::min<size_t>(text.size() - std::min(at, text.size()), 400)) + 2);
  }

  Rng rng_;
};

// The inputs come in shards of 5,000 of one document each, so that a parallel test run spreads them: in
// all 55,000 saved matches (35,000 of quick play, 20,000 of a Test match) and 45,000 team documents.
enum class Source { quickPlayMatch, testMatch, fixtures, players };
struct Shard {
  Source source;
  uint64_t seed;
};
constexpr int kShardInputs = 5000;
constexpr std::pair<Source, int> kMix[] = {
    {Source::quickPlayMatch, 7}, {Source::testMatch, 4}, {Source::fixtures, 3}, {Source::players, 6}};
static_assert((kMix[0].second + kMix[1].second + kMix[2].second + kMix[3].second) * kShardInputs == kInputs);

std::vector<Shard> Shards() {
  std::vector<Shard> out;
  for (auto [source, count] : kMix)
    for (int i = 0; i < count; ++i) out.push_back({source, out.size() + 1});
  return out;
}

class Fuzz : public test::StateTest, public ::testing::WithParamInterface<Shard> {
 protected:
  Fuzz() { Log::SetLevel(Log::Level::error); }
  ~Fuzz() override { Log::SetLevel(Log::Level::info); }

  void SavedMatches(PlayMode mode);
  void TeamDocuments(bool fixtures);
};

// A restored input becomes the state that the next ones must leave alone.
void Fuzz::SavedMatches(PlayMode mode) {
  SetUpMatch(mode);
  const std::string document = BuildSavedMatchDocument();
  std::string state = Snapshot();
  Mutator mutate(GetParam().seed);
  int restored = 0;
  for (int i = 0; i < kShardInputs; ++i) {
    std::string text = mutate(document);
    std::optional<ReadError> error = AutoSave::ParseSavedMatch(text);
    if (error) {
      ASSERT_FALSE(error->where.empty() || error->what.empty()) << "input " << i;
      ASSERT_EQ(Snapshot(), state) << "input " << i << " changed the state: " << error->message();
      continue;
    }
    std::optional<ReadError> checked = CheckSavedMatchDocument(text);
    ASSERT_FALSE(checked) << "input " << i << " restores but does not check: " << checked->message();
    ++restored;
    state = Snapshot();
  }
  EXPECT_GT(restored, 0);  // some mutations leave a sound document
}

// Fixtures go through the world-cup reader, whose stored player list is kept to one team so that each
// input costs little beyond its own reading; player details through the reader that rebuilds the teams.
void Fuzz::TeamDocuments(bool fixtures) {
  const std::string document = test::ReadSourceFile(fixtures ? "assets/PremierLeagueMatches/PremierLeagueMatches.xml"
                                                             : "assets/Teams/PremierLeagueTeams.xml");
  GameController::PlayModeSelected = PlayMode::WorldCup;
  ProtectedPrefs::SetString("teamlistWC",
                            "<cricket><schedule><League><team name=\"a\"><PlayerDetails>"
                            "<player name=\"b\" /></PlayerDetails></team></League></schedule></cricket>");
  Mutator mutate(GetParam().seed);
  for (int i = 0; i < kShardInputs; ++i) {
    std::string text = mutate(document);
    Expected<XMLNode> tree = XMLParser().Parse(text);
    ASSERT_TRUE(tree.ok() || !tree.error().what.empty()) << "input " << i;
    std::optional<ReadError> error = fixtures ? XMLReader::ParseWorldCupTeams(text) : XMLReader::ParseXML(text);
    ASSERT_TRUE(!error || !error->where.empty()) << "input " << i;
  }
}

TEST_P(Fuzz, ReadsOrSaysWhyAndNeverHalfRestores) {
  switch (GetParam().source) {
    case Source::quickPlayMatch: return SavedMatches(PlayMode::QuickPlay);
    case Source::testMatch: return SavedMatches(PlayMode::TestMatch);
    case Source::fixtures: return TeamDocuments(true);
    case Source::players: return TeamDocuments(false);
  }
}

void PrintTo(const Shard& shard, std::ostream* out) { *out << "seed " << shard.seed; }

std::string ShardName(const ::testing::TestParamInfo<Shard>& info) {
  static const char* const kNames[] = {"QuickPlayMatch", "TestMatch", "Fixtures", "Players"};
  return kNames[static_cast<int>(info.param.source)] + std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Shards, Fuzz, ::testing::ValuesIn(Shards()), ShardName);

}  // namespace
}  // namespace vc
