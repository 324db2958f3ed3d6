/*
 * Holds the few functions behind the shared state: difficulty names in both directions, the over
 * choices and title-casing.
 */
#include "state/game_controller.h"

#include <algorithm>

namespace vc {

std::string_view DifficultyName(DifficultyMode mode) {
  switch (mode) {
    case DifficultyMode::easy: return "easy";
    case DifficultyMode::medium: return "medium";
    case DifficultyMode::hard: return "hard";
  }
  // Reached only by a value outside the enumerators.
  return "medium";
}

std::optional<DifficultyMode> ParseDifficulty(std::string_view text) {
  // Searching through DifficultyName keeps both directions in step; the match is case-sensitive.
  for (DifficultyMode mode : {DifficultyMode::easy, DifficultyMode::medium, DifficultyMode::hard})
    if (DifficultyName(mode) == text) return mode;
  return std::nullopt;
}

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Order matters, since saved indices point into it: index 3 means 20 overs.
void GameController::InitializeOvers() { Overs = {3, 5, 10, 20, 30, 50, 15, 30, 60, 90}; }

std::string GameController::FirstLetterCaps(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = std::min(text.find(' ', start), text.size());
    // An empty word marks a leading or repeated space: "new  BALL" gives "New ", skips one, then
    // adds "Ball".
    if (end > start) {
      out += AsciiUpper(text[start]);
      for (size_t i = start + 1; i < end; ++i) out += AsciiLower(text[i]);
      if (end < text.size()) out += ' ';
    }
    start = end + 1;
  }
  return out;
}

}  // namespace vc
