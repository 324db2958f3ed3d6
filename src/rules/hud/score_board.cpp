/*
 * Copies the match state held in GameController into labels, flags and ball cells, and keeps the
 * texts of the current over in a separate singleton list. The constructor finds the widgets and
 * takes the cell spacing and colours from the layout, which later drawing relies on.
 * UpdateScoreCard is the full redraw: it checks that the sides are ready, then runs the batsman,
 * bowler and cell helpers. AddBall, RemoveLastBall and NewOver change data alone, so the strip
 * shows their effect at the next UpdateScoreCard.
 */
#include "rules/hud/score_board.h"

#include "engine/delivery/batting_controls.h"
#include "platform/app/services.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "rules/hud/hud_links.h"
#include "rules/hud/hud_texts.h"
#include "rules/hud/hud_widgets.h"
#include "rules/hud/pause_screen.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;

// Looked up afresh on each call, so it follows the index when the sides change over. It checks no
// range itself; the public methods here ask SidesReady before using it.
TeamInfo& Batting() { return GC::TeamList[GC::BattingTeamIndex]; }
TeamInfo& Bowling() { return GC::TeamList[GC::BowlingTeamIndex]; }

// With 11 players, 0 to 10 give a player, while -1 and 11 give null. The pointer goes into
// PlayerList itself, so use it at once and don't keep it.
const PlayerInfo* PlayerAt(const TeamInfo& team, int index) {
  return index >= 0 && index < static_cast<int>(team.PlayerList.size()) ? &team.PlayerList[index] : nullptr;
}

// The title of the kind of match; other modes keep the layout's own.
const char* TitleFor(PlayMode mode) {
  switch (mode) {
    case PlayMode::QuickPlay: return "#ZUDRA T20";
    case PlayMode::T20Tournament: return "#SUPER OVER";
    case PlayMode::PremierLeague: return "#VELMORAN T20 CUP";
    default: return nullptr;
  }
}

}  // namespace

void ScoreBoardBallList::AddBall(std::string_view ball, std::string_view suffix) {
  ++ballCount;
  std::string text(ball);
  // "4" with "b" is kept as "4b", and "1" with " " as "1". LookOf later picks the cell's colours
  // from this joined text.
  if (suffix != " ") text += suffix;
  ballList.push_back(std::move(text));
}

void ScoreBoardBallList::RemoveLastBall() {
  // Undoing with nothing bowled must leave ballCount at 0, and pop_back on an empty vector is
  // undefined.
  if (ballList.empty()) return;
  ballList.pop_back();
  --ballCount;
}

void ScoreBoardBallList::ResetBallList() {
  ballList.clear();
  ballCount = 0;
}

void ScoreBoardBallList::SaveBallList() const {
  // Cleared first, so a repeated save replaces the text instead of growing it. The balls "1", "W",
  // "4b" give "1|W|4b|"; an empty over gives an empty string.
  AutoSave::ballListInfo.clear();
  for (const std::string& ball : ballList) AutoSave::ballListInfo += ball + "|";
}

ScoreBoard::ScoreBoard(GameObject* root) : root_(root) {
  scoreboard_ = ui::WidgetObject(root, "scoreboard");
  freeHitGO_ = ui::WidgetObject(root, "freeHitGO");
  powerplay_ = ui::WidgetObject(root, "Powerplay");
  targetBG_ = ui::WidgetObject(root, "TargetBG");
  battingTeamFlag_ = Widget<ui::Image>(root, "battingTeamFlag");
  bowlingTeamFlag_ = Widget<ui::Image>(root, "bowlingTeamFlag");
  battingTeamAbb_ = Widget<ui::Label>(root, "battingTeamAbb");
  bowlingTeamAbb_ = Widget<ui::Label>(root, "bowlingTeamAbb");
  matchType_ = Widget<ui::Label>(root, "matchType");
  score_wickets_ = Widget<ui::Label>(root, "score_wickets");
  totalOvers_ = Widget<ui::Label>(root, "totalOvers");
  striker_ = {Widget<ui::Label>(root, "strikerName"), Widget<ui::Label>(root, "strikerScore"),
              Widget<ui::Label>(root, "strikerBallPlayed")};
  nonStriker_ = {Widget<ui::Label>(root, "nonStrikerName"), Widget<ui::Label>(root, "nonStrikerScore"),
                 Widget<ui::Label>(root, "nonStrikerBallPlayed")};
  bowlerName_ = Widget<ui::Label>(root, "bowlerName");
  bowlerWickets_Scores_ = Widget<ui::Label>(root, "bowlerWickets_Scores");
  bowlerTotalOvers_ = Widget<ui::Label>(root, "bowlerTotalOvers");
  TargetText_ = Widget<ui::Label>(root, "TargetText");
  pauseBtn_ = Widget<ui::Button>(root, "pauseBtn");
  pauseBtn_->onClick.AddListener([this] { pauseGame(); });
  cellParent_ = Widget<ui::RectTransform>(root, "ballCells");
  // These cells must be in place before the next steps, which read cells 0 and 1 for the spacing
  // and cell 0 for the plain look.
  for (int i = 0; i < kBaseCells; ++i) BallInfoList.push_back(ui::WidgetObject(root, "ball" + IntText(i)));
  cellStep_ = BallInfoList[1]->GetComponent<ui::RectTransform>()->anchoredPosition().x -
              BallInfoList[0]->GetComponent<ui::RectTransform>()->anchoredPosition().x;
  auto sample = [root](const char* name) {
    GameObject* o = ui::WidgetObject(root, name);
    return CellLook{o->GetComponent<ui::Image>()->color, Widget<ui::Label>(o, "text")->color};
  };
  // The order is fixed by the indexes LookOf returns: 0 plain, 1 wicket, 2 four, 3 six, 4 extra.
  // The plain look is read from ball0 now, because ShowCell repaints that cell later.
  cellLooks_ = {
      CellLook{Widget<ui::Image>(root, "ball0")->color, Widget<ui::Label>(BallInfoList[0], "ballText")->color},
      sample("cellWicket"), sample("cellFour"), sample("cellSix"), sample("cellExtra")};
  // Hidden at once, as a strip that was never shown.
  Hide(true);
  freeHitGO_->SetActive(false);
  if (const char* title = TitleFor(GC::PlayModeSelected)) matchType_->text = title;
}

