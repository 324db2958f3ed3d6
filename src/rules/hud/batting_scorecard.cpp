/*
 * Keeps one row for each batsman, row i standing for player i of the batting side, and writes it
 * from the match records. The status text decides a row's form: empty is yet to bat, "NOT OUT" is
 * at the crease and anything else is out. Opening the card does not rewrite the figures, so the
 * update methods, or the redraw done on closing, must have filled the rows before. The totals come
 * either from the side's record or, through ShowRulesTotals, as ready texts from the screen rules.
 */
#include "rules/hud/batting_scorecard.h"

#include "engine/delivery/batting_controls.h"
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

// The constructor looks up this many rows by name and the loops index batsmanDetails up to it, so
// it must match the layout.
constexpr int kRows = 11;

// Checks the team index only; a player index needs its own test against PlayerList and kRows.
bool Ready(int team) { return team >= 0 && team < static_cast<int>(GC::TeamList.size()); }

}  // namespace

BattingScorecard::BattingScorecard(GameObject* root)
    : root_(root),
      scorecard_(ui::WidgetObject(root, "scorecard")),
      BG_(ui::WidgetObject(root, "BG")),
      bowlingBlock_(ui::WidgetObject(root, "bowlingTeamBlock")),
      inningsSelector_(ui::WidgetObject(root, "inningsSelector")),
      look_(RowLook::From(root)) {
  battingTeamName_ = Widget<ui::Label>(root, "battingTeamName");
  bowlingTeamName_ = Widget<ui::Label>(root, "bowlingTeamName");
  battingTeamFlag_ = Widget<ui::Image>(root, "battingTeamFlag");
  bowlingTeamFlag_ = Widget<ui::Image>(root, "bowlingTeamFlag");
  score_ = Widget<ui::Label>(root, "score");
  overs_ = Widget<ui::Label>(root, "overs");
  extras_ = Widget<ui::Label>(root, "extras");
  SelectedInningsText_ = Widget<ui::Label>(root, "SelectedInningsText");
  ContinueBtn_ = Widget<ui::Button>(root, "ContinueBtn");
  BackBtn_ = Widget<ui::Button>(root, "BackBtn");
  ContinueBtn_->onClick.AddListener([this] { Continue(); });
  BackBtn_->onClick.AddListener([this] { Back(); });
  for (int i = 0; i < kRows; ++i) {
    GameObject* r = ui::WidgetObject(root, "row" + IntText(i));
    // The order must follow the fields of Row: the labels share one type, so two swapped names
    // would still compile and show figures in the wrong column.
    batsmanDetails.push_back({r, Widget<ui::Image>(r, "Highlight"), Widget<ui::Label>(r, "Name"),
                              Widget<ui::Label>(r, "Status"), Widget<ui::Label>(r, "Runs"),
                              Widget<ui::Label>(r, "Balls"), Widget<ui::Label>(r, "SR"), Widget<ui::Label>(r, "Fours"),
                              Widget<ui::Label>(r, "Sixes"), Widget<ui::Label>(r, "FOW")});
  }
  BG_->SetActive(false);
  scorecard_->SetActive(false);
}

bool BattingScorecard::shown() const { return scorecard_->activeSelf(); }

// Hide(false) opens the card. Closing also redraws the rows from the records, so that the next
// opening starts from them.
void BattingScorecard::Hide(bool hide) {
  if (hide) {
    Log::Debug("Banner Hide {}", root_->name());
    BG_->SetActive(false);
    scorecard_->SetActive(false);
    DisplayList(GC::BattingTeamIndex);
    return;
  }
  // Runs before the multiplayer exit, so the device's back action is replaced in that mode too,
  // although the card stays closed.
  SetDeviceBack(nullptr);
  if (GC::PlayModeSelected == PlayMode::Multiplayer) return;
  GC::pageName = "battingSC";
  // Nothing in this class switches the block or the selector on again, so once hidden here they
  // stay hidden unless other code shows them.
  if (ModeNumber(GC::PlayModeSelected) >= 4) bowlingBlock_->SetActive(false);
  if (GC::PlayModeSelected != PlayMode::TestMatch) inningsSelector_->SetActive(false);
  BG_->SetActive(true);
  ShowCardButtons(ContinueBtn_, BackBtn_);
  scorecard_->SetActive(true);
  // The run buttons belong to live play and must not stay usable behind the card.
  if (BattingControls* controls = BattingControls::instance()) {
    controls->EnableRun(false);
    controls->EnableCancelRun(false);
  }
  CheckBatsmanStatus();
}

