/*
 * Turns JSON key poses and clips into baked skeletal clips. Pose files are loaded first, because
 * each key's pose is resolved through the PoseBook while its clip is being read, and a script then
 * holds finished poses only. Baking samples a curve for each posed name at every whole frame,
 * hands the result to SolvePose and writes the bones' rotations into channels. Faults travel up as
 * false with a message: the inner readers give the reason, and the file loaders add the path and
 * the pose or clip.
 */
#include "art/figure/clip_script.h"

#include "platform/core/format.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/app/resources.h"
#include "platform/core/data_file.h"

namespace vc::art {
namespace {

bool ReadVec3(const Json& v, Vec3& out) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return false;
  out = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  return true;
}

// Writes over what `pose` already holds, so it serves both to fill a new pose and to lay a key's
// "set" over a resolved one. After false the pose may be partly written; both callers then drop
// it.
bool ReadPose(const Json& j, Pose& pose) {
  for (const auto& [name, v] : j.items())
    if (name != "from" && !ReadVec3(v, pose[name])) return false;
  return true;
}

WrapMode ReadWrap(const std::string& s) { return s == "loop" ? WrapMode::loop : WrapMode::once; }

// The pose carried along by `by`: its points move, its turns and the elbows' ways stay.
Pose Moved(const Pose& pose, Vec3 by) {
  // The first six names are written even if the pose lacks them, so that parts left at their
  // standing values travel too. "grip" and "toe" move only when present: adding "grip" would turn
  // the pose into one that holds a bat.
  Pose out = pose;
  for (const char* name : {"pelvis", "gaze", "footL", "footR", "handL", "handR"})
    out[name] = PoseValue(pose, name) + by;
  for (const char* name : {"grip", "toe"})
    if (pose.count(name)) out[name] += by;
  return out;
}

bool ReadKey(const Json& k, const PoseBook& poses, ClipKey& key, std::string& why) {
  key.frame = k.value("frame", 0.0f);
  // A key without "pose" asks for the empty name, which Resolve answers with nothing, so a key
  // cannot consist of "set" alone.
  std::optional<Pose> base = poses.Resolve(k.value("pose", ""));
  if (!base) {
    why = Format("unknown pose \"{}\"", k.value("pose", ""));
    return false;
  }
  if (k.contains("set") && !ReadPose(k["set"], *base)) {
    why = "a \"set\" entry is not [x, y, z]";
    return false;
  }
  bool mirror = k.value("mirror", false);
  key.pose = mirror ? MirrorPose(*base) : *base;
  for (const Json& name : Entries(k, "plant")) {
    std::string n = name.get<std::string>();
    // Borrows MirrorPose's renaming through a pose of one entry: "footL" comes back as "footR",
    // and the zero vector is discarded. Without it the plant would hold the wrong foot of a
    // mirrored key.
    key.plants.insert(mirror ? MirrorPose(Pose{{n, Vec3(0)}}).begin()->first : n);
  }
  return true;
}

bool ReadClip(const Json& c, const PoseBook& poses, ClipScript& s, std::string& why) {
  s.name = c.value("name", "");
  s.frames = c.value("frames", 0);
  s.wrap = ReadWrap(c.value("wrap", "once"));
  s.speed = c.value("speed", 0.0f);
  if (s.name.empty() || s.frames < 1 || !c.contains("keys") || c["keys"].empty()) {
    why = "needs a name, frames above 0 and keys";
    return false;
  }
  float turn = c.value("turn", 0.0f);
  for (const Json& k : c["keys"]) {
    ClipKey key;
    if (!ReadKey(k, poses, key, why)) return false;
    // Turning comes before the "at" shift, so "at" is measured along the figure's own axes and is
    // not itself turned.
    if (turn != 0) key.pose = TurnPose(key.pose, turn);
    Vec3 at(0);
    if (k.contains("at") && !ReadVec3(k["at"], at)) {
      why = "\"at\" is not [x, y, z]";
      return false;
    }
    if (at != Vec3(0)) key.pose = Moved(key.pose, at);
    // Frames must rise strictly, since Curve finds its segment by walking forward through them:
    // keys at 0, 8, 8 fail at the third. A key exactly at `frames` is accepted.
    if (key.frame < 0 || key.frame > s.frames || (!s.keys.empty() && key.frame <= s.keys.back().frame)) {
      why = Format("key at frame {} is out of order or out of the clip", key.frame);
      return false;
    }
    s.keys.push_back(std::move(key));
  }
  for (const Json& e : Entries(c, "events")) s.events.push_back({e.value("frame", 0.0f), e.value("method", "")});
  return true;
}

// Hermite through the keys, tangents from the neighbours (wrapped for a loop, flat at a stop's ends).
Vec3 Curve(const ClipScript& s, const std::string& name, float frame) {
  const auto& k = s.keys;
  int n = static_cast<int>(k.size());
  bool loop = s.wrap == WrapMode::loop;
  auto at = [&](int i) {  // a loop's keys come round again a clip's length later
    float shift = i < 0 ? -static_cast<float>(s.frames) : i >= n ? static_cast<float>(s.frames) : 0.0f;
    // The remainder is taken twice because C++ gives a negative one for negative i. With 16 frames
    // and keys at 0 and 8, at(-1) is the second key at frame -8 and at(2) the first at frame 16.
    int w = ((i % n) + n) % n;
    return std::pair<float, Vec3>(k[w].frame + shift, PoseValue(k[w].pose, name));
  };
  // A clip that stops holds its first and last poses outside the keys. Past these two returns, i
  // and i + 1 are both real keys of such a clip.
  if (!loop && (n == 1 || frame <= k[0].frame)) return PoseValue(k[0].pose, name);
  if (!loop && frame >= k.back().frame) return PoseValue(k.back().pose, name);
  int i = 0;
  while (i + 1 < n && k[i + 1].frame <= frame) ++i;
  // Before a loop's first key the segment starts at the last key of the round before.
  if (loop && frame < k[0].frame) i = -1;
  auto [t0, p0] = at(i);
  auto [t1, p1] = at(i + 1);
  auto slope = [&](int j) {  // of the segment from key j to key j + 1
    auto [ta, pa] = at(j);
    auto [tb, pb] = at(j + 1);
    // The floor matters for a loop with a single key: at(1) and at(2) are then the same key at the
    // same frame, and the division would be 0 by 0.
    return (pb - pa) / std::max(tb - ta, 1e-4f);
  };
  auto plants = [&](int j) { return (loop || (j >= 0 && j < n)) && k[((j % n) + n) % n].plants.count(name) != 0; };
  auto tangent = [&](int j) {
    if (!loop && (j <= 0 || j >= n - 1)) return Vec3(0);
    Vec3 a = slope(j - 1), b = slope(j);
    Vec3 m = plants(j - 1) ? a : plants(j) ? b : (a + b) * 0.5f;  // a planted side sets the pace
    // Worked per axis: slopes 1 and 9 average 5 but are held to 3, three times the gentler; slopes
    // 2 and -1 change direction and give 0.
    for (int c = 0; c < 3; ++c)  // no overshoot: flat at a turn, at most three times the gentler side
      m[c] = a[c] * b[c] <= 0
                 ? 0
                 : std::copysign(std::min({std::fabs(m[c]), 3 * std::fabs(a[c]), 3 * std::fabs(b[c])}), m[c]);
    return m;
  };
  float span = std::max(t1 - t0, 1e-4f), u = (frame - t0) / span;
  if (plants(i)) return glm::mix(p0, p1, u);
  float h00 = 2 * u * u * u - 3 * u * u + 1, h10 = u * u * u - 2 * u * u + u;
  float h01 = -2 * u * u * u + 3 * u * u, h11 = u * u * u - u * u;
  // Tangents are per frame while u runs from 0 to 1, hence the factor `span`. At u = 0 only p0
  // remains, at u = 1 only p1, so the curve passes through its keys.
  return p0 * h00 + tangent(i) * (h10 * span) + p1 * h01 + tangent(i + 1) * (h11 * span);
}

}  // namespace

