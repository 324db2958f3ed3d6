/*
 * Shows both elevens, checks them and leads on to the toss page or straight to the stadium scene,
 * as the play mode decides. ShowMe fills the rows from GameController::TeamList; the next button
 * or the countdown calls ValidateTeam, and the first failing check becomes a message through
 * ShowError. Id 0 moves on to OnContinueButtonClicked, where the mode and its fee state decide
 * between Continue and the fee confirmation. Continue takes a fee still due, then
 * ConfigureGameBeforeToss settles the batting side and schedules GoNextPage.
 */
#include "frontend/playing_xi.h"

#include <algorithm>
#include <cctype>

#include "frontend/entry_fee.h"
#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "frontend/team_selection.h"
#include "frontend/toss_page.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;

// A squad shorter than the rows limits the scan: 11 rows over 9 players gives 9, so the checks do
// not index past the list.
int Rows(const TeamInfo& team, int rows) { return std::min(rows, static_cast<int>(team.PlayerList.size())); }

// The role icons by index: batsman, bowler, batting all-rounder, wicket keeper.
const char* const kRoleIcons[] = {"ui/icons/bat.svg", "ui/icons/ball.svg", "ui/icons/allrounder.svg",
                                  "ui/icons/gloves.svg"};

// Both sides are checked in quick play, the tournaments and the Test match; the challenges check one.
bool ChecksOpponent() {
  int mode = ModeNumber(GC::PlayModeSelected);
  return mode < 4 || mode == 7;
}

}  // namespace

int CheckCaptain(TeamInfo& team, int rows, bool opponent) {
  // -1 means none seen yet, so a captain in row 0 still counts as found. With captains in rows 2
  // and 5 the loop ends at row 5, before CaptainIndex is written.
  int found = -1;
  for (int i = 0; i < Rows(team, rows); ++i) {
    if (!team.PlayerList[i].isCaptain) continue;
    if (found >= 0) return opponent ? 3 : 1;
    found = i;
  }
  if (found < 0) return opponent ? 4 : 2;
  team.CaptainIndex = found;
  return 0;
}

// Works like CheckCaptain with the ids moved up by four: 5 and 6 for the player's side, 7 and 8
// for the opponent.
int CheckKeeper(TeamInfo& team, int rows, bool opponent) {
  int found = -1;
  for (int i = 0; i < Rows(team, rows); ++i) {
    if (!team.PlayerList[i].isKeeper) continue;
    if (found >= 0) return opponent ? 7 : 5;
    found = i;
  }
  if (found < 0) return opponent ? 8 : 6;
  team.KeeperIndex = found;
  return 0;
}

// A player with an empty bowlingRank is no bowler. Orders count from 1 down the list, so bowlers
// in rows 6, 8 and 10 get 1, 2 and 3. They are written before the total is judged, so a side that
// fails here has them too.
int CheckBowlers(TeamInfo& team, int rows, bool opponent) {
  int bowlers = 0;
  for (int i = 0; i < Rows(team, rows); ++i)
    if (!team.PlayerList[i].BowlerList.bowlingRank.empty()) team.PlayerList[i].BowlerList.bowlingOrder = ++bowlers;
  if (bowlers < 5 || bowlers > 7) return opponent ? 10 : 9;
  return 0;
}

// The position in the table is the id the checks return, so entries must keep their order.
std::string_view ElevenMessage(int id) {
  static const char* const kMessages[] = {
      "",
      "There should be only one captain in your team",
      "Please choose your team's captain.",
      "There should be only one captain in opponent team",
      "Please choose your opponent team's captain",
      "There should be only one wicket keeper in your team",
      "Please choose your team's wicket keeper.",
      "There should be only one wicket keeper in opponent team",
      "Please choose your opponent team's wicket keeper.",
      "There should be a minimum 5 and maximum 7 bowlers in your team",
      "There should be a minimum 5 and maximum 7 bowlers in opponent team",
  };
  // The upper bound is the table's last position and has to move with it.
  return id >= 0 && id <= 10 ? kMessages[id] : "";
}

