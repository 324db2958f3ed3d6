// Overs, innings and the match's end per play mode, targets, maidens, the event counters and the
// batting milestones, played ball by ball through the rules.

#include "platform/store/prefs.h"
#include "rules_fixture.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;

// A named function that Play can call for every ball, with the wicket type already filled in.
BallReport Bowled() { return Dismissal(WicketType::Bowled); }

TEST_F(RulesTest, AnInningsEndsAtItsLastLegalBallAndTheChaseStartsFromTheTarget) {
  const std::pair<PlayMode, int> cases[] = {{PlayMode::QuickPlay, 0},
                                            {PlayMode::QuickPlay, 1},
                                            {PlayMode::T20Tournament, 0},  // 3 and 5 overs
                                            {PlayMode::PremierLeague, 0},
                                            {PlayMode::WorldCup, 1}};
  for (auto [mode, index] : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << ModeNumber(mode) << ", " << GC::Overs[index] << " overs");
    FreshMatchState(mode, index);
    StartMatch();
    int balls = GC::Overs[index] * 6;
    // One ball of the innings scores 2 and the rest are dots. The plus signs turn both lambdas
    // into the same function pointer type, which the conditional needs.
    for (int i = 0; i < balls - 1; ++i) Play(i == 3 ? +[] { return Runs(2); } : +[] { return DotBall(); });
    // Bowled when one legal ball is left: if it counted, the innings would be over here. Its run
    // brings the total to 3, hence the target of 4 below.
    Play(Wide, false, true);
    EXPECT_EQ(GC::currentInnings, 0) << "a wide does not count in the over";
    Play(DotBall);
    EXPECT_FALSE(AutoSave::ReadFile().empty()) << "the first innings' last ball is saved";
    ASSERT_TRUE(ToNextBall());
    EXPECT_EQ(screens.Count("target"), 1);
    EXPECT_EQ(GC::currentInnings, 1);
    EXPECT_EQ(GC::BattingTeamIndex, GC::opponentTeamIndex);
    EXPECT_EQ(GC::TargetToChase, 4);
    EXPECT_EQ(batting().currentMatchScores, 0);
    // Three overs have two breaks inside the innings and so two summaries; the end of the last
    // over leads to the target instead.
    EXPECT_EQ(screens.Count("summary"), GC::Overs[index] - 1) << "later over breaks show the summary";
  }
}

TEST_F(RulesTest, ABoundaryThatPassesTheTargetDecidesTheMatchAfterItsBanner) {
  StartMatch();
  // Eighteen balls are the whole three-over innings: 36 runs, so the target is 37. The chase then
  // makes five sixes and a two, 32, and one more six gives 38.
  for (int i = 0; i < 18; ++i) Play([] { return Runs(2); });
  Play([] { return Boundary(6); });
  Play([] { return Boundary(6); });
  Play([] { return Boundary(6); });
  Play([] { return Boundary(6); });
  Play([] { return Boundary(6); });
  Play([] { return Runs(2); });
  ASSERT_EQ(GC::TargetToChase, 37);
  ASSERT_EQ(batting().currentMatchScores, 32);
  Play([] { return Boundary(6); });
  // The save goes as soon as the ball is scored, while the result screen waits for the banner, so
  // the two are checked on either side of the tick.
  EXPECT_TRUE(AutoSave::ReadFile().empty()) << "a decided match keeps no save";
  EXPECT_FALSE(ResultShown()) << "the banner plays first";
  Tick(4);
  EXPECT_TRUE(ResultShown());
  EXPECT_TRUE(GC::InningsCompleted);
}

TEST_F(RulesTest, TheTenthWicketEndsTheInningsAfterTheWalkOff) {
  StartMatch();
  for (int i = 0; i < 10; ++i) Play(Bowled);
  ASSERT_TRUE(ToNextBall());
  EXPECT_EQ(GC::currentInnings, 1);
  // All ten batters walk off, but only nine dismissals have a successor to walk in.
  EXPECT_EQ(presentation.Count("walk off"), 10);
  EXPECT_EQ(presentation.Count("walk in"), 9) << "nobody walks in after the last wicket";
  // The chase loses all ten wickets as well. Its save is gone right after the last ball, and ten
  // seconds leave time for the walk-off before the result.
  for (int i = 0; i < 9; ++i) Play(Bowled);
  Play(Bowled);
  EXPECT_TRUE(AutoSave::ReadFile().empty());
  Tick(10);
  EXPECT_TRUE(ResultShown());
}

