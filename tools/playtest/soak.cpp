#include "playtest/soak.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "engine/delivery/match_links.h"
#include "engine/delivery/shot_direction.h"
#include "engine/fielding/ball_report.h"
#include "engine/fielding/match_fielding_crew.h"
#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/app/options.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "scenes/game.h"
#include "scenes/striker_rig.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kTicksPerSecond = 60;
constexpr float kStallSeconds = 120;

// What a person sees of a delivery: the ball's shadow on the screen (how far the ball has come shows
// there, not in the ball itself, which flies above the pitch), and where the pitch's middle and the
// striker's crease are drawn.
struct View {
  bool ballShown = false;
  Vec2 shadow{0};
  float pitchMiddleY = 0, strikerY = 0;
};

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
  v.strikerY = camera->WorldToScreenPoint({0, 0, 8.8f}).y;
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

// The scripted player. He sees a View each tick and answers with key presses and taps.
class Player {
 public:
  Player(std::string kind, Rng& rng, InputSystem& input) : kind_(std::move(kind)), rng_(rng), input_(input) {}

  // A new ball: he makes up his mind about it.
  void NewBall() {
    committed_ = false;
    code_ = kAttacking[rng_.Range(0, 7)];
    loft_ = kind_ == "novice" ? rng_.Range(0, 2) == 0 : rng_.Range(0, 5) == 0;
    // The good player plays as the ball passes the pitch's middle; the novice anywhere from early to late.
    when_ = kind_ == "good" ? rng_.Range(-0.04f, 0.04f) : rng_.Range(-0.45f, 0.45f);
  }

  void Bat(const View& v) {
    if (kind_ == "monkey") return Monkey();
    if (kind_ == "idle" || committed_ || !v.ballShown) return;
    const float travel = v.strikerY - v.pitchMiddleY;
    if (travel == 0 || (v.shadow.y - v.pitchMiddleY) / travel < when_) return;
    committed_ = true;
    for (Key k : ArrowsFor(code_)) input_.PushKeyDown(k);
    if (loft_) input_.PushKeyDown(Key::A);
    Press(Key::S);
  }

  // Keys pressed in the last tick come up in this one, as a finger lifts.
  void Lift() {
    for (Key k : lifting_) input_.PushKeyUp(k);
    lifting_.clear();
  }

  // Lets go of every key he holds, at the end of a ball.
  void Release() {
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::A}) input_.PushKeyUp(k);
  }

  // Runs when his shot went into the field, unless he is idle.
  void Run(bool contact) {
    if (kind_ == "idle" || !contact || (kind_ == "good" && rng_.Range(0, 3) == 0)) return;
    Press(Key::D);
  }

 private:
  static constexpr int kAttacking[7] = {1, 2, 3, 4, 6, 7, 8};

  void Press(Key k) {
    input_.PushKeyDown(k);
    lifting_.push_back(k);
  }

  // Anything at any time: keys of the game, pause and back, taps anywhere.
  void Monkey() {
    static const Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::S, Key::A, Key::D, Key::C, Key::P};
    if (rng_.Range(0, 20) == 0) {
      const Key k = keys[rng_.Range(0, 9)];
      rng_.Range(0, 2) ? input_.PushKeyDown(k) : input_.PushKeyUp(k);
    }
    if (rng_.Range(0, 60) == 0) {
      const Vec2 at{rng_.Range(0.0f, 1280.0f), rng_.Range(0.0f, 720.0f)};
      input_.PushPointerDown(InputSystem::Source::touch, 0, at);
      input_.PushPointerUp(InputSystem::Source::touch, 0, at);
    }
  }

  std::string kind_;
  Rng& rng_;
  InputSystem& input_;
  std::vector<Key> lifting_;
  bool committed_ = false, loft_ = false;
  int code_ = 1;
  float when_ = 0;
};

