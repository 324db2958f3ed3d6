// Match start and innings set-up: what the rules do when the scene starts, a new match, each innings'
// sides and overs by play mode, the intro's hand-over to the first over, and the fielders of an over.

#include "engine/delivery/batting_controls.h"
#include "engine/delivery/match_controller.h"
#include "frontend/shell.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "progression/reward_tables.h"
#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/match_screens.h"
#include "rules/scoring_rules.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool Mode(PlayMode mode) { return GC::PlayModeSelected == mode; }

// The store key of the difficulty chosen on the set-up road, for the modes that have one.
const char* DifficultyKey(PlayMode mode) {
  // A mode without a key gets nullptr, on which ReadDifficulty returns and leaves
  // GC::difficultyMode as it was.
  switch (mode) {
    case PlayMode::QuickPlay: return "exdiff";
    case PlayMode::T20Tournament: return "tourdiff";
    case PlayMode::PremierLeague: return "premierleaguediff";
    case PlayMode::WorldCup: return "wcdiff";
    default: return nullptr;
  }
}

// Clears the whole-match totals only. The per-innings Test totals (the TM fields) are not touched,
// and the reviews left are refilled in NewInnings.
void ResetTeamTotals(TeamInfo& team) {
  team.currentMatchScores = team.currentMatchBalls = team.currentMatchWickets = 0;
  team.currentMatchExtras = team.currentMatchLbs = team.currentMatchbyes = 0;
  team.currentMatchNoball = team.currentMatchWideBall = 0;
}

// Clearing the two milestone flags matters as much as the runs: UpdateBallCompleteResult counts a
// fifty or hundred only while its flag is false.
void ResetFigures(PlayerInfo& p, float loft) {
  p.ConfidenceVal = p.ConfidenceLevel;
  p.LoftMeterFillVal = loft;
  p.reachedHalfCentury = p.reachedCentury = false;
  BatsmenInfo& bat = p.BatsmanList;
  bat.Status.clear();
  bat.RunsScored = bat.BallsPlayed = bat.Fours = bat.Sixes = bat.FOW = 0;
  BowlerInfo& bowl = p.BowlerList;
  bowl.RunsGiven = bowl.BallsBowled = bowl.Maiden = bowl.Wicket = 0;
  bowl.maxBallInMatch = bowl.WicketsInBallCount = 0;
}

void LoftMeterFill() {
  if (BattingControls* controls = BattingControls::instance()) controls->LoftMeterFill(GC::StrikerIndex);
}

}  // namespace

// Guards the unchecked indexing in BattingTeam and BowlingTeam: call it first wherever the team
// list or the side indexes may not be set. One bad index of the four makes it false.
bool GameMode::TeamsReady() {
  int n = static_cast<int>(GC::TeamList.size());
  auto in = [n](int i) { return i >= 0 && i < n; };
  return in(GC::BattingTeamIndex) && in(GC::BowlingTeamIndex) && in(GC::myTeamIndex) && in(GC::opponentTeamIndex);
}
TeamInfo& GameMode::BattingTeam() { return GC::TeamList[GC::BattingTeamIndex]; }
TeamInfo& GameMode::BowlingTeam() { return GC::TeamList[GC::BowlingTeamIndex]; }
bool GameMode::UserTeamBats() { return GC::BattingTeamIndex == GC::myTeamIndex; }

