#include "playtest/soak.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/delivery/shot_direction.h"
#include "engine/fielding/ball_report.h"
#include "engine/fielding/match_fielding_crew.h"
#include "platform/anim/animation.h"
#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/app/options.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/renderers.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "playtest/driver.h"
#include "playtest/ground.h"
#include "playtest/resident.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "scenes/game.h"
#include "scenes/striker_rig.h"
#include "state/game_controller.h"
#include "state/xml_reader.h"

namespace vc::playtest {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kTicksPerSecond = 60;
constexpr float kStallSeconds = 120;
// A replay re-runs the ball from its saved inputs: it may stray from the live path by rounding only.
constexpr double kMaxReplayDrift = 0.05;

// What a person sees of a delivery: the ball's shadow on the screen (how far the ball has come shows
// there, not in the ball itself, which flies above the pitch), and where the pitch's middle and the
// striker's crease are drawn.
struct View {
  bool ballShown = false;
  Vec2 shadow{0};
  float pitchMiddleY = 0, strikerY = 0;
};

constexpr float kStrikerZ = 8.8f;  // the batting crease

// The full-screen camera drawn last: the picture the player looks at.
Camera* LiveCamera() {
  Camera* live = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->rect.width >= 1 && (!live || c->depth >= live->depth)) live = c;
  return live;
}

View Look(const MatchController& mc) {
  View v;
  Camera* camera = LiveCamera();
  if (!camera || !mc.ball) return v;
  const Vec3 at = mc.ball.transform->position();
  const Vec3 shadow = camera->WorldToScreenPoint({at.x, 0, at.z});
  v.ballShown = shadow.z > 0 && mc.ball.skin && mc.ball.skin->enabled();
  v.shadow = {shadow.x, shadow.y};
  v.pitchMiddleY = camera->WorldToScreenPoint({0, 0, 0}).y;
  v.strikerY = camera->WorldToScreenPoint({0, 0, kStrikerZ}).y;
  return v;
}

// The batting keys of a shot's direction: the arrows it holds.
std::vector<Key> ArrowsFor(int code) {
  const ShotFlags f = FlagsFor(static_cast<ShotDirection>(code));
  std::vector<Key> keys;
  if (f.up) keys.push_back(Key::Up);
  if (f.down) keys.push_back(Key::Down);
  if (f.left) keys.push_back(Key::Left);
  if (f.right) keys.push_back(Key::Right);
  return keys;
}

// The scripted player. He sees a View each tick and answers with key presses and taps, or with swipes and
// taps alone when he plays by touch or with the mouse.
class Player {
 public:
  Player(std::string kind, const std::string& way, Rng& rng, InputSystem& input)
      : kind_(std::move(kind)),
        keys_(way == "keys"),
        source_(way == "mouse" ? InputSystem::Source::mouse : InputSystem::Source::touch),
        rng_(rng),
        input_(input) {}

  // A new ball: he makes up his mind about it. To a spinner he may step out toward his off side as the
  // bowler runs in: the novice and the monkey often and far, the good player now and then, a short way.
  void NewBall(bool spinner) {
    committed_ = wantsRun_ = judging_ = false;
    stepTicks_ = 0;
    const int stepOneIn = kind_ == "novice" ? 2 : kind_ == "monkey" ? 3 : kind_ == "good" ? 6 : 0;
    if (spinner && stepOneIn > 0 && rng_.Range(0, stepOneIn) == 0)
      stepTicks_ = kind_ == "good" ? rng_.Range(8, 20) : rng_.Range(30, 90);
    code_ = kAttacking[rng_.Range(0, 7)];
    loft_ = kind_ == "novice" ? rng_.Range(0, 2) == 0 : rng_.Range(0, 5) == 0;
    // The good player plays about as the ball passes the pitch's middle, though not to the frame: a fifth
    // of his shots are perfect, most a touch early or late, and one in six early or late enough to miss a
    // straight one. The novice plays anywhere from early to late. (He sees the ball a tick after it moves,
    // so his window sits a little before the middle.)
    when_ = kind_ == "good" ? rng_.Range(-0.22f, 0.17f) : rng_.Range(-0.45f, 0.45f);
  }

  // While the bowler runs in he holds his step: the arrow toward his off side, or a finger dragged that
  // way across the field, which must keep moving to carry him on.
  void RunUp(bool canStep, bool rightHanded) {
    if (stepTicks_ <= 0 || (stepping_ && !canStep)) return EndStep();
    if (!canStep) return;
    const int way = rightHanded ? -1 : 1;  // screen-left is his off side when he bats right-handed
    if (keys_) {
      if (!stepping_) input_.PushKeyDown(way < 0 ? Key::Left : Key::Right);
    } else if (!stepping_) {
      if (lifted_ || swipeTo_) return;
      dragAt_ = FieldPoint();
      input_.PushPointerDown(source_, 0, dragAt_);
    } else {
      dragAt_.x += 6.0f * way;
      input_.PushPointerMove(source_, 0, dragAt_);
    }
    stepping_ = true;
    --stepTicks_;
  }

  void Bat(const View& v) {
    if (kind_ == "monkey") return Monkey();
    if (kind_ == "idle" || committed_ || !v.ballShown) return;
    const float travel = v.strikerY - v.pitchMiddleY;
    if (travel == 0 || (v.shadow.y - v.pitchMiddleY) / travel < when_) return;
    if (!keys_ && lifted_) return;  // a finger still on a button: the swipe starts as it lifts
    committed_ = true;
    if (!keys_) return Swipe(code_);
    for (Key k : ArrowsFor(code_)) input_.PushKeyDown(k);
    if (loft_) input_.PushKeyDown(Key::A);
    Press(Key::S);
  }

