// A match saved after any ball and resumed in a fresh state goes on exactly where it stopped: the same
// score, batsmen and ends, bowler, over list, reviews and free hit, and every player's figures.

#include "fmt/format.h"
#include "rules_fixture.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;

// The reports come from captureless makers, so a report such as the run-out's is built when its
// ball is bowled and sees the striker of that moment. The two middle flags go to Bowl;
// keeperMissed is turned into the match controller's wicketKeeperStatus by the test.
struct Delivery {
  BallReport (*make)();
  bool overStep = false, wide = false, keeperMissed = false;
};

// Every kind of delivery in turn: runs, extras of each kind and wickets of each kind.
const Delivery kScript[] = {
    {DotBall},
    {[] { return Runs(1); }},
    {[] { return Boundary(4); }},
    {Wide, false, true},
    {[] { return NoBall(2, false); }, true},
    {[] { return Runs(2); }},
    {[] { return Dismissal(WicketType::Bowled); }},
    {[] { return Boundary(6); }},
    {FourByes, false, false, true},
    {[] { return Runs(3); }},
    {[] { return Caught(4); }},
    {[] { return RunOut(RunOutEnd::bowler, 1, GC::StrikerIndex, false); }},
};

// Looks in the side now batting, so the index must be a crease index of the current innings.
const BatsmenInfo& Crease(int index) { return GameMode::BattingTeam().PlayerList[index].BatsmanList; }

// What a resume must bring back, as text, so that a difference reads plainly. Partnerships are the two
// batsmen's at the crease.
std::string Describe(const GameMode& gm, const FakeScreens& screens) {
  std::string out = fmt::format("innings {} batting {} target {} striker {} non-striker {} bowler {}\n",
                                GC::currentInnings, GC::BattingTeamIndex, GC::TargetToChase, GC::StrikerIndex,
                                GC::NonStrikerIndex, GC::CurrentBowlerIndex);
  out += fmt::format("over ball {} runs {} wickets {} partnership {} free hit {} list [{}] marks [{}]\n",
                     gm.currentBall, gm.runsScoredInOver, gm.WicketsInOver, gm.currentPartnership, GC::isFreeHitBall,
                     fmt::join(screens.ballList, " "), fmt::join(GameMode::BattingTeam().ballUpdate, " "));
  out += fmt::format("partnerships {}/{} and {}/{}\n", Crease(GC::StrikerIndex).currPatnerShipRuns,
                     Crease(GC::StrikerIndex).currPatnerShipBalls, Crease(GC::NonStrikerIndex).currPatnerShipRuns,
                     Crease(GC::NonStrikerIndex).currPatnerShipBalls);
  // Both sides are written out, so during the second innings the closed first innings is compared
  // as well.
  for (const TeamInfo& team : GC::TeamList) {
    out += fmt::format("{} {}-{} in {} extras {} reviews {}\n", team.abbrevation, team.currentMatchScores,
                       team.currentMatchWickets, team.currentMatchBalls, team.currentMatchExtras, team.noofDRSLeft);
    for (const PlayerInfo& p : team.PlayerList) {
      const BatsmenInfo& b = p.BatsmanList;
      const BowlerInfo& w = p.BowlerList;
      out += fmt::format("  {:12} '{}' {} ({}) {}x4 {}x6 fow {} | {}-{}-{}-{} {}\n", p.ScoreboardName, b.Status,
                         b.RunsScored, b.BallsPlayed, b.Fours, b.Sixes, b.FOW, w.BallsBowled, w.Maiden, w.RunsGiven,
                         w.Wicket, w.WicketsInBallCount);
    }
  }
  return out;
}

