#pragma once
// The match engine: one object in the match scene that owns the actors, the ball and the per-ball state,
// and runs the delivery frame by frame on `action`. Other folders reach it through instance().
//
// At creation it finds its actors and markers by the names of its fields in its scene; a missing one is
// logged with its name and left null, and every operation skips what is missing. The neighbours (fielding,
// rules, cameras) are handed in as links; an unset link is skipped.

#include <array>
#include <functional>
#include <string>

#include <vector>

#include "engine/delivery/ball_flight.h"
#include "engine/delivery/batting_timing.h"
#include "engine/delivery/bowling_spot.h"
#include "engine/delivery/match_action.h"
#include "engine/delivery/shot_table.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"
#include "platform/core/template.h"

namespace vc {

class Animation;
class Collider;
class RendererComponent;
class Rigidbody;
class TrailRenderer;
class FieldingCrew;
class MatchRules;
class MatchCameras;

// One figure or prop of the match with what the engine drives on it.
struct MatchActor {
  GameObject* object = nullptr;
  Transform* transform = nullptr;
  Animation* animation = nullptr;
  RendererComponent* skin = nullptr;  // the renderer of its skin object, or of itself
  explicit operator bool() const { return object != nullptr; }
  // Plays a clip when the figure has it; false otherwise.
  bool Play(const std::string& clip, float speed = 1) const;
  bool CrossFade(const std::string& clip, float fade = 0.3f) const;
  void Show(bool visible) const;
};

class MatchController : public GenericSingleton<MatchController> {
 public:
  static constexpr int kFielderSlots = 10;  // slots 1 to noOfFielders; 0 stays empty

  // Links to the neighbours; the scene sets them before the first frame.
  FieldingCrew* fielding = nullptr;
  MatchRules* rules = nullptr;
  MatchCameras* cameras = nullptr;

  // Actors.
  MatchActor batsman, runner, bowler, fielder10, wicketKeeper, mainUmpire, sideUmpire, stump1, stump2, ball;
  std::array<MatchActor, kFielderSlots> fielders;
  int noOfFielders = 9;
  Collider *batCollider = nullptr, *batCollider2 = nullptr, *boardCollider = nullptr;
  Collider *stump1Collider = nullptr, *stump2Collider = nullptr;
  std::array<Collider*, 4> padColliders{};
  Rigidbody* ballBody = nullptr;
  TrailRenderer* ballTrail = nullptr;
  RendererComponent* fielder10Ball = nullptr;  // the hand ball of the bowler as fielder
  RendererComponent* bowlerBall = nullptr;     // the hand ball of the bowler in his run-up
  Transform* ballSpotAtCreaseLine = nullptr;
  Transform* fielder10FastInit = nullptr;
  Transform* fielder10SpinInit = nullptr;
  GameObject* resumeGO = nullptr;

  Transform* ballRayCastReferenceGOTransform = nullptr;  // follows the ball, turned along its track
  Transform* hideBowlingInterfaceSpot = nullptr;
  Transform* stump1Crease = nullptr;
  Transform *RHBMinWideLimit = nullptr, *LHBMaxWideLimit = nullptr;
  Transform *batsmanLeftShoeBackEdge = nullptr, *batsmanRightShoeBackEdge = nullptr;
  Transform* batsmanLeftLegEdgePoint = nullptr;
  Transform* ballTimingOrigin = nullptr;
  Transform *shotActivationMinLimit = nullptr, *shotActivationMaxLimit = nullptr;
  // The bat's reach: the bat colliders hang under it, and it leans toward the coming ball within its limit.
  Transform* batReach = nullptr;
  float batReachLimit = 0.95f;
  float strokeMissWidth = 0.5f;  // how far a stroke played too early or too late passes the ball
  float batStanceOffset = 0.3f;  // the bat at rest hangs this far toward his off side of his stance
  float batRestHeight = 0.45f;   // the middle of the blade at rest
  float batReachUp = 0.6f, batReachDown = 0.15f;
  float batReachRestY = 0;  // the reach object's own height at rest, read at creation

  // The members that do the work.
  BowlingSpot spot{*this};
  BallFlight flight;

  // Start positions read at creation.
  Vec3 RHBatsmanInitialPosition{0}, LHBatsmanInitialPosition{0}, runnerInitPosition{0}, mainUmpireInitPosition{0};
  Vec3 wicketKeeperInitPosition4RHBFast{0}, wicketKeeperInitPosition4LHBFast{0};
  Vec3 wicketKeeperInitPosition4RHBSpin{0}, wicketKeeperInitPosition4LHBSpin{0};
  Vec3 ballInitPosition{0};