struct ModeEnd {
  const char* name;
  PlayMode mode;
  int target;             // set by the challenge's set-up
  std::vector<int> runs;  // per ball, -1 a wicket; the innings ends with the last
};

TEST_F(RulesTest, EachChallengeModeEndsItsOneInningsInTheResult) {
  // The super over stops at its second wicket, after four balls, or at its sixth ball. The chase
  // ends on its fourth ball, where 2 + 2 + 1 + 2 reaches 7.
  const ModeEnd cases[] = {
      {"super over, two wickets", PlayMode::SuperOver, 0, {1, -1, 2, -1}},
      {"super over, six balls", PlayMode::SuperOver, 0, {1, 0, 4, 0, 2, 0}},
      {"super chase, target reached", PlayMode::SuperChase, 7, {2, 2, 1, 2}},
  };
  for (const ModeEnd& c : cases) {
    SCOPED_TRACE(c.name);
    FreshMatchState(c.mode);
    // Set between the reset and the start, so the match begins with the target in place.
    GC::TargetToChase = c.target;
    StartMatch();
    EXPECT_EQ(presentation.Count("intro"), 0) << "no intro in a challenge";
    for (size_t i = 0; i < c.runs.size(); ++i) {
      // Checked before each ball, so an innings that ended too early fails here and not only at
      // the end.
      ASSERT_FALSE(ResultShown()) << "ball " << i;
      int r = c.runs[i];
      Play([r] { return r < 0 ? Bowled() : Runs(r); });
    }
    EXPECT_FALSE(ToNextBall());
    EXPECT_TRUE(ResultShown());
    EXPECT_TRUE(AutoSave::ReadFile().empty());
  }
  // The last case was the super chase, which has all ten wickets; a super over has two.
  EXPECT_EQ(GC::totalWickets, 10);
}

TEST_F(RulesTest, TheHeadToHeadModeScoresBallsButLeavesTheNextBallToItsPeer) {
  FreshMatchState(PlayMode::Multiplayer);
  GC::totalOvers = 5;
  StartMatch();
  EXPECT_EQ(gm->deliveriesStarted, 0) << "the peer starts every ball";
  // The test stands in for the peer and starts the one ball itself. The count must still be 1 five
  // seconds after it was scored.
  gm->BowlNextBall();
  Play([] { return Runs(4); });
  EXPECT_EQ(batting().currentMatchScores, 4);
  EXPECT_EQ(gm->OversStr, "0.1") << "no overs limit is shown";
  Tick(5);
  EXPECT_EQ(gm->deliveriesStarted, 1) << "no next ball";
  EXPECT_TRUE(AutoSave::ReadFile().empty()) << "never saved";
}

TEST_F(RulesTest, ATestMatchInningsEndsAtTenWicketsAndTheNextSideBats) {
  FreshMatchState(PlayMode::TestMatch, 6);
  // The batting side of each of the four innings, by team index.
  GC::BattingTeam = {0, 1, 0, 1};
  StartMatch();
  // Five overs of dots, more than a three-over match would allow, leave the innings open; only the
  // ten wickets close it.
  for (int i = 0; i < 30; ++i) Play(DotBall);
  EXPECT_EQ(GC::currentInnings, 0) << "no overs limit";
  for (int i = 0; i < 10; ++i) Play(Bowled);
  EXPECT_EQ(GC::TeamList[0].TMcurrentMatchWickets1, 10);
  ASSERT_TRUE(ToNextBall());
  EXPECT_EQ(GC::currentInnings, 1);
  EXPECT_EQ(GC::BattingTeamIndex, 1);
}

