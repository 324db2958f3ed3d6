/*
 * Runs the pause menu and the quit question on top of the shared GameController state. The
 * backdrop and the menu page are switched separately, and their active flags are the only record
 * of what is open. Resume, the scorecards and settings go through menuClicked, which first
 * withdraws the permission to resume. Opening the menu, a scorecard or the quit question hands the
 * device's back key to that screen. The rules, the engine and the other screens are looked up at
 * each use and may be absent.
 */
#include "rules/hud/pause_screen.h"

#include "engine/delivery/bowling_controls.h"
#include "engine/delivery/match_controller.h"
#include "frontend/settings_panel.h"
#include "frontend/shell.h"
#include "platform/app/services.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/batting_scorecard.h"
#include "rules/hud/bowling_scorecard.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/hud_widgets.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;

// Shared by both ways of quitting. The time scale is global, so it is set back to 1 before the
// rules hear of the quit; otherwise a changed scale would carry over into what follows.
void LeaveMatch() {
  if (PauseGameScreen* pause = PauseGameScreen::instance()) pause->hideAll();
  Time::SetTimeScale(1);
  if (ScreenRules* rules = HudRules()) rules->GameQuitted();
}

}  // namespace

// "noteText" is looked up twice: noteText_ is the object to switch on and off, note_ the label
// whose words are changed.
PauseGameScreen::PauseGameScreen(GameObject* root)
    : root_(root),
      BG_(ui::WidgetObject(root, "BG")),
      midPageGO_(ui::WidgetObject(root, "midPageGO")),
      RVPanel_(ui::WidgetObject(root, "RVPanel")),
      noteText_(ui::WidgetObject(root, "noteText")) {
  MyTeamFlag_ = Widget<ui::Image>(root, "MyTeamFlag");
  OppTeamFlag_ = Widget<ui::Image>(root, "OppTeamFlag");
  TeamName1Txt_ = Widget<ui::Label>(root, "TeamName1Txt");
  TeamName2Txt_ = Widget<ui::Label>(root, "TeamName2Txt");
  ScoreTxt1_ = Widget<ui::Label>(root, "ScoreTxt1");
  ScoreTxt2_ = Widget<ui::Label>(root, "ScoreTxt2");
  NeedText1_ = Widget<ui::Label>(root, "NeedText1");
  NeedText2_ = Widget<ui::Label>(root, "NeedText2");
  note_ = Widget<ui::Label>(root, "noteText");
  battingScoreCard_ = Widget<ui::Button>(root, "battingScoreCard");
  bowlingScoreCard_ = Widget<ui::Button>(root, "bowlingScoreCard");
  // The numbers passed to menuClicked are PauseEntry values and must stay in step with that enum.
  Widget<ui::Button>(root, "resumeBtn")->onClick.AddListener([this] { menuClicked(0); });
  battingScoreCard_->onClick.AddListener([this] { menuClicked(1); });
  bowlingScoreCard_->onClick.AddListener([this] { menuClicked(2); });
  Widget<ui::Button>(root, "settingsBtn")->onClick.AddListener([this] {
    menuClicked(3);
    if (SettingsPanel* settings = SettingsPanel::instance()) settings->showMe();
  });
  // Asks first, where entry 5 of menuClicked would leave the match at once.
  Widget<ui::Button>(root, "quitBtn")->onClick.AddListener([] {
    if (QuitConfirm* quit = QuitConfirm::instance()) quit->showMe();
  });
  Widget<ui::Button>(root, "autoPlayBtn")->onClick.AddListener([this] { autoPlayOperations(); });
  BG_->SetActive(false);
  midPageGO_->SetActive(false);
  RVPanel_->SetActive(false);
}

bool PauseGameScreen::isUp() const { return BG_->activeSelf(); }
bool PauseGameScreen::menuUp() const { return midPageGO_->activeSelf(); }

