// Ball start and ball scoring: every delivery is started here, its bowling input handed to the engine, and
// its one report scored into the records, the over's marks, the strike, the partnership and the streaks,
// before it is handed on to the banners, the celebration or the over test.

#include <cmath>

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/fielding/ai_fielding_setup_manager.h"
#include "engine/fielding/ball_report.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "rules/scoring_rules.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool Mode(PlayMode mode) { return GC::PlayModeSelected == mode; }

// Any letter but L or R keeps the hand already set.
std::string Hand(const std::string& letter, const std::string& current) {
  if (letter == "L") return "left";
  if (letter == "R") return "right";
  return current;
}

// The Test match's records of an innings: the first pair in innings 0 and 1, the second in 2 and 3.
bool SecondPair() { return GC::currentInnings >= 2; }
// GC::BattingTeam is a table from innings number to team index, not the BattingTeam() method used
// elsewhere here.
TeamInfo& TestBattingTeam() { return GC::TeamList[GC::BattingTeam[GC::currentInnings]]; }

void SwapEnds() { std::swap(GC::StrikerIndex, GC::NonStrikerIndex); }

}  // namespace

// Clears the last ball's input and marks before the engine is called. SetGameDatas comes ahead of
// the engine's start, so the striker's hand and the bowler's hand and type are already those of
// this delivery.
void GameMode::BowlNextBall() {
  ++deliveriesStarted;
  canShowAnimation = true;
  NewTouch = shotCompleted = false;
  TouchInitPos = TouchEndPos = prevMousePos = {0, 0};
  selectedAngle = 0;
  userAction = BattingInputMode::None;
  NewBall();
  SetGameDatas();
  bool userBats = UserTeamBats();
  if (MatchController* mc = MatchController::instance())
    mc->BowlNextBall(userBats ? "user" : "computer", userBats ? "computer" : "user");
  if (BattingControls* controls = BattingControls::instance()) controls->LoftMeterFill(GC::StrikerIndex);
  GC::fielderPrevIndex = GC::fielderChangeIndex;
}

void GameMode::NewBall() {
  MatchController* mc = MatchController::instance();
  if (mc) mc->ClearTrace();
  // Reads IsWicketBall before the next line clears it: a hat-trick mark lasts into this ball only
  // if the last one took a wicket.
  if (!IsWicketBall) GC::HattrickBall = false;
  shotCompleted = IsWicketBall = false;
  // A follow-up asked for by the last ball is spent with it. A review that ends the ball clears the
  // replay's showing before telling us it is over, so the mark would outlive it and send the end of this
  // ball's third-umpire replay on to another ball before this one is scored.
  ReplayCompletedCalledFromMe = false;
  batsmanOutIndex = -1;
  if (screens) {
    screens->ScoreBoardHide(false);
    screens->PreviewScreenHide(false);
  }
}

void GameMode::SetGameDatas() {
  if (!TeamsReady()) return;
  if (PlayerInfo* striker = Batsman(GC::StrikerIndex))
    GC::StrikerHand = Hand(striker->BatsmanList.BattingHand, GC::StrikerHand);
  std::vector<PlayerInfo>& bowlers = BowlingTeam().PlayerList;
  // With no valid bowler chosen the striker's hand is already updated, and the bowler's hand and
  // type keep their old values.
  if (GC::CurrentBowlerIndex < 0 || GC::CurrentBowlerIndex >= static_cast<int>(bowlers.size())) return;
  const BowlerInfo& bowler = bowlers[GC::CurrentBowlerIndex].BowlerList;
  GC::BowlerHand = Hand(bowler.BowlingHand, GC::BowlerHand);
  if (Mode(PlayMode::SuperOver)) {
    // An odd level draws the type at random and an even level takes 0. When the user bowls the
    // super over, the type is left as it was.
    if (GC::SuperOverMode == "bat") GC::BowlerType = GC::LevelId % 2 == 1 ? Random::Range(1, 3) : 0;
  } else if (Mode(PlayMode::SuperChase)) {
    GC::BowlerType = Random::Range(0, 3);
  } else {
    // Text that does not start with a number also gives 0, the same as an empty rank.
    GC::BowlerType = bowler.bowlingRank.empty() ? 0 : std::atoi(bowler.bowlingRank.c_str());
  }
}

