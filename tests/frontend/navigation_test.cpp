#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/popups.h"
#include "frontend/shell.h"
#include "frontend_fixture.h"
#include "platform/store/prefs.h"

namespace vc::test {
namespace {

using GC = GameController;

// One screen of the menu: how a player gets there from the landing page, the page it shows, its back
// control (none where the screen offers no way back), and what shows once he has gone back.
struct Way {
  const char* screen;
  std::function<void()> stage;  // writes the save before the game starts
  std::vector<const char*> presses;
  std::function<void()> then;  // opens what no press opens
  const char* page;
  const char* backControl;
  const char* pageAfter;  // nullptr when the button and the key leave different page names
  const char* shownAfter;
};

void UnlockVariants() {
  PlainPrefs::SetFloat("is_SM_Unlock", 1);
  PlainPrefs::SetFloat("is_MP_Unlock", 1);
}

void LeagueWithTickets() {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  ProtectedPrefs::SetInt(GC::TicketsKey, 50);
}

void OpenPopup(const char* entry) {
  GC::PopupName = entry;
  Popups::instance()->ShowMe();
}

class Navigation : public FrontendTest {
 protected:
  // Plays the way to the screen and checks that it is open.
  void Open(const Way& w) {
    if (w.stage) w.stage();
    ToLanding();
    Wait(0.5f);
    for (const char* control : w.presses) {
      Press(control);
      Wait(0.3f);
    }
    if (w.then) w.then();
    Wait(0.3f);
    ASSERT_EQ(GC::pageName, w.page);
  }
  void ExpectBack(const Way& w) {
    Wait(0.5f);
    if (w.pageAfter) {
      EXPECT_EQ(GC::pageName, w.pageAfter);
    }
    EXPECT_TRUE(Shown(w.shownAfter));
  }
};

const std::vector<const char*> kToOvers = {"quickPlayBtn"};
const std::vector<const char*> kToTeams = {"quickPlayBtn", "package1", "NextButton"};
const std::vector<const char*> kToEleven = {"quickPlayBtn", "package1", "NextButton", "NextBtn"};

const std::vector<Way> kWays = {
    {"settings", nullptr, {"settingsBtn"}, nullptr, "settings", "settingsBack", "landingPage", "quickPlayBtn"},
    {"overs", nullptr, kToOvers, nullptr, "entryFees", "BackButton", "landingPage", "quickPlayBtn"},
    {"teams", nullptr, kToTeams, nullptr, "teamSelection", "BackBtn", "entryFees", "package1"},
    {"special teams",
     UnlockVariants,
     {"SM_Btn", "package1", "NextButton"},
     nullptr,
     "teamSelection",
     "BackBtn",
     "entryFees",
     "package1"},
    {"head-to-head teams",
     UnlockVariants,
     {"MP_Btn", "package1", "NextButton"},
     nullptr,
     "teamSelection",
     "BackBtn",
     "entryFees",
     "package1"},
    {"playing eleven", nullptr, kToEleven, nullptr, "playingxi", "xiBack", "teamSelection", "NextBtn"},
    {"entry fee",
     LeagueWithTickets,
     {"leagueBtn", "Playnow", "xiNext"},
     nullptr,
     "EFPopup",
     "feeClose",
     nullptr,
     "xiNext"},
    {"message",
     nullptr,
     {"quickPlayBtn"},
     [] { OpenPopup("noInternet"); },
     "popup",
     "button2",
     "entryFees",
     "package1"},
    {"validation message", nullptr, kToEleven, [] { ErrorPopup::instance()->showMe("Please choose"); }, "popup",
     "button2", nullptr, "xiNext"},
};

TEST_F(Navigation, EveryScreenGoesBackByItsButtonAndByTheBackKey) {
  for (const Way& w : kWays) {
    for (bool byKey : {false, true}) {
      SCOPED_TRACE(std::string(w.screen) + (byKey ? ", by the back key" : ", by its button"));
      Open(w);
      if (HasFatalFailure()) return;
      if (byKey)
        Back();
      else
        Press(w.backControl);
      ExpectBack(w);
      Restart();
    }
  }
}

TEST_F(Navigation, TheTossKeepsThePlayerOnIt) {
  Way toss{"toss",
           nullptr,
           {"quickPlayBtn", "package1", "NextButton", "NextBtn", "xiNext"},
           [this] { Wait(1.6f); },
           "toss",
           nullptr,
           "toss",
           "flag1"};
  Open(toss);
  EXPECT_FALSE(Shown("BackButton")) << "the toss offers no way back";
  Back();
  ExpectBack(toss);
}

}  // namespace
}  // namespace vc::test
