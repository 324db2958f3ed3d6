/*
 * Runs the premier league's pages: fixtures, points table, play-off bracket, and the failed and
 * reset popups. BuildLeagueScreens attaches them to their layouts and sets the MenuLinks through
 * which other screens open them. Each page's ShowMe loads or reads the season in GameController,
 * takes over the back action and fills its widgets from LeaguePages, while the buttons lead on to
 * a saved match, the playing eleven or another page. Pages find each other through instance(),
 * which can be null, so calls are checked first.
 */
#include "progression/league_screens.h"

#include <algorithm>

#include "frontend/entry_fee.h"
#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/over_selection.h"
#include "frontend/playing_xi.h"
#include "frontend/popups.h"
#include "frontend/shell.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "progression/league_page_rows.h"
#include "progression/premier_league.h"
#include "progression/store_screens.h"
#include "progression/tournament_reset.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;
using ui::WidgetObject;

// Must equal the size of the array that LeaguePages::BracketNames returns, or DrawFixtures does
// not compile.
constexpr int kBracketSlots = 8;
constexpr int kTableRows = 8;  // rows in ui/league; a league of fewer teams hides the rest

void Bind(GameObject* root, const char* name, std::function<void()> action) {
  Widget<ui::Button>(root, name)->onClick.AddListener(std::move(action));
}

// Replaces the back action rather than adding to it, so each page sets its own when shown; nullptr
// leaves no action.
void SetBack(std::function<void()> back) {
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = std::move(back);
}

void HideLanding() {
  if (MainPage* landing = MainPage::instance()) landing->Hideme();
}

// A match saved unfinished goes on from where it stopped: the stadium reads the save again.
void ResumeSavedMatch() {
  Log::Debug("Playing Saved Match");
  GC::GameStartsFromSave = true;
  AutoSave::LoadGame();
  // Drops the page's back action, so that the back key cannot reopen a menu page while the stadium
  // loads.
  SetBack(nullptr);
  GC::SceneIsLoading = true;
  if (LoadingPanel* loading = LoadingPanel::instance()) loading->ShowSceneLoading("Stadium");
}

void OpenPlayingEleven() {
  if (PlayingXI* eleven = PlayingXI::instance()) eleven->ShowMe();
}

// Points into GC::TeamList itself, or is null for an index outside it. Fetch it again after the
// list is loaded instead of keeping it.
const TeamInfo* Team(int index) {
  return index >= 0 && index < static_cast<int>(GC::TeamList.size()) ? &GC::TeamList[index] : nullptr;
}

}  // namespace

