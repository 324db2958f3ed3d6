// The premier league's play-offs: qualifier 1 (first against second), the eliminator (third against
// fourth), qualifier 2 (qualifier 1's loser against the eliminator's winner) and the final.
#include <cstdlib>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

constexpr const char* kPlayOffKey = "PremierLeaguePlayOff";

// The bracket in memory: its rounds from PremierLeagueData, its position from GameController.
std::optional<PlayoffBracket> Current() {
  std::optional<PlayoffBracket> b = PlayoffBracket::Parse(GC::PremierLeagueData);
  if (!b) {
    Log::Warn("play-offs: bracket does not parse: '{}'", GC::PremierLeagueData);
    return std::nullopt;
  }
  // The position comes from GameController and not from the text, because CheckForTeam moves the
  // stage and index there without storing them, which leaves the position inside PremierLeagueData
  // behind.
  b->stage = GC::PremierLeagueTournamentStage, b->index = GC::PremierLeagueMatchIndex, b->myTeam = GC::myTeamIndex;
  return b;
}

void Store(const PlayoffBracket& b) {
  GC::PremierLeagueTournamentStage = b.stage, GC::PremierLeagueMatchIndex = b.index, GC::myTeamIndex = b.myTeam;
  GC::PremierLeagueData = b.Text();
  ProtectedPrefs::SetString(kPlayOffKey, GC::PremierLeagueData);
}

int FixtureCount(const std::string& round) { return static_cast<int>(Split(round, '|').size()); }

// Adds a team to a fixture being filled: after its "-", or as its first team.
void AddTeam(std::string& fixture, int team) {
  // Team 4 added to an empty fixture gives "4-", and team 7 added to that gives "4-7". The fixture
  // must still have a free place, since the digits are simply appended.
  fixture += std::to_string(team);
  if (fixture.find('-') == std::string::npos) fixture += "-";
}

int Rank(int team) {
  const std::string& text = GC::TeamList.at(team).rank;
  std::optional<int> rank = ParseInt(text);
  if (!rank) Log::Warn("play-offs: team {} has no rank: '{}'", team, text);
  return rank.value_or(0);
}

// Sets the opponent when the player plays this fixture.
bool PlayerFixture(const Fixture& f) {
  if (f.a == GC::myTeamIndex) {
    GC::opponentTeamIndex = f.b;
    return true;
  }
  if (f.b == GC::myTeamIndex) {
    GC::opponentTeamIndex = f.a;
    return true;
  }
  return false;
}

}  // namespace

// Takes the table from memory, so deleting its stored copy loses nothing needed here. A sorted
// order of 3, 5, 0, 7 gives round 1 as "3-5|0-7"; fewer than four teams make at() throw.
void PremierLeaguePlayOff::setQualifierTeams() {
  GC::PremierLeagueSortedPointsTable = PremierLeague::SortPointsTable(GC::PremierLeaguePointsTable);
  const std::vector<int>& t = GC::PremierLeagueSortedPointsTable;
  ProtectedPrefs::DeleteKey("PremierLeaguePointsTable");
  PlayoffBracket b{1, GC::myTeamIndex, 0, "", "", ""};
  b.round1 = std::to_string(t.at(0)) + "-" + std::to_string(t.at(1)) + "|" + std::to_string(t.at(2)) + "-" +
             std::to_string(t.at(3));
  Store(b);
}

// The lower rank number is the stronger side. Equal ranks return team1 at once, which also keeps d
// above zero for the modulo below.
int PremierLeaguePlayOff::AutoGenerate(int team1, int team2) {
  int a = Rank(team1), b = Rank(team2);
  if (a == b) return team1;
  int stage = GC::PremierLeagueTournamentStage;
  // An upset needs d of at most 3 and a draw divisible by d. Stage 1 adds 7, so the stronger side
  // always wins there. In stage 2 a rank gap of 1 gives d = 2, and an even draw lets the weaker
  // side through; a gap of 3 gives d = 4 and no upset.
  int d = std::abs(a - b) + (stage == 1 ? 7 : stage == 2 ? 1 : 0);
  int c = Random::Range(1, 36);
  int stronger = a < b ? team1 : team2, weaker = a < b ? team2 : team1;
  return c % d == 0 && d <= 3 ? weaker : stronger;
}

// Decides the other teams' fixtures one by one until the player's own comes up, whose opponent
// PlayerFixture has then set. The bracket is read afresh on each pass because SaveData stores a
// new one.
void PremierLeaguePlayOff::CheckForTeam() {
  while (std::optional<PlayoffBracket> b = Current()) {
    if (b->stage == 1 || b->stage == 2) {
      const std::string& round = b->Round(b->stage);
      if (b->index >= FixtureCount(round)) {
        GC::PremierLeagueTournamentStage += 1, GC::PremierLeagueMatchIndex = 0;
        continue;
      }
      Fixture f = Fixture::Parse(Split(round, '|').at(b->index));
      if (PlayerFixture(f)) return;
      // A fixture still waiting for a team has nothing to decide yet.
      if (f.a < 0 || f.b < 0) return Log::Warn("play-offs: fixture {} of stage {} is not full", b->index, b->stage);
      SaveData(f.a, f.b);
      continue;
    }
    if (b->stage != 3) return;
    if (b->index >= FixtureCount(b->final)) {
      GC::PremierLeagueTournamentStage = 4;
      return;
    }
    // The final is not simulated; the call is made only to set the opponent, so its return value
    // is ignored.
    PlayerFixture(Fixture::Parse(Split(b->final, '|').at(b->index)));
    return;
  }
}

