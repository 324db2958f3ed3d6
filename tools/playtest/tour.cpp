#include "playtest/tour.h"

#include <fmt/format.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "platform/store/prefs.h"
#include "playtest/result_tour.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

// One stop of the tour: what to do to get there, then the picture's name (none for a step without one).
struct Stop {
  const char* actions;
  const char* picture;
};

// clang-format off
const std::vector<Stop> kTour = {
    {"wait 0.5", "consent"},
    {"press consentAccept\nwait 0.1", "splash"},
    {"wait 2.4", "preloader"},
    {"wait 1.2", "install-notice"},
    {"press installOk\nwait 4", "login-calendar"},
    {"press sevenDaysClaim\nwait 0.8", "landing"},
    {"press SM_UnlockBtn\nwait 0.5", "special-locked"},
    {"press messageClose\npress MP_UnlockBtn\nwait 0.5", "head-to-head-locked"},
    {"press messageClose\npress coinRewardBtn\nwait 0.6", "rewarded-advert"},
    {"wait 3", "rewarded-advert-seen-out"},
    {"press adClose\nwait 0.3", "coin-reward"},
    // The next video loads as the last one closes: the player reads the message first.
    {"wait 1\npress messageClose\npress ticketRewardBtn\nwait 0.6\npress adClose\nwait 0.3", "ticket-reward"},
    {"press messageClose\npress leagueUnlockBtn\nwait 0.6", "league-unlocked"},
    {"press leagueBtn\nwait 0.5", "league-overs"},
    {"press package1\npress NextButton\nwait 0.5", "league-team"},
    {"press NextBtn\nwait 0.6", "league-fixtures"},
    {"press pointsTableBtn\nwait 0.4", "points-table"},
    {"key Escape\nwait 0.3\npress resetTournament\nwait 0.3", "reset-popup"},
    {"press button2\nwait 0.2\npress leagueBack\nwait 0.4\npress storeBtn\nwait 0.5", "store-coins"},
    {"press TicketsTabButton\nwait 0.4", "store-tickets"},
    {"press buyPack3\nwait 0.4", "store-short-of-coins"},
    {"press button2\npress buyPack0\nwait 0.4", "store-bought"},
    {"press storeBackBtn\nwait 0.4", nullptr},
    {"press settingsBtn\nwait 0.3", "settings"},
    {"press musicSwitch\npress quality0\nwait 0.3", "settings-changed"},
    {"key Escape\nwait 0.3\npress settingsBtn\nwait 0.2\npress settingsBack\nwait 0.3", nullptr},
    {"press quickPlayBtn\nwait 0.5", "overs"},
    {"press package1\nwait 0.3", "overs-picked"},
    {"press package3Unlock\nwait 0.6", "overs-unlocked"},
    {"press NextButton\nwait 0.5", "teams"},
    {"press myRight\npress oppLeft\nwait 0.3", "teams-stepped"},
    {"key Escape\nwait 0.3", "back-to-overs"},
    {"press package1\npress NextButton\nwait 0.3\npress NextBtn\nwait 0.5", "playing-eleven"},
    {"press xiNext\nwait 0.4", "hand-over"},
    {"wait 1.4", "toss"},
    {"swipe {cx} {low} {cx} {high}\nwait 0.6", "coin-lifted"},
    {"press BatButton\nwait 0.9", "coin-in-the-air"},
    {"wait 2.6", "toss-result"},
    {"press redoButton\nwait 0.3", "redo-offer"},
    {"press redoNo\nwait 0.3\npress continueButton\nwait 0.5", "loading-match"},
    {"wait 3.5", "stadium"},
};
// clang-format on

// clang-format off
const std::vector<Stop> kAdvertTour = {
    {"wait 0.5\npress consentDecline\nwait 4\npress installOk\nwait 4", "interstitial"},
    {"press adClose\nwait 0.3\npress sevenDaysClaim\nwait 0.8", "banner"},
    {"press coinRewardBtn\nwait 0.6", "rewarded"},
    {"press adClose\nwait 0.3\npress messageClose\npress quickPlayBtn\nwait 0.5\npress package1\npress NextButton\n"
     "wait 0.5", "interstitial-after-overs"},
};
// clang-format on

constexpr const char* kToLanding =
    "wait 0.5\npress consentAccept\nwait 4\npress installOk\nwait 4\npress sevenDaysClaim\n";