void BattingScorecard::SetTeamInfo() {
  if (!Ready(GC::BattingTeamIndex) || !Ready(GC::BowlingTeamIndex)) return;
  const TeamInfo& batting = GC::TeamList[GC::BattingTeamIndex];
  const TeamInfo& bowling = GC::TeamList[GC::BowlingTeamIndex];
  ShowFlag(battingTeamFlag_, batting);
  ShowFlag(bowlingTeamFlag_, bowling);
  battingTeamName_->text = Upper(batting.teamName);
  bowlingTeamName_->text = Upper(bowling.teamName);
}

// Stores the status in capitals; WriteCrease compares the label with "NOT OUT" right after this
// call and depends on that.
void BattingScorecard::WriteFigures(Row& row, const TeamInfo& team, int player) {
  const PlayerInfo& p = team.PlayerList[player];
  const BatsmenInfo& b = p.BatsmanList;
  row.Name->text = Upper(p.ScoreboardName);
  row.Status->text = Upper(b.Status);
  row.Runs->text = IntText(b.RunsScored);
  row.Balls->text = IntText(b.BallsPlayed);
  row.SR->text = IntText(StrikeRateWhole(b.RunsScored, b.BallsPlayed));
  row.Fours->text = IntText(b.Fours);
  row.Sixes->text = IntText(b.Sixes);
}

// The number given to look_ follows the form: 0 for blank, 1 at the crease, 2 for out. Bold marks
// only those at the crease.
void BattingScorecard::WriteRow(Row& row, const TeamInfo& team, int player, Form form) {
  row.object->SetActive(true);
  // A player yet to bat shows his name alone. The labels are cleared, not set to 0, and the early
  // return keeps WriteFigures from filling them again.
  if (form == Form::blank) {
    for (ui::Label* l : {row.Status, row.Runs, row.Balls, row.SR, row.Fours, row.Sixes, row.FOW}) l->text.clear();
    row.Name->text = Upper(team.PlayerList[player].ScoreboardName);
    look_.Apply(row.Highlight, row.Name, 0, false);
    return;
  }
  WriteFigures(row, team, player);
  // The side's score at the fall has a meaning only for a batsman who is out; for the others the
  // label is emptied to remove an older value.
  row.FOW->text = form == Form::out ? IntText(team.PlayerList[player].BatsmanList.FOW) : "";
  look_.Apply(row.Highlight, row.Name, form == Form::out ? 2 : 1, form == Form::atCrease);
}

void BattingScorecard::DisplayList(int team) {
  if (GC::PlayModeSelected == PlayMode::TestMatch || !Ready(team)) return;
  const TeamInfo& t = GC::TeamList[team];
  for (int i = 0; i < kRows; ++i) {
    // With 9 players in the list, rows 9 and 10 are switched off.
    if (i >= static_cast<int>(t.PlayerList.size())) {
      batsmanDetails[i].object->SetActive(false);
      continue;
    }
    std::string status = Upper(t.PlayerList[i].BatsmanList.Status);
    // Compared in capitals, so "not out" in the record also counts as at the crease.
    Form form = status.empty() ? Form::blank : status == "NOT OUT" ? Form::atCrease : Form::out;
    WriteRow(batsmanDetails[i], t, i, form);
  }
  score_->text = IntText(t.currentMatchScores) + "/" + IntText(t.currentMatchWickets);
  extras_->text = "EXTRAS " + IntText(t.currentMatchExtras);
  overs_->text = "OVERS " + OversText(t.currentMatchBalls) + "(" + IntText(GC::totalOvers) + ")";
}

// Blanks every player's row whatever his recorded status, as for a new innings; RestartGame is the
// one that looks at the statuses.
void BattingScorecard::ResetBattingCard() {
  SetTeamInfo();
  if (!Ready(GC::BattingTeamIndex)) return;
  const TeamInfo& t = GC::TeamList[GC::BattingTeamIndex];
  for (int i = 0; i < kRows; ++i) {
    if (i < static_cast<int>(t.PlayerList.size()))
      WriteRow(batsmanDetails[i], t, i, Form::blank);
    else
      batsmanDetails[i].object->SetActive(false);
  }
  ShowRulesTotals();
}