void PremierLeaguePlayOff::SaveData(int team1, int team2) {
  std::optional<PlayoffBracket> b = Current();
  if (!b) return;
  int w = AutoGenerate(team1, team2), loser = w == team1 ? team2 : team1;
  if (b->stage == 1 && b->index == 0) {
    if (FixtureCount(b->final) < 2) b->final += std::to_string(w) + "-";
    if (FixtureCount(b->round2) < 2) b->round2 += std::to_string(loser) + "-";
  } else if (b->stage == 1 && b->index == 1) {
    if (FixtureCount(b->round2) < 2) b->round2 += std::to_string(w) + "-";
    // Qualifier 1's winner was put first in the final, so the other team of that fixture is the
    // loser.
    Fixture q1 = Fixture::Parse(Split(b->round1, '|').at(0));
    b->round2 += std::to_string(q1.a == Fixture::Parse(b->final).a ? q1.b : q1.a);
  } else if (b->stage == 2) {
    // A final of "3-" already has its dash, so winner 7 completes it as "3-7"; without a dash the
    // winner becomes the first team.
    std::string last = Split(b->final, '|').back();
    b->final += std::to_string(w) + (last.find('-') != std::string::npos ? "" : "-");
  }
  b->index += 1;
  if (b->stage == 1 && b->index >= FixtureCount(b->round1)) {
    b->stage = 2, b->index = 0;
  } else if (b->stage == 2 && b->index >= FixtureCount(b->round2)) {
    b->stage = 3, b->index = 0;
  }
  Store(*b);
}

void PremierLeaguePlayOff::SetMorvidFinalTeams(int winnerTeam) {
  std::optional<PlayoffBracket> b = Current();
  if (!b) return;
  std::vector<std::string> fixtures = Split(b->final, '|');
  AddTeam(fixtures.at(0), winnerTeam);
  b->final = fixtures.at(0);
  for (size_t i = 1; i < fixtures.size(); ++i) b->final += "|" + fixtures[i];
  if (b->stage == 2)
    b->stage = 3, b->index = 0;
  else
    b->index += 1;
  GC::CurrentMenu = "morvidindiaplayoff";
  Store(*b);
}

// Serves two cases in stage 1. With round 1 as "3-5|0-7", player 5 losing qualifier 1 makes round
// 2 "5-" and the final "3-", and the eliminator comes next. Player 0 winning the eliminator turns
// round 2 from "5-" into "5-0" and opens stage 2.
void PremierLeaguePlayOff::SetMorvidQualifier2(int team) {
  std::optional<PlayoffBracket> b = Current();
  if (!b) return;
  std::vector<std::string> fixtures = Split(b->round2, '|');
  AddTeam(fixtures.at(0), team);
  b->round2 = fixtures.at(0);
  for (size_t i = 1; i < fixtures.size(); ++i) b->round2 += "|" + fixtures[i];
  if (b->index == 0) {
    Fixture q1 = Fixture::Parse(Split(b->round1, '|').at(0));
    b->final = std::to_string(q1.a == team ? q1.b : q1.a) + "-";
  }
  if (b->index == 1)
    b->stage = 2, b->index = 0;
  else
    b->index += 1;
  GC::CurrentMenu = "premierleagueplayoff";
  Store(*b);
}

void PremierLeaguePlayOff::AdvanceAfterOwnMatch(int teamWonIndex) {
  // A winner index of -1 counts as a win for the player. An index that is neither side's leaves
  // stages 1 and 2 unchanged. A loss is forgiven only in qualifier 1, whose loser gets a second
  // chance in qualifier 2.
  bool won = teamWonIndex == GC::myTeamIndex || teamWonIndex == -1;
  bool lost = !won && teamWonIndex == GC::opponentTeamIndex;
  int stage = GC::PremierLeagueTournamentStage;
  bool qualifier1 = stage == 1 && GC::PremierLeagueMatchIndex == 0;
  if (stage == 3 || (lost && !qualifier1)) return ClearPremierLeagueTournamentInfo();
  if (won && qualifier1) return SetMorvidFinalTeams(GC::myTeamIndex);
  if (stage == 1 && (won || lost)) return SetMorvidQualifier2(GC::myTeamIndex);
  if (won && stage == 2) {
    GC::PremierLeagueMatchIndex = 0;
    SetMorvidFinalTeams(GC::myTeamIndex);
  }
}

// Leaves the stage and the points table in memory as they are; GetPremierLeagueTournamentList
// resets the stage on the next load. The stored overs choice is kept as well.
void PremierLeaguePlayOff::ClearPremierLeagueTournamentInfo() {
  for (const char* key :
       {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable", "PremierLeagueMatchIndex"})
    ProtectedPrefs::DeleteKey(key);
  GC::CurrentMenu = "mainmenu";
  GC::PremierLeagueData.clear();
  GC::StoredPremierLeagueSeriesResult.clear();
  GC::PremierLeagueTeamWonIndexStr.clear();
  GC::PremierLeagueMatchIndex = GC::PremierLeagueMyCurrentMatchIndex = 0;
}

}  // namespace vc
