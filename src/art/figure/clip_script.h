#pragma once
// Clips written as key poses, and their baking into platform clips.
//
// Poses live in assets/art/poses/*.json:  {"poses": {"stance": {"from": "standing", "pelvis": [0, 0.9, 0]}}}
// where "from" starts from another pose (any file) and the other entries set names of pose.h.
// Clips live in assets/art/clips/*.json:
//   {"clips": [{"name": "run", "role": "fielder", "frames": 16, "wrap": "loop", "speed": 6.5,
//     "keys": [{"frame": 0, "pose": "runContact", "mirror": false, "set": {"gaze": [0, 1.6, 9]},
//               "plant": ["footL"]}],
//     "events": [{"frame": 4, "method": "FootDown"}]}]}
//
// Between keys every name follows a smooth curve that never overshoots a key; a loop leaves its last frame
// unkeyed (the first key comes round again), a clip that stops eases into its first and last keys. "plant"
// moves a name evenly in a straight line to the next key (a foot on the ground). "mirror" takes the pose's
// other side; a key's "plant" and "set" name the pose as written, before mirroring. A clip's "turn" turns
// all its poses by that many degrees of yaw (a batsman's poses are written facing the bowler, and the match
// turns him side-on). "speed" is how fast the ground passes under a running figure, in metres a second
// along -z: its planted feet move with it. A key's "at" moves the whole pose by that much (after mirroring and
// turning): a run-up or a dive carries the body away from the figure's place. "role" is one role or a list of
// them (the bowler fields with some of the fielders' clips). Faults name the file and the pose or clip.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/figure/pose.h"
#include "platform/anim/clip.h"

namespace vc::art {

class PoseBook {
 public:
  // Reads every pose of a file; false, with `error`, on bad JSON or a name met twice.
  bool LoadFile(const std::string& path, std::string& error);
  // The pose with its "from" chain applied; nothing when the name or a link is unknown or circular.
  std::optional<Pose> Resolve(const std::string& name) const;

 private:
  struct Entry {
    std::string from;
    Pose values;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

struct ClipKey {
  float frame;
  Pose pose;
  std::set<std::string> plants;  // names that move in a straight line, at an even speed, to the next key
};

struct ClipScript {
  std::string name;
  std::string role;
  int frames = 1;
  WrapMode wrap = WrapMode::once;
  float speed = 0;
  std::vector<ClipKey> keys;      // in frame order, at least one
  std::vector<ClipEvent> events;  // times in frames
};

// Reads every clip of a file, appending to `out` (one script for each of a clip's roles); false, with `error`,
// on the first fault.
bool LoadClipScripts(const std::string& path, const PoseBook& poses, std::vector<ClipScript>& out, std::string& error);
// Every pose and clip file of the assets (art/poses, art/clips); false, with `error`, on the first fault.
bool LoadAllClipScripts(std::vector<ClipScript>& out, std::string& error);

// The pose at a frame, between the keys.
Pose PoseAt(const ClipScript& script, float frame);
// One key per frame for every bone, at 25 frames a second, with the events.
ClipPtr Bake(const ClipScript& script);

}  // namespace vc::art
