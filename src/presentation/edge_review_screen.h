#pragma once
// The edge review's screen: the prompt (the reviewing team's flag and code, the question or the
// computer's answer, the reviews left, the 5 s ring, YES or OK and NO); during the cut-scene the sound
// trace along the bottom and the heat camera's view of the bat, both following the ball as it plays back
// and forth; and, at the freeze, the verdict, fading in. It shows EdgeReview's state every frame and hands
// the buttons to it.
//
// One object in the match scene, built from ui/edge_review; a missing widget fails at load naming the
// file and the widget. Without the review it shows nothing.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/singleton.h"
#include "platform/render/image.h"

namespace vc {

namespace ui {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace ui

class EdgeReviewScreen : public GenericSingleton<EdgeReviewScreen> {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ShowPrompt();
  void FitPromptToButtons(bool buttons);
  void ShowVerdict(const std::string& status);
  void ShowCutSceneViews();

  GameObject *prompt_ = nullptr, *verdict_ = nullptr;
  ui::Image *flag_ = nullptr, *timeFill_ = nullptr;
  ui::Label *country_ = nullptr, *text_ = nullptr, *reviewsLeft_ = nullptr, *timerText_ = nullptr;
  ui::Label* verdictText_ = nullptr;
  ui::Button *yes_ = nullptr, *no_ = nullptr;
  ui::CanvasGroup* verdictFade_ = nullptr;
  std::string flagShown_;
  // The prompt's panel and the widgets between its title and its buttons, with their places in the
  // layout; the panel loses its button row when the computer answers alone.
  ui::RectTransform* promptRect_ = nullptr;
  Vec2 promptSize_{0};
  std::vector<std::pair<ui::RectTransform*, Vec2>> promptMiddle_;
  bool promptButtons_ = true;
  GameObject *trace_ = nullptr, *heat_ = nullptr;
  Image traceImage_;
  TexturePtr traceTexture_, heatTexture_;
  float heatSpotShown_ = -1;
};

}  // namespace vc