void ShowCrest(ui::Image* image, const std::string& abbrevation) {
  // An empty abbreviation means no crest. The alpha follows the sprite, so an image without one is
  // invisible and turns visible again when a crest returns.
  image->sprite = abbrevation.empty() ? nullptr : FlagHolder::Crest(abbrevation);
  image->color.w = image->sprite ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------- league page

LeaguePage::LeaguePage(GameObject* root)
    : holder_(WidgetObject(root, "leagueHolder")),
      scroll_(Widget<ui::ScrollView>(root, "fixtureScroll")),
      title_(Widget<ui::Label>(root, "pageTitleText")),
      topText_(Widget<ui::Label>(root, "TopPanelText")),
      bottomText_(Widget<ui::Label>(root, "BottomPanelText")),
      topFlag_(Widget<ui::Image>(root, "TopPanelFlag")),
      playNow_(WidgetObject(root, "Playnow")),
      continue_(WidgetObject(root, "ContinueBtn")),
      playoffsText_(WidgetObject(root, "PlayoffsText")),
      reset_(Widget<ui::Button>(root, "resetTournament")) {
  // Widget names end in the row number, from "fixture0" to "fixture7", so the layout needs a full
  // set for each of the eight rows.
  for (int i = 0; i < LeaguePages::totalLeagueMatches; ++i) {
    std::string n = std::to_string(i);
    auto label = [&](const char* name) { return Widget<ui::Label>(root, name + n); };
    auto object = [&](const char* name) { return WidgetObject(root, name + n); };
    // The values fill Row by position: their order must match the fields' order in the struct.
    // Most are labels or objects of one type, so a swap would compile and show text in the wrong
    // place.
    rows_.push_back({object("fixture"), label("matchNo"), label("myAbbr"), label("oppAbbr"), label("matchResult"),
                     label("wonBy"), label("ticketAmount"), Widget<ui::Image>(root, "myFlag" + n),
                     Widget<ui::Image>(root, "oppFlag" + n), object("played"), object("playNow"), object("yetToPlay"),
                     object("tie"), object("amount")});
  }
  Bind(root, "leagueBack", [this] { BackSelected(); });
  Bind(root, "Playnow", [this] { PlayMatch(); });
  Bind(root, "ContinueBtn", [this] { Continue(); });
  // The page hides itself before the table opens. PointsTablePage::ShowMe hides it again, which
  // does no harm and covers a table opened from elsewhere.
  Bind(root, "pointsTableBtn", [this] {
    onClick_PointsTableBtn();
    if (PointsTablePage* table = PointsTablePage::instance()) table->ShowMe();
  });
  Bind(root, "resetTournament", [this] { ResetTournament(); });
}

void LeaguePage::Start() { holder_->SetActive(false); }

// The order matters: the team list is loaded first because the points table is sized by it, and
// the schedule before the rows that are drawn from it. The holder is made active last, when its
// widgets are filled.
void LeaguePage::ShowMe() {
  GC::PlayModeSelected = PlayMode::PremierLeague;
  SetBack([this] { BackSelected(); });
  GC::pageName = "PremierLeague";
  PremierLeague::GetPremierLeagueTournamentList();
  GC::PremierLeaguePointsTable = PremierLeague::SetPointsTable(static_cast<int>(GC::TeamList.size()));
  PremierLeague::LoadSchedule();
  ShowButtons();
  title_->text = "VELMORAN PREMIER LEAGUE";
  // Set before DisplaySeriesInfo, because ShowRow prints this amount on the rows.
  ticketAmount = LeaguePages::MatchFee();
  DisplaySeriesInfo();
  HideLanding();
  const TeamInfo* mine = Team(GC::myTeamIndex);
  ShowCrest(topFlag_, mine ? mine->abbrevation : "");
  topText_->text = mine ? Upper(mine->teamName) : "";
  holder_->SetActive(true);
  GC::CurrentMenu = "premierleagueleaguepage";
}

// Play while league matches are left, then on to the play-offs.
void LeaguePage::ShowButtons() {
  // The index counts the matches played: at 7 the eighth is still to play, at 8 the play-off
  // buttons replace Play.
  bool done = GC::PremierLeagueMyCurrentMatchIndex >= LeaguePages::totalLeagueMatches;
  continue_->SetActive(done);
  playoffsText_->SetActive(done);
  playNow_->SetActive(!done);
  bottomText_->gameObject().SetActive(!done);
  reset_->interactable = true;
  // Undoes the lock that InCompleteMatchTwo::YesButton sets, so the reset button works again once
  // the page is shown anew.
  disableReset = false;
}

void LeaguePage::HideMe() {
  GC::PlayModeSelected = PlayMode::PremierLeague;
  holder_->SetActive(false);
}

bool LeaguePage::shown() const { return holder_ && holder_->activeSelf(); }

// Without a valid team the list is empty and the rows are hidden; LeaguePages::DisplaySeriesInfo
// itself would throw from at().
void LeaguePage::DisplaySeriesInfo() {
  std::vector<FixtureRow> fixtures =
      Team(GC::myTeamIndex) ? LeaguePages::DisplaySeriesInfo() : std::vector<FixtureRow>{};
  // ShowRow writes this text for the next match alone, so without the clear an old pairing would
  // stay once all matches are played.
  bottomText_->text.clear();
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    bool listed = i < static_cast<int>(fixtures.size());
    rows_[i].object->SetActive(listed);
    if (listed) ShowRow(rows_[i], fixtures[i]);
  }
  int snap = LeaguePages::SnapRow(GC::PremierLeagueMyCurrentMatchIndex);
  // SnapRow's -1 becomes row 0, which moves the list back to the top even if it was scrolled
  // before.
  SnapTo(std::max(snap, 0));
}