  // Keys pressed in the last tick come up in this one, as a finger lifts.
  void Lift() {
    for (Key k : lifting_) input_.PushKeyUp(k);
    lifting_.clear();
    if (lifted_) input_.PushPointerUp(source_, 0, *lifted_);
    lifted_.reset();
    if (swipeTo_) input_.PushPointerMove(source_, 0, *swipeTo_), lifted_ = swipeTo_;
    swipeTo_.reset();
  }

  void CallRun() {
    if (keys_) return Press(Key::D);
    wantsRun_ = true;  // the run button comes up as the ball goes into the field
  }

  // Lets go of every key he holds, at the end of a ball.
  void Release() {
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::A}) input_.PushKeyUp(k);
  }

  // Runs when his shot went into the field, unless he is idle: the novice at once, the good player once
  // he sees the ball past the ring with no fielder on it.
  void Run(bool contact) {
    if (kind_ == "idle" || !contact) return;
    if (kind_ != "good") return CallRun();
    judging_ = true;
  }

  // The good player's first call, once the ball has beaten the ring: a ring fielder's throw runs him out
  // going for one, so a fielder who has it by then keeps him in.
  void FirstRun(float ballFromPitch, bool fielded) {
    if (fielded) judging_ = false;
    if (!judging_ || ballFromPitch < kPastTheRing) return;
    judging_ = false;
    CallRun();
  }

  // The run button is offered again as a run is completed: the good player takes another while the
  // ball is still in the deep and not yet thrown in, the novice whatever the ball is doing.
  void RunAgain(float ballFromPitch, bool thrown) {
    const bool deep = ballFromPitch > 35 && !thrown;
    if ((kind_ == "good" && deep) || kind_ == "novice") Press(Key::D);
  }

  // The bowling meters are up: he stops each needle with the S key, the good player near the mark, the
  // others whenever; the idle player bowls too, as the game waits on it.
  void Bowl() {
    if (--bowlWait_ > 0) return;
    keys_ ? Press(Key::S) : Tap(FieldPoint());
    bowlWait_ = kind_ == "good" ? rng_.Range(18, 30) : rng_.Range(6, 50);
  }

  // Between balls he answers what is on the screen: the pause menu's resume, a panel's continue, the
  // replay's skip, the result's pages, and a tap where a panel asks for one. The monkey also taps anywhere
  // and presses anything, but he too comes back from the pause menu rather than quit it.
  void Panels(const std::vector<ui::ControlInfo>& shown) {
    static const char* const kAnswers[] = {"resumeBtn", "ContinueBtn", "continueBtn",
                                           "skipBtn",   "rightBtn",    "summaryDoneBtn"};
    if (kind_ == "monkey" && !Showing(shown, "resumeBtn")) Monkey();
    if (kind_ != "monkey" && (keys_ ? ChooseLoft(shown) : Touch(shown))) return;
    // A review offered: the novice takes it, the others let the decision stand.
    const bool review = kind_ == "novice";
    for (const char* name : {review ? "yesBtn" : "noBtn", review ? "yesButton" : "noButton"})
      if (const ui::ControlInfo* c = Showing(shown, name); c && c->interactable && ReachedAt(*c))
        return Tap(c->screenRect.center());
    // He presses what he can see: a button under a panel laid over it is not an answer.
    for (const char* name : kAnswers) {
      const ui::ControlInfo* c = Showing(shown, name);
      if (!c || !c->interactable || !ReachedAt(*c)) continue;
      // A replay: the novice watches it to its end, the others skip it at a moment of chance.
      if (std::string_view(name) == "skipBtn" && (kind_ == "novice" || rng_.Range(0, 30) != 0)) continue;
      return Tap(c->screenRect.center());
    }
    if (Showing(shown, "tapText")) Tap({640, 360});
  }

  static const ui::ControlInfo* Showing(const std::vector<ui::ControlInfo>& shown, std::string_view name) {
    for (const ui::ControlInfo& c : shown)
      if (c.name == name) return &c;
    return nullptr;
  }

 private:
  static constexpr int kAttacking[7] = {1, 2, 3, 4, 6, 7, 8};
  static constexpr float kPastTheRing = 30;  // from the middle of the pitch

  void EndStep() {
    stepTicks_ = 0;
    if (!stepping_) return;
    stepping_ = false;
    if (keys_) {
      input_.PushKeyUp(Key::Left);
      input_.PushKeyUp(Key::Right);
    } else {
      input_.PushPointerUp(source_, 0, dragAt_);
    }
  }

  // Without keys the batting panel's buttons do what the keys would: the loft toggle as he means to play
  // the ball, and the run button once his shot is in the field.
  bool Touch(const std::vector<ui::ControlInfo>& shown) {
    if (wantsRun_ && TapOn(shown, "RunBtn")) {
      wantsRun_ = false;
      return true;
    }
    return ChooseLoft(shown);
  }

  // The loft toggle decides how the shot is played, whatever the keys say, and it starts lofted: he sets
  // it the way he means to play this ball, with the keys as with the touch.
  bool ChooseLoft(const std::vector<ui::ControlInfo>& shown) { return TapOn(shown, loft_ ? "LoftBtn" : "GroundedBtn"); }

  bool TapOn(const std::vector<ui::ControlInfo>& shown, std::string_view name) {
    const ui::ControlInfo* c = Showing(shown, name);
    if (!c || !c->interactable) return false;
    Tap(c->screenRect.center());
    return true;
  }

  // The shot's way as a finger or the mouse gives it: down on the field now, across it in the next tick,
  // lifted in the one after.
  void Swipe(int code) {
    const ShotFlags f = FlagsFor(static_cast<ShotDirection>(code));
    const Vec2 way(float(f.right) - float(f.left), float(f.up) - float(f.down));
    const Vec2 from = FieldPoint();
    input_.PushPointerDown(source_, 0, from);
    swipeTo_ = from + (way == Vec2(0) ? Vec2(0, 1) : glm::normalize(way)) * 200.0f;
  }

  // A point of the field that no control covers.
  static Vec2 FieldPoint() {
    for (Vec2 at : {Vec2(640, 400), Vec2(400, 380), Vec2(880, 380), Vec2(640, 300)})
      if (!ui::UiSystem::Get().Raycast(at)) return at;
    return {640, 400};
  }

  void Press(Key k) {
    input_.PushKeyDown(k);
    lifting_.push_back(k);
  }

  // A finger down now, lifted in the next tick.
  void Tap(Vec2 at) {
    if (lifted_ || swipeTo_ || stepping_) return;
    input_.PushMouseMove(at);
    input_.PushPointerDown(source_, 0, at);
    lifted_ = at;
  }

  // Anything at any time: keys of the game, pause and back, taps anywhere.
  void Monkey() {
    static const Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::S, Key::A, Key::D, Key::C, Key::P};
    if (rng_.Range(0, 20) == 0) {
      const Key k = keys[rng_.Range(0, 9)];
      rng_.Range(0, 2) ? input_.PushKeyDown(k) : input_.PushKeyUp(k);
    }
    if (rng_.Range(0, 60) == 0) {
      Tap({rng_.Range(0.0f, 1280.0f), rng_.Range(0.0f, 720.0f)});
    }
  }

  std::string kind_;
  bool keys_;
  InputSystem::Source source_;
  Rng& rng_;
  InputSystem& input_;
  std::vector<Key> lifting_;
  std::optional<Vec2> lifted_, swipeTo_;
  bool committed_ = false, loft_ = false, wantsRun_ = false, judging_ = false, stepping_ = false;
  int code_ = 1, bowlWait_ = 0, stepTicks_ = 0;
  Vec2 dragAt_{0};
  float when_ = 0;
};

