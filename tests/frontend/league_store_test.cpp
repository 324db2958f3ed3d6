/*
 * Takes a league season and the store through their own buttons and checks page names, row texts
 * and the stored wallet. LeagueScreens replaces the store's network check and rewarded video with
 * lambdas that read the fixture's members, so a test steers them by setting online or seenOut.
 * Match results are recorded directly instead of being played, and the league page is then
 * reopened to draw its rows again. LeagueFees runs one flow over several fees and wallets, while
 * StoreScreens adds a direct way into the store.
 */
#include <gtest/gtest.h>

#include "frontend/menu_links.h"
#include "frontend/popups.h"
#include "frontend_fixture.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "progression/league_screens.h"
#include "progression/premier_league.h"
#include "progression/store_screens.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;

class LeagueScreens : public FrontendTest {
 protected:
  LeagueScreens() {
    Store::online = [this] { return online; };
    // Counts each video asked for, but calls the reward only when seenOut is set, so a test can
    // tell a video shown from a video paid.
    Store::rewardedVideo = [this](const std::function<void()>& paid) {
      ++videos;
      if (seenOut) paid();
    };
  }
  // The hooks are static and capture this, so they are cleared before the fixture goes; one left
  // behind would reach into a destroyed object. The popup flag is static too and would carry over
  // into the next test.
  ~LeagueScreens() override {
    Store::online = nullptr;
    Store::rewardedVideo = nullptr;
    TournamentFailedPopUp::showMe = false;
  }

  // Sets the stored balances and their live copies together, so that the two agree whichever a
  // page reads. It can also be called while a page is open.
  void Wallet(int coins, int tickets) {
    ProtectedPrefs::SetInt(GC::CoinsKey, coins);
    ProtectedPrefs::SetInt(GC::TicketsKey, tickets);
    GC::Coins = coins;
    GC::tickets = tickets;
  }
  // From the landing page through the overs and team selection to a new season's league page.
  void ToLeaguePage(int coins = 0, int tickets = 0, const std::string& package = "package1") {
    // Without this flag the landing page shows leagueUnlockBtn, and the league has to be bought
    // before it opens.
    PlainPrefs::SetFloat("isluagueUnlock", 1);
    Wallet(coins, tickets);
    ToLanding();
    Press("leagueBtn");
    Press(package);
    Press("NextButton");
    Press("NextBtn");
    ASSERT_EQ(GC::pageName, "PremierLeague");
  }
  // The player's next league match as the result screen records it.
  void PlayOwn(bool win) {
    // Uses the current opponentTeamIndex, so that must already name the team of the match being
    // recorded. The scores are 180 against 90 in 120 balls each, which gives the 90 runs in the
    // text.
    TeamInfo &mine = GC::TeamList[GC::myTeamIndex], &theirs = GC::TeamList[GC::opponentTeamIndex];
    mine.currentMatchScores = win ? 180 : 90, mine.currentMatchBalls = 120, mine.currentMatchWickets = 4;
    theirs.currentMatchScores = win ? 90 : 180, theirs.currentMatchBalls = 120, theirs.currentMatchWickets = 10;
    // The result row later shows this text in two parts, "You WON" and " by 90 runs.", while the
    // index beside it names the winning team.
    PremierLeague::UpdateMorvidIndiaTournamentData(win ? "You WON by 90 runs." : "KC WON by 90 runs.",
                                                   win ? GC::myTeamIndex : GC::opponentTeamIndex);
  }
  // Back to the landing page and into the league again, as a player coming back to it.
  void Reopen() {
    Press("leagueBack");
    Press("leagueBtn");
  }
  // Lets ui::Widget find a control under the page by name without going through the list of
  // visible controls.
  GameObject* Root(Component* page) { return &page->gameObject(); }

  bool online = true;
  bool seenOut = true;
  int videos = 0;
};