// Rows are reused each time the page is shown, so each of the state objects is set on or off here.
// Setting just the current one would leave the former state visible beside it.
void LeaguePage::ShowRow(Row& row, const FixtureRow& fixture) {
  row.matchNo->text = fixture.number;
  row.myAbbr->text = fixture.myAbbrevation;
  row.oppAbbr->text = fixture.opponentAbbrevation;
  ShowCrest(row.myFlag, fixture.myAbbrevation);
  ShowCrest(row.oppFlag, fixture.opponentAbbrevation);
  row.matchResult->text = fixture.matchResult;
  row.wonBy->text = fixture.wonBy;
  row.played->SetActive(fixture.state == FixtureState::played);
  row.tie->SetActive(fixture.state == FixtureState::tied);
  row.yetToPlay->SetActive(fixture.state == FixtureState::yetToPlay);
  bool next = fixture.state == FixtureState::next;
  row.playNow->SetActive(next);
  // The ticket price shows on the next match alone, and not when its fee is already paid.
  row.amount->SetActive(next && !PaymentProcess::FeePaid(PlayMode::PremierLeague));
  row.ticketAmount->text = std::to_string(ticketAmount);
  if (!next) return;
  const TeamInfo* mine = Team(GC::myTeamIndex);
  const TeamInfo* theirs = Team(fixture.opponent);
  if (mine && theirs) bottomText_->text = Upper(mine->teamName) + " VS " + Upper(theirs->teamName);
}

// The content slides up by the row's distance from the first row, so that the row leads the view; the
// list's ends bound it.
void LeaguePage::SnapTo(int row) {
  ui::RectTransform* content = scroll_->content.get();
  ui::RectTransform* view = scroll_->viewport.get();
  // Either transform may be missing, and a row outside the list has no position to scroll to; the
  // scroll then stays as it is.
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !content || !view) return;
  // Lower rows have a smaller y, so the first row's y less this row's y is the distance down the
  // list.
  auto top = [](const Row& r) { return r.object->GetComponent<ui::RectTransform>()->anchoredPosition().y; };
  float travel = content->rect().height - view->rect().height;
  // Content no taller than the view has nothing to scroll, and a travel of 0 would be divided by
  // below.
  if (travel <= 0) return;
  float offset = std::clamp(top(rows_[0]) - top(rows_[row]), 0.0f, travel);
  // Position 1 is the top and 0 the bottom. With content 1600 high, a view of 600 and rows 200
  // apart, row 3 gives 1 - 600 / 1000 = 0.4; row 6 would need 1200, is held at 1000 and gives 0.
  scroll_->SetNormalizedPosition({0, 1 - offset / travel});
}

void LeaguePage::PlayMatch() {
  // A save file with any text counts as an unfinished match. LeaguePages decides, and the switch
  // below carries the decision out.
  PlayChoice choice =
      LeaguePages::PlayMatch(!AutoSave::ReadFile().empty(), ProtectedPrefs::GetInt(GC::TicketsKey), GC::Coins);
  switch (choice) {
    case PlayChoice::resumeSaved: HideMe(); return ResumeSavedMatch();
    case PlayChoice::insufficientTickets:
      return OpenInsufficientTickets("INSUFFICIENT TICKETS", "You need more Tickets!");
    case PlayChoice::ticketShortfall: return OpenShortfall();
    case PlayChoice::playingEleven:
      GC::isFreeHitBall = false;
      GC::GameStartsFromSave = false;
      // A new match starts without a save, so that the stadium does not take up an old one.
      AutoSave::DeleteFile();
      OpenPlayingEleven();
      return HideMe();
  }
}

// The smallest pack covers a match; the back key cancels the popup.
void LeaguePage::OpenShortfall() {
  TemporaryStore* shortfall = TemporaryStore::instance();
  if (!shortfall) return;
  // The popup's cancel covers the page's back action; this comes after the null check, so the back
  // key is not covered when there is no popup to cancel.
  if (NavigationBack* nav = NavigationBack::instance()) nav->CoverBack([shortfall] { shortfall->CancelButton(); });
  // Pack 0 is the one whose price LeaguePages::PlayMatch compared with the player's coins; the two
  // indexes must stay the same.
  shortfall->ShowMe(0);
}

void LeaguePage::OpenInsufficientTickets(const char* title, const char* content) {
  GC::PopupName = "insuffPopup";
  MainPage::insuffStatus = "tickets";
  // Leaving the popup by the back key shows the league page afresh, through the same loading steps
  // as any other opening.
  if (NavigationBack* nav = NavigationBack::instance()) nav->tempDeviceBack = [this] { ShowMe(); };
  if (Popups* popup = Popups::instance()) {
    popup->ShowMe();
    popup->title()->text = title;
    popup->content()->text = content;
  }
}

