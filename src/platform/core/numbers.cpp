#include "platform/core/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vc {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <class T, class... Args>
std::string ToChars(T value, Args... args) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, args...);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

template <class T>
std::optional<T> FromChars(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatInt(long long value) { return ToChars(value); }

std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  // Round half away from zero first: to_chars rounds the binary value, which may sit just below the half.
  double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  std::string s = ToChars(rounded, std::chars_format::fixed, decimals);
  return s == "-0" || s.find_first_not_of("-0.") == std::string::npos ? ToChars(0.0, std::chars_format::fixed, decimals)
                                                                      : s;
}

std::string FormatFloat(float value) { return ToChars(value); }
std::string FormatDouble(double value) { return ToChars(value); }

std::optional<long long> ParseInt(std::string_view text) { return FromChars<long long>(text); }
std::optional<double> ParseDouble(std::string_view text) { return FromChars<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return FromChars<float>(text); }

}  // namespace vc
