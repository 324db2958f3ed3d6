#pragma once
// The one fixed text form of every number and truth value that the game stores: the same on every device
// and under every locale. Integers are plain decimal with a leading '-' when negative; floats are the
// shortest decimal text that reads back to the same float ("0.5", "1", "0.7"); truth values are "True" and
// "False". Readers accept white space (space, tab, CR, LF) around the value and nothing else.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

void AppendInt(std::string& out, int value);
void AppendFloat(std::string& out, float value);
inline void AppendBool(std::string& out, bool value) { out += value ? "True" : "False"; }

inline std::string IntText(int value) {
  std::string out;
  AppendInt(out, value);
  return out;
}
inline std::string FloatText(float value) {
  std::string out;
  AppendFloat(out, value);
  return out;
}

// Empty when the text is not a whole 32-bit integer.
std::optional<int> ParseInt(std::string_view text);
// Empty when the text is not a finite float.
std::optional<float> ParseFloat(std::string_view text);
// Empty unless the text is "True" or "False".
std::optional<bool> ParseBool(std::string_view text);

}  // namespace vc
