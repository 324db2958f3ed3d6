// The summary screen: both sides, the result sentence, each innings' best batsman and bowler, and the man of
// the match.
#include <algorithm>
#include <cctype>

#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "progression/match_summary.h"
#include "progression/result_screen.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

ui::SpritePtr Crest(const TeamInfo& team) { return FlagHolder::Crest(team.abbrevation); }

}  // namespace

// The listeners hold a bare pointer to this object, so the summary must outlive its layout's
// buttons. Each bound number is what btnSelected branches on, so a new button needs a branch there
// too.
MatchSummary::MatchSummary(GameObject* root) : root_(root) {
  auto bind = [this](const char* name, int index) {
    ui::Widget<ui::Button>(root_, name)->onClick.AddListener([this, index] { btnSelected(index); });
  };
  bind("battingCardBtn", 2);
  bind("bowlingCardBtn", 3);
  bind("summaryDoneBtn", 0);
}

bool MatchSummary::shown() const { return ui::WidgetObject(root_, "summaryHolder")->activeSelf(); }

// The texts are filled before the holder is activated, so the screen does not appear with an
// earlier match's figures. BG is switched on here, and hideMe leaves it alone.
void MatchSummary::showMe() {
  DisPlayResult();
  ui::WidgetObject(root_, "summaryHolder")->SetActive(true);
  ui::WidgetObject(root_, "BG")->SetActive(true);
  MenuLinks::Call(MenuLinks::showInterstitial);
}

void MatchSummary::hideMe() {
  Log::Info("Banner Hide {}", gameObject().name());
  ui::WidgetObject(root_, "summaryHolder")->SetActive(false);
}

// The result flag is cleared first, whatever the index. The links are callbacks that may be unset,
// so each is tested before its call. An index other than 0, 2 or 3 does nothing more.
void MatchSummary::btnSelected(int index) {
  if (ResultLinks::setResultShown) ResultLinks::setResultShown(false);
  if (index == 2 || index == 3) {
    hideMe();
    if (ResultLinks::openScorecard) ResultLinks::openScorecard(index);
  } else if (index == 0) {
    ui::WidgetObject(root_, "summaryHolder")->SetActive(false);
    quitGame();
  }
}

void MatchSummary::quitGame() {
  if (ResultLinks::gameQuitted) ResultLinks::gameQuitted();
}

// Besides filling labels, this writes the winner into GameController, so building the summary also
// changes shared match state. The man of the match is decided from the same result as the
// sentence.
void MatchSummary::DisPlayResult() {
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  const TeamInfo& theirs = GC::TeamList.at(GC::opponentTeamIndex);
  SummaryResult result = ResultText(CurrentTotals(), GC::totalWickets, theirs.teamName);
  GC::gameWonBy = result.gameWonBy;
  Label("MatchResultTxt")->text = result.text;
  SetTeamInfo();
  SetPlayerDetails();
  Label("manOfTheMatch")->text = DecideManOfTheMatch(result, mine, theirs);
}

// The first row is the side that batted first, its crest beside it.
void MatchSummary::SetTeamInfo() {
  const TeamInfo& first = GC::TeamList.at(GC::meFirstBatting ? GC::myTeamIndex : GC::opponentTeamIndex);
  const TeamInfo& second = GC::TeamList.at(GC::meFirstBatting ? GC::opponentTeamIndex : GC::myTeamIndex);
  // The myTeam and oppTeam labels stand for the first and second row, not for the player and the
  // opponent: when the opponent batted first, its name goes into myTeamName.
  Label("myTeamName")->text = Upper(first.teamName);
  Label("myTeamScore")->text = GetScore(first);
  Label("oppTeamName")->text = Upper(second.teamName);
  Label("oppTeamScore")->text = GetScore(second);
  swapped_ = !GC::meFirstBatting;
  ScreenFourDetails(swapped_ ? 1 : 0);
}

// Each innings: the best batsman of the side that batted, the best bowler of the side that bowled.
void MatchSummary::SetPlayerDetails() {
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  const TeamInfo& theirs = GC::TeamList.at(GC::opponentTeamIndex);
  const TeamInfo& first = GC::meFirstBatting ? mine : theirs;
  const TeamInfo& second = GC::meFirstBatting ? theirs : mine;
  // Index 0 is needed: it ties the My lists to the player's side, as the isMine choice below
  // assumes. Otherwise one team's squad index would be looked up in the other's PlayerList.
  SortPlayerForSummary(0);
  auto best = [&](const char* name, const char* score, const TeamInfo& team, bool batsman) {
    // Comparing addresses works because first and second refer to the same TeamList elements as
    // mine and theirs; a copied TeamInfo would be taken for the opponent.
    bool isMine = &team == &mine;
    const TopThree& top =
        batsman ? (isMine ? MyTopThreeBatsman : OppTopThreeBatsman) : (isMine ? MyTopThreeBowler : OppTopThreeBowler);
    Label(name)->text = top[0] >= 0 ? team.PlayerList[top[0]].ScoreboardName : "";
    Label(score)->text = top[0] < 0 ? "" : batsman ? BatsmanLine(team, top[0]) : BowlerLine(team, top[0]);
  };
  best("MyTeamBatsmanName", "MyTeamBatsmanScore", first, true);
  best("MyTeamBowlerName", "MyTeamBowlerScore", second, false);
  best("OppTeamBatsmanName", "OppTeamBatsmanScore", second, true);
  best("OppTeamBowlerName", "OppTeamBowlerScore", first, false);
}

ui::Label* MatchSummary::Label(const char* name) const { return ui::Widget<ui::Label>(root_, name); }

void MatchSummary::SortPlayerForSummary(int index) {
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  const TeamInfo& theirs = GC::TeamList.at(GC::opponentTeamIndex);
  const TeamInfo& my = index == 0 ? mine : theirs;
  const TeamInfo& opp = index == 0 ? theirs : mine;
  MyTopThreeBatsman = TopBatsmen(my), MyTopThreeBowler = TopBowlers(my);
  OppTopThreeBatsman = TopBatsmen(opp), OppTopThreeBowler = TopBowlers(opp);
}

void MatchSummary::SwapScorecard() {
  // SetTeamInfo sets the starting side. If the opponent batted first, it starts as true, and the
  // first swap puts the player's crest on top.
  swapped_ = !swapped_;
  ScreenFourDetails(swapped_ ? 1 : 0);
}

// 0: the player's crest on the first row; otherwise the opponent's.
void MatchSummary::ScreenFourDetails(int index) {
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  const TeamInfo& theirs = GC::TeamList.at(GC::opponentTeamIndex);
  const TeamInfo& top = index == 0 ? mine : theirs;
  const TeamInfo& bottom = index == 0 ? theirs : mine;
  ui::Widget<ui::Image>(root_, "myTeamFlag")->sprite = Crest(top);
  ui::Widget<ui::Image>(root_, "myTeamFlagTwo")->sprite = Crest(top);
  ui::Widget<ui::Image>(root_, "oppTeamFlag")->sprite = Crest(bottom);
}

}  // namespace vc