void GameMode::ShowBowlingInterface(bool show) {
  BowlingControls* meters = BowlingControls::instance();
  if (!show) {
    action = GameModeAction::Idle;
    // The target is shown only in innings 1.
    if (GC::currentInnings == 1 && screens) screens->ScoreBoardTargetToWin();
    if (meters) meters->Hide(true);
    return;
  }
  if (gameQuit) return;
  // Only a bowling user starts at the speed meter; when the user bats, the step is left alone.
  if (!UserTeamBats()) bowlingControl = BowlingControlStep::SpeedMeter;
  action = GameModeAction::BowlingInput;
  if (meters) {
    meters->Hide(false);
    meters->ActivateBowlingControls();
    // Called up under a pause (the camera's close-in on the bowler ends by itself), they wait beneath the
    // pause screen; its resume shows them.
    if (isGamePaused) meters->Hide(true);
  }
  if (!UserTeamBats() && screens) screens->PreviewScreenHideBtns(true);
}

// Once the speed is locked the bowler can no longer change sides, and the preview buttons hidden
// by ShowBowlingInterface come back.
void GameMode::speedLocked() {
  if (MatchController* mc = MatchController::instance()) mc->BlockBowlerSideChange();
  if (screens) screens->PreviewScreenHideBtns(false);
}

void GameMode::SendBowlingDatasToGame() {
  bowlingControl = BowlingControlStep::Locked;
  if (MatchController* mc = MatchController::instance()) mc->StartBowling();
}

// The caught-behind signal is up and a side may still review it: the review takes the report and posts
// it again once decided.
bool GameMode::ParkForEdgeReview(const BallReport& report, bool overStep) {
  MatchController* mc = MatchController::instance();
  // An overstepped ball or a free hit is not offered for this review, so its report is scored at
  // once.
  if (!mc || !presentation || !mc->UltraEdgeCutscenePlaying || overStep || mc->lineFreeHit) return false;
  if (!presentation->EdgeReviewOpen()) return false;
  // Play stands still until the review is decided; UpdateCurrentBall has returned by then with
  // nothing scored.
  Time::SetTimeScale(0);
  presentation->ShowUltraEdgeReview(report);
  return true;
}

// Scores one report in a fixed order. Legality comes first because it moves currentBall, the slot
// a wicket later marks; runs come next because the fall of wicket records the total; the strike
// changes only afterwards, and NextStep comes last because it may close the over.
void GameMode::UpdateCurrentBall(const BallReport& report) {
  MatchController* mc = MatchController::instance();
  bool overStep = mc && mc->overStepBall;
  bool wide = mc && mc->wideBall;
  // Must stay ahead of every change below: the report is posted again after the review, and
  // anything scored before this line would count twice.
  if (ParkForEdgeReview(report, overStep)) return;
  EnableRun(false);
  if (gameQuit || !TeamsReady()) return;
  // One line per ball, so that a run of the game can be followed from its log.
  Log::Info("ball reported: {} runs, {} extras{}", report.runsScored, report.extraRun, report.isWicket ? ", out" : "");
  BeforeScoring(report);
  ScoreLegality(report, overStep, wide);
  ScoreRuns(report, overStep);
  ScoreStreaks(report);
  RefreshTexts();
  if (report.isWicket)
    ScoreWicket(report, overStep);
  else
    ScoreNoWicket(report, overStep);
  if (UserTeamBats()) currentPartnership += report.runsScored + report.extraRun;
  SaveBallTexts();
  SetFreeHit(report, overStep, wide);
  if (Mode(PlayMode::TestMatch) && !(mc && mc->lineFreeHit)) TestMatchLoftMeter(report);
  // In multiplayer the streaks stay in memory and are not stored.
  if (!Mode(PlayMode::Multiplayer)) StoreStreaks();
  NextStep(report, overStep);
}