// The soak's tap on the engine's rules link: every call goes on to the match rules of the scene, and each
// report is kept for its ball line.
class ReportTap : public MatchRules {
 public:
  ReportTap(MatchRules& rules, const MatchController& mc, const GameMode& gm) : rules_(rules), mc_(mc), gm_(gm) {}
  int reports = 0;
  BallReport last;
  bool parked = false;  // the last report was held back for an edge review, whose verdict follows
  // The reports not yet followed, with whether each was held back: a frame hook may run many ticks.
  std::vector<std::pair<BallReport, bool>> unread;

  MatchRules& inner() const { return rules_; }

  void UpdateCurrentBall(const BallReport& report) override {
    ++reports;
    last = report;
    parked = ParksForEdgeReview();
    unread.emplace_back(report, parked);
    rules_.UpdateCurrentBall(report);
  }
  void SendBowlingDatasToGame() override { rules_.SendBowlingDatasToGame(); }
  void ShowBowlingInterface(bool show) override { rules_.ShowBowlingInterface(show); }
  void SetCanPauseGame(bool can) override { rules_.SetCanPauseGame(can); }
  void EnableMovement(bool enable) override { rules_.EnableMovement(enable); }
  void UpdateStripText(std::string_view text) override { rules_.UpdateStripText(text); }
  void BowlerToBatsman() override { rules_.BowlerToBatsman(); }
  void ShowFreeHitBg(bool show) override { rules_.ShowFreeHitBg(show); }
  void ShowFieldChangeAlert(bool show) override { rules_.ShowFieldChangeAlert(show); }
  void UpdateBowlerSideChangeUI(std::string_view side) override { rules_.UpdateBowlerSideChangeUI(side); }
  void HideUIMenu(bool hide) override { rules_.HideUIMenu(hide); }
  void EnablePauseButton(bool enable) override { rules_.EnablePauseButton(enable); }
  void SetCanResumeGame(bool can) override { rules_.SetCanResumeGame(can); }
  void speedLocked() override { rules_.speedLocked(); }
  void EnableRun(bool enable) override { rules_.EnableRun(enable); }
  void EnableShot(bool enable) override { rules_.EnableShot(enable); }
  void InitRun(bool run) override { rules_.InitRun(run); }
  void CancelRun() override { rules_.CancelRun(); }
  void SetUserAction(int mode) override { rules_.SetUserAction(mode); }
  void PlayGameSound(std::string_view type) override { rules_.PlayGameSound(type); }
  void PlayComentary(std::string_view type, float delay) override { rules_.PlayComentary(type, delay); }
  void GetFinalBallAngle(float angle) override { rules_.GetFinalBallAngle(angle); }
  void GetShotSelected() override { rules_.GetShotSelected(); }
  void ShowSixMeters(bool show, std::string_view text) override { rules_.ShowSixMeters(show, text); }
  bool IntroPlaying() const override { return rules_.IntroPlaying(); }
  void ShowDecisionBoard(int image) override { rules_.ShowDecisionBoard(image); }
  void InitAnimation(int banner) override { rules_.InitAnimation(banner); }
  void AnimationCompleted() override { rules_.AnimationCompleted(); }
  void ReplayCompleted() override { rules_.ReplayCompleted(); }
  void HideActionText() override { rules_.HideActionText(); }
  void BlinkActionReplay() override { rules_.BlinkActionReplay(); }
  void ShowScoreCard() override { rules_.ShowScoreCard(); }
  void GameIsOnStumpingReplay() override { rules_.GameIsOnStumpingReplay(); }
  void GameIsOnThirdUmpireRunoutReplay() override { rules_.GameIsOnThirdUmpireRunoutReplay(); }

