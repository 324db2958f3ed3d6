#pragma once
// What the front end asks of the parts of the game that are built elsewhere: the store, the reward pages,
// the tournament-reset popup and the adverts. Each is a callable that its owner installs while it lives;
// an empty one means the owner is not in the game yet, and the front end goes on without it.

#include <functional>
#include <string>
#include <string_view>

namespace vc {

struct MenuLinks {
  MenuLinks() = delete;

  // The store page: opening it, its own back handling, and its coins and tickets tabs.
  static inline std::function<void()> openStore;
  static inline std::function<void()> storeBack;
  static inline std::function<void()> storeCoinsTab;
  static inline std::function<void()> storeTicketsTab;
  // The premier league's pages: the season read back from the store with its points table, the league
  // page and the play-off page.
  static inline std::function<void()> loadLeagueSeason;
  static inline std::function<void()> openLeaguePage;
  static inline std::function<void()> openPlayOffPage;
  // The match's pause screen, shown again when the settings opened from it close, and the match let go on.
  static inline std::function<void()> showPauseMenu;
  static inline std::function<void()> againToPauseScreen;
  // The tournament-reset popup's answers.
  static inline std::function<void()> resetTournamentYes;
  static inline std::function<void()> resetTournamentNo;
  // Adverts: the small banner, the static interstitial and a rewarded video that pays nothing by itself.
  static inline std::function<void()> showSmallBanner;
  static inline std::function<void()> showStaticInterstitial;
  static inline std::function<void()> showRewarded;
  static inline std::function<void()> showInterstitial;

  // Calls `link` when it is set.
  static void Call(const std::function<void()>& link) {
    if (link) link();
  }
};

// The web link of that name from assets/ui/links.txt ("name = url" lines); empty when it has none, and a
// control whose link is empty is hidden.
std::string MenuLinkUrl(std::string_view name);

}  // namespace vc
