#pragma once
// The menu scene's reward popups: the seven-day calendar and the daily reward, bound to their layout.

namespace vc {

class Scene;

void BuildRewardPopups(Scene& scene);

}  // namespace vc
