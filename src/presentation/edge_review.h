#pragma once
// The edge review. A few straight drives a match take a thin edge to the keeper; for each the game draws
// whether the bat was really touched and what the umpire says, and the side the decision went against
// may contest it. The ball's result is parked here while the prompt stands (the game at time scale 0, the
// prompt's 5 s on real time). A contested decision is settled by a replay that ends in a cut-scene: at
// contact the picture drops to very slow motion, the ball's path plays back and forth four times, the
// scene freezes for 3.5 s on the verdict, and the main umpire signals; the ball is then posted with the
// truth. An edge review never uses up a review; an overturned decision earns the reviewer one.
//
// One object in the match scene, reached through instance(). Without the match engine it does nothing.
// An edge whose review never opens (the keeper did not hold it) is dropped when the next live ball
// starts, so nothing of it reaches later balls.

#include <string>
#include <string_view>
#include <vector>

#include "engine/fielding/ball_report.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/singleton.h"
#include "presentation/lbw_review.h"

namespace vc {

class MatchController;

// The match's edge allowance: the counts after this chance, and whether it is an edge. `r` (0 to 99) is
// drawn only in a Test match (play mode 7).
struct EdgeRation {
  bool edge = false;
  int perMatch = 0, newUser = 0;
};
EdgeRation RationEdge(int playMode, int overs, int perMatch, int newUser, int r);

enum class EdgeReviewer { None, User, Computer };
// The side the decision went against reviews, when its team has a review left.
EdgeReviewer WhoMayReviewEdge(bool userBowls, bool givenOut, bool userHasReview, bool computerHasReview);

struct EdgeVerdict {
  ReviewOutcome outcome;
  std::string_view clip;
  float clipSpeed = 1;
  bool overturned = false;
};
EdgeVerdict EdgeReviewVerdict(bool givenOut, bool edged);

class EdgeReview : public GenericSingleton<EdgeReview> {
 public:
  std::string UmpireInitialDecision = "notout";
  int umpireChance = 50, edgeChance = 50;  // percent chances of "out" and of a real edge
  bool isEdged = false, UserCanAskReview = false, AiCanAskReview = false;
  BallReport parked;

  // The prompt.
  struct Prompt {
    bool shown = false, yesShown = false, noShown = false, askedForReview = false;
    int TeamIndex = 0;
    std::string AiReviewText, yesBtnText, countryName, reviewsLeftText, timerText, flag;
    float timeFill = 1, flagAlpha = 0;
  } prompt;

  // The cut-scene: the batsman's clip times around contact, the ball's offsets at the bat (a right-
  // hander's; mirrored for a left-hander), and the verdict shown at the freeze.
  float StartingFrame = 0.45f, EndingFrame = 0.5f;
  float safeDistance = 0.13f, edgeDistance = 0.1f, deviation = 0.1f;
  Vec3 savedEdgePosition{0};
  bool edgePositionSaved = false, ballPausedAtImpact = false;
  std::string snickoStatus;  // "snickoEdged" or "snickoNotEdged" once the freeze shows it
  // The ball's path through the contact, recorded and played back and forth.
  struct Recorder {
    bool isRewinding = false, canRecord = true;
    std::vector<Vec3> positions, tempPositions;
    int count = 0;  // passes played back
  } recorder;

  bool CanProduceEdge();
  // Draws the decision and the truth; true when a side may review, and the cut-scene is placed then.
  bool OfferEdgeReview();
  // A caught-behind signal has played and a side may still review it: the rules park the ball here.
  bool EdgeReviewOpen() const;
  void ShowUltraEdgeReview(const BallReport& report);
  // The match is paused: the prompt stands aside, its countdown held, until the resume has ended.
  bool PausedUnder() const;
  void YesBtnClicked() { GiveReviewReward(); }
  void NoBtnClicked();
  void GiveReviewReward();
  void AiTimerComplete();
  // Every frame: the place the ball meets the bat, and the cut-scene in the review replay.
  void CheckForHotspotPosition();
  void ShowUmpireAnim();
  void ResetEdgeDetectionVariables();
  void EndCutScene();
  void StopCutSceneRecorder();
  // The cut-scene as its trace and heat views show it: whether it runs; the ball's place on its clock
  // (0 where it enters the hitting zone, 0.5 at the bat, 1 where it leaves); the contact's height on the
  // blade (0 the toe, 1 the shoulder); and a number that varies the trace from ball to ball.
  bool CutSceneShowing() const { return stage_ != Stage::None; }
  float CutSceneClock() const;
  float ContactHeightOnBlade() const;
  uint32_t CutSceneSeed() const { return static_cast<uint32_t>(savedSerial_ + 1); }

 protected:
  void Update() override;

 private:
  enum class Stage { None, Slow, Rewind, Frozen };
  MatchController* Engine() const;
  void DropStaleReview(MatchController& mc);
  void SaveEdgePosition(MatchController& mc);
  bool Stroked(const MatchController& mc, float clipTime) const;
  float ClipTime(const MatchController& mc) const;
  void SetBatsmanClipSpeed(const MatchController& mc, float speed) const;
  void StartCutScene(MatchController& mc);
  void MoveBallThroughContact(MatchController& mc);
  void PlayBack(MatchController& mc);
  void FreezeAtImpact();
  bool NearTheBat(const MatchController& mc) const;
  void GiveVerdict();
  void PlaceUltraEdgeCam(const MatchController& mc);
  void EnableCamera(const char* name, bool on) const;
  void TickPrompt();
  Routine PauseAtImpact();

  Stage stage_ = Stage::None;
  int savedSerial_ = -1;
  float promptClock_ = 0, pathClock_ = 0, travelTime_ = 0.1f;
  bool aiAnnounced_ = false;
  Vec3 pathStart_{0}, pathContact_{0}, pathEnd_{0};
};

}  // namespace vc
