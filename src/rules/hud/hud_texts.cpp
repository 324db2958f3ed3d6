#include "rules/hud/hud_texts.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace vc {
namespace {

std::string ReplaceAll(std::string_view text, char mark, std::string_view with) {
  std::string out;
  for (char c : text) {
    if (c == mark)
      out += with;
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string OversText(int balls) { return IntText(balls / 6) + "." + IntText(balls % 6); }

std::string RoundedFigure(float value) {
  // Hundredths with halves to even, as the figures have always been printed; the division stays in
  // single precision so that 8.333f prints 8.33, not 8.3300004.
  float hundredths = std::nearbyint(value * 100.0f);
  return FloatText(hundredths / 100.0f);
}

std::string EconomyText(int runs, int balls) {
  if (balls <= 0) return "0";
  return RoundedFigure(static_cast<float>(runs) / static_cast<float>(balls) * 6.0f);
}

int StrikeRateWhole(int runs, int balls) {
  if (balls <= 0) return 0;
  return static_cast<int>(static_cast<float>(runs) / static_cast<float>(balls) * 100.0f);
}

std::string StrikeRateText(int runs, int balls) {
  if (balls <= 0) return "0";
  return RoundedFigure(static_cast<float>(runs) / static_cast<float>(balls) * 100.0f);
}

std::string RateText(float runs, float overs) {
  // An over count of zero (the first over not yet complete, no ball left in a chase) would print an
  // infinite or undefined rate; the board shows 0.00 then.
  if (overs == 0.0f) return "0.00";
  float rate = runs / overs;
  if (!std::isfinite(rate)) return "0.00";
  return FixedText(rate, 2);
}

std::string StripName(std::string_view name) { return std::string(name.substr(0, 10)); }

std::string BowlerTypeText(std::string_view rank, std::string_view hand) {
  static constexpr const char* kTypes[] = {"ARM FAST", "OFF SPIN", "LEG SPIN", "ARM MEDIUM"};
  if (rank.size() != 1 || rank[0] < '0' || rank[0] > '3') return "-";
  return std::string(hand == "L" ? "LEFT " : "RIGHT ") + kTypes[rank[0] - '0'];
}

std::string FillMarks(std::string_view text, std::string_view first, std::string_view second) {
  if (text.find('#') == std::string_view::npos) return {};
  std::string out = ReplaceAll(text, '#', first);
  return out.find('$') == std::string::npos ? out : ReplaceAll(out, '$', second);
}

std::string PresetLabel(int preset) {
  return preset <= 10 ? "CLOSED FIELD" + IntText(preset) : "OPEN FIELD" + IntText(preset - 10);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

int BowlerQuota(int overs) { return static_cast<int>(static_cast<float>(overs * 6) * 0.2f); }

int OpeningSpellOvers(int overs) { return static_cast<int>(static_cast<float>(overs) * 0.2f); }

}  // namespace vc
