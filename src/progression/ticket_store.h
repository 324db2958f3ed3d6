#pragma once
// The ticket store's rules: five packs bought with coins, the videos' rewards, and the pack to recommend
// when the player is short of tickets. The wallet moves through SavePlayerPrefs.

#include <array>
#include <string>

namespace vc {

class TicketStore {
 public:
  TicketStore() = delete;

  static constexpr std::array<int, 5> CoinsPrice = {250, 1500, 5000, 12500, 25000};
  static constexpr std::array<int, 5> TicketsPack = {10, 70, 250, 750, 1750};
  // The shortfall popup's own ladder.
  static constexpr std::array<int, 4> ShortfallPacks = {10, 75, 270, 1000};
  static constexpr int kVideoCoins = 500;

  // Buys pack `index` (0..4) when the coins in memory cover it: coins paid, tickets earned. False (wallet
  // untouched) when they do not, for the insufficient-coins popup.
  static bool BuyTicketsThruCoins(int index);
  // The shortfall popup's pack: the first of its ladder whose tickets cover what is missing; the store's largest
  // pack when none does.
  static int CalculateIndexValue(int ticketAmountNeeded);
  // 100 - 10000 / (amount + 100), in whole numbers.
  static int GetDiscountedPercentage(int amount);
  // Every "#" of `original` replaced; empty when it holds none.
  static std::string ReplaceText(const std::string& original, const std::string& replace);
};

}  // namespace vc
