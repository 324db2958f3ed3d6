/*
 * Runs the team page: it steps the two team indexes, shows names, flags and kits, sets the
 * difficulty and stores the choice under a key for the mode. The mode, indexes and difficulty live
 * in GameController, and TeamSelectionRequest tells whether quick play is a multiplayer or a
 * special match. ShowMe sets the starting values from these, and a step by StepMine or
 * StepOpponent ends in Refresh. Next and PaidContinue leave the page and store the teams; a
 * multiplayer match reaches Next through a search and fee routine that Back can stop.
 */
#include "frontend/team_selection.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/backdrop.h"
#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/over_selection.h"
#include "frontend/playing_xi.h"
#include "frontend/shell.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;
using Req = TeamSelectionRequest;

// Guards the uses of TeamList below; Handle_Name_Flag indexes the list without checking, so its
// callers ask here first.
bool ValidTeam(int index) { return index >= 0 && index < static_cast<int>(GC::TeamList.size()); }

// The modes in which the player also has a chosen opponent; StepMine uses this to keep the two
// sides from being the same team.
bool QuickLike(PlayMode m) {
  return m == PlayMode::QuickPlay || m == PlayMode::SuperOver || m == PlayMode::SuperChase || m == PlayMode::TestMatch;
}

// The Test match leaves out the associate sides.
bool ExcludedFromTests(int team) {
  static const char* const kOut[] = {"KEN", "NED", "SCO", "UAE"};
  // The index is not checked here, so `team` must be valid. The capitals let the comparison work
  // whatever the case of the stored code.
  const std::string code = Upper(GC::TeamList[team].abbrevation);
  return std::any_of(std::begin(kOut), std::end(kOut), [&](const char* c) { return code == c; });
}

}  // namespace

void DifficultyModeUI::Light(int level) {
  // One pass lights the chosen image and dims the others, so no earlier level has to be
  // remembered.
  for (int i = 0; i < 3; ++i)
    images_[i]->color = i == level ? Vec4(0.133f, 0.878f, 0.706f, 1) : Vec4(0.118f, 0.22f, 0.408f, 1);
}

int StepTeam(int index, int step, int count, int other) {
  // Also keeps the remainder below from dividing by zero when the team list is empty.
  if (count <= 0) return index;
  int next = index;
  // The bound ends the search when no other team exists: with count 1 and `other` 0, the single
  // try lands on 0 and the old index is returned.
  for (int tries = 0; tries < count; ++tries) {
    // The remainder keeps the sign of its left side in C++, so count is added before the second
    // one. From index 0 with step -1 and count 5, -1 becomes 4; if `other` is 4, the next try
    // gives 3.
    next = ((next + step) % count + count) % count;
    if (next != other) return next;
  }
  return index;
}

TeamSelection::TeamSelection(GameObject* holder)
    : holder_(holder),
      difficulty_(ui::Widget<ui::Image>(holder, "Easy"), ui::Widget<ui::Image>(holder, "Medium"),
                  ui::Widget<ui::Image>(holder, "Hard")) {
  using ui::Widget;
  myName_ = Widget<ui::Label>(holder, "myTeamNameText");
  myFlag_ = Widget<ui::Image>(holder, "MyTeamFlag");
  oppName_ = Widget<ui::Label>(holder, "opponentTeamText");
  oppFlag_ = Widget<ui::Image>(holder, "opponentTeamFlag");
  title_ = Widget<ui::Label>(holder, "teamsTitle");
  oppSide_ = ui::WidgetObject(holder, "opponentSide");
  mySide_ = Widget<ui::RectTransform>(holder, "mySide");
  // Remembered before CheckGameMode can move the card to the middle, so that it can be put back.
  mySideBeside_ = mySide_->anchoredPosition();
  searchPanel_ = ui::WidgetObject(holder, "MULTIPLAYER_PANEL_FINAL");
  totalFeeText_ = Widget<ui::Label>(holder, "totalFeeText");
  shortfall_ = Widget<ui::Label>(holder, "teamsMessage");
  next_ = Widget<ui::Button>(holder, "NextBtn");
  back_ = Widget<ui::Button>(holder, "BackBtn");
  next_->onClick.AddListener([this] {
    // In a multiplayer match the button means "FIND MATCH"; Next is then called by
    // Multi_MatchMaking once the search and the fee display are over.
    if (GC::PlayModeSelected == PlayMode::QuickPlay && Req::isMultiplayer) return HandleMultiplayerMenus();
    Next();
  });
  back_->onClick.AddListener([this] { Back(); });
  auto bind = [&](const char* name, void (TeamSelection::*op)()) {
    Widget<ui::Button>(holder, name)->onClick.AddListener([this, op] { (this->*op)(); });
  };
  bind("myLeft", &TeamSelection::myTeamSelectionLeftButton);
  bind("myRight", &TeamSelection::myTeamSelectionRightButton);
  bind("oppLeft", &TeamSelection::oppTeamSelectionLeftArrow);
  bind("oppRight", &TeamSelection::oppTeamSelectionRightArrow);
  BindMethod("MatchFound", [this] { MatchFound(); });
}

