/*
 * Reads the table of body parts and lofts the ones a player wears into a single skinned mesh.
 * Loading turns JSON into parts and sections, with bone names resolved and positions moved into
 * the rest pose. Building picks parts by role and level of detail, thins their sections and has
 * Builder add each as a tube: rings of vertices, walls between them and a cap at both ends.
 * Normals are computed once all tubes are in, and only then are the seams joined.
 */
#include "art/figure/body.h"

#include "platform/core/data_file.h"

#include "platform/core/format.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace vc::art {
namespace {

Vec3 ReadVec(const Json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// Required fields are read with at(), which throws when they are absent; LoadBodyTable catches
// that and names the part. The optional ones fall back to defaults.
bool ReadSection(const Json& j, Vec3 origin, Section& s, std::string& why) {
  s.at = ReadVec(j.at("at")) + origin;
  s.r = ReadVec(j.at("r"));
  s.sq = j.value("sq", 2.0f);
  s.color = j.value("color", "");
  for (const auto& [name, w] : j.at("bones").items()) {
    Bone b = BoneByName(name);
    if (b == Bone::count) {
      why = Format("unknown bone \"{}\"", name);
      return false;
    }
    s.bones[b] = w.get<float>();
  }
  for (const Json& b : Entries(j, "bumps")) s.bumps.push_back(ReadVec(b));
  for (const Json& p : Entries(j, "paint"))
    s.paint.push_back({{p[0].get<float>(), p[1].get<float>()}, p[2].get<std::string>()});
  return true;
}

bool ReadPart(const Json& j, Part& p, std::string& why) {
  // Read first, so that an error further on can already name the part.
  p.name = j.value("name", "");
  p.mirror = j.value("mirror", false);
  p.roles = j.value("roles", std::vector<std::string>{});
  p.except = j.value("except", std::vector<std::string>{});
  if (j.contains("front")) p.front = ReadVec(j["front"]);
  p.sides = j.value("sides", 12);
  p.lods = j.value("lods", 3);
  p.kit = j.value("kit", false);
  Vec3 origin(0);
  if (j.contains("origin")) {
    Bone b = BoneByName(j["origin"].get<std::string>());
    if (b == Bone::count) {
      why = "unknown origin bone";
      return false;
    }
    origin = Info(b).rest;
  }
  for (const Json& s : j.at("sections")) {
    p.sections.emplace_back();
    if (!ReadSection(s, origin, p.sections.back(), why)) return false;
  }
  // A tube's walls run between neighbouring sections, so a single one encloses nothing.
  if (p.sections.size() < 2) why = "needs two sections or more";
  return p.sections.size() >= 2;
}

// Reflects a section in the plane x = 0. Bones change to their opposite side, and angles become
// 180 minus themselves: a bump at 30 degrees moves to 150, while one in front at 90 stays. A
// negative result is fine, as AngleGap wraps it.
Section MirrorSection(const Section& s) {
  Section m = s;
  m.at.x = -m.at.x;
  m.bones.clear();
  for (auto [b, w] : s.bones) m.bones[Mirror(b)] = w;
  for (Vec3& b : m.bumps) b.x = 180 - b.x;
  for (auto& p : m.paint) p.first.x = 180 - p.first.x;
  return m;
}

// The shorter way round between two angles, 0 to 180: for 350 and 10 the difference of 340 becomes
// 20.
float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

}  // namespace

bool KitSecondColour(const std::string& pattern, Vec3 p) {
  // Bands of 0.06 in every 0.14 of height. Adding 10 keeps the remainder from going negative: y =
  // 1.23 leaves 0.03 and is in a band, y = 1.3 leaves 0.10 and is not.
  if (pattern == "hoops") return std::fmod(p.y + 10, 0.14f) < 0.06f;
  if (pattern == "sash") return std::fabs(p.y - 1.22f + p.x * 1.1f) < 0.08f;
  if (pattern == "halves") return p.x > 0;
  // The band's middle is at 1.3 on the centre line and falls to the sides, to 1.22 at x = 0.1 or
  // -0.1.
  if (pattern == "chevron") return std::fabs(p.y - 1.3f + std::fabs(p.x) * 0.8f) < 0.075f;
  if (pattern == "yoke") return p.y > 1.43f;
  // The added 10 also shifts the stripes: the first lies from 0.01 to 0.03 either side of the
  // centre line, and they repeat every 0.07.
  if (pattern == "pinstripes") return std::fmod(std::fabs(p.x) + 10, 0.07f) < 0.02f;
  return false;
}

// For 90 degrees and y = 1.25 this gives u = 0.25 and v = 0.5 * 0.9 = 0.45. Heights beyond the
// kit's range are clamped to its edge, so a shirt vertex never reaches the white strip above.
Vec2 KitUv(float degrees, float y) {
  return {degrees / 360, std::clamp((y - kKitBottom) / (kKitTop - kKitBottom), 0.0f, 1.0f) * kKitTopV};
}

namespace {

Vec4 Colour(const Look& look, const std::string& name, Vec3 p) {
  std::string key = name == "shirt" && KitSecondColour(look.pattern, p) ? "shirt2" : name;
  auto it = look.colors.find(key);
  return it != look.colors.end() ? it->second : Vec4(1, 0, 1, 1);
}

struct Builder {
  Mesh& m;
  const Look& look;