 private:
  // As the rules decide it: an edge cut-scene that a side may review holds the report back.
  bool ParksForEdgeReview() const {
    return mc_.UltraEdgeCutscenePlaying && !mc_.overStepBall && !mc_.lineFreeHit && gm_.presentation &&
           gm_.presentation->EdgeReviewOpen();
  }

  MatchRules& rules_;
  const MatchController& mc_;
  const GameMode& gm_;
};

Json ReportJson(const BallReport& r) {
  return {{"validBall", r.validBall},   {"canCountBall", r.canCountBall}, {"runsScored", r.runsScored},
          {"extraRun", r.extraRun},     {"batsmanID", r.batsmanID},       {"isWicket", r.isWicket},
          {"wicketType", r.wicketType}, {"bowlerID", r.bowlerID},         {"catcherID", r.catcherID},
          {"batsmanOut", r.batsmanOut}, {"isBoundary", r.isBoundary}};
}

// The delivery as it went, for its line, and the sides it was played between.
struct Ball {
  int match = 0, innings = 0, batting = 0, bowling = 0, ballOfInnings = 0;
  std::string battingBy, bowlerType, hand, shot, timing, contact = "none", review = "none";
  double batGap = 0, seconds = 0, replayDrift = 0;
  double stepped = 0;                  // how far the striker moved across from his guard before the ball reached him
  bool freeHit = false, dive = false;  // dive: a fielder or the keeper dived at the ball
  BallReport report;
};

// A side's and a player's figures, as the game records them and as the ball lines add up to.
struct Figures {
  int runs = 0, balls = 0, wickets = 0, extras = 0;
  bool operator==(const Figures&) const = default;
};

struct Tally {
  std::map<int, Figures> side, bat, bowl;  // by team, and by team * 100 + player
};

using GC = GameController;

}  // namespace

bool SetUpQuickMatch(int overs, bool userBatsFirst, std::string& error) {
  const std::optional<std::string> fixtures = Resources::LoadText("PremierLeagueMatches/PremierLeagueMatches");
  if (!fixtures || XMLReader::ParseWorldCupTeams(*fixtures) || GC::TeamList.size() < 2) {
    error = "the game's teams cannot be read";
    return false;
  }
  GC::PlayModeSelected = PlayMode::QuickPlay;
  GC::myTeamIndex = 0;
  GC::opponentTeamIndex = 1;
  GC::meFirstBatting = userBatsFirst ? 1 : 0;
  GC::BattingTeamIndex = userBatsFirst ? 0 : 1;
  GC::BowlingTeamIndex = userBatsFirst ? 1 : 0;
  GC::InitializeOvers();
  GC::oversSelectedIndex = static_cast<int>(std::find(GC::Overs.begin(), GC::Overs.end(), overs) - GC::Overs.begin());
  GC::GameStartsFromSave = false;
  GC::SceneIsLoading = true;
  GC::InningsCompleted = GC::gameCompleted = false;
  GC::currentInnings = 0;
  GC::GameIsOnFocus = true;
  return true;
}

class SoakMatch::Impl {
 public:
  Impl(Application& app, const SoakOptions& o, std::ostream& out, std::ostream& err)
      : app_(app),
        o_(o),
        out_(out),
        err_(err),
        rng_(o.seed),
        player_(o.player, o.input, rng_, app.engine().Get<InputSystem>()) {}

  // A match still on when the soak ends goes on with its own rules, not with the freed tap.
  ~Impl() {
    MatchController* mc = MatchController::instance();
    if (tap_ && mc && mc->rules == tap_.get()) mc->rules = &tap_->inner();
  }

  // From the stadium's first scorecard (or the ball a saved match resumes at) to the menu after its result.
  bool Play(int match, std::optional<int> stopAfter) {
    mc_ = MatchController::instance();
    gm_ = GameMode::instance();
    if (!mc_ || !gm_) return Fail("the stadium has no match");
    tap_ = std::make_unique<ReportTap>(*mc_->rules, *mc_, *gm_);
    mc_->rules = tap_.get();
    match_ = match, lines_.clear(), ball_.reset(), before_.reset();
    matchStart_ = ticks_;
    // A resumed match may have begun its ball in the tick the scene opened: it is followed from here.
    if (gm_->deliveriesStarted > 0 && !Started()) return false;
    const auto wallStart = std::chrono::steady_clock::now();
    std::string state = States();
    int lastMove = ticks_;
    std::optional<Json> result;
    // The engine and the rules go with the scene: once it is left, only the statics are read.
    for (;;) {
      if (!Tick()) return false;
      if (enough_) return true;
      if (Left()) break;
      if (stopAfter && tap_->reports >= *stopAfter && ball_ && ball_->reported) return true;
      if (GC::gameCompleted && !result) {
        result = MatchLine();
        if (!result) return false;
      }
      if (const std::string now = States(); now != state) state = now, lastMove = ticks_;
      if (ticks_ - lastMove > kStallSeconds * kTicksPerSecond)
        return Fail(Format("nothing moved on for {} s of play", kStallSeconds));
    }
    if (!result) return Fail("the match was left without a result");
    (*result)["gameSeconds"] = std::round(double(ticks_ - matchStart_) / kTicksPerSecond * 10) / 10;
    (*result)["wallSeconds"] = std::round(Seconds(std::chrono::steady_clock::now() - wallStart) * 10) / 10;
    // Back on the menu, with the match scene freed: what a long session keeps.
    (*result)["residentMb"] = std::round(ResidentMb() * 10) / 10;
    out_ << result->dump() << "\n" << std::flush;
    return true;
  }

