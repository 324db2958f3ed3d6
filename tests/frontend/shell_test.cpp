/*
 * Checks the parts of the menu that lie over its pages: the back key, the popups, the coin notice,
 * the flag lookup and the loading overlay. Most cases turn on GC::pageName, which says who gets
 * the back key; a popup takes the name over while it is open and gives it back on closing. The
 * tests plug counters into the handler hooks and then see which one ran.
 */
#include <gtest/gtest.h>

#include "frontend/menu_links.h"
#include "frontend/popups.h"
#include "frontend/shell.h"
#include "frontend_fixture.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "progression/store_screens.h"

namespace vc::test {
namespace {

using GC = GameController;

// The menu scene's shell, reached after a normal start.
class Shell : public FrontendTest {
 protected:
  void SetUp() override {
    ToLanding();
    back = NavigationBack::instance();
    popup = Popups::instance();
    ASSERT_TRUE(back && popup);
  }
  void Open(const std::string& entry) {
    // ShowMe takes its content from the entry named here, so the name has to be set first.
    GC::PopupName = entry;
    popup->ShowMe();
    engine.Tick();
  }
  NavigationBack* back = nullptr;
  Popups* popup = nullptr;
};

TEST_F(Shell, TheBackKeyFollowsThePageShown) {
  std::string calls;
  MenuLinks::storeBack = [&] { calls += "store;"; };
  back->deviceBack = [&] { calls += "page;"; };
  struct Case {
    const char* page;
    bool disabled;
    const char* expected;
  };
  // The store has a handler of its own, the help page swallows the key and the other page uses
  // deviceBack. The disabled flag overrides them all.
  const Case cases[] = {
      {"store", false, "store;"}, {"powerHelp", false, ""}, {"overs", false, "page;"},
      {"store", true, ""},        {"overs", true, ""},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty record, so a call from the one before cannot satisfy it.
    calls.clear();
    GC::pageName = c.page;
    back->disableDeviceBack = c.disabled;
    Back();
    EXPECT_EQ(calls, c.expected) << c.page << (c.disabled ? " with the back key off" : "");
  }
}

TEST_F(Shell, TheBackKeyClosesAnOpenPopupWhateverThePageHandlerIs) {
  int pageBacks = 0;
  back->deviceBack = [&] { ++pageBacks; };
  Open("noInternet");
  // The name "popup" steers the key to the popup, so the page's counter stays at 0 below.
  EXPECT_EQ(GC::pageName, "popup");
  EXPECT_TRUE(Shown("button2"));
  EXPECT_FALSE(Shown("button1"));
  Back();
  EXPECT_FALSE(popup->holder()->activeSelf());
  EXPECT_EQ(GC::pageName, "landingPage");
  EXPECT_EQ(pageBacks, 0);
}

TEST_F(Shell, PopupEntriesReplaceWhatTheLastOneShowed) {
  Open("incompletePopup2");
  EXPECT_EQ(popup->title()->text, "RESET Tournament");
  EXPECT_EQ(TextOf("button1"), "YES");
  popup->HideMe();
  ErrorPopup::instance()->showMe("Pick a wicket keeper");
  engine.Tick();
  // The first entry set a title and a YES button; both have to be gone, or the error would carry
  // the wrong question.
  EXPECT_EQ(popup->title()->text, "");
  EXPECT_EQ(popup->content()->text, "Pick a wicket keeper");
  EXPECT_FALSE(Shown("button1"));
  EXPECT_EQ(TextOf("button2"), "OK");
  EXPECT_EQ(GC::CurrentMenu, "teamvalidate");
  Press("button2");
  EXPECT_FALSE(popup->holder()->activeSelf());
}

TEST_F(Shell, HandlersNeverPileUp) {
  int resets = 0;
  MenuLinks::resetTournamentYes = [&] { ++resets; };
  Open("incompletePopup2");
  // Opening twice must replace the button's handler. If it were added instead, one press would
  // count 2.
  Open("incompletePopup2");
  Press("button1");
  EXPECT_EQ(resets, 1);
  // The link outlives this test, while the counter it refers to does not.
  MenuLinks::resetTournamentYes = nullptr;
}

// A coin-reward notice takes the back key, which closes it and hands the page back; while a free reward is
// being counted the page's own handler keeps the key.
TEST_F(Shell, ACoinRewardNoticeTakesTheBackKeyAndGivesThePageBack) {
  int pageBacks = 0;
  back->deviceBack = [&] { ++pageBacks; };
  popup->ShowCoinRewardPopup(0);
  EXPECT_EQ(GC::pageName, "");
  // Set after the notice has opened, so only the closing can bring the count back to 0.
  FreeRewards::count = 2;
  Back();
  EXPECT_EQ(FreeRewards::count, 0);
  EXPECT_EQ(GC::pageName, "landingPage");
  EXPECT_EQ(pageBacks, 0);
  // With the notice gone, this second press is the first one to reach the page.
  Back();
  EXPECT_EQ(pageBacks, 1) << "the page's handler is back";

  // Here the count stands before the notice opens, and that is what decides who holds the key.
  FreeRewards::count = 1;
  popup->ShowCoinRewardPopup(0);
  Back();
  EXPECT_EQ(pageBacks, 2) << "a reward being counted leaves the key with the page";
  popup->HideCoinRewardPopupDeviceback();
  // Called directly, this way of closing leads to the store, not to the page underneath.
  EXPECT_EQ(GC::pageName, "store");
  FreeRewards::count = 0;
}

TEST_F(Shell, OpeningInTheMenuShowsTheStoredBalances) {
  // The balances change behind the landing page's back, so the labels can be right only if opening
  // the popup refreshes them.
  ProtectedPrefs::SetInt("userCoins", 777);
  ProtectedPrefs::SetInt("userTickets", 4);
  Open("noVid");
  EXPECT_EQ(TextOf("userCoins"), "777");
  EXPECT_EQ(TextOf("userTickets"), "4");
}

TEST_F(Shell, FlagsAreFoundByTheirCodeInCapitals) {
  FlagHolder flags({"abc", "Abd", "KC"});
  // The stored names are compared in capitals, but the answer keeps its stored spelling.
  EXPECT_EQ(flags.SearchFlagByName("ABC"), "abc");
  EXPECT_EQ(flags.SearchFlagByName("ABD"), "Abd");
  EXPECT_EQ(flags.SearchFlagByName("abc"), "") << "the code asked for is not converted";
  EXPECT_EQ(flags.SearchFlagByName("XY"), "");
}

TEST_F(Shell, ASceneLoadThroughTheOverlayWaitsThreeSeconds) {
  LoadingPanel* loading = LoadingPanel::instance();
  ASSERT_NE(loading, nullptr);
  loading->ShowSceneLoading("Stadium");
  // 2.9 s falls just short of the three seconds and the next 0.2 s passes them.
  Wait(2.9f);
  EXPECT_EQ(SceneName(), "MainMenu");
  Wait(0.2f);
  EXPECT_EQ(SceneName(), "Stadium");
}

TEST_F(Shell, ASceneLoadThroughTheOverlayGoesOnWhenTheGamesClockIsStopped) {
  LoadingPanel* loading = LoadingPanel::instance();
  ASSERT_NE(loading, nullptr);
  loading->ShowSceneLoading("Stadium");
  // Stopped after the load was asked for, so the overlay has to count real time. With game time it
  // would wait forever.
  Time::SetTimeScale(0);
  Wait(3.1f);
  EXPECT_EQ(SceneName(), "Stadium");
  EXPECT_EQ(Time::timeScale(), 1) << "the next scene starts at the normal pace";
}

}  // namespace
}  // namespace vc::test
