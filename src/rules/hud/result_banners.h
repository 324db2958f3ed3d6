#pragma once
// The full-screen banner after a four, a six, a wicket or a hat-trick, the short transition overlay after
// it, and the strip with the distance of a six. The banner runs its own animation (pop in, hold) whose end
// hides it and brings on the overlay for 1.5 s; 3.5 s after it starts the match rules go on with the
// ball's aftermath (a boundary off an over-step no-ball is posted by the fielding instead). Widgets come from
// ui/banners, one banner picture per type ("banner0" four, "banner1" six, "banner2" out, "banner3" hat-trick); a
// missing one throws at construction. Other types show none.

#include <string_view>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/tween/tween_core.h"

namespace vc {

namespace ui {
class Label;
}  // namespace ui

class BoundaryAnimationEvent;

// The banner picture of each type and the banner object.
class BoundaryAnimation : public GenericSingleton<BoundaryAnimation> {
 public:
  explicit BoundaryAnimation(GameObject* root);

  void ShowMe(int type);
  void HideMe();
  bool shown() const;

 private:
  Ref<GameObject> Holder_;
  std::vector<Ref<GameObject>> resultSprites_;
  TweenHandle animation_;
};

// Relays the end of the banner's animation: hides the banner and runs the overlay.
class BoundaryAnimationEvent : public Component {
 public:
  static constexpr float overlayDelay = 0.5f, overlayTime = 1.5f;

  void HideMe();
};

// The transition overlay; once shown it hides itself after overlayTime.
class InGameLoadingScreen : public GenericSingleton<InGameLoadingScreen> {
 public:
  explicit InGameLoadingScreen(GameObject* root);
  void Show(bool show);
  bool shown() const;

 private:
  Ref<GameObject> Holder_;
};

// Starts a banner and, 3.5 s on, ends it toward the match rules.
class AnimationScreen : public GenericSingleton<AnimationScreen> {
 public:
  static constexpr float bannerTime = 3.5f;
  int animType = -1;

  void StartAnimation(int type);
  // The banner's time is up: the rules go on with the ball's aftermath.
  void StartSA();
};

class SixMeters : public GenericSingleton<SixMeters> {
 public:
  explicit SixMeters(GameObject* root);
  void show(bool show);
  void SetText(std::string_view text);
  bool shown() const;

 private:
  Ref<GameObject> stripBg_;
  ui::Label* stripText_;
};

}  // namespace vc
