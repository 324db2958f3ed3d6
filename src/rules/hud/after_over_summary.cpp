/*
 * Fills and shows the card between overs from the static records in GameController, then passes
 * control on when the user taps. ShowMe opens the holder, writes the scores and the kind of match
 * and turns the standby camera on; HideMe closes the holder and turns that camera off. Update
 * accepts a tap only while both the holder and the prompt are active, and Continue hands it to one
 * of the scorecards before hiding. The screen rules may be absent, so their pointer is tested
 * before use.
 */
#include "rules/hud/after_over_summary.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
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

std::string Score(const TeamInfo& t) { return IntText(t.currentMatchScores) + "/" + IntText(t.currentMatchWickets); }
int CompletedOvers(const TeamInfo& t) { return t.currentMatchBalls / 6; }
// The divisor is whole overs, so 50 runs after 63 balls are rated over 63 / 6 = 10 overs, not
// 10.5.
std::string RunRate(const TeamInfo& t) {
  return RateText(static_cast<float>(t.currentMatchScores), static_cast<float>(CompletedOvers(t)));
}

}  // namespace

AfterOverSummary::AfterOverSummary(GameObject* root)
    : root_(root),
      holder_(ui::WidgetObject(root, "holder")),
      secondInningsHolder_(ui::WidgetObject(root, "secondInningsHolder")),
      adTimer_(ui::WidgetObject(root, "adTimer")),
      tapToContinue_(ui::WidgetObject(root, "tapToContinue")) {
  firstInningsScore_ = Widget<ui::Label>(root, "firstInningsScore");
  firstInningsRR_ = Widget<ui::Label>(root, "firstInningsRR");
  firstInningsOvers_ = Widget<ui::Label>(root, "firstInningsOvers");
  secondInningsScore_ = Widget<ui::Label>(root, "secondInningsScore");
  secondInningsRR_ = Widget<ui::Label>(root, "secondInningsRR");
  secondInningsOvers_ = Widget<ui::Label>(root, "secondInningsOvers");
  gameModeName_ = Widget<ui::Label>(root, "gameModeName");
  gameModeStage_ = Widget<ui::Label>(root, "gameModeStage");
  timerText_ = Widget<ui::Label>(root, "timerText");
  Team1Flag_ = Widget<ui::Image>(root, "Team1Flag");
  Team2Flag_ = Widget<ui::Image>(root, "Team2Flag");
  panel_ = Widget<ui::RectTransform>(root, "summaryPanel");
  // Has to be read before FirstInnings first changes sizeDelta, as both layouts are worked out
  // from this copy.
  fullPanel_ = panel_->sizeDelta;
  secondRowHeight_ = Widget<ui::RectTransform>(root, "secondInningsHolder")->sizeDelta.y;
  holder_->SetActive(false);
}

bool AfterOverSummary::shown() const { return holder_->activeSelf(); }

void AfterOverSummary::ShowMe() {
  ScreenRules* rules = HudRules();
  if (rules) rules->ShowInterstitial();
  tapToContinue_->SetActive(true);
  adTimer_->SetActive(false);
  holder_->SetActive(true);
  ValidateScoreDetails();
  ValidateGameModeDetails();
  if (rules) rules->RotateStandbyCam(true);
}

// After the first innings the side now bowling is the one that batted first, so it fills the first
// row and the batting side is the chaser.
void AfterOverSummary::ValidateScoreDetails() {
  const TeamInfo& batting = GC::TeamList[GC::BattingTeamIndex];
  if (GC::currentInnings == 0)
    FirstInnings(batting);
  else
    SecondInnings(GC::TeamList[GC::BowlingTeamIndex], batting);
}

void AfterOverSummary::FirstInnings(const TeamInfo& batting) {
  // With one side's row the card is shorter by the other's, so no empty band stands above the prompt.
  secondInningsHolder_->SetActive(false);
  // Taken from fullPanel_, not from the present size, so repeated calls do not shrink the card
  // further.
  panel_->sizeDelta = fullPanel_ - Vec2(0, secondRowHeight_);
  firstInningsScore_->text = Score(batting);
  ShowFlag(Team1Flag_, batting);
  firstInningsOvers_->text = FillMarks("AFTER # OVERS", IntText(CompletedOvers(batting))) + ": ";
  firstInningsRR_->text = "CURRENT RR: " + RunRate(batting);
}