// The striker's confidence, the computer's record of his hits and the six strip, before the figures.
void GameMode::BeforeScoring(const BallReport& report) {
  // Runs while StrikerIndex still names the batsman who faced the ball; a single swaps the ends
  // later on.
  if (UserTeamBats()) IncreaseConfidenceLevel(report.runsScored, report.validBall == 1);
  AIFieldingSetupManager* planner = AIFieldingSetupManager::instance();
  if (planner && planner->enabled && UserTeamBats() && report.runsScored > 2) planner->SaveStrikerHittingDirections();
  if (screens) screens->SixMetersShow(false, "");
}

void GameMode::ScoreWicket(const BallReport& report, bool overStep) {
  // A wicket on a ball that is not legal neither lengthens the wicket streak nor ends the boundary
  // streaks.
  if (report.validBall == 1) {
    GC::continousWickets++;
    GC::continousBoundaries = GC::continousSixes = 0;
  }
  EventCounter counter = WicketCounter(report.wicketType);
  // Event counters take only wickets that fall while the user bowls; EventCounter::count means the
  // wicket type has no counter.
  if (!UserTeamBats() && counter != EventCounter::count) counters.Raise(GC::PlayModeSelected, counter);
  WicketBall(report, overStep);
}

void GameMode::ScoreNoWicket(const BallReport& report, bool overStep) {
  // A ball without a wicket breaks the bowler's hat-trick chain.
  BowlingTeam().PlayerList[report.bowlerID].BowlerList.WicketsInBallCount = 0;
  if (screens) {
    screens->BattingScorecardSelectedInnings(GC::currentInnings <= 1 ? 1 : 2);
    screens->BattingScorecardUpdateScoreCard();
    screens->BowlingScorecardUpdateScorecard();
  }
  ScoreBoundaryOrStrike(report, overStep, !Mode(PlayMode::Multiplayer) && CelebrationFor(report.batsmanID));
  // The scoreboard is drawn after the strike may have changed, so it shows the batsman now facing.
  if (screens) screens->ScoreBoardUpdateScoreCard();
}

// The over's marks and ball list as the saved match keeps them.
void GameMode::SaveBallTexts() {
  AutoSave::ballUpdate.clear();
  // Marks are joined with nothing between them: "1", "0" and "W" become "10W".
  for (const std::string& mark : BattingTeam().ballUpdate) AutoSave::ballUpdate += mark;
  if (screens) screens->BallListSaveBallList();
}

// A no-ball makes the next delivery a free hit; a wide on a free hit leaves it to come, as the engine does.
void GameMode::SetFreeHit(const BallReport& report, bool overStep, bool wide) {
  if (overStep) {
    GC::isFreeHitBall = true;
    GC::noBallFacedBatsmanId = report.batsmanID;
  } else if (!wide) {
    GC::isFreeHitBall = false;
  }
}

void GameMode::ScoreLegality(const BallReport& report, bool overStep, bool wide) {
  TeamInfo& batting = BattingTeam();
  BowlerInfo& bowler = BowlingTeam().PlayerList[report.bowlerID].BowlerList;
  if (report.validBall == 1) {
    // The slot stops at 5, so a further legal ball would write over the last mark instead of
    // moving on.
    currentBall = std::min(currentBall + 1, 5);
    batting.currentMatchBalls++;
    if (Mode(PlayMode::TestMatch)) {
      GC::ballsBowledPerDay++;
      (SecondPair() ? TestBattingTeam().TMcurrentMatchBalls2 : TestBattingTeam().TMcurrentMatchBalls1)++;
    }
    bowler.BallsBowled++;
    // A wicket replaces this figure with "W" later, in WicketBall.
    batting.ballUpdate[currentBall] = std::to_string(report.runsScored + report.extraRun);
  }
  // canCountBall decides the batsman's balls and validBall the over's, so a delivery can be faced
  // without counting towards the over.
  if (report.canCountBall == 1) batting.PlayerList[report.batsmanID].BatsmanList.BallsPlayed++;
  MatchController* mc = MatchController::instance();
  bool keeperMissed = mc && mc->wicketKeeperStatus == "catchMissed";
  // BallEntry may give nothing, and the ball list then gets no new entry.
  if (auto entry = BallEntry(report, overStep, wide, keeperMissed); entry && screens)
    screens->BallListAddBall(entry->ball, entry->suffix);
}