void LeaguePage::Continue() {
  if (GC::PremierLeagueMyCurrentMatchIndex < LeaguePages::totalLeagueMatches) {
    // Checked while the page is still visible. PlayMatch below then ends in a resumed match or the
    // playing eleven, not in a ticket popup over a hidden page.
    if (!LeaguePages::CanPlay(ProtectedPrefs::GetInt(GC::TicketsKey)))
      return OpenInsufficientTickets("You need more Tickets!", "INSUFFICIENT TICKETS!");
    HideMe();
    return PlayMatch();
  }
  HideMe();
  // Reached when all the league matches are played, so no fixture is lost to the player; it must
  // stay behind the check above.
  PremierLeague::DeleteLeagueInfo();
  if (PlayOffPage* bracket = PlayOffPage::instance()) bracket->ShowMe();
}

void LeaguePage::BackSelected() {
  HideMe();
  if (MainPage* landing = MainPage::instance()) landing->ShowMe();
}

void LeaguePage::ResetTournament() {
  // After a confirmed reset the button stays inert until ShowButtons runs again, so the question
  // is not asked twice for one season.
  if (disableReset) return;
  if (InCompleteMatchTwo* question = InCompleteMatchTwo::instance()) question->showMe();
}

// Hides the holder but leaves PlayModeSelected alone, unlike HideMe.
void LeaguePage::onClick_PointsTableBtn() { holder_->SetActive(false); }

// ---------------------------------------------------------------------------------------------- points table

PointsTablePage::PointsTablePage(GameObject* root) : holder_(WidgetObject(root, "pointsHolder")) {
  // The order is that of the values in SetPointsTable, with the net run rate last because it is
  // text and is written apart from the six counts.
  static constexpr std::array<const char*, 7> kColumns = {"matchesPlayed", "matchesWon", "matchesLost", "matchesTie",
                                                          "noResult",      "points",     "netRunRate"};
  for (int i = 0; i < kTableRows; ++i) {
    std::string n = std::to_string(i);
    Row row{WidgetObject(root, "pointsRow" + n),       Widget<ui::Image>(root, "strip" + n),
            Widget<ui::Image>(root, "stripShade" + n), Widget<ui::Image>(root, "teamLogo" + n),
            Widget<ui::Label>(root, "teamName" + n),   {}};
    for (int c = 0; c < 7; ++c) row.numbers[c] = Widget<ui::Label>(root, kColumns[c] + n);
    rows_.push_back(row);
  }
  Widget<ui::Label>(root, "pointsTitle")->text = "VELMORAN T20 CUP - - POINTS TABLE";
  Bind(root, "pointsBack", [this] { BackSelected(); });
}

void PointsTablePage::ShowMe() {
  SetBack([this] { BackSelected(); });
  GC::pageName = "morvidpoints";
  if (LeaguePage* league = LeaguePage::instance()) league->onClick_PointsTableBtn();
  // The layout has eight rows; a league of six teams shows rows 0 to 5 and hides the other two.
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
    rows_[i].object->SetActive(i < static_cast<int>(GC::TeamList.size()));
  // Reads the table held in GC::PremierLeaguePointsTable, which LeaguePage::ShowMe or the
  // loadLeagueSeason link must have filled before.
  SetPointsTable();
  holder_->SetActive(true);
  GC::CurrentMenu = "morvidpointstable";
}

void PointsTablePage::HideMe() { holder_->SetActive(false); }

void PointsTablePage::SetPointsTable() {
  std::vector<PointsRow> table = LeaguePages::PointsTableRows();
  // Both bounds are needed: the table may be shorter than the layout's rows or longer. Place i in
  // the table is row i on the page.
  for (int i = 0; i < static_cast<int>(table.size()) && i < static_cast<int>(rows_.size()); ++i) {
    const PointsRow& r = table[i];
    Row& row = rows_[i];
    row.name->text = r.name;
    ShowCrest(row.logo, GC::TeamList.at(r.team).abbrevation);
    row.strip->color = r.mine ? activeColor : normalColor;
    row.shade->gameObject().SetActive(!r.mine);
    // The fifth value, under noResult, is a fixed 0, because PointsRow carries no such count.
    int values[] = {r.played, r.won, r.lost, r.tied, 0, r.points};
    for (int c = 0; c < 6; ++c) row.numbers[c]->text = std::to_string(values[c]);
    row.numbers[6]->text = r.netRunRate;
  }
}