TEST_F(LeagueScreens, RowsShowTheResultsTheNextMatchAndWhatIsToCome) {
  ToLeaguePage();
  EXPECT_EQ(TextOf("pageTitleText"), "VELMORAN PREMIER LEAGUE");
  EXPECT_EQ(TextOf("matchNo0"), "MATCH 1");
  EXPECT_TRUE(Shown("ticketAmount0"));
  PlayOwn(true);
  PlayOwn(false);
  Reopen();
  // Two results are recorded, so rows 0 and 1 are played, row 2 is next and rows 3 to 7 are still
  // to come.
  const TeamInfo& mine = GC::TeamList[GC::myTeamIndex];
  // The list has scrolled to the next match, so the played rows are read from the page itself.
  auto played = [&](const std::string& name) {
    auto* label = ui::Widget<ui::Label>(Root(LeaguePage::instance()), name);
    return label->gameObject().activeInHierarchy() ? label->text : "(hidden)";
  };
  EXPECT_EQ(played("matchResult0"), "You WON");
  EXPECT_EQ(played("wonBy0"), " by 90 runs.");
  EXPECT_EQ(played("matchResult1"), "KC WON ");
  EXPECT_EQ(played("ticketAmount0"), "(hidden)");
  // package1 stores overs index 2, the 10-over league, whose fee is 20.
  EXPECT_EQ(TextOf("ticketAmount2"), "20") << "the next match carries its fee";
  EXPECT_TRUE(Shown("nextLabel2"));
  // Drawing the page also chooses the opponent: the team of the next fixture becomes the one the
  // next match is played against.
  EXPECT_EQ(GC::opponentTeamIndex, mine.MatchList[2].teamID);
  EXPECT_EQ(TextOf("oppAbbr2"), GC::TeamList[mine.MatchList[2].teamID].abbrevation);
  for (int i = 3; i < 8; ++i) EXPECT_TRUE(Shown("yetToPlay" + std::to_string(i))) << i;
  EXPECT_FALSE(Shown("fixture8"));
  EXPECT_NE(TextOf("BottomPanelText").find(" VS "), std::string::npos);
}

TEST_F(LeagueScreens, AfterTheEighthMatchContinueDrawsUpThePlayOffs) {
  ToLeaguePage();
  const TeamInfo& mine = GC::TeamList[GC::myTeamIndex];
  for (int i = 0; i < 8; ++i) {
    // No page is opened between these matches, so the opponent is taken from the fixture list by
    // hand and every one of the eight fixtures is won against its own team.
    PremierLeague::checkForLeagueMatchCompletion();
    GC::opponentTeamIndex = mine.MatchList[i].teamID;
    PlayOwn(true);
  }
  Reopen();
  // With no league match left the page offers the play-offs in place of Playnow.
  EXPECT_FALSE(Shown("Playnow"));
  EXPECT_TRUE(Shown("PlayoffsText"));
  Press("ContinueBtn");
  EXPECT_EQ(GC::pageName, "morvidfixtures");
  EXPECT_EQ(TextOf("slotName0"), mine.abbrevation) << "eight wins top the table";
  EXPECT_TRUE(Shown("playoffContinue"));
}

TEST_F(LeagueScreens, TheListScrollsToTheNextMatchOnceItIsPastTheSecond) {
  ToLeaguePage();
  auto* scroll = ui::Widget<ui::ScrollView>(Root(LeaguePage::instance()), "fixtureScroll");
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "a new season starts at the top";
  // Six results make index 6 the next match, the seventh of eight rows. The position runs from 1
  // at the top towards 0 at the bottom, so the list should end up close to 0.
  for (int i = 0; i < 6; ++i) PlayOwn(true);
  Reopen();
  // Leaves the list half a second of game time to settle before its position is read.
  Wait(0.5f);
  EXPECT_LT(scroll->normalizedPosition().y, 0.05f) << "row 7 of 8 is as far as the list goes";
  EXPECT_TRUE(Shown("nextLabel6"));
}

