#pragma once
// The players of the result screen: two groups of three on the outfield by the far boundary, seen by a
// camera of their own that draws over the match's views while the result screen is up. The winners
// celebrate in their kit on the left, the losers stand in theirs on the right. The result screen dresses
// them through ResultLinks::dressPlayers, which this installs.

#include <array>

#include "art/figure/figure.h"
#include "platform/core/singleton.h"

namespace vc {

class Camera;

class ResultPlayers : public GenericSingleton<ResultPlayers> {
 public:
  static constexpr int kPerSide = 3;

  ResultPlayers(const art::FigureArt& art, Camera& camera, std::array<Transform*, 2 * kPerSide> spots)
      : art_(art), camera_(camera), spots_(spots) {}

  // Puts three players of the team `abbrevation` (its kit, names and numbers) on the winners' or the
  // losers' spots, in place of any there; an unknown team leaves the spots empty.
  void Dress(bool winners, const std::string& abbrevation);

 protected:
  void LateUpdate() override;

 private:
  const art::FigureArt& art_;
  Camera& camera_;
  std::array<Transform*, 2 * kPerSide> spots_;  // the winners' three, then the losers'
};

// Builds the stage, its camera off, and installs the result screen's link to it. The art lives with the
// scene (FigureArtHolder).
void BuildResultPlayers(Scene& scene, const art::FigureArt& art);

}  // namespace vc
