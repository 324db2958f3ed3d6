/*
 * Stages a half-finished chase in the game's global state, builds the stadium with the match HUD
 * over it, and walks through the screens one by one, saving a picture of each. StageChase fills
 * the teams and scores that the screens show, and StagedRules answers them in place of a running
 * match. Tour returns the stops as closures, and RunHud calls each, runs some frames and takes the
 * screenshot. The stops share the global state and the screens, and many begin by undoing what an
 * earlier one left, so their order matters.
 */
#include "playtest/hud.h"

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "art/ground/ground.h"
#include "frontend/shell.h"
#include "platform/app/application.h"
#include "platform/app/resources.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/render/text.h"
#include "platform/sdl/ttf_text.h"
#include "platform/sdl/window.h"
#include "rules/hud/after_over_summary.h"
#include "rules/hud/batsman_cards.h"
#include "rules/hud/batting_scorecard.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/field_preview.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/match_hud.h"
#include "rules/hud/pause_screen.h"
#include "rules/hud/result_banners.h"
#include "rules/hud/score_board.h"
#include "rules/hud/target_screen.h"
#include "state/game_controller.h"
#include "state/xml_reader.h"

namespace vc::playtest {
namespace {

using GC = GameController;

// The rules' side of the screens, with the strip texts of the staged chase.
struct StagedRules : ScreenRules {
  // Fixed texts, not worked out from the staged teams: 112-3 and 14.2 must be changed together
  // with the 112 runs, 3 wickets and 86 balls in StageChase.
  std::string score = "112-3", extras = "EXTRAS 9", overs = "14.2(20)";
  bool paused = false;
  const std::string& ScoreStr() const override { return score; }
  const std::string& ExtraStr() const override { return extras; }
  const std::string& OversStr() const override { return overs; }
  bool isGamePaused() const override { return paused; }
  bool inningsCompleted() const override { return false; }
  void GamePaused(bool p) override { paused = p; }
  void ClearGamePaused() override { paused = false; }
  void SetCanResumeGame(bool) override {}
  void GameQuitted() override {}
  // One of the few calls that act here, since a stop opens the bowling card through it; the empty
  // ones let a screen call the rules without moving the staged match.
  void ShowBowlingScorecard() override { BowlingScorecard::instance()->Hide(false); }
  void StartOver() override {}
  void AnimationCompleted() override {}
  void ResetVariables() override {}
  void SkipReplay() override {}
  void ShowMatchSummary() override {}
  void ShowPreviewCamera(bool) override {}
  void RotateStandbyCam(bool) override {}
  void ShowInterstitial() override {}
  void ShowStaticInterstitial() override {}
};

// The fall of wicket stays 0 for a batsman who is still in.
void Bat(PlayerInfo& p, const char* status, int runs, int balls, int fours, int sixes, int fow = 0) {
  p.BatsmanList.Status = status;
  p.BatsmanList.RunsScored = runs;
  p.BatsmanList.BallsPlayed = balls;
  p.BatsmanList.Fours = fours;
  p.BatsmanList.Sixes = sixes;
  p.BatsmanList.FOW = fow;
}

void Bowl(PlayerInfo& p, int balls, int maidens, int runs, int wickets) {
  p.BowlerList.BallsBowled = balls;
  p.BowlerList.Maiden = maidens;
  p.BowlerList.RunsGiven = runs;
  p.BowlerList.Wicket = wickets;
}

// The second innings of a 20-over match: the player's side needs 169 and is 112 for 3 after 14.2 overs.
void StageChase() {
  GC::InitializeOvers();
  GC::oversSelectedIndex = 3;
  GC::totalOvers = 20;
  GC::totalWickets = 10;
  GC::myTeamIndex = GC::BattingTeamIndex = 0;
  GC::opponentTeamIndex = GC::BowlingTeamIndex = 1;
  // Innings count from 0, so 1 is the second; the target of 169 is one more than the other side's
  // 168.
  GC::currentInnings = 1;
  GC::TargetToChase = 169;
  GC::PowerPlay = false;
  // Keeps what follows the first space of the name. Without a space, find gives npos, and npos + 1
  // wraps to 0, which keeps the whole name.
  for (TeamInfo& t : GC::TeamList)
    for (PlayerInfo& p : t.PlayerList) p.ScoreboardName = p.PlayerName.substr(p.PlayerName.find(' ') + 1);
  TeamInfo& mine = GC::TeamList[0];
  TeamInfo& theirs = GC::TeamList[1];
  // The figures here agree with each other: 14.2 overs are 14 * 6 + 2 = 86 balls, which is also
  // the sum of the batsmen's 19 + 11 + 15 + 29 + 12. Their runs come to 103, and the 9 extras make
  // 112.
  mine.currentMatchScores = 112, mine.currentMatchWickets = 3, mine.currentMatchBalls = 86, mine.currentMatchExtras = 9;
  theirs.currentMatchScores = 168, theirs.currentMatchWickets = 7, theirs.currentMatchBalls = 120;
  Bat(mine.PlayerList[0], "ct off b Dunmore", 24, 19, 3, 1, 31);
  Bat(mine.PlayerList[1], "b Fenwick", 9, 11, 1, 0, 47);
  Bat(mine.PlayerList[2], "lbw Saltash", 17, 15, 2, 0, 68);
  Bat(mine.PlayerList[3], "not out", 41, 29, 4, 2);
  Bat(mine.PlayerList[4], "not out", 12, 12, 1, 0);
  // The indexes point at the two batsmen marked not out above.
  GC::StrikerIndex = 3, GC::NonStrikerIndex = 4, GC::CurrentBowlerIndex = 8;
  // Balls, maidens, runs and wickets of each bowler. They add up to the same 86 balls, 103 runs
  // off the bat and 3 wickets, so a change to one row needs a matching one elsewhere.
  const int figures[][4] = {{18, 0, 22, 1}, {18, 0, 25, 1}, {12, 0, 19, 0},
                            {18, 1, 17, 1}, {14, 0, 20, 0}, {6, 0, 0, 0}};
  int k = 0;
  // Players without a bowling style are passed over and do not use up a row; k stops at the six
  // rows there are.
  for (PlayerInfo& p : theirs.PlayerList)
    if (!p.BowlerList.Style.empty() && k < 6) Bowl(p, figures[k][0], figures[k][1], figures[k][2], figures[k][3]), ++k;
}

void FieldPositions(PreviewScreen& map) {
  std::map<std::string, Vec3> at = {
      {"Ball", {3, 0, 20}}, {"Striker", {0.3f, 0, 8.8f}}, {"NonStriker", {1.6f, 0, -9.6f}}};
  const float spots[11][2] = {{-0.3f, 17}, {-4, 20},  {-7, 19}, {-28, 8}, {30, 6},  {-45, -25},
                              {48, -20},   {-20, 45}, {25, 48}, {0, -55}, {-60, 20}};
  // The names are padded to two digits: i = 8 gives field_09 and i = 9 gives field_10. Each spot
  // is an x and a z, with the height left at 0.
  for (int i = 0; i < 11; ++i)
    at[std::string(i < 9 ? "field_0" : "field_") + std::to_string(i + 1)] = {spots[i][0], 0, spots[i][1]};
  map.UpdatePreviewScreen(at);
}

// One picture of the tour: the name goes into the file name, and the seconds are how long the
// screen runs after staging before it is pictured.
struct Stop {
  const char* name;
  std::function<void()> stage;
  float seconds;
};

std::vector<Stop> Tour(StagedRules& rules) {
  // Clears only these screens. The strip, the field map, the after-over summary and the batsman
  // cards are not among them, so the stops that show those rely on a later stop to hide them.
  auto hideAll = [] {
    BattingScorecard::instance()->Hide(true);
    BowlingScorecard::instance()->Hide(true);
    PauseGameScreen::instance()->Hide(true);
    MatchHud::instance()->ReplayCaptionShow(false);
    MatchHud::instance()->SkipButtonShow(false);
  };
  // The list is emptied first, or the balls of an earlier stop would stay in front of these.
  auto strip = [](const std::vector<std::string>& balls) {
    auto* list = ScoreBoardBallList::instance();
    list->ResetBallList();
    for (const std::string& b : balls) list->AddBall(b, " ");
    ScoreBoard::instance()->Hide(false);
    ScoreBoard::instance()->ShowTargetScreen(true);
    ScoreBoard::instance()->UpdateScoreCard();
  };
  // The closures copy what they capture. Copying this pointer keeps them on the caller's rules,
  // where capturing the reference by value would copy the whole object; the rules must therefore
  // outlive the stops.
  StagedRules* r = &rules;
  return {
      {"strip",
       [=] {
         strip({"1", "0", "4", "W", "1wd", "6"});
       },
       0.2f},
      {"strip-free-hit-long-over",
       [=] {
         // Sixteen balls, against six in the stop before.
         strip({"1", "0wd", "4nb", "0", "2", "1wd", "0", "6", "W", "1", "0wd", "2", "4b", "1", "0", "3"});
         ScoreBoard::instance()->showFreeHitBg(true);
         GC::PowerPlay = true;
         // The update inside strip ran before the free hit and the power play were switched on, so
         // the card is updated again.
         ScoreBoard::instance()->UpdateScoreCard();
       },
       0.2f},
      {"field-map",
       [=] {
         // Both settings were turned on by the stop before and would otherwise carry on through
         // the tour.
         GC::PowerPlay = false;
         ScoreBoard::instance()->showFreeHitBg(false);
         PreviewScreen::instance()->Hide(false);
         FieldPositions(*PreviewScreen::instance());
         PreviewScreen::instance()->SetFieldPreview();
         PreviewScreen::instance()->ShowAlertPopup();  // the computer has just moved its field
       },
       0.2f},
      {"batting-scorecard",
       [=] {
         ScoreBoard::instance()->Hide(true);
         PreviewScreen::instance()->HideAlertPopup();
         PreviewScreen::instance()->Hide(true);
         BattingScorecard::instance()->RestartGame();
         BattingScorecard::instance()->Hide(false);
         BattingScorecard::instance()->UpdateScoreCard();
       },
       0.3f},
      {"bowling-scorecard",
       [=] {
         hideAll();
         BowlingScorecard::instance()->ResetBowlingScorecard();
         r->ShowBowlingScorecard();
       },
       0.3f},
      {"after-over",
       [=] {
         hideAll();
         AfterOverSummary::instance()->ShowMe();
       },
       0.3f},
      {"batsman-out",
       [=] {
         // The summary is not covered by hideAll, so it is closed here.
         AfterOverSummary::instance()->HideMe();
         BatsmanInfo::instance()->UpdateRecord(0, 3);
         BatsmanInfo::instance()->Hide(false);
       },
       0.3f},
      {"batsman-in",
       [=] {
         BatsmanInfo::instance()->Hide(true);
         BatsmanRecord::instance()->UpdateRecord(0, 5);
         BatsmanRecord::instance()->Show(true);
       },
       0.3f},
      {"banner-four",
       [=] {
         BatsmanRecord::instance()->Show(false);
         // The banners follow one another without being hidden in between. The transition stop
         // stages nothing: it lets 2.2 seconds more pass after the hat-trick banner's one, to
         // picture what comes after it.
         AnimationScreen::instance()->StartAnimation(0);
       },
       1.0f},
      {"banner-six", [=] { AnimationScreen::instance()->StartAnimation(1); }, 1.0f},
      {"banner-out", [=] { AnimationScreen::instance()->StartAnimation(2); }, 1.0f},
      {"banner-hat-trick", [=] { AnimationScreen::instance()->StartAnimation(3); }, 1.0f},
      {"transition", [=] {}, 2.2f},
      {"six-distance",
       [=] {
         // Takes down what the banners and the transition may have left over the view.
         BoundaryAnimation::instance()->HideMe();
         InGameLoadingScreen::instance()->Show(false);
         strip({"1", "6"});
         MatchHud::instance()->SixMetersShow(true, "94 M");
       },
       0.3f},
      {"replay",
       [=] {
         MatchHud::instance()->SixMetersShow(false, "");
         ScoreBoard::instance()->Hide(true);
         MatchHud::instance()->ReplayCaptionText("ACTION REPLAY", false);
         MatchHud::instance()->ReplayCaptionShow(true);
         MatchHud::instance()->SkipButtonShow(true);
       },
       0.3f},
      {"pause",
       [=] {
         hideAll();
         // Set before the screen opens, so that isGamePaused already answers true; it holds until
         // the bowler choice clears it.
         r->paused = true;
         PauseGameScreen::instance()->Hide(false);
       },
       0.3f},
      {"pause-batting-card", [=] { PauseGameScreen::instance()->menuClicked(1); }, 0.3f},
      {"quit-confirm",
       [=] {
         // The stop before opened the batting card from the pause menu; the menu comes back first,
         // and the question goes over it.
         BattingScorecard::instance()->Hide(true);
         PauseGameScreen::instance()->Hide(false);
         QuitConfirm::instance()->showMe();
       },
       0.3f},
      {"bowler-choice",
       [&rules, hideAll] {
         QuitConfirm::instance()->CloseErrorMsg(2);
         hideAll();
         rules.paused = false;
         // Only the player's side changes. Team 1 was already the bowling side, so the staged
         // innings stays as it is.
         GC::myTeamIndex = 1, GC::opponentTeamIndex = 0;  // the player's side now bowls
         BowlingScorecard& card = *BowlingScorecard::instance();
         card.ResetBowlingScorecard();
         // Both indexes are set after the reset and before OverCompleted, so that it finds a
         // bowler who has just finished.
         card.currentBowler = 4;
         card.lastBowlerIndex = 4;
         card.OverCompleted();
         card.Hide(false);
       },
       0.3f},
      {"field-map-bowling",
       [] {
         BowlingScorecard::instance()->Hide(true);
         ScoreBoard::instance()->Hide(false);
         ScoreBoard::instance()->UpdateScoreCard();
         GC::fielderChangeIndex = 12;
         PreviewScreen::instance()->Hide(false);
         PreviewScreen::instance()->SetFieldPreview();
         PreviewScreen::instance()->hideBtns(true);
       },
       0.3f},
      {"target",
       [=] {
         ScoreBoard::instance()->Hide(true);
         PreviewScreen::instance()->Hide(true);
         GC::myTeamIndex = 0, GC::opponentTeamIndex = 1;
         // Turns the match back to the first innings, with the other side batting and its 168 on
         // the board. No later stop puts this back, so one added after it would start from these
         // sides.
         GC::BattingTeamIndex = 1, GC::BowlingTeamIndex = 0, GC::currentInnings = 0;
         TargetScreen::instance()->Hide(false);
       },
       0.3f},
  };
}

}  // namespace

int RunHud(const std::string& dir, int width, int height, std::ostream& err) {
  WindowOptions window;
  window.width = width, window.height = height, window.offscreen = true, window.vsync = false;
  OpenedWindow opened = OpenWindow(window);
  if (!opened.backend) {
    err << "playtest: no GPU (" << opened.error << ")\n";
    return 1;
  }
  if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  Application app(std::move(opened.backend), {.seed = 1, .clock = nullptr});
  auto teams = Resources::LoadText("Teams/PremierLeagueTeams");
  // A true result from ParseXML counts as failure here.
  if (!teams || XMLReader::ParseXML(*teams)) {
    err << "playtest: cannot read the teams\n";
    return 1;
  }
  // Needs the teams just read, since it writes into the first two of TeamList, and comes before
  // the scene so that the HUD is built on the staged match.
  StageChase();
  StagedRules rules;
  app.engine().scenes().Register("Stadium", [&](Scene& scene) {
    art::Ground ground = art::BuildGround(scene);
    for (Camera* c : ground.cameras) c->SetEnabled(c->gameObject().name() == "mainCamera");
    scene.CreateObject("shell")->AddComponent<FlagHolder>(std::vector<std::string>{"AU", "KC", "VR", "HH", "SS", "TT"});
    // The HUD is given the address of the local rules, which the tour goes on changing.
    BuildMatchHud(scene)->rules = &rules;
  });
  app.engine().scenes().Load("Stadium");
  Quality::SetLevel(2);
  app.RunFrames(2);
  std::filesystem::create_directories(dir);
  int n = 0;
  for (const Stop& stop : Tour(rules)) {
    stop.stage();
    // Seconds at 60 frames each: 0.3 gives 18 frames and 2.2 gives 132.
    app.RunFrames(static_cast<int>(stop.seconds * 60));
    ++n;
    // The number is padded below 10 so that the files sort in tour order, from 01-strip.png on.
    std::string path = dir + "/" + (n < 10 ? "0" : "") + std::to_string(n) + "-" + stop.name + ".png";
    if (!SavePng(app.Screenshot(), path)) {
      err << "playtest: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace vc::playtest
