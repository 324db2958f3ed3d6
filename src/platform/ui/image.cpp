/*
 * Builds the triangles of an image in one of three ways: a plain quad, a nine-part stretch that
 * keeps its borders, or a partly filled shape. Populate settles the colour, rectangle and sprite,
 * begins the mesh with the texture and hands over to one builder. The builders share the region's
 * texture coordinates and the vertical shading, which is applied per vertex. Fill outlines are
 * computed apart from drawing, as points ordered for a triangle fan.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace vc::ui {
namespace {

// The texture coordinates (u0, v0, u1, v1) of a sprite's region.
Vec4 RegionUv(const Sprite& s) {
  // Without a usable region the whole texture is taken, which also keeps the divisions below off a
  // null texture.
  if (!s.texture || s.region.width <= 0 || s.region.height <= 0) return {0, 0, 1, 1};
  float tw = float(s.texture->width()), th = float(s.texture->height());
  return {s.region.x / tw, s.region.y / th, (s.region.x + s.region.width) / tw, (s.region.y + s.region.height) / th};
}

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The largest rectangle of `aspect` centred in `r`.
Rect Fit(Rect r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  // Too wide for the aspect, so height decides: 200 x 100 at aspect 1 becomes 100 x 100, moved in
  // by 50.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// The point where a ray from the centre of the square [-1, 1]^2 at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
  Vec2 v(std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad));
  // Dividing by the larger component puts it at 1 or -1, so 45 degrees gives (1, 1). Sine and
  // cosine are never both zero.
  return v / std::max(std::abs(v.x), std::abs(v.y));
}

std::vector<Vec2> RadialShape(FillOrigin origin, bool clockwise, float amount) {
  // Indexed by FillOrigin, so the two orders must agree. Angles run counter-clockwise from the
  // right, with y up.
  static constexpr float kStart[] = {270, 0, 90, 180};  // bottom, right, top, left
  float a0 = kStart[static_cast<int>(origin)];
  float dir = clockwise ? -1.0f : 1.0f;
  float sweep = amount * 360;
  // Centre first, then the outline. A quarter clockwise from the top gives (0, 0), (0, 1), (1, 1),
  // (1, 0). The strict comparison below keeps a corner that ends the sweep from being added twice.
  std::vector<Vec2> pts = {{0, 0}, SquareEdge(a0)};
  // Every corner passed on the way is a vertex; starting mid-side, the first lies 45 degrees on.
  for (int corner = 0; 45.0f + 90.0f * corner < sweep; ++corner)
    pts.push_back(SquareEdge(a0 + dir * (45.0f + 90.0f * corner)));
  pts.push_back(SquareEdge(a0 + dir * sweep));
  return pts;
}

}  // namespace

std::vector<Vec2> FillShape(FillMethod method, FillOrigin origin, bool clockwise, float amount, Rect r) {
  amount = Clamp01(amount);
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return {};
  if (method == FillMethod::radial360) {
    std::vector<Vec2> pts = RadialShape(origin, clockwise, amount);
    // Stretches the square over the rectangle, so corners meet corners whatever its proportions.
    for (Vec2& p : pts) p = {r.x + (p.x + 1) / 2 * r.width, r.y + (p.y + 1) / 2 * r.height};
    return pts;
  }
  Rect f = r;
  if (method == FillMethod::horizontal) {
    f.width = r.width * amount;
    // Any origin other than right fills from the left; likewise below, any other than top fills
    // from the bottom.
    if (origin == FillOrigin::right) f.x = r.x + r.width - f.width;
  } else {
    f.height = r.height * amount;
    if (origin == FillOrigin::top) f.y = r.y + r.height - f.height;
  }
  return {{f.x, f.y}, {f.x, f.y + f.height}, {f.x + f.width, f.y + f.height}, {f.x + f.width, f.y}};
}

void Image::Populate(UiMesh& mesh, const UiNode& node) {
  Vec4 c = DrawColor(node);
  Rect r = node.layout.rect;
  if (c.w <= 0.001f || r.width <= 0 || r.height <= 0) return;
  // A sliced image is meant to stretch, so it keeps the full rectangle.
  if (preserveAspect && sprite && type != ImageType::sliced) r = Fit(r, sprite->aspect());
  static const Sprite kPlain;
  // The plain sprite is static, so the reference stays valid through the drawing below.
  const Sprite& s = sprite ? sprite->Get({r.width, r.height}, mesh.pixelsPerUnit()) : kPlain;
  mesh.Begin(s.texture);
  switch (type) {
    case ImageType::simple: return Simple(mesh, s, r, c);
    case ImageType::sliced: return Sliced(mesh, s, r, c);
    case ImageType::filled: return Filled(mesh, s, r, c);
  }
}

Vec4 Image::Shade(Vec4 c, Rect r, float y) const {
  if (gradient <= 0 || r.height <= 0) return c;
  float t = Clamp01((y - r.y) / r.height);
  // Darkens toward the bottom and leaves alpha alone: with gradient 0.4 the factor is 0.6 at the
  // bottom, 0.8 halfway and 1 at the top.
  float k = 1 - gradient * (1 - t);
  return {c.x * k, c.y * k, c.z * k, c.w};
}

void Image::Simple(UiMesh& mesh, const Sprite& s, Rect r, Vec4 c) const {
  Rect g = Grow(r, s.outset);
  Vec4 uv = RegionUv(s);
  // Shaded against r, not the grown rectangle; Shade clamps, so the outset takes the shade of the
  // nearest edge.
  uint32_t bl = mesh.Vertex({g.x, g.y}, {uv.x, uv.w}, Shade(c, r, g.y));
  uint32_t tl = mesh.Vertex({g.x, g.y + g.height}, {uv.x, uv.y}, Shade(c, r, g.y + g.height));
  uint32_t tr = mesh.Vertex({g.x + g.width, g.y + g.height}, {uv.z, uv.y}, Shade(c, r, g.y + g.height));
  uint32_t br = mesh.Vertex({g.x + g.width, g.y}, {uv.z, uv.w}, Shade(c, r, g.y));
  mesh.Triangle(bl, tl, tr);
  mesh.Triangle(bl, tr, br);
}

void Image::Sliced(UiMesh& mesh, const Sprite& s, Rect r, Vec4 c) const {
  if (!s.texture || s.border == Vec4(0)) return Simple(mesh, s, r, c);
  Rect g = Grow(r, s.outset);
  Vec4 b = s.border / s.pixelsPerUnit;  // left, bottom, right, top in units
  // Borders too big for the rectangle shrink together: 20 + 20 units in a width of 30 give 0.75,
  // so 15 each and no middle. The small floor covers borders of zero.
  float fx = std::min(1.0f, g.width / std::max(b.x + b.z, 1e-6f));
  float fy = std::min(1.0f, g.height / std::max(b.y + b.w, 1e-6f));
  float xs[4] = {g.x, g.x + b.x * fx, g.x + g.width - b.z * fx, g.x + g.width};
  float ys[4] = {g.y, g.y + b.y * fy, g.y + g.height - b.w * fy, g.y + g.height};
  Vec4 uv = RegionUv(s);
  float tw = float(s.texture->width()), th = float(s.texture->height());
  // Texture cuts use the unscaled border, so a shrunken corner still shows its whole picture.
  float us[4] = {uv.x, uv.x + s.border.x / tw, uv.z - s.border.z / tw, uv.z};
  float vs[4] = {uv.w, uv.w - s.border.y / th, uv.y + s.border.w / th, uv.y};  // bottom row first
  // Sixteen shared vertices make the nine cells, indexed by row from the bottom, then column.
  uint32_t idx[4][4];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) idx[j][i] = mesh.Vertex({xs[i], ys[j]}, {us[i], vs[j]}, Shade(c, r, ys[j]));
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      mesh.Triangle(idx[j][i], idx[j + 1][i], idx[j + 1][i + 1]);
      mesh.Triangle(idx[j][i], idx[j + 1][i + 1], idx[j][i + 1]);
    }
}

void Image::Filled(UiMesh& mesh, const Sprite& s, Rect r, Vec4 c) const {
  std::vector<Vec2> pts = FillShape(fillMethod, fillOrigin, fillClockwise, fillAmount, r);
  // An empty fill returns no points.
  if (pts.size() < 3) return;
  Vec4 uv = RegionUv(s);
  std::vector<uint32_t> idx;
  for (Vec2 p : pts) {
    // Taken from the place in the full rectangle, so a partial fill uncovers the picture instead
    // of squeezing it.
    Vec2 t((p.x - r.x) / r.width, (p.y - r.y) / r.height);
    idx.push_back(mesh.Vertex(p, {uv.x + t.x * (uv.z - uv.x), uv.w + t.y * (uv.y - uv.w)}, Shade(c, r, p.y)));
  }
  // A fan from the first point. For a radial fill that is the centre, which keeps the fan correct
  // even when the shape is more than half full and no longer convex.
  for (size_t i = 1; i + 1 < idx.size(); ++i) mesh.Triangle(idx[0], idx[i], idx[i + 1]);
}

}  // namespace vc::ui