  // A vertex has room for four bones, so the heaviest four are kept and scaled to add up to 1:
  // weights 2, 1, 1 become 0.5, 0.25, 0.25.
  void AddVertex(Vec3 p, const std::map<Bone, float>& bones, Vec4 colour, Vec2 uv = kPlainUv) {
    std::vector<std::pair<float, Bone>> ws;
    for (auto [b, w] : bones)
      if (w > 0) ws.push_back({w, b});
    std::sort(ws.rbegin(), ws.rend());
    ws.resize(std::min<size_t>(ws.size(), 4));
    float sum = 0;
    for (auto& w : ws) sum += w.first;
    std::array<uint8_t, 4> idx{0, 0, 0, 0};
    Vec4 weight(0);
    for (size_t i = 0; i < ws.size(); ++i) {
      idx[i] = static_cast<uint8_t>(Index(ws[i].second));
      weight[static_cast<int>(i)] = ws[i].first / sum;
    }
    // These five arrays must grow together, because one index addresses the same vertex in all of
    // them.
    m.positions.push_back(p);
    m.colors.push_back(colour);
    m.uvs.push_back(uv);
    m.boneIndices.push_back(idx);
    m.boneWeights.push_back(weight);
  }

  // A triangle turned so that its front faces away from `inside`.
  void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 inside) {
    const auto& p = m.positions;
    // The normal is compared with the direction from `inside` to the triangle's middle, so callers
    // may give corners in either order, and mirrored tubes need no special case.
    Vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
    if (glm::dot(n, (p[a] + p[b] + p[c]) / 3.0f - inside) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  }

  // The tube's direction at a section, from the one before to the one after; an end uses itself
  // for the missing neighbour. Coinciding centres fall back to straight up.
  Vec3 Tangent(const std::vector<Section>& s, size_t i) {
    Vec3 d = s[std::min(i + 1, s.size() - 1)].at - s[i > 0 ? i - 1 : 0].at;
    return glm::length(d) > 1e-6f ? glm::normalize(d) : Vec3(0, 1, 0);
  }

  // A ring of sides + 1 vertices: the last one repeats the first, where the kit's texture wraps round.
  void Ring(const Part& part, const std::vector<Section>& s, size_t i, int sides) {
    const Section& sec = s[i];
    Vec3 t = Tangent(s, i);
    // Takes out the part of "front" that runs along the tube, so that the ring lies square across
    // it. "front" must therefore not be parallel to the tube.
    Vec3 v = glm::normalize(part.front - t * glm::dot(part.front, t));
    Vec3 u = glm::cross(t, v);
    for (int k = 0; k <= sides; ++k) {
      float deg = 360.0f * static_cast<float>(k) / static_cast<float>(sides), a = deg * kDeg2Rad;
      // The exponent squares the oval: "sq" 2 gives 1, a plain ellipse, while 4 gives 0.5, which
      // lifts the 45-degree factor from 0.71 to 0.84 and pushes the corners out.
      float c = std::cos(a), sn = std::sin(a), e = 2 / sec.sq;
      float x = std::copysign(std::pow(std::fabs(c), e), c), y = std::copysign(std::pow(std::fabs(sn), e), sn);
      Vec3 dir = u * x * sec.r.x + v * y * (sn > 0 ? sec.r.y : sec.r.z);
      float lift = 0;
      // Each bump is a cosine hill: [90, 15, 0.02] adds 0.02 at 90 degrees, 0.01 at 97.5 and
      // nothing from 105 on. Overlapping bumps add up.
      for (Vec3 b : sec.bumps) lift += b.z * 0.5f * (1 + std::cos(std::min(AngleGap(deg, b.x) / b.y, 1.0f) * 3.14159f));
      Vec3 p = sec.at + dir + (glm::length(dir) > 1e-6f ? glm::normalize(dir) * lift : Vec3(0));
      std::string colour = sec.color;
      // Where paints overlap, the last in the list wins.
      for (const auto& [where, name] : sec.paint)
        if (AngleGap(deg, where.x) <= where.y) colour = name;
      if (part.kit && colour == "shirt") {
        AddVertex(p, sec.bones, Vec4(1), KitUv(deg, p.y));
      } else {
        AddVertex(p, sec.bones, Colour(look, colour, p));
      }
    }
  }

  void Cap(const Section& sec, uint32_t ring, int sides, Vec3 inward) {
    auto centre = static_cast<uint32_t>(m.positions.size());
    AddVertex(sec.at, sec.bones, Colour(look, sec.color, sec.at));
    // The cap is flat, so a point slightly inside the tube tells Triangle which way is out. The
    // modulo closes the fan on the ring's first vertex instead of its seam copy.
    for (int k = 0; k < sides; ++k) Triangle(centre, ring + k, ring + (k + 1) % sides, sec.at + inward * 0.01f);
  }

  void Tube(const Part& part, const std::vector<Section>& s, int sides) {
    auto first = static_cast<uint32_t>(m.positions.size());
    // Rings are sides + 1 vertices apart, which all the index sums below rely on.
    uint32_t ring = sides + 1;
    for (size_t i = 0; i < s.size(); ++i) {
      Ring(part, s, i, sides);
      seams.push_back({first + i * ring, first + i * ring + sides});
    }
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      Vec3 inside = (s[i].at + s[i + 1].at) * 0.5f;
      for (int k = 0; k < sides; ++k) {
        uint32_t a = first + i * ring + k, b = a + 1;
        Triangle(a, b + ring, a + ring, inside);
        Triangle(a, b, b + ring, inside);
      }
    }
    Cap(s.front(), first, sides, Tangent(s, 0));
    Cap(s.back(), first + (s.size() - 1) * ring, sides, -Tangent(s, s.size() - 1));
  }

