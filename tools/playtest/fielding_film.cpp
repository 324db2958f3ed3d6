#include "playtest/fielding_film.h"

#include <array>
#include <filesystem>
#include <functional>
#include <ostream>

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/app/application.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "playtest/delivery_pictures.h"
#include "playtest/ground.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

constexpr int kColumns = 4, kRows = 3, kScale = 4, kTicksApart = 4;
constexpr int kBalls = 120, kTicksABall = 60 * 25;
constexpr int kSpinBallsBeforeStaging = 6;
constexpr int kSpin = 2;

bool Playing(const MatchActor& a, std::initializer_list<const char*> clips) {
  if (!a.animation) return false;
  for (const char* clip : clips)
    if (a.animation->IsPlaying(clip)) return true;
  return false;
}

// A fielder of slots 1 to 9 playing one of `clips`.
const MatchActor* Fielder(const MatchController& mc, std::initializer_list<const char*> clips) {
  for (int k = 1; k <= mc.noOfFielders; ++k)
    if (Playing(mc.fielders[k], clips)) return &mc.fielders[k];
  return nullptr;
}

// Each moment names the player it has begun on this tick, or none.
struct Moment {
  const char* name;
  std::function<const MatchActor*(const MatchController&)> starts;
};

const std::array<Moment, 5> kMoments{{
    {"catch",
     [](const MatchController& mc) {
       const bool inTheAir = mc.ballHitTheBall && mc.flight.ballNoOfBounce == 0 && mc.ballStatus == "shotSuccess";
       return inTheAir ? Fielder(mc, {"highCatch", "sideCatch", "hipCatch", "lowCatch"}) : nullptr;
     }},
    {"dive",
     [](const MatchController& mc) -> const MatchActor* {
       if (const MatchActor* f = Fielder(mc, {"diveStraight", "slideAndField"})) return f;
       const bool keeperDives = Playing(mc.wicketKeeper, {"diveRightAppeal", "diveCatchLeftAppeal"});
       return keeperDives ? &mc.wicketKeeper : nullptr;
     }},
    {"throw", [](const MatchController& mc) { return Fielder(mc, {"throw"}); }},
    {"runOut",
     [](const MatchController& mc) -> const MatchActor* {
       if (!mc.ballHitTheBall) return nullptr;
       if (Playing(mc.wicketKeeper, {"collectStumpAppeal"})) return &mc.wicketKeeper;
       return Playing(mc.fielder10, {"collectAndStump"}) ? &mc.fielder10 : nullptr;
     }},
    {"stumping",
     [](const MatchController& mc) {
       const bool beaten = !mc.ballHitTheBall && Playing(mc.wicketKeeper, {"collectStumpAppeal"});
       return beaten ? &mc.wicketKeeper : nullptr;
     }},
}};

// From the side of the player, square to the line from the pitch to him, at chest height.
void Aim(Camera& camera, const MatchActor& who) {
  const Vec3 at = who.transform->position();
  Vec3 out{at.x, 0, at.z};
  if (glm::length(out) < 1) out = {0, 0, 1};
  out = glm::normalize(out);
  const Vec3 side{-out.z, 0, out.x};
  camera.transform().SetPosition(at + side * 6.0f + Vec3(0, 1.4f, 0) - out * 1.5f);
  camera.transform().LookAt(at + Vec3(0, 1.0f, 0));
  camera.fieldOfView = 40;
}

void Paste(Image& sheet, const Image& frame, int x0, int y0) {
  for (int y = 0; y < frame.height / kScale; ++y)
    for (int x = 0; x < frame.width / kScale; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int j = 0; j < kScale; ++j)
          for (int i = 0; i < kScale; ++i) sum += frame.at(x * kScale + i, y * kScale + j)[c];
        sheet.at(x0 + x, y0 + y)[c] = static_cast<uint8_t>(sum / (kScale * kScale));
      }
}

class Film {
 public:
  Film(Application& app, MatchController& mc, const std::string& dir, std::ostream& err)
      : app_(app), mc_(mc), dir_(dir), err_(err) {}

