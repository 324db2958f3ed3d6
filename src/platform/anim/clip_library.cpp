/*
 * Turns JSON descriptions into clips and keeps them in a map by name. LoadFolder hands sorted
 * files to LoadFile, which passes the entries one at a time through ReadClip, ReadChannel and
 * ReadKey and adds the result. The readers report a fault by throwing; LoadFile catches it, logs
 * it with the file and the clip, and gives up the rest of that file. Frames are turned into
 * seconds while reading, so the finished clips hold seconds only.
 */
#include "platform/anim/clip_library.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/log.h"

namespace vc {
namespace {

using nlohmann::json;

// A fault in a clip's description; the message says where.
struct BadClip : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Checks before indexing, because operator[] on a const json object requires the key to exist.
const json& Member(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) throw BadClip(fmt::format("no \"{}\"", key));
  return object[key];
}

WrapMode ReadWrap(const json& clip) {
  // A "wrap" that is not a string makes value() throw a type error, which LoadFile reports like a
  // BadClip.
  std::string wrap = clip.value("wrap", "once");
  if (wrap == "once") return WrapMode::once;
  if (wrap == "loop") return WrapMode::loop;
  if (wrap == "pingPong") return WrapMode::pingPong;
  if (wrap == "clampForever") return WrapMode::clampForever;
  throw BadClip(fmt::format("unknown wrap \"{}\"", wrap));
}

// The numbers of a key: its frame (within the clip) and `count` values, or `alt` values when allowed.
std::vector<float> ReadKey(const json& key, size_t count, size_t alt, float frames, const std::string& where) {
  // The frame takes one slot, so a rotation (count 3, alt 4) may have 4 or 5 entries; position and
  // scale pass 3 twice and accept only 4.
  if (!key.is_array() || (key.size() != count + 1 && key.size() != alt + 1))
    throw BadClip(fmt::format("{}: a key needs a frame and {} numbers", where, count));
  std::vector<float> v;
  for (const json& n : key) {
    if (!n.is_number()) throw BadClip(fmt::format("{}: a key holds numbers only", where));
    v.push_back(n.get<float>());
  }
  if (v[0] < 0 || v[0] > frames) throw BadClip(fmt::format("{}: frame {} is outside the clip", where, v[0]));
  // The range check above is in frames; from here slot 0 is seconds, so frame 10 becomes 0.4.
  v[0] /= kClipFramesPerSecond;
  return v;
}

void ReadChannel(ClipChannel& channel, const json& keys, float frames) {
  const std::string& where = channel.path;
  for (const json& k : keys.value("position", json::array())) {
    auto v = ReadKey(k, 3, 3, frames, where + " position");
    channel.AddPosition(v[0], {v[1], v[2], v[3]});
  }
  for (const json& k : keys.value("rotation", json::array())) {
    auto v = ReadKey(k, 3, 4, frames, where + " rotation");
    // Five entries mean a quaternion. The file puts w last but the Quat constructor takes it
    // first, hence v[4] in front.
    channel.AddRotation(v[0], v.size() == 5 ? Quat(v[4], v[1], v[2], v[3]) : EulerToQuat({v[1], v[2], v[3]}));
  }
  for (const json& k : keys.value("scale", json::array())) {
    auto v = ReadKey(k, 3, 3, frames, where + " scale");
    channel.AddScale(v[0], {v[1], v[2], v[3]});
  }
}

std::shared_ptr<Clip> ReadClip(const json& j) {
  const json& frames = Member(j, "frames");
  if (!frames.is_number() || frames.get<float>() <= 0) throw BadClip("\"frames\" must be a number above 0");
  float count = frames.get<float>();
  auto clip = std::make_shared<Clip>(Member(j, "name").get<std::string>(), count / kClipFramesPerSecond, ReadWrap(j));
  // Held in a local because items() only refers to the object it walks, which must outlive the
  // loop.
  json channels = j.value("channels", json::object());
  for (auto& [path, keys] : channels.items()) ReadChannel(clip->Channel(path), keys, count);
  for (const json& e : j.value("events", json::array())) {
    float frame = Member(e, "frame").get<float>();
    // Both ends are allowed, so an event may sit on the clip's last frame.
    if (frame < 0 || frame > count) throw BadClip(fmt::format("event at frame {} is outside the clip", frame));
    clip->AddEvent(frame / kClipFramesPerSecond, Member(e, "method").get<std::string>());
  }
  return clip;
}

}  // namespace

bool ClipLibrary::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("{}: cannot read the clip file", path);
    return false;
  }
  // With exceptions turned off, a syntax error yields a discarded value, tested next.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("clips") || !doc["clips"].is_array()) {
    Log::Error("{}: not a clip file (JSON with a \"clips\" list)", path);
    return false;
  }
  for (size_t i = 0; i < doc["clips"].size(); ++i) {
    const json& j = doc["clips"][i];
    bool named = j.is_object() && j.contains("name") && j["name"].is_string();
    // Worked out before reading, so that a fault can be reported even for an entry without a
    // usable name; such entries are numbered from 1.
    std::string label = named ? "\"" + j["name"].get<std::string>() + "\"" : fmt::format("#{}", i + 1);
    try {
      auto clip = ReadClip(j);
      // Tested here so that the message names the file. Clips are added as they are read, so this
      // also finds a name repeated within one file.
      if (Find(clip->name())) throw BadClip("defined twice");
      Add(clip);
    } catch (const std::exception& e) {  // our own faults and the JSON library's type errors
      Log::Error("{}: clip {}: {}", path, label, e.what());
      return false;
    }
  }
  return true;
}

bool ClipLibrary::LoadFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    Log::Error("{}: cannot read the clip folder", folder);
    return false;
  }
  // Directory order is unspecified; sorting makes it predictable which file keeps a name that two
  // of them define.
  std::sort(files.begin(), files.end());
  bool ok = true;
  // LoadFile stands before `&& ok` so that an earlier failure does not skip the remaining files.
  for (auto& f : files) ok = LoadFile(f.string()) && ok;
  return ok;
}

bool ClipLibrary::Add(ClipPtr clip) {
  if (!clip) return false;
  // emplace leaves an existing entry untouched, so the first clip of a name stays.
  if (!clips_.emplace(clip->name(), clip).second) {
    Log::Error("clip \"{}\" is defined twice", clip->name());
    return false;
  }
  return true;
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

ClipPtr ClipLibrary::Require(std::string_view name, std::string_view requiredBy) const {
  ClipPtr clip = Find(name);
  if (!clip) Log::Error("{}: no clip named \"{}\"", requiredBy, name);
  return clip;
}

}  // namespace vc