void PointsTablePage::BackSelected() {
  if (LeaguePage* league = LeaguePage::instance()) league->ShowMe();
  // Set after ShowMe, which writes "PremierLeague" to pageName; the other way round this name
  // would be overwritten.
  GC::pageName = "morvidleague";
  HideMe();
}

// ---------------------------------------------------------------------------------------------- bracket

PlayOffPage::PlayOffPage(GameObject* root)
    : holder_(WidgetObject(root, "playoffHolder")), continue_(Widget<ui::Button>(root, "playoffContinue")) {
  // Each slot has a flag, a name and a ring under the same number, in BracketNames' order: 0 to 3
  // for the first round, 4 and 5 for the second, 6 and 7 for the final.
  for (int i = 0; i < kBracketSlots; ++i) {
    flags_[i] = Widget<ui::Image>(root, "slotFlag" + std::to_string(i));
    names_[i] = Widget<ui::Label>(root, "slotName" + std::to_string(i));
    rings_[i] = WidgetObject(root, "slotRing" + std::to_string(i));
  }
  Widget<ui::Label>(root, "playoffTitle")->text = "PLAY-OFFS";
  Bind(root, "playoffBack", [this] { BackSelected(); });
  Bind(root, "playoffContinue", [this] { ContinueSelected(); });
}

void PlayOffPage::Start() { holder_->SetActive(false); }

void PlayOffPage::ShowMe() {
  GC::PlayModeSelected = PlayMode::PremierLeague;
  SetBack([this] { BackSelected(); });
  GC::pageName = "morvidfixtures";
  HideLanding();
  // Loads the season before DrawFixtures, which settles fixtures and draws the names from it.
  PremierLeague::GetPremierLeagueTournamentList();
  holder_->SetActive(true);
  GC::CurrentMenu = "morvidindiaplayoff";
  DrawFixtures();
}

void PlayOffPage::HideMe() { holder_->SetActive(false); }

// Computer-only fixtures are decided first, so that the bracket shows every result up to the player's match.
void PlayOffPage::DrawFixtures() {
  PremierLeaguePlayOff::CheckForTeam();
  std::array<std::string, kBracketSlots> names = LeaguePages::BracketNames();
  for (int i = 0; i < kBracketSlots; ++i) {
    names_[i]->text = names[i];
    // The placeholder is not a team, so it is passed as an empty abbreviation and its flag is
    // hidden.
    ShowCrest(flags_[i], names[i] == "TBD" ? "" : names[i]);
  }
  // Past the final there is no match left to play.
  continue_->gameObject().SetActive(GC::PremierLeagueTournamentStage < 4);
  PlaceSelectedImage();
}

// The player's latest slot: the round being played, or the last one reached.
void PlayOffPage::PlaceSelectedImage() {
  const TeamInfo* mine = Team(GC::myTeamIndex);
  // Later slots overwrite earlier ones: a team in slots 1, 4 and 6 gets its ring at 6. Left at -1,
  // when the team is unknown or not in the bracket, no ring is lit.
  int found = -1;
  for (int i = 0; mine && i < kBracketSlots; ++i)
    if (names_[i]->text == Upper(mine->abbrevation)) found = i;
  for (int i = 0; i < kBracketSlots; ++i) rings_[i]->SetActive(i == found);
}

void PlayOffPage::ContinueSelected() {
  // No saved text means the next play-off match is new and goes through the playing eleven;
  // otherwise the stopped match goes on.
  if (AutoSave::ReadFile().empty()) {
    OpenPlayingEleven();
  } else {
    ResumeSavedMatch();
  }
  HideMe();
}

void PlayOffPage::BackSelected() {
  HideMe();
  if (MainPage* landing = MainPage::instance()) landing->ShowMe();
}

// ---------------------------------------------------------------------------------------------- failed popup

TournamentFailedPopUp::TournamentFailedPopUp(GameObject* holder) : holder_(holder) {}

void TournamentFailedPopUp::Start() {
  HideMe();
  // A request made before this object started waits in showMe. HideMe runs first, so that without
  // a request the popup begins hidden.
  if (showMe) ShowMe();
}

