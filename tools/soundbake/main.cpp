// Bakes every sound clip of the game into a folder of Ogg Vorbis files, or checks the clips baked there.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>

#include "bake.h"

// Runs one of two modes on the same plan: measure the clips baked earlier, or make them. Exit
// status 0 means success in both, so a build can depend on it.
int main(int argc, char** argv) {
  vc::bake::Folders folders;
  std::string stamp;
  int jobs = 4;
  bool check = false;
  CLI::App app("Bakes the game's sounds");
  app.add_option("--data", folders.data, "folder of commentary.json and music.json")->required();
  app.add_option("--out", folders.out, "folder the clips go to")->required();
  app.add_option("--work", folders.work, "folder of intermediate files")->required();
  app.add_option("--soundfont", folders.soundFont, "General MIDI sound font for the music");
  app.add_option("--jobs", jobs, "clips made at once");
  app.add_option("--stamp", stamp, "file written when the bake succeeds");
  app.add_flag("--check", check, "measure the baked clips instead of baking");
  // Returns from main on bad arguments and on --help, so nothing below sees half-filled folders.
  CLI11_PARSE(app, argc, argv);

  std::string error;
  auto plan = vc::bake::Plan(folders, error);
  if (!plan) {
    fmt::print(stderr, "soundbake: {}\n", error);
    return 1;
  }
  // Leaves before the timer and the stamp, so a check never writes the stamp.
  if (check) return vc::bake::Check(*plan, folders) ? 0 : 1;
  auto start = std::chrono::steady_clock::now();
  if (!vc::bake::Bake(*plan, folders, jobs)) return 1;
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  fmt::print("soundbake: {} clips in {:.1f} s\n", plan->size(), took.count());
  // Reached only after a successful bake; a failed one leaves an earlier stamp as it was.
  if (!stamp.empty()) std::ofstream(stamp) << plan->size() << " clips\n";
  return 0;
}