  static double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

  // The match scene is gone once the result has led back to the menu.
  bool Left() const {
    const Scene* active = app_.engine().scenes().active();
    return !active || active->name() != "Stadium";
  }

  // One tick: the player looks and acts, the game moves on, its positions are checked and its deliveries
  // followed from their start to their one report.
  bool Tick() {
    player_.Lift();
    Act();
    const std::string before = mc_->ballStatus;
    const int started = gm_->deliveriesStarted, reports = tap_->reports;
    if (!o_.frame) {
      app_.StepTicks(1);
    } else if (!o_.frame(app_, started, ball_ && !ball_->reported)) {
      enough_ = true;
      return true;
    }
    ++ticks_;
    if (Left()) return true;
    if (ball_ && !mc_->replayMode && before == "bowling" && mc_->ballStatus != "bowling") Contact(ball_->ball);
    if (ball_ && !Follow(before)) return false;
    if (ball_ && !ball_->reported && !mc_->replayMode && Dived()) ball_->ball.dive = true;
    if (ball_ && !ball_->reported && !mc_->replayMode && mc_->ballStatus == "bowling" && mc_->batsman)
      ball_->ball.stepped =
          std::max(ball_->ball.stepped, double(std::fabs(mc_->batsman.transform->position().x - mc_->batsmanInitXPos)));
    if (!o_.picturesDir.empty() && !Picture()) return false;
    const bool reported = tap_->reports > reports, began = gm_->deliveriesStarted != started;
    // A report in the tick a delivery starts belongs to the new one when the last was already reported.
    const bool startsFirst = began && reported && ball_ && ball_->reported;
    if (startsFirst && !Started()) return false;
    for (const auto& [report, parked] : std::exchange(tap_->unread, {})) {
      tap_->last = report, tap_->parked = parked;
      if (!Reported()) return false;
    }
    if (began && !startsFirst && !Started()) return false;
    return Finite();
  }

  // What the player does this tick: bat the ball in play, stop the bowling meters, or answer the screens;
  // he looks at the screen's controls a few times a second, as a person would.
  void Act() {
    const bool live = ball_ && !ball_->reported;
    if (live && mc_->battingBy == "user" && !mc_->ballReleased)
      player_.RunUp(mc_->batsmanCanMoveLeftRight, mc_->currentBatsmanHand != "left");
    if (live && mc_->ballReleased && mc_->battingBy == "user") player_.Bat(Look(*mc_));
    if (ticks_ % 6 != 0) return;
    const std::vector<ui::ControlInfo> shown = ui::UiSystem::Get().VisibleControls();
    if (live && Player::Showing(shown, "yesButton")) lbwOffered_ = true;
    if (live && mc_->battingBy != "user" && Player::Showing(shown, "SpeedArrow")) return player_.Bowl();
    const Vec3 at = mc_->ball.transform->position();
    if (live && mc_->ballStatus == "shotSuccess" && mc_->currentBallNoOfRuns == 0)
      player_.FirstRun(std::hypot(at.x, at.z), mc_->pauseTheBall);  // a fielder holds it
    if (const ui::ControlInfo* run = Player::Showing(shown, "RunBtn");
        live && run && run->interactable && mc_->currentBallNoOfRuns > 0)
      player_.RunAgain(std::hypot(at.x, at.z), mc_->isFielderthrown);
    player_.Panels(shown);
  }

  bool Started() {
    if (ball_ && !ball_->reported) return Fail("a delivery ended without a report");
    if (!before_) before_ = Recorded();
    ball_ = Live{};
    lbwOffered_ = false;
    Ball& b = ball_->ball;
    b.match = match_, b.innings = GC::currentInnings;
    b.batting = GC::BattingTeamIndex, b.bowling = GC::BowlingTeamIndex;
    b.battingBy = mc_->battingBy, b.bowlerType = mc_->currentBowlerType, b.hand = mc_->currentBatsmanHand;
    b.freeHit = mc_->lineFreeHit;
    b.ballOfInnings =
        std::count_if(lines_.begin(), lines_.end(), [&](const Ball& l) { return l.innings == b.innings; });
    ball_->start = ticks_;
    player_.NewBall(b.bowlerType == "spin");
    return true;
  }