TEST_F(LeagueScreens, TooFewTicketsLeadToTheStoreOrToThePackThatCoversThem) {
  // The fee is 20, so 14 tickets are 6 short. With no coins there is no pack to offer, and the
  // message leads to the store instead.
  ToLeaguePage(0, 14);
  Press("Playnow");
  EXPECT_EQ(TextOf("title"), "INSUFFICIENT TICKETS");
  EXPECT_EQ(TextOf("content"), "You need more Tickets!");
  Press("button1");
  EXPECT_EQ(GC::pageName, "store");
  EXPECT_TRUE(Shown("buyPack0")) << "the store opens on its tickets";
  Press("storeBackBtn");
  EXPECT_EQ(GC::pageName, "PremierLeague") << "and comes back to the league";
  // Now the 6 missing tickets can be bought: the recommended pack gives 10 for 250 coins. That
  // leaves 14 + 10 = 24 tickets and 250 - 250 = 0 coins, and 24 covers the fee when Playnow is
  // pressed again.
  Wallet(250, 14);
  Press("Playnow");
  EXPECT_EQ(TextOf("RecommendedTicketText"), "10");
  EXPECT_EQ(TextOf("RecommendedCoinText"), "250");
  Press("shortfallBuy");
  EXPECT_FALSE(Shown("shortfallBuy"));
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), 24);
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), 0);
  Press("Playnow");
  EXPECT_EQ(GC::pageName, "playingxi");
  // Continue asked with matches still to play words the same popup the other way about.
  Wallet(0, 0);
  LeaguePage::instance()->Continue();
  EXPECT_EQ(TextOf("title"), "You need more Tickets!");
  EXPECT_EQ(TextOf("content"), "INSUFFICIENT TICKETS!");
  EXPECT_EQ(GC::pageName, "popup");
}

// One fee throughout: the row's badge, the ticket check, the fee popup and the charge all follow the
// length, and a match quit before its result is played again without a second charge.
struct FeeCase {
  const char* package;
  int tickets, coins;
  // Kept as text because it is compared with the badge and the popup as they are shown.
  const char* fee;
  const char* match;
  int left;  // tickets after the fee, or -1 when the page turns the player away
};

class LeagueFees : public LeagueScreens, public testing::WithParamInterface<FeeCase> {};

TEST_P(LeagueFees, EveryPageAsksTheSameFeeAndChargesItOnce) {
  const FeeCase& c = GetParam();
  // ToLeaguePage takes coins before tickets, the other way round from FeeCase.
  ToLeaguePage(c.coins, c.tickets, c.package);
  EXPECT_EQ(TextOf("ticketAmount0"), c.fee);
  Press("Playnow");
  // A wallet that is too small must stay untouched and the eleven must not open.
  if (c.left < 0) {
    EXPECT_NE(GC::pageName, "playingxi");
    EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), c.tickets);
    // Only a player with coins gets the shortfall popup with its pack. Its text names the whole
    // fee, not the missing part: with 39 tickets of 40 it still says "40 tickets".
    if (c.coins > 0) {
      EXPECT_NE(TextOf("shortfallText").find(std::string(c.fee) + " tickets"), std::string::npos);
    }
    return;
  }
  ASSERT_EQ(GC::pageName, "playingxi");
  Press("xiNext");
  EXPECT_EQ(TextOf("modeDetails"), c.match);
  EXPECT_EQ(TextOf("matchFees"), c.fee);
  Press("feeConfirm");
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), c.left);

  // The match is quit before its result and the player comes back to the league: it is played again
  // for nothing.
  ToLanding();
  // ToLanding boots again without Restart, so the stores and the static state carry over from the
  // paid match. The season exists already, so this button goes straight to the league page.
  Press("leagueBtn");
  ASSERT_EQ(GC::pageName, "PremierLeague");
  EXPECT_FALSE(Shown("ticketAmount0")) << "a paid match shows no fee";
  Press("Playnow");
  ASSERT_EQ(GC::pageName, "playingxi");
  Press("xiNext");
  EXPECT_NE(GC::pageName, "EFPopup") << "no fee popup for a paid match";
  // The same count as after the first confirmation: a second charge would show here.
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), c.left);
}