TEST_F(RulesTest, AMaidenIsAnOverThatGaveAwayNothing) {
  for (bool withWide : {false, true}) {
    SCOPED_TRACE(withWide ? "with a wide" : "six dots");
    FreshMatchState(PlayMode::QuickPlay, 0, false);  // the user bowls first
    StartMatch();
    ASSERT_TRUE(ToNextBall());
    // Read before the over, since the current bowler may be another one once it is complete.
    int bowler = GC::CurrentBowlerIndex;
    for (int i = 0; i < 6; ++i) {
      // The wide costs a run and spoils the maiden, but the six dots around it still count as six.
      if (withWide && i == 2) Play(Wide, false, true);
      Play(DotBall);
    }
    EXPECT_EQ(GameMode::BowlingTeam().PlayerList[bowler].BowlerList.Maiden, withWide ? 0 : 1);
    EXPECT_EQ(gm->counters[EventCounter::CounterMaiden], withWide ? 0 : 1);
    EXPECT_EQ(gm->counters[EventCounter::CounterDot], 6);
    // The stored key is the mode's digit followed by the counter's name: 0 in quick play, 2 in the
    // Premier League test below.
    EXPECT_EQ(ProtectedPrefs::GetInt("0CounterDot"), 6);
    ASSERT_TRUE(ToNextBall());
    EXPECT_EQ(gm->counters[EventCounter::CounterPerOversPlayed], 1);
  }
}

TEST_F(RulesTest, TheUsersEventsAreCountedUnderTheModesKeysAndANewMatchClearsThem) {
  // The user bowls here, so wickets count in the user's favour and a six goes to the opponent's
  // counter, not to the user's.
  FreshMatchState(PlayMode::PremierLeague, 0, false);
  StartMatch();
  Play(DotBall);
  Play([] { return RunOut(RunOutEnd::striker, 0, GC::StrikerIndex, false); });
  Play([] { return Caught(4); });
  Play(Bowled);
  Play([] { return Boundary(6); });
  EXPECT_EQ(gm->counters[EventCounter::CounterDot], 1);
  EXPECT_EQ(gm->counters[EventCounter::CounterWicketOthers], 1) << "a run out counts though the bowler gets none";
  EXPECT_EQ(gm->counters[EventCounter::CounterWicketCatch], 1);
  EXPECT_EQ(gm->counters[EventCounter::CounterWicketBowled], 1);
  EXPECT_EQ(gm->counters[EventCounter::CounterOppSix], 1);
  EXPECT_EQ(gm->counters[EventCounter::CounterSix], 0);
  EXPECT_EQ(ProtectedPrefs::GetInt("2CounterWicketOthers"), 1);
  EXPECT_EQ(ProtectedPrefs::GetInt("2contsix"), 1);

  // The pointer is dropped before the scene is loaded again, because the object it refers to
  // belongs to the old scene. The new component then starts the next match with empty counters and
  // no stored keys.
  gm = nullptr;
  GC::TeamList = FreshTeams();
  engine->scenes().Load("Stadium");
  GameObject* again = engine->scenes().active()->CreateObject("GameMode");
  gm = again->AddComponent<GameMode>();
  engine->Tick();
  EXPECT_EQ(gm->counters[EventCounter::CounterDot], 0);
  EXPECT_FALSE(ProtectedPrefs::HasKey("2CounterWicketOthers"));
}

struct Milestone {
  const char* name;
  int before;  // the striker's runs
  // Milestones already marked on the striker before the ball, so a case can begin beyond them.
  bool half, century, hundredPlus;
  BallReport (*make)();
  const char* celebration;  // "" for none
  const char* banner;       // after the hold, "" for none
};