  bool Reported() {
    if (!ball_) return Fail("a report without a delivery");
    // The rules hold a report back while an edge review is open; the review's verdict, the next report,
    // is the ball's report (the cut-scene may still be up as it comes).
    if (!ball_->reported && tap_->parked && ball_->ball.review != "edge") {
      ball_->ball.review = "edge";
      return true;
    }
    if (ball_->reported) return Fail("two reports for one ball; the second: " + ReportJson(tap_->last).dump());
    ball_->reported = true;
    Ball& b = ball_->ball;
    if (b.review == "none") b.review = ReviewOf();
    b.report = tap_->last;
    b.seconds = double(ticks_ - ball_->start) / kTicksPerSecond;
    if (b.shot.empty()) b.shot = mc_->shotPlayed;
    if (!b.shot.empty() && b.timing.empty()) b.timing = std::string(BandLabel(mc_->timing.band));
    player_.Release();
    Print(b);
    lines_.push_back(b);
    return true;
  }

  // With pictures: the first three balls of each innings as they pass the pitch's middle, and the first
  // sight in each innings of every screen the player answers, named by the control he answers.
  bool Picture() {
    std::string moment;
    const bool live = ball_ && !ball_->reported;
    if (live && !ball_->pictured && ball_->ball.ballOfInnings < 3 && mc_->ballReleased && mc_->ball &&
        mc_->ball.transform->position().z > 0) {
      ball_->pictured = true;
      moment = Format("ball{}", ball_->ball.ballOfInnings + 1);
    } else if (ticks_ % 6 == 3) {
      for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
        if (c.interactable && pictured_.insert(Format("{}-{}-{}", match_, GC::currentInnings, c.name)).second &&
            c.name.find("Btn") != std::string::npos && c.name != "pauseBtn")
          moment = c.name;
    }
    if (moment.empty()) return true;
    const std::string path =
        Format("{}/m{}-i{}-{:04}-{}.png", o_.picturesDir, match_, GC::currentInnings, ticks_, moment);
    std::filesystem::create_directories(o_.picturesDir);
    return SavePng(app_.Screenshot(), path) || Fail("cannot write " + path);
  }

  // The third umpire's part in the ball just reported.
  std::string ReviewOf() const {
    if (GC::stumpingAttempted) return "stumping";
    if (GC::runoutThirdUmpireAppeal) return "runOut";
    if (lbwOffered_) return "lbw";
    return "none";
  }

  bool Dived() const {
    auto diving = [](const MatchActor& a, std::initializer_list<const char*> clips) {
      return a.animation &&
             std::any_of(clips.begin(), clips.end(), [&](const char* c) { return a.animation->IsPlaying(c); });
    };
    for (int k = 1; k <= mc_->noOfFielders; ++k)
      if (diving(mc_->fielders[k], {"diveStraight"})) return true;
    return diving(mc_->wicketKeeper, {"diveRightAppeal", "diveCatchLeftAppeal"});
  }

  bool Finite() {
    for (const MatchActor* a : {&mc_->ball, &mc_->batsman, &mc_->bowler, &mc_->wicketKeeper}) {
      const Vec3 p = *a ? a->transform->position() : Vec3(0);
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return Fail(a->object->name() + " is at a position that is not a number");
    }
    return true;
  }

  // The live ball's path up to its contact, and its replays against it: the replayed ball must keep to
  // the live one's path (the largest distance is the line's `replayDrift`) and meet the same thing.
  bool Follow(const std::string& before) {
    Live& live = *ball_;
    const bool flying = mc_->ballReleased && mc_->ballStatus == "bowling" && !mc_->pauseTheBall;
    const Vec3 at = mc_->ball.transform->position();
    if (!mc_->replayMode) {
      if (flying) live.path.push_back({at, mc_->flight.ballNoOfBounce});
      return true;
    }
    if (flying)
      if (const std::optional<Vec3> was = live.LiveAt(at.z))
        live.ball.replayDrift = std::max(live.ball.replayDrift, double(glm::distance(at, *was)));
    if (live.ball.replayDrift > kMaxReplayDrift)
      return Fail(Format("the replayed ball strayed {:.3f} m from the live one's path", live.ball.replayDrift));
    if (before != "bowling" || mc_->ballStatus == "bowling" || !mc_->ballReleased) return true;
    const std::string contact = ContactOf(mc_->ballStatus);
    return contact == live.ball.contact ||
           Fail(Format("the replayed ball met {} where the live one met {}", contact, live.ball.contact));
  }

  static std::string ContactOf(const std::string& s) {
    return s == "shotSuccess" ? "bat" : s == "onPads" ? "pads" : s == "bowled" ? "stumps" : "none";
  }

  void Contact(Ball& ball) {
    ball.contact = ContactOf(mc_->ballStatus);
    if (ball.contact == "bat")
      if (auto* rig = mc_->batsman.object->GetComponent<StrikerRig>())
        ball.batGap = rig->GapToBlade(mc_->ball.transform->position());
    // The shot as it met the ball: a replay's reset may clear it before the report comes.
    ball.shot = mc_->shotPlayed;
    if (!ball.shot.empty()) ball.timing = std::string(BandLabel(mc_->timing.band));
    if (ball.contact == "bat" && ball.battingBy == "user") player_.Run(true);
  }