int TeamSelection::GetTeamIndexByCode(const std::string& code) {
  for (size_t i = 0; i < GC::TeamList.size(); ++i)
    if (Upper(GC::TeamList[i].abbrevation) == Upper(code)) return static_cast<int>(i);
  // An unknown code is logged and gives 0, the first team, so callers cannot tell it from a real
  // match on that team.
  Log::Error("Team code not found: {}", code);
  return 0;
}

void TeamSelection::ShowMe() {
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = [this] { Back(); };
  GC::pageName = "teamSelection";
  GC::GameStartsFromSave = false;
  GC::InitializeOvers();
  shortfall_->text.clear();
  CheckGameMode();
  // Modes not named in this branch or the next keep the indexes and difficulty already in
  // GameController.
  if (GC::PlayModeSelected == PlayMode::QuickPlay) {
    if (Req::isMultiplayer) {
      GC::difficultyMode = DifficultyMode::hard;
      GC::myTeamIndex = 0, GC::opponentTeamIndex = 1;
    } else if (Req::isSpecialEvent) {
      GC::difficultyMode = DifficultyMode::medium;
      // The special match is played between the pair the landing page drew.
      if (MainPage* page = MainPage::instance()) Req::TeamsIndex = {page->team_A_Name, page->team_B_Name};
      // The pair has positions 0 and 1, so 1 - specialEventPos is the other side. The position is
      // not reset here, so a swap made earlier still holds when the page opens again.
      GC::myTeamIndex = GetTeamIndexByCode(Req::TeamsIndex[specialEventPos]);
      GC::opponentTeamIndex = GetTeamIndexByCode(Req::TeamsIndex[1 - specialEventPos]);
    } else {
      GC::difficultyMode = DifficultyMode::easy;
      GC::myTeamIndex = 0, GC::opponentTeamIndex = 1;
    }
  } else if (GC::PlayModeSelected == PlayMode::PremierLeague) {
    // The same key SetTeams writes for the league, so the last chosen team is offered again.
    GC::myTeamIndex = ProtectedPrefs::GetInt("premierleaguemti", 0);
    GC::difficultyMode = DifficultyMode::medium;
  }
  Refresh();
  // Follows the choice of difficulty above, since it both lights the level and stores it.
  SetDifficulty();
  holder_->SetActive(true);
}

void TeamSelection::CheckGameMode() {
  bool quick = GC::PlayModeSelected == PlayMode::QuickPlay;
  bool tournament = GC::PlayModeSelected == PlayMode::T20Tournament ||
                    GC::PlayModeSelected == PlayMode::PremierLeague || GC::PlayModeSelected == PlayMode::WorldCup;
  oppSide_->SetActive(!tournament);
  // Alone, the player's card stands in the middle; with an opponent it stands beside the versus.
  mySide_->SetAnchoredPosition(tournament ? Vec2(0, mySideBeside_.y) : mySideBeside_);
  searchPanel_->SetActive(false);
  if (quick && Req::isMultiplayer) {
    title_->text = "HEAD TO HEAD";
    // Cleared first, so the call below only prepares the page: it shows the buttons and the "FIND
    // MATCH" label, and the next press starts the search.
    isMultiplayerSelected = false;
    HandleMultiplayerMenus();
  } else if (quick) {
    title_->text = Req::isSpecialEvent ? "SPECIAL MATCH" : "QUICK PLAY";
    next_->gameObject().SetActive(true);
    back_->gameObject().SetActive(true);
    // Multiplayer puts "FIND MATCH" on this same button, so the caption has to be set back.
    if (ui::Label* l = next_->label()) l->text = "NEXT";
  } else if (tournament) {
    title_->text = "CHOOSE YOUR TEAM";
  }
}

