#pragma once
// A stored preference value and its text form. Numbers are written in one fixed form whatever the locale:
// integers in decimal, floats in the shortest decimal form that reads back to the same float.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vc {

using PrefValue = std::variant<int, float, std::string>;

// The stored type code; its numbers are part of the file format.
enum class PrefType : uint8_t { integer = 0, real = 1, text = 2 };

PrefType TypeOf(const PrefValue& value);
std::string EncodeValue(const PrefValue& value);
// Empty when the text is not a whole number of that type, or the type code is unknown.
std::optional<PrefValue> DecodeValue(int type, std::string_view text);

}  // namespace vc
