/*
 * Loads the in-match layouts, attaches the screens to them as components, and passes the match
 * rules' calls on to whichever screen is live. Screens are looked up through their static
 * instance() at the moment of the call, so MatchHud holds no pointers to them and a call for a
 * screen that does not exist has no effect. Calls the other way go through `rules`, which stays
 * null until LinkRules has run. The replay caption and the skip button are held directly and need
 * no lookup.
 */
#include "rules/hud/match_hud.h"

#include "frontend/menu_links.h"
#include "frontend/settings_panel.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/game_mode.h"
#include "rules/hud/after_over_summary.h"
#include "rules/hud/batsman_cards.h"
#include "rules/hud/batting_scorecard.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/field_preview.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/pause_screen.h"
#include "rules/hud/result_banners.h"
#include "rules/hud/rules_link.h"
#include "rules/hud/score_board.h"
#include "rules/hud/target_screen.h"

namespace vc {
namespace {

// Runs `op` on the live screen of type T; nothing when there is none.
template <class T, class Op>
void With(Op op) {
  // `op` has finished by the time With returns, which is why the lambdas below may capture the
  // caller's arguments by reference.
  if (T* screen = T::instance()) op(*screen);
}

}  // namespace

// Both caption colors come from the layout: the caption's own color is the normal one, and the
// "alertSample" label is read just for its color. The normal color has to be saved here, before
// ReplayCaptionText starts to overwrite it on the label.
MatchHud::MatchHud(GameObject* replayRoot)
    : caption_(ui::WidgetObject(replayRoot, "replayCaption")), skip_(ui::WidgetObject(replayRoot, "skipBtn")) {
  captionText_ = ui::Widget<ui::Label>(replayRoot, "replayCaptionText");
  captionColor_ = captionText_->color;
  alertColor_ = ui::Widget<ui::Label>(replayRoot, "alertSample")->color;
  // The listener reads `rules` when the button is clicked, so it can be wired before LinkRules
  // runs; a click before then does nothing.
  ui::Widget<ui::Button>(replayRoot, "skipBtn")->onClick.AddListener([this] {
    if (rules) rules->SkipReplay();
  });
  caption_->SetActive(false);
  skip_->SetActive(false);
}

// Defined here and not in the header, because link_ deletes a ScreenRules, which the header only
// forward-declares.
MatchHud::~MatchHud() = default;

// link_ owns the link and `rules` is a plain pointer to it, so both must change together; a second
// call destroys the earlier link and repoints `rules`. The link keeps a reference to `gameMode`,
// which must therefore outlive its use by the screens.
void MatchHud::LinkRules(GameMode& gameMode) {
  link_ = std::make_unique<GameModeLink>(gameMode);
  rules = link_.get();
  gameMode.screens = this;
}

// Each layout yields one root object, and the screens it serves are added to that root, several to
// one root where they share a layout. MatchHud is added last, so by the time it exists the screens
// it forwards to are attached.
MatchHud* BuildMatchHud(Scene& scene) {
  GameObject* strip = ui::UiLayout::Load("ui/score_strip", scene);
  strip->AddComponent<ScoreBoardBallList>();
  strip->AddComponent<ScoreBoard>(strip);
  GameObject* batting = ui::UiLayout::Load("ui/batting_scorecard", scene);
  batting->AddComponent<BattingScorecard>(batting);
  GameObject* bowling = ui::UiLayout::Load("ui/bowling_scorecard", scene);
  bowling->AddComponent<BowlingScorecard>(bowling);
  GameObject* summary = ui::UiLayout::Load("ui/after_over", scene);
  summary->AddComponent<AfterOverSummary>(summary);
  GameObject* target = ui::UiLayout::Load("ui/target", scene);
  target->AddComponent<TargetScreen>(target);
  GameObject* pause = ui::UiLayout::Load("ui/pause", scene);
  pause->AddComponent<PauseGameScreen>(pause);
  // The quit question shares the pause layout but switches only its own holder, so the two can be
  // shown and hidden separately.
  pause->AddComponent<QuitConfirm>(pause);
  GameObject* cards = ui::UiLayout::Load("ui/batsman_cards", scene);
  cards->AddComponent<BatsmanInfo>(cards);
  cards->AddComponent<BatsmanRecord>(cards);
  GameObject* banners = ui::UiLayout::Load("ui/banners", scene);
  banners->AddComponent<BoundaryAnimation>(banners);
  banners->AddComponent<InGameLoadingScreen>(banners);
  banners->AddComponent<SixMeters>(banners);
  // Takes no root because it has no widgets: it starts the banner and times what follows.
  banners->AddComponent<AnimationScreen>();
  GameObject* preview = ui::UiLayout::Load("ui/field_preview", scene);
  preview->AddComponent<PreviewScreen>(preview);
  GameObject* replay = ui::UiLayout::Load("ui/replay_caption", scene);
  // The pause menu's settings: its panel comes back to the menu, from where the match may resume.
  GameObject* settings = ui::UiLayout::Load("ui/settings", scene);
  settings->AddComponent<SettingsPanel>(ui::WidgetObject(settings, "settingsHolder"));
  // These hooks capture nothing and find their targets when called, so they hold no pointer that
  // could outlive a screen.
  MenuLinks::showPauseMenu = [] { With<PauseGameScreen>([](PauseGameScreen& s) { s.Hide(false); }); };
  MenuLinks::againToPauseScreen = [] {
    With<MatchHud>([](MatchHud& hud) {
      // Choosing settings in the pause menu withdrew the permission to resume; coming back
      // restores it.
      if (hud.rules) hud.rules->SetCanResumeGame(true);
    });
  };
  return replay->AddComponent<MatchHud>(replay);
}

// The plain forwards below are neither queued nor remembered: a call made while the screen does
// not exist is lost, not replayed once it appears.
void MatchHud::ScoreBoardHide(bool hide) {
  With<ScoreBoard>([&](ScoreBoard& s) { s.Hide(hide); });
}
void MatchHud::ScoreBoardHidePause(bool hide) {
  With<ScoreBoard>([&](ScoreBoard& s) { s.HidePause(hide); });
}
void MatchHud::ScoreBoardShowFreeHitBg(bool show) {
  With<ScoreBoard>([&](ScoreBoard& s) { s.showFreeHitBg(show); });
}
void MatchHud::ScoreBoardUpdateScoreCard() {
  With<ScoreBoard>([](ScoreBoard& s) { s.UpdateScoreCard(); });
}
void MatchHud::ScoreBoardNewOver() {
  With<ScoreBoard>([](ScoreBoard& s) { s.NewOver(); });
}
void MatchHud::ScoreBoardShowTargetScreen(bool show) {
  With<ScoreBoard>([&](ScoreBoard& s) { s.ShowTargetScreen(show); });
}
void MatchHud::ScoreBoardTargetToWin() {
  With<ScoreBoard>([](ScoreBoard& s) { s.TargetToWin(); });
}

// The ball list is a component of its own beside ScoreBoard, so it is looked up by its own type.
void MatchHud::BallListAddBall(std::string_view ball, std::string_view suffix) {
  With<ScoreBoardBallList>([&](ScoreBoardBallList& l) { l.AddBall(ball, suffix); });
}
void MatchHud::BallListSaveBallList() {
  With<ScoreBoardBallList>([](ScoreBoardBallList& l) { l.SaveBallList(); });
}

void MatchHud::BattingScorecardHide(bool hide) {
  With<BattingScorecard>([&](BattingScorecard& c) { c.Hide(hide); });
}
void MatchHud::BattingScorecardResetBattingCard() {
  With<BattingScorecard>([](BattingScorecard& c) { c.ResetBattingCard(); });
}
void MatchHud::BattingScorecardUpdateScoreCard() {
  With<BattingScorecard>([](BattingScorecard& c) { c.UpdateScoreCard(); });
}
void MatchHud::BattingScorecardUpdateWicket(int player) {
  With<BattingScorecard>([&](BattingScorecard& c) { c.UpdateWicket(player); });
}
void MatchHud::BattingScorecardRestartGame() {
  With<BattingScorecard>([](BattingScorecard& c) { c.RestartGame(); });
}
void MatchHud::BattingScorecardSelectedInnings(int innings) {
  With<BattingScorecard>([&](BattingScorecard& c) { c.ShowSelectedInnings(innings); });
}
void MatchHud::BattingScorecardFadeInTeamName() {
  With<BattingScorecard>([](BattingScorecard& c) { c.FadeInTeamName(); });
}

void MatchHud::BowlingScorecardHide(bool hide) {
  With<BowlingScorecard>([&](BowlingScorecard& c) { c.Hide(hide); });
}
void MatchHud::BowlingScorecardResetBowlingScorecard() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.ResetBowlingScorecard(); });
}
void MatchHud::BowlingScorecardUpdateScorecard() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.UpdateScorecard(); });
}
void MatchHud::BowlingScorecardRestartGame() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.RestartGame(); });
}
void MatchHud::BowlingScorecardContinue() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.Continue(); });
}
void MatchHud::BowlingScorecardDisableBowler() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.DisableBowler(); });
}
void MatchHud::BowlingScorecardInningsCompleted() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.InningsCompleted(); });
}
void MatchHud::BowlingScorecardOverCompleted() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.OverCompleted(); });
}
void MatchHud::BowlingScorecardRecordLastBowler() {
  // Copies a field instead of calling a method, so it must run before currentBowler moves on. With
  // currentBowler at 4 it stores 4; called after a change to 7 it would store 7.
  With<BowlingScorecard>([](BowlingScorecard& c) { c.lastBowlerIndex = c.currentBowler; });
}
void MatchHud::BowlingScorecardFadeInTeamName() {
  With<BowlingScorecard>([](BowlingScorecard& c) { c.FadeInTeamName(); });
}

