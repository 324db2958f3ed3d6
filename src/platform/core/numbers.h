#pragma once
// Numbers as text, always in one fixed form whatever the locale: '.' for the decimal point, no grouping.
// What the game stores or shows as a number goes through these, so a change of locale cannot spoil a save.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

std::string FormatInt(long long value);
// Exactly `decimals` digits after the point, rounded half away from zero ("7.50" for 7.5 with 2).
std::string FormatFixed(double value, int decimals);
// The shortest text that reads back as the same float ("7.5", "0.1", "120", "1e-05").
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// The whole text must be the number (surrounding spaces allowed); empty otherwise, or on overflow.
std::optional<long long> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace vc
