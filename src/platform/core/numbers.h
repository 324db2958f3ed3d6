#pragma once
// Numbers as text, in one fixed form whatever the locale: '.' for the decimal point, no grouping. Whatever
// the game stores or shows as a number goes through these, so a change of locale cannot spoil a save.
// Integers are plain decimal with a leading '-' when negative; floats are the shortest text that reads
// back as the same float ("0.5", "1", "0.7"); truth values are "True" and "False". Readers accept white
// space (space, tab, CR, LF) around the value and nothing else.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

void AppendInt(std::string& out, long long value);
void AppendFloat(std::string& out, float value);
inline void AppendBool(std::string& out, bool value) { out += value ? "True" : "False"; }

inline std::string IntText(long long value) {
  std::string out;
  AppendInt(out, value);
  return out;
}
inline std::string FloatText(float value) {
  std::string out;
  AppendFloat(out, value);
  return out;
}
// Exactly `decimals` digits after the point, rounded half away from zero ("7.50" for 7.5 with 2).
std::string FixedText(double value, int decimals);

// Empty when the text is not a whole 32-bit integer.
std::optional<int> ParseInt(std::string_view text);
// Empty when the text is not a finite float (or double).
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// Empty unless the text is "True" or "False".
std::optional<bool> ParseBool(std::string_view text);

}  // namespace vc