  // The delivery's state.
  MatchAction action = MatchAction::Idle;
  std::string battingBy, bowlingBy;  // "user" or "computer"
  std::string currentBatsmanHand = "right", currentBowlerHand = "left", bowlerSide = "right";
  std::string currentBowlerType = "fast";
  int currentBowlerSpinType = 2;
  int BowlerAnimNumber = 1;
  int randomBowler = 0;  // the chase levels' bowler type for the next over: 0 fast, 1 spin, 2 medium
  bool bowlerIsWaiting = false;
  bool replayMode = false;
  bool ballTrackingReplay = false;  // the leg-before review's replay: the ball flies on through the pads
  bool playIntro = true;
  bool warmUpOnce = false;
  bool fieldRestriction = true;
  bool hattrickBall = false;
  bool batsmanConfidenceLevel = false;
  bool batsmanCanMoveLeftRight = false;
  bool userBowlerCanMoveBowlingSpot = false;
  bool canActivateBowler = false;
  std::string fielder10Action;
  float stayStartTime = 0;  // when the bowler as fielder's present wait ends
  std::string lastBowledBall = "lineball";
  bool lineFreeHit = false, overStepBall = false, freeHit = false, isFreeHit = false, wideBall = false;
  float bowlerHeelPosForNoBall = 0;
  float bowlingSpeed = 0, spinValue = 0;  // the swing is the flight's
  float speedLockFill = 0;                // the speed meter's fill, 0 to 1, when the user locked it
  bool canShowZarkPowers = false;         // the user may drag or key the bowling spot
  bool upArrowKeyDown = false, downArrowKeyDown = false, leftArrowKeyDown = false, rightArrowKeyDown = false;
  std::vector<GameObject*> getSlipArray;  // this ball's slip fielders
  std::string nonStrikerStatus = "idle";
  // The striker's step keys, pressed and released, in seconds since the run-up began; kept for replays.
  std::vector<float> savedLeftArrowKeyDownArray, savedLeftArrowKeyUpArray;
  std::vector<float> savedRightArrowKeyDownArray, savedRightArrowKeyUpArray;

  // Release and flight.
  bool ballReleased = false;
  std::string ballStatus;  // "bowling", "shotSuccess", "bowled", "onPads"
  float ballReleasedTime = 0;
  float noBallActionWaitTime = 0;
  bool updateBattingTimingMeterNeedle = false;
  int targetToWin = 0;
  float ballSpotLength = 0, ballHeightAtStump = 0;
  bool pauseTheBall = false, rayCastOn = true;
  bool hideBowlingInterface = false;
  bool wideBallChecked = false, ballInline = false;
  bool lbwAppeal = false, LBW = false, umpireOriginalDecision = false;
  bool ballHitTheBall = false, canTakeRun = false, applyBallFiction = false;
  bool edgeCatch = false, canKeeperCollectBall = false, ballOnboundaryLine = false;
  float ballBatMeetingHeight = 0;
  int umpireRunDirection = 1;
  int savedFirstBounceBallSpinningSpeedInZ = 0;
  std::string shotPlayed;        // the shot chosen for this ball; empty when none
  std::string batsmanAnimation;  // the striker's current shot clip

  // The shot.
  static constexpr float animationFPSDivide = 0.04f;  // seconds a clip frame
  bool powerKeyDown = false, powerShot = false, touchDeviceShotInput = false;
  bool canMakeShot = false, batsmanTriggeredShot = false, batsmanMadeShot = false, shotExecuted = false;
  bool squareLegGlance = false, squareCutDrive = false, computerBatsmanNewRunAttempt = false;
  float optimalShotTime = 0, batReachingTimeForOptimalShotLength = 0, optimalShotActivationTime = 0;
  float shotExecutionTime = 0, wantedAnimationSpeed = 0;
  float battingTimingMeter = -100;
  int btmPerfectValue = 10;      // half-width of the perfect band, in needle units
  TimingEffect timing;           // the band the needle stands in, with its effect on the batted ball
  bool lofted = false;           // the batting panel's loft toggle
  int dotBallsBowledByUser = 0;  // the rules' dot-ball count, for the computer's beaten-by-pressure rule
  std::string savedShotPlayed;
  float savedShotExecutedZPosition = 0;
  Vec3 savedBatsmanShotExecutedPosition{0};
  bool savedPowerShotStatus = false;

