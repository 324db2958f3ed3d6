// Gathering a frame from the scene: meshes, culling, levels of detail, sorting, trails.
#include <gtest/gtest.h>

#include "platform/app/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"
#include "platform/render/renderers.h"
#include "platform/render/text.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail.h"

namespace vc {
namespace {

TEST(MeshTest, ShapesFaceOutwardAndBoundsFollowTransforms) {
  for (const MeshPtr& m : {MakeBox({1, 2, 3}), MakeSphere(0.5f), MakePlane(4, 2, 3), MakeQuad(2, 1)}) {
    // A shape with no extent in y or z has no inside, so its facing is fixed instead: planes face
    // +y and quads -z. The solid shapes are centred on the origin, so there the triangle's own
    // centre points outward.
    bool flat = m->bounds().size().y == 0 || m->bounds().size().z == 0;
    Vec3 flatNormal = m->bounds().size().y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, -1);
    for (size_t i = 0; i < m->indices.size(); i += 3) {
      Vec3 a = m->positions[m->indices[i]], b = m->positions[m->indices[i + 1]], c = m->positions[m->indices[i + 2]];
      Vec3 n = glm::cross(b - a, c - a);
      Vec3 centre = (a + b + c) / 3.0f;
      Vec3 out = flat ? flatNormal : centre;
      // The normal comes from the order of the indices, so this checks the winding. A triangle
      // with no area would give 0 and fail as well.
      EXPECT_GT(glm::dot(n, out), 0) << "triangle " << i / 3;
    }
  }
  MeshPtr box = MakeBox({2, 2, 2});
  EXPECT_EQ(box->bounds().min, Vec3(-1));
  EXPECT_EQ(box->bounds().max, Vec3(1));
  // Turned 45 degrees about y, the box's bounds widen by sqrt 2 in x and z.
  Mat4 m = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(EulerToQuat({0, 45, 0}));
  Bounds b = box->bounds().Transformed(m);
  EXPECT_NEAR(b.max.x, 10 + std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(b.min.z, -std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(b.max.y, 1, 1e-4);
}

TEST(MeshTest, RecalculateNormalsAveragesSharedCorners) {
  Mesh m;
  // Two triangles folded along the z axis, one facing +y and one facing +x.
  m.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}};
  m.indices = {0, 1, 2, 0, 3, 1};
  // By the cross product of their edges, triangle 0, 1, 2 gives (0, 1, 0) and triangle 0, 3, 1
  // gives (-1, 0, 0). Corner 0 belongs to both and gets their sum at unit length, (-0.707, 0.707,
  // 0); corners 2 and 3 keep the normal of their one triangle.
  m.RecalculateNormals();
  EXPECT_NEAR(m.normals[2].y, 1, 1e-5);
  EXPECT_NEAR(m.normals[3].x, -1, 1e-5);
  EXPECT_NEAR(m.normals[0].x, -std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(m.normals[0].y, std::sqrt(0.5f), 1e-5);
}

// An engine with one loaded scene holding a single camera at the origin, looking along +z. The
// builder runs inside Load and fills in scene and camera, which the helpers and tests then use
// directly.
struct FrameTest : ::testing::Test {
  FrameTest() {
    Screen::Set(1280, 720);
    engine.scenes().Register("s", [this](Scene& s) {
      camera = s.CreateObject("cam")->AddComponent<Camera>();
      scene = &s;
    });
    engine.scenes().Load("s");
  }
  // A unit cube with a material of its own, unless one is passed in to be shared.
  MeshRenderer* Box(const std::string& name, Vec3 at, MaterialPtr m = nullptr) {
    GameObject* o = scene->CreateObject(name);
    o->transform().SetPosition(at);
    return o->AddComponent<MeshRenderer>(MakeBox({1, 1, 1}), m ? m : std::make_shared<Material>(name));
  }
  // Keeps the order of the items, so comparing names checks the sorting as well as the selection.
  std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (const DrawItem& i : items) out.push_back(i.source->name());
    return out;
  }
  Engine engine;
  Scene* scene = nullptr;
  Camera* camera = nullptr;
};

TEST_F(FrameTest, CullsSortsAndMasks) {
  Box("far", {0, 0, 30});
  Box("near", {0, 0, 5});
  Box("behind", {0, 0, -5});
  Box("aside", {50, 0, 5});
  auto glass = std::make_shared<Material>("glass", MaterialKind::transparent);
  Box("glassNear", {0, 1, 4}, glass);
  Box("glassFar", {0, 1, 20}, glass);
  MeshRenderer* hidden = Box("masked", {0, -1, 6});
  hidden->gameObject().SetLayer(5);
  camera->cullingMask = ~(1u << 5);
  Box("off", {0, 0, 7})->SetEnabled(false);

  // Opaque boxes come nearest first and blended ones farthest first, since blending needs what
  // lies behind to be drawn already. The other four boxes drop out for four different reasons:
  // behind the camera, outside the view, on a masked layer, and disabled.
  CameraView v = CollectView(*camera, RenderWorld::current(), Quality::Level(2), 1280, 720);
  EXPECT_EQ(Names(v.opaque), (std::vector<std::string>{"near", "far"}));
  EXPECT_EQ(Names(v.blended), (std::vector<std::string>{"glassFar", "glassNear"}));
  EXPECT_TRUE(v.blobs.empty());

  camera->rect = {0.08f, 0.72f, 0.25f, 0.25f};
  v = CollectView(*camera, RenderWorld::current(), Quality::Level(0), 1000, 500);
  // The viewport scales with the target size passed in, not with the 1280 by 720 screen: 0.08 *
  // 1000 = 80, 0.72 * 500 = 360 and 0.25 * 1000 = 250.
  EXPECT_EQ(v.viewport.x, 80);
  EXPECT_EQ(v.viewport.y, 360);
  EXPECT_EQ(v.viewport.width, 250);
  // Without a shadow map the small casters in view get blobs on the ground.
  EXPECT_EQ(v.blobs.size(), 4u);
}

TEST_F(FrameTest, CamerasDrawInDepthOrderAndAFrameWithoutOneIsCounted) {
  Camera* preview = scene->CreateObject("preview")->AddComponent<Camera>();
  preview->depth = 2;
  Camera* under = scene->CreateObject("under")->AddComponent<Camera>();
  under->depth = -1;
  auto order = CamerasInOrder(RenderWorld::current());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], under);
  EXPECT_EQ(order[1], camera);
  EXPECT_EQ(order[2], preview);

  HeadlessRenderer r(1280, 720);
  r.Render();
  EXPECT_EQ(r.lastFrame().cameras, 3);
  // Two cameras go by disabling the component and the third by deactivating its object; both ways
  // must take a camera out of the frame. The two renders that follow account for the count of 2.
  for (Camera* c : {camera, preview}) c->SetEnabled(false);
  under->gameObject().SetActive(false);
  r.Render();
  r.Render();
  EXPECT_EQ(r.framesWithoutCamera(), 2);
}