// Hiding changes only the two objects; the page name and the back key handler stay until something
// else sets them. Showing refills the menu from the current match state.
void PauseGameScreen::Hide(bool hide) {
  if (hide) {
    // After the match is complete the backdrop stays, and just the menu page goes.
    if (!GC::gameCompleted) {
      BG_->SetActive(false);
      Log::Debug("Banner Hide {}", root_->name());
    }
    midPageGO_->SetActive(false);
    return;
  }
  if (GC::PlayModeSelected == PlayMode::TestMatch) GC::isFromAutoPlay = false;
  // The back key now acts as the resume button.
  SetDeviceBack([this] { ClosePause(); });
  GC::pageName = "GamePause";
  GC::CurrentMenu = "pauseScreen";
  ShowScorecardEntries();
  if (ScreenRules* rules = HudRules()) rules->ShowPreviewCamera(false);
  BG_->SetActive(true);
  UpdateGamePause();
  midPageGO_->SetActive(true);
}

// In a super over only the side being played has a card: mode "bat" leaves the batting button,
// "bowl" the bowling one. SuperChase offers batting only, and the other modes offer both.
void PauseGameScreen::ShowScorecardEntries() {
  const bool superOver = GC::PlayModeSelected == PlayMode::SuperOver;
  bowlingScoreCard_->gameObject().SetActive(GC::PlayModeSelected != PlayMode::SuperChase &&
                                            !(superOver && GC::SuperOverMode == "bat"));
  battingScoreCard_->gameObject().SetActive(!(superOver && GC::SuperOverMode == "bowl"));
}

// The team indexes are used without a range check, so they must be valid before the menu opens.
void PauseGameScreen::UpdateGamePause() {
  midPageGO_->SetActive(true);
  const TeamInfo& mine = GC::TeamList[GC::myTeamIndex];
  const TeamInfo& theirs = GC::TeamList[GC::opponentTeamIndex];
  ShowFlag(MyTeamFlag_, mine);
  ShowFlag(OppTeamFlag_, theirs);
  if (BowlingControls* controls = BowlingControls::instance()) controls->Hide(true);
  TeamName1Txt_->text = Upper(mine.teamName);
  TeamName2Txt_->text = Upper(theirs.teamName);
  Log::Debug("{} {}", TeamName1Txt_->text, TeamName2Txt_->text);
  ShowChase(GC::TeamList[GC::BattingTeamIndex]);
  MatchController* engine = MatchController::instance();
  noteText_->SetActive(engine && engine->ballReleased);
  // In these two modes the note is switched on but emptied, so no words show whether or not the
  // ball has been released.
  if (GC::PlayModeSelected == PlayMode::SuperOver || GC::PlayModeSelected == PlayMode::SuperChase) {
    noteText_->SetActive(true);
    note_->text.clear();
  }
}

// The score and overs, and what is still needed; filled in either innings.
void PauseGameScreen::ShowChase(const TeamInfo& batting) {
  ScreenRules* rules = HudRules();
  const std::string score = rules ? rules->ScoreStr() : "";
  const std::string overs = rules ? rules->OversStr() : "";
  ScoreTxt1_->text = Upper(batting.abbrevation) + " " + score;
  ScoreTxt2_->text = FillMarks(" # IN $ OVERS", "", overs);
  Log::Debug("{}", ScoreTxt2_->text);
  NeedText1_->text = Upper(batting.abbrevation);
  // With a target of 151, 120 scored, 20 overs and 90 balls bowled, this gives 151 - 120 = 31 runs
  // and 20 * 6 - 90 = 30 balls. ShowNeedLines decides whether the lines are visible.
  NeedText2_->text = FillMarks(" NEED # FROM $ BALLS", IntText(GC::TargetToChase - batting.currentMatchScores),
                               IntText(InningsOvers() * 6 - batting.currentMatchBalls));
}

void PauseGameScreen::ShowNeedLines(bool show) {
  NeedText1_->gameObject().SetActive(show);
  NeedText2_->gameObject().SetActive(show);
}

void PauseGameScreen::ShowBackground() { BG_->SetActive(true); }

