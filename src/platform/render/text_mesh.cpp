/*
 * Turns a string into a textured quad in two stages, each with its own dirty flag. Setters that
 * alter the picture mark the text, the others only the quad, and the work waits for AddDrawItems,
 * which calls Rebuild before it hands the quad on. A new picture also forces a new quad, since the
 * quad's size comes from the texture's.
 */
#include "platform/render/text_mesh.h"

#include <array>

#include "platform/render/text.h"

namespace vc {

TextMesh::TextMesh() {
  auto m = std::make_shared<Material>("Text", MaterialKind::lit);
  m->alphaCutoff = 0.5f;
  materials.push_back(m);
  castShadows = false;
}

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  textDirty_ = true;
}
void TextMesh::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  textDirty_ = true;
}
void TextMesh::SetPixelSize(int pixels) {
  if (pixels == pixelSize_) return;
  pixelSize_ = pixels;
  textDirty_ = true;
}
void TextMesh::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  textDirty_ = true;
}
void TextMesh::SetCharacterSize(float unitsPerPixel) {
  characterSize_ = unitsPerPixel;
  quadDirty_ = true;
}
void TextMesh::SetColor(Vec4 color) {
  color_ = color;
  quadDirty_ = true;
}
void TextMesh::SetAnchor(TextAnchor anchor) {
  anchor_ = anchor;
  quadDirty_ = true;
}

void TextMesh::Rebuild(bool mirrored) {
  if (textDirty_) {
    Image img = text_.empty() ? Image() : Text().Render(font_, pixelSize_, text_, static_cast<int>(alignment_));
    if (!texture_) {
      texture_ = std::make_shared<Texture>(std::move(img));
    } else {
      texture_->SetImage(std::move(img));
    }
    if (Material* m = material()) m->mainTexture = texture_;
    textDirty_ = false;
    quadDirty_ = true;
  }
  // A change of mirroring alone rebuilds the quad, because the flip is baked into its texture
  // coordinates.
  if (!quadDirty_ && builtMirrored_ == mirrored) return;
  size_ = Vec2(texture_->width(), texture_->height()) * characterSize_;
  // Anchor column 0 puts the left edge on the origin, 2 the right edge; rows run top, middle, bottom.
  int column = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
  // For example upperRight is 2, so column 2 and row 0 give (-width, -height): the quad lies left
  // of and below the origin.
  Vec2 lowerLeft(-size_.x * 0.5f * static_cast<float>(column), -size_.y * 0.5f * static_cast<float>(2 - row));
  const std::array<Vec2, 4> corner = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  quad_.positions.clear();
  quad_.normals.clear();
  quad_.uvs.clear();
  quad_.colors.clear();
  for (const Vec2& c : corner) {
    quad_.positions.emplace_back(lowerLeft + c * size_, 0);
    quad_.normals.emplace_back(0, 0, -1);
    quad_.uvs.emplace_back(mirrored ? 1 - c.x : c.x, c.y);
    quad_.colors.push_back(color_);
  }
  quad_.indices = {0, 1, 2, 0, 2, 3};
  quad_.RecalculateBounds();
  quad_.Changed();
  builtMirrored_ = mirrored;
  quadDirty_ = false;
}

Bounds TextMesh::worldBounds() const { return quad_.bounds().Transformed(transform().localToWorld()); }

void TextMesh::AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) {
  // Returning before Rebuild leaves the dirty flags set, so text set early is still rasterised
  // once a rasteriser arrives.
  if (!HasTextRasterizer()) return;
  Rebuild(mirrored());
  if (texture_->image().empty()) return;
  AddMeshItems(quad_, transform().localToWorld(), nullptr, eye, out);
}

}  // namespace vc