TEST_F(FrameTest, LevelsOfDetailFollowScreenHeight) {
  GameObject* tree = scene->CreateObject("figure");
  auto level = [&](const char* name) {
    GameObject* o = scene->CreateObject(name, &tree->transform());
    return o->AddComponent<MeshRenderer>(MakeBox({1, 2, 1}), std::make_shared<Material>(name));
  };
  MeshRenderer* high = level("high");
  MeshRenderer* low = level("low");
  auto* lod = tree->AddComponent<LodGroup>();
  lod->size = 2;
  // Thresholds are shares of the view's height, largest first: the high mesh from 0.3 up, the low
  // one from 0.05, and nothing below that.
  lod->levels = {{0.3f, {high}}, {0.05f, {low}}};
  camera->fieldOfView = 60;
  // At distance d the view is 2 d tan 30 = 1.1547 d tall; a 2 m figure fills 1.732 / d of it.
  struct Case {
    float distance;
    float bias;
    int level;
    std::vector<std::string> drawn;
  };
  // The bias multiplies the share. At distance 4 it is 0.433, so high; at 10 it is 0.173, so low,
  // but 0.346 with bias 2, so high again. At 40 it is 0.043, which draws nothing, and bias 1.5
  // lifts it to 0.065, so low.
  for (const Case& c : {Case{4, 1, 0, {"high"}}, Case{10, 1, 1, {"low"}}, Case{10, 2, 0, {"high"}}, Case{40, 1, -1, {}},
                        Case{40, 1.5f, 1, {"low"}}}) {
    tree->transform().SetPosition({0, 0, c.distance});
    EXPECT_EQ(lod->SelectLevel(*camera, c.bias), c.level) << c.distance;
    QualityLevel q = Quality::Level(2);
    q.lodBias = c.bias;
    EXPECT_EQ(Names(CollectView(*camera, RenderWorld::current(), q, 1280, 720).opaque), c.drawn) << c.distance;
  }
  // Scale grows the figure as seen.
  tree->transform().SetPosition({0, 0, 10});
  tree->transform().SetLocalScale(Vec3(2));
  // Twice the size at distance 10 fills 0.346 of the view, enough for the high level.
  EXPECT_EQ(lod->SelectLevel(*camera, 1), 0);
}

