#pragma once
// The leg-before review with ball tracking. After an lbw decision the side it went against may review
// it: the user through an offer panel with a 6 s countdown, the computer by its own rule. A taken review
// replays the delivery with the ball flying on through the pads: a red trail shows its flight, a blue one
// and a marker the pad impact, the result rows fill (decision, pitching, impact, wickets), the review
// camera shows the stumps from three sides, and the main umpire signals the result, which is posted to
// the rules as an lbw wicket or a dot ball. A failed review costs the team one, unless the wickets row
// was an umpire's call.
//
// One object in the match scene, reached through instance(); it makes its own review camera, trails and
// impact marker at creation. The panel and the rows are kept as state that the review's screen shows.
// The camera steps run on real time, since the game stands still (time scale 0) at the pad and at the
// stumps. Without the match engine every operation does nothing.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/singleton.h"

namespace vc {

class Camera;
class TrailRenderer;
class MatchController;
class Scene;

struct TeamInfo;

// The team at `index` of GameController::TeamList, or null; and whether it has a review left.
TeamInfo* ReviewTeam(int index);
bool HasReview(int index);

// The main umpire seen from in front, a little above his eyes, for his signal after a review.
void ShowUmpireCloseUp(Scene& scene, const MatchController& mc);

enum class ReviewOutcome { OutUpheld, NotOutUpheld, OverturnedToOut, OverturnedToNotOut };
enum class DrsPanelRow { Decision, Pitching, Impact, Wickets, ShotNote };
enum class DrsRowColour { Red, Green, Amber };
Vec4 RowBackground(DrsRowColour colour);

struct DrsRowText {
  std::string_view text;
  DrsRowColour colour = DrsRowColour::Green;
};

// The rows from the tracked ball. x is the lateral position (negative on a right-hander's off side),
// y the height.
struct PitchingVerdict {
  DrsRowText row;
  bool outsideLeg = false;
};
PitchingVerdict PitchingRow(float x, bool rightHanded);
struct ImpactVerdict {
  DrsRowText row;
  bool impacting = false;
  bool shotNote = false;  // outside off with a shot played: not out, whatever the wickets say
};
ImpactVerdict ImpactRow(float x, bool rightHanded, bool shotPlayed);
struct WicketsVerdict {
  DrsRowText row;
  bool hitting = false, umpiresCall = false;
};
WicketsVerdict WicketsRow(float x, float y);

// The end of a review: the review fails when the tracking agrees with the umpire.
struct LbwOutcome {
  ReviewOutcome outcome;
  std::string_view clip;
  float clipSpeed = 1;
  bool costsReview = false;
  bool out = false;
};
LbwOutcome LbwReviewOutcome(bool battingSideReviews, bool givenOut, bool trackingOut, bool umpiresCall);

// Who may review an lbw decision, and whether the computer will.
struct LbwOfferFacts {
  bool userBats = false, givenOut = false, userHasReview = false, computerHasReview = false;
  bool pitchedInLine = false;
  float ballX = 0, heightAtStump = 0;
  int a = 0, b = 0;  // the computer's two draws: 0 to 49 and 0 to 9
};
struct LbwOffer {
  bool offered = false, battingSide = false, byUser = false, computerTakes = false;
};
LbwOffer DecideLbwOffer(const LbwOfferFacts& facts);

class LbwReview : public GenericSingleton<LbwReview> {
 public:
  bool enable = true;
  bool DRSreplay = false;  // a ball-tracking replay runs
  bool canShowDRS = false;
  float timeInterval = 4;  // between the stump views

  // The offer panel.
  struct Panel {
    bool shown = false, userButtons = false;
    std::string teamText, noOfdrs, flag, timerText, aiReviewstatus;
    int secCount = 6;
    float countdownStart = 0;  // the game time at which the 6 s countdown began
  } panel;
  // The result rows, by DrsPanelRow.
  struct Row {
    bool shown = false;
    std::string text;
    DrsRowColour colour = DrsRowColour::Green;
  };
  std::array<Row, 5> rows;
  bool resultsShown = false;

  // Who reviews, and the tracking's findings.
  int drsCalledByBattingTeam = -1, drsCalledByUser = -1;
  bool canAiGoForDRS = false;
  int drsCount = 0;
  bool pitching = false, hitting = false, impacting = false;
  bool isOutByDrs = true, isUmpiresCall = false, bDRSPitchingOutsideLeg = false;
  bool impactOffSideWithAttemptedShot = false;
  bool showImpact = true, isImpactedDuringReplay = true;

  Camera* DRSCamera = nullptr;
  TrailRenderer *DRSRedTrail = nullptr, *DRSBlueTrail = nullptr;
  GameObject* impactBall = nullptr;
  GameObject* LBWINlineIndicator = nullptr;  // the band of the stumps' line down the pitch, during the review

  // The umpire's decision on a ball that is neither a no-ball nor a free hit: unless the feature is off, a
  // tracking replay runs or the mode has no reviews, the engine holds and the review is offered; true
  // when it is.
  bool OfferReview();
  // Who may review, and the offer; with the engine's action on Hold.
  void waitForReview();
  void ShowMe();
  void DelayShowMe();
  void YesBtnClicked() { GiveDRSReward(); }
  void GiveDRSReward();
  void NoBtnClicked();
  // Every frame: the ball-tracking steps of a review replay, by the ball's depth.
  void TrackBall();
  void FixAtStump2Crease();
  void SetDRSReplayUI();
  void DisableAllRenderers();
  void CheckDRSImpactOnPad();
  void HitStump(float delay);
  void MoveCameraToTopOfPitch();
  void DRSCompleted();
  void showUmpireAfterDrs();
  void drsOut();
  void drsNotOut();

 protected:
  void Awake() override;

 private:
  MatchController* Engine() const;
  int ReviewingTeam() const;
  void ShowDRSResultPanel(DrsPanelRow row, std::string_view text, DrsRowColour colour);
  void ResetPanelTransition();
  void SetDRSTrailRenderer();
  void ProcessOnImpact();
  void CameraTo(Vec3 position, Vec3 rotation, float fov, float seconds);
  void ShowPlayers(bool show);
  Routine Countdown();
  Routine AfterImpact();
  Routine StumpViews(float delay);
  Routine TopOfPitch();
  Routine playDrsAnimation(std::string clip, bool notOut, float speed);

  // The camera steps that have run in this review.
  bool cameraFixedinStumpCrease_ = false, allRenderersDisabled_ = false, cameraMovedtoTopofPitch_ = false;
  bool hitStump_ = false, answered_ = false;
  Vec3 centre_{0};
};

}  // namespace vc