// Returns nullptr for an index outside the batting side, so batsmanOutIndex at -1 can be passed as
// it is. The pointer goes into PlayerList and holds only while that vector is not resized.
PlayerInfo* GameMode::Batsman(int index) const {
  if (!TeamsReady()) return nullptr;
  std::vector<PlayerInfo>& list = BattingTeam().PlayerList;
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

// Counts the user's team alone; loops that apply it to both sides also check each list's own size.
int GameMode::PlayerCount() const {
  if (!TeamsReady()) return 0;
  return static_cast<int>(GC::TeamList[GC::myTeamIndex].PlayerList.size());
}

// The scores are cleared here rather than in ResetVariables, because a Test match runs
// ResetVariables again at each innings and would lose the earlier innings' totals.
void GameMode::Awake() {
  // The controller is looked up when the method is called, not when it is bound, so a controller
  // that is absent or replaced by then is handled.
  BindMethod("initRunFalse", [] {
    if (MatchController* mc = MatchController::instance()) mc->takeRun = false;
  });
  GC::SceneIsLoading = false;  // the match scene is up once its rules wake
  ReadDifficulty();
  fromMainMenu = true;
  GC::isQuit = false;
  skipStatus = ReplayKind::none;
  XPTable::InitXpValues();
  CoinsTable::InitCoinValues();
  GC::gameCompleted = false;
  if (!Mode(PlayMode::Multiplayer)) ResetPlayerScores();
  GC::InitializeOvers();
}

// A missing or unreadable key keeps the difficulty in force: the rules have no "no difficulty".
void GameMode::ReadDifficulty() {
  const char* key = DifficultyKey(GC::PlayModeSelected);
  if (!key) return;
  if (auto mode = ParseDifficulty(ProtectedPrefs::GetString(key))) GC::difficultyMode = *mode;
}

void GameMode::ResetPlayerScores() {
  int n = static_cast<int>(GC::TeamList.size());
  for (int t : {GC::myTeamIndex, GC::opponentTeamIndex})
    if (t >= 0 && t < n) ResetTeamTotals(GC::TeamList[t]);
  // The player count below comes from the user's team, so without a valid index only the team
  // totals have been reset.
  if (GC::myTeamIndex < 0 || GC::myTeamIndex >= n) return;
  // Capped by loftValues so that loftValues[i] stays in range: 15 players with 11 loft values give
  // 11 resets a side.
  int count = std::min<int>(GC::TeamList[GC::myTeamIndex].PlayerList.size(), loftValues.size());
  for (int t : {GC::myTeamIndex, GC::opponentTeamIndex}) {
    if (t < 0 || t >= n) continue;
    std::vector<PlayerInfo>& list = GC::TeamList[t].PlayerList;
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) ResetFigures(list[i], loftValues[i]);
  }
}

// Streaks and counters are loaded before the branch, for a resumed match. On the new-game path
// NewGame deletes the counter keys and NewInnings zeroes the streaks again.
void GameMode::Start() {
  if (screens) {
    screens->ReplayCaptionShow(false);
    screens->SkipButtonShow(false);
  }
  Time::SetTimeScale(1);
  LoadStreaks();
  counters.Load(GC::PlayModeSelected);
  // Multiplayer takes the new-game path even when the save flag is set.
  if (GC::GameStartsFromSave && !Mode(PlayMode::Multiplayer)) {
    if (NavigationBack* back = NavigationBack::instance()) back->disableDeviceBack = false;
    ContinueGame();
  } else {
    if (Mode(PlayMode::TestMatch)) GC::currentInnings = 0;
    NewGame();
  }
  if (ProtectedPrefs::HasKey("tstatus")) GC::tournamentStatus = ProtectedPrefs::GetString("tstatus");
}

// Each streak has its own key per play mode; a missing key leaves the current value in place.
void GameMode::LoadStreaks() {
  auto load = [](const char* word, int& into) {
    std::string key = ModeKey(GC::PlayModeSelected, word);
    if (ProtectedPrefs::HasKey(key)) into = ProtectedPrefs::GetInt(key);
  };
  load("contsix", GC::continousSixes);
  load("contwik", GC::continousWickets);
  load("contfour", GC::continousBoundaries);
}

void GameMode::NewGame() {
  LoftMeterFill();
  if (Mode(PlayMode::SuperOver)) {
    ProtectedPrefs::SetInt("SOMyTeamIndex", GC::myTeamIndex);
    ProtectedPrefs::SetInt("SOOppTeamIndex", GC::opponentTeamIndex);
  }
  counters.DeleteKeys(GC::PlayModeSelected);
  // Formatting comes before trimming because a name cut to 12 characters can end in a space, which
  // the trim then removes.
  FormatNames();
  TrimLastSpaces();
  StartGame();
}

void GameMode::StartGame() {
  GC::totalWickets = 10;
  if (Mode(PlayMode::SuperOver)) {
    // CheckForInningsComplete reads both limits, so a super over ends after 6 counted balls or at
    // the second wicket.
    GC::totalOvers = 1;
    GC::totalWickets = 2;
  }
  GC::currentInnings = 0;
  ResetVariables();
}

// Reached from StartGame and from StartTestInnings, so it holds only what must restart with an
// innings. It ends by calling NewInnings; set currentInnings before calling it.
void GameMode::ResetVariables() {
  WicketsInOver = 0;
  action = GameModeAction::Idle;
  ReplayStartTime = 1;
  batsmanOutIndex = -1;
  inningsCompleted = IsWicketBall = false;
  NewBatsmanIndex = 0;
  // Balls are indexed from 0 and -1 means none bowled yet, so the over's sixth counted ball is 5,
  // the value the over-end tests look for.
  currentBall = -1;
  runsScoredInOver = 0;
  CanPauseGame = false;
  ProtectedPrefs::DeleteKey("partnershipXpGained");
  prevMousePos = {0, 0};
  fourInOver = sixInOver = maxSixes = maxRunsReached = maxWidesReached = false;
  ReplayCompletedCalledFromMe = false;
  currentPartnership = 0;
  blinkStatus = 0;
  NewInnings();
}

