#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace vc {

struct Options {
  std::string dataDir;  // empty: the XDG data folder
  uint64_t seed = 0;    // 0: from the clock
  bool seedGiven = false;
  int width = 1280, height = 720;
  bool fullscreen = false;
};

struct ParsedOptions {
  std::optional<Options> options;  // empty when the program should exit
  int exitCode = 0;                // for --help, --version or a bad argument
  std::string output;              // what to print before exiting
};

// Parses the game's arguments: --data-dir, --seed, --size WxH, --fullscreen, --version, --help.
ParsedOptions ParseOptions(int argc, const char* const* argv);

// "1280x720" -> 1280, 720; false for anything else (each side 320 to 7680).
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace vc