// Names of 11 or 12 characters stay whole. A 13-character name becomes 10 and is left alone on
// later passes, which matters because FillSide shortens the stored name each time the page is
// shown.
std::string ShortName(const std::string& name) { return name.size() > 12 ? name.substr(0, 10) : name; }

PlayingXI::PlayingXI(GameObject* holder) : holder_(holder) {
  using ui::Widget;
  back_ = Widget<ui::Button>(holder, "xiBack");
  next_ = Widget<ui::Button>(holder, "xiNext");
  back_->onClick.AddListener([this] { Back(); });
  next_->onClick.AddListener([this] { ValidateTeam(); });
  timer_ = ui::WidgetObject(holder, "TimerBG");
  timerText_ = Widget<ui::Label>(holder, "TimerText");
  team2Panel_ = ui::WidgetObject(holder, "team2Panel");
  myName_ = Widget<ui::Label>(holder, "xiMyTeamName");
  myFlag_ = Widget<ui::Image>(holder, "xiMyFlag");
  oppName_ = Widget<ui::Label>(holder, "xiOppTeamName");
  oppFlag_ = Widget<ui::Image>(holder, "xiOppFlag");
  for (int i = 0; i < kRows; ++i) {
    std::string n = std::to_string(i);
    myRows_.push_back({Widget<ui::Label>(holder, "myPlayer" + n), Widget<ui::Image>(holder, "myRole" + n)});
    oppRows_.push_back({Widget<ui::Label>(holder, "oppPlayer" + n), Widget<ui::Image>(holder, "oppRole" + n)});
  }
  // Back and ConfigureGameBeforeToss schedule these through Invoke by name, so the strings must
  // match there.
  BindMethod("HideMe", [this] { HideMe(); });
  BindMethod("GoNextPage", [this] { GoNextPage(); });
}

void PlayingXI::ShowMe() {
  bool countdown = GC::isMultiplayerMatch;
  back_->gameObject().SetActive(!countdown);
  next_->gameObject().SetActive(!countdown);
  timer_->SetActive(countdown);
  // Started under a name so that Back can stop it by the same name.
  if (countdown) StartRoutine("HandleMultiplayerPIX", Countdown());
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = [this] { Back(); };
  team2Panel_->SetActive(ChecksOpponent());
  GC::pageName = "playingxi";
  SetPlayingXI();
  holder_->SetActive(true);
}

void PlayingXI::HideMe() { holder_->SetActive(false); }

void PlayingXI::SetPlayingXI() {
  FillSide(GC::TeamList[GC::myTeamIndex], myName_, myFlag_, myRows_);
  FillSide(GC::TeamList[GC::opponentTeamIndex], oppName_, oppFlag_, oppRows_);
}

void PlayingXI::FillSide(TeamInfo& team, ui::Label* name, ui::Image* flag, std::vector<Row>& rows) {
  name->text = Upper(team.teamName);
  FlagHolder* flags = FlagHolder::instance();
  std::string found = flags ? flags->SearchFlagByName(Upper(team.abbrevation)) : "";
  // With no flag found the sprite is cleared, so the image does not keep the previous team's flag.
  flag->sprite = found.empty() ? nullptr : ui::SvgSprite(Resources::Path(FlagHolder::FlagFile(found)).string());
  for (int j = 0; j < static_cast<int>(rows.size()) && j < static_cast<int>(team.PlayerList.size()); ++j) {
    PlayerInfo& p = team.PlayerList[j];
    // Written back into the shared TeamList, so later readers of the list get the shortened name
    // too.
    p.PlayerName = ShortName(p.PlayerName);
    rows[j].name->text = Upper(p.PlayerName) + (p.isCaptain ? "  (C)" : "");
    // A player with a bowling rank is shown as an all-rounder in rows 0 to 6 and as a bowler from
    // row 7 on; one without is a batsman. The keeper icon overrides all of these.
    int role = p.BowlerList.bowlingRank.empty() ? 0 : (j <= 6 ? 2 : 1);
    if (p.isKeeper) role = 3;
    rows[j].icon->sprite = ui::SvgSprite(Resources::Path(kRoleIcons[role]).string());
  }
}