void GameMode::NewInnings() {
  PlayComentary("Intro1", 4);
  if (Mode(PlayMode::TestMatch)) {
    GC::GameStartsFromSave = false;
    ProtectedPrefs::DeleteKey("perMatchEdgeCount" + std::to_string(ModeNumber(GC::PlayModeSelected)));
  }
  for (int t : {GC::myTeamIndex, GC::opponentTeamIndex})
    if (t >= 0 && t < static_cast<int>(GC::TeamList.size())) GC::TeamList[t].noofDRSLeft = 2;
  // Must come before RefreshTexts, which reads the batting side, the total overs and PowerPlayOver
  // set here.
  SetTeamIndex();
  GC::RunRate = 0;
  GC::StrikerIndex = 0;
  GC::NonStrikerIndex = 1;
  GC::NewOver = true;
  GC::continousBoundaries = GC::continousSixes = GC::continousWickets = 0;
  GC::RunsInAOver = GC::WideInAOver = GC::DotInAOver = 0;
  if (screens) screens->PreviewScreenHideAlertPopup();
  RefreshTexts();
  if (MatchController* mc = MatchController::instance()) {
    mc->NewInnings();
    if (mc->fielding) mc->fielding->ResetFielders();
  }
  // Set before either route to IntroCompleted, which returns at once while this is false and would
  // leave the innings without its opening panels.
  introPending_ = true;
  // The challenge and head-to-head modes have no intro: their first over's panels open at once.
  if (ChallengeMode() || Mode(PlayMode::Multiplayer)) return IntroCompleted();
  action = GameModeAction::Intro;
  if (presentation)
    presentation->StartGameIntro();
  else
    IntroCompleted();
}

// The vc:: prefix is needed: inside the class the bare names mean the members being assigned, not
// the free functions.
void GameMode::SetOversFor(int overs) {
  GC::totalOvers = overs;
  PowerPlayOver = vc::PowerPlayOver(overs);
  SlogOverValue = vc::SlogOverValue(overs);
}

void GameMode::SetTeamIndex() {
  auto sides = [](bool userBats) {
    GC::BattingTeamIndex = userBats ? GC::myTeamIndex : GC::opponentTeamIndex;
    GC::BowlingTeamIndex = userBats ? GC::opponentTeamIndex : GC::myTeamIndex;
  };
  switch (GC::PlayModeSelected) {
    // Sides are left alone here: StartTestInnings takes them from GC::BattingTeam for each later
    // innings.
    case PlayMode::TestMatch: break;
    case PlayMode::Multiplayer:
      sides(true);
      SetOversFor(GC::totalOvers);
      break;
    case PlayMode::SuperOver:
      sides(GC::SuperOverMode == "bat");
      GC::totalOvers = 1;
      PowerPlayOver = 0;
      SlogOverValue = 1;
      break;
    case PlayMode::SuperChase:
      sides(true);
      GC::totalOvers = GC::Overs[GC::CTLevelId];
      GC::InningsCompleted = false;
      break;
    default: {
      bool second = GC::currentInnings != 0;
      // The inequality swaps the sides in the second innings. With meFirstBatting 1, innings 0
      // gives true != false, so the user bats; innings 1 gives true != true, so the opponent does.
      sides((GC::meFirstBatting == 1) != second);
      if (screens) screens->ScoreBoardShowTargetScreen(second);
      SetOversFor(GC::Overs[GC::oversSelectedIndex]);
    }
  }
  if (!Mode(PlayMode::TestMatch) && TeamsReady()) GC::wickerKeeperIndex = BowlingTeam().KeeperIndex;
}

void GameMode::RefreshTexts() {
  if (!TeamsReady()) return;
  const TeamInfo& team = BattingTeam();
  ScoreStr = std::to_string(team.currentMatchScores) + "-" + std::to_string(team.currentMatchWickets);
  // A Test side's match totals run over both its innings: the score shown is this innings' own.
  if (Mode(PlayMode::TestMatch)) {
    // GC::BattingTeam is indexed by innings and gives the side batting in it; innings 2 and 3 use
    // that side's second set of totals.
    const TeamInfo& side = GC::TeamList[GC::BattingTeam[GC::currentInnings]];
    bool second = GC::currentInnings >= 2;
    ScoreStr = std::to_string(second ? side.TMcurrentMatchScores2 : side.TMcurrentMatchScores1) + "-" +
               std::to_string(second ? side.TMcurrentMatchWickets2 : side.TMcurrentMatchWickets1);
  }
  ExtraStr = "EXTRAS " + std::to_string(team.currentMatchExtras);
  OversStr = GetOverStr();
  if (!Mode(PlayMode::Multiplayer)) OversStr += "(" + std::to_string(GC::totalOvers) + ")";
}

