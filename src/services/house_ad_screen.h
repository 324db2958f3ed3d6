#pragma once
// Our own advert cards and the consent form on screen, over every scene. A full-screen card holds the
// input until it is closed (Escape closes it too); a rewarded card counts down 3 s of real time and counts as
// seen out only when the countdown has run. Banners stand at their anchors until hidden.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/services/consent.h"
#include "platform/services/house_ads.h"

namespace vc {

namespace ui {
class Button;
class Label;
class Image;
}  // namespace ui

struct HouseCard {
  std::string title, text, art;  // art: an image under assets/
};

class HouseAdScreen : public Component, public AdPresenter, public ConsentPresenter {
 public:
  static constexpr float kRewardSeconds = 3;

  // `root` is the house_ads layout; `cards` are shown in turn (at least one).
  HouseAdScreen(GameObject* root, std::vector<HouseCard> cards);

  void ShowCard(AdKind kind, std::function<void(CardEnd)> done) override;
  int AddBanner(BannerSize size, BannerAnchor at, bool filled) override;
  void SetBannerVisible(int id, bool visible) override;
  void RemoveBanner(int id) override;
  void AskConsent(std::function<void(bool personalised)> answered) override;

  bool cardShowing() const { return static_cast<bool>(done_); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void EndCard(bool clicked);
  void HoldInput(bool hold);
  void Answer(bool personalised);

  GameObject *card_, *consent_, *bannerHolder_;
  ui::Label *title_, *text_, *countdown_;
  ui::Image* art_;
  ui::Button* close_;
  std::vector<HouseCard> cards_;
  size_t next_ = 0;
  std::function<void(CardEnd)> done_;
  bool rewarded_ = false;
  float shownFor_ = 0;
  std::function<void(bool)> consentAnswered_;
  std::map<int, GameObject*> banners_;
  int lastBanner_ = 0;
};

}  // namespace vc