// The permission to resume is withdrawn for any index, even one that matches no entry and so does
// nothing else.
void PauseGameScreen::menuClicked(int index) {
  ScreenRules* rules = HudRules();
  if (rules) rules->SetCanResumeGame(false);
  switch (static_cast<PauseEntry>(index)) {
    case PauseEntry::resume:
      GC::pageName = "Stadium";
      App::KeepAwake(true);
      Hide(true);
      // Set before GamePaused(false), so the countdown flag is in place when the rules go on.
      if (MatchController* engine = MatchController::instance()) engine->CanShowCountDown = true;
      if (rules) rules->GamePaused(false);
      return;
    case PauseEntry::battingScorecard: return OpenBattingScorecard();
    case PauseEntry::bowlingScorecard: return OpenBowlingScorecard();
    case PauseEntry::settings:
    // The backdrop stays, so isUp() remains true while the settings are open.
    case PauseEntry::other: midPageGO_->SetActive(false); return;
    case PauseEntry::quit: return showQuitPopup();
  }
}

void PauseGameScreen::OpenBattingScorecard() {
  Hide(true);
  BattingScorecard* card = BattingScorecard::instance();
  if (!card) return;
  card->Hide(false);
  if (GC::PlayModeSelected != PlayMode::TestMatch) card->UpdateScoreCard();
  // The handler keeps a plain pointer to the card, so it must be replaced before the card is
  // destroyed.
  SetDeviceBack([card] { card->Continue(); });
}

void PauseGameScreen::OpenBowlingScorecard() {
  Hide(true);
  if (ScreenRules* rules = HudRules()) rules->ShowBowlingScorecard();
  // Set after the rules have opened the card, so this handler replaces any set on the way.
  if (BowlingScorecard* card = BowlingScorecard::instance()) SetDeviceBack([card] { card->Continue(); });
}

// Leaves without asking. The next page is chosen first, so it is known when the rules are told.
void PauseGameScreen::showQuitPopup() {
  GC::screenToDisplay = "landingPage";
  LeaveMatch();
}

void PauseGameScreen::hideAll() { midPageGO_->SetActive(false); }

void PauseGameScreen::autoPlayOperations() {
  RVPanel_->SetActive(false);
  midPageGO_->SetActive(false);
  if (BowlingControls* controls = BowlingControls::instance()) controls->stopSwingAngle();
  if (NavigationBack* nav = NavigationBack::instance()) nav->disableDeviceBack = true;
  // Integer division counts only finished overs: with 20 overs and 50 balls bowled, 50 / 6 is 8
  // and 12 remain, the begun over among them. In a Test match the old value stays.
  if (GC::PlayModeSelected != PlayMode::TestMatch)
    remainingOvers = InningsOvers() - GC::TeamList[GC::BattingTeamIndex].currentMatchBalls / 6;
}

QuitConfirm::QuitConfirm(GameObject* root) : holder_(ui::WidgetObject(root, "quitHolder")) {
  ui::Widget<ui::Button>(root, "quitBack")->onClick.AddListener([this] { CloseErrorMsg(0); });
  ui::Widget<ui::Button>(root, "quitYes")->onClick.AddListener([this] { CloseErrorMsg(1); });
  holder_->SetActive(false);
}

bool QuitConfirm::shown() const { return holder_->activeSelf(); }

void QuitConfirm::showMe() {
  GC::pageName = "quitGame";
  SetDeviceBack([this] { CloseErrorMsg(0); });
  holder_->SetActive(true);
}

// Same as answering no, so it also reopens the pause menu.
void QuitConfirm::hideMe() { CloseErrorMsg(0); }

void QuitConfirm::CloseErrorMsg(int index) {
  holder_->SetActive(false);
  if (index == 0) {
    // Gives the permission back before the menu reopens; Hide(false) then takes over the back key
    // and page name from the dialog.
    if (ScreenRules* rules = HudRules()) rules->SetCanResumeGame(true);
    if (PauseGameScreen* pause = PauseGameScreen::instance()) pause->Hide(false);
  } else if (index == 1) {
    LeaveMatch();
  }
}

}  // namespace vc
