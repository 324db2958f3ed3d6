#pragma once
// The figures the in-match screens print, as pure functions of the records: overs, rates, strike rates,
// bowler types, short names and the "#"/"$" templates. Counts are never negative in a match; a negative
// count prints as the arithmetic gives it.

#include <string>
#include <string_view>

namespace vc {

// Whole overs "." remaining balls of a legal-ball count: 13 reads "2.1", 0 reads "0.0".
std::string OversText(int balls);
// A figure rounded to hundredths, halves to the even neighbour, in the shortest form: 8.333 "8.33",
// 7.5 "7.5", 6 "6".
std::string RoundedFigure(float value);
// Runs conceded per six balls, rounded as RoundedFigure; "0" when no ball was bowled.
std::string EconomyText(int runs, int balls);
// Runs per hundred balls cut toward zero, the batting card's form; 0 when no ball was faced.
int StrikeRateWhole(int runs, int balls);
// Runs per hundred balls rounded as RoundedFigure, the dismissed-batsman card's form; "0" with no ball.
std::string StrikeRateText(int runs, int balls);
// Runs per over with exactly two decimals; "0.00" when there is no over to divide by.
std::string RateText(float runs, float overs);
// The first ten characters of a name.
std::string StripName(std::string_view name);
// The bowler type of a bowling rank "0" to "3" and a hand ("L" for left); "-" for any other rank.
std::string BowlerTypeText(std::string_view rank, std::string_view hand);
// Every "#" replaced by `first`, then every "$" by `second`; empty when the text holds no "#".
std::string FillMarks(std::string_view text, std::string_view first, std::string_view second = {});
// "CLOSED FIELD3" for presets 1 to 10, "OPEN FIELD1" for 11 to 25.
std::string PresetLabel(int preset);
// ASCII letters in upper case.
std::string Upper(std::string_view text);

// Balls one bowler may bowl in an innings of `overs` overs: a fifth of its balls, cut to a whole number.
int BowlerQuota(int overs);
// Overs of the opening spell, in which the first two bowlers alternate: a fifth of the innings, cut.
int OpeningSpellOvers(int overs);

}  // namespace vc