void TeamSelection::Refresh() {
  if (GC::PlayModeSelected == PlayMode::PremierLeague || GC::PlayModeSelected == PlayMode::T20Tournament ||
      GC::PlayModeSelected == PlayMode::WorldCup)
    SetTournamentPlay();
  else
    SetQuickPlay();
  DressBackdrop();
}

void TeamSelection::Handle_Name_Flag(ui::Label* name, ui::Image* flag, int team) {
  const TeamInfo& t = GC::TeamList[team];
  name->text = Upper(t.teamName);
  FlagHolder* flags = FlagHolder::instance();
  // SearchFlagByName does not convert its argument, so the code must already be in capitals.
  std::string found = flags ? flags->SearchFlagByName(Upper(t.abbrevation)) : "";
  flag->sprite = found.empty() ? nullptr : ui::SvgSprite(Resources::Path(FlagHolder::FlagFile(found)).string());
  // Alpha 0 hides the image for a team without a flag; writing 1 otherwise brings it back when the
  // next team has one.
  flag->color.w = found.empty() ? 0 : 1;
}

void TeamSelection::SetQuickPlay() {
  if (ValidTeam(GC::myTeamIndex)) {
    Handle_Name_Flag(myName_, myFlag_, GC::myTeamIndex);
    // Multiplayer takes precedence: with both request flags set, the match counts as multiplayer
    // and not as selected.
    GC::isSelectedMatch = Req::isSpecialEvent && !Req::isMultiplayer;
    GC::isMultiplayerMatch = Req::isMultiplayer;
  }
  if (ValidTeam(GC::opponentTeamIndex)) Handle_Name_Flag(oppName_, oppFlag_, GC::opponentTeamIndex);
}

void TeamSelection::SetTournamentPlay() {
  if (ValidTeam(GC::myTeamIndex)) Handle_Name_Flag(myName_, myFlag_, GC::myTeamIndex);
}

// The players in front of the backdrop wear the two sides' kits.
void TeamSelection::DressBackdrop() {
  if (!MenuFigures::dress || !LiveEnvHandler::Instance) return;
  for (int panel = 0; panel < LiveEnvHandler::kPanels; ++panel) {
    GameObject* menu = LiveEnvHandler::Instance->menu(static_cast<LiveEnvPanel>(panel));
    // Inactive panels are skipped, so their figures are dressed on a later Refresh made while they
    // are active.
    if (!menu || !menu->activeSelf()) continue;
    int side = 0;
    for (Transform* spot : menu->transform().children()) {
      // The first child stands for the player's side and any later one for the opponent's, so the
      // order of the children in the panel matters.
      int team = side++ == 0 ? GC::myTeamIndex : GC::opponentTeamIndex;
      if (ValidTeam(team)) MenuFigures::dress(spot->gameObject(), Upper(GC::TeamList[team].abbrevation));
    }
  }
}

// The match scene reads the league's difficulty from "premierleaguediff", which must therefore be written.
void TeamSelection::SetDifficulty() {
  // The three images are lit in quick play alone, but saving below runs for any mode and
  // SaveDifficulty picks the key.
  if (GC::PlayModeSelected == PlayMode::QuickPlay) {
    if (GC::difficultyMode == DifficultyMode::easy)
      difficulty_.SetEasyMode();
    else if (GC::difficultyMode == DifficultyMode::medium)
      difficulty_.SetMediumMode();
    else
      difficulty_.SetHardMode();
  }
  SaveDifficulty();
}

void TeamSelection::SaveDifficulty() {
  if (GC::PlayModeSelected == PlayMode::PremierLeague)
    ProtectedPrefs::SetString("premierleaguediff", DifficultyName(GC::difficultyMode));
  if (GC::PlayModeSelected == PlayMode::QuickPlay)
    ProtectedPrefs::SetString("exdiff", DifficultyName(GC::difficultyMode));
}

void TeamSelection::SwapSpecialPair() {
  // Flips between 0 and 1. Both indexes are then looked up again, so the two sides trade places
  // and the pair stays the same.
  specialEventPos = 1 - specialEventPos;
  GC::myTeamIndex = GetTeamIndexByCode(Req::TeamsIndex[specialEventPos]);
  GC::opponentTeamIndex = GetTeamIndexByCode(Req::TeamsIndex[1 - specialEventPos]);
}

