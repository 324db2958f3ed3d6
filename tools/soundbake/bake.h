#pragma once
// The plan of every clip the game plays, how each is made, and the two runs over it: the bake, and the
// check of what the bake left.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wave.h"

namespace vc::bake {

enum class Kind { click, effect, sting, loop, speech };

struct Folders {
  std::filesystem::path data;       // commentary.json and music.json
  std::filesystem::path out;        // the clips, <out>/<path>.ogg
  std::filesystem::path work;       // intermediate files, removed after a bake that succeeds
  std::filesystem::path soundFont;  // for the music
};

struct Clip {
  std::string path;  // as the game names it, "Sound/BatSound"
  Kind kind;
  // Makes the samples, levels aside; false with the reason in the text.
  std::function<bool(const Folders&, Sound&, std::string&)> make;
  std::optional<double> rmsDb;  // a bed is set by its loudness, the rest by their peak
};

// Every clip: the effects, the pieces of music.json and the lines of commentary.json. Empty, with the
// reason, when a data file is missing or malformed or two commentary clips share a line.
std::optional<std::vector<Clip>> Plan(const Folders& folders, std::string& error);

// Makes and encodes every clip on up to `jobs` threads; false when any failed (each failure is printed).
bool Bake(const std::vector<Clip>& plan, const Folders& folders, int jobs);
// Decodes every baked clip and prints its levels; false when one is missing, of an odd length, too loud,
// a loop that does not join, or speech that does not stand above the crowd bed.
bool Check(const std::vector<Clip>& plan, const Folders& folders);

}  // namespace vc::bake
