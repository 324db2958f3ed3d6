/*
 * Converts numbers and truth values to and from stored text with to_chars and from_chars, which
 * ignore the locale. The parsers trim first, then demand that the whole remainder be one value.
 */
#include "state/number_text.h"

#include <charconv>
#include <cmath>

namespace vc {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Stopping early counts as failure: "12a" leaves "a" unread and is refused, as are "+5" and, for
// int, the out-of-range "3000000000".
template <class T, class... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
  text = Trim(text);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void AppendInt(std::string& out, int value) {
  // The longest int, "-2147483648", takes 11 characters, so the conversion cannot run out of room.
  char buffer[16];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

void AppendFloat(std::string& out, float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  std::optional<float> value = ParseWhole<float>(text, std::chars_format::general);
  // from_chars accepts "inf" and "nan", so they are turned away here.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (text == "True") return true;
  if (text == "False") return false;
  return std::nullopt;
}

}  // namespace vc