// clang-format off
const std::vector<Stop> kShortfallTour = {
    {"press leagueBtn\nwait 0.6", "league-fixtures-played"},
    {"swipe 440 400 440 700\nwait 1", "league-results"},
    {"press Playnow\nwait 0.4", "ticket-shortfall"},
    {"press shortfallVideo\nwait 0.6", "shortfall-video"},
    {"wait 3\npress adClose\nwait 0.4", "shortfall-video-paid"},
};
// With twelve matches played the special match unlocks as the landing page opens; the head-to-head opens
// from its lock, then searches, charges and counts down by itself.
const std::vector<Stop> kVariantsTour = {
    {"wait 0.8", "variants-unlocked"},
    {"press SM_Btn\nwait 0.5\npress package1\npress NextButton\nwait 0.5", "special-teams"},
    {"press NextBtn\nwait 0.5", "special-eleven"},
    {"key Escape\nwait 0.5\nkey Escape\nwait 0.3\nkey Escape\nwait 0.8\npress MP_UnlockBtn\nwait 0.8",
     "head-to-head-unlocked"},
    {"press MP_Btn\nwait 0.5\npress package1\npress NextButton\nwait 0.5", "head-to-head-teams"},
    {"press NextBtn\nwait 1", "head-to-head-search"},
    {"wait 2.4", "head-to-head-fee"},
    {"wait 3", "head-to-head-countdown"},
    {"wait 6.5", "head-to-head-toss"},
};
// A league match's entry fee.
const std::vector<Stop> kFeeTour = {
    {"press leagueBtn\nwait 0.6\npress Playnow\nwait 0.5", "league-eleven"},
    {"press xiNext\nwait 0.4", "entry-fee"},
    {"key Escape\nwait 0.4", "entry-fee-closed"},
};
// A returning player: the week's calendar used up and the daily reward due, a season begun, an empty wallet.
const std::vector<Stop> kReturningTour = {
    {"wait 0.5\npress consentAccept\nwait 4\npress installOk\nwait 4", "daily-reward"},
    {"press dailyClaim\nwait 0.8\npress storeBtn\nwait 0.5\npress coinVideoBtn\nwait 0.6", "store-coin-video"},
    {"wait 3\npress adClose\nwait 0.4", "store-coin-video-paid"},
    {"press TicketsTabButton\nwait 0.3\npress ticketVideoBtn\nwait 3.6\n"
     "press adClose\nwait 0.4", "store-ticket-video-paid"},
};
// A season begun with neither tickets nor the coins for a pack, and the next calendar day not yet due.
const std::vector<Stop> kBrokeTour = {
    {"wait 0.5\npress consentAccept\nwait 4\npress installOk\nwait 4\npress leagueBtn\nwait 0.6\n"
     "press Playnow\nwait 0.4", "insufficient-tickets"},
    {"press button1\nwait 0.5", "insufficient-tickets-get-more"},
};
const std::vector<Stop> kPlayOffTour = {
    {"wait 0.6", "tournament-over"},
    {"press failedClose\nwait 0.3\npress leagueBtn\nwait 0.6", "play-offs"},
};
// clang-format on

std::string Script(const std::vector<Stop>& stops, const std::string& dir, const std::string& prefix) {
  std::string script;
  int n = 0;
  for (const Stop& s : stops)
    script += fmt::format("{}\nshot {}/{}{}-{}.png\n", s.actions, dir, prefix, ++n, s.picture);
  return script;
}

// Two matches into a season (a win and a tie), with two tickets and coins enough for the first pack.
void StageShortOfTickets() {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  ProtectedPrefs::SetString("PremierLeague", "0|0|2|0$-1$|You WON by 12 runs.&Match Tied&");
  ProtectedPrefs::SetInt(GameController::TicketsKey, 2);
  ProtectedPrefs::SetInt(GameController::CoinsKey, 1000);
}

// A season of one match played, an empty wallet, and the calendar's days `daysLeft` with the next one due
// at `nextDay` (stored ticks; "1" is long past, the large one far ahead).
void StageBroke(int daysLeft, const char* nextDay) {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  ProtectedPrefs::SetString("PremierLeague", "0|0|1|0$|You WON by 12 runs.&");
  ProtectedPrefs::SetInt("remainingDays", daysLeft);
  ProtectedPrefs::SetString(daysLeft > 0 ? "SevenDayRewards" : "DailyRewards", nextDay);
  ProtectedPrefs::SetInt(GameController::TicketsKey, 0);
  ProtectedPrefs::SetInt(GameController::CoinsKey, 0);
}