TEST_F(RulesTest, AFiftyAHundredAndEachFiftyBeyondAreCelebratedOnce) {
  // A milestone is celebrated when the ball crosses it: 47 + 4 is 51, 44 + 6 is exactly 50 and 149
  // + 1 is 150, while 98 + 1 stops at 99. Only boundaries have a banner to show afterwards. At 153
  // the flags say it was celebrated, and the batter out on 48 never gets to fifty.
  const Milestone cases[] = {
      {"47 and a four", 47, false, false, false, [] { return Boundary(4); }, "celebrate halfcentury", "banner 0"},
      {"44 and a six", 44, false, false, false, [] { return Boundary(6); }, "celebrate halfcentury", "banner 1"},
      {"98 and a single", 98, true, false, false, [] { return Runs(1); }, "", ""},
      {"99 and a three", 99, true, false, false, [] { return Runs(3); }, "celebrate century", ""},
      {"149 and a single", 149, true, true, false, [] { return Runs(1); }, "celebrate century", ""},
      {"150 already celebrated", 153, true, true, true, [] { return Runs(1); }, "", ""},
      {"48 and out caught behind", 48, false, false, false, [] { return Dismissal(WicketType::CaughtBehind, 3); }, "",
       ""},
  };
  for (const Milestone& m : cases) {
    SCOPED_TRACE(m.name);
    FreshMatchState(PlayMode::QuickPlay);
    StartMatch();
    ASSERT_TRUE(ToNextBall());
    // Set once the next ball is ready, so the values land on the batter who faces it.
    striker().BatsmanList.RunsScored = m.before;
    striker().reachedHalfCentury = m.half;
    striker().reachedCentury = m.century;
    striker().scoredHundredPlus = m.hundredPlus;
    // Kept by reference because odd runs change ends, after which striker() would give the other
    // batter.
    PlayerInfo& hitter = striker();
    Bowl(m.make());
    EXPECT_EQ(presentation.Count("celebrate halfcentury") + presentation.Count("celebrate century"),
              m.celebration[0] ? 1 : 0);
    if (m.celebration[0]) {
      EXPECT_EQ(presentation.Count(m.celebration), 1);
    }
    EXPECT_EQ(hitter.reachedHalfCentury, hitter.BatsmanList.RunsScored >= 50);
    // The hold lies between the two ticks: after 2 seconds the banner must still be missing, after
    // 3.5 it must have been shown.
    Tick(2);
    if (m.banner[0]) {
      EXPECT_EQ(screens.Count(m.banner), 0) << "the banner waits for the hold";
    }
    Tick(1.5f);
    if (m.banner[0]) {
      EXPECT_EQ(screens.Count(m.banner), 1);
    }
    ASSERT_TRUE(ToNextBall());
    // A fifty marked beforehand is not counted again; otherwise the counter is 1 exactly when this
    // ball took the batter to 50 or more.
    EXPECT_EQ(gm->counters[EventCounter::CounterFifty], m.half ? 0 : hitter.BatsmanList.RunsScored >= 50);
  }
}