bool PoseBook::LoadFile(const std::string& path, std::string& error) {
  Json j;
  if (!ReadJsonFile(path, j, error)) return false;
  for (const auto& [name, p] : Entries(j, "poses").items()) {
    Entry e{p.value("from", ""), {}};
    // The book is shared by all files, so a name must be unique across them. "from" is not checked
    // here, as its pose may stand in a file loaded later; Resolve finds a broken link.
    if (entries_.count(name) || !ReadPose(p, e.values)) {
      error = Format("{}: pose \"{}\" is repeated or has an entry that is not [x, y, z]", path, name);
      return false;
    }
    entries_[name] = std::move(e);
  }
  return true;
}

std::optional<Pose> PoseBook::Resolve(const std::string& name) const {
  std::vector<const Entry*> chain;
  std::set<std::string> seen;
  for (std::string n = name; !n.empty();) {
    auto it = entries_.find(n);
    // `seen` stops a circle: with a from b and b from a, the second visit to a returns nothing
    // instead of looping for ever.
    if (it == entries_.end() || !seen.insert(n).second) return std::nullopt;
    chain.push_back(&it->second);
    n = it->second.from;
  }
  if (chain.empty()) return std::nullopt;
  Pose out;
  // The chain was gathered from the pose back to its root, so it is applied in reverse and the
  // more derived pose's values win.
  for (auto e = chain.rbegin(); e != chain.rend(); ++e)
    for (const auto& [k, v] : (*e)->values) out[k] = v;
  return out;
}

