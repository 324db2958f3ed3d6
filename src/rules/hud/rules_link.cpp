/*
 * Turns the screens' requests into calls and field accesses on one GameMode, keeping no state
 * beyond the reference to it. The stage camera and ad requests have optional targets and are
 * dropped when these are null.
 */
#include "rules/hud/rules_link.h"

#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "services/ads_manager.h"

namespace vc {

// The three strings are returned by reference to GameMode's own members, so they follow its later
// changes and must not be kept beyond its life.
const std::string& GameModeLink::ScoreStr() const { return gm_.ScoreStr; }
const std::string& GameModeLink::ExtraStr() const { return gm_.ExtraStr; }
const std::string& GameModeLink::OversStr() const { return gm_.OversStr; }
bool GameModeLink::isGamePaused() const { return gm_.isGamePaused; }
bool GameModeLink::inningsCompleted() const { return gm_.inningsCompleted; }

void GameModeLink::GamePaused(bool paused) { gm_.GamePaused(paused); }
// Clears the flag alone, without running GamePaused(false).
void GameModeLink::ClearGamePaused() { gm_.isGamePaused = false; }
void GameModeLink::SetCanResumeGame(bool can) { gm_.CanResumeGame = can; }
void GameModeLink::GameQuitted() { gm_.GameQuitted(); }
void GameModeLink::ShowBowlingScorecard() { gm_.ShowBowlingScorecard(); }
// Starting the over goes through GameMode's ShowScoreCard.
void GameModeLink::StartOver() { gm_.ShowScoreCard(); }
void GameModeLink::AnimationCompleted() { gm_.AnimationCompleted(); }
void GameModeLink::ResetVariables() { gm_.ResetVariables(); }
void GameModeLink::SkipReplay() { gm_.SkipReplay(); }

void GameModeLink::ShowPreviewCamera(bool show) {
  if (gm_.presentation) gm_.presentation->ShowPreviewCamera(show);
}

void GameModeLink::RotateStandbyCam(bool turn) {
  if (gm_.presentation) gm_.presentation->RotateStandbyCam(turn);
}

void GameModeLink::ShowInterstitial() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial();
}

void GameModeLink::ShowStaticInterstitial() {
  if (AdsManager::Instance) AdsManager::Instance->ShowStaticInterstitial();
}

}  // namespace vc
