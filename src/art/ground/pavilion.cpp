// The pavilion in the gap of the stands: the players' entrance at its foot and the big screen above it.

#include "art/ground/builders.h"
#include "art/ground/mesh_builder.h"
#include "art/ground/shape.h"
#include "platform/render/renderers.h"

namespace vc::art {
namespace {

constexpr float kFront = -84;  // x of the pavilion's face
constexpr Vec3 kScreen{-95, 17, -3.8f};

void Building(MeshBuilder& b) {
  const Vec4 white = Rgb(246, 238, 218), glass = Rgb(52, 84, 120), roof = Rgb(168, 58, 44);
  b.Box({kFront - 8, 4, 0}, {16, 8, 40}, 0, white, 0.85f);      // ground floor
  b.Box({kFront - 10, 9, 0}, {12, 2.4f, 36}, 0, white, 0.85f);  // members' floor
  b.Quad({kFront + 0.05f, 2.5f, -18}, {kFront + 0.05f, 2.5f, 18}, {kFront + 0.05f, 6.5f, 18},
         {kFront + 0.05f, 6.5f, -18}, {1, 0, 0}, glass);          // the long window
  b.Box({kFront - 10, 10.6f, 0}, {13, 0.6f, 38}, 0, roof, 0.7f);  // roof slab
  // The members' block behind, tall enough to close the gap between the stands.
  b.Box({-110, 14, 0}, {20, 28, 62}, 0, white, 0.85f);
  for (int floor = 0; floor < 4; ++floor)
    b.Quad({-99.95f, 8.0f + floor * 5, -28}, {-99.95f, 8.0f + floor * 5, 28}, {-99.95f, 10.5f + floor * 5, 28},
           {-99.95f, 10.5f + floor * 5, -28}, {1, 0, 0}, glass);
  b.Box({-110, 28.6f, 0}, {22, 1.2f, 64}, 0, roof, 0.7f);
  // The players' entrance: a dark tunnel mouth with a blue canopy, on the line of their walk.
  b.Quad({kFront + 0.06f, 0, -10.5f}, {kFront + 0.06f, 0, -5.5f}, {kFront + 0.06f, 3.2f, -5.5f},
         {kFront + 0.06f, 3.2f, -10.5f}, {1, 0, 0}, Rgb(14, 16, 20));
  b.Box({kFront + 1.2f, 3.5f, -8}, {2.6f, 0.3f, 6.4f}, 0, Rgb(28, 52, 110));
  for (float z : {-10.8f, -5.2f}) b.Box({kFront + 2.3f, 1.7f, z}, {0.2f, 3.4f, 0.2f}, 0, Rgb(200, 200, 205));
  // A fenced walk from the tunnel to the gate in the boards.
  for (float z : {-10.5f, -5.5f}) b.Box({(kFront + kBoardRadius * -1) / 2 + 0.5f, 0.5f, z}, {11, 1, 0.08f}, 0, white);
}

void ScreenFrame(MeshBuilder& b) {
  const Vec4 steel = Rgb(40, 42, 48);
  b.Box(kScreen + Vec3(-0.6f, 0, 0), {1, 9.2f, 17.2f}, 0, steel);
  for (float z : {-6.0f, 6.0f}) b.Box({kScreen.x - 1.2f, 6.5f, kScreen.z + z}, {0.8f, 13, 0.8f}, 0, steel);
}

}  // namespace

void BuildPavilion(Scene& scene, Ground& ground) {
  MeshBuilder b;
  Building(b);
  ScreenFrame(b);
  GameObject* pavilion = scene.CreateObject("pavilion");
  auto walls = std::make_shared<Material>("pavilion", MaterialKind::lit);
  walls->emission = {0.3f, 0.29f, 0.27f};  // it faces away from the afternoon sun; the sky lights it
  pavilion->AddComponent<MeshRenderer>(b.Finish(), walls)->castShadows = false;

  // The screen is a unit quad facing +x, shown at the match code's scale (0, 8, 16) and grown from 0.
  MeshBuilder quad;
  quad.Quad({0, -0.5f, 0.5f}, {0, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}, {1, 0, 0}, Vec4(1), {1, 0}, {0, 1});
  std::vector<TexturePtr> pictures = ScreenPictures();
  std::copy(pictures.begin(), pictures.end(), ground.digitalBoardContent.begin());
  auto screenMat = std::make_shared<Material>("digitalScreen", MaterialKind::unlit);
  screenMat->mainTexture = ground.digitalBoardContent[0];
  ground.digitalScreen = scene.CreateObject("digitalScreen");
  ground.digitalScreen->transform().SetPosition(kScreen);
  ground.digitalScreen->transform().SetLocalScale({0, 8, 16});
  ground.digitalScreenRenderer = ground.digitalScreen->AddComponent<MeshRenderer>(quad.Finish(), screenMat);
  ground.digitalScreenRenderer->castShadows = false;
}

}  // namespace vc::art
