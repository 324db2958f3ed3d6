#pragma once
// The house network: our own cards in place of a third party's, serving as the primary and as the fallback
// network. Every unit id or placement is set to fill, not fill or fail; answers come from a thread of its
// own after `latencySeconds`. What the cards look like is the presenter's business: the network asks it to
// put a card or a banner on screen, on the main thread, and hears back how the card ended.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/ads.h"

namespace vc {

enum class AdFill { fill, noFill, fail };

struct HouseAdSettings {
  std::map<std::string, AdFill> units;  // by unit id or placement; others get `otherUnits`
  AdFill otherUnits = AdFill::noFill;
  AdFill fallbackStart = AdFill::fill;       // fail: the fallback network's start fails
  std::set<std::string> rewardedPlacements;  // fallback placements shown as rewarded cards
  double latencySeconds = 0.25;
  AdFill FillOf(const std::string& unit) const;
};

struct CardEnd {
  bool seenOut = false;  // shown to its end (a rewarded card's countdown ran out)
  bool clicked = false;
};

// Puts the house network's cards and banners on screen. Main thread only.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // A full-screen card that holds input until `done`.
  virtual void ShowCard(AdKind kind, std::function<void(CardEnd)> done) = 0;
  // Banners: one id per view; `filled` false shows an empty frame.
  virtual int AddBanner(BannerSize size, BannerAnchor at, bool filled) = 0;
  virtual void SetBannerVisible(int id, bool visible) = 0;
  virtual void RemoveBanner(int id) = 0;
};

class HouseAdNetwork : public AdNetwork, public FallbackAdNetwork {
 public:
  explicit HouseAdNetwork(HouseAdSettings settings);
  ~HouseAdNetwork() override;

  // Without a presenter a show fails with "no presenter"; the game sets it once its screens exist.
  void SetPresenter(AdPresenter* presenter);
  // Stops the answering thread: answers not yet given are dropped.
  void Shutdown();

  // AdNetwork
  void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
  void Load(AdKind kind, const std::string& unitId, LoadDone done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor at) override;

  // FallbackAdNetwork
  bool IsInitialized() const override;
  void Initialize(const std::string& gameId, bool testMode, InitListener listener) override;
  void Load(const std::string& placement, LoadListener listener) override;
  void Show(const std::string& placement, ShowListener listener) override;
  void SetBannerPosition(BannerAnchor at) override;
  void LoadBanner(const std::string& placement, std::function<void()> loaded,
                  std::function<void(const std::string& message)> failed) override;
  void ShowBanner(const std::string& placement) override;
  void HideBanner() override;

  // The state that ads and banners share with the network, so that either may outlive the other.
  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace vc
