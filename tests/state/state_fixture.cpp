/*
 * Builds the common ground for the state tests: an empty store, teams read from the source tree,
 * and a match in progress whose fields hold recognisable numbers. SetUpMatch loads the league,
 * then fills the controller, the over counters and the two teams from a variant number, so two
 * variants give two clearly different matches. Snapshot turns the current state into one string,
 * and tests compare such strings to see whether anything moved. Nearly all of this lives in static
 * fields, so the order of the steps matters.
 */
#include "state_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"
#include "state/saved_match_document.h"
#include "state/xml_reader.h"

namespace vc::test {
namespace {

// Three steps up from tests/state/state_fixture.cpp reach the root, so moving this file changes
// the count. It has to stay above the constant below, which uses it while the file's variables are
// set up in order of definition. A VC_ASSETS already in the environment is kept.
const std::filesystem::path kSourceRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// The resources are read from the source tree wherever the tests are built.
const bool kAssetsNamed = [] { return setenv("VC_ASSETS", (kSourceRoot / "assets").c_str(), 0) == 0; }();

// Values that differ for each player and team, and between the variants of a match.
void FillPlayer(PlayerInfo& p, int seed) {
  // Quarters are exact in a float: seed 3 gives 1.25. The next field adds 0.1, which is not exact,
  // so it also exercises the digits written for a float.
  p.ConfidenceVal = 0.25f * seed + 0.5f;
  p.LoftMeterFillVal = 0.1f + seed;
  // The flags follow different remainders so that they do not all move together: seed 2 sets the
  // first and not the second, seed 3 the reverse.
  p.reachedHalfCentury = seed % 2 == 0;
  p.reachedCentury = seed % 3 == 0;
  BatsmenInfo& b = p.BatsmanList;
  b.Status = "not out " + std::to_string(seed);
  b.RunsScored = 10 + seed, b.BallsPlayed = 20 + seed, b.Fours = 1 + seed, b.Sixes = 2 + seed, b.FOW = 30 + seed;
  b.TMStatus1 = "lbw X" + std::to_string(seed), b.TMStatus2 = "b Y" + std::to_string(seed);
  b.TMRunsScored1 = 40 + seed, b.TMRunsScored2 = 50 + seed, b.TMBallsPlayed1 = 60 + seed, b.TMBallsPlayed2 = 70 + seed;
  b.TMFours1 = 3 + seed, b.TMFours2 = 4 + seed, b.TMSixes1 = 5 + seed, b.TMSixes2 = 6 + seed;
  b.TMFOW1 = 80 + seed, b.TMFOW2 = 90 + seed;
  p.TMreachedHalfCentury1 = seed % 2 == 1, p.TMreachedCentury1 = seed % 2 == 0;
  p.TMreachedHalfCentury2 = seed % 3 == 1, p.TMreachedCentury2 = seed % 3 == 2;
  BowlerInfo& w = p.BowlerList;
  w.RunsGiven = 5 + seed, w.BallsBowled = 6 + seed, w.Maiden = 1 + seed, w.Wicket = 2 + seed;
  w.maxBallInMatch = 24 + seed, w.WicketsInBallCount = 3 + seed, w.TMRunsGiven1 = 100 + seed;
  w.TMBallsBowled1 = 110 + seed, w.TMWicket1 = 4 + seed, w.TMRunsGiven2 = 120 + seed, w.TMBallsBowled2 = 130 + seed;
  w.TMWicket2 = 5 + seed, w.TMMaiden1 = 6 + seed, w.TMMaiden2 = 7 + seed;
  // Stays within "0" to "3", the ranks found in the shipped squads, whatever the seed.
  w.bowlingRank = std::to_string(seed % 4);
}

void FillTeam(TeamInfo& t, int seed) {
  t.currentMatchScores = 150 + seed, t.currentMatchBalls = 90 + seed, t.currentMatchWickets = 3 + seed;
  t.currentMatchExtras = 7 + seed, t.currentMatchLbs = 1 + seed, t.currentMatchbyes = 2 + seed;
  t.currentMatchNoball = 3 + seed, t.currentMatchWideBall = 4 + seed, t.noofDRSLeft = 1 + seed;
  t.TMcurrentMatchWickets1 = 10 + seed, t.TMcurrentMatchWickets2 = 5 + seed, t.TMcurrentMatchScores1 = 301 + seed;
  t.TMcurrentMatchScores2 = 122 + seed, t.TMcurrentMatchBalls1 = 540 + seed, t.TMcurrentMatchBalls2 = 200 + seed;
  t.isDeclared1 = seed % 2 == 0, t.isDeclared2 = seed % 2 == 1;
  // Each player's seed is his place plus the team's. With team seeds 0 and 1, players at the same
  // place differ by one, which shows up two teams being swapped.
  for (size_t i = 0; i < t.PlayerList.size(); ++i) FillPlayer(t.PlayerList[i], static_cast<int>(i) + seed);
}

// Meant for v of 0 or 1, giving teams 2 and 4 or teams 1 and 3. From 3 on, mine would be negative
// and SetUpMatch would index TeamList outside its range.
void FillController(int v) {
  using GC = GameController;
  int mine = 2 - v, theirs = 4 - v;
  GC::currentPageIndex = 3 + v, GC::myTeamIndex = mine, GC::opponentTeamIndex = theirs;
  GC::oversSelectedIndex = 2 + v, GC::MyTeamStateIndex = 5 + v, GC::OppTeamStateIndex = 6 + v;
  GC::meFirstBatting = v, GC::BattingTeamIndex = theirs, GC::BowlingTeamIndex = mine;
  GC::StrikerIndex = 3 + v, GC::NonStrikerIndex = 6 + v, GC::CurrentBowlerIndex = 8 + v, GC::wickerKeeperIndex = 5 + v;
  GC::difficultyMode = v ? DifficultyMode::easy : DifficultyMode::hard, GC::ConfidenceVal = 4 + v;
  // Flags compare with v instead of adding it, so each of them flips between the variants as the
  // numbers shift by one.
  GC::fielderChangeIndex = 12 + v, GC::computerFielderChangeIndex = v, GC::HattrickBall = v == 0;
  GC::currentInnings = 1 + v, GC::RunsInAOver = 9 + v, GC::WideInAOver = 1 + v, GC::DotInAOver = 2 + v;
  GC::NewOver = v == 0, GC::InBetweenOvers = v == 1, GC::TournamentSixes = 11 + v, GC::TournamentStage = 2 + v;
  GC::BowlerSide = v ? "right" : "left";
  GC::canShowPartnerShip = true, GC::strikerPartnershipRuns = 23 + v, GC::strikerPartnershipBall = 17 + v;
  GC::NonstrikerPartnershipRuns = 8 + v, GC::NonstrikerPartnershipBall = 12 + v;
  GC::isFreeHitBall = v == 0, GC::noBallFacedBatsmanId = 3 + v;
  GC::totalFours = 4 + v, GC::totalSixes = 2 + v, GC::continousBoundaries = 1 + v, GC::continousSixes = 3 + v;
  GC::LevelId = 7 + v, GC::totalOvers = 10 + v, GC::TargetToChase = 181 + v, GC::CTLevelId = 4 + v;
  GC::CTSubLevelCompleted = 2 + v, GC::ballsBowledPerDay = 233 + v, GC::currentSession = 2 + v;
  GC::currentDay = 3 + v, GC::AIFirstInningsDeclareRuns = 400 + v, GC::AIFirstInningsDeclareBalls = 600 + v;
  GC::AiFirstInngsLeadDeclareRuns = 250 + v, GC::AiTargetDeclareRuns = 320 + v, GC::totalWickets = 10 + v;
  GC::followOnTarget = 200 + v;
  // The sides alternate over the four entries, and the two lists mirror each other, so no team
  // bats and bowls in the same one.
  GC::BattingTeam = {theirs, mine, theirs, mine}, GC::BowlingTeam = {mine, theirs, mine, theirs};
}

// Each text carries v, so a counter that was not restored is noticed: ballListInfo is "1|4|W|0|"
// in one variant and "1|4|W|1|" in the other.
void FillOverCounters(int v) {
  std::string s = std::to_string(v);
  AutoSave::currentBall = 4 + v, AutoSave::runsScoredInOver = 9 + v, AutoSave::WicketsInOver = 1 + v;
  AutoSave::maxRunsReached = v == 0, AutoSave::maxWidesReached = v == 1, AutoSave::currentPartnership = 31 + v;
  AutoSave::fourInOver = v == 0, AutoSave::sixInOver = v == 1, AutoSave::maxSixes = v == 0;
  AutoSave::ballUpdate = "14W" + s, AutoSave::ballListInfo = "1|4|W|" + s + "|", AutoSave::ballextras = s;
  AutoSave::simulatedBallAngle = "12.5|" + s, AutoSave::simulatedBallHorizontalSpeed = "31|29.75|" + s;
  AutoSave::simulatedBallProjectileHeight = "2.2|" + s, AutoSave::simulatedBallSpotLength = "4|6|" + s;
  AutoSave::simulatedBallSwingValue = "0.5|" + s, AutoSave::simulatedBallSpinValue = "0|" + s;
  AutoSave::currentBowlerType = "fast" + s, AutoSave::currentBowlerHand = "right" + s;
  AutoSave::bowlerSide = "left|right|" + s, AutoSave::ballScoreData = "1|4|" + s,
  AutoSave::noOfBallDataSetted = "2" + s;
}

}  // namespace

std::string ReadSourceFile(const std::string& relative) {
  // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened is not
  // reported here: the result is then empty text.
  std::ifstream file(kSourceRoot / relative, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs before each test, because stores, log and game state outlive a single one. The game state
// is reset just for these three fields; TeamList and the rest keep what an earlier test left until
// a test sets them.
StateTest::StateTest() {
  ProtectedPrefs::DeleteAll();
  PlainPrefs::DeleteAll();
  Log::ClearRecent();
  GameController::PlayModeSelected = PlayMode::QuickPlay;
  GameController::SuperOverMode = "bat";
  GameController::sndController = nullptr;
}

// Leaves the mode at PremierLeague, so a caller that wants another mode sets it afterwards. The
// assertion ends this function alone.
void StateTest::LoadLeague() {
  GameController::PlayModeSelected = PlayMode::PremierLeague;
  ASSERT_FALSE(
      XMLReader::ParsePremierLeagueTeams(ReadSourceFile("assets/PremierLeagueMatches/PremierLeagueMatches.xml")));
}

void StateTest::SetUpMatch(PlayMode mode, const std::string& superOverSide, int variant) {
  // Comes first because it replaces TeamList and changes the mode; run later, it would undo the
  // values filled in below.
  LoadLeague();
  GameController::PlayModeSelected = mode;
  GameController::SuperOverMode = superOverSide;
  // Has to precede the FillTeam calls, which find their teams through the indices set here.
  FillController(variant);
  FillOverCounters(variant);
  // The step of 20 exceeds a squad of eleven, so variants share no player seed: 0 to 11 across
  // both teams in variant 0, and 20 to 31 in variant 1.
  FillTeam(GameController::TeamList[GameController::myTeamIndex], 0 + variant * 20);
  FillTeam(GameController::TeamList[GameController::opponentTeamIndex], 1 + variant * 20);
  TeamInfo& mine = GameController::TeamList[GameController::myTeamIndex];
  mine.KeeperIndex = variant;
  mine.CaptainIndex = 3 + variant;
  for (size_t i = 0; i < mine.PlayerList.size(); ++i) {
    // Rewrites the flag for the whole squad, so the shipped keeper loses his and flag and index
    // agree. Variant 0 has keeper 0 and captain 3, variant 1 has 1 and 4. The opponents keep their
    // shipped roles.
    mine.PlayerList[i].isKeeper = static_cast<int>(i) == mine.KeeperIndex;
    mine.PlayerList[i].isCaptain = static_cast<int>(i) == mine.CaptainIndex;
  }
}

std::string StateTest::Snapshot() {
  using GC = GameController;
  // The saved-match document forms the bulk of the string. Roles and partnership figures are added
  // from the live fields, so a change there shows even if the document stays the same. Both team
  // indices must be valid for TeamList.
  std::string out = BuildSavedMatchDocument();
  for (int index : {GC::myTeamIndex, GC::opponentTeamIndex}) {
    const TeamInfo& team = GC::TeamList[index];
    out += "|" + std::to_string(team.KeeperIndex) + "," + std::to_string(team.CaptainIndex) + ":";
    for (const PlayerInfo& p : team.PlayerList) out += std::to_string(p.isKeeper) + std::to_string(p.isCaptain);
  }
  out += "|" + std::to_string(GC::canShowPartnerShip) + std::to_string(GC::strikerPartnershipRuns) +
         std::to_string(GC::strikerPartnershipBall) + std::to_string(GC::NonstrikerPartnershipRuns) +
         std::to_string(GC::NonstrikerPartnershipBall);
  return out;
}

}  // namespace vc::test
