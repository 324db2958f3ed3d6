#pragma once
// Camera moves written as keys, and their baking into clips that move the camera's own object.
//
// assets/art/camera_clips.json:
//   {"clips": [{"name": "Before_Match", "frames": 200, "keys": [{"frame": 0, "at": [115, 80, 0], "look": [0, 0, 0]}],
//     "events": [{"frame": 200, "method": "ZoomToStriker"}]}]}
// "at" is the camera's place and "look" the point it looks at, both in its parent's space (the pivot it
// hangs from). Between keys both follow a smooth curve through the keys, easing into the first and the last;
// the camera stays upright. Clips are baked at 25 frames a second; faults name the file and the clip.
#include <string>
#include <vector>

#include "platform/anim/clip.h"

namespace vc::art {

// Every camera clip of the assets; false, with `error`, on a missing or malformed file or clip.
bool LoadCameraClips(std::vector<ClipPtr>& out, std::string& error);
// The same from one file.
bool LoadCameraClipFile(const std::string& path, std::vector<ClipPtr>& out, std::string& error);

}  // namespace vc::art