void AfterOverSummary::SecondInnings(const TeamInfo& first, const TeamInfo& chasing) {
  secondInningsHolder_->SetActive(true);
  panel_->sizeDelta = fullPanel_;
  firstInningsScore_->text = Score(first);
  ShowFlag(Team1Flag_, first);
  firstInningsOvers_->text = "INNINGS COMPLETED";
  firstInningsRR_->text = FillMarks("# OVERS", OversText(first.currentMatchBalls));
  secondInningsScore_->text = Score(chasing);
  ShowFlag(Team2Flag_, chasing);
  secondInningsOvers_->text = FillMarks("AFTER # OVERS", IntText(CompletedOvers(chasing))) + ": ";
  // Unlike the current rate, the required rate counts part overs: with a target of 161, 20 overs
  // and 100 runs after 75 balls, needed is 61 and oversLeft is (120 - 75) / 6 = 7.5.
  float needed = static_cast<float>(GC::TargetToChase - chasing.currentMatchScores);
  float oversLeft = static_cast<float>(InningsOvers() * 6 - chasing.currentMatchBalls) / 6.0f;
  secondInningsRR_->text = "CURRENT RR " + RunRate(chasing) + "\n REQUIRED RR " + RateText(needed, oversLeft);
}

// The World Cup leaves stage as it stands; modes without a case reset it to 0, so no earlier
// tournament's number lingers.
void AfterOverSummary::SetStage() {
  switch (GC::PlayModeSelected) {
    case PlayMode::T20Tournament: stage = GC::TournamentStage; break;
    case PlayMode::PremierLeague: stage = GC::PremierLeagueTournamentStage; break;
    case PlayMode::WorldCup: break;
    default: stage = 0;
  }
}

void AfterOverSummary::ValidateGameModeDetails() {
  const bool league = GC::PlayModeSelected == PlayMode::PremierLeague;
  if (league) gameModeName_->text = GC::leagueName;
  SetStage();
  if (GC::PlayModeSelected == PlayMode::QuickPlay)
    gameModeStage_->text = IntText(InningsOvers()) + " OVERS MATCH";
  else if (league && GC::PremierLeagueTournamentStage == 1 && GC::PremierLeagueMatchIndex == 1)
    gameModeStage_->text = "ELIMINATOR";
  else
    gameModeStage_->text = "GROUP MATCHES";
  // Needs SetStage to have run. League stages other than 1 and 2 get no number; stage 1 with match
  // index 1 reads "ELIMINATOR 1".
  if (league && (stage == 1 || stage == 2)) gameModeStage_->text += " " + IntText(stage);
}

// When the user's side bowls, the batting card's Continue leads on to the bowling card. Otherwise
// the bowling card's Continue runs at once and, unless the match is over or paused, starts the
// over with the bowler already chosen. The summary closes even if the card does not exist.
void AfterOverSummary::Continue() {
  if (GC::myTeamIndex == GC::BowlingTeamIndex) {
    if (BattingScorecard* card = BattingScorecard::instance()) card->Continue();
  } else if (BowlingScorecard* card = BowlingScorecard::instance()) {
    card->Continue();
  }
  HideMe();
}

void AfterOverSummary::HideMe() {
  Log::Debug("Banner Hide {}", root_->name());
  holder_->SetActive(false);
  if (ScreenRules* rules = HudRules()) rules->RotateStandbyCam(false);
}

// The countdown stops at once and the prompt follows later, so the tap that ends the one cannot
// also answer the other.
void AfterOverSummary::ActivateTap() {
  adTimer_->SetActive(false);
  Invoke([this] { ShowTap(); }, 0.7f);
}

void AfterOverSummary::ShowTap() { tapToContinue_->SetActive(true); }

void AfterOverSummary::Update() {
  if (holder_->activeSelf() && tapToContinue_->activeSelf() && Input::GetMouseButtonDown(0)) {
    Continue();
    return;
  }
  if (!adTimer_->activeSelf()) return;
  timer += Time::deltaTime();
  // Wraps every minute, then rounds to the nearest second, halves going to the even number in the
  // default rounding mode: 1.2 s shows 3 - 1 = 2, and 2.5 s rounds to 2 and shows 1.
  float seconds = std::fmod(timer, 60.0f);
  timerText_->text = IntText(3 - static_cast<int>(std::nearbyint(seconds)));
}

}  // namespace vc