void GameMode::ScoreRuns(const BallReport& report, bool overStep) {
  TeamInfo& batting = BattingTeam();
  PlayerInfo& striker = batting.PlayerList[report.batsmanID];
  BowlerInfo& bowler = BowlingTeam().PlayerList[report.bowlerID].BowlerList;
  int runs = report.runsScored, extras = report.extraRun;
  // Four runs with one extra cost the bowler 5 and give the team 5, of which 1 goes to extras,
  // while the batsman gets 4.
  bowler.RunsGiven += runs + extras;
  batting.currentMatchScores += runs + extras;
  batting.currentMatchExtras += extras;
  runsScoredInOver += runs + extras;
  BatsmenInfo& bat = striker.BatsmanList;
  bat.RunsScored += runs;
  // Ten runs past a fifty beyond the hundred, the next fifty may be celebrated again.
  bool league = Mode(PlayMode::PremierLeague);
  // At 105 the remainder is 5 and the mark stays; at 110 it is 10 and the mark goes; at 152 it is
  // 2 and a mark set at 150 holds until 160. The premier league keeps its mark.
  if (bat.RunsScored > 99 && bat.RunsScored % 50 > 9 && !league) striker.scoredHundredPlus = false;
  if (Mode(PlayMode::TestMatch) && SecondPair() && bat.TMRunsScored2 > 99 && bat.TMRunsScored2 % 50 > 9)
    striker.TMscoredHundredPlus2 = false;
  // Legal balls and no-balls count in the batsman's share of the partnership; other deliveries,
  // such as a wide, do not.
  if (report.validBall == 1 || overStep) {
    bat.currPatnerShipRuns += runs;
    bat.currPatnerShipBalls++;
  }
  if (Mode(PlayMode::TestMatch)) ScoreTestMatchBall(report);
}

void GameMode::ScoreTestMatchBall(const BallReport& report) {
  // These figures are kept for each pair of innings beside the ordinary ones, which ScoreRuns has
  // already raised. The team's legal balls were counted in ScoreLegality, so only the bowler's are
  // added here.
  int conceded = report.runsScored + report.extraRun;
  TeamInfo& team = TestBattingTeam();
  BowlerInfo& bowler = BowlingTeam().PlayerList[report.bowlerID].BowlerList;
  (SecondPair() ? team.TMcurrentMatchScores2 : team.TMcurrentMatchScores1) += conceded;
  (SecondPair() ? bowler.TMRunsGiven2 : bowler.TMRunsGiven1) += conceded;
  if (report.validBall == 1) (SecondPair() ? bowler.TMBallsBowled2 : bowler.TMBallsBowled1)++;
}

void GameMode::ScoreStreaks(const BallReport& report) {
  if (report.runsScored == 0 && report.extraRun == 0) {
    // The runs must be nil and the ball legal for the boundary streaks to end here.
    if (report.validBall == 1) GC::continousBoundaries = GC::continousSixes = 0;
    if (!report.isWicket) {
      GC::continousWickets = 0;
      if (!UserTeamBats()) {
        counters.Raise(GC::PlayModeSelected, EventCounter::CounterDot);
        if (MatchController* mc = MatchController::instance())
          mc->dotBallsBowledByUser = counters[EventCounter::CounterDot];
      }
    }
    // Stands outside the wicket test, so a scoreless wicket is a dot in the over although
    // CounterDot does not take it.
    GC::DotInAOver++;
  }
  if (!report.isWicket) GC::continousWickets = 0;
  // An extra on a ball the batsman is not charged with counts as a wide and ends the wicket
  // streak, even if a wicket fell on it.
  if (report.canCountBall == 0 && report.extraRun >= 1) {
    GC::continousWickets = 0;
    GC::WideInAOver++;
  }
}