TEST_F(FrameTest, SkinnedBoundsFollowTheBones) {
  GameObject* figure = scene->CreateObject("figure");
  Transform* hip = &scene->CreateObject("hip", &figure->transform())->transform();
  Transform* hand = &scene->CreateObject("hand", hip)->transform();
  hand->SetLocalPosition({0, 1, 0});
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0.2f, 0, 0}, {0, 1.3f, 0}};
  // The first vertex hangs fully on bone 0, the hip, and the second on bone 1, the hand. The
  // numbers index skin->bones, so the order of that list matters.
  mesh->boneIndices = {{0, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->boneWeights = {{1, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->indices = {0, 1, 1};
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
  skin->mesh = mesh;
  skin->materials.push_back(std::make_shared<Material>("skin"));
  skin->bones = {hip, hand};
  // Fixes the rest pose with the hand at (0, 1, 0). The moves below have to come after it, or they
  // would become part of the rest pose.
  skin->BindToCurrentPose();
  // The hand's vertex sits 0.3 from it, the furthest of any from its bone.
  hand->SetLocalPosition({0, 0, 5});
  figure->transform().SetPosition({10, 0, 0});
  Bounds b = skin->worldBounds();
  // The hand is now at (10, 0, 5). Allowing 0.3 around the bones gives a far side at 5 + 0.3 and a
  // left side at 10 - 0.3.
  EXPECT_NEAR(b.max.z, 5.3f, 1e-4);
  EXPECT_NEAR(b.min.x, 9.7f, 1e-4);
  std::vector<DrawItem> items;
  skin->AddDrawItems({0, 0, 0}, items);
  ASSERT_EQ(items.size(), 1u);
  ASSERT_NE(items[0].bones, nullptr);
  // The hand's matrix carries its vertex along: from (0, 1.3, 0) at rest to (10, 0.3, 5) now.
  Vec3 moved = Vec3((*items[0].bones)[1] * Vec4(mesh->positions[1], 1));
  EXPECT_NEAR(moved.x, 10, 1e-4);
  EXPECT_NEAR(moved.y, 0.3f, 1e-4);
  EXPECT_NEAR(moved.z, 5, 1e-4);
}

TEST_F(FrameTest, ShadowMapCoversTheViewAndItsCasters) {
  Box("inView", {0, 0, 20});
  Box("overhead", {0, 60, 20});  // above the view, throwing its shadow into it
  Box("farAway", {0, 0, 400});
  RenderSettings& s = RenderSettings::current();
  // From y 60 this slant carries the overhead box's shadow 60 * 0.3 = 18 further along z, to about
  // z 38, inside the shadow distance of 50. That is why a box outside the view still has to be
  // among the casters.
  s.sunDirection = {0, -1, 0.3f};
  s.shadowDistance = 50;
  // The lowest level has no shadow map, so the view comes back inactive.
  EXPECT_FALSE(FitShadow(*camera, RenderWorld::current(), s, Quality::Level(0)).active);
  ShadowView shadow = FitShadow(*camera, RenderWorld::current(), s, Quality::Level(2));
  ASSERT_TRUE(shadow.active);
  EXPECT_EQ(Names(shadow.casters), (std::vector<std::string>{"inView", "overhead"}));
  // A point on the ground in view lands inside the map.
  Vec4 p = shadow.viewProjection * Vec4(0, 0, 30, 1);
  // The coordinates are compared without dividing by w, which holds as long as the sun's
  // projection is a parallel one.
  EXPECT_LT(std::fabs(p.x), 1);
  EXPECT_LT(std::fabs(p.y), 1);
  EXPECT_GT(p.z, -1);
  EXPECT_LT(p.z, 1);
  // Turning the camera a little keeps the map's texel grid: points move by whole texels or not at all.
  camera->transform().SetEulerAngles({0, 0.01f, 0});
  ShadowView turned = FitShadow(*camera, RenderWorld::current(), s, Quality::Level(2));
  Vec4 q = turned.viewProjection * Vec4(0, 0, 30, 1);
  // The map's 2048 texels span -1 to 1, hence the division by 2. A move by a fraction of a texel
  // would make shadow edges shimmer as the camera turns.
  float texelsMoved = (q.x - p.x) / 2 * 2048;
  EXPECT_NEAR(texelsMoved, std::round(texelsMoved), 1e-2);
}

TEST_F(FrameTest, TrailKeepsPointsByDistanceAndAge) {
  GameObject* ball = scene->CreateObject("ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.25f;
  // Moving 0.1 per tick: the head follows the ball until it is 0.25 past the last point kept.
  for (int i = 1; i <= 10; ++i) {
    ball->transform().SetPosition({0, 0, 0.1f * i});
    engine.Tick();
  }
  ASSERT_GE(trail->pointCount(), 4u);
  EXPECT_NEAR(trail->point(trail->pointCount() - 1).z, 1.0f, 1e-5);
  // Stops before the last pair, because the head moves with the ball and may be closer than 0.25
  // to the point before it. With steps of 0.1, kept points end up about 0.3 apart.
  for (size_t i = 1; i + 1 < trail->pointCount(); ++i)
    EXPECT_GE(trail->point(i).z - trail->point(i - 1).z, 0.25f - 1e-4f);

  Mesh ribbon;
  // Builds two vertices per trail point, oldest first, spread at right angles to the line of sight
  // from the given eye position. The last pair therefore belongs to the head.
  trail->BuildRibbon({5, 0, 0.5f}, ribbon);
  EXPECT_EQ(ribbon.positions.size(), trail->pointCount() * 2);
  // Seen from +x the ribbon spreads up and down; the newest end has the start width and colour.
  size_t head = ribbon.positions.size() - 2;
  EXPECT_NEAR(glm::length(ribbon.positions[head] - ribbon.positions[head + 1]), trail->startWidth, 1e-4);
  EXPECT_NEAR(std::fabs(ribbon.positions[head].y), trail->startWidth / 2, 1e-4);
  EXPECT_FLOAT_EQ(ribbon.colors[head].w, 1);
  // The oldest end has already begun to fade.
  EXPECT_LT(ribbon.colors[0].w, 1);

  // Standing still, the points age away; Clear empties at once.
  for (int i = 0; i < 40; ++i) engine.Tick();
  EXPECT_LE(trail->pointCount(), 1u);
  // With emitting off, even a jump of several units must add no points.
  trail->emitting = false;
  ball->transform().SetPosition({0, 0, 5});
  engine.Tick();
  EXPECT_LE(trail->pointCount(), 1u);
  trail->emitting = true;
  engine.Tick();
  trail->Clear();
  EXPECT_EQ(trail->pointCount(), 0u);
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

// Every character a 20 by 40 block.
class FixedText : public TextRasterizer {
 public:
  // Ignores the font size, so the expected sizes follow from the number of characters alone.
  TextMetrics Measure(std::string_view, int, std::string_view t) override {
    return {20 * static_cast<int>(t.size()), 40, 40, 30};
  }
  Image Render(std::string_view f, int s, std::string_view t, int) override {
    TextMetrics m = Measure(f, s, t);
    ++renders;
    return Image(m.width, m.height, 0xffffffff);
  }
  bool HasGlyphs(std::string_view, std::string_view) override { return true; }
  // Static, because SetTextRasterizer takes the object over and the test has no pointer left to
  // ask. Compare it with an earlier reading, not with zero.
  static inline int renders = 0;
};

TEST_F(FrameTest, TextMeshSizesAndAnchorsItsQuad) {
  GameObject* o = scene->CreateObject("label");
  o->transform().SetPosition({0, 0, 5});
  auto* text = o->AddComponent<TextMesh>();
  text->SetText("AB");
  text->SetCharacterSize(0.01f);
  std::vector<DrawItem> items;
  text->AddDrawItems({0, 0, 0}, items);
  EXPECT_TRUE(items.empty()) << "nothing without a rasteriser";

  SetTextRasterizer(std::make_unique<FixedText>());
  struct Case {
    TextAnchor anchor;
    Vec2 min;
  };
  // "AB" is 40 by 40 pixels, and at 0.01 per pixel the quad is 0.4 on a side. The anchor names the
  // point of the quad that sits on the object, so the lower left corner is at -0.2, 0 and -0.4 in
  // turn.
  for (const Case& c : {Case{TextAnchor::middleCenter, {-0.2f, -0.2f}}, Case{TextAnchor::lowerLeft, {0, 0}},
                        Case{TextAnchor::upperRight, {-0.4f, -0.4f}}}) {
    text->SetAnchor(c.anchor);
    // AddDrawItems appends, so the list is emptied to let the count of 1 hold for each anchor.
    items.clear();
    text->AddDrawItems({0, 0, 0}, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(text->size().x, 0.4f, 1e-5);
    EXPECT_NEAR(text->size().y, 0.4f, 1e-5);
    Bounds b = text->worldBounds();
    EXPECT_NEAR(b.min.x, c.min.x, 1e-5);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-5);
    ASSERT_NE(items[0].material->mainTexture, nullptr);
  }
  // Rasterised again only when the text or its look changes.
  int before = FixedText::renders;
  // A new colour must not cost a new picture. A longer text does, and the rendering is seen once
  // draw items are next asked for: three characters give 60 * 0.01 = 0.6.
  text->SetColor({1, 0, 0, 1});
  text->AddDrawItems({0, 0, 0}, items);
  EXPECT_EQ(FixedText::renders, before);
  text->SetText("ABC");
  text->AddDrawItems({0, 0, 0}, items);
  EXPECT_EQ(FixedText::renders, before + 1);
  EXPECT_NEAR(text->size().x, 0.6f, 1e-5);
  SetTextRasterizer(nullptr);
}

}  // namespace
}  // namespace vc
