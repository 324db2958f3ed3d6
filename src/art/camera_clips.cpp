/*
 * Turns camera moves written as a few keys into clips holding a position and a rotation for every
 * frame. Each entry of the file goes through ReadClip, which checks all its keys and then samples
 * two curves, the camera's place and its target, with Through. The checks come first because the
 * curve relies on at least one key and on rising frames. Loading stops at the first bad clip, and
 * the good ones before it stay in the caller's list.
 */
#include "art/camera_clips.h"

#include <algorithm>

#include "platform/app/resources.h"
#include "platform/core/data_file.h"
#include "platform/core/format.h"

namespace vc::art {
namespace {

struct CameraKey {
  float frame;
  Vec3 at, look;
};

// Writes `out` only when the value is an array of exactly three numbers.
bool ReadPoint(const Json& k, const char* name, Vec3& out) {
  if (!k.contains(name)) return false;
  const Json& v = k[name];
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return false;
  out = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  return true;
}

// Catmull-Rom through the keys, flat at the two ends so that a move starts and stops gently.
Vec3 Through(const std::vector<CameraKey>& keys, Vec3 CameraKey::*value, float frame) {
  // Outside the keys the nearest one holds, which also covers a clip with a single key. Past these
  // two lines there is a key on either side of `frame`, so the search below can't run off the end.
  if (frame <= keys.front().frame) return keys.front().*value;
  if (frame >= keys.back().frame) return keys.back().*value;
  size_t i = 0;
  while (keys[i + 1].frame <= frame) ++i;
  const CameraKey &a = keys[i], &b = keys[i + 1];
  // The slope at a key, per frame, taken across its neighbours: with x at 0, 10 and 40 on frames
  // 0, 50 and 200, the middle key's slope is 40 / 200 = 0.2.
  auto tangent = [&](size_t j) {
    if (j == 0 || j + 1 == keys.size()) return Vec3(0);
    return (keys[j + 1].*value - keys[j - 1].*value) / (keys[j + 1].frame - keys[j - 1].frame);
  };
  float span = b.frame - a.frame, u = (frame - a.frame) / span;
  // Hermite weights. Halfway, at u = 0.5, the two keys count 0.5 each and the slopes 0.125 and
  // -0.125; the slopes are multiplied by the span because they are per frame while u runs from 0
  // to 1.
  float h00 = 2 * u * u * u - 3 * u * u + 1, h10 = u * u * u - 2 * u * u + u;
  float h01 = -2 * u * u * u + 3 * u * u, h11 = u * u * u - u * u;
  return a.*value * h00 + tangent(i) * (h10 * span) + b.*value * h01 + tangent(i + 1) * (h11 * span);
}

bool ReadClip(const Json& c, ClipPtr& out, std::string& why) {
  std::string name = c.value("name", "");
  int frames = c.value("frames", 0);
  std::vector<CameraKey> keys;
  for (const Json& k : Entries(c, "keys")) {
    CameraKey key{k.value("frame", 0.0f), {}, {}};
    if (!ReadPoint(k, "at", key.at) || !ReadPoint(k, "look", key.look) || key.at == key.look) {
      why = Format("the key at frame {} needs an \"at\" and a different \"look\", each [x, y, z]", key.frame);
      return false;
    }
    // Equal frames are refused too, since Through divides by the gap between keys.
    if (!keys.empty() && key.frame <= keys.back().frame) {
      why = Format("the key at frame {} is out of order", key.frame);
      return false;
    }
    keys.push_back(key);
  }
  // The last key may come before the end; the camera then rests there for the remaining frames.
  if (name.empty() || frames < 1 || keys.empty() || keys.back().frame > frames) {
    why = "needs a name, frames above 0 and keys within them";
    return false;
  }
  auto clip = std::make_shared<Clip>(name, frames / kClipFramesPerSecond);
  ClipChannel& self = clip->Channel("");
  // Both ends are sampled, so 200 frames give 201 samples.
  for (int f = 0; f <= frames; ++f) {
    Vec3 at = Through(keys, &CameraKey::at, static_cast<float>(f)),
         look = Through(keys, &CameraKey::look, static_cast<float>(f));
    self.AddPosition(f / kClipFramesPerSecond, at);
    self.AddRotation(f / kClipFramesPerSecond, LookRotation(glm::normalize(look - at)));
  }
  for (const Json& e : Entries(c, "events"))
    clip->AddEvent(e.value("frame", 0.0f) / kClipFramesPerSecond, e.value("method", ""));
  out = clip;
  return true;
}

}  // namespace

bool LoadCameraClipFile(const std::string& path, std::vector<ClipPtr>& out, std::string& error) {
  Json j;
  if (!ReadJsonFile(path, j, error)) return false;
  for (const Json& c : Entries(j, "clips")) {
    ClipPtr clip;
    std::string why;
    if (!ReadClip(c, clip, why)) {
      error = Format("{}: camera clip \"{}\": {}", path, c.value("name", ""), why);
      return false;
    }
    out.push_back(clip);
  }
  return true;
}

bool LoadCameraClips(std::vector<ClipPtr>& out, std::string& error) {
  return LoadCameraClipFile(Resources::Path("art/camera_clips.json").string(), out, error);
}

}  // namespace vc::art
