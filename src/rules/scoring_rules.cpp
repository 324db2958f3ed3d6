/*
 * Turns names, ball counts and delivery reports into the short texts and verdicts of the scoring.
 * A name is split at its spaces and rebuilt in two forms, a delivery is tested case by case until
 * one fits, and milestones are judged from the batsman's runs and flags. Results depend on the
 * arguments alone, and storing them is left to the caller.
 */
#include "rules/scoring_rules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/fielding/ball_report.h"
#include "state/team_info.h"

namespace vc {

namespace {

constexpr size_t kNameLength = 12;

// Begins with one empty piece, so the last piece can be read even for an empty name; a double
// space leaves an empty piece in between.
std::vector<std::string> SplitAtSpaces(std::string_view text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ' ')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::string Capitalised(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// Rows by match length (indexes 0-1, 2-3, 4 on), columns by difficulty (easy, medium, hard).
constexpr std::array<std::array<float, 3>, 3> kConfidenceMultiplier = {{{4, 6, 8}, {6, 9, 12}, {8, 12, 16}}};

}  // namespace

FormattedName FormatName(std::string_view name) {
  std::vector<std::string> parts = SplitAtSpaces(name);
  FormattedName out{GameController::FirstLetterCaps(name), ""};
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    out.scoreboardName += static_cast<char>(std::toupper(static_cast<unsigned char>(parts[i][0])));
    out.scoreboardName += ' ';
  }
  if (!parts.back().empty()) out.scoreboardName += Capitalised(parts.back());
  out.playerName = out.playerName.substr(0, kNameLength);
  out.scoreboardName = out.scoreboardName.substr(0, kNameLength);
  return out;
}

std::string TrimLastSpaces(std::string name) {
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string OverText(int balls) { return std::to_string(balls / 6) + "." + std::to_string(balls % 6); }

float RunsPerOver(int runs, int balls) {
  if (balls <= 0) return 0;
  int hundredths = static_cast<int>(static_cast<float>(runs) / static_cast<float>(balls) * 6 * 100);
  const int whole = hundredths / 100;  // cut to a whole number, as the rules read it
  return static_cast<float>(whole);
}

// Both round down: 5 overs give a power play limit of 1 and slog overs from 4.
int PowerPlayOver(int overs) { return static_cast<int>(std::floor(overs * 0.3)); }
int SlogOverValue(int overs) { return overs - static_cast<int>(std::floor(overs * 0.2)); }

std::optional<BallListEntry> BallEntry(const BallReport& r, bool overStep, bool wide, bool keeperMissed) {
  auto runsOr = [&](int runs) { return r.isWicket ? std::string("W") : std::to_string(runs); };
  if (r.validBall == 1) {
    if (r.isWicket) return BallListEntry{"W", " "};
    bool byesToRope = r.extraRun > 3 && keeperMissed;
    return BallListEntry{std::to_string(r.runsScored + r.extraRun), byesToRope ? "b" : " "};
  }
  // Tested before either flag alone, so a delivery that is both is marked nb. One extra is taken
  // off first: extraRun 5 shows 4.
  if (overStep && wide) return BallListEntry{runsOr(r.extraRun - 1), "nb"};
  if (overStep) return BallListEntry{runsOr(r.runsScored), "nb"};
  if (wide) return BallListEntry{runsOr(r.extraRun - 1), "wd"};
  return std::nullopt;
}

bool checkForCelebration(const PlayerInfo& player) {
  int runs = player.BatsmanList.RunsScored;
  // The flags pick the stage: 50 to 55 suits the first, 100 to 105 the second, and windows from
  // 150 on the last.
  if (!player.reachedHalfCentury) return InMilestoneWindow(runs) && runs >= 50;
  if (!player.reachedCentury) return runs % 100 < 6 && runs >= 100;
  if (!InMilestoneWindow(runs) || player.scoredHundredPlus) return false;
  return runs >= 150;
}

float setConfidence(int runs, bool wicket, DifficultyMode difficulty, int oversSelectedIndex) {
  if (runs == 6) return 0;
  if (runs == 0) return wicket ? -1.f : 0.f;
  int row = oversSelectedIndex <= 1 ? 0 : oversSelectedIndex <= 3 ? 1 : 2;
  int column = difficulty == DifficultyMode::easy ? 0 : difficulty == DifficultyMode::hard ? 2 : 1;
  // Medium difficulty at index 2 divides by 9, so 4 runs give 13.3, raised to 14.
  return std::ceil(30.f / kConfidenceMultiplier[row][column] * static_cast<float>(runs));
}

}  // namespace vc