// The wallets sit on and around the limit: 20 tickets for a fee of 20 pass and leave 0, while 39
// for a fee of 40 are turned away. The match text is empty in the rows that do not reach the fee
// popup.
INSTANTIATE_TEST_SUITE_P(LengthsAndWallets, LeagueFees,
                         testing::Values(FeeCase{"package1", 25, 0, "20", "10 OVERS MATCH", 5},
                                         FeeCase{"package1", 20, 0, "20", "10 OVERS MATCH", 0},
                                         FeeCase{"package1", 10, 0, "20", "", -1},
                                         FeeCase{"package2", 40, 0, "40", "20 OVERS MATCH", 0},
                                         FeeCase{"package2", 39, 250, "40", "", -1}),
                         [](const testing::TestParamInfo<FeeCase>& param) {
                           // Gives names such as package1With25. GoogleTest needs them unique
                           // within the suite, so a new row with the same package and tickets
                           // would need something more in its name.
                           return std::string(param.param.package) + "With" + std::to_string(param.param.tickets);
                         });

// Back from the playing eleven the league page comes again, with the league's length read back from the
// store and the team choice kept.
TEST_F(LeagueScreens, BackFromThePlayingElevenReturnsToTheLeagueWithItsLength) {
  ToLeaguePage(0, 50, "package2");
  int mine = GC::myTeamIndex;
  Press("Playnow");
  ASSERT_EQ(GC::pageName, "playingxi");
  // Deliberately spoilt, so that the 3 expected below has to be read back from the store and
  // cannot be left over from the first visit.
  GC::oversSelectedIndex = 0;
  Press("xiBack");
  Wait(0.3f);
  EXPECT_EQ(GC::pageName, "PremierLeague");
  EXPECT_EQ(GC::oversSelectedIndex, 3) << "the 20-over league";
  EXPECT_EQ(ProtectedPrefs::GetInt("premierleaguemti", -1), mine);
  EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeagueTeamsSelected"), 1);
  EXPECT_FALSE(Shown("xiBack"));
}

TEST_F(LeagueScreens, TheShortfallVideoPaysTwoTicketsAndTheBackKeyCancels) {
  // The 300 coins matter: with none, Playnow would show the plain message instead of the popup
  // that offers the video.
  ToLeaguePage(300, 0);
  Press("Playnow");
  Press("shortfallVideo");
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), 2);
  EXPECT_FALSE(Shown("shortfallVideo")) << "the reward closes the popup";
  // Two tickets are still short of the fee of 20, so the same popup opens again and can be
  // cancelled.
  Press("Playnow");
  Back();
  EXPECT_FALSE(Shown("shortfallCancel"));
  // The first back closed just the popup; this one leaves the page beneath it.
  Back();
  EXPECT_EQ(GC::pageName, "landingPage") << "the league page's own back comes back";
}

TEST_F(LeagueScreens, ThePointsTableListsEveryTeamWithThePlayersRowMarked) {
  ToLeaguePage();
  PlayOwn(true);
  Reopen();
  Press("pointsTableBtn");
  EXPECT_EQ(GC::pageName, "morvidpoints");
  EXPECT_EQ(TextOf("pointsTitle"), "VELMORAN T20 CUP - - POINTS TABLE");
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Shown("teamName" + std::to_string(i))) << i;
  EXPECT_FALSE(Shown("teamName6"));
  GameObject* root = Root(PointsTablePage::instance());
  // Counted because the colour check alone would also pass if no row carried the player's team
  // name.
  int marked = 0;
  for (int i = 0; i < 6; ++i) {
    std::string n = std::to_string(i);
    EXPECT_EQ(TextOf("noResult" + n), "0");
    // The player's row is found by team name, since its place depends on the standings.
    bool mine = TextOf("teamName" + n) == GC::TeamList[GC::myTeamIndex].teamName;
    EXPECT_EQ(ui::Widget<ui::Image>(root, "strip" + n)->color,
              mine ? PointsTablePage::activeColor : PointsTablePage::normalColor);
    marked += mine;
  }
  EXPECT_EQ(marked, 1);
  Back();
  // The page bears another name when reached from the table than when opened from the menu, where
  // it is "PremierLeague".
  EXPECT_EQ(GC::pageName, "morvidleague");
  EXPECT_TRUE(Shown("Playnow"));
}