void TeamSelection::StepMine(int step) {
  int count = static_cast<int>(GC::TeamList.size());
  bool quick = QuickLike(GC::PlayModeSelected);
  // A special match has a fixed pair, so either arrow swaps the sides and the direction of the
  // step does not matter.
  if (quick && Req::isSpecialEvent && GC::PlayModeSelected == PlayMode::QuickPlay) {
    SwapSpecialPair();
  } else {
    // StepTeam gives no negative index from a list with teams, so -1 means that no team is
    // skipped: in a tournament there is no opponent to avoid.
    int other = quick ? GC::opponentTeamIndex : -1;
    // Steps at least once, then keeps going in the same direction past the excluded sides. In a
    // Test match this relies on the list holding a team that is neither excluded nor the opponent.
    do GC::myTeamIndex = StepTeam(GC::myTeamIndex, step, count, other);
    while (GC::PlayModeSelected == PlayMode::TestMatch && ExcludedFromTests(GC::myTeamIndex));
  }
  Refresh();
}

void TeamSelection::StepOpponent(int step) {
  int count = static_cast<int>(GC::TeamList.size());
  // The player's index is passed as the one to skip, so the opponent cannot land on the same team.
  do GC::opponentTeamIndex = StepTeam(GC::opponentTeamIndex, step, count, GC::myTeamIndex);
  while (GC::PlayModeSelected == PlayMode::TestMatch && ExcludedFromTests(GC::opponentTeamIndex));
  Refresh();
}

void TeamSelection::HandleMultiplayerMenus() {
  // The first call, from CheckGameMode, prepares the page and sets the flag; the second, from the
  // button, clears it and starts the search.
  if (!isMultiplayerSelected) {
    isMultiplayerSelected = true;
    searchPanel_->SetActive(false);
    next_->gameObject().SetActive(true);
    back_->gameObject().SetActive(true);
    if (ui::Label* l = next_->label()) l->text = "FIND MATCH";
    return;
  }
  isMultiplayerSelected = false;
  Start_Find_Match();
}

void TeamSelection::Start_Find_Match() {
  // A search already running goes on alone; a second one would charge the fee again.
  if (searching_) return;
  if (ProtectedPrefs::GetInt(GC::CoinsKey) < kMultiplayerFee) {
    // Set back to true, so that another press tries the search again instead of only preparing the
    // page.
    isMultiplayerSelected = true;
    shortfall_->text = "You Dont have sufficient coins Right now.";
    return;
  }
  // Must be cleared before the routine starts, or its loop would end at once on the result of the
  // last search.
  match_found = false;
  searchPanel_->SetActive(true);
  next_->gameObject().SetActive(false);
  back_->gameObject().SetActive(false);
  // The timer and the routine run side by side: the routine keeps changing the opponent until the
  // timed call ends the search. Back has to stop both.
  Invoke("MatchFound", searchSeconds);
  StartRoutine("Multi_MatchMaking", Multi_MatchMaking());
}

Routine TeamSelection::Multi_MatchMaking() {
  searching_ = true;
  totalFeeText_->text = "SEARCHING";
  while (!match_found) {
    // A step every 0.1 s makes the opponent's card run through the teams; the one showing when the
    // loop ends is the opponent.
    oppTeamSelectionLeftArrow();
    co_await WaitForSeconds(0.1f);
  }
  // The coins are taken here, after the search, so a Back during the search stops the routine with
  // nothing paid.
  SavePlayerPrefs::SaveUserCoins(-kMultiplayerFee, kMultiplayerFee, 0);
  Routine count = AnimateFeesToTotal(1);
  co_await count;
  // Cleared before Next, so the page can start a new search when it is opened again.
  searching_ = false;
  Next();
}

Routine TeamSelection::AnimateFeesToTotal(float duration) {
  // A copy is drained, so `fees` stays whole for the next search.
  std::vector<int> left = fees;
  int sum = 0;
  for (int f : left) sum += f;
  totalFee = 0;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::deltaTime();
    // The clamp keeps a last long frame from passing the sum. `need` is what this frame must add:
    // with fees 50 and 50, duration 1, elapsed 0.75 and 40 already counted, it is 75 - 40 = 35.
    int need = static_cast<int>(std::nearbyint(std::clamp(elapsed / duration, 0.0f, 1.0f) * sum)) - totalFee;
    for (int& f : left) {
      // Earlier fees empty first: in that example the first has 10 left and gives 10, the second
      // gives the other 25. The lower bound of 0 keeps a negative need from moving coins back.
      int moved = std::min(f, std::max(need, 0));
      f -= moved, need -= moved, totalFee += moved;
    }
    totalFeeText_->text = std::to_string(totalFee);
    co_await NextFrame();
  }
  // Settles on the exact sum, also when a duration of 0 skips the loop and its division
  // altogether.
  totalFee = sum;
  totalFeeText_->text = std::to_string(totalFee);
  // The full total stays readable for 2 s before the caller moves on.
  co_await WaitForSeconds(2);
}

