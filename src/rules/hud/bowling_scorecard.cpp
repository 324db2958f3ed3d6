/*
 * Draws the bowling card, which is also the panel where the user picks the next bowler.
 * FillBowlerRows copies the records into the rows, and DisplayList surrounds it with the looks,
 * the visibility and the other side's totals. Each row remembers whether it is enabled, bold and
 * highlighted, so one property can change while another is kept. Hide(false) opens the card;
 * Continue closes it and, unless the match is over or paused, stores the chosen bowler and starts
 * the over. GetBowlersInTeam must have built the bowler list before rows are matched to players.
 */
#include "rules/hud/bowling_scorecard.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/pause_screen.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;

// Also caps how many bowlers can take part, because GetBowlersInTeam stops at the number of rows.
constexpr int kRows = 8;

bool ComputerBowls() { return GC::BowlingTeamIndex != GC::myTeamIndex; }
bool IsBowler(const PlayerInfo& p) { return !p.BowlerList.Style.empty(); }

// A Test side's score and overs of the innings shown: "245/6 DEC", "OVERS - 80.2(90)".
std::string TestScore(const TeamInfo& t, int innings) {
  // Any innings number other than 1 reads the second innings' fields.
  bool first = innings == 1;
  std::string s = IntText(first ? t.TMcurrentMatchScores1 : t.TMcurrentMatchScores2) + "/" +
                  IntText(first ? t.TMcurrentMatchWickets1 : t.TMcurrentMatchWickets2);
  return (first ? t.isDeclared1 : t.isDeclared2) ? s + " DEC" : s;
}
std::string TestOvers(const TeamInfo& t, int innings) {
  int balls = innings == 1 ? t.TMcurrentMatchBalls1 : t.TMcurrentMatchBalls2;
  return "OVERS - " + OversText(balls) + "(" + IntText(GC::totalOvers) + ")";
}

}  // namespace

BowlingScorecard::BowlingScorecard(GameObject* root)
    : root_(root),
      scorecard_(ui::WidgetObject(root, "scorecard")),
      BG_(ui::WidgetObject(root, "BG")),
      pickHint_(ui::WidgetObject(root, "pickHint")),
      look_(RowLook::From(root)) {
  bowlingTeamName_ = Widget<ui::Label>(root, "bowlingTeamName");
  battingTeamName_ = Widget<ui::Label>(root, "battingTeamName");
  bowlingTeamFlag_ = Widget<ui::Image>(root, "bowlingTeamFlag");
  battingTeamFlag_ = Widget<ui::Image>(root, "battingTeamFlag");
  extras_ = Widget<ui::Label>(root, "extras");
  overs_ = Widget<ui::Label>(root, "overs");
  score_ = Widget<ui::Label>(root, "score");
  ContinueBtn_ = Widget<ui::Button>(root, "ContinueBtn");
  BackBtn_ = Widget<ui::Button>(root, "BackBtn");
  swapBtn_ = Widget<ui::Button>(root, "swapBtn");
  // Both buttons share one handler: Continue itself finds out from the match state whether to go
  // to the summary, the pause screen or the over.
  ContinueBtn_->onClick.AddListener([this] { Continue(); });
  BackBtn_->onClick.AddListener([this] { Continue(); });
  swapBtn_->onClick.AddListener([this] { SwapScorecard(); });
  for (int i = 0; i < kRows; ++i) {
    GameObject* r = ui::WidgetObject(root, "row" + IntText(i));
    bowlerDetail.push_back({r,
                            Widget<ui::Button>(r, "ClickBtn"),
                            Widget<ui::Image>(r, "Highlight"),
                            Widget<ui::Label>(r, "Name"),
                            Widget<ui::Label>(r, "Type"),
                            Widget<ui::Label>(r, "Overs"),
                            Widget<ui::Label>(r, "Maiden"),
                            Widget<ui::Label>(r, "Runs"),
                            Widget<ui::Label>(r, "Wickets"),
                            Widget<ui::Label>(r, "ERate"),
                            {}});
    // Captures the row number by value and not a reference to the Row, which later push_back calls
    // may move.
    bowlerDetail.back().ClickBtn->onClick.AddListener([this, i] { BowlerSelected(i); });
  }
  BG_->SetActive(false);
  scorecard_->SetActive(false);
}

