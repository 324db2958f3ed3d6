#pragma once
// The pure rules under the match: names as the score strip shows them, overs and rate texts, the ball
// list's entry for a delivery, the milestone test and the loft meter's growth. Nothing here reads or writes
// the game state.

#include <optional>
#include <string>
#include <string_view>

#include "state/game_controller.h"

namespace vc {

struct BallReport;
struct PlayerInfo;

// A player's name as the cards show it: each word capitalised, runs of spaces dropped, cut to 12
// characters; and the short name, the initial of every piece of the split but the last, then the last
// piece whole (an empty last piece after a trailing space leaves only initials), also cut to 12.
struct FormattedName {
  std::string playerName, scoreboardName;
};
FormattedName FormatName(std::string_view name);
// Removes the trailing spaces that a cut at 12 may leave.
std::string TrimLastSpaces(std::string name);

// Whole overs "." balls of a legal-ball count: 75 gives "12.3".
std::string OverText(int balls);
// Runs per six balls, cut to a whole number as the strip shows it; 0 with no balls.
float RunsPerOver(int runs, int balls);
// Overs before this one are the power play; from the second one on the slog overs.
int PowerPlayOver(int overs);
int SlogOverValue(int overs);

// One entry of the over's ball list: the text and its suffix (" " shows none, "b", "nb", "wd").
struct BallListEntry {
  std::string ball, suffix;
};
// `overStep` and `wide` are the engine's flags for the delivery; `keeperMissed` its keeper's "catchMissed".
std::optional<BallListEntry> BallEntry(const BallReport& report, bool overStep, bool wide, bool keeperMissed);

// A window: the first six runs past a multiple of fifty.
inline bool InMilestoneWindow(int runs) { return runs % 50 <= 5; }
// The ball just scored starts a celebration for this batsman.
bool checkForCelebration(const PlayerInfo& player);

// The loft meter's change in a Test match after a ball of `runs`: 0 for a six, -1 for a dot that took a
// wicket, else ceil(30 / m * runs) with m from the match length's row and the difficulty's column.
float setConfidence(int runs, bool wicket, DifficultyMode difficulty, int oversSelectedIndex);

}  // namespace vc
