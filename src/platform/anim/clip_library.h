#pragma once
// The clips of the game by name: loaded from JSON files (assets/clips/*.json) or made in code.
//
// A file holds a list of clips:
//   {"clips": [{
//     "name": "run",
//     "frames": 20,                      length in frames at 25 a second
//     "wrap": "loop",                    "once" (the default), "loop", "pingPong" or "clampForever"
//     "channels": {
//       "pelvis": {                      path below the animated object; "" is the object itself
//         "position": [[0, 0, 0.95, 0], [10, 0, 1.0, 0]],      [frame, x, y, z]
//         "rotation": [[0, 0, 0, 0], [10, 5, 0, 0]],           [frame, x, y, z] Euler degrees, or
//                                                              [frame, x, y, z, w] a quaternion
//         "scale": [[0, 1, 1, 1]]
//       }
//     },
//     "events": [{"frame": 12, "method": "FootDown"}]
//   }]}
// Frames may be fractional. Loading fails, naming the file and the clip, on unreadable JSON, a missing or
// ill-typed entry, a key out of the clip, or a name already known; the clips read before the fault stay.

#include <map>
#include <string>
#include <string_view>

#include "platform/anim/clip.h"
#include "platform/core/engine.h"

namespace vc {

class ClipLibrary : public EngineSystem {
 public:
  // Loads every clip of a file; false (logged) on the first fault.
  bool LoadFile(const std::string& path);
  // Loads every .json file of a folder, in name order; false (logged) when the folder is missing or a file
  // fails (the other files still load).
  bool LoadFolder(const std::string& folder);
  // Adds a clip made in code; false (logged) when its name is taken.
  bool Add(ClipPtr clip);

  // The clip of that name; null when there is none.
  ClipPtr Find(std::string_view name) const;
  // The clip of that name, or null and a logged error naming `requiredBy` (the file that asks for it).
  ClipPtr Require(std::string_view name, std::string_view requiredBy) const;
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace vc
