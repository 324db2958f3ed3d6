#include "playtest/tour.h"

#include <fmt/format.h>

#include <vector>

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
    {"press messageClose\npress ticketRewardBtn\nwait 0.6\npress adClose\nwait 0.3", "ticket-reward"},
    {"press messageClose\npress leagueUnlockBtn\nwait 0.6", "league-unlocked"},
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

}  // namespace

const char* const kAllAdvertsFilled = R"({"ads": {"latencySeconds": 0, "fill": {
  "house-interstitial": "fill", "house-static-interstitial": "fill", "house-rewarded": "fill",
  "house-rewarded-interstitial": "fill", "house-app-open": "fill", "house-app-open-interstitial": "fill",
  "house-banner-small": "fill", "house-banner-large": "fill", "house-banner-medrect": "fill",
  "house-banner-leader": "fill", "house-banner-adaptive": "fill", "house-fallback-interstitial": "fill",
  "house-fallback-rewarded": "fill", "house-fallback-banner": "fill"}}})";

std::string AdvertTourScript(const std::string& dir) {
  std::string script;
  int n = 0;
  for (const Stop& s : kAdvertTour) script += fmt::format("{}\nshot {}/a{}-{}.png\n", s.actions, dir, ++n, s.picture);
  return script;
}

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
