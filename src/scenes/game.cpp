/*
 * Puts the running game together on an engine that already exists. StartGame opens the saved data
 * first, since the log file and the services both take its folder, and loads a scene last, once
 * sound, text, scene builders and services are set up. Registering a scene only stores its builder
 * under a name.
 */
#include "scenes/game.h"

#include "platform/app/services.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/render/text.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/keep_awake.h"
#include "platform/sdl/ttf_text.h"
#include "platform/store/data_store.h"
#include "rules/sound/sound_manager.h"
#include "scenes/front_scenes.h"
#include "scenes/stadium.h"
#include "services/game_services.h"

namespace vc {

void RegisterScenes(SceneManager& scenes) {
  // The services start with the boot scene, so that the ad manager is there before any caller.
  scenes.Register("AdsGame", [](Scene& scene) {
    BuildAdsGame(scene);
    GameServices::AddTo(scene);
  });
  scenes.Register("Preloader", BuildPreloader);
  scenes.Register("Stadium", BuildStadium);
  scenes.Register("MainMenu", BuildMainMenu);
}

GameStart StartGame(Application& app, const Options& options, bool withSound, const std::string& firstScene) {
  Engine& engine = app.engine();
  StoreOpenResult store = engine.Get<DataStore>().Open(options.dataDir);
  // A locked store is the one store failure that ends the start, before sound, scenes or services
  // are touched. The others play on, with an empty folder name handed to the services.
  if (store.status == StoreOpenResult::Status::locked) return {false, store.message};
  if (store.ok()) {
    Log::OpenFile(store.dataDir + "/cricket.log");
  } else {
    Log::Error("the game will not be saved: {}", store.message);
  }
  if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  if (withSound && !InstallMixerAudio(engine.Get<AudioSystem>())) Log::Warn("no sound device: playing silently");
  InstallKeepAwake();
  RegisterScenes(engine.scenes());
  GameServices::Start(store.ok() ? store.dataDir : "");
  SoundManager::Create();
  // Index 0 is "AdsGame", because RegisterScenes registers it first.
  firstScene.empty() ? engine.scenes().Load(0) : engine.scenes().Load(firstScene);
  return {};
}

void StopGame() { GameServices::Shutdown(); }

}  // namespace vc