bool LoadClipScripts(const std::string& path, const PoseBook& poses, std::vector<ClipScript>& out, std::string& error) {
  Json j;
  if (!ReadJsonFile(path, j, error)) return false;
  for (const Json& c : Entries(j, "clips")) {
    ClipScript s;
    std::string why;
    if (!ReadClip(c, poses, s, why)) {
      error = Format("{}: clip \"{}\": {}", path, c.value("name", ""), why);
      return false;
    }
    // A clip with no "role" yields one script with an empty role. A list yields a copy of the
    // script for each entry.
    const Json roles = c.value("role", Json(""));
    for (const Json& role : roles.is_array() ? roles : Json::array({roles})) {
      s.role = role.is_string() ? role.get<std::string>() : "";
      out.push_back(s);
    }
  }
  return true;
}

bool LoadAllClipScripts(std::vector<ClipScript>& out, std::string& error) {
  auto files = [](const char* folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    // With `ec`, a folder that cannot be opened gives an empty list instead of an exception; a
    // missing clips folder then ends in the "no clips" error below.
    for (const auto& e : std::filesystem::directory_iterator(Resources::Path(folder), ec))
      if (e.path().extension() == ".json") paths.push_back(e.path().string());
    // Directory order is unspecified; sorting fixes the order of the scripts and which fault is
    // reported first.
    std::sort(paths.begin(), paths.end());
    return paths;
  };
  PoseBook poses;
  for (const std::string& p : files("art/poses"))
    if (!poses.LoadFile(p, error)) return false;
  for (const std::string& p : files("art/clips"))
    if (!LoadClipScripts(p, poses, out, error)) return false;
  if (out.empty()) error = "no clips under " + Resources::Path("art/clips").string();
  return !out.empty();
}

namespace {

// Every value that some key of the script sets.
std::set<std::string> PosedNames(const ClipScript& script) {
  std::set<std::string> names;
  for (const ClipKey& k : script.keys)
    for (const auto& [n, v] : k.pose) names.insert(n);
  return names;
}

Pose PoseOf(const ClipScript& script, const std::set<std::string>& names, float frame) {
  Pose out;
  // Every name is written at every frame, so one key with "grip" makes the whole clip a
  // bat-holding one. Keys that lack a name count with its standing value, or zero if it has none.
  for (const std::string& n : names) out[n] = Curve(script, n, frame);
  return out;
}

}  // namespace

Pose PoseAt(const ClipScript& script, float frame) { return PoseOf(script, PosedNames(script), frame); }

ClipPtr Bake(const ClipScript& script) {
  auto clip = std::make_shared<Clip>(script.name, script.frames / kClipFramesPerSecond, script.wrap);
  for (int b = 0; b < kBoneCount; ++b) clip->Channel(BonePath(static_cast<Bone>(b)));
  std::vector<ClipChannel*> channels;  // taken once all exist: adding a channel moves the others
  for (int b = 0; b < kBoneCount; ++b) channels.push_back(&clip->Channel(BonePath(static_cast<Bone>(b))));
  const std::set<std::string> names = PosedNames(script);  // gathered once: a stadium bakes every clip as it loads
  // The last frame is included: 16 frames give 17 samples. In a loop that sample falls on the next
  // round's start, so the end meets the beginning.
  for (int f = 0; f <= script.frames; ++f) {
    SkeletonPose s = SolvePose(PoseOf(script, names, static_cast<float>(f)));
    float t = static_cast<float>(f) / kClipFramesPerSecond;
    for (int b = 0; b < kBoneCount; ++b) channels[b]->AddRotation(t, s.local[b]);
    // Only the pelvis and the bat need positions. The other bones keep their fixed offsets from
    // their parents, so rotations alone place them.
    channels[Index(Bone::pelvis)]->AddPosition(t, s.joint[Index(Bone::pelvis)]);
    channels[Index(Bone::bat)]->AddPosition(t, s.batLocal);
  }
  for (const ClipEvent& e : script.events) clip->AddEvent(e.time / kClipFramesPerSecond, e.method);
  return clip;
}

}  // namespace vc::art