Routine PlayingXI::Countdown() {
  // Shows 5 down to 1 for a second each, so the check runs about five seconds after the page
  // opens.
  for (int n = 5; n >= 1; --n) {
    timerText_->text = std::to_string(n);
    co_await WaitForSeconds(1);
  }
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->TeamTossHandler();
  ValidateTeam();
}

void PlayingXI::ValidateTeam() {
  TeamInfo& mine = GC::TeamList[GC::myTeamIndex];
  TeamInfo& opp = GC::TeamList[GC::opponentTeamIndex];
  bool both = ChecksOpponent();
  // Each later check runs only while id is still 0, so one message is shown at a time. If the
  // player's side lacks both a captain and a keeper, id stays 2 and the keeper is reported only
  // after the captain is fixed.
  int id = CheckCaptain(mine, kRows, false);
  if (!id && both) id = CheckCaptain(opp, kRows, true);
  if (!id) id = CheckKeeper(mine, kRows, false);
  if (!id && both) id = CheckKeeper(opp, kRows, true);
  if (!id) id = CheckBowlers(mine, kRows, false);
  int mode = ModeNumber(GC::PlayModeSelected);
  if (!id && mode != 4 && mode != 5 && mode != 6) id = CheckBowlers(opp, kRows, true);
  ShowError(id);
}

void PlayingXI::ShowError(int id) {
  Log::Error("ID {}", id);
  if (id <= 0) return OnContinueButtonClicked();
  if (ErrorPopup* popup = ErrorPopup::instance()) popup->showMe(std::string(ElevenMessage(id)));
}

// Quick play, the Test match and the play-offs go on at once; the other paid modes confirm their fee.
void PlayingXI::OnContinueButtonClicked() {
  PlayMode mode = GC::PlayModeSelected;
  if (mode == PlayMode::QuickPlay || mode == PlayMode::TestMatch) return Continue();
  if (PaymentProcess::FeePaid(mode)) return Continue();
  // Stages above 0 need no confirmation, in step with ChargesFee, which charges these two modes at
  // stage 0 only.
  if (mode == PlayMode::PremierLeague && GC::PremierLeagueTournamentStage > 0) return Continue();
  if (mode == PlayMode::WorldCup && GC::WCTournamentStage > 0) return Continue();
  if (mode != PlayMode::Multiplayer)
    if (EntryFeeConfirmation* fee = EntryFeeConfirmation::instance()) fee->ShowMe();
}

namespace {
// A fee already paid for the match in hand (one that was quit and is played again) is not charged twice.
bool ChargesFee() {
  PlayMode mode = GC::PlayModeSelected;
  if (PaymentProcess::FeePaid(mode)) return false;
  if (mode == PlayMode::PremierLeague) return GC::PremierLeagueTournamentStage == 0;
  if (mode == PlayMode::WorldCup) return GC::WCTournamentStage == 0;
  // Quick play ends here without a charge, and so does the Test match, whose fee Continue takes
  // itself.
  return mode == PlayMode::T20Tournament;
}
}  // namespace

void PlayingXI::Continue() {
  // Has to ask before paying, as MakePayment marks the mode paid and ChargesFee looks at that mark
  // first.
  if (ChargesFee()) MakePayment(ModeNumber(GC::PlayModeSelected));
  if (GC::PlayModeSelected == PlayMode::TestMatch) {
    int fee = PaymentProcess::GenerateAmount();
    SavePlayerPrefs::SaveUserTickets(-fee, fee, 0);
    // Follows the key pattern of MakePayment, mode number plus "Refund", which covers only modes 1
    // to 3 there.
    ProtectedPrefs::SetInt("7Refund", fee);
  }
  GC::GameStartsFromSave = false;
  ConfigureGameBeforeToss();
}