std::string GameMode::GetOverStr() {
  if (!TeamsReady()) return OverText(0);
  const TeamInfo& team = BattingTeam();
  int balls = team.currentMatchBalls;
  // Integer division gives completed overs. With PowerPlayOver 2, 11 balls give 1 and the power
  // play is on; 12 give 2 and it is off.
  GC::PowerPlay = balls / 6 < PowerPlayOver;
  if (balls > 0) GC::RunRate = RunsPerOver(team.currentMatchScores, balls);
  // A 20-over innings with 30 balls bowled has 120 - 30 = 90 left. At zero left the required rate
  // keeps its last value, which avoids dividing by no balls.
  int left = GC::totalOvers * 6 - balls;
  if (GC::currentInnings == 1 && left > 0)
    GC::ReqRunRate = RunsPerOver(GC::TargetToChase - team.currentMatchScores, left);
  return OverText(balls);
}

// The short name is formed once, from the full name: a name cut to 12 characters would give another
// ("Player Aaa 10" is cut to "Player Aaa 1").
void GameMode::FormatNames() {
  if (!TeamsReady()) return;
  int count = PlayerCount();
  for (int t : {GC::myTeamIndex, GC::opponentTeamIndex}) {
    std::vector<PlayerInfo>& list = GC::TeamList[t].PlayerList;
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
      FormattedName name = FormatName(list[i].PlayerName);
      list[i].PlayerName = name.playerName;
      if (list[i].ScoreboardName.empty()) list[i].ScoreboardName = name.scoreboardName;
    }
  }
}

void GameMode::TrimLastSpaces() {
  if (!TeamsReady()) return;
  for (int t : {GC::myTeamIndex, GC::opponentTeamIndex})
    for (PlayerInfo& p : GC::TeamList[t].PlayerList) p.PlayerName = vc::TrimLastSpaces(p.PlayerName);
}

// Runs once per innings start, from the intro's end or a tap during it.
void GameMode::IntroCompleted() {
  // Makes a second call harmless, as when a tap ends the intro and its own end follows; otherwise
  // the cards would be reset twice.
  if (!introPending_) return;
  introPending_ = false;
  NewBatsmanIndex = 1;
  GC::StrikerIndex = 0;
  GC::NonStrikerIndex = 1;
  for (int i : {0, 1})
    if (PlayerInfo* p = Batsman(i)) p->BatsmanList.Status = "not out";
  if (screens) {
    screens->BattingScorecardResetBattingCard();
    // The rows are rebuilt for the new bowling side before the next call marks them and chooses
    // the bowler from them.
    screens->BowlingScorecardResetBowlingScorecard();
    screens->BowlingScorecardOverCompleted();
    screens->ScoreBoardNewOver();
    screens->BatsmanRecordShow(false);
  }
  if (presentation) {
    presentation->StopIntroFielderAnimation();
    presentation->EndIntroCutScene();
  }
  ShowBattingScorecard();
}

// Needs CurrentBowlerIndex already chosen for the over, so StartNextOver calls it after the
// bowler's panel is done.
void GameMode::SetFielders() {
  if (!TeamsReady()) return;
  const TeamInfo& team = BowlingTeam();
  std::vector<int>& slots = GC::FieldersArray;
  // Slot 0 is the keeper, slot 10 the bowler, and 1 to 9 take the others in list order. With
  // eleven players, keeper 3 and bowler 8, slots 1 to 9 hold 0, 1, 2, 4, 5, 6, 7, 9, 10. A shorter
  // list leaves the keeper's index in the unfilled slots.
  slots.assign(11, team.KeeperIndex);
  slots[10] = GC::CurrentBowlerIndex;
  int slot = 1;
  for (int i = 0; i < static_cast<int>(team.PlayerList.size()) && slot <= 9; ++i)
    if (i != team.KeeperIndex && i != GC::CurrentBowlerIndex) slots[slot++] = i;
}

// These modes skip the intro, and EndInnings treats their first innings as the last.
bool GameMode::ChallengeMode() const { return Mode(PlayMode::SuperOver) || Mode(PlayMode::SuperChase); }

}  // namespace vc
