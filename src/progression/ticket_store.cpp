/*
 * Recommends and sells ticket packs, reading the wallet in GameController and changing it through
 * SavePlayerPrefs; the percentage and text helpers stand apart from it.
 */
#include "progression/ticket_store.h"

#include "platform/core/log.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {

bool TicketStore::BuyTicketsThruCoins(int index) {
  // at() throws for an index outside the five packs, before the wallet is touched.
  int price = CoinsPrice.at(index), tickets = TicketsPack.at(index);
  if (GameController::Coins < price) return false;
  SavePlayerPrefs::SaveUserCoins(-price, price, 0);
  SavePlayerPrefs::SaveUserTickets(tickets, 0, tickets);
  return true;
}

int TicketStore::CalculateIndexValue(int ticketAmountNeeded) {
  // Needing 100 with 40 held leaves 60 missing: 10 falls short, 75 covers it, so index 1. A
  // surplus makes this negative and gives index 0.
  int missing = ticketAmountNeeded - GameController::tickets;
  for (int i = 0; i < static_cast<int>(ShortfallPacks.size()); ++i)
    if (ShortfallPacks[i] >= missing) return i;
  // More than the popup's ladder covers: the store's largest pack.
  return static_cast<int>(TicketsPack.size()) - 1;
}

// 50 gives 100 - 66 = 34, as the division drops its fraction.
int TicketStore::GetDiscountedPercentage(int amount) { return 100 - 10000 / (amount + 100); }

std::string TicketStore::ReplaceText(const std::string& original, const std::string& replace) {
  Log::Debug("store: text '{}' with '{}'", original, replace);
  if (original.find('#') == std::string::npos) return "";
  std::string out;
  for (char c : original) out += c == '#' ? replace : std::string(1, c);
  return out;
}

}  // namespace vc