void BattingScorecard::ShowRulesTotals() {
  if (ScreenRules* rules = HudRules()) {
    score_->text = rules->ScoreStr();
    extras_->text = rules->ExtraStr();
    overs_->text = rules->OversStr();
  }
}

// Expects the caller to have checked the batting side with Ready. A striker index outside the
// list, such as -1, leaves the rows alone.
void BattingScorecard::WriteCrease(int player) {
  const TeamInfo& t = GC::TeamList[GC::BattingTeamIndex];
  if (player < 0 || player >= static_cast<int>(t.PlayerList.size()) || player >= kRows) return;
  Row& row = batsmanDetails[player];
  row.object->SetActive(true);
  WriteFigures(row, t, player);
  if (row.Status->text == "NOT OUT") {
    row.FOW->text.clear();
    look_.Apply(row.Highlight, row.Name, 1, true);
  } else {
    // The fall of wicket is not touched here, so a value that UpdateWicket wrote for this batsman
    // stays on the row.
    look_.Apply(row.Highlight, row.Name, row.Status->text.empty() ? 0 : 2, false);
  }
}

// Rewrites just the two batsmen in, since the other rows do not change between wickets;
// UpdateWicket handles a dismissal.
void BattingScorecard::UpdateScoreCard() {
  SetTeamInfo();
  if (!Ready(GC::BattingTeamIndex)) return;
  WriteCrease(GC::StrikerIndex);
  WriteCrease(GC::NonStrikerIndex);
  ShowRulesTotals();
  CheckBatsmanStatus();
}

void BattingScorecard::CheckBatsmanStatus() {
  for (Row& row : batsmanDetails)
    if (Upper(row.Status->text) == "NOT OUT") row.Highlight->color = look_.highlight[1];
}

// Writes the row as out without looking at the status, but the text and the fall come from the
// record, so the record must be updated first.
void BattingScorecard::UpdateWicket(int player) {
  if (!Ready(GC::BattingTeamIndex)) return;
  const TeamInfo& t = GC::TeamList[GC::BattingTeamIndex];
  if (player < 0 || player >= static_cast<int>(t.PlayerList.size()) || player >= kRows) return;
  WriteRow(batsmanDetails[player], t, player, Form::out);
}

// Rebuilds the card from the existing records when a match is taken up again. A player with an
// empty status is blanked; the others keep their figures.
void BattingScorecard::RestartGame() {
  if (GC::PlayModeSelected == PlayMode::TestMatch || !Ready(GC::BattingTeamIndex)) return;
  SetTeamInfo();
  const TeamInfo& t = GC::TeamList[GC::BattingTeamIndex];
  for (int i = 0; i < kRows && i < static_cast<int>(t.PlayerList.size()); ++i) {
    if (t.PlayerList[i].BatsmanList.Status.empty())
      WriteRow(batsmanDetails[i], t, i, Form::blank);
    else
      UpdateWicket(i);
  }
  ShowRulesTotals();
}

// Closes this card before the rules open the next, so the two do not overlap. The summary's
// Continue also calls it while the card is closed.
void BattingScorecard::Continue() {
  Hide(true);
  if (ScreenRules* rules = HudRules()) rules->ShowBowlingScorecard();
}

// Resuming is allowed again before the pause screen returns, because the user goes back to a
// paused match, not into play.
void BattingScorecard::Back() {
  Hide(true);
  ScreenRules* rules = HudRules();
  if (GC::gameCompleted) {
    if (rules) rules->ShowMatchSummary();
    return;
  }
  if (rules) rules->SetCanResumeGame(true);
  if (PauseGameScreen* pause = PauseGameScreen::instance()) pause->Hide(false);
}

void BattingScorecard::ShowSelectedInnings(int innings) {
  SelectedInnings = innings;
  SelectedInningsText_->text = "INNINGS " + IntText(innings);
}

// Sets the alpha of both names to 1 in one step; there is no gradual change here.
void BattingScorecard::FadeInTeamName() { battingTeamName_->color.w = bowlingTeamName_->color.w = 1; }

}  // namespace vc
