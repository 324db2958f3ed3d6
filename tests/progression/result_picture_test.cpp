// The result screen's pages and the match summary drawn over a plain picture; saved into
// $VC_TEST_PICTURES when it is set. The checks read the texts the player sees.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/sdl/ttf_text.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "progression/match_summary.h"
#include "progression/result_screen.h"
#include "state/game_controller.h"
#include "support/offscreen_app.h"

namespace vc {
namespace {

using GC = GameController;

// Walks a staged win through the result pages and on to the summary. The pictures are for the eye;
// the one checked text is the man of the match, read from the visible controls.
TEST(ResultPictures, EachPageShowsItsTexts) {
  Application* app = test::OffscreenApp(1280, 720);
  if (!app) GTEST_SKIP() << "no OpenGL ES 3.0 context";
  // The rasterizer is shared by the whole process, so one that is already installed is kept.
  if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  ProtectedPrefs::DeleteAll();
  GC::TeamList.assign(2, TeamInfo{});
  GC::TeamList[0] = TeamInfo{};
  GC::TeamList[0].teamName = "Harbour Hawks", GC::TeamList[0].abbrevation = "HH";
  GC::TeamList[1].teamName = "Vale Rangers", GC::TeamList[1].abbrevation = "VR";
  for (TeamInfo& t : GC::TeamList) t.PlayerList.assign(11, PlayerInfo{});
  // The two names differ on purpose: the award line checked below must use PlayerName, not the
  // shorter ScoreboardName.
  GC::TeamList[0].PlayerList[2].ScoreboardName = "R Okafor";
  GC::TeamList[0].PlayerList[2].PlayerName = "Rafe Okafor";
  // 64 runs give 64 / 5 = 12 points after cutting. That makes Okafor the best of the winning side,
  // which leads 152 to 131.
  GC::TeamList[0].PlayerList[2].BatsmanList.RunsScored = 64;
  GC::TeamList[0].PlayerList[2].BatsmanList.BallsPlayed = 38;
  GC::TeamList[0].PlayerList[2].BatsmanList.Status = "not out";
  GC::TeamList[1].PlayerList[9].ScoreboardName = "D Varga";
  GC::TeamList[1].PlayerList[9].BowlerList.Wicket = 3;
  GC::TeamList[1].PlayerList[9].BowlerList.RunsGiven = 24;
  GC::TeamList[1].PlayerList[9].BowlerList.BallsBowled = 24;
  GC::myTeamIndex = 0, GC::opponentTeamIndex = 1, GC::meFirstBatting = true;
  GC::TeamList[0].currentMatchScores = 152, GC::TeamList[0].currentMatchWickets = 6;
  GC::TeamList[0].currentMatchBalls = 120;
  GC::TeamList[1].currentMatchScores = 131, GC::TeamList[1].currentMatchWickets = 9;
  GC::TeamList[1].currentMatchBalls = 120;
  // The screen asks this hook for the match events, since no match was played to produce them.
  ResultLinks::eventCounts = [] { return MatchEventCounts{.four = 9, .dot = 14, .six = 3, .wicketBowled = 2}; };
  Engine& engine = app->engine();
  engine.scenes().Register("Result", [](Scene& s) {
    auto* camera = s.CreateObject("camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClear::solidColor;
    camera->backgroundColor = {0.09f, 0.3f, 0.16f, 1};
    BuildResultScreens(s);
  });
  engine.scenes().Load("Result");
  engine.Tick();
  // Despite its name, Hide with false brings the result screen up.
  GameOverScreen::instance()->Hide(false);
  const char* dir = std::getenv("VC_TEST_PICTURES");
  auto shot = [&](const char* name) {
    // The ticks give a page slide time to finish, so the picture does not catch it halfway.
    // Without the environment variable the pages are still walked, but nothing is written.
    engine.Tick(70);
    if (dir) SavePng(app->Screenshot(), std::string(dir) + "/" + name + ".png");
  };
  shot("result-page1");
  GameOverDisplay::instance()->MoveToNextPage();
  shot("result-page2");
  GameOverDisplay::instance()->ScreenTransition(1);
  shot("result-page4");
  // The result page goes first, so that the summary is drawn without it underneath.
  GameOverDisplay::instance()->HideMe();
  MatchSummary::instance()->showMe();
  shot("match-summary");
  bool man = false;
  // One exact match among the visible controls is enough; a hidden label with the right text would
  // not count.
  for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
    man |= c.text == "Man of the Match: Rafe Okafor (Harbour Hawks)";
  EXPECT_TRUE(man);
  // The hook is static and would otherwise go on feeding these counts to later tests.
  ResultLinks::eventCounts = nullptr;
  engine.scenes().UnloadAll();
}

}  // namespace
}  // namespace vc