  // The figures as the teams' records hold them: each side's, and each player's by team * 100 + player.
  static Tally Recorded() {
    Tally t;
    for (int team : {GC::myTeamIndex, GC::opponentTeamIndex}) {
      const TeamInfo& info = GC::TeamList.at(team);
      t.side[team] = {info.currentMatchScores, info.currentMatchBalls, info.currentMatchWickets,
                      info.currentMatchExtras};
      for (size_t p = 0; p < info.PlayerList.size(); ++p) {
        const BatsmenInfo& b = info.PlayerList[p].BatsmanList;
        const BowlerInfo& w = info.PlayerList[p].BowlerList;
        t.bat[team * 100 + static_cast<int>(p)] = {b.RunsScored, b.BallsPlayed};
        t.bowl[team * 100 + static_cast<int>(p)] = {w.RunsGiven, w.BallsBowled, w.Wicket};
      }
    }
    return t;
  }

  // The records before this run's first ball (none for a new match, the saved ones for a resumed match)
  // with every ball line added.
  Tally FromLines() const {
    Tally t = before_.value_or(Tally{});
    for (const Ball& line : lines_) {
      const BallReport& r = line.report;
      Figures& s = t.side[line.batting];
      s.runs += r.runsScored + r.extraRun, s.extras += r.extraRun, s.balls += r.validBall, s.wickets += r.isWicket;
      Figures& batsman = t.bat[line.batting * 100 + r.batsmanID];
      batsman.runs += r.runsScored, batsman.balls += r.canCountBall;
      Figures& bowler = t.bowl[line.bowling * 100 + r.bowlerID];
      bowler.runs += r.runsScored + r.extraRun, bowler.balls += r.validBall;
      bowler.wickets += r.isWicket && r.wicketType != static_cast<int>(WicketType::RunOut);
    }
    return t;
  }

  bool won() const { return won_; }
  bool enough() const { return enough_; }

  // The match line from the game's own records, once the ball lines are found to add up to them.
  std::optional<Json> MatchLine() {
    Tally lines = FromLines(), recorded = Recorded();
    won_ = recorded.side[GC::myTeamIndex].runs >= recorded.side[GC::opponentTeamIndex].runs;
    Json innings = Json::array();
    for (int team : {GC::meFirstBatting ? GC::myTeamIndex : GC::opponentTeamIndex,
                     GC::meFirstBatting ? GC::opponentTeamIndex : GC::myTeamIndex}) {
      const TeamInfo& t = GC::TeamList.at(team);
      if (lines.side[team] != recorded.side[team])
        return Fail(Format("{}'s total is not what its ball lines add up to", t.abbrevation)), std::nullopt;
      Json batting = Json::array(), bowling = Json::array();
      for (size_t p = 0; p < t.PlayerList.size(); ++p) {
        const int key = team * 100 + static_cast<int>(p);
        const Figures &b = recorded.bat[key], &w = recorded.bowl[key];
        if (lines.bat[key] != b || lines.bowl[key] != w)
          return Fail(Format("{} player {}'s figures are not what the ball lines add up to", t.abbrevation, p)),
                 std::nullopt;
        batting.push_back({{"runs", b.runs}, {"balls", b.balls}});
        bowling.push_back({{"runs", w.runs}, {"balls", w.balls}, {"wickets", w.wickets}});
      }
      const Figures& s = recorded.side[team];
      innings.push_back({{"runs", s.runs},
                         {"wickets", s.wickets},
                         {"balls", s.balls},
                         {"extras", s.extras},
                         {"batting", batting},
                         {"bowling", bowling}});
    }
    // The third umpire's and the reviews' part in the match, and how far a replay strayed at most.
    Json reviews = {{"lbw", 0}, {"edge", 0}, {"stumping", 0}, {"runOut", 0}};
    double drift = 0;
    for (const Ball& line : lines_) {
      if (line.review != "none") reviews[line.review] = reviews[line.review].get<int>() + 1;
      drift = std::max(drift, line.replayDrift);
    }
    return Json{{"type", "match"},         {"match", match_},
                {"overs", GC::totalOvers}, {"gameSeconds", 0.0},
                {"wallSeconds", 0.0},      {"innings", innings},
                {"reviews", reviews},      {"replayDrift", std::round(drift * 10000) / 10000}};
  }

  std::string States() const {
    const std::string scene = app_.engine().scenes().active() ? app_.engine().scenes().active()->name() : "";
    return Format("scene {} rules {} deliveries {} engine {} ball {} serial {} reports {} innings {}", scene,
                  static_cast<int>(gm_->action), gm_->deliveriesStarted, static_cast<int>(mc_->action), mc_->ballStatus,
                  mc_->ballSerial(), tap_->reports, GC::currentInnings);
  }

  void Print(const Ball& b) {
    Json j = {{"type", "ball"},
              {"match", b.match},
              {"innings", b.innings},
              {"battingBy", b.battingBy},
              {"bowlerType", b.bowlerType},
              {"hand", b.hand},
              {"shot", b.shot},
              {"timing", b.timing},
              {"contact", b.contact},
              {"batGap", std::round(b.batGap * 1000) / 1000},
              {"stepped", std::round(b.stepped * 100) / 100},
              {"freeHit", b.freeHit},
              {"dive", b.dive},
              {"review", b.review},
              {"replayDrift", std::round(b.replayDrift * 10000) / 10000},
              {"seconds", std::round(b.seconds * 10) / 10},
              {"report", ReportJson(b.report)}};
    out_ << j.dump() << "\n" << std::flush;
  }

