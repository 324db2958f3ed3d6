// The between-ball and between-over panels: the over summary, the target, the pause screen and its quit
// question, the batsman cards, the banners and the field map.

#include <map>

#include "../engine/match_stage.h"
#include "engine/delivery/match_controller.h"
#include "hud_fixture.h"
#include "platform/app/services.h"
#include "platform/core/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "rules/hud/after_over_summary.h"
#include "rules/hud/batsman_cards.h"
#include "rules/hud/field_preview.h"
#include "rules/hud/match_hud.h"
#include "rules/hud/pause_screen.h"
#include "rules/hud/result_banners.h"
#include "rules/hud/target_screen.h"

namespace vc::test {
namespace {

using GC = GameController;

// The tests write figures into GameController, call MatchHud as the match rules would, and read
// the labels back. A screen takes its figures when it is shown or updated, so a test that changes
// them calls the hud again before reading.
class PanelTest : public HudTest {
 protected:
  MatchHud& hud() { return *MatchHud::instance(); }
  // Writes a side's match totals directly. The length is given in balls, not overs: 42 stands for
  // 7 overs.
  static void Scored(int team, int runs, int wickets, int balls) {
    TeamInfo& t = GC::TeamList[team];
    t.currentMatchScores = runs, t.currentMatchWickets = wickets, t.currentMatchBalls = balls;
  }
  static void Chase() {  // the computer batted first; the player's side chases
    GC::BattingTeamIndex = 0, GC::BowlingTeamIndex = 1, GC::currentInnings = 1;
  }
};

TEST_F(PanelTest, TheFirstInningsSummary) {
  // 54 runs over 7 overs are 7.714, printed as 7.71.
  Scored(0, 54, 2, 42);
  hud().AfterOverSummaryShowMe();
  AfterOverSummary* s = AfterOverSummary::instance();
  EXPECT_EQ(Text(s, "firstInningsScore"), "54/2");
  EXPECT_EQ(Text(s, "firstInningsOvers"), "AFTER 7 OVERS: ");
  EXPECT_EQ(Text(s, "firstInningsRR"), "CURRENT RR: 7.71");
  EXPECT_FALSE(Active(s, "secondInningsHolder"));
  EXPECT_EQ(Text(s, "gameModeStage"), "20 OVERS MATCH");
  Scored(0, 71, 2, 63);  // 10.3 overs divide by 10
  hud().AfterOverSummaryShowMe();
  // Only completed overs count: 71 over 10 is 7.10, where the real 10.5 overs would give 6.76.
  EXPECT_EQ(Text(s, "firstInningsRR"), "CURRENT RR: 7.10");
}

TEST_F(PanelTest, TheSecondInningsSummaryHasBothSidesAndTheRequiredRate) {
  Chase();
  Scored(1, 149, 6, 120);
  // The chase needs 90 more from the 60 balls left, which is 9.00 over 10 overs; the 60 made in 10
  // overs give the current 6.00.
  Scored(0, 60, 1, 60);
  GC::TargetToChase = 150;
  hud().AfterOverSummaryShowMe();
  AfterOverSummary* s = AfterOverSummary::instance();
  EXPECT_EQ(Text(s, "firstInningsScore"), "149/6");
  EXPECT_EQ(Text(s, "firstInningsOvers"), "INNINGS COMPLETED");
  EXPECT_EQ(Text(s, "firstInningsRR"), "20.0 OVERS");
  EXPECT_EQ(Text(s, "secondInningsScore"), "60/1");
  EXPECT_EQ(Text(s, "secondInningsRR"), "CURRENT RR 6.00\n REQUIRED RR 9.00");
  // All 120 balls are used, so the required rate would divide by zero although 10 runs are still
  // missing; 140 over 20 overs gives the 7.00.
  Scored(0, 140, 9, 120);  // no ball left: the rate reads 0.00
  hud().AfterOverSummaryShowMe();
  EXPECT_EQ(Text(s, "secondInningsRR"), "CURRENT RR 7.00\n REQUIRED RR 0.00");
}

// The card holds the rows it shows: shorter in the first innings, back to full height for the chase.
TEST_F(PanelTest, TheSummaryCardFitsItsRows) {
  auto height = [] {
    return ui::Widget<ui::RectTransform>(&AfterOverSummary::instance()->gameObject(), "summaryPanel")->sizeDelta.y;
  };
  Scored(0, 54, 2, 42);
  hud().AfterOverSummaryShowMe();
  // Heights are compared with each other and not with fixed numbers, so the layout may change
  // without breaking the test.
  const float first = height();
  Chase();
  hud().AfterOverSummaryShowMe();
  const float chase = height();
  EXPECT_LT(first, chase);
  // Going back to the first innings must restore the first height exactly; a card resized by steps
  // from its last height could drift.
  GC::currentInnings = 0;
  hud().AfterOverSummaryShowMe();
  EXPECT_FLOAT_EQ(height(), first);
}

TEST_F(PanelTest, TheLeagueStageLine) {
  GC::PlayModeSelected = PlayMode::PremierLeague;
  struct Case {
    int stage, match;
    const char* text;
  };
  // A stage above 0 is printed after the name; stage 0 leaves the line without a number, even with
  // a match index of 3.
  for (Case c : {Case{2, 0, "GROUP MATCHES 2"}, Case{1, 1, "ELIMINATOR 1"}, Case{0, 3, "GROUP MATCHES"}}) {
    GC::PremierLeagueTournamentStage = c.stage, GC::PremierLeagueMatchIndex = c.match;
    hud().AfterOverSummaryShowMe();
    EXPECT_EQ(Text(AfterOverSummary::instance(), "gameModeStage"), c.text) << c.stage;
    EXPECT_EQ(Text(AfterOverSummary::instance(), "gameModeName"), GC::leagueName);
  }
}

TEST_F(PanelTest, ATapLeavesTheSummaryOnlyWhileThePromptShows) {
  hud().AfterOverSummaryShowMe();
  AfterOverSummary* s = AfterOverSummary::instance();
  // Continue does not look at the prompt itself: called directly with the prompt hidden, it still
  // starts the over and takes the summary down.
  ui::WidgetObject(&s->gameObject(), "tapToContinue")->SetActive(false);
  s->Continue();                           // what a tap runs; the frame's check guards it
  EXPECT_EQ(rules.Count("StartOver"), 1);  // the player bats: the computer's bowler, then the over
  EXPECT_FALSE(s->shown());
}

TEST_F(PanelTest, TheTargetIsTheFirstInningsPlusOne) {
  // The screen comes up before the sides are swapped, so the batting team here is the one whose
  // innings has just ended.
  GC::BattingTeamIndex = 1, GC::BowlingTeamIndex = 0;  // the computer batted first
  Scored(1, 0, 10, 40);
  hud().TargetScreenHide(false);
  // A side all out for 0 still sets a target of 1, the lowest there can be.
  EXPECT_EQ(GC::TargetToChase, 1);
  Scored(1, 150, 7, 120);
  hud().TargetScreenHide(false);
  EXPECT_EQ(Text(TargetScreen::instance(), "TargetTxt"), "YOU NEED 151 RUNS IN 20 OVERS");
  // The wording follows the side that chases: the player is told what he needs and in how many
  // overs, while for the computer's chase only the number is shown, 98 + 1 = 99.
  GC::BattingTeamIndex = 0, GC::BowlingTeamIndex = 1;  // the player batted first
  Scored(0, 98, 9, 120);
  hud().TargetScreenHide(false);
  EXPECT_EQ(Text(TargetScreen::instance(), "TargetTxt"), "TARGET 99");
  // Leaving the screen is what moves the match on to the second innings and has the rules reset
  // their variables; showing it three times above has done neither.
  TargetScreen::instance()->Continue();
  EXPECT_EQ(GC::currentInnings, 1);
  EXPECT_EQ(rules.Count("ResetVariables"), 1);
  EXPECT_FALSE(TargetScreen::instance()->shown());
}

TEST_F(PanelTest, TheTestMatchKeepsItsOwnTarget) {
  GC::PlayModeSelected = PlayMode::TestMatch;
  GC::TargetToChase = 212;
  GC::BattingTeamIndex = 1, GC::BowlingTeamIndex = 0;
  // The first innings plus one would be 301; the 212 staged beforehand must survive the screen
  // being shown and also be the number printed.
  Scored(1, 300, 10, 500);
  hud().TargetScreenHide(false);
  EXPECT_EQ(GC::TargetToChase, 212);
  EXPECT_EQ(Text(TargetScreen::instance(), "TargetTxt"), "YOU NEED 212 RUNS IN 20 OVERS");
}

TEST_F(PanelTest, ThePauseScreenShowsTheChase) {
  Chase();
  GC::TargetToChase = 150;
  Scored(0, 120, 4, 98);
  // The score and overs lines come from the rules as ready text, while the need line is worked out
  // from GameController, so both are staged to agree: 98 balls are 16.2 overs, leaving 150 - 120 =
  // 30 runs and 120 - 98 = 22 balls.
  rules.score = "120-4", rules.overs = "16.2(20)";
  hud().PauseGameScreenHide(false);
  PauseGameScreen* p = PauseGameScreen::instance();
  EXPECT_EQ(Text(p, "ScoreTxt1"), "HH 120-4");
  EXPECT_EQ(Text(p, "ScoreTxt2"), "  IN 16.2(20) OVERS");
  EXPECT_EQ(Text(p, "NeedText2"), " NEED 30 FROM 22 BALLS");
  EXPECT_EQ(Text(p, "TeamName1Txt"), "HARBOUR HAWKS");
  EXPECT_TRUE(hud().PauseGameScreenIsUp());
  EXPECT_TRUE(hud().PauseGameScreenMiddlePageUp());
  EXPECT_EQ(GC::CurrentMenu, "pauseScreen");
}

TEST_F(PanelTest, TheSuperOverHidesTheOtherSidesCard) {
  GC::PlayModeSelected = PlayMode::SuperOver;
  // Batting leaves only the batting card's entry on the pause menu, bowling only the bowling
  // card's.
  for (auto [mode, batting, bowling] : {std::tuple{"bat", true, false}, {"bowl", false, true}}) {
    GC::SuperOverMode = mode;
    hud().PauseGameScreenHide(false);
    EXPECT_EQ(Active(PauseGameScreen::instance(), "battingScoreCard"), batting) << mode;
    EXPECT_EQ(Active(PauseGameScreen::instance(), "bowlingScoreCard"), bowling) << mode;
  }
  // The mode is static and StageTeams does not set it, so it is put back for the tests that
  // follow.
  GC::SuperOverMode = "bat";
}

TEST_F(PanelTest, TheBackKeyResumesWithTheCountdown) {
  hud().PauseGameScreenHide(false);
  // Switched off first, so that finding it on after the key press can only come from the resume.
  App::KeepAwake(false);
  PressBack();
  EXPECT_TRUE(App::keepAwake()) << "play goes on: the screen must not blank";
  App::KeepAwake(false);
  EXPECT_FALSE(PauseGameScreen::instance()->isUp());
  EXPECT_TRUE(MatchController::instance()->CanShowCountDown);
  // The log records the call without changing its own paused flag, so the count is what shows that
  // the match was released.
  EXPECT_EQ(rules.Count("GamePaused false"), 1);
  EXPECT_EQ(GC::pageName, "Stadium");
}

TEST_F(PanelTest, MenuEntriesThreeAndFourLeaveTheMatchPaused) {
  for (int index : {3, 4}) {
    hud().PauseGameScreenHide(false);
    PauseGameScreen::instance()->menuClicked(index);
    // These entries take the menu page away but not the pause itself: the screen still counts as
    // up, and the rules are not told to resume.
    EXPECT_FALSE(hud().PauseGameScreenMiddlePageUp());
    EXPECT_TRUE(hud().PauseGameScreenIsUp());
  }
  EXPECT_EQ(rules.Count("GamePaused false"), 0);
}

TEST_F(PanelTest, QuittingAsksFirstAndCanGoBack) {
  hud().PauseGameScreenHide(false);
  QuitConfirm* quit = QuitConfirm::instance();
  quit->showMe();
  EXPECT_EQ(GC::pageName, "quitGame");
  // 0 is the way back to the pause menu and 1 is the quit; only the second reaches the rules.
  quit->CloseErrorMsg(0);
  EXPECT_FALSE(quit->shown());
  EXPECT_TRUE(hud().PauseGameScreenMiddlePageUp());
  EXPECT_EQ(rules.Count("GameQuitted"), 0);
  quit->showMe();
  // Time stands still during a real pause. Staging that here shows that quitting sets the scale
  // back to 1; otherwise whatever comes next would start with its clock stopped.
  Time::SetTimeScale(0);
  quit->CloseErrorMsg(1);
  EXPECT_EQ(rules.Count("GameQuitted"), 1);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(hud().PauseGameScreenMiddlePageUp());
}

TEST_F(PanelTest, TheDismissedBatsmansCard) {
  BatsmenInfo& b = GC::TeamList[0].PlayerList[2].BatsmanList;
  // One ball without a run is a true rate of 0, and it prints as "0" with no decimals.
  b.Status = "b Titan5", b.RunsScored = 0, b.BallsPlayed = 1;
  hud().BatsmanInfoUpdateRecord(0, 2);
  BatsmanInfo* card = BatsmanInfo::instance();
  // The card takes the full player name in capitals, not the shorter scoreboard name "Hawk2". The
  // status line keeps its case.
  EXPECT_EQ(Text(card, "outNameTxt"), "HAWK PLAYER2");
  EXPECT_EQ(Text(card, "StatusTxt"), "b Titan5");
  EXPECT_EQ(Text(card, "StrikeRate"), "0");
  b.RunsScored = 37, b.BallsPlayed = 24;
  // The record is filled again before the card is shown; 37 from 24 is 154.1666, rounded to
  // 154.17.
  hud().BatsmanInfoUpdateRecord(0, 2);
  EXPECT_EQ(Text(card, "StrikeRate"), "154.17");
  hud().BatsmanInfoHide(false);
  EXPECT_TRUE(card->shown());
}

TEST_F(PanelTest, TheIncomingBatsmansHand) {
  // The match is case-sensitive: a lower-case "l" reads as right-handed.
  for (auto [hand, text] :
       {std::pair{"L", "Left Hand Batsman"}, {"l", "Right Hand Batsman"}, {"R", "Right Hand Batsman"}}) {
    GC::TeamList[0].PlayerList[3].BatsmanList.BattingHand = hand;
    hud().BatsmanRecordUpdateRecord(0, 3);
    EXPECT_EQ(Text(BatsmanRecord::instance(), "battingStyleText"), text) << hand;
  }
  EXPECT_EQ(Text(BatsmanRecord::instance(), "TeamNameText"), "Harbour Hawks");
}

TEST_F(PanelTest, BannersEndTowardTheRulesUnlessTheFieldingPostsTheBall) {
  struct Case {
    int type;
    bool overStep;
    const char* end;
  };
  // Only type 1 with an overstepped ball ends in silence, since there the fielding posts the ball
  // and a second end would count it twice. Type 2 reports its end even when the ball was
  // overstepped.
  const Case cases[] = {{0, false, "AnimationCompleted"}, {1, true, nullptr}, {2, true, "AnimationCompleted"}};
  for (const Case& c : cases) {
    // The log keeps growing through the test, so each case starts from an empty one.
    rules.calls.clear();
    MatchController::instance()->overStepBall = c.overStep;
    hud().AnimationScreenStartAnimation(c.type);
    EXPECT_TRUE(BoundaryAnimation::instance()->shown());
    // The end falls between 3.4 and 3.6 seconds: nothing may reach the rules at the first check,
    // and exactly one call, or none, at the second.
    Wait(3.4f);
    EXPECT_TRUE(rules.calls.empty()) << c.type;
    Wait(0.2f);
    EXPECT_EQ(rules.calls, c.end ? std::vector<std::string>{c.end} : std::vector<std::string>{}) << c.type;
  }
}

// A pause can fall on either half of a banner's run. The first part hides the overlay once the
// banner has gone, the second hides the banner itself before the overlay has come up.
TEST_F(PanelTest, ABannerHandsOverToTheOverlayAndAPauseHidesIt) {
  hud().AnimationScreenStartAnimation(1);
  Wait(3.1f);  // its animation has ended and the overlay is up
  EXPECT_FALSE(BoundaryAnimation::instance()->shown());
  EXPECT_TRUE(InGameLoadingScreen::instance()->shown());
  hud().BoundaryAnimationHideMe();
  EXPECT_FALSE(InGameLoadingScreen::instance()->shown()) << "drawn above the pause menu, it would take its taps";
  // By now 4.6 seconds have passed since the start, well beyond the banner's end, and the hidden
  // overlay must not have come back.
  Wait(1.5f);
  EXPECT_FALSE(InGameLoadingScreen::instance()->shown());

  hud().AnimationScreenStartAnimation(0);
  Wait(0.5f);
  hud().BoundaryAnimationHideMe();
  EXPECT_FALSE(BoundaryAnimation::instance()->shown());
  // With the half second before, this makes 3.7 seconds, past the time at which the banner reports
  // its end. The overlay stays down, but the report still goes out, one for each of the two
  // banners; without it the ball would never be finished.
  Wait(3.2f);
  EXPECT_FALSE(InGameLoadingScreen::instance()->shown());
  EXPECT_EQ(rules.Count("AnimationCompleted"), 2);  // the end still comes
}

TEST_F(PanelTest, TheSixStripCarriesTheEnginesText) {
  // The strip prints the text as it is handed over, unit included, and does no formatting of its
  // own.
  hud().SixMetersShow(true, "94 M");
  EXPECT_TRUE(SixMeters::instance()->shown());
  EXPECT_EQ(Text(SixMeters::instance(), "stripText"), "94 M");
  hud().SixMetersShow(false, "");
  EXPECT_FALSE(SixMeters::instance()->shown());
}

TEST_F(PanelTest, FieldPresetsStepWithinTheirLimits) {
  PreviewScreen* map = PreviewScreen::instance();
  struct Case {
    int from, direction;
    bool powerPlay;
    int to;
    const char* label;
  };
  // Direction 1 steps forward, 0 steps back, and the 2 tried here does nothing. The range is 1 to
  // 25, or up to 10 in a power play, so the same step from 10 is refused in the first case and
  // reaches 11, the first open field, in the second.
  const Case cases[] = {{10, 1, true, 10, "CLOSED FIELD10"},
                        {10, 1, false, 11, "OPEN FIELD1"},
                        {1, 0, false, 1, "CLOSED FIELD1"},
                        {25, 1, false, 25, "OPEN FIELD15"},
                        {5, 2, false, 5, "CLOSED FIELD5"}};
  for (const Case& c : cases) {
    GC::fielderChangeIndex = c.from, GC::PowerPlay = c.powerPlay;
    // The index was changed without the map's knowledge, so the map is refreshed before the click;
    // the label has to be right even where the step is refused.
    map->SetFieldPreview();
    map->NavigationClicked(c.direction);
    EXPECT_EQ(GC::fielderChangeIndex, c.to) << c.from;
    EXPECT_EQ(Text(map, "FieldStatus"), c.label) << c.from;
  }
}

TEST_F(PanelTest, TheFieldIsLockedForTheNoBallBatsmansFreeHit) {
  MatchController::instance()->lineFreeHit = true;
  // The lock needs both the free hit and the batsman who faced the no-ball being on strike. Once
  // the id is the non-striker's, the same click moves the preset from 4 to 5.
  GC::noBallFacedBatsmanId = GC::StrikerIndex;
  GC::fielderChangeIndex = 4;
  PreviewScreen::instance()->NavigationClicked(1);
  EXPECT_EQ(GC::fielderChangeIndex, 4);
  GC::noBallFacedBatsmanId = GC::NonStrikerIndex;
  PreviewScreen::instance()->NavigationClicked(1);
  EXPECT_EQ(GC::fielderChangeIndex, 5);
  MatchController::instance()->lineFreeHit = false;
  // This id is static and StageTeams leaves it alone, so a value left here would carry over into
  // later tests.
  GC::noBallFacedBatsmanId = -1;
}

TEST_F(PanelTest, APresetChosenWhileTheBallIsInPlayWaitsForTheNextBall) {
  CallLog crew;
  MatchController* mc = MatchController::instance();
  mc->fielding = &crew;
  GC::fielderChangeIndex = 4;
  // With the ball released the choice is stored at once, 4 to 5, but the fielders are left where
  // they are. After the flag drops, the next click goes through to ResetFielders.
  mc->ballReleased = true;
  PreviewScreen::instance()->NavigationClicked(1);
  EXPECT_EQ(GC::fielderChangeIndex, 5);
  EXPECT_EQ(crew.Count("ResetFielders"), 0) << "the fielders going for the ball are not sent back";
  mc->ballReleased = false;
  PreviewScreen::instance()->NavigationClicked(1);
  EXPECT_EQ(crew.Count("ResetFielders"), 1);
  // The crew is a local that dies with this test body, while the controller lives until the
  // fixture unloads the scene; the pointer must not outlast it.
  mc->fielding = nullptr;
}

TEST_F(PanelTest, MapIconsFollowTheFeed) {
  PreviewScreen* map = PreviewScreen::instance();
  // The map draws two units for each unit of the field, with x across, z upward and the height
  // dropped: {3, 1, 20} lands at (6, 40) from the middle of the ground.
  map->UpdatePreviewScreen({{"Ball", {3, 1, 20}}, {"Striker", {0.5f, 0, 9}}, {"field_03", {-10, 0, 30}}});
  const Vec2 ground = ui::Widget<ui::RectTransform>(&map->gameObject(), "GroundBG")->anchoredPosition();
  EXPECT_EQ(map->iconPosition("Ball"), ground + Vec2(6, 40));
  EXPECT_EQ(map->iconPosition("field_03"), ground + Vec2(-20, 60));
  EXPECT_TRUE(map->iconShown("Ball"));
  EXPECT_FALSE(map->iconShown("NonStriker"));
  // A feed without the ball hides its icon, whereas a fielder missing from the feed keeps his last
  // position.
  map->UpdatePreviewScreen({{"Striker", {0.5f, 0, 9}}, {"Umpire", {0, 0, 0}}});
  EXPECT_FALSE(map->iconShown("Ball"));
  EXPECT_EQ(map->iconPosition("field_03"), ground + Vec2(-20, 60));  // left where it was
  map->hideBtns(true);
  EXPECT_TRUE(ui::WidgetObject(&map->gameObject(), "BowlerSideBtn")->activeSelf());
}

}  // namespace
}  // namespace vc::test
