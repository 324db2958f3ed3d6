/*
 * Builds the broadcast stage for each camera test and judges cameras by geometry. The constructor
 * clears both stores, sets up the match and ticks twice, so a test starts on a running stage. Live
 * picks the camera to judge. Misplaced and BallUnseen answer with a sentence for the failure
 * message, or an empty string when the rule is kept.
 */
#include "stage_fixture.h"

#include <cmath>

#include "engine/fielding/field_presets.h"
#include "platform/core/format.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers.h"
#include "platform/render/text.h"
#include "platform/sdl/ttf_text.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"

namespace vc::test {

namespace {

constexpr int kStandLayer = 8;

// The point is brought into the box's own space first, so a turned stand is judged as it stands. A
// point exactly on a face counts as outside.
bool InsideBox(const BoxCollider& box, Vec3 world) {
  const Vec3 local = box.transform().InverseTransformPoint(world) - box.center;
  return std::abs(local.x) < box.size.x / 2 && std::abs(local.y) < box.size.y / 2 && std::abs(local.z) < box.size.z / 2;
}

// A hidden figure (every renderer off) cannot be seen from inside.
bool Drawn(GameObject& figure) {
  for (RendererComponent* r : figure.GetComponentsInChildren<RendererComponent>(true))
    if (r->enabled()) return true;
  return false;
}

}  // namespace

const art::FigureArt& StageArt() {
  // Loaded once per process, so a failed load is reported only in the test that asks first.
  static const art::FigureArt art = [] {
    if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
    art::FigureArt a;
    std::string error;
    EXPECT_TRUE(art::LoadFigureArt(a, error)) << error;
    return a;
  }();
  return art;
}

StageTest::StageTest() {
  PlainPrefs::DeleteAll();
  ProtectedPrefs::DeleteAll();
  const art::FigureArt& art = StageArt();
  std::string error;
  EXPECT_TRUE(SetUpStageMatch(error)) << error;
  GameController::cameraType = 1;
  stage = BuildBroadcastStage(engine.scenes().persistent(), art);
  stage.mc->playIntro = false;
  Ticks(2);
}

Camera* StageTest::Live() const {
  Camera* live = nullptr;
  // Cameras narrower than the screen are skipped, and >= gives equal depth to the one found later.
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->rect.width >= 1 && (!live || c->depth >= live->depth)) live = c;
  return live;
}

std::string StageTest::Misplaced(const Camera& cam) const {
  const Vec3 p = cam.transform().position();
  const std::string name = cam.gameObject().name();
  if (p.y < 0.3f) return name + " is under the grass";
  for (BoxCollider* box : FindObjectsOfType<BoxCollider>())
    if (box->gameObject().layer() == kStandLayer && InsideBox(*box, p)) return name + " is inside a stand";
  const MatchController& m = *stage.mc;
  std::vector<const MatchActor*> bodies = {&m.batsman,      &m.runner,     &m.bowler,
                                           &m.wicketKeeper, &m.mainUmpire, &m.sideUmpire};
  for (const MatchActor& f : m.fielders) bodies.push_back(&f);
  for (const MatchActor* a : bodies) {
    if (!*a || !Drawn(*a->object)) continue;
    const Vec3 f = a->transform->position();
    // With feet at height 0, a camera 0.5 to the side and 1.7 up is inside the body, while one 2.1
    // up is clear.
    if (std::hypot(p.x - f.x, p.z - f.z) < 0.6f && p.y < f.y + 2) return name + " is inside " + a->object->name();
  }
  return {};
}

std::string StageTest::BallUnseen(const Camera& cam) const {
  const Vec3 v = cam.WorldToViewportPoint(stage.mc->ball.transform->position());
  // A point behind the camera can still fall between 0 and 1 in x and y, so its depth must be
  // positive too.
  if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return {};
  return Format("the ball is at ({:.2f}, {:.2f}, {:.1f}) of {}'s picture", v.x, v.y, v.z, cam.gameObject().name());
}

void StageTest::Hit(const StageHit& hit) {
  stage.mc->ResetAll();
  Ticks(30);
  StartHit(stage, hit);
}

}  // namespace vc::test
