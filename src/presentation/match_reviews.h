#pragma once
// What the cameras hand on to the replays and the reviews: the replay camera's own moves, the hot-spot
// view of the edge review, and the edge itself. The reviews implement it; the scene hands it to
// CameraDirector::reviews. Without it no edge is made and no replay camera moves.

namespace vc {

struct BallReport;

class MatchReviews {
 public:
  virtual ~MatchReviews() = default;
  // Every frame, after the delivery's own work.
  virtual void ReplayCameraMovement() = 0;
  virtual void CheckForHotspotPosition() = 0;
  // Whether this ball may take an edge; and, once it has, the on-field decision on it: true when a side
  // may review it (the edge cut-scene is then prepared).
  virtual bool CanProduceEdge() = 0;
  virtual bool OfferEdgeReview() = 0;
  // An lbw decision that a side may review: true when a review is under way.
  virtual bool OfferLbwReview() = 0;
  // In a replay, from the spot's fixing on: the replay camera follows the ball, its follow script on
  // when `script`.
  virtual void ReplayFollowBall(bool script) = 0;
  // The replay of the ball, started and ended by the delivery and the umpiring code.
  virtual void ShowReplay() = 0;
  virtual void HideReplay() = 0;
};

// What the match rules ask of the replays and the reviews; PresentationLink::replays hands their calls on.
// Each replay ends in GameMode::ReplayCompleted.
class ReplayScreens {
 public:
  virtual ~ReplayScreens() = default;
  virtual void ShowReplay() = 0;
  virtual void HideReplay() = 0;
  virtual void SkipReplay() = 0;
  virtual void SkipStumpingReplay() = 0;
  virtual void SkipThirdUmpireRunoutReplay() = 0;
  virtual bool BallTrackReplayShowing() const = 0;
  virtual void ShowDecisionBoard(int image) = 0;
  virtual bool EdgeReviewOpen() const = 0;
  virtual void ShowUltraEdgeReview(const BallReport& report) = 0;
};

}  // namespace vc