TEST_F(LeagueScreens, ABracketFixtureWithOneTeamLeavesTheOtherSlotOpen) {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  // Qualifier 1 is decided (1 lost, 0 is in the final); the player's team 3 plays the eliminator.
  ProtectedPrefs::SetString("PremierLeaguePlayOff", "1&3&1&0-1|2-3#1-#0-");
  ToLanding();
  Press("leagueBtn");
  EXPECT_EQ(GC::pageName, "morvidfixtures");
  // The opponent comes from the stored bracket, where the eliminator pairs teams 2 and 3 and the
  // player is 3.
  EXPECT_EQ(GC::opponentTeamIndex, 2);
  // Team 1 waits in slot 4 and team 0 in slot 6; the slots beside them read TBD because the
  // matches that fill them are not decided.
  EXPECT_EQ(TextOf("slotName4"), GC::TeamList[1].abbrevation);
  EXPECT_EQ(TextOf("slotName5"), "TBD");
  EXPECT_EQ(TextOf("slotName6"), GC::TeamList[0].abbrevation);
  EXPECT_EQ(TextOf("slotName7"), "TBD");
  Press("playoffContinue");
  EXPECT_EQ(GC::pageName, "playingxi");
  Back();
  EXPECT_EQ(GC::pageName, "morvidfixtures") << "the eleven's back returns to the bracket";
  Press("playoffBack");
  EXPECT_EQ(GC::pageName, "landingPage");
}

TEST_F(LeagueScreens, ResettingTheLeagueStartsItsRoadAgain) {
  ToLeaguePage();
  PlayOwn(true);
  // Stands for a match left half way. The reset has to drop this save along with the league's
  // keys.
  AutoSave::WriteFile("unfinished");
  Reopen();
  Press("resetTournament");
  EXPECT_EQ(TextOf("title"), "RESET Tournament");
  // button2 declines and button1 accepts; both ways are tried in turn on the same season.
  Press("button2");
  EXPECT_EQ(GC::pageName, "PremierLeague") << "declining changes nothing";
  EXPECT_TRUE(ProtectedPrefs::HasKey("PremierLeague"));
  Press("resetTournament");
  Press("button1");
  for (const char* key :
       {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable", "PremierLeagueMatchIndex"})
    EXPECT_FALSE(ProtectedPrefs::HasKey(key)) << key;
  EXPECT_EQ(AutoSave::ReadFile(), "");
  EXPECT_EQ(GC::myTeamIndex, 0);
  EXPECT_FALSE(Shown("Playnow"));
  EXPECT_TRUE(Shown("package1")) << "the overs screen opens";
}

TEST_F(LeagueScreens, AFailedTournamentShowsItsPopupOnceOverTheMenu) {
  // Set before the menu opens, because the popup shows as the menu comes up. Showing it clears the
  // flag, which keeps it from coming back on a later visit.
  TournamentFailedPopUp::showMe = true;
  ToLanding();
  EXPECT_TRUE(Shown("failedClose"));
  EXPECT_FALSE(TournamentFailedPopUp::showMe);
  Press("failedClose");
  EXPECT_FALSE(Shown("failedClose"));
  EXPECT_EQ(GC::pageName, "landingPage");
}

class StoreScreens : public LeagueScreens {
 protected:
  // Opens the store from the landing page, where it starts on its coins tab, so tests of the packs
  // press TicketsTabButton first. Coming from the league it starts on the tickets instead.
  void OpenStore(int coins, int tickets = 0) {
    Wallet(coins, tickets);
    ToLanding();
    Press("storeBtn");
    ASSERT_EQ(GC::pageName, "store");
  }
};

TEST_F(StoreScreens, PacksCostTheirPriceOrSayTheCoinsAreShort) {
  struct Case {
    int coins, pack, coinsAfter, ticketsAfter;
    // The trailing underscore is there because short is a keyword.
    bool short_;
  };
  // Exactly 250 coins buy pack 0 and its 10 tickets, while 249 buy nothing. Pack 4 costs 25000, so
  // 30000 coins leave 5000 and bring 1750 tickets.
  const Case cases[] = {{250, 0, 0, 10, false}, {249, 0, 249, 0, true}, {30000, 4, 5000, 1750, false}};
  for (const Case& c : cases) {
    Restart();
    OpenStore(c.coins);
    Press("TicketsTabButton");
    Press("buyPack" + std::to_string(c.pack));
    EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), c.coinsAfter) << c.coins;
    EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), c.ticketsAfter) << c.coins;
    EXPECT_EQ(TextOf("storeTickets"), std::to_string(c.ticketsAfter));
    EXPECT_EQ(Shown("title") && TextOf("title") == "INSUFFICIENT COINS", c.short_) << c.coins;
  }
}

