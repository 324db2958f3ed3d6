/*
 * Checks the entry fee at two levels: the lookup that turns a play mode and its stored overs index
 * into a key and an amount, and the popup that shows the match and its price. Both tests choose
 * the mode through the static PlayModeSelected, so each puts QuickPlay back at its end.
 */
#include <gtest/gtest.h>

#include "frontend/entry_fee.h"
#include "frontend_fixture.h"
#include "platform/store/prefs.h"

namespace vc::test {
namespace {

using GC = GameController;

TEST(EntryFee, TheFeeFollowsTheModeAndItsStoredOvers) {
  struct Case {
    PlayMode mode;
    const char* oversKey;
    int index;
    // The mode's digit followed by the stored index: PremierLeague with 3 gives "23". With no
    // index stored the second digit is 0, as in "70".
    const char* key;
    int fee;
  };
  const Case cases[] = {
      {PlayMode::PremierLeague, "PremierLeagueOvers", 2, "22", 20},
      {PlayMode::PremierLeague, "PremierLeagueOvers", 3, "23", 40},
      {PlayMode::QuickPlay, "QPOvers", 7, "07", 0},  // an index the table does not hold
      {PlayMode::WorldCup, "WCOvers", 5, "35", 100},
      {PlayMode::TestMatch, nullptr, 0, "70", 0},
      {PlayMode::SuperOver, nullptr, 0, "40", 0},
  };
  Engine engine;
  for (const Case& c : cases) {
    ProtectedPrefs::DeleteAll();
    if (c.oversKey) ProtectedPrefs::SetInt(c.oversKey, c.index);
    GC::PlayModeSelected = c.mode;
    EXPECT_EQ(PaymentProcess::Key(), c.key);
    EXPECT_EQ(PaymentProcess::GenerateAmount(), c.fee) << c.key;
  }
  PaymentDetails::InitPaymentValues();
  // Filling the table a second time must not add its rows again, so the count stays at 17.
  PaymentDetails::InitPaymentValues();
  EXPECT_EQ(PaymentDetails::PaymentAmount.size(), 17u);
  GC::PlayModeSelected = PlayMode::QuickPlay;
}

TEST_F(FrontendTest, TheFeePopupTellsTheMatchAndItsPrice) {
  ToLanding();
  EntryFeeConfirmation* popup = EntryFeeConfirmation::instance();
  ASSERT_NE(popup, nullptr);
  struct Case {
    PlayMode mode;
    int leagueOvers;
    const char* match;
    const char* fee;
  };
  for (Case c : {Case{PlayMode::PremierLeague, 2, "10 OVERS MATCH", "20"},
                 Case{PlayMode::PremierLeague, 3, "20 OVERS MATCH", "40"},
                 Case{PlayMode::SuperOver, 0, "SUPER OVER CHALLENGE", "1"}}) {
    ProtectedPrefs::SetInt("PremierLeagueOvers", c.leagueOvers);
    GC::PlayModeSelected = c.mode;
    popup->ShowMe();
    engine.Tick();
    EXPECT_EQ(TextOf("modeDetails"), c.match);
    EXPECT_EQ(TextOf("matchFees"), c.fee);
    EXPECT_EQ(GC::pageName, "EFPopup");
  }
  GC::PlayModeSelected = PlayMode::QuickPlay;
}

}  // namespace
}  // namespace vc::test