  // The batted ball.
  float shotAngle = 270;  // the direction of the user's last swipe
  bool AIHitInGap = true;
  float AIBallAngle = 0;
  bool slipShot = false, ballToFineLeg = false, saveEdgeCatch = false, UltraEdgeCutscenePlaying = false;
  // An edge to the keeper that a side may review: the umpire's decision on it, drawn with the edge, and
  // whether his signal has played (the keeper held it).
  bool umpireGivesEdgeOut = false, umpireAnimationPlayed = false;
  float ballTimingFirstBounceDistance = 0, nextPitchDistance = 0, ballConnectedTiming = 0, animval = 0;
  std::string postBattingWicketKeeperDirection;  // "offSide", "straight" or "legSide"
  std::string wicketKeeperStatus;
  Transform* ballTimingFirstBounce = nullptr;
  Template BallHitEffect;  // the burst at the bat on a big hit; set by the scene
  Transform* groundCenterPoint = nullptr;
  Transform* ballCatchingSpot = nullptr;
  float groundRadius = 70, groundBannerRadius = 71.5f;
  int canBe4or6 = 6;
  bool ballBoundaryReflection = false, setfrictionRation = false;
  float boundaryHeight = 0, speedReduceFactor = 0, ballPreCatchingDistance = 1, throwingFirstBounceDistance = 0;
  int savedSixDistance = 0;
  struct SavedHit {
    float ballAngle = 0, horizontalSpeed = 0, ballProjectileAngle = 0, ballProjectileHeight = 0;
    float ballProjectileAnglePerSecond = 0, carry = 0;
    bool slipShot = false, ballToFineLeg = false;
  } savedHit;

  // What this ball met, kept so that its replay re-enacts it.
  std::string savedSummary;  // "connected", "catch", "picked", "onPads", "bowled"
  float savedBallRayCastConnectedZposition = 0;
  Collider* savedPadCollider = nullptr;
  float savedBallAngleAfterHittingPads = 0;
  bool savedLbwAppeal = false, savedLBW = false;
  Vec3 savedBallConnectedPosition{0};
  int savedBallConnectedSpinningSpeedInZ = 0;
  std::string savedStumpAnimationToPlay;
  int ballSpinningSpeedInX = 0, ballSpinningSpeedInZ = 0;
  int savedBallSpinningSpeedInX = 0, savedBallSpinningSpeedInZ = 0;
  float currentBallStartTime = 0, bowlerRunupStartTime = 0, zoomCameraToBowlerStartTime = -1;
  float batsmanWaitSeconds = 0.2f, bowlerWaitSeconds = 0.5f;
  float batsmanInitXPos = 0;
  bool CanShowCountDown = false, gamePaused = false;
  float gamePausedTimeScale = 1;
  std::string traceStr;

  // Scene settings; 0 leaves the formulas that use them plain.
  float powerFactor = 0, controlFactor = 0;

  // Frame loop and shell.
  void GetInputs();
  void Action3Functions();
  void Action4Functions();
  void moveFielders();
  void BowlerSideChange(const std::string& from);
  void ActivateBowlerSideChangeViaUI();
  void BlockBowlerSideChange() { bowlerIsWaiting = false; }
  void GameIsPaused(bool pauseStatus);
  void pauseCountdown();
  void ActivateColliders(bool on);
  void ShowFielder10(bool fielder10Status, bool ball10Status);
  void ShowBowler(bool show) { bowler.Show(show); }
  void ShowAllPlayers();
  void ShowBall(bool show);
  float strikerZPos() const;
  void AssignTrace(const std::string& text) { traceStr += text + "\n"; }
  void ClearTrace() { traceStr.clear(); }

  // The ball cycle.
  void BowlNextBall(const std::string& batting, const std::string& bowling);
  void WarmUpOnce();
  void ResetAll();
  void StartBowling();
  void BatsmanWaiting();
  void BowlerWaiting();
  void NewInnings();
  void NewOver();
  void resetNoBallVairables();
  void computerCanNowBowlNoBall();
  void LookToChangeBowlerSideInBetweenTheOver();
  // The computer's field preset, except while the striker faces the free hit of his own no ball.
  void SetComputerFieldIndex(int index);
  // A resumed match puts the bowler back on the side he bowled from.
  void RestartBowlerSide(const std::string& from);
  // Places the bowler, the non-striker, the ball and the bowler's fielding copy for `bowlerSide`.
  void SetBowlerSide();

  // The run-up's events and the release.
  void ZoomCameraToPitch();
  void FreezeTheBowlingSpot();
  void ReleaseTheBall();
  void FindBowlingParameters();
  void HideBowlingSpot() { spot.HideBowlingSpot(); }

  // The shot: its choice, window, start and timing.
  void GetBattingInput();
  void FindBatsmanCanMakeShot();
  void ExecuteTheShot();
  void UpdateBattingTimingMeter();
  float GetBattingAbility() const;
  void updateBatsmanTiming(float ability);

  // Where the bowled ball will be at each tick from now until its z passes `untilZ`, as its flight stands
  // (the turn at the first bounce included): a pure function of the delivery.
  std::vector<Vec3> BowledBallPath(float untilZ) const;
  // At the first bounce a spinner's ball turns, and a swung pace ball stops swinging and cuts off the seam.
  void TurnOffThePitch(BallFlight& f) const;