// The soak's tap on the rules link: every call goes on to the match rules in the scene, and each report is
// counted. Without rules in the scene it stands in for them as far as a delivery needs: it starts the
// bowling once the bowling side has set it.
class ReportTap : public MatchRules {
 public:
  ReportTap(MatchRules* rules, MatchController& mc) : rules_(rules), mc_(mc) {}
  int reports = 0;
  BallReport last;
  bool standingIn() const { return rules_ == nullptr; }

  void UpdateCurrentBall(const BallReport& report) override {
    ++reports;
    last = report;
    if (rules_) rules_->UpdateCurrentBall(report);
  }
  void SendBowlingDatasToGame() override { rules_ ? rules_->SendBowlingDatasToGame() : mc_.StartBowling(); }
  void ShowBowlingInterface(bool show) override { Pass(&MatchRules::ShowBowlingInterface, show); }
  void SetCanPauseGame(bool can) override { Pass(&MatchRules::SetCanPauseGame, can); }
  void EnableMovement(bool enable) override { Pass(&MatchRules::EnableMovement, enable); }
  void UpdateStripText(std::string_view text) override { Pass(&MatchRules::UpdateStripText, text); }
  void BowlerToBatsman() override { Pass(&MatchRules::BowlerToBatsman); }
  void ShowFreeHitBg(bool show) override { Pass(&MatchRules::ShowFreeHitBg, show); }
  void HideUIMenu(bool hide) override { Pass(&MatchRules::HideUIMenu, hide); }
  void EnablePauseButton(bool enable) override { Pass(&MatchRules::EnablePauseButton, enable); }
  void SetCanResumeGame(bool can) override { Pass(&MatchRules::SetCanResumeGame, can); }
  void speedLocked() override { Pass(&MatchRules::speedLocked); }
  void EnableRun(bool enable) override { Pass(&MatchRules::EnableRun, enable); }
  void EnableShot(bool enable) override { Pass(&MatchRules::EnableShot, enable); }
  void InitRun(bool run) override { Pass(&MatchRules::InitRun, run); }
  void CancelRun() override { Pass(&MatchRules::CancelRun); }
  void SetUserAction(int mode) override { Pass(&MatchRules::SetUserAction, mode); }
  void PlayGameSound(std::string_view type) override { Pass(&MatchRules::PlayGameSound, type); }
  void PlayComentary(std::string_view type, float delay) override { Pass(&MatchRules::PlayComentary, type, delay); }
  void GetFinalBallAngle(float angle) override { Pass(&MatchRules::GetFinalBallAngle, angle); }
  void ShowSixMeters(bool show, std::string_view text) override { Pass(&MatchRules::ShowSixMeters, show, text); }
  bool IntroPlaying() const override { return rules_ && rules_->IntroPlaying(); }
  void ShowDecisionBoard(int image) override { Pass(&MatchRules::ShowDecisionBoard, image); }
  void InitAnimation(int banner) override { Pass(&MatchRules::InitAnimation, banner); }
  void AnimationCompleted() override { Pass(&MatchRules::AnimationCompleted); }
  void ReplayCompleted() override { Pass(&MatchRules::ReplayCompleted); }
  void HideActionText() override { Pass(&MatchRules::HideActionText); }
  void BlinkActionReplay() override { Pass(&MatchRules::BlinkActionReplay); }
  void ShowScoreCard() override { Pass(&MatchRules::ShowScoreCard); }
  void GameIsOnStumpingReplay() override { Pass(&MatchRules::GameIsOnStumpingReplay); }
  void GameIsOnThirdUmpireRunoutReplay() override { Pass(&MatchRules::GameIsOnThirdUmpireRunoutReplay); }

 private:
  template <class F, class... A>
  void Pass(F f, A... a) {
    if (rules_) (rules_->*f)(a...);
  }
  MatchRules* rules_;
  MatchController& mc_;
};

Json ReportJson(const BallReport& r) {
  return {{"validBall", r.validBall},   {"canCountBall", r.canCountBall}, {"runsScored", r.runsScored},
          {"extraRun", r.extraRun},     {"batsmanID", r.batsmanID},       {"isWicket", r.isWicket},
          {"wicketType", r.wicketType}, {"bowlerID", r.bowlerID},         {"catcherID", r.catcherID},
          {"batsmanOut", r.batsmanOut}, {"isBoundary", r.isBoundary}};
}

