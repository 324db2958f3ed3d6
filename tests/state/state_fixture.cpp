#include "state_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"
#include "state/xml_reader.h"

namespace vc::test {
namespace {

const std::filesystem::path kSourceRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// The resources are read from the source tree wherever the tests are built.
const bool kAssetsNamed = [] { return setenv("VC_ASSETS", (kSourceRoot / "assets").c_str(), 0) == 0; }();

void FillPlayer(PlayerInfo& p, int seed) {
  p.ConfidenceVal = 0.25f * seed;
  p.LoftMeterFillVal = 0.1f + seed;
  p.reachedHalfCentury = seed % 2 == 0;
  p.reachedCentury = seed % 3 == 0;
  BatsmenInfo& b = p.BatsmanList;
  b.Status = seed % 2 ? "not out" : "c & b Someone";
  b.RunsScored = 10 + seed, b.BallsPlayed = 20 + seed, b.Fours = seed % 5, b.Sixes = seed % 4, b.FOW = 30 + seed;
  b.TMStatus1 = "lbw X", b.TMStatus2 = "", b.TMRunsScored1 = 40 + seed, b.TMRunsScored2 = 50 + seed;
  b.TMBallsPlayed1 = 60 + seed, b.TMBallsPlayed2 = 70 + seed, b.TMFours1 = 1, b.TMFours2 = 2, b.TMSixes1 = 3;
  b.TMSixes2 = 4, b.TMFOW1 = 80 + seed, b.TMFOW2 = 90 + seed;
  p.TMreachedHalfCentury1 = true, p.TMreachedCentury1 = seed % 2 == 1, p.TMreachedHalfCentury2 = seed == 3;
  p.TMreachedCentury2 = seed == 4;
  BowlerInfo& w = p.BowlerList;
  w.RunsGiven = 5 + seed, w.BallsBowled = 6 + seed, w.Maiden = seed % 2, w.Wicket = seed % 3;
  w.maxBallInMatch = 24 - seed, w.WicketsInBallCount = seed % 2, w.TMRunsGiven1 = 100 + seed;
  w.TMBallsBowled1 = 110 + seed, w.TMWicket1 = 1, w.TMRunsGiven2 = 120 + seed, w.TMBallsBowled2 = 130 + seed;
  w.TMWicket2 = 2, w.TMMaiden1 = 3, w.TMMaiden2 = 4;
}

void FillTeam(TeamInfo& t, int seed) {
  t.currentMatchScores = 150 + seed, t.currentMatchBalls = 90 + seed, t.currentMatchWickets = 3 + seed;
  t.currentMatchExtras = 7 + seed, t.currentMatchLbs = 1 + seed, t.currentMatchbyes = 2 + seed;
  t.currentMatchNoball = 3 + seed, t.currentMatchWideBall = 4 + seed, t.noofDRSLeft = 1 + seed;
  t.TMcurrentMatchWickets1 = 10, t.TMcurrentMatchWickets2 = 5 + seed, t.TMcurrentMatchScores1 = 301 + seed;
  t.TMcurrentMatchScores2 = 122 + seed, t.TMcurrentMatchBalls1 = 540 + seed, t.TMcurrentMatchBalls2 = 200 + seed;
  t.isDeclared1 = seed == 0, t.isDeclared2 = false;
  for (size_t i = 0; i < t.PlayerList.size(); ++i) FillPlayer(t.PlayerList[i], static_cast<int>(i) + seed);
}

void FillController() {
  using GC = GameController;
  GC::currentPageIndex = 3, GC::myTeamIndex = 2, GC::opponentTeamIndex = 4, GC::oversSelectedIndex = 2;
  GC::MyTeamStateIndex = 5, GC::OppTeamStateIndex = 6, GC::meFirstBatting = 0, GC::BattingTeamIndex = 4;
  GC::BowlingTeamIndex = 2, GC::StrikerIndex = 3, GC::NonStrikerIndex = 6, GC::CurrentBowlerIndex = 8;
  GC::wickerKeeperIndex = 5, GC::difficultyMode = DifficultyMode::hard, GC::ConfidenceVal = 4;
  GC::fielderChangeIndex = 12, GC::computerFielderChangeIndex = 0, GC::HattrickBall = true;
  GC::currentInnings = 1, GC::RunsInAOver = 9, GC::WideInAOver = 1, GC::DotInAOver = 2, GC::NewOver = true;
  GC::InBetweenOvers = false, GC::TournamentSixes = 11, GC::TournamentStage = 2, GC::BowlerSide = "left";
  GC::canShowPartnerShip = true, GC::strikerPartnershipRuns = 23, GC::strikerPartnershipBall = 17;
  GC::NonstrikerPartnershipRuns = 8, GC::NonstrikerPartnershipBall = 12;
  GC::isFreeHitBall = true, GC::noBallFacedBatsmanId = 3;
  GC::totalFours = 4, GC::totalSixes = 2, GC::continousBoundaries = 1, GC::continousSixes = 1, GC::LevelId = 7;
  GC::totalOvers = 10, GC::TargetToChase = 181, GC::CTLevelId = 4, GC::CTSubLevelCompleted = 2;
  GC::ballsBowledPerDay = 233, GC::currentSession = 2, GC::currentDay = 3, GC::AIFirstInningsDeclareRuns = 400;
  GC::AIFirstInningsDeclareBalls = 600, GC::AiFirstInngsLeadDeclareRuns = 250, GC::AiTargetDeclareRuns = 320;
  GC::totalWickets = 10, GC::followOnTarget = 200, GC::BattingTeam = {2, 4, 2, 4}, GC::BowlingTeam = {4, 2, 4, 2};
}

void FillOverCounters() {
  AutoSave::currentBall = 4, AutoSave::runsScoredInOver = 9, AutoSave::WicketsInOver = 1;
  AutoSave::maxRunsReached = true, AutoSave::maxWidesReached = false, AutoSave::currentPartnership = 31;
  AutoSave::fourInOver = true, AutoSave::sixInOver = false, AutoSave::maxSixes = true;
  AutoSave::ballUpdate = "14W0", AutoSave::ballListInfo = "1|4|W|0|", AutoSave::ballextras = "";
  AutoSave::simulatedBallAngle = "12.5|7|", AutoSave::simulatedBallHorizontalSpeed = "31|29.75|";
  AutoSave::simulatedBallProjectileHeight = "2.2|2.1|", AutoSave::simulatedBallSpotLength = "4|6|";
  AutoSave::simulatedBallSwingValue = "0.5|0|", AutoSave::simulatedBallSpinValue = "0|0|";
  AutoSave::currentBowlerType = "fast", AutoSave::currentBowlerHand = "right", AutoSave::bowlerSide = "left|right|";
  AutoSave::ballScoreData = "1|4|", AutoSave::noOfBallDataSetted = "2";
}

}  // namespace

std::string ReadSourceFile(const std::string& relative) {
  std::ifstream file(kSourceRoot / relative, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

StateTest::StateTest() {
  ProtectedPrefs::DeleteAll();
  PlainPrefs::DeleteAll();
  Log::ClearRecent();
  GameController::PlayModeSelected = PlayMode::QuickPlay;
  GameController::SuperOverMode = "bat";
  GameController::sndController = nullptr;
}

void StateTest::LoadLeague() {
  GameController::PlayModeSelected = PlayMode::PremierLeague;
  ASSERT_FALSE(
      XMLReader::ParsePremierLeagueTeams(ReadSourceFile("assets/PremierLeagueMatches/PremierLeagueMatches.xml")));
}

void StateTest::SetUpMatch(PlayMode mode, const std::string& superOverSide) {
  LoadLeague();
  GameController::PlayModeSelected = mode;
  GameController::SuperOverMode = superOverSide;
  FillController();
  FillOverCounters();
  FillTeam(GameController::TeamList[2], 0);
  FillTeam(GameController::TeamList[4], 1);
  TeamInfo& mine = GameController::TeamList[2];
  mine.KeeperIndex = 0;
  mine.CaptainIndex = 3;
  for (size_t i = 0; i < mine.PlayerList.size(); ++i) {
    mine.PlayerList[i].isKeeper = static_cast<int>(i) == mine.KeeperIndex;
    mine.PlayerList[i].isCaptain = static_cast<int>(i) == mine.CaptainIndex;
  }
}

}  // namespace vc::test
