#pragma once
// What the game needs of an advertising network: start it, load and show full-screen ads, and place banner
// views. A network calls every callback from a thread of its own; receivers hand them to their main thread.
// Two shapes are asked for: a primary network (ad objects with event handlers) and a fallback network
// (placements named by text, with listeners).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vc {

enum class AdKind { interstitial, rewarded, rewardedInterstitial, appOpen };

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

// Handlers of one loaded ad; any may be empty.
struct FullScreenAdEvents {
  std::function<void()> opened, closed, impression, clicked;
  std::function<void(const AdError&)> showFailed;
  std::function<void(const AdReward&)> earned;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool CanShowAd() const = 0;
  virtual void SetEvents(FullScreenAdEvents events) = 0;
  virtual void Show() = 0;
  // No handler is called after this returns.
  virtual void Destroy() = 0;
};

enum class BannerSize { banner, mediumRectangle, leaderboard, adaptive };

// Screen anchors, as the network takes them: 0 top, 1 bottom, 2 top-left, 3 top-right, 4 bottom-left,
// 5 bottom-right, 6 centre.
enum class BannerAnchor { top = 0, bottom, topLeft, topRight, bottomLeft, bottomRight, center };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void SetHandlers(std::function<void()> loaded, std::function<void(const AdError&)> failed) = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

struct AdapterStatus {
  std::string name, state, description;
  int latencyMs = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
  // `done` gets the ad, or null and the error.
  using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)>;
  virtual void Load(AdKind kind, const std::string& unitId, LoadDone done) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor at) = 0;
};

// How a fallback show ended.
enum class FallbackCompletion { skipped = 0, completed = 1 };

class FallbackAdNetwork {
 public:
  struct InitListener {
    std::function<void()> complete;
    std::function<void(int code, const std::string& message)> failed;
  };
  // A load notification reaches every listener registered so far; each filters by placement.
  struct LoadListener {
    std::function<void(const std::string& placement)> loaded;
    std::function<void(const std::string& placement, int code, const std::string& message)> failed;
  };
  struct ShowListener {
    std::function<void(const std::string&placement)> started, clicked;
    std::function<void(const std::string& placement, FallbackCompletion state)> complete;
    std::function<void(const std::string& placement, int code, const std::string& message)> failed;
  };

  virtual ~FallbackAdNetwork() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, InitListener listener) = 0;
  virtual void Load(const std::string& placement, LoadListener listener) = 0;
  virtual void Show(const std::string& placement, ShowListener listener) = 0;
  virtual void SetBannerPosition(BannerAnchor at) = 0;
  virtual void LoadBanner(const std::string& placement, std::function<void()> loaded,
                          std::function<void(const std::string& message)> failed) = 0;
  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace vc
