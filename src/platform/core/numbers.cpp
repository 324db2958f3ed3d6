/*
 * Turns numbers into text and back with to_chars and from_chars, which ignore the locale. The
 * numeric parsers share one template that trims the text and accepts it only if the number uses up
 * all that is left.
 */
#include "platform/core/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vc {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class T, class... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
  text = Trim(text);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
  // from_chars stops at the first character it cannot use: "12x" yields 12 with end before the x,
  // and is refused. A value out of range sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan", which are refused here.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T, class... Format>
void Append(std::string& out, T value, Format... format) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  if (error == std::errc()) out.append(buffer, end);
}

}  // namespace

void AppendInt(std::string& out, long long value) { Append(out, value); }
void AppendFloat(std::string& out, float value) { Append(out, value); }

std::string FixedText(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  // Round half away from zero first: to_chars rounds the binary value, which may sit just below the half.
  double scale = std::pow(10.0, decimals);
  // For 0.125 with 2 decimals: 12.5 rounds to 13, giving 0.13.
  double rounded = std::round(value * scale) / scale;
  // Negative zero equals 0, so -0.001 with 2 decimals, rounded to -0, is replaced by plain 0.
  if (rounded == 0) rounded = 0;  // no "-0.00"
  std::string out;
  Append(out, rounded, std::chars_format::fixed, decimals);
  return out;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
// The general format takes exponents too: "1e3" reads as 1000.
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text, std::chars_format::general); }
std::optional<double> ParseDouble(std::string_view text) {
  return ParseWhole<double>(text, std::chars_format::general);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (text == "True") return true;
  if (text == "False") return false;
  return std::nullopt;
}

}  // namespace vc
