#pragma once
// The league's stored texts, each parsed here and nowhere else. A text that does not parse is logged by the
// caller's key and counts as absent.
//
// PointsTableRow: "played&won&lost&tied&noResult&points&netRunRate&runsScored&oversFaced&runsConceded&
//   oversBowled"; the rate is "+0.500", "-1.250" or "0"; overs are decimal floats of up to seven significant
//   digits ("36.83333"). A table is every row followed by "|".
// LeagueProgress: "stage|myTeam|ownMatches|winners|results", winners each followed by "$" and result
//   sentences each followed by "&" ("0|3|1|3$|You WON by 12 runs.&").
// PlayoffBracket: "stage&myTeam&index&round1#round2#final"; a round is fixtures joined by "|", a fixture
//   team indexes joined by "-" ("1&3&0&2-3|0-5##"); a fixture being filled ends in "-".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

std::vector<std::string> Split(std::string_view text, char delimiter);

// Overs as stored: the float written and read back with seven significant digits.
std::string OversText(float overs);
float StoredOvers(float overs);
std::string NetRunRateText(double rate);

struct PointsTableRow {
  int played = 0, won = 0, lost = 0, tied = 0, noResult = 0, points = 0;
  float netRunRate = 0;  // as stored, three decimals
  int runsScored = 0;
  float oversFaced = 0;
  int runsConceded = 0;
  float oversBowled = 0;

  static std::optional<PointsTableRow> Parse(std::string_view text);
  std::string Text() const;
};

struct LeagueProgress {
  int stage = 0;
  int myTeam = 0;
  int ownMatches = 0;
  std::string winners;
  std::string results;

  static std::optional<LeagueProgress> Parse(std::string_view text);
  std::string Text() const;
};

// The first two "-" pieces of a fixture; -1 where a piece is missing or not a number.
struct Fixture {
  int a = -1, b = -1;
  static Fixture Parse(std::string_view text);
  bool Has(int team) const { return team >= 0 && (a == team || b == team); }
};

struct PlayoffBracket {
  int stage = 1;
  int myTeam = 0;
  int index = 0;
  std::string round1, round2, final;

  static std::optional<PlayoffBracket> Parse(std::string_view text);
  std::string Text() const;
  // Rounds 1 to 3 (3 is the final).
  std::string& Round(int round) { return round == 1 ? round1 : round == 2 ? round2 : final; }
};

}  // namespace vc