// The delivery as it went, for its line.
struct Ball {
  int match = 0, innings = 0;
  std::string battingBy, bowlerType, hand, shot, timing, contact = "none";
  double batGap = 0, seconds = 0;
  bool freeHit = false;
};

class Soak {
 public:
  Soak(Application& app, const SoakOptions& o, std::ostream& out, std::ostream& err)
      : app_(app),
        o_(o),
        out_(out),
        err_(err),
        rng_(o.seed),
        player_(o.player, rng_, app.engine().Get<InputSystem>()) {}

  int Run() {
    app_.StepTicks(1);
    mc_ = MatchController::instance();
    if (!mc_) return Fail("the stadium has no match engine");
    tap_ = std::make_unique<ReportTap>(mc_->rules, *mc_);
    mc_->rules = tap_.get();
    if (auto* bowling = BowlingControls::instance()) bowling->rules = tap_.get();
    for (int m = 0; m < o_.matches; ++m)
      for (int innings = 0; innings < 2; ++innings)
        for (int b = 0; b < o_.overs * 6; ++b)
          if (!PlayBall(m, innings, b)) return 1;
    return 0;
  }

 private:
  // Without the rules the soak starts each ball as they would: the player bats the first innings against
  // the computer's bowling; in the second the computer bats, and bowls the player's balls for him.
  void StartBall(int innings, int number) {
    const bool userBats = innings == 0;
    GameController::myTeamIndex = userBats ? 0 : 2;
    GameController::BattingTeamIndex = userBats ? 0 : 1;
    GameController::BowlingTeamIndex = userBats ? 1 : 0;
    GameController::BowlerType = (number / 6) % 4;
    GameController::BowlerHand = (number / 12) % 3 ? "right" : "left";
    GameController::StrikerHand = rng_.Range(0, 4) ? "right" : "left";
    mc_->BowlNextBall(userBats ? "user" : "computer", "computer");
    if (auto* bowling = BowlingControls::instance()) bowling->ActivateBowlingControls();
  }

  bool PlayBall(int match, int innings, int number) {
    ++balls_;
    const int serial = mc_->ballSerial(), reports = tap_->reports;
    if (tap_->standingIn()) StartBall(innings, number);
    player_.NewBall();
    Ball ball;
    ball.match = match, ball.innings = innings, ball.battingBy = mc_->battingBy;
    ball.bowlerType = mc_->currentBowlerType, ball.hand = mc_->currentBatsmanHand;
    ball.freeHit = mc_->freeHit;
    const int start = ticks_;
    int lastMove = ticks_;
    std::string state = States();
    for (;;) {
      if (!Tick(ball)) return false;
      if (const std::string now = States(); now != state) state = now, lastMove = ticks_;
      if (Ended(serial, reports)) break;
      if (ticks_ - lastMove > kStallSeconds * kTicksPerSecond)
        return Fail(Format("nothing moved on for {} s of play", kStallSeconds), ball);
    }
    if (tap_->reports > reports + 1) return Fail("two reports for one ball", ball);
    ball.seconds = double(ticks_ - start) / kTicksPerSecond;
    ball.shot = mc_->shotPlayed;
    if (!ball.shot.empty()) ball.timing = std::string(BandLabel(mc_->timing.band));
    Print(ball, tap_->reports > reports);
    return true;
  }

  // One tick: the player looks and acts, the game moves on, and its positions are checked.
  bool Tick(Ball& ball) {
    player_.Lift();
    if (mc_->battingBy == "user" && mc_->ballReleased) player_.Bat(Look(*mc_));
    const std::string before = mc_->ballStatus;
    app_.StepTicks(1);
    ++ticks_;
    if (before == "bowling" && mc_->ballStatus != "bowling") Contact(ball);
    for (const MatchActor* a : {&mc_->ball, &mc_->batsman, &mc_->bowler, &mc_->wicketKeeper}) {
      const Vec3 p = *a ? a->transform->position() : Vec3(0);
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return Fail(*a ? a->object->name() + " is at a position that is not a number" : "", ball);
    }
    return true;
  }

