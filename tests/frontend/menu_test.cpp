/*
 * Walks the landing page and the overs screen behind it, checking what is locked, what an unlock
 * costs and where the chosen length is stored. The Menu fixture writes matches, coins and tickets
 * before the game boots, so the page opens on those values. Tests then press controls and compare
 * what is shown with what is stored. Unlock flags are set in the plain store, balances and overs
 * indexes in the protected one. A test that boots more than once calls Restart in between, so that
 * nothing unlocked or spent carries over.
 */
#include <gtest/gtest.h>

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/over_selection.h"
#include "frontend/team_selection.h"
#include "frontend_fixture.h"
#include "platform/store/prefs.h"
#include "platform/ui/rect_transform.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;

class Menu : public FrontendTest {
 protected:
  // Starts with `played` matches behind the player and `coins` stored.
  void Start(int played, int coins = 1000, int tickets = 10) {
    ProtectedPrefs::SetInt("totalMatchPlayed", played);
    ProtectedPrefs::SetInt("userCoins", coins);
    ProtectedPrefs::SetInt("userTickets", tickets);
    ToLanding();
    Wait(0.5f);  // any unlock the opening starts has finished
    page = MainPage::instance();
    ASSERT_NE(page, nullptr);
  }
  MainPage* page = nullptr;
};

TEST(MatchesToUnlock, CountsDownThenOffersTheTap) {
  struct Case {
    int required, played;
    bool special;
    const char* text;
  };
  // With 5 required and 4 played, 1 is left. At or past the requirement the text offers the tap,
  // so 12 of 10 gives no negative count. The texts are compared exactly, down to the two spaces
  // before a single digit.
  const Case cases[] = {
      {5, 4, true, "Play  1 Matches to Unlock"},   {5, 5, true, "Tap to Unlock"},    {5, 9, true, "Tap to Unlock"},
      {10, 0, false, "Play 10 Matches to Unlock"}, {10, 12, false, "Tap to Unlock"},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesToUnlockText(c.required, c.played, c.special), c.text);
}

TEST_F(Menu, FourMatchesLeaveTheSpecialMatchLocked) {
  Start(4);
  EXPECT_TRUE(Shown("SM_UnlockBtn"));
  EXPECT_FALSE(Shown("SM_Btn"));
  EXPECT_EQ(TextOf("SM_MatchesText"), "Play  1 Matches to Unlock");
  Press("SM_UnlockBtn");
  EXPECT_EQ(TextOf("notEnoughText"), "You need to 1 more Matches");
  EXPECT_FALSE(IsUnlocked("is_SM_Unlock"));
}

TEST_F(Menu, TwelveMatchesUnlockTheSpecialMatchOnlyThenMultiplayerFromItsLock) {
  // Twelve matches are enough for both locks, yet the opening undoes just the special match;
  // multiplayer waits for a tap on its lock.
  Start(12);
  EXPECT_TRUE(IsUnlocked("is_SM_Unlock"));
  EXPECT_TRUE(Shown("SM_Btn"));
  EXPECT_FALSE(Shown("SM_Lock")) << "the padlock goes with the lock";
  EXPECT_FALSE(IsUnlocked("is_MP_Unlock"));
  EXPECT_TRUE(Shown("MP_UnlockBtn"));
  EXPECT_TRUE(Shown("MP_Lock"));
  Press("MP_UnlockBtn");
  Wait(0.5f);
  EXPECT_TRUE(IsUnlocked("is_MP_Unlock"));
  EXPECT_TRUE(Shown("MP_Btn"));
  EXPECT_FALSE(Shown("MP_Lock"));
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 1000) << "matches unlock it, not coins";
}

TEST_F(Menu, TheLeagueCostsItsPriceExactly) {
  struct Case {
    int coins;
    bool unlocked;
    int after;
  };
  // The price is 10: ten coins leave 0, while nine are refused and stay at 9.
  for (Case c : {Case{10, true, 0}, Case{9, false, 9}}) {
    Start(0, c.coins);
    Press("leagueUnlockBtn");
    Wait(0.5f);
    EXPECT_EQ(IsUnlocked("isluagueUnlock"), c.unlocked) << c.coins << " coins";
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), c.after);
    EXPECT_EQ(GC::Coins, c.after);
    if (!c.unlocked) {
      EXPECT_EQ(TextOf("notEnoughText"), "You Dont have sufficient coins Right now.");
    }
    Restart();
  }
}

TEST_F(Menu, HeadToHeadNeedsFiveHundredCoins) {
  // Unlocked beforehand, so that the 499 coins, one too few, are the only thing in the way.
  PlainPrefs::SetFloat("is_MP_Unlock", 1.0f);
  Start(0, 499);
  Press("MP_Btn");
  EXPECT_EQ(TextOf("notEnoughText"), "You Dont have sufficient coins Right now.");
  EXPECT_FALSE(Shown("NextButton"));
  EXPECT_FALSE(TeamSelectionRequest::isMultiplayer);
}

TEST_F(Menu, ACoinGrantShowsAtOnceBeforeTheVideo) {
  Start(0, 50);
  std::string seen;
  // Notes the stored coins at the moment the video is asked for. The grant of 100 on 50 must
  // already be there, or this would read "50".
  MenuLinks::showRewarded = [&] { seen = std::to_string(ProtectedPrefs::GetInt("userCoins")); };
  Press("coinRewardBtn");
  EXPECT_EQ(seen, "150");
  EXPECT_EQ(TextOf("userCoins"), "150");
  EXPECT_EQ(GC::Coins, 150);
}

