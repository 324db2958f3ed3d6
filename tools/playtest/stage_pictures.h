#pragma once
// The broadcast stage (the real ground with the whole cast) drawn offscreen for the picture commands, and
// a run of pictures of it: so many seconds of ticks, then the live view saved as DIR/<name>.png.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "art/figure/figure.h"
#include "platform/app/application.h"
#include "scenes/broadcast_stage.h"

namespace vc::playtest {

struct PictureStage {
  art::FigureArt art;  // outlives the scene, which the application owns
  std::unique_ptr<Application> app;
  BroadcastStage stage;
};

// The stage at that size at the top quality, without the intro, its folder `dir` made; `dress` runs as the
// scene is built. Null (with a line on `err`) without a GPU or when the cast or the teams cannot be read.
std::unique_ptr<PictureStage> OpenPictureStage(const std::string& dir, int width, int height, std::ostream& err,
                                               const std::function<void(Scene&, BroadcastStage&)>& dress = {});

class PictureRun {
 public:
  PictureRun(Application& app, std::string dir, std::ostream& err) : app_(app), dir_(std::move(dir)), err_(err) {}

  // Runs `seconds` of ticks, calling `each` with the tick's number before every one.
  void Wait(float seconds, const std::function<void(int)>& each = {});
  // Waits `seconds` and pictures the live view as `name`; false (with a line on the error stream) when it
  // cannot be written.
  bool Shot(const std::string& name, float seconds, const std::function<void(int)>& each = {});
  // Runs ticks until `done` holds; false (with a line on the error stream) when it never does in `seconds`.
  bool Until(const std::function<bool()>& done, float seconds, const std::function<void(int)>& each = {});

 private:
  Application& app_;
  std::string dir_;
  std::ostream& err_;
};

}  // namespace vc::playtest
