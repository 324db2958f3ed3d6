/*
 * Turns the argument list into either a filled Options or an exit code with text to print. CLI11
 * writes into locals while it parses; the size arrives as text and goes through ParseSize
 * afterwards.
 */
#include "platform/app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "platform/app/version.h"

namespace vc {

bool ParseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* b = text.data();
  auto r1 = std::from_chars(b, b + x, w);
  auto r2 = std::from_chars(b + x + 1, b + text.size(), h);
  // Both numbers must fill their side completely: "1280x720p" stops at the p and fails, and
  // "1280x" has no second number.
  if (r1.ec != std::errc() || r1.ptr != b + x || r2.ec != std::errc() || r2.ptr != b + text.size()) return false;
  if (w < 320 || h < 240 || w > 7680 || h > 4320) return false;
  width = w;
  height = h;
  return true;
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App app{"Velmoran Cricket"};
  app.set_version_flag("--version", std::string("Velmoran Cricket ") + kVersion);
  Options o;
  std::string size;
  app.add_option("--data-dir", o.dataDir, "Folder for the saved game (default: the XDG data folder)");
  auto* seed = app.add_option("--seed", o.seed, "Seed for the match's random numbers");
  app.add_option("--size", size, "Window size, WxH (default 1280x720)");
  app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  ParsedOptions result;
  try {
    // CLI11 reports --help and --version as exceptions too, so they leave through the catch with
    // the exit code it picks.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out, err;
    result.exitCode = app.exit(e, out, err);
    result.output = out.str() + err.str();
    return result;
  }
  if (!size.empty() && !ParseSize(size, o.width, o.height)) {
    result.exitCode = 2;
    result.output = "--size: expected WxH, for example 1280x720\n";
    return result;
  }
  // Counting occurrences tells an explicit --seed 0 from no seed at all.
  o.seedGiven = seed->count() > 0;
  result.options = o;
  return result;
}

}  // namespace vc
