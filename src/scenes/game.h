#pragma once
// Puts the game together on an application: the saved game, sound, text, the scenes, and the first scene.
// Both the game and the test driver start this way, so that the driver plays the real thing.

#include <string>

#include "platform/app/application.h"
#include "platform/app/options.h"

namespace vc {

struct GameStart {
  bool ok = true;
  std::string error;  // for the player when the game cannot start (a second copy on the same data folder)
};

// `withSound` false keeps the game silent (the test driver); audio that cannot open is silent anyway.
// `firstScene` names a scene to open in place of the first in build order (the driver's soak).
GameStart StartGame(Application& app, const Options& options, bool withSound, const std::string& firstScene = "");

// Stops what runs beside the game (the advert network's thread) once the loop has ended.
void StopGame();

// Registers the game's scenes in build order.
void RegisterScenes(SceneManager& scenes);

}  // namespace vc