  // The shot's outcome at bat contact.
  void BallTiming();
  // The hit effect at the bat, for a carry beyond 55 outside replays and the edge cut-scene.
  void ShowHitEffect(float carry);

  // The user's batsman.
  float batsmanStep = 0.3f;  // step speed, metres a second; 1 while the pointer is held
  bool batsmanOnLeftRightMovement = false, savedLeftArrowDownTime = false, savedRightArrowDownTime = false;
  bool CancelRun = false, takeRun = false, isFielderthrown = false;
  int currentBallNoOfRuns = 0;
  Transform *RHBatsmanForwardLimit = nullptr, *RHBatsmanBackwardLimit = nullptr;
  Transform *LHBatsmanForwardLimit = nullptr, *LHBatsmanBackwardLimit = nullptr;
  Transform* throwToGO = nullptr;
  void GetUserBattingInput();
  void GetUserBattingKeyboardInput();
  void MoveLeftSide(bool on);
  void MoveRightSide(bool on);
  void ShotSelected(bool isPower, int SelectedAngle);
  void BallAngle(float angle) { shotAngle = angle; }

  // The computer's batsman.
  std::vector<GameObject*> aiFielderScanArray;
  std::vector<float> userFielderScanList, userFielderScanListRefined;
  void GetComputerBattingKeyInput();
  void AiFieldScan();
  void ScanForUserFielders();
  void MakeAIHitInGap();
  void MakeAIHitToFielder();
  void CheckShotRegion();
  void DetermineAIShot();
  void AIShotSelected(int SelectedAngle);
  void DecreaseConfidenceLevel();
  static float AngleBetweenTwoGameObjects(const Transform& from, const Transform& to);

  // The batted and the thrown ball.
  void BattingBallMovement();
  void ThrowingBallMovement();
  void CustomRayCastForBattingBallMovement();
  void BallRebouncesFromBoundary();
  void FixBallCatchingSpot();
  static float DistanceBetweenTwoVector2(const Transform& a, const Transform& b);

  // The bowled ball.
  void BowlingBallMovement();
  void BallMovement();
  void BallSwingMovement();
  void CustomRayCastForBowlingBallMovement();
  void OnCustomTriggerEnter(Collider& other);
  void isWideBall();
  Vec3 getMaxMinPoint() const;
  void StumpAnimation(MatchActor& stump, float contactPoint);

  // The run-up clip of the current bowler type.
  const std::string& RunUpClip() const;
  // Counts the per-ball resets: a group step that sees it change stops, so a new ball is never moved
  // by the rest of the frame in which the last one was decided.
  int ballSerial() const { return ballSerial_; }
  // How far the user's stroke passes the ball for its timing: across the line and above it.
  Vec3 StrokeMiss() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindActors();
  void ReadStartPositions();
  void Dispatch();
  void EnablePauseCountDown();
  void EnablePauseCountDown2();
  void EnablePauseCountDown3();
  void CountBeat(const char* label, std::function<void()> next);
  void destroyCountDown();
  void StopCountDown();
  void ResetCountDown();
  void ResetFlags();
  void ResetActorsForBowlerType();
  void ResetStrikerAndBowler();
  std::string NextBowlerType() const;
  void SetBatColliderScale();
  void CloseHeldStepKeys();
  void ChooseTheShot();
  void BeatenByPressure();
  void ReachForTheBall();
  float BatRestX() const;
  float HeightAtTheBat() const;
  float DirectionOfHit(bool& slipCandidate);
  void TryEdgeToKeeper();
  float BattedFlight();
  float LoftedCarry();
  void SetLoftedArc(float carry, float height);
  void BattedBounce();
  bool ComputerLofts();
  void RecordSteps();
  void ReplaySteps();
  void StepStriker();
  void SettleStriker();
  bool KeyboardRunKeys();
  void FlagsFromLine();
  void OffSideRule();
  void VarietyStep();
  void SetFlags(const ShotFlags& f);
  void ShowSixDistance();
  float FromCentre(Vec3 p) const;
  void BallBounced();
  void OnBat();
  void OnStumps();
  void OnPads(Collider& pad);
  void ReenactSavedContact();
  void ShowFullTossSpot(bool show) { spot.ShowFullTossSpot(show); }
  bool UserTeamBats() const;
  bool UserTeamBowls() const;
  float Now() const;

  int ballSerial_ = 0;
  bool warmingUp_ = false;
  bool fieldChangeAlert_ = false;  // the notice of the computer's new field is up until the ball is bowled
  mutable std::string runUpClip_;  // RunUpClip's storage
};

}  // namespace vc