bool ScoreBoard::shown() const { return scoreboard_->activeSelf(); }

// Showing also takes over the device's back action and brings the pause button back; it does not
// refresh the figures.
void ScoreBoard::Hide(bool hide) {
  if (!hide) {
    SetDeviceBack([this] { pauseGame(); });
    GC::pageName = "Ground";
    App::KeepAwake(true);
    scoreboard_->SetActive(true);
  } else {
    if (BattingControls* controls = BattingControls::instance()) controls->ShowMeter(false);
    // The head-to-head match keeps the screen awake between its balls too.
    if (GC::PlayModeSelected != PlayMode::Multiplayer) App::KeepAwake(false);
    Log::Debug("Banner Hide {}", root_->name());
    if (ScreenRules* rules = HudRules()) rules->ShowStaticInterstitial();
    scoreboard_->SetActive(false);
  }
  HidePause(hide);
}

void ScoreBoard::HidePause(bool hide) { pauseBtn_->gameObject().SetActive(!hide); }

void ScoreBoard::showFreeHitBg(bool show) { freeHitGO_->SetActive(show); }

void ScoreBoard::pauseGame() {
  // The device's back action comes here without going through the button, so the button's state is
  // tested by hand. While the strip or the button is hidden or disabled, the call does nothing.
  if (!pauseBtn_->gameObject().activeInHierarchy() || !pauseBtn_->interactable) return;
  if (PauseGameScreen* pause = PauseGameScreen::instance()) pause->Hide(false);
  if (ScreenRules* rules = HudRules()) {
    rules->GamePaused(true);
    rules->ShowStaticInterstitial();
  }
}

void ScoreBoard::UpdateScoreCard() {
  if (!SidesReady()) return;
  // Without the rules, the score and overs keep their last text while the rest is still refreshed.
  if (ScreenRules* rules = HudRules()) {
    score_wickets_->text = rules->ScoreStr();
    totalOvers_->text = rules->OversStr();
  }
  ShowFlag(battingTeamFlag_, Batting());
  ShowFlag(bowlingTeamFlag_, Bowling());
  battingTeamAbb_->text = Upper(Batting().teamName);
  bowlingTeamAbb_->text = "v " + Bowling().teamName;
  ShowBatsman(striker_, GC::StrikerIndex, true);
  ShowBatsman(nonStriker_, GC::NonStrikerIndex, false);
  ShowBowler();
  ShowBallCells();
  powerplay_->SetActive(GC::PowerPlay);
}

void ScoreBoard::ShowBatsman(const BatsmanLine& line, int index, bool striker) {
  const PlayerInfo* p = PlayerAt(Batting(), index);
  std::string name = p ? StripName(p->ScoreboardName) : "";
  line.name->text = striker ? name + " *" : name;
  line.runs->text = IntText(p ? p->BatsmanList.RunsScored : 0);
  line.balls->text = IntText(p ? p->BatsmanList.BallsPlayed : 0);
}