void TournamentFailedPopUp::ShowMe() {
  holder_->SetActive(true);
  // Lowered once shown, so that one request does not open the popup again at a later start.
  showMe = false;
  MenuLinks::Call(MenuLinks::showInterstitial);
}

void TournamentFailedPopUp::HideMe() { holder_->SetActive(false); }

// ---------------------------------------------------------------------------------------------- building

// ---------------------------------------------------------------------------------------------- reset popup

void InCompleteMatchTwo::showMe() {
  // Popups is one panel shared with the ticket notice, so the name is set before the panel is
  // shown, as in OpenInsufficientTickets.
  GC::PopupName = "incompletePopup2";
  GC::CurrentMenu = "unfinishedmatch";
  if (Popups* popup = Popups::instance()) popup->ShowMe();
}

// Quick play starts its road again; a tournament's road starts again at its overs screen.
void InCompleteMatchTwo::YesButton() {
  if (Popups* popup = Popups::instance()) popup->HideMe();
  // Copied before the reset, so the road taken below is the one selected when the player answered,
  // whatever the reset does to the state.
  PlayMode mode = GC::PlayModeSelected;
  ResetTournament();
  MainPage* landing = MainPage::instance();
  switch (mode) {
    case PlayMode::QuickPlay:
      if (landing) landing->QuickPlay();
      return;
    case PlayMode::T20Tournament:
      if (landing) landing->Hideme();
      return;
    case PlayMode::PremierLeague:
      if (LeaguePage* league = LeaguePage::instance()) {
        // The reset button stays locked while the old page goes away; LeaguePage::ShowMe unlocks
        // it through ShowButtons.
        league->disableReset = true;
        league->HideMe();
      }
      // The bracket may be the page on view, so both are hidden before the landing page opens the
      // league again.
      if (PlayOffPage* bracket = PlayOffPage::instance()) bracket->HideMe();
      if (landing) landing->OpenPremierLeague();
      return;
    case PlayMode::WorldCup:
      if (OverSelection* overs = OverSelection::instance()) overs->ShowMe();
      return;
    // Other modes have no road to restart here; their reset and the closing of the popup are
    // already done.
    default: return;
  }
}

void InCompleteMatchTwo::NoButton() {
  if (Popups* popup = Popups::instance()) popup->HideMe();
}

// The four components share one root, so they live and go with the same layout, and their
// constructors look their widgets up below it. The failed popup has a layout of its own.
void BuildLeagueScreens(Scene& scene) {
  GameObject* root = ui::UiLayout::Load("ui/league", scene);
  root->AddComponent<LeaguePage>(root);
  root->AddComponent<PointsTablePage>(root);
  root->AddComponent<PlayOffPage>(root);
  root->AddComponent<InCompleteMatchTwo>();
  GameObject* failed = ui::UiLayout::Load("ui/tournament_failed", scene);
  auto* popup = failed->AddComponent<TournamentFailedPopUp>(WidgetObject(failed, "failedHolder"));
  // The captured popup belongs to the same loaded layout as the button, so the button does not
  // outlast it.
  Widget<ui::Button>(failed, "failedClose")->onClick.AddListener([popup] {
    popup->HideMe();
    if (MainPage* landing = MainPage::instance()) landing->ShowMe();
  });
  // The links look the pages up, so that a call from another scene finds none rather than a stale one.
  MenuLinks::openLeaguePage = [] {
    if (LeaguePage* league = LeaguePage::instance()) league->ShowMe();
  };
  MenuLinks::openPlayOffPage = [] {
    if (PlayOffPage* bracket = PlayOffPage::instance()) bracket->ShowMe();
  };
  // The first steps of LeaguePage::ShowMe without showing anything, for callers that need the
  // teams and table alone. The list comes first here too, because its size is the table's size.
  MenuLinks::loadLeagueSeason = [] {
    PremierLeague::GetPremierLeagueTournamentList();
    GC::PremierLeaguePointsTable = PremierLeague::SetPointsTable(static_cast<int>(GC::TeamList.size()));
  };
  MenuLinks::resetTournamentYes = [] {
    if (InCompleteMatchTwo* question = InCompleteMatchTwo::instance()) question->YesButton();
  };
  MenuLinks::resetTournamentNo = [] {
    if (InCompleteMatchTwo* question = InCompleteMatchTwo::instance()) question->NoButton();
  };
}

}  // namespace vc