bool BowlingScorecard::shown() const { return scorecard_->activeSelf(); }

// An invalid row, such as currentBowler at -1, yields a default state, so callers can pass it
// straight on to Look, which ignores that row.
BowlingScorecard::RowState BowlingScorecard::rowState(int row) const {
  return row >= 0 && row < rowCount() ? bowlerDetail[row].state : RowState{};
}

// Stores the look as well as painting it; callers read it back through rowState to keep the bold
// or the highlight unchanged.
void BowlingScorecard::Look(int row, bool bold, int highlight) {
  if (row < 0 || row >= rowCount()) return;
  Row& r = bowlerDetail[row];
  r.state.bold = bold;
  r.state.highlight = highlight;
  look_.Apply(r.Highlight, r.Name, highlight, bold);
}

void BowlingScorecard::Enable(int row, bool enabled) {
  if (row < 0 || row >= rowCount()) return;
  bowlerDetail[row].state.enabled = enabled;
  bowlerDetail[row].ClickBtn->interactable = enabled;
}

void BowlingScorecard::Mark(int row, bool enabled, bool bold, int highlight) {
  Enable(row, enabled);
  Look(row, bold, highlight);
}

// The side shown goes under the "bowling" widgets even when it is the batting side; shownTeam_
// remembers which it is for SwapScorecard.
void BowlingScorecard::ShowSides(int shownTeam, int otherTeam) {
  shownTeam_ = shownTeam;
  ShowFlag(bowlingTeamFlag_, GC::TeamList[shownTeam]);
  ShowFlag(battingTeamFlag_, GC::TeamList[otherTeam]);
  bowlingTeamName_->text = Upper(GC::TeamList[shownTeam].teamName);
  battingTeamName_->text = Upper(GC::TeamList[otherTeam].teamName);
}

void BowlingScorecard::SetTeamInfo() {
  if (SidesReady()) ShowSides(GC::BowlingTeamIndex, GC::BattingTeamIndex);
}

// Judges by the heading's text, so ShowSides must have written it before taps on the rows can
// count.
bool BowlingScorecard::PanelShowsBowlingSide() const {
  return SidesReady() && bowlingTeamName_->text == Upper(GC::TeamList[GC::BowlingTeamIndex].teamName);
}

// Forgets the current and last bowler even if the sides are not ready. The bowler list is rebuilt
// before the loop, which uses it to decide which rows exist.
void BowlingScorecard::ResetBowlingScorecard() {
  currentBowler = lastBowlerIndex = -1;
  SetTeamInfo();
  if (!SidesReady()) return;
  GetBowlersInTeam(GC::BowlingTeamIndex);
  const TeamInfo& team = GC::TeamList[GC::BowlingTeamIndex];
  for (int i = 0; i < rowCount(); ++i) {
    Row& r = bowlerDetail[i];
    if (ComputerBowls()) Mark(i, false, false, 0);
    bool has = ValidRow(i);
    r.object->SetActive(has);
    for (ui::Label* l : {r.Name, r.Type, r.Overs, r.Maiden, r.Runs, r.Wickets, r.ERate}) l->text.clear();
    if (!has) {
      Enable(i, false);
      continue;
    }
    const PlayerInfo& p = team.PlayerList[BowlersIndexArray[i]];
    r.Name->text = Upper(p.ScoreboardName);
    r.Type->text = BowlerTypeText(p.BowlerList.bowlingRank, p.BowlerList.BowlingHand);
    r.Overs->text = "0.0";
    r.Maiden->text = r.Runs->text = r.Wickets->text = "0";
    r.ERate->text = EconomyText(p.BowlerList.RunsGiven, p.BowlerList.BallsBowled);
    // Rows can be tapped only when the user's side bowls.
    Enable(i, !ComputerBowls());
  }
}