void MatchHud::AfterOverSummaryShowMe() {
  With<AfterOverSummary>([](AfterOverSummary& s) { s.ShowMe(); });
}
void MatchHud::TargetScreenHide(bool hide) {
  With<TargetScreen>([&](TargetScreen& s) { s.Hide(hide); });
}

// Once GameController::gameCompleted is set, hiding removes the menu page but leaves the backdrop,
// so PauseGameScreenIsUp can still answer true while PauseGameScreenMiddlePageUp answers false.
void MatchHud::PauseGameScreenHide(bool hide) {
  With<PauseGameScreen>([&](PauseGameScreen& s) { s.Hide(hide); });
}
void MatchHud::PauseGameScreenShowNeedLines(bool show) {
  With<PauseGameScreen>([&](PauseGameScreen& s) { s.ShowNeedLines(show); });
}
// A missing pause screen counts as not up. This asks about the menu page alone, the next method
// about the backdrop behind it.
bool MatchHud::PauseGameScreenMiddlePageUp() const {
  PauseGameScreen* s = PauseGameScreen::instance();
  return s && s->menuUp();
}
bool MatchHud::PauseGameScreenIsUp() const {
  PauseGameScreen* s = PauseGameScreen::instance();
  return s && s->isUp();
}
// Raises the backdrop without the menu, and leaves the page name and the back key as they were.
void MatchHud::PauseBackgroundShow() {
  With<PauseGameScreen>([](PauseGameScreen& s) { s.ShowBackground(); });
}