void PlayingXI::MakePayment(int index) {
  int fee = PaymentProcess::GenerateAmount();
  SavePlayerPrefs::SaveUserTickets(-fee, fee, 0);
  // The tickets are already taken at this point; the range only limits which modes get a paid
  // mark.
  if (index < 0 || index > 3) return;
  PaymentProcess::MarkPaid(static_cast<PlayMode>(index));
  // Index 0 gets the mark but no refund entry, while index 2 keeps its fee under "2Refund".
  if (index >= 1) ProtectedPrefs::SetInt(std::to_string(index) + "Refund", fee);
}

void PlayingXI::CloseEntryFeePopup() {
  if (EntryFeeConfirmation* fee = EntryFeeConfirmation::instance()) fee->HideMe();
  GC::pageName = "squads";
}

void PlayingXI::ConfigureGameBeforeToss() {
  // Clears the back handler so that the back key does not call Back during the 1.5 seconds before
  // GoNextPage.
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = nullptr;
  if (LoadingPanel* loading = LoadingPanel::instance()) loading->ShowLoadingDelay();
  HideMe();
  if (MainPage* page = MainPage::instance()) page->Hideme();
  if (EntryFeeConfirmation* fee = EntryFeeConfirmation::instance()) fee->holder()->SetActive(false);
  GC::pageName.clear();
  // The player's side bats in the first innings when meFirstBatting is 1, and in a later one when
  // it is not. With meFirstBatting 1 and currentInnings 1, the opponent bats.
  bool mineBats =
      (GC::currentInnings == 0 && GC::meFirstBatting == 1) || (GC::currentInnings != 0 && GC::meFirstBatting != 1);
  GC::BattingTeamIndex = mineBats ? GC::myTeamIndex : GC::opponentTeamIndex;
  GC::BowlingTeamIndex = mineBats ? GC::opponentTeamIndex : GC::myTeamIndex;
  SavePlayerPrefs::SetTeamList();
  Invoke("GoNextPage", 1.5f);
}

void PlayingXI::GoNextPage() {
  int mode = ModeNumber(GC::PlayModeSelected);
  // The same mode numbers as in ChecksOpponent go to the toss; the others skip it and load the
  // stadium.
  if (mode < 4 || mode == 7) {
    if (TossPage* toss = TossPage::instance()) toss->showMe();
    return HideMe();
  }
  GC::SceneIsLoading = true;
  // Without a toss page in between, the overs are set up here before the stadium is asked for.
  GC::InitializeOvers();
  if (LoadingPanel* loading = LoadingPanel::instance()) loading->ShowSceneLoading("Stadium");
}

// Leaving also stops the head-to-head countdown, which would otherwise go on to the toss from a hidden page.
void PlayingXI::Back() {
  StopRoutine("HandleMultiplayerPIX");
  // The way back follows the competition: a play-off match returns to the play-off page, while
  // other league matches and the tournament's stage 0 go through TeamSelection::Continue. Modes
  // outside these branches only hide this page.
  if (GC::PlayModeSelected == PlayMode::QuickPlay || GC::PlayModeSelected == PlayMode::TestMatch) {
    if (TeamSelection* teams = TeamSelection::instance()) teams->ShowMe();
  } else if (GC::PlayModeSelected == PlayMode::PremierLeague && GC::PremierLeagueTournamentStage > 0) {
    MenuLinks::Call(MenuLinks::openPlayOffPage);
  } else if (GC::PlayModeSelected == PlayMode::PremierLeague ||
             (GC::PlayModeSelected == PlayMode::T20Tournament && GC::TournamentStage == 0)) {
    if (TeamSelection* teams = TeamSelection::instance()) teams->Continue();
  }
  // The delay keeps this page up for 0.2 seconds while the one behind it opens.
  Invoke("HideMe", 0.2f);
}

}  // namespace vc
