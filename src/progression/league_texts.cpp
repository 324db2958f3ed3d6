/*
 * Converts the league's saved progress between text and structs. Each parser cuts its text with
 * Split: a row, progress or bracket with a wrong piece count or a bad number is refused whole,
 * while a fixture falls back to -1 piece by piece. Fields are known by position alone, so a Text
 * and its Parse must change together.
 */
#include "progression/league_texts.h"

#include "platform/core/format.h"

#include <array>

#include "platform/core/numbers.h"

namespace vc {
namespace {

// Takes off the one plus that NetRunRateText writes; a minus goes on to ParseFloat as it is.
std::optional<float> ParseSigned(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return ParseFloat(text);
}

}  // namespace

// Empty pieces are kept, so n delimiters give n + 1 pieces: "3$" cut at '$' gives "3" and "", and
// an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string OversText(float overs) { return Format("{:.7g}", overs); }

float StoredOvers(float overs) { return ParseFloat(OversText(overs)).value_or(overs); }

std::string NetRunRateText(double rate) {
  // Only an exact zero goes unsigned; a tiny positive rate still gets its plus.
  if (rate == 0) return "0";
  return (rate > 0 ? "+" : "") + FixedText(rate, 3);
}

std::optional<PointsTableRow> PointsTableRow::Parse(std::string_view text) {
  std::vector<std::string> f = Split(text, '&');
  if (f.size() != 11) return std::nullopt;
  // Pieces 6, 8 and 10 are floats and are skipped here, so ints[6] is runsScored from f[7] and
  // ints[7] is runsConceded from f[9].
  std::array<std::optional<int>, 8> ints = {ParseInt(f[0]), ParseInt(f[1]), ParseInt(f[2]), ParseInt(f[3]),
                                            ParseInt(f[4]), ParseInt(f[5]), ParseInt(f[7]), ParseInt(f[9])};
  std::optional<float> rate = ParseSigned(f[6]), faced = ParseFloat(f[8]), bowled = ParseFloat(f[10]);
  for (const auto& i : ints)
    if (!i) return std::nullopt;
  if (!rate || !faced || !bowled) return std::nullopt;
  return PointsTableRow{*ints[0], *ints[1], *ints[2], *ints[3], *ints[4], *ints[5],
                        *rate,    *ints[6], *faced,   *ints[7], *bowled};
}

std::string PointsTableRow::Text() const {
  return Format("{}&{}&{}&{}&{}&{}&{}&{}&{}&{}&{}", played, won, lost, tied, noResult, points,
                NetRunRateText(netRunRate), runsScored, OversText(oversFaced), runsConceded, OversText(oversBowled));
}

std::optional<LeagueProgress> LeagueProgress::Parse(std::string_view text) {
  std::vector<std::string> f = Split(text, '|');
  if (f.size() != 5) return std::nullopt;
  std::optional<int> stage = ParseInt(f[0]), team = ParseInt(f[1]), own = ParseInt(f[2]);
  // The stage has no range check. A '|' inside the winners or results would raise the piece count
  // and lose the whole record.
  if (!stage || !team || !own || *team < 0 || *own < 0) return std::nullopt;
  return LeagueProgress{*stage, *team, *own, f[3], f[4]};
}

std::string LeagueProgress::Text() const {
  return Format("{}|{}|{}|{}|{}", stage, myTeam, ownMatches, winners, results);
}

Fixture Fixture::Parse(std::string_view text) {
  std::vector<std::string> pieces = Split(text, '-');
  Fixture f;
  if (!pieces.empty()) f.a = ParseInt(pieces[0]).value_or(-1);
  if (pieces.size() > 1) f.b = ParseInt(pieces[1]).value_or(-1);
  return f;
}

std::optional<PlayoffBracket> PlayoffBracket::Parse(std::string_view text) {
  std::vector<std::string> f = Split(text, '&');
  if (f.size() != 4) return std::nullopt;
  // "2-3|0-5##" gives "2-3|0-5" and two empty rounds, so both '#' must be there even before the
  // later rounds have fixtures.
  std::vector<std::string> rounds = Split(f[3], '#');
  std::optional<int> stage = ParseInt(f[0]), team = ParseInt(f[1]), index = ParseInt(f[2]);
  if (rounds.size() != 3 || !stage || !team || !index || *team < 0 || *index < 0) return std::nullopt;
  return PlayoffBracket{*stage, *team, *index, rounds[0], rounds[1], rounds[2]};
}

std::string PlayoffBracket::Text() const {
  return Format("{}&{}&{}&{}#{}#{}", stage, myTeam, index, round1, round2, final);
}

}  // namespace vc
