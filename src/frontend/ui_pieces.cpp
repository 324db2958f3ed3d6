/*
 * Drives the carousel and the short-lived copies spawned for rewards and touches. Each copy is
 * handed to a coroutine that waits in real time, so a paused or slowed game clock does not hold it
 * up. The coroutines keep a Ref and test it after waiting, because the copy may have been
 * destroyed meanwhile.
 */
#include "frontend/ui_pieces.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace vc {
namespace {

// Moves the copy in real time, lands it exactly, then removes it.
Routine Fly(Ref<GameObject> copy, Vec3 from, Vec3 to, float duration, float destroyDelay) {
  // The progress is clamped, so a long frame cannot overshoot: 0.6 s into a 0.5 s flight counts as
  // 1. A duration of zero skips the loop and lands at once.
  for (float elapsed = 0; copy && elapsed < duration;) {
    elapsed += Time::unscaledDeltaTime();
    copy->transform().SetPosition(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_await NextFrame();
  }
  if (!copy) co_return;
  copy->transform().SetPosition(to);
  co_await WaitForSecondsRealtime(destroyDelay);
  if (copy) Destroy(copy.get());
}

Routine RemoveAfter(Ref<GameObject> copy, float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  if (copy) Destroy(copy.get());
}

}  // namespace

UIButton_ShowNext::UIButton_ShowNext(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) objects_.emplace_back(o);
}

void UIButton_ShowNext::Start() {
  for (auto& o : objects_)
    if (o) o->SetActive(false);
  // With index_ still -1, this selects object 0.
  Next();
}

// Expects an index within the list; Next and Previous wrap theirs before calling.
void UIButton_ShowNext::Select(int index) {
  if (index_ >= 0 && objects_[index_]) objects_[index_]->SetActive(false);
  index_ = index;
  if (objects_[index_]) objects_[index_]->SetActive(true);
}

void UIRewardEffect::SpawnUI() {
  if (!icon || !startPoint || !endPoint || !parentCanvas) return Log::Error("UI_MoveAndDestroy: Missing references!");
  GameObject* copy = Instantiate(icon, &parentCanvas->transform());
  if (!copy) return;
  Vec3 from = startPoint->transform().position(), to = endPoint->transform().position();
  copy->transform().SetPosition(from);
  StartRoutine(Fly(copy, from, to, moveDuration, destroyDelay));
}

void UITouchSpawnAndDestroy::Update() {
  if (!Input::GetMouseButtonDown(0) || !marker || !targetCanvas) return;
  Vec2 local;
  // A point that cannot be mapped into the canvas leaves no marker.
  if (!targetCanvas->ScreenToLocal(Input::mousePosition(), local)) return;
  GameObject* copy = Instantiate(marker, &targetCanvas->transform());
  if (!copy) return;
  if (auto* rect = copy->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition(local);
  StartRoutine(RemoveAfter(copy, destroyAfterSeconds));
}

}  // namespace vc