void ScoreBoard::ShowBowler() {
  const PlayerInfo* p = PlayerAt(Bowling(), GC::CurrentBowlerIndex);
  // With no valid bowler index, the previous bowler's name and figures stay up, unlike a batsman's
  // line, which is reset. Two wickets for 17 runs read "2-17".
  if (!p) return;
  bowlerName_->text = p->PlayerName;
  bowlerTotalOvers_->text = OversText(p->BowlerList.BallsBowled);
  bowlerWickets_Scores_->text = IntText(p->BowlerList.Wicket) + "-" + IntText(p->BowlerList.RunsGiven);
}

void ScoreBoard::ShowBallCells() {
  ScoreBoardBallList* list = ScoreBoardBallList::instance();
  // A missing list counts as an over with no balls, which hides the cells. The local copy also
  // keeps the pointers passed to ShowCell valid until this method returns.
  const std::vector<std::string> balls = list ? list->ballList : std::vector<std::string>{};
  const size_t n = balls.size();
  if (n < 7) {
    // A short over drops the cells that a long one added, from the end.
    for (size_t i = BallInfoList.size(); i-- > 0;) {
      // Going from the end means an erase never shifts a cell still to be visited, and the first
      // kBaseCells survive for AddCell and the next over.
      if (i >= kBaseCells) {
        Destroy(BallInfoList[i]);
        BallInfoList.erase(BallInfoList.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ShowCell(i, i < n ? &balls[i] : nullptr);
      }
    }
  } else {
    // From 7 to 14 balls the number of cells stays as it is and spare ones are only hidden. A 16th
    // ball with 15 cells adds one.
    if (n >= kBaseCells)
      while (BallInfoList.size() < n) AddCell();
    for (size_t i = 0; i < BallInfoList.size(); ++i) ShowCell(i, i < n ? &balls[i] : nullptr);
  }
}

void ScoreBoard::AddCell() {
  GameObject* cell = ui::UiLayout::Load("ui/ball_cell", &cellParent_->transform());
  auto* rect = cell->GetComponent<ui::RectTransform>();
  auto* first = BallInfoList[0]->GetComponent<ui::RectTransform>();
  // Placed from the first cell, using the list's size before the new cell joins it. With 15 cells
  // and a step of 40, the new one sits 600 to the right of the first, so push_back must come last.
  rect->SetAnchoredPosition(first->anchoredPosition() + Vec2(cellStep_ * static_cast<float>(BallInfoList.size()), 0));
  cell->transform().SetLocalScale(Vec3(1));
  BallInfoList.push_back(cell);
}

// A null text hides the cell but keeps it in the list. Cells are reused from over to over, so both
// colours are set on each showing; otherwise a wicket's colours would stay on a later plain ball.
void ScoreBoard::ShowCell(size_t i, const std::string* text) {
  GameObject* cell = BallInfoList[i];
  auto* label = Widget<ui::Label>(cell, "ballText");
  cell->SetActive(text != nullptr);
  label->gameObject().SetActive(text != nullptr);
  if (!text) return;
  label->text = *text;
  const CellLook& look = LookOf(*text);
  cell->GetComponent<ui::Image>()->color = look.fill;
  label->color = look.text;
}

// Extras match by ending, the rest by the whole text: "4wd" is an extra, "4b" shares the look of a
// four, and "1b" or "0" falls through to plain.
const ScoreBoard::CellLook& ScoreBoard::LookOf(const std::string& ball) const {
  // Extras first: a wide that ran to the rope is still a wide.
  if (ball.ends_with("wd") || ball.ends_with("nb")) return cellLooks_[4];
  if (ball == "W") return cellLooks_[1];
  if (ball == "4" || ball == "4b") return cellLooks_[2];
  if (ball == "6") return cellLooks_[3];
  return cellLooks_[0];
}

// Blanks the batting side's marks without changing how many there are. The ball list is reset even
// when the sides are not ready.
void ScoreBoard::NewOver() {
  if (SidesReady())
    for (std::string& mark : Batting().ballUpdate) mark.clear();
  if (ScoreBoardBallList* list = ScoreBoardBallList::instance()) list->ResetBallList();
}

// The target box and the bowling side's name take turns: showing one hides the other. The number
// is read at this call, so TargetToChase must be set before.
void ScoreBoard::ShowTargetScreen(bool show) {
  targetBG_->SetActive(show);
  TargetText_->text = show ? "TARGET  " + IntText(GC::TargetToChase) : "";
  bowlingTeamAbb_->gameObject().SetActive(!show);
}

void ScoreBoard::TargetToWin() {
  if (GC::PlayModeSelected == PlayMode::TestMatch || !SidesReady()) return;
  // Chasing 151 with 120 scored leaves 31. The result is not clamped, so it reaches 0 or less once
  // the target is met.
  GC::RequiredRun = GC::TargetToChase - Batting().currentMatchScores;
}

}  // namespace vc