// Plays one whole match, keeping the save left by each ball and the state found when the following
// ball is ready, then resumes from each save and compares. saves[k] is read straight after ball k,
// while expected[k] is described once the panels after it have passed, so a resume has to go
// through those same panels before the two can match.
TEST_F(RulesTest, AMatchSavedAfterAnyBallResumesInAFreshStateWhereItStopped) {
  StartMatch();
  std::vector<std::string> saves, expected;
  std::vector<int> savedInInnings;
  for (int ball = 0; ToNextBall(); ++ball) {
    ASSERT_LT(ball, 200) << "the match never ended";
    if (ball > 0) expected.push_back(Describe(*gm, screens));
    // The state before ball 7 has been described by now, so the change first shows in saves[7] and
    // expected[7]. FreshMatchState rebuilds the teams, which means the 1 can come back through the
    // save alone.
    if (ball == 7) GameMode::BowlingTeam().noofDRSLeft = 1;  // a review was used
    // The twelve entries repeat for as long as the match lasts: ball 13 takes entry 1, a single.
    const Delivery& d = kScript[ball % std::size(kScript)];
    // Set for each ball, or the byes' "catchMissed" would carry over into the next delivery.
    mc->wicketKeeperStatus = d.keeperMissed ? "catchMissed" : "";
    Bowl(d.make(), d.overStep, d.wide);
    saves.push_back(AutoSave::ReadFile());
    // Taken before the panels run: the ball that closes the first innings is still noted as
    // innings 0, since ToNextBall moves to innings 1 at the target screen.
    savedInInnings.push_back(GC::currentInnings);
  }
  ASSERT_TRUE(ResultShown());
  EXPECT_GT(GC::TeamList[0].currentMatchWickets + GC::TeamList[1].currentMatchWickets, 6);
  // The deciding ball is followed by no next ball, so it adds a save but no expected state.
  ASSERT_EQ(saves.size(), expected.size() + 1);
  EXPECT_TRUE(saves.back().empty()) << "the deciding ball leaves no save";

  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(fmt::format("saved after ball {}", k + 1));
    ASSERT_FALSE(saves[k].empty());
    // This has to come before StartMatch: it clears GameStartsFromSave, which StartMatch sets
    // again when it is given a save.
    FreshMatchState(PlayMode::QuickPlay);
    StartMatch(saves[k]);
    ASSERT_TRUE(ToNextBall());
    EXPECT_EQ(Describe(*gm, screens), expected[k]);
    // A save from the last ball of the first innings resumes into the change of innings, and there
    // one intro and one target screen are due. The fakes are new in each StartMatch, so the counts
    // cover this resume alone.
    bool nextInnings = savedInInnings[k] == 0 && GC::currentInnings == 1;
    EXPECT_EQ(presentation.Count("intro"), nextInnings ? 1 : 0) << "a resume plays no intro of its own";
    EXPECT_EQ(screens.Count("target"), nextInnings ? 1 : 0);
  }
}

// A boundary from 98 makes 102 and raises the century counter to 1. The resume is done by hand
// because StartMatch would replace the engine, whereas here the same engine goes on and just the
// scene is loaded again.
TEST_F(RulesTest, AResumeContinuesTheModesEventCounters) {
  FreshMatchState(PlayMode::PremierLeague);
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  striker().BatsmanList.RunsScored = 98;
  striker().reachedHalfCentury = true;
  Bowl(Boundary(4));
  ASSERT_EQ(gm->counters[EventCounter::CounterCentury], 1);
  std::string saved = AutoSave::ReadFile();

  // The counters live in the store, which outlives the match scene.
  gm = nullptr;
  // With new teams every score is back to nothing, so the 102 checked below has to come from the
  // save.
  GC::TeamList = FreshTeams();
  GC::GameStartsFromSave = true;
  engine->scenes().Load("Stadium");
  gm = engine->scenes().active()->CreateObject("GameMode")->AddComponent<GameMode>();
  engine->Tick();
  EXPECT_EQ(gm->counters[EventCounter::CounterCentury], 1);
  EXPECT_EQ(GameMode::BattingTeam().PlayerList[0].BatsmanList.RunsScored, 102);
}

// The score stays in the window past 150 on both sides of the save: 149 and 2 make 151, then 2
// more make 153. Within that window the player's flags alone hold back a second celebration, so
// they must survive the resume.
TEST_F(RulesTest, ABatsmanSavedJustPastAFiftyBeyondTheHundredDoesNotCelebrateItAgain) {
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  striker().BatsmanList.RunsScored = 149;
  striker().reachedHalfCentury = striker().reachedCentury = true;
  Bowl(Runs(2));  // 151, celebrated; the batsmen stay
  ASSERT_EQ(presentation.Count("celebrate century"), 1);
  ASSERT_TRUE(ToNextBall());
  std::string saved = AutoSave::ReadFile();
  FreshMatchState(PlayMode::QuickPlay);
  StartMatch(saved);
  ASSERT_TRUE(ToNextBall());
  ASSERT_EQ(striker().BatsmanList.RunsScored, 151);
  Bowl(Runs(2));
  EXPECT_EQ(presentation.Count("celebrate century"), 0);
}

}  // namespace
}  // namespace vc::test
