// The saved match after every ball: one save with its commit (the engine tick that ends the ball's frame),
// and, for comparison, the document alone and its reading back. A mid-match Test match between two league
// teams is the largest document the game writes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/store/data_store.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"
#include "state/game_controller.h"
#include "state/saved_match_document.h"
#include "state/xml.h"
#include "state/xml_reader.h"

namespace vc {
namespace {

// Finds the source tree from this file's own compiled-in path, three folders up:
// benchmarks/state/save_bench.cpp leads to the folder that holds benchmarks and assets. A file
// that can't be opened gives an empty string.
std::string ReadSource(const std::string& relative) {
  auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream file(root / relative, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Puts the static game state into the middle of a match. Each benchmark here calls it for itself,
// so none depends on another having run first.
void SetUpMatch(PlayMode mode) {
  using GC = GameController;
  // The league mode is selected only while the league's teams and matches are read; the mode asked
  // for replaces it afterwards.
  GC::PlayModeSelected = PlayMode::PremierLeague;
  ProtectedPrefs::SetString("teamlistPremierLeague", ReadSource("assets/Teams/PremierLeagueTeams.xml"));
  XMLReader::ParsePremierLeagueTeams(ReadSource("assets/PremierLeagueMatches/PremierLeagueMatches.xml"));
  GC::PlayModeSelected = mode;
  GC::myTeamIndex = 1, GC::opponentTeamIndex = 4, GC::BattingTeamIndex = 1, GC::BowlingTeamIndex = 4;
  GC::StrikerIndex = 3, GC::NonStrikerIndex = 5, GC::CurrentBowlerIndex = 9, GC::currentInnings = 3;
  GC::BattingTeam = {1, 4, 1, 4}, GC::BowlingTeam = {4, 1, 4, 1};
  // Taken by pointer and reference so that the figures land in TeamList itself. Only the two sides
  // playing, 1 and 4, are filled in.
  for (TeamInfo* team : {&GC::TeamList[1], &GC::TeamList[4]})
    for (PlayerInfo& p : team->PlayerList) {
      p.BatsmanList.Status = "ct off b Someone";
      p.BatsmanList.RunsScored = 47, p.BowlerList.BallsBowled = 24, p.ConfidenceVal = 3.35f;
    }
  AutoSave::ballListInfo = "1|4|W|0|2|6|";
  AutoSave::simulatedBallAngle = "12.5|7.25|3|4|5|6|";
}

void BM_SaveInGameMatch(benchmark::State& state) {
  char dir[] = "/tmp/velmoran-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    // The inner block ends the engine, and its store with it, before the folder under them is
    // removed.
    Engine engine;
    // The setup carries on after this error, but the timed loop then makes no passes.
    if (!engine.Get<DataStore>().Open(dir).ok()) state.SkipWithError("the store did not open");
    SetUpMatch(PlayMode::TestMatch);
    for (auto _ : state) {
      AutoSave::SaveInGameMatch();
      engine.Tick();  // the frame's commit
    }
    // Read after the loop, when the last save has left its text under the mode's key.
    state.SetLabel(std::to_string(ProtectedPrefs::GetString("TestMatch").size()) + " bytes, committed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveInGameMatch)->Unit(benchmark::kMicrosecond);

// Times only the making of the text, with no store opened and nothing committed.
void BM_BuildDocument(benchmark::State& state) {
  SetUpMatch(PlayMode::TestMatch);
  for (auto _ : state) benchmark::DoNotOptimize(BuildSavedMatchDocument());
}
BENCHMARK(BM_BuildDocument)->Unit(benchmark::kMicrosecond);

// The text is built once, outside the timing; each pass makes a new parser, whose construction is
// counted.
void BM_ParseDocument(benchmark::State& state) {
  SetUpMatch(PlayMode::TestMatch);
  std::string document = BuildSavedMatchDocument();
  for (auto _ : state) benchmark::DoNotOptimize(XMLParser().Parse(document));
}
BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMicrosecond);

// Every pass restores from the same local string, so whatever a pass changes in the game's state
// can't alter the next one's input.
void BM_RestoreDocument(benchmark::State& state) {
  SetUpMatch(PlayMode::TestMatch);
  std::string document = BuildSavedMatchDocument();
  for (auto _ : state) benchmark::DoNotOptimize(RestoreSavedMatchDocument(document));
}
BENCHMARK(BM_RestoreDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