void GameMode::ScoreBoundaryOrStrike(const BallReport& report, bool overStep, bool celebration) {
  PlayerInfo& striker = BattingTeam().PlayerList[report.batsmanID];
  if (!report.isBoundary) {
    // The ends follow the runs off the bat alone; a boundary never reaches this test and leaves
    // the striker where he was.
    if (report.runsScored == 1 || report.runsScored == 3) SwapEnds();
    return;
  }
  // A no-ball boundary shows no banner, since NextStep starts its replay, and a celebration takes
  // the banner's place.
  bool banner = !overStep && !celebration;
  if (report.runsScored == 6) {
    // Sixes and fours break each other's streak.
    GC::continousBoundaries = 0;
    GC::totalSixes++;
    GC::continousSixes++;
    counters.Raise(GC::PlayModeSelected, UserTeamBats() ? EventCounter::CounterSix : EventCounter::CounterOppSix);
    // This total is kept in the prefs across matches and rises in every mode, but only for the
    // user's sixes.
    if (UserTeamBats()) ProtectedPrefs::SetInt("ArcadeSixes", ProtectedPrefs::GetInt("ArcadeSixes") + 1);
    striker.BatsmanList.Sixes++;
    if (banner) InitAnimation(BallAnimationType::Six);
  } else if (report.runsScored == 4) {
    GC::continousBoundaries++;
    GC::totalFours++;
    GC::continousSixes = 0;
    if (UserTeamBats()) counters.Raise(GC::PlayModeSelected, EventCounter::CounterFour);
    striker.BatsmanList.Fours++;
    if (banner) InitAnimation(BallAnimationType::Four);
  }
}

void GameMode::NextStep(const BallReport& report, bool overStep) {
  bool multiplayer = Mode(PlayMode::Multiplayer);
  bool celebration = !multiplayer && CelebrationFor(report.batsmanID);
  // Outside multiplayer, boundaries and wickets leave by this branch without calling the over test
  // here; ordinary balls, and every multiplayer ball, reach it at the end.
  if ((report.isBoundary || report.isWicket) && !multiplayer) {
    // A wicket goes ahead of a celebration: the ball is passed on at once and the routine is not
    // started.
    if (celebration && !report.isWicket) {
      StartRoutine(waitForBatsmanCelebration(report.runsScored, report.canCountBall, report.extraRun, overStep));
      return;
    }
    CurrentBallUpdate(report.canCountBall, report.extraRun);
    if (overStep) ShowActionReplay();
    return;
  }
  // Reached with a milestone passed by running, since boundaries and wickets have already
  // returned.
  if (celebration) {
    StartRoutine(waitForBatsmanCelebration(report.runsScored, report.canCountBall, report.extraRun, overStep));
    return;
  }
  CurrentBallUpdate(report.canCountBall, report.extraRun);
  CheckForOverComplete();
}

void GameMode::WicketBall(const BallReport& report, bool overStep) {
  TeamInfo& batting = BattingTeam();
  GC::wicketType = report.wicketType;
  ProtectedPrefs::DeleteKey("partnershipXpGained");
  CanPauseGame = false;
  currentPartnership = 0;
  if (screens) screens->ScoreBoardHidePause(true);
  // Must come before CreditWicket: the surviving partner is found from StrikerIndex, which
  // CreditWicket overwrites with the new batsman.
  int newBatsman = NextBatsmanIn(report);
  batsmanOutIndex = report.batsmanOut;
  IsWicketBall = true;
  // Replaces the runs ScoreLegality wrote in the same slot. On a ball that is not legal the slot
  // still belongs to the ball before, so it is left alone.
  if (report.validBall == 1) batting.ballUpdate[currentBall] = "W";
  batting.currentMatchWickets++;
  if (Mode(PlayMode::TestMatch))
    (SecondPair() ? TestBattingTeam().TMcurrentMatchWickets2 : TestBattingTeam().TMcurrentMatchWickets1)++;
  // Includes the runs of this ball, because ScoreRuns has already added them.
  batting.PlayerList[report.batsmanOut].BatsmanList.FOW = batting.currentMatchScores;
  CreditWicket(report, newBatsman);
  // Read after CreditWicket, so the count includes this wicket, or is 0 after a run out.
  const BowlerInfo& bowler = BowlingTeam().PlayerList[report.bowlerID].BowlerList;
  if (canShowAnimation) {
    // Shown at 3, 6 and so on in an unbroken chain. The test against 0 is needed because 0 % 3 is
    // also 0 and a run out would pass.
    if (bowler.WicketsInBallCount > 0 && bowler.WicketsInBallCount % 3 == 0)
      InitAnimation(BallAnimationType::HatTrick);
    else if (!overStep)
      InitAnimation(BallAnimationType::Out);
  }
  // UpdateCurrentBall refreshed the texts before the wicket was counted and the ends were filled,
  // so they are made again.
  RefreshTexts();
}

