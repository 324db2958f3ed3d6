/*
 * Builds the world, then loads a panel over it and joins the two with one component, whose button
 * handlers start strokes and change the picture quality. The batsman may be null when his art did
 * not load: the panel still opens and its quality button still works.
 */
#include "scenes/showcase.h"

#include <string>

#include "platform/anim/animation.h"
#include "platform/app/services.h"
#include "platform/input/input.h"
#include "platform/render/quality.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "scenes/showcase_world.h"

namespace vc {
namespace {

// Binds the panel: a stroke for each press of "playShot", the next quality level for each press of "quality".
class ShowcaseScreen : public Component {
 public:
  ShowcaseScreen(GameObject* panel, Animation* batsman) : batsman_(batsman) {
    shots_ = ui::Widget<ui::Label>(panel, "shotsValue");
    quality_ = ui::Widget<ui::Label>(panel, "qualityValue");
    ui::Widget<ui::Button>(panel, "playShot")->onClick.AddListener([this] { PlayStroke(); });
    ui::Widget<ui::Button>(panel, "quality")->onClick.AddListener([this] { NextQuality(); });
  }

 protected:
  void Start() override { ShowQuality(); }
  // The back key leaves the game from here.
  void Update() override {
    if (Input::backPressed()) App::Quit();
  }

 private:
  void PlayStroke() {
    // Without a batsman the press is dropped before the count, so the label shows only strokes
    // that were started.
    if (!batsman_) return;
    batsman_->CrossFade("bt6CoverDrive", 0.1f);
    // The queued idle follows the stroke, so he returns to his stance without further code here.
    batsman_->PlayQueued("HalvernLite_BatsmanIdle");
    shots_->text = std::to_string(++strokes_);
  }
  void NextQuality() {
    // Steps through 0, 1, 2 and round again: from HIGH, (2 + 1) % 3 gives 0, LOW. The 3 must match
    // the number of names in ShowQuality.
    Quality::SetLevel((Quality::level() + 1) % 3);
    ShowQuality();
  }
  void ShowQuality() {
    static const char* const kNames[] = {"LOW", "MEDIUM", "HIGH"};
    quality_->text = kNames[Quality::level()];
  }

  Ref<Animation> batsman_;
  ui::Label* shots_;
  ui::Label* quality_;
  int strokes_ = 0;
};

}  // namespace

void BuildShowcase(Scene& scene) {
  GameObject* batsman = BuildShowcaseWorld(scene);
  GameObject* panel = ui::UiLayout::Load("ui/showcase", scene);
  panel->AddComponent<ShowcaseScreen>(panel, batsman ? batsman->GetComponent<Animation>() : nullptr);
}

}  // namespace vc