void MatchHud::BatsmanInfoUpdateRecord(int team, int player) {
  With<BatsmanInfo>([&](BatsmanInfo& c) { c.UpdateRecord(team, player); });
}
void MatchHud::BatsmanInfoHide(bool hide) {
  With<BatsmanInfo>([&](BatsmanInfo& c) { c.Hide(hide); });
}
void MatchHud::BatsmanRecordUpdateRecord(int team, int player) {
  With<BatsmanRecord>([&](BatsmanRecord& c) { c.UpdateRecord(team, player); });
}
void MatchHud::BatsmanRecordShow(bool show) {
  With<BatsmanRecord>([&](BatsmanRecord& c) { c.Show(show); });
}

// A type outside 0 to 3, such as 5, raises no banner, yet the timer still starts and leads on to
// the rules.
void MatchHud::AnimationScreenStartAnimation(int type) {
  With<AnimationScreen>([&](AnimationScreen& a) { a.StartAnimation(type); });
}
// The transition overlay goes too: it is drawn above the pause menu and would take the player's taps.
void MatchHud::BoundaryAnimationHideMe() {
  // HideMe kills the banner's sequence, whose end would have called for the overlay. Show(false)
  // also cancels an overlay still waiting out its delay, which would otherwise appear afterwards.
  // The AnimationScreen timer is not touched.
  With<BoundaryAnimation>([](BoundaryAnimation& b) { b.HideMe(); });
  With<InGameLoadingScreen>([](InGameLoadingScreen& o) { o.Show(false); });
}
void MatchHud::SixMetersShow(bool show, std::string_view text) {
  With<SixMeters>([&](SixMeters& m) {
    // The text goes in before the strip appears, so an earlier distance is not shown. On hiding,
    // `text` is ignored and the label keeps its old words.
    if (show) m.SetText(text);
    m.show(show);
  });
}

void MatchHud::PreviewScreenHide(bool hide) {
  With<PreviewScreen>([&](PreviewScreen& p) { p.Hide(hide); });
}
void MatchHud::PreviewScreenHideBtns(bool hide) {
  With<PreviewScreen>([&](PreviewScreen& p) { p.hideBtns(hide); });
}
void MatchHud::PreviewScreenSetFieldPreview() {
  With<PreviewScreen>([](PreviewScreen& p) { p.SetFieldPreview(); });
}
void MatchHud::PreviewScreenShowAlertPopup() {
  With<PreviewScreen>([](PreviewScreen& p) { p.ShowAlertPopup(); });
}
void MatchHud::PreviewScreenHideAlertPopup() {
  With<PreviewScreen>([](PreviewScreen& p) { p.HideAlertPopup(); });
}
void MatchHud::PreviewScreenUpdateBowlerSideChangeUI(std::string_view side) {
  // A string_view does not convert to std::string implicitly, hence the explicit copy.
  With<PreviewScreen>([&](PreviewScreen& p) { p.UpdateBowlerSideChangeUI(std::string(side)); });
}

void MatchHud::ReplayCaptionShow(bool show) { caption_->SetActive(show); }
// Sets words and color without showing the caption. The color is written on each call, so a red
// caption does not tint the next one.
void MatchHud::ReplayCaptionText(std::string_view text, bool red) {
  captionText_->text = std::string(text);
  captionText_->color = red ? alertColor_ : captionColor_;
}
void MatchHud::SkipButtonShow(bool show) { skip_->SetActive(show); }

}  // namespace vc