void TeamSelection::Next() {
  if (GC::PlayModeSelected == PlayMode::QuickPlay)
    if (PlayingXI* eleven = PlayingXI::instance()) eleven->ShowMe();
  if (GC::PlayModeSelected == PlayMode::PremierLeague) {
    // Until the league's pages are in, the road stops here rather than leave no screen shown.
    if (!MenuLinks::openLeaguePage) return Log::Warn("the league page is not in this build");
    MenuLinks::openLeaguePage();
    ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  }
  // The teams chosen here are for a new match, so a saved one must not be resumed.
  GC::GameStartsFromSave = false;
  HideMe();
  SetTeams();
}

void TeamSelection::PaidContinue() {
  switch (GC::PlayModeSelected) {
    case PlayMode::QuickPlay:
      oversText = "QPOvers";
      if (PlayingXI* eleven = PlayingXI::instance()) eleven->ShowMe();
      break;
    case PlayMode::T20Tournament:
      oversText = "T20Overs";
      // Without the stored key, the tournament already in GameController is kept.
      if (ProtectedPrefs::HasKey("tour")) GC::tournamentStr = ProtectedPrefs::GetString("tour");
      ProtectedPrefs::SetInt("T20TeamsSelected", 1);
      break;
    case PlayMode::PremierLeague:
      oversText = "PremierLeagueOvers";
      MenuLinks::Call(MenuLinks::openLeaguePage);
      ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
      break;
    case PlayMode::WorldCup:
      oversText = "WCOvers";
      ProtectedPrefs::SetInt("WCTeamsSelected", 1);
      break;
    case PlayMode::TestMatch: oversText = "TMOvers"; break;
    default: break;
  }
  HideMe();
  // Has to follow the switch, which chooses the key; when nothing is stored under it, the first
  // overs choice, 0, is used.
  GC::oversSelectedIndex = ProtectedPrefs::GetInt(oversText, 0);
  SetTeams();
}

void TeamSelection::Continue() {
  // Set before the page is left, so that the Super Over takes its level from the progress made.
  if (GC::PlayModeSelected == PlayMode::SuperOver) GC::LevelId = GC::CurrentLevelCompleted;
  PaidContinue();
}

void TeamSelection::SetTeams() {
  // Modes with an opponent store both indexes in one string, for example "0|1"; the tournaments
  // store the player's index alone as an integer. A reader must use the same key and type, as
  // ShowMe does for the league.
  std::string pair = std::to_string(GC::myTeamIndex) + "|" + std::to_string(GC::opponentTeamIndex);
  switch (GC::PlayModeSelected) {
    case PlayMode::QuickPlay: return ProtectedPrefs::SetString("ETM", pair);
    case PlayMode::T20Tournament: return ProtectedPrefs::SetInt("TTM", GC::myTeamIndex);
    case PlayMode::PremierLeague: return ProtectedPrefs::SetInt("premierleaguemti", GC::myTeamIndex);
    case PlayMode::WorldCup: return ProtectedPrefs::SetInt("wmti", GC::myTeamIndex);
    case PlayMode::SuperOver: return ProtectedPrefs::SetString("somti", pair);
    case PlayMode::SuperChase: return ProtectedPrefs::SetString("scmti", pair);
    case PlayMode::TestMatch: return ProtectedPrefs::SetString("TMTI", pair);
    case PlayMode::Multiplayer: return;
  }
}

void TeamSelection::Back() {
  StopRoutine("Multi_MatchMaking");
  // A call left pending would fire into the next search and end it early.
  CancelInvoke("MatchFound");
  // The stopped routine does not reach its own reset, and with the flag left set Start_Find_Match
  // would refuse every later search.
  searching_ = false;
  if (OverSelection* overs = OverSelection::instance()) overs->ShowMe();
  HideMe();
}

void TeamSelection::HideMe() { holder_->SetActive(false); }

}  // namespace vc