  int Run() {
    // A camera of its own, which no match camera moves; the game's cameras are switched off for each frame.
    camera_ = mc_.gameObject().scene().CreateObject("filmCamera")->AddComponent<Camera>();
    camera_->depth = 100;
    camera_->SetEnabled(false);
    strikerAt_ = mc_.batsman.transform->position(), runnerAt_ = mc_.runner.transform->position();
    strikerTurn_ = mc_.batsman.transform->rotation(), runnerTurn_ = mc_.runner.transform->rotation();
    std::filesystem::create_directories(dir_);
    Quality::SetLevel(2);
    int spinBalls = 0;
    for (int ball = 0; ball < kBalls && !AllSeen(); ++ball) {
      const bool spin = ball % 3 == 2;
      const bool stage = spin && !seen_[4] && ++spinBalls > kSpinBallsBeforeStaging;
      if (!PlayBall(spin, stage)) return 1;
    }
    for (size_t m = 0; m < kMoments.size(); ++m)
      if (!seen_[m]) err_ << "playtest fielding: no " << kMoments[m].name << " in " << kBalls << " balls\n";
    return 0;
  }

 private:
  bool AllSeen() const {
    for (bool s : seen_)
      if (!s) return false;
    return true;
  }

  // One ball, the computer bowling; a staged stumping has the striker leave it and stand down the pitch.
  bool PlayBall(bool spin, bool stage) {
    Bowl(spin, stage);
    bool downThePitch = false;
    for (int tick = 0; tick < kTicksABall; ++tick) {
      app_.StepTicks(1);
      if (stage && !downThePitch && mc_.wicketKeeperStatus == "catchAttempt") downThePitch = StandDownThePitch();
      for (size_t m = 0; m < kMoments.size(); ++m)
        if (!seen_[m])
          if (const MatchActor* who = kMoments[m].starts(mc_)) {
            seen_[m] = true;
            if (!Strip(*who, kMoments[m].name)) return false;
          }
    }
    return true;
  }

  // The batsmen back at their ends, as the match rules would send them between balls, and the ball bowled.
  void Bowl(bool spin, bool stage) {
    mc_.batsman.transform->SetPosition(strikerAt_);
    mc_.batsman.transform->SetRotation(strikerTurn_);
    mc_.runner.transform->SetPosition(runnerAt_);
    mc_.runner.transform->SetRotation(runnerTurn_);
    if (!stage) return BowlComputerBall(mc_, spin ? kSpin : 0);
    GameController::BowlerType = kSpin;
    mc_.BowlNextBall("user", "computer");  // nobody plays a shot for the user's striker here
    if (auto* bowling = BowlingControls::instance()) bowling->Hide(true);
    mc_.StartBowling();
  }

  // The ball has beaten him: he had gone down the pitch to loft it straight.
  bool StandDownThePitch() {
    mc_.batsmanAnimation = "loftStraight";
    mc_.batsman.Play("loftStraight");
    const Vec3 at = mc_.batsman.transform->position();
    mc_.batsman.transform->SetPosition({at.x, at.y, 7.5f});
    return true;
  }

  // The frames from now on, every few ticks, from a camera fixed beside the player.
  bool Strip(const MatchActor& who, const char* name) {
    Image sheet;
    Aim(*camera_, who);
    for (int i = 0; i < kColumns * kRows; ++i) {
      Show(camera_->gameObject().name());
      app_.RunFrames(1);
      const Image frame = app_.Screenshot();
      if (sheet.empty()) sheet = Image(frame.width / kScale * kColumns, frame.height / kScale * kRows, 0xffffffff);
      Paste(sheet, frame, i % kColumns * frame.width / kScale, i / kColumns * frame.height / kScale);
      app_.StepTicks(kTicksApart - 1);
    }
    const std::string path = Format("{}/{}.png", dir_, name);
    if (SavePng(sheet, path)) return true;
    err_ << "playtest fielding: cannot write " << path << "\n";
    return false;
  }

  Application& app_;
  MatchController& mc_;
  std::string dir_;
  std::ostream& err_;
  std::array<bool, kMoments.size()> seen_{};
  Camera* camera_ = nullptr;
  Vec3 strikerAt_{0}, runnerAt_{0};
  Quat strikerTurn_{1, 0, 0, 0}, runnerTurn_{1, 0, 0, 0};
};

}  // namespace

int FilmFielding(const std::string& dir, int width, int height, std::ostream& err) {
  std::unique_ptr<Application> picture = OpenPictureApp(width, height, err);
  if (!picture) return 1;
  MatchController* mc = OpenStadiumWithoutRules(*picture, err);
  return mc ? Film(*picture, *mc, dir, err).Run() : 1;
}

}  // namespace vc::playtest