void BowlingScorecard::UpdateScorecard() {
  SetTeamInfo();
  DisplayList(GC::BowlingTeamIndex);
}

// Prepares the look of one row before it is filled. With the computer bowling, nothing changes
// until the first Continue, or at all in auto play. With the user bowling, the rows of his own
// side are left alone, so his pick stays marked.
void BowlingScorecard::RowStates(int team, int row) {
  bool bowlingSide = team == GC::BowlingTeamIndex;
  if (ComputerBowls()) {
    if (!firstTimeHide || GC::isFromAutoPlay) return;
    if (bowlingSide) {
      Look(currentBowler, true, 1);
    } else {
      Look(currentBowler, false, rowState(currentBowler).highlight);
      Look(row, rowState(row).bold, 0);
    }
    Enable(row, false);
  } else if (!bowlingSide) {
    Look(row, rowState(row).bold, 0);
  }
}

void BowlingScorecard::DisplayList(int team) {
  if (GC::PlayModeSelected == PlayMode::TestMatch || !SidesReady()) return;
  // Done before the rows are drawn, as it may move currentBowler and shut the other rows.
  if (!ComputerBowls() && team == GC::BowlingTeamIndex) checkBowlerSpell();
  for (int i = 0; i < rowCount(); ++i) {
    RowStates(team, i);
    Row& r = bowlerDetail[i];
    for (ui::Label* l : {r.Name, r.Type, r.Overs, r.Maiden, r.Runs, r.Wickets, r.ERate}) l->text.clear();
    // All rows are switched off first; FillBowlerRows then switches on those it fills, so a
    // shorter list leaves no stale row behind.
    r.object->SetActive(false);
  }
  FillBowlerRows(team);
  // The totals belong to the opposite side, whose runs these bowlers gave away.
  ShowTotals(team == GC::BowlingTeamIndex ? GC::BattingTeamIndex : GC::BowlingTeamIndex);
  ScreenRules* rules = HudRules();
  // Comes last, to clear the highlights set above: after the innings there is no bowler to pick.
  if (rules && rules->inningsCompleted())
    for (int i = 0; i < rowCount(); ++i) Look(i, false, 0);
}

// Uses the same style test, order and row limit as GetBowlersInTeam, so row k shows player
// BowlersIndexArray[k]. Change one without the other and a tap would choose a different man from
// the one displayed.
void BowlingScorecard::FillBowlerRows(int team) {
  const TeamInfo& t = GC::TeamList[team];
  int k = 0;
  for (const PlayerInfo& p : t.PlayerList) {
    if (!IsBowler(p) || k >= rowCount()) continue;
    Row& r = bowlerDetail[k++];
    const BowlerInfo& b = p.BowlerList;
    r.object->SetActive(true);
    r.Name->text = Upper(p.ScoreboardName);
    r.Type->text = BowlerTypeText(b.bowlingRank, b.BowlingHand);
    r.Overs->text = OversText(b.BallsBowled);
    r.Maiden->text = IntText(b.Maiden);
    r.Runs->text = IntText(b.RunsGiven);
    r.Wickets->text = IntText(b.Wicket);
    r.ERate->text = EconomyText(b.RunsGiven, b.BallsBowled);
  }
}

void BowlingScorecard::ShowTotals(int team) {
  const TeamInfo& t = GC::TeamList[team];
  score_->text = IntText(t.currentMatchScores) + "-" + IntText(t.currentMatchWickets);
  extras_->text = "EXTRAS " + IntText(t.currentMatchExtras);
  overs_->text = "OVERS " + OversText(t.currentMatchBalls) + "(" + IntText(GC::totalOvers) + ")";
}