// The play-offs under way, the player's team in the eliminator, and another tournament just lost.
void StagePlayOffs() {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  ProtectedPrefs::SetString("PremierLeaguePlayOff", "1&3&1&0-1|2-3#1-#0-");
  TournamentFailedPopUp::showMe = true;
}

void StageVariantsUnlocked() { ProtectedPrefs::SetInt(GameController::totalMatchPlayed, 12); }

// The league open with its team chosen and tickets for a match.
void StageLeagueMatch() {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  ProtectedPrefs::SetInt(GameController::TicketsKey, 50);
  ProtectedPrefs::SetInt("PremierLeagueOvers", 2);  // ten overs, as the overs screen leaves it
}

// A play-off match of the player's team (3) to be played, on the bracket as the season stores it: the
// stage (1 the first round, 2 the second qualifier, 3 the final), the fixture of the stage, the rounds.
struct PlayOffMatch {
  const char* prefix;
  const char* bracket;
  const char* player;  // the soak's player kind: "good" to win it, "idle" to lose it
};

// clang-format off
const PlayOffMatch kPlayOffMatches[] = {
    {"q", "1&3&0&3-1|2-0##", "idle"},          // qualifier 1 lost: the second qualifier still to come
    {"e", "1&3&1&0-1|2-3#1-#0-", "idle"},      // the eliminator lost: out
    {"t", "2&3&0&0-1|2-3#1-3#0-", "idle"},     // the second qualifier lost: out
    {"c", "3&3&0&0-1|2-3#1-3#0-3", "good"},    // the final, to be won
    {"l", "3&3&0&0-1|2-3#1-3#0-3", "idle"},    // the final lost
};
// clang-format on

void StagePlayOffMatch(const char* bracket) {
  StageLeagueMatch();
  ProtectedPrefs::SetString("PremierLeaguePlayOff", bracket);
}

}  // namespace

std::vector<StagedTour> StagedTours(const std::string& dir) {
  std::vector<StagedTour> tours = {
      {std::string(kToLanding) + Script(kShortfallTour, dir, "s"), StageShortOfTickets, nullptr},
      {std::string(kToLanding) + Script(kPlayOffTour, dir, "p"), StagePlayOffs, nullptr},
      {std::string(kToLanding) + Script(kVariantsTour, dir, "u"), StageVariantsUnlocked, nullptr},
      {std::string(kToLanding) + Script(kFeeTour, dir, "f"), StageLeagueMatch, nullptr},
      {Script(kReturningTour, dir, "r"), [] { StageBroke(0, "1"); }, nullptr},
      {Script(kBrokeTour, dir, "i"), [] { StageBroke(3, "662000000000000000"); }, nullptr}};
  // Each play-off match from its bracket page, through its result, to where the result leads.
  for (const PlayOffMatch& m : kPlayOffMatches) {
    auto stage = [bracket = m.bracket] { StagePlayOffMatch(bracket); };
    const bool toWin = std::string_view(m.player) == "good";
    tours.push_back({std::string(kToLanding) + "wait 0.8\npress leagueBtn\nwait 0.8\n", stage,
                     [&dir, m, stage, toWin](Application& app, Driver& driver) {
                       return PicturePlayOffResult(app, driver, dir, m.prefix, m.player,
                                                   toWin ? std::function<void()>(stage) : nullptr, std::cerr);
                     }});
  }
  return tours;
}

const char* const kAllAdvertsFilled = R"({"ads": {"latencySeconds": 0, "fill": {
  "house-interstitial": "fill", "house-static-interstitial": "fill", "house-rewarded": "fill",
  "house-rewarded-interstitial": "fill", "house-app-open": "fill", "house-app-open-interstitial": "fill",
  "house-banner-small": "fill", "house-banner-large": "fill", "house-banner-medrect": "fill",
  "house-banner-leader": "fill", "house-banner-adaptive": "fill", "house-fallback-interstitial": "fill",
  "house-fallback-rewarded": "fill", "house-fallback-banner": "fill"}}})";

std::string AdvertTourScript(const std::string& dir) { return Script(kAdvertTour, dir, "a"); }

std::string TourScript(const std::string& dir, int width, int height) {
  std::string script;
  int n = 0;
  for (const Stop& s : kTour) {
    script += fmt::format(fmt::runtime(s.actions), fmt::arg("cx", width / 2), fmt::arg("low", height * 3 / 4),
                          fmt::arg("high", height / 3)) +
              "\n";
    if (s.picture) script += fmt::format("shot {}/{:02}-{}.png\n", dir, ++n, s.picture);
  }
  return script;
}

}  // namespace vc::playtest
