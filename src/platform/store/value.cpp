/*
 * Turns a PrefValue into text and, given that text and the code from TypeOf, rebuilds it.
 */
#include "platform/store/value.h"

#include <charconv>

namespace vc {
namespace {

template <class T>
std::optional<PrefValue> ParseNumber(std::string_view text) {
  T v{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be used up: "12" gives 12, while "12x", " 12" and a number beyond T's
  // range give nothing.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return PrefValue(v);
}

template <class T>
std::string FormatNumber(T v) {
  // Roomy enough for any int (at most 11 characters) and any float in shortest form.
  char buf[32];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ptr);
}

}  // namespace

// Relies on PrefValue listing int, float and std::string in the order of PrefType's 0, 1 and 2.
PrefType TypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

std::string EncodeValue(const PrefValue& value) {
  switch (TypeOf(value)) {
    case PrefType::integer: return FormatNumber(std::get<int>(value));
    case PrefType::real: return FormatNumber(std::get<float>(value));
    case PrefType::text: return std::get<std::string>(value);
  }
  return {};
}

std::optional<PrefValue> DecodeValue(int type, std::string_view text) {
  switch (static_cast<PrefType>(type)) {
    case PrefType::integer: return ParseNumber<int>(text);
    case PrefType::real: return ParseNumber<float>(text);
    case PrefType::text: return PrefValue(std::string(text));
  }
  return std::nullopt;
}

}  // namespace vc
