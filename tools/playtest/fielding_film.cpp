#include "playtest/fielding_film.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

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
#include "playtest/soak.h"
#include "state/game_controller.h"

namespace vc::playtest {
namespace {

constexpr int kColumns = 4, kRows = 3, kScale = 4, kTicksApart = 4;
constexpr int kBalls = 120, kTicksABall = 60 * 25;
constexpr int kSpinBallsBeforeStaging = 6;
constexpr int kSpin = 2;
constexpr int kMatchesInPlay = 6, kBallsInPlay = 360;
constexpr size_t kStumping = 4;  // the moment's place in kMoments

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

// The sheets, one a moment: from the tick its clip starts, close frames every few ticks from a camera of its
// own beside the player, which no match camera moves. It draws over the game's cameras and leaves them be.
class Sheets {
 public:
  Sheets(std::string dir, std::ostream& err) : dir_(std::move(dir)), err_(err) {}

  // Films each moment that begins on this tick and has no sheet yet; false when a sheet cannot be written.
  bool Watch(Application& app, MatchController& mc) {
    app_ = &app;
    for (size_t m = 0; m < kMoments.size(); ++m)
      if (!seen_[m])
        if (const MatchActor* who = kMoments[m].starts(mc)) {
          seen_[m] = true;
          if (!Strip(mc, *who, kMoments[m].name)) return false;
        }
    return true;
  }

  bool Seen(size_t moment) const { return seen_[moment]; }
  bool AllSeen() const {
    return std::all_of(seen_.begin(), seen_.end(), [](bool s) { return s; });
  }
  void NameMissing(const char* where) const {
    for (size_t m = 0; m < kMoments.size(); ++m)
      if (!seen_[m]) err_ << "playtest fielding: no " << kMoments[m].name << " " << where << "\n";
  }

 private:
  Camera& CameraFor(MatchController& mc) {
    Scene& scene = mc.gameObject().scene();
    if (camera_ && scene_ == &scene) return *camera_;
    scene_ = &scene;
    camera_ = scene.CreateObject("filmCamera")->AddComponent<Camera>();
    camera_->depth = 100;
    camera_->SetEnabled(false);
    return *camera_;
  }

  bool Strip(MatchController& mc, const MatchActor& who, const char* name) {
    Camera& camera = CameraFor(mc);
    Image sheet;
    Aim(camera, who);
    // The film's camera draws over the match's own, which stay as the game has them: the play filmed goes
    // on as it would unfilmed.
    camera.SetEnabled(true);
    for (int i = 0; i < kColumns * kRows; ++i) {
      app_->RunFrames(1);
      const Image frame = app_->Screenshot();
      if (sheet.empty()) sheet = Image(frame.width / kScale * kColumns, frame.height / kScale * kRows, 0xffffffff);
      Paste(sheet, frame, i % kColumns * frame.width / kScale, i / kColumns * frame.height / kScale);
      app_->StepTicks(kTicksApart - 1);
    }
    camera.SetEnabled(false);
    const std::string path = Format("{}/{}.png", dir_, name);
    if (SavePng(sheet, path)) return true;
    err_ << "playtest fielding: cannot write " << path << "\n";
    return false;
  }

  Application* app_ = nullptr;
  std::string dir_;
  std::ostream& err_;
  std::array<bool, kMoments.size()> seen_{};
  Scene* scene_ = nullptr;
  Camera* camera_ = nullptr;
};

// In play: the novice bats first in short matches, stepping out to the spinners and swiping by touch, the
// computer's side then batting against his bowling, until every moment is filmed or the balls run out.
bool FilmInPlay(Sheets& sheets, const std::string& dir, std::ostream& err) {
  SoakOptions soak;
  soak.matches = kMatchesInPlay;
  soak.overs = 5;
  soak.player = "novice";
  soak.input = "touch";
  soak.bat = "first";
  soak.seed = 7;
  soak.dataDir = dir + "/save";
  bool wrote = true;
  soak.frame = [&](Application& app, int deliveries, bool live) {
    app.StepTicks(1);
    if (MatchController* mc = MatchController::instance(); mc && live) wrote = sheets.Watch(app, *mc);
    return wrote && !sheets.AllSeen() && deliveries <= kBallsInPlay;
  };
  std::ostream nowhere(nullptr);
  const int rc = RunSoak(soak, nowhere, err);
  std::filesystem::remove_all(soak.dataDir);
  sheets.NameMissing(Format("in {} balls of play", kBallsInPlay).c_str());
  return rc == 0 && wrote;
}

// Staged, for the moments play did not bring: the computer bowls to the computer, and a stumping has the
// striker leave a spinner's ball and stand down the pitch.
class Film {
 public:
  Film(Application& app, MatchController& mc, Sheets& sheets) : app_(app), mc_(mc), sheets_(sheets) {}

  int Run() {
    strikerAt_ = mc_.batsman.transform->position(), runnerAt_ = mc_.runner.transform->position();
    strikerTurn_ = mc_.batsman.transform->rotation(), runnerTurn_ = mc_.runner.transform->rotation();
    int spinBalls = 0;
    for (int ball = 0; ball < kBalls && !sheets_.AllSeen(); ++ball) {
      const bool spin = ball % 3 == 2;
      const bool stage = spin && !sheets_.Seen(kStumping) && ++spinBalls > kSpinBallsBeforeStaging;
      if (!PlayBall(spin, stage)) return 1;
    }
    sheets_.NameMissing(Format("in {} staged balls", kBalls).c_str());
    return 0;
  }

 private:
  bool PlayBall(bool spin, bool stage) {
    Bowl(spin, stage);
    bool downThePitch = false;
    for (int tick = 0; tick < kTicksABall; ++tick) {
      app_.StepTicks(1);
      if (stage && !downThePitch && mc_.wicketKeeperStatus == "catchAttempt") downThePitch = StandDownThePitch();
      if (!sheets_.Watch(app_, mc_)) return false;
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

  Application& app_;
  MatchController& mc_;
  Sheets& sheets_;
  Vec3 strikerAt_{0}, runnerAt_{0};
  Quat strikerTurn_{1, 0, 0, 0}, runnerTurn_{1, 0, 0, 0};
};

}  // namespace

int FilmFielding(const std::string& dir, int width, int height, std::ostream& err) {
  std::filesystem::create_directories(dir);
  Quality::SetLevel(2);
  Sheets sheets(dir, err);
  // Play that stops short (its fault is named on `err`) still leaves the staged sheets to film; the run
  // fails all the same.
  const bool played = FilmInPlay(sheets, dir, err);
  if (sheets.AllSeen()) return played ? 0 : 1;
  std::unique_ptr<Application> picture = OpenPictureApp(width, height, err);
  if (!picture) return 1;
  MatchController* mc = OpenStadiumWithoutRules(*picture, err);
  const int staged = mc ? Film(*picture, *mc, sheets).Run() : 1;
  return played ? staged : 1;
}

}  // namespace vc::playtest
