/*
 * Builds the stage scene in an offscreen application, then advances it by ticks and saves views of
 * it as PNG files. OpenPictureStage has to succeed first, since its application is what a
 * PictureRun steps and captures. Waits are counted in ticks, 60 to the second, not in real time.
 */
#include "playtest/stage_pictures.h"

#include <filesystem>
#include <ostream>

#include "engine/delivery/match_controller.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "playtest/ground.h"

namespace vc::playtest {

std::unique_ptr<PictureStage> OpenPictureStage(const std::string& dir, int width, int height, std::ostream& err,
                                               const std::function<void(Scene&, BroadcastStage&)>& dress) {
  auto picture = std::make_unique<PictureStage>();
  picture->app = OpenPictureApp(width, height, err);
  if (!picture->app) return nullptr;
  std::string error;
  if (!art::LoadFigureArt(picture->art, error) || !SetUpStageMatch(error)) {
    err << "playtest: " << error << "\n";
    return nullptr;
  }
  // The scene callback keeps this reference; it stays valid after the return because the caller
  // receives the same heap object.
  PictureStage& p = *picture;
  p.app->engine().scenes().Register("Stage", [&p, dress](Scene& scene) {
    p.stage = BuildBroadcastStage(scene, p.art);
    if (dress) dress(scene, p.stage);
  });
  p.app->engine().scenes().Load("Stage");
  p.app->StepTicks(2);
  std::filesystem::create_directories(dir);
  Quality::SetLevel(2);
  // The scene callback fills `stage`, so `mc` can only be used after the load.
  p.stage.mc->playIntro = false;
  return picture;
}

void PictureRun::Wait(float seconds, const std::function<void(int)>& each) {
  // Rounds to the nearest tick: 0.01 s is 0.6, so one tick.
  const int ticks = static_cast<int>(std::lround(seconds * 60));
  for (int i = 0; i < ticks; ++i) {
    if (each) each(i);
    app_.StepTicks(1);
  }
}

bool PictureRun::Shot(const std::string& name, float seconds, const std::function<void(int)>& each) {
  Wait(seconds, each);
  app_.RunFrames(1);
  const std::string path = dir_ + "/" + name + ".png";
  if (SavePng(app_.Screenshot(), path)) return true;
  err_ << "playtest: cannot write " << path << "\n";
  return false;
}

bool PictureRun::Until(const std::function<bool()>& done, float seconds, const std::function<void(int)>& each) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
    if (each) each(i);
    app_.StepTicks(1);
  }
  // Asked again because the last tick may have fulfilled it; `done` must bear repeated calls.
  if (done()) return true;
  err_ << "playtest: a stage never came\n";
  return false;
}

}  // namespace vc::playtest