// The next batsman in is at the crease from now; the broken partnership starts again from nothing.
int GameMode::NextBatsmanIn(const BallReport& report) {
  TeamInfo& batting = BattingTeam();
  // The index stops at the last player, 10 in a side of eleven.
  if (NewBatsmanIndex < static_cast<int>(batting.PlayerList.size()) - 1) NewBatsmanIndex++;
  batting.PlayerList[NewBatsmanIndex].BatsmanList.Status = "not out";
  // Both indexes still hold the pair that was batting, so the one that is not out is the partner.
  int partner = report.batsmanOut == GC::StrikerIndex ? GC::NonStrikerIndex : GC::StrikerIndex;
  for (int i : {report.batsmanOut, partner}) {
    batting.PlayerList[i].BatsmanList.currPatnerShipRuns = 0;
    batting.PlayerList[i].BatsmanList.currPatnerShipBalls = 0;
  }
  return NewBatsmanIndex;
}

// A run out is nobody's wicket and breaks the bowler's chain; every other kind is the bowler's.
void GameMode::CreditWicket(const BallReport& report, int newBatsman) {
  BowlerInfo& bowler = BowlingTeam().PlayerList[report.bowlerID].BowlerList;
  BatsmenInfo& out = BattingTeam().PlayerList[report.batsmanOut].BatsmanList;
  if (report.wicketType == static_cast<int>(WicketType::RunOut)) {
    bowler.WicketsInBallCount = 0;
    out.Status = "run out";
    // Returns before WicketsInOver and the bowler's own wickets are raised.
    return PlaceRunOut(report, newBatsman);
  }
  WicketsInOver++;
  bowler.Wicket++;
  if (Mode(PlayMode::TestMatch)) (SecondPair() ? bowler.TMWicket2 : bowler.TMWicket1)++;
  bowler.WicketsInBallCount++;
  std::string status = DismissalText(report);
  // A kind of wicket without a text leaves the status as it was.
  if (!status.empty()) out.Status = status;
  PlaceDismissal(report, newBatsman);
}

std::string GameMode::DismissalText(const BallReport& report) const {
  std::string bowler = GetBowlerShortName(report.bowlerID);
  switch (static_cast<WicketType>(report.wicketType)) {
    case WicketType::Bowled: return "b " + bowler;
    case WicketType::Lbw: return "lbw " + bowler;
    case WicketType::Caught: {
      // catcherID is a position in FieldersArray, whose entry is the player index to compare with
      // the bowler's. An index out of range reads as a catch by another fielder.
      bool byBowler = report.catcherID >= 0 && report.catcherID < static_cast<int>(GC::FieldersArray.size()) &&
                      GC::FieldersArray[report.catcherID] == report.bowlerID;
      return (byBowler ? "c & b " : "ct off b ") + bowler;
    }
    case WicketType::CaughtBehind: return "ct behind b " + bowler;
    case WicketType::Stumped: return "st, b " + bowler;
    default: return "";
  }
}

// The new batsman's end after a run-out depends on which end the wicket was broken at and who was out.
void GameMode::PlaceRunOut(const BallReport& report, int newBatsman) {
  // A wicket ball skips ScoreBoundaryOrStrike, so its runs have not swapped the ends and the
  // indexes still show who faced.
  bool strikerOut = report.batsmanOut == GC::StrikerIndex;
  // For a run out, catcherID holds the end where the wicket was broken, not a fielder.
  if (report.catcherID == static_cast<int>(RunOutEnd::striker)) {
    // The survivor is moved before his old place is overwritten. With 0 on strike, 1 run out at
    // the striker's end and 2 coming in, 0 goes to the other end and 2 faces.
    if (!strikerOut) GC::NonStrikerIndex = GC::StrikerIndex;
    GC::StrikerIndex = newBatsman;
  } else if (strikerOut) {
    // With 0 run out at the far end, 1 takes the strike and 2 comes in as non-striker. If 1 is out
    // there instead, 0 keeps the strike.
    GC::StrikerIndex = GC::NonStrikerIndex;
    GC::NonStrikerIndex = newBatsman;
  } else {
    GC::NonStrikerIndex = newBatsman;
  }
}