TEST_F(RulesTest, InThePremierLeagueNoFiftyBeyondTheFirstHundredAndFiftyIsCelebrated) {
  for (PlayMode mode : {PlayMode::QuickPlay, PlayMode::PremierLeague}) {
    FreshMatchState(mode);
    StartMatch();
    ASSERT_TRUE(ToNextBall());
    PlayerInfo& hitter = striker();
    hitter.BatsmanList.RunsScored = 148;
    hitter.reachedHalfCentury = hitter.reachedCentury = true;
    Bowl(Boundary(4));                                         // 152: celebrated in both
    // From 152 four twos lead to 160. Even runs keep the batter on strike, and with both
    // boundaries they fill the six balls of one over.
    for (int i = 0; i < 4; ++i) Play([] { return Runs(2); });  // past 159
    ASSERT_TRUE(ToNextBall());
    hitter.BatsmanList.RunsScored = 196;
    Bowl(Boundary(4));  // the over's last ball
    EXPECT_EQ(hitter.BatsmanList.RunsScored, 200);
    // Reaching 200 brings a second celebration in quick play, while the Premier League stays at
    // the one for 150.
    EXPECT_EQ(presentation.Count("celebrate century"), mode == PlayMode::PremierLeague ? 1 : 2);
  }
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(RulesTest, TheOversTextSetsThePowerPlayAndBothRates) {
  FreshMatchState(PlayMode::QuickPlay, 3);  // 20 overs
  StartMatch();
  ASSERT_TRUE(ToNextBall());
  TeamInfo& team = batting();
  // 35 balls are 5 overs and 5 balls. 40 runs over that is about 6.86 an over, and the rate keeps
  // the whole 6. GetOverStr sets the power play and the rates, so it is called before they are
  // read.
  team.currentMatchBalls = 35;
  team.currentMatchScores = 40;
  EXPECT_EQ(gm->GetOverStr(), "5.5");
  EXPECT_TRUE(GameController::PowerPlay) << "fewer than 6 overs complete";
  EXPECT_EQ(GameController::RunRate, 6);
  // 60 balls are ten full overs: 40 runs make a rate of 4, and 60 of the 120 balls remain for the
  // 60 runs needed.
  team.currentMatchBalls = 60;
  GameController::currentInnings = 1;
  GameController::TargetToChase = 100;
  EXPECT_EQ(gm->GetOverStr(), "10.0");
  EXPECT_FALSE(GameController::PowerPlay);
  EXPECT_EQ(GameController::RunRate, 4);
  EXPECT_EQ(GameController::ReqRunRate, 6) << "60 needed from 60 balls";
}

TEST_F(RulesTest, EachTournamentReadsItsOwnDifficulty) {
  FreshMatchState(PlayMode::T20Tournament);
  StartMatch();
  ProtectedPrefs::SetString("tourdiff", "hard");
  // A different value under the other key shows which one is read. It stays when tourdiff is
  // deleted, so ending up with easy would mean a fallback to it.
  ProtectedPrefs::SetString("exdiff", "easy");
  gm = nullptr;
  engine->scenes().Load("Stadium");
  gm = engine->scenes().active()->CreateObject("GameMode")->AddComponent<GameMode>();
  EXPECT_EQ(GameController::difficultyMode, DifficultyMode::hard);
  ProtectedPrefs::DeleteKey("tourdiff");
  engine->scenes().Load("Stadium");
  gm = engine->scenes().active()->CreateObject("GameMode")->AddComponent<GameMode>();
  EXPECT_EQ(GameController::difficultyMode, DifficultyMode::hard) << "a missing key keeps the difficulty in force";
}

// The side's match totals carry its first innings; the score of its second innings is its own, live and
// after a resume.
TEST_F(RulesTest, ATestMatchShowsTheScoreOfTheInningsInPlay) {
  FreshMatchState(PlayMode::TestMatch, 6);
  StartMatch();
  // Twenty wickets close two innings, so the third begins, index 2, with the first side batting
  // again. Its ten earlier wickets remain in the match totals while the score text starts from
  // none.
  for (int i = 0; i < 20; ++i) Play(Bowled);
  ASSERT_TRUE(ToNextBall());
  ASSERT_EQ(GameController::currentInnings, 2);
  Bowl(Boundary(4));
  EXPECT_EQ(batting().currentMatchWickets, 10);
  EXPECT_EQ(gm->ScoreStr, "4-0");
  // Copied before the reset; the restarted match gets its innings and score from this text.
  std::string saved = AutoSave::ReadFile();
  ASSERT_FALSE(saved.empty());
  FreshMatchState(PlayMode::TestMatch, 6);
  StartMatch(saved);
  EXPECT_EQ(GameController::currentInnings, 2);
  EXPECT_EQ(gm->ScoreStr, "4-0");
}

TEST_F(RulesTest, ATestMatchsFourthInningsChasesTheDifferenceOfTheAggregates) {
  FreshMatchState(PlayMode::TestMatch, 6);
  StartMatch();
  // The totals are set directly instead of being played: 300 + 120 makes 420, and 250 less leaves
  // 170.
  GameController::TeamList[0].TMcurrentMatchScores1 = 300;
  GameController::TeamList[1].TMcurrentMatchScores1 = 250;
  GameController::TeamList[0].TMcurrentMatchScores2 = 120;
  GameController::currentInnings = 3;  // team 1 bats last
  gm->SetTargetToWin();
  EXPECT_EQ(GameController::TargetToChase, 170);
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(RulesTest, InTheSuperOverTheUserWhoBowlsChoosesTheBowlerAndTheUserWhoBatsStartsAtOnce) {
  for (const char* side : {"bat", "bowl"}) {
    SCOPED_TRACE(side);
    FreshMatchState(PlayMode::SuperOver);
    // Chosen after the reset and before the start, where it decides who bats.
    GameController::SuperOverMode = side;
    StartMatch();
    bool bowls = std::string(side) == "bowl";
    EXPECT_EQ(GameMode::UserTeamBats(), !bowls);
    EXPECT_EQ(GameController::totalOvers, 1);
    EXPECT_EQ(GameController::totalWickets, 2);
    EXPECT_EQ(screens.Count("bowling card"), bowls ? 1 : 0);
    EXPECT_EQ(screens.Count("batting card"), 0);
    // The user who bowls gets the bowling card and no ball is under way yet; the user who bats
    // already has the first delivery. Both must still reach a ball.
    EXPECT_EQ(gm->deliveriesStarted, bowls ? 0 : 1);
    EXPECT_TRUE(ToNextBall());
  }
}

}  // namespace
}  // namespace vc::test