  // Both copies of a seam vertex take the normal of the whole surface round it.
  void CloseSeams() {
    for (auto [a, b] : seams) m.normals[a] = m.normals[b] = glm::normalize(m.normals[a] + m.normals[b]);
  }

  std::vector<std::pair<uint32_t, uint32_t>> seams;
};

// An empty "roles" list admits every role, and "except" overrides both.
bool Wanted(const Part& p, const std::string& role) {
  auto has = [&](const std::vector<std::string>& v) { return std::find(v.begin(), v.end(), role) != v.end(); };
  return (p.roles.empty() || has(p.roles)) && !has(p.except);
}

// Coarser levels keep the ends and every other (or fourth) section between them.
std::vector<Section> Thinned(const std::vector<Section>& s, int lod) {
  int step = lod == 0 ? 1 : lod == 1 ? 2 : 4;
  std::vector<Section> out;
  for (size_t i = 0; i < s.size(); i += step) out.push_back(s[i]);
  // Adds the end when the stride misses it: of seven sections, step 4 takes 0 and 4, then 6 is
  // added; step 2 already ends on 6.
  if ((s.size() - 1) % step != 0) out.push_back(s.back());
  return out;
}

}  // namespace

bool LoadBodyTable(const std::string& path, BodyTable& out, std::string& error) {
  Json j;
  if (!ReadJsonFile(path, j, error)) return false;
  for (const Json& p : Entries(j, "parts")) {
    Part part;
    std::string why;
    try {
      if (!ReadPart(p, part, why)) {
        error = Format("{}: part \"{}\": {}", path, part.name, why);
        return false;
      }
    } catch (const Json::exception& e) {
      error = Format("{}: part \"{}\": {}", path, part.name, e.what());
      return false;
    }
    out.parts.push_back(std::move(part));
  }
  return true;
}

MeshPtr BuildBody(const BodyTable& table, const Look& look, int lod) {
  auto mesh = std::make_shared<Mesh>();
  Builder b{*mesh, look, {}};
  for (const Part& part : table.parts) {
    if (!Wanted(part, look.role) || lod >= part.lods) continue;
    // Twelve sides become 7 and then 4 at the coarser levels; the floor of four keeps a thin part
    // from collapsing.
    int sides = std::max(4, lod == 0 ? part.sides : lod == 1 ? part.sides * 3 / 5 : part.sides / 3);
    std::vector<Section> s = Thinned(part.sections, lod);
    b.Tube(part, s, sides);
    if (!part.mirror) continue;
    for (Section& sec : s) sec = MirrorSection(sec);
    b.Tube(part, s, sides);
  }
  // The order matters: CloseSeams averages the normals computed here, and computing them again
  // afterwards would bring the visible seam back.
  mesh->RecalculateNormals();
  b.CloseSeams();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace vc::art
