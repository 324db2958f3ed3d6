/*
 * Passes calls both ways between the match rules and the presentation: intro, replays, cameras and
 * record screens on one side, GameMode on the other. Receivers are looked up at each call, or read
 * from `replays`, so a part that is absent needs no setup here. Most calls then simply do nothing.
 * The exceptions are those that something waits on: replay requests report completion at once, and
 * the ends of the intro and the walks fall back to the intro script.
 */
#include "presentation/presentation_link.h"

#include <string>

#include "presentation/camera_director.h"
#include "presentation/field_players.h"
#include "presentation/match_reviews.h"
#include "presentation/replay_follow.h"
#include "rules/game_mode.h"
#include "rules/match_screens.h"

namespace vc {

namespace {

IntroScript* Intro() { return IntroScript::instance(); }

// Null both when there are no rules and when the rules have no screens set, so callers need a
// single check.
MatchScreens* Screens() {
  GameMode* rules = GameMode::instance();
  return rules ? rules->screens : nullptr;
}

// Without the replays, a replay is over as soon as it is asked for.
void NoReplay() {
  // This runs inside the replay request itself: ReplayCompleted has already been called when
  // ShowReplay returns to its caller.
  if (GameMode* rules = GameMode::instance()) rules->ReplayCompleted();
}

}  // namespace

void PresentationLink::StartGameIntro() {
  if (IntroScript* intro = Intro()) intro->StartGameIntro();
}

void PresentationLink::UpdateIntro() {
  if (IntroScript* intro = Intro()) intro->UpdateIntro();
}

void PresentationLink::EndIntroCutScene() {
  if (IntroScript* intro = Intro()) intro->EndIntroCutScene();
}

void PresentationLink::StopIntroFielderAnimation() {
  if (IntroScript* intro = Intro()) intro->StopIntroFielderAnimation();
}

void PresentationLink::initBatsmanExit() {
  if (IntroScript* intro = Intro()) intro->initBatsmanExit();
}

void PresentationLink::initBatsmanEntry() {
  if (IntroScript* intro = Intro()) intro->initBatsmanEntry();
}

void PresentationLink::batsmanExitStopped() {
  if (IntroScript* intro = Intro()) intro->batsmanExitStopped();
}

void PresentationLink::batsmanEntryStopped() {
  if (IntroScript* intro = Intro()) intro->batsmanEntryStopped();
}

// Only restores the match view and tells the rules nothing; IntroEnded is the call that reports to
// them.
void PresentationLink::IntroCompleted() {
  if (IntroScript* intro = Intro()) intro->RestoreMatchView();
}

void PresentationLink::ChangePlayersJersy() {
  if (FieldPlayers* players = FieldPlayers::instance()) players->UpdatePlayersJerseyNumbers();
}

// Without `replays`, hiding and skipping complete as well, so each of these five calls makes its
// own ReplayCompleted call.
void PresentationLink::ShowReplay() { replays ? replays->ShowReplay() : NoReplay(); }
void PresentationLink::HideReplay() { replays ? replays->HideReplay() : NoReplay(); }
void PresentationLink::SkipReplay() { replays ? replays->SkipReplay() : NoReplay(); }
void PresentationLink::SkipStumpingReplay() { replays ? replays->SkipStumpingReplay() : NoReplay(); }
void PresentationLink::SkipThirdUmpireRunoutReplay() { replays ? replays->SkipThirdUmpireRunoutReplay() : NoReplay(); }

bool PresentationLink::BallTrackReplayShowing() const { return replays && replays->BallTrackReplayShowing(); }

void PresentationLink::ShowDecisionBoard(int image) {
  if (replays) replays->ShowDecisionBoard(image);
}

void PresentationLink::batsmanCelebration(std::string_view kind) {
  const GameMode* rules = GameMode::instance();
  // Read at the moment of the call, so the rules' stateVar must already be Out for the celebration
  // to count as following a wicket. Without rules it is false.
  const bool afterOut = rules && rules->stateVar == BallAnimationType::Out;
  if (CameraDirector* cameras = CameraDirector::instance()) cameras->batsmanCelebration(std::string(kind), afterOut);
}

void PresentationLink::destroyCelebrationBatsman() {
  if (CameraDirector* cameras = CameraDirector::instance()) cameras->destroyCelebrationBatsman();
}

void PresentationLink::ShowPreviewCamera(bool show) {
  if (CameraDirector* cameras = CameraDirector::instance()) cameras->ShowPreviewCamera(show);
}

void PresentationLink::RotateStandbyCam(bool turn) { StandbyCam::Turn(turn); }

bool PresentationLink::EdgeReviewOpen() const { return replays && replays->EdgeReviewOpen(); }

// Unlike the replay calls above, this has no fallback: without `replays` no completion is
// reported, and EdgeReviewOpen stays false.
void PresentationLink::ShowUltraEdgeReview(const BallReport& report) {
  if (replays) replays->ShowUltraEdgeReview(report);
}

void PresentationLink::ShowBatsmanRecord(int team, int player) {
  if (MatchScreens* screens = Screens()) {
    // Filled before it is shown, so the record does not come up with the previous batsman's
    // figures.
    screens->BatsmanRecordUpdateRecord(team, player);
    screens->BatsmanRecordShow(true);
  }
}

void PresentationLink::HideBatsmanRecord() {
  if (MatchScreens* screens = Screens()) screens->BatsmanRecordShow(false);
}

// Without the rules the intro and the walks end on their own, back in the match view.
void PresentationLink::IntroEnded() {
  // The return ends the function here, so the fallback runs only without rules; with them, what
  // follows the intro is left to IntroCompleted in GameMode.
  if (GameMode* rules = GameMode::instance()) return rules->IntroCompleted();
  EndIntroCutScene();
}

void PresentationLink::WalkInEnded() {
  // This goes to the rules, whereas the link's own batsmanEntryStopped goes to the intro script.
  // The names match but the directions are opposite, as with batsmanExitStopped below.
  if (GameMode* rules = GameMode::instance()) return rules->batsmanEntryStopped();
  IntroCompleted();
}

void PresentationLink::WalkOffEnded() {
  if (GameMode* rules = GameMode::instance()) return rules->batsmanExitStopped();
  IntroCompleted();
}

void PresentationLink::SetCanPauseGame(bool can) {
  // Without rules the value is dropped, not kept for a GameMode that appears later.
  if (GameMode* rules = GameMode::instance()) rules->CanPauseGame = can;
}

}  // namespace vc