TEST_F(StoreScreens, TheShortCoinsPopupLeadsToTheCoinsTab) {
  // 100 coins do not even reach the 250 of the cheapest pack tried above, so the purchase ends in
  // the popup whose first button opens the coins tab.
  OpenStore(100);
  Press("TicketsTabButton");
  Press("buyPack1");
  Press("button1");
  EXPECT_EQ(GC::pageName, "store");
  EXPECT_TRUE(Shown("coinVideoBtn"));
  EXPECT_FALSE(Shown("buyPack0"));
}

TEST_F(StoreScreens, VideosPayOnlyWhenSeenOut) {
  OpenStore(0);
  // The first video is shown but not seen out, so it counts in videos and pays nothing.
  seenOut = false;
  Press("coinVideoBtn");
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), 0);
  seenOut = true;
  Press("coinVideoBtn");
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), 500);
  EXPECT_EQ(TextOf("storeCoins"), "500");
  Press("TicketsTabButton");
  Press("ticketVideoBtn");
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), 2);
  // One unpaid coin video, one paid coin video and one paid ticket video.
  EXPECT_EQ(videos, 3);
  Press("storeBackBtn");
  EXPECT_EQ(GC::pageName, "landingPage");
  EXPECT_EQ(TextOf("userCoins"), "500");
}

TEST_F(StoreScreens, OfflineNothingIsBoughtAndBackStillWorks) {
  OpenStore(1000);
  Press("TicketsTabButton");
  // The connection drops with the store already open. Each control then raises just the message,
  // which button2 closes before the next control is pressed.
  online = false;
  for (const char* control : {"buyPack0", "ticketVideoBtn", "CoinsTabButton"}) {
    Press(control);
    EXPECT_EQ(TextOf("title"), "NO INTERNET") << control;
    Press("button2");
  }
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), 1000);
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::TicketsKey), 0);
  EXPECT_EQ(videos, 0);
  EXPECT_TRUE(Shown("buyPack0")) << "the tickets tab stays open";
  GameObject* store = Root(Store::instance());
  // The open tab has the higher second colour component. The refused press on the coins tab must
  // not have changed either button's look.
  EXPECT_GT(ui::Widget<ui::Image>(store, "TicketsTabButton")->color.y,
            ui::Widget<ui::Image>(store, "CoinsTabButton")->color.y)
      << "and still looks open";
  Back();
  EXPECT_TRUE(Shown("quickPlayBtn"));
}

TEST_F(LeagueScreens, TheFreeVideoOutsideTheStorePaysAHundredCoins) {
  Wallet(0, 0);
  ToLanding();
  FreeRewards* video = FreeRewards::instance();
  ASSERT_NE(video, nullptr);
  // The kind is passed as a plain int. Coins pay 100, and 7, which is not the coins kind, leaves
  // the balance as it was.
  video->ShowMe(static_cast<int>(FreeRewardKind::coins));
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), 100);
  EXPECT_EQ(TextOf("userCoins"), "100");
  video->ShowMe(7);
  EXPECT_EQ(ProtectedPrefs::GetInt(GC::CoinsKey), 100) << "another kind pays nothing";
}

}  // namespace
}  // namespace vc::test
