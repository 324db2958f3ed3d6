/*
 * Loads the rewards layout into a scene, adds the seven-day calendar and the daily reward to its
 * root, hands them their widgets and routes the button clicks to them.
 */
#include "progression/reward_popups.h"

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "progression/login_rewards.h"

namespace vc {

void BuildRewardPopups(Scene& scene) {
  GameObject* root = ui::UiLayout::Load("ui/rewards", scene);
  auto* calendar = root->AddComponent<SevenDaysRewards>();
  calendar->holder = ui::WidgetObject(root, "sevenDaysHolder");
  // Widget names count from zero: the first day uses day0Normal, day0Claimed, day0Today and
  // day0Amount.
  for (int i = 0; i < SevenDaysRewards::kDays; ++i) {
    std::string day = "day" + std::to_string(i);
    calendar->packages[i] = {ui::WidgetObject(root, day + "Normal"), ui::WidgetObject(root, day + "Claimed"),
                             ui::WidgetObject(root, day + "Today"), ui::Widget<ui::Label>(root, day + "Amount")};
  }
  // The listeners hold raw pointers to components on this root, so they must not run after it is
  // destroyed.
  ui::Widget<ui::Button>(root, "sevenDaysClaim")->onClick.AddListener([calendar] { calendar->Claim7DayReward(); });
  ui::Widget<ui::Button>(root, "sevenDaysDouble")->onClick.AddListener([calendar] { calendar->DoubleMyRewards(); });

  auto* daily = root->AddComponent<DailyRewards>();
  daily->holder = ui::WidgetObject(root, "dailyHolder");
  ui::Widget<ui::Label>(root, "dailyAmount")->text = std::to_string(daily->claimAmount);
  ui::Widget<ui::Button>(root, "dailyClaim")->onClick.AddListener([daily] { daily->ClaimDailyReward(); });
}

}  // namespace vc