void BowlingScorecard::Hide(bool hide) {
  if (hide) {
    if (GC::PlayModeSelected != PlayMode::TestMatch) BG_->SetActive(false);
    scorecard_->SetActive(false);
    // After the first Continue, closing redraws the bowling side, so a card that was swapped to
    // the other side does not reopen that way.
    if (firstTimeHide) {
      DisplayList(GC::BowlingTeamIndex);
      SetTeamInfo();
    }
    Log::Debug("Banner Hide {}", root_->name());
    return;
  }
  SetDeviceBack(nullptr);
  GC::pageName = "bowlingSC";
  BG_->SetActive(true);
  bool viewOnly = ShowCardButtons(ContinueBtn_, BackBtn_);
  pickHint_->SetActive(!viewOnly && !ComputerBowls());
  scorecard_->SetActive(true);
  DisplayList(GC::BowlingTeamIndex);
  UpdateScorecard();
  // Has to follow ShowCardButtons, since it reads from the Continue button whether the card is
  // only being viewed.
  DisableBowlerSelection();
}

// An active Continue button means that a bowler may be picked, so the rows are left as they are;
// otherwise all are shut.
void BowlingScorecard::DisableBowlerSelection() {
  if (ContinueBtn_->gameObject().activeSelf()) return;
  for (int i = 0; i < rowCount(); ++i) Enable(i, false);
}

void BowlingScorecard::Continue() {
  if (GC::PlayModeSelected == PlayMode::TestMatch) return;
  // Set before Hide, which redraws the card only when this flag is on.
  firstTimeHide = true;
  Hide(true);
  ScreenRules* rules = HudRules();
  if (GC::gameCompleted) {
    if (rules) rules->ShowMatchSummary();
    return;
  }
  // Opened from the pause screen, the card goes back there and must not start an over.
  if (rules && rules->isGamePaused()) {
    rules->SetCanResumeGame(true);
    if (PauseGameScreen* pause = PauseGameScreen::instance()) pause->Hide(false);
    return;
  }
  // Stores the user's final pick as a player index before the over starts; an invalid row leaves
  // the stored bowler unchanged.
  if (ValidRow(currentBowler)) GC::CurrentBowlerIndex = BowlersIndexArray[currentBowler];
  BallSimulationClicked();
}

void BowlingScorecard::BallSimulationClicked() {
  if (ScreenRules* rules = HudRules()) rules->StartOver();
}

void BowlingScorecard::SwapScorecard() {
  if (!SidesReady() || ModeNumber(GC::PlayModeSelected) > ModeNumber(PlayMode::TestMatch)) return;
  if (shownTeam_ == GC::BowlingTeamIndex) {
    DisplayList(GC::BattingTeamIndex);
    ShowSides(GC::BattingTeamIndex, GC::BowlingTeamIndex);
    // The highlight marks a row of the bowling side; here the same row stands for another player,
    // so it is cleared and set again on the way back.
    Look(currentBowler, false, 0);
  } else {
    DisplayList(GC::BowlingTeamIndex);
    SetTeamInfo();
    if (!GC::isFromAutoPlay) Look(currentBowler, true, 1);
  }
  // DisplayList returns at once in a Test match, so the score and overs are written here.
  // shownTeam_ has already been switched, which makes other the side that batted against the
  // bowlers now headed.
  if (GC::PlayModeSelected == PlayMode::TestMatch) {
    const TeamInfo& other =
        GC::TeamList[shownTeam_ == GC::BowlingTeamIndex ? GC::BattingTeamIndex : GC::BowlingTeamIndex];
    score_->text = TestScore(other, SelectedIndex);
    overs_->text = TestOvers(other, SelectedIndex);
  }
  ScreenRules* rules = HudRules();
  if (rules && rules->inningsCompleted())
    for (int i = 0; i < rowCount(); ++i) Look(i, false, 0);
  DisableBowlerSelection();
}

// Shuts the rows whatever button is showing, unlike DisableBowlerSelection.
void BowlingScorecard::DisableBowler() {
  for (int i = 0; i < rowCount(); ++i) Enable(i, false);
}

void BowlingScorecard::InningsCompleted() {
  DisableBowler();
  for (int i = 0; i < rowCount(); ++i) Look(i, false, 0);
}

void BowlingScorecard::FadeInTeamName() { bowlingTeamName_->color.w = battingTeamName_->color.w = 1; }

}  // namespace vc