TEST_F(Menu, QuickPlayStartsFreshAndKeepsOtherModesSaves) {
  Start(0);
  // The save's name follows the selected mode, so the mode is switched before each write and again
  // below to look for the league's save.
  GC::PlayModeSelected = PlayMode::PremierLeague;
  AutoSave::WriteFile("league match");
  GC::PlayModeSelected = PlayMode::QuickPlay;
  AutoSave::WriteFile("quick match");
  Press("quickPlayBtn");
  EXPECT_EQ(AutoSave::ReadFile(), "");
  GC::PlayModeSelected = PlayMode::PremierLeague;
  EXPECT_TRUE(ProtectedPrefs::HasKey(AutoSave::GenerateFileName()));
  EXPECT_EQ(GC::pageName, "entryFees");
  EXPECT_EQ(GC::TeamList.size(), 6u);
}

TEST_F(Menu, TheOversScreenStoresThePackagePicked) {
  Start(0);
  std::string ads;
  MenuLinks::showRewarded = [&] { ads += "video;"; };
  MenuLinks::showInterstitial = [&] { ads += "interstitial;"; };
  Press("quickPlayBtn");
  EXPECT_EQ(ProtectedPrefs::GetInt("QPOvers"), 2) << "opening leaves the last package's index";
  EXPECT_FALSE(Shown("NextButton"));
  // Picking package2 asks for a rewarded video, picking package1 asks for no ad, and the Next
  // button adds the interstitial; the string records that order.
  Press("package2");
  EXPECT_EQ(ProtectedPrefs::GetInt("QPOvers"), 1);
  EXPECT_EQ(ads, "video;");
  Press("package1");
  EXPECT_EQ(GC::oversSelectedIndex, 0);
  Press("NextButton");
  EXPECT_EQ(ads, "video;interstitial;");
}

// The lengths a mode offers stand evenly about the middle: three for quick play, two for the league.
TEST_F(Menu, TheOversCardsStandInTheMiddle) {
  // Reads the laid-out position from the scene's own objects, because the offset from the anchor
  // is wanted and not the place on the screen.
  auto across = [&](const std::string& name) {
    for (GameObject* o : engine.scenes().active()->objects())
      if (o->name() == name) return o->GetComponent<ui::RectTransform>()->anchoredPosition().x;
    ADD_FAILURE() << "no " << name;
    return 0.0f;
  };
  Start(0, 1000);
  Press("quickPlayBtn");
  EXPECT_FLOAT_EQ(across("package1"), -across("package3"));
  EXPECT_FLOAT_EQ(across("package2"), 0);
  Restart();
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  Start(0, 1000);
  Press("leagueBtn");
  ASSERT_TRUE(Shown("package2"));
  EXPECT_FALSE(Shown("package3"));
  // With two cards neither stands at 0: the second is to the right and the first mirrors it on the
  // left.
  EXPECT_GT(across("package2"), 0);
  EXPECT_FLOAT_EQ(across("package1"), -across("package2"));
}

TEST(OversKeys, EachModeStoresItsOwnIndexes) {
  struct Case {
    PlayMode mode;
    int position;
    const char* key;
    int index;
  };
  // The position is the card's place on the screen and the index is what gets stored: the league's
  // first card stores 2, the World Cup's third stores 5.
  const Case cases[] = {
      {PlayMode::QuickPlay, 2, "QPOvers", 2},
      {PlayMode::PremierLeague, 0, "PremierLeagueOvers", 2},
      {PlayMode::PremierLeague, 1, "PremierLeagueOvers", 3},
      {PlayMode::T20Tournament, 1, "T20Overs", 3},
      {PlayMode::WorldCup, 2, "WCOvers", 5},
      {PlayMode::TestMatch, 0, "", 0},
  };
  for (const Case& c : cases) {
    OversKey k = OversKeyFor(c.mode, c.position);
    EXPECT_EQ(k.key, c.key);
    // An empty key means the mode stores no length, so its index is not compared.
    if (!k.key.empty()) {
      EXPECT_EQ(k.index, c.index);
    }
  }
}

TEST_F(Menu, ALockedPackageOpensWithEnoughTickets) {
  // The unlock costs 5 tickets: five leave 0 and open the package, while four stay 4 and leave it
  // locked.
  for (int tickets : {5, 4}) {
    Start(0, 1000, tickets);
    Press("quickPlayBtn");
    Press("package3Unlock");
    Wait(0.5f);
    bool open = tickets == 5;
    EXPECT_EQ(PlainPrefs::GetInt("QPOversLock10"), open ? 1 : 0) << tickets << " tickets";
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets"), open ? 0 : 4);
    EXPECT_EQ(TextOf("userTickets"), open ? "0" : "4") << "the wallet shown agrees with the store";
    EXPECT_EQ(Shown("package3Unlock"), !open);
    Restart();
  }
}

TEST_F(Menu, BackFromTheOversScreenByButtonAndByKey) {
  Start(0);
  Press("quickPlayBtn");
  Press("BackButton");
  EXPECT_EQ(GC::pageName, "landingPage");
  EXPECT_TRUE(Shown("quickPlayBtn"));
  Press("quickPlayBtn");
  Back();
  EXPECT_EQ(GC::pageName, "landingPage");
  // There is no page behind the landing page, so a further back must leave the player where he is.
  Back();
  EXPECT_EQ(GC::pageName, "landingPage") << "the back key on the landing page does nothing";
}

}  // namespace
}  // namespace vc::test