  // Names the seed, the ball and the machines' states, and what the player could see and press.
 public:
  bool Fail(const std::string& what) {
    err_ << Format("soak: seed {}, match {}, ball {}: {}\n", o_.seed, match_, lines_.size() + 1, what);
    if (mc_ && gm_ && tap_ && !Left()) {
      err_ << "  " << States() << "\n  wicket keeper " << mc_->wicketKeeperStatus << ", fielder10 "
           << mc_->fielder10Action << "\n";
      if (auto* crew = dynamic_cast<MatchFieldingCrew*>(mc_->fielding)) err_ << "  " << crew->Describe() << "\n";
      err_ << "  on screen: ";
      for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
        err_ << c.name << (c.interactable ? "* " : " ");
      err_ << "\n";
      for (const ui::ControlInfo& c : ui::UiSystem::Get().VisibleControls())
        if (c.interactable) {
          GameObject* hit = ui::UiSystem::Get().Raycast(c.screenRect.center());
          err_ << "  " << c.name << " at " << c.screenRect.center().x << "," << c.screenRect.center().y
               << " lies under "
               << (hit ? hit->name() + " of " +
                             (hit->transform().parent() ? hit->transform().parent()->gameObject().name()
                                                        : std::string("-"))
                       : "nothing")
               << "\n";
        }
    }
    return false;
  }

 private:
  // A delivery from its start: its line so far, and whether its report came.
  struct Live {
    struct Point {
      Vec3 at;
      int bounces;
    };
    Ball ball;
    int start = 0;
    bool reported = false, pictured = false;
    std::vector<Point> path;  // from the release to the contact

    // The live ball at depth z, between the two frames around it; none across a bounce, where a straight
    // line between the frames would cut the corner.
    std::optional<Vec3> LiveAt(float z) const {
      auto it = std::lower_bound(path.begin(), path.end(), z, [](const Point& p, float v) { return p.at.z < v; });
      if (it == path.begin() || it == path.end() || it->bounces != std::prev(it)->bounces) return std::nullopt;
      const Vec3 a = std::prev(it)->at, b = it->at;
      return glm::mix(a, b, (z - a.z) / (b.z - a.z));
    }
  };

  Application& app_;
  const SoakOptions& o_;
  std::ostream &out_, &err_;
  Rng rng_;
  Player player_;
  MatchController* mc_ = nullptr;
  GameMode* gm_ = nullptr;
  std::unique_ptr<ReportTap> tap_;
  std::optional<Live> ball_;
  std::optional<Tally> before_;
  bool won_ = false;
  std::vector<Ball> lines_;
  int ticks_ = 0, match_ = 0, matchStart_ = 0;
  bool lbwOffered_ = false;
  bool enough_ = false;             // the frame hook has seen what it wanted
  std::set<std::string> pictured_;  // the screens pictured, by innings
};

SoakMatch::SoakMatch(Application& app, const SoakOptions& options, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(app, options, out, err)) {}

SoakMatch::~SoakMatch() = default;

bool SoakMatch::Play(int match, std::optional<int> stopAfter) { return impl_->Play(match, stopAfter); }

bool SoakMatch::Fail(const std::string& what) { return impl_->Fail(what); }

bool SoakMatch::won() const { return impl_->won(); }

bool SoakMatch::enough() const { return impl_->enough(); }

namespace {

// Quick matches set up as the menus leave them, each played by the soak's player.
class Soak {
 public:
  Soak(Application& app, const SoakOptions& o, DifficultyMode difficulty, std::ostream& out, std::ostream& err)
      : app_(app), o_(o), difficulty_(difficulty), rng_(o.seed + 1), match_(app, o, out, err) {}

  int Run() {
    for (int m = 0; m < o_.matches && !match_.enough(); ++m)
      if (!PlayMatch(m)) return 1;
    return 0;
  }

 private:
  bool UserBatsFirst() {
    if (o_.bat == "first") return true;
    if (o_.bat == "second") return false;
    return rng_.Range(0, 2) == 0;
  }

  bool PlayMatch(int match) {
    std::string error;
    if (!SetUpQuickMatch(o_.overs, UserBatsFirst(), error)) return match_.Fail(error);
    if (!OpenStadium(match)) return false;
    // The difficulty as the set-up road stores it; the rules have read it as the scene was built.
    GC::difficultyMode = difficulty_;
    ProtectedPrefs::SetString("exdiff", DifficultyName(difficulty_));
    app_.StepTicks(1);
    return match_.Play(match);
  }

  // The first match starts the game on the stadium; the later ones load it again from the menu.
  bool OpenStadium(int match) {
    if (match > 0) return app_.engine().scenes().Load("Stadium") || match_.Fail("no stadium scene");
    Options game;
    game.dataDir = o_.dataDir;
    GameStart start = StartGame(app_, game, false, "Stadium");
    return start.ok || match_.Fail(start.error);
  }

  Application& app_;
  const SoakOptions& o_;
  DifficultyMode difficulty_;
  Rng rng_;
  SoakMatch match_;
};

}  // namespace

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<DifficultyMode> difficulty = ParseDifficulty(options.difficulty);
  if (!difficulty) {
    err << "soak: --difficulty: easy, medium or hard\n";
    return 2;
  }
  std::unique_ptr<Application> app =
      options.picturesDir.empty() && !options.frame
          ? std::make_unique<Application>(MakeHeadlessBackend(1280, 720),
                                          EngineOptions{.seed = options.seed, .clock = nullptr})
          : OpenPictureApp(1280, 720, err, options.seed);
  if (!app) return 1;
  return Soak(*app, options, *difficulty, out, err).Run();
}

}  // namespace vc::playtest