  void Contact(Ball& ball) {
    const std::string& s = mc_->ballStatus;
    ball.contact = s == "shotSuccess" ? "bat" : s == "onPads" ? "pads" : s == "bowled" ? "stumps" : "none";
    if (ball.contact == "bat")
      if (auto* rig = mc_->batsman.object->GetComponent<StrikerRig>())
        ball.batGap = rig->GapToBlade(mc_->ball.transform->position());
    if (ball.contact == "bat" && ball.battingBy == "user") player_.Run(true);
  }

  // With a crew in the scene a ball ends in its report (and, while the soak stands in for the rules, a
  // moment after it, in which a second report would show); without one, once it is decided at the
  // striker's end and has come past him. Standing in, the soak then starts the next.
  bool Ended(int serial, int reports) {
    if (mc_->fielding && !tap_->standingIn()) return tap_->reports > reports && mc_->ballSerial() != serial;
    if (mc_->fielding && tap_->reports == reports) return false;
    const bool past = mc_->ball && mc_->ball.transform->position().z > 12;
    const bool decided = mc_->ballStatus == "shotSuccess" || mc_->ballStatus == "onPads" || mc_->ballStatus == "bowled";
    if (!mc_->fielding && !past && !decided) return false;
    if (settle_ == 0) settle_ = ticks_;
    if (ticks_ - settle_ < kTicksPerSecond) return false;
    settle_ = 0;
    player_.Release();
    return true;
  }

  std::string States() const {
    return Format("action {} ball {} serial {} reports {}", static_cast<int>(mc_->action), mc_->ballStatus,
                  mc_->ballSerial(), tap_->reports);
  }

  void Print(const Ball& b, bool reported) {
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
              {"freeHit", b.freeHit},
              {"review", "none"},
              {"replayDrift", 0.0},
              {"seconds", std::round(b.seconds * 10) / 10},
              {"report", reported ? ReportJson(tap_->last) : Json()}};
    out_ << j.dump() << "\n";
  }

  bool Fail(const std::string& what, const Ball& ball) {
    err_ << Format("soak: seed {}, match {}, innings {}, ball {}: {}\n  {}\n  wicket keeper {}, fielder10 {}\n",
                   o_.seed, ball.match, ball.innings, balls_, what, States(), mc_->wicketKeeperStatus,
                   mc_->fielder10Action);
    if (auto* crew = dynamic_cast<MatchFieldingCrew*>(mc_->fielding)) err_ << "  " << crew->Describe() << "\n";
    return false;
  }
  int Fail(const std::string& what) {
    err_ << "soak: seed " << o_.seed << ": " << what << "\n";
    return 1;
  }

  Application& app_;
  const SoakOptions& o_;
  std::ostream &out_, &err_;
  Rng rng_;
  Player player_;
  MatchController* mc_ = nullptr;
  std::unique_ptr<ReportTap> tap_;
  int ticks_ = 0, settle_ = 0, balls_ = 0;
};

}  // namespace

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<DifficultyMode> difficulty = ParseDifficulty(options.difficulty);
  if (!difficulty) {
    err << "soak: --difficulty: easy, medium or hard\n";
    return 2;
  }
  Application app(MakeHeadlessBackend(1280, 720), {.seed = options.seed, .clock = nullptr});
  Options game;
  game.dataDir = options.dataDir;
  if (GameStart start = StartGame(app, game, false, "Stadium"); !start.ok) {
    err << "soak: " << start.error << "\n";
    return 1;
  }
  GameController::difficultyMode = *difficulty;
  GameController::totalOvers = options.overs;
  return Soak(app, options, out, err).Run();
}

}  // namespace vc::playtest