// The new batsman takes the dismissed batsman's end; after a catch with the batsmen crossed, the survivor
// has the strike.
void GameMode::PlaceDismissal(const BallReport& report, int newBatsman) {
  // Taken before the next line overwrites the index, as the crossing test below still needs the
  // answer.
  bool strikerOut = report.batsmanOut == GC::StrikerIndex;
  (strikerOut ? GC::StrikerIndex : GC::NonStrikerIndex) = newBatsman;
  if (report.wicketType != static_cast<int>(WicketType::Caught)) return;
  MatchController* mc = MatchController::instance();
  // A striker position below zero is taken as crossed; without a match controller the batsmen
  // count as not crossed.
  bool crossed = mc && mc->strikerZPos() < 0;
  // With 0 caught, 1 at the other end and 2 coming in, 2 is first put on strike and the swap then
  // gives it to 1.
  if (crossed && strikerOut) SwapEnds();
}

void GameMode::IncreaseConfidenceLevel(int runsScored, bool validBall) {
  PlayerInfo* striker = Batsman(GC::StrikerIndex);
  // The test on totalOvers also guards the division below against zero.
  if (!validBall || !striker || GC::totalOvers <= 0) return;
  // Short matches build confidence faster: with a ConfidenceInc of 0.1, a scoring ball adds 0.08
  // in 5 overs and 0.05 in 20. A scoreless ball costs 0.05 at any length.
  float k = GC::totalOvers < 10 ? 4.f : 10.f;
  float a = striker->ConfidenceVal +
            (runsScored <= 0 ? -0.05f : striker->ConfidenceInc * (k / static_cast<float>(GC::totalOvers)));
  // The value is held at 10. A six counts only when it reaches that limit; otherwise the
  // confidence stays as it was.
  if (a >= 10)
    striker->ConfidenceVal = 10;
  else if (runsScored < 6)
    striker->ConfidenceVal = a;
}

void GameMode::TestMatchLoftMeter(const BallReport& report) {
  PlayerInfo* striker = Batsman(GC::StrikerIndex);
  if (!striker) return;
  // A power shot sets the meter afresh from the wickets down, whatever this ball scored: 5 down is
  // two pairs, 70 - 4 = 66, and 8 down is four pairs, 70 - 10 = 60.
  if (GC::prevPowerShot) {
    int w = BattingTeam().currentMatchWickets;
    const int pairsOut = w / 2;  // the meter drops a step for each whole pair of wickets
    striker->LoftMeterFillVal = 70 - (w < 7 ? 2.f : 2.5f) * static_cast<float>(pairsOut);
  } else if (striker->LoftMeterFillVal < 100) {
    striker->LoftMeterFillVal +=
        setConfidence(report.runsScored, report.isWicket != 0, GC::difficultyMode, GC::oversSelectedIndex);
  }
  // Both roads end between 30 and 100, so a poor run cannot empty the meter.
  striker->LoftMeterFillVal = std::clamp(striker->LoftMeterFillVal, 30.f, 100.f);
  // The mark is spent on one ball; left set, it would put the meter back on each later one.
  GC::prevPowerShot = false;
  if (BattingControls* controls = BattingControls::instance()) controls->LoftMeterFill(GC::StrikerIndex);
}

void GameMode::StoreStreaks() {
  // ModeKey takes the play mode, so each mode's streaks are stored under a key made for it.
  ProtectedPrefs::SetInt(ModeKey(GC::PlayModeSelected, "contwik"), GC::continousWickets);
  ProtectedPrefs::SetInt(ModeKey(GC::PlayModeSelected, "contsix"), GC::continousSixes);
  ProtectedPrefs::SetInt(ModeKey(GC::PlayModeSelected, "contfour"), GC::continousBoundaries);
}

std::string GameMode::GetBowlerShortName(int index) const {
  if (!TeamsReady()) return "";
  const std::vector<PlayerInfo>& list = BowlingTeam().PlayerList;
  // An index out of range gives an empty name, so DismissalText still returns its prefix and the
  // wicket can be recorded.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].ScoreboardName : "";
}

}  // namespace vc
