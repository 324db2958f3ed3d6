#pragma once
// Camera moves as clips, from assets/art/camera_clips.json: keys of where the camera stands and what it
// looks at, and events by frame. They move the camera's own object (the empty channel path).

#include <string>
#include <vector>

#include "platform/anim/clip.h"

namespace vc {

// False, with `error` naming the file and the clip, when the file is unreadable or a clip has no keys.
bool LoadCameraClips(std::vector<ClipPtr>& out, std::string& error);

}  // namespace vc
