/*
 * Turns the JSON list of camera moves into animation clips: each key becomes a position and a
 * rotation on the clip's own channel, the rotation worked out from the point looked at, and frame
 * numbers become seconds.
 */
#include "presentation/camera_clips.h"

#include "platform/app/resources.h"
#include "platform/core/data_file.h"
#include "platform/core/format.h"

namespace vc {

namespace {

Vec3 Point(const Json& j) {
  // Anything but an array of three gives the origin, so a malformed point does not stop the load.
  if (!j.is_array() || j.size() != 3) return Vec3(0);
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

ClipPtr ReadClip(const Json& c) {
  auto clip = std::make_shared<Clip>(c.value("name", ""), c.value("frames", 1) / kClipFramesPerSecond);
  ClipChannel& self = clip->Channel("");
  for (const Json& k : Entries(c, "keys")) {
    const float t = k.value("frame", 0.0f) / kClipFramesPerSecond;
    const Vec3 at = Point(k["position"]), look = Point(k["look"]);
    self.AddPosition(t, at);
    self.AddRotation(t, LookRotation(glm::normalize(look - at)));
  }
  for (const Json& e : Entries(c, "events"))
    clip->AddEvent(e.value("frame", 0.0f) / kClipFramesPerSecond, e.value("method", ""));
  return clip;
}

}  // namespace

bool LoadCameraClips(std::vector<ClipPtr>& out, std::string& error) {
  const std::string path = Resources::Path("art/camera_clips.json").string();
  Json j;
  if (!ReadJsonFile(path, j, error)) return false;
  for (const Json& c : Entries(j, "clips")) {
    if (Entries(c, "keys").empty() || c.value("name", "").empty()) {
      error = Format("{}: clip \"{}\" has no name or no keys", path, c.value("name", ""));
      return false;
    }
    // Clips read before a bad one stay in `out` when the load then fails.
    out.push_back(ReadClip(c));
  }
  return true;
}

}  // namespace vc
