#pragma once
// The one process-wide store of game and match state: public static fields that every part of the game
// reads and writes in place, on the main thread, with no notification. Never instantiated. Fields live for
// the whole process; nothing resets them as a group. The fields that the saved match holds are written
// and restored by auto_save.h; the wallet mirrors the protected store (save_player_prefs.h), which stays
// the record of the balances. Team and player indices are positions in TeamList and in a team's PlayerList.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/team_info.h"

namespace vc {

// The values of GameController::PlayModeSelected. Storage keys, fees, rewards, rules and screens branch on
// it; its number is part of some keys ("2CounterSix", "0Refund").
enum class PlayMode {
  QuickPlay = 0,
  T20Tournament = 1,
  PremierLeague = 2,
  WorldCup = 3,
  SuperOver = 4,
  SuperChase = 5,
  Multiplayer = 6,  // never saved
  TestMatch = 7,
};

inline int ModeNumber(PlayMode mode) { return static_cast<int>(mode); }

enum class DifficultyMode { easy, medium, hard };

// "easy", "medium" or "hard": the stored and keyed text.
std::string_view DifficultyName(DifficultyMode mode);
std::optional<DifficultyMode> ParseDifficulty(std::string_view text);

// What the settings reader and the screens ask of the live sound manager, which implements it and
// registers itself in GameController::sndController while it lives.
class SoundToggles {
 public:
  virtual ~SoundToggles() = default;
  virtual void bgMusicToggle() = 0;
  virtual void ambientToggle() = 0;
  // The click of a control the player let go of.
  virtual void PlayButtonSnd() = 0;
  // Apply GameController::menuBgVolume and sfxVolume.
  virtual void updateBGMVolume() = 0;
  virtual void updateSFXVolume() = 0;
};

class GameController {
 public:
  GameController() = delete;

  // Writes the over counts 3, 5, 10, 20, 30, 50, 15, 30, 60, 90 into Overs.
  static void InitializeOvers();
  // Each word title-cased (first letter upper, rest lower); runs of spaces become one, leading spaces go,
  // and a text that ended in spaces keeps one. ASCII letters only change.
  static std::string FirstLetterCaps(std::string_view text);

  // Navigation and platform.
  static inline std::string leagueName = "VELMORAN T20 CUP";
  static inline std::string PopupName;
  static inline std::string totalMatchPlayed = "totalMatchPlayed";  // key of the matches-played count
  static inline std::string pageName;
  static inline std::string tempPageName;
  static inline std::string CurrentMenu;
  static inline std::string screenToDisplay = "landingPage";
  static inline int currentPageIndex = 0;  // saved
  static inline bool GameIsOnFocus = true;
  static inline bool isQuit = false;
  static inline bool SceneIsLoading = false;
  static inline SoundToggles* sndController = nullptr;  // null while no sound manager lives

  // Settings ("Settings" in the protected store).
  static inline int bgMusicVal = 0;         // 1 on, 0 off
  static inline int ambientVal = 0;         // 1 on, 0 off
  static inline float menuBgVolume = 0.7f;  // 0..1
  static inline float sfxVolume = 1.0f;     // 0..1
  static inline int cameraType = 1;         // 1 the fixed side cameras, 0 the broadcast follow camera

  // Match set-up.
  static inline std::string matchType = "oneday";
  static inline PlayMode PlayModeSelected = PlayMode::QuickPlay;
  static inline bool isSelectedMatch = false;
  static inline bool isMultiplayerMatch = false;
  static inline bool GameStartsFromSave = false;
  static inline std::array<int, 10> Overs{};                             // zeros until InitializeOvers runs
  static inline DifficultyMode difficultyMode = DifficultyMode::medium;  // saved
  static inline int totalOvers = 0;                                      // saved
  static inline int oversSelectedIndex = 0;                              // index into Overs; saved
  static inline int totalWickets = 100;                                  // 100 until a match starts; saved
  static inline std::string SuperOverMode = "bat";  // "bat" or "bowl"; part of the super-over save key

  // Teams and sides.
  static inline int myTeamIndex = 0;        // saved
  static inline int opponentTeamIndex = 1;  // saved
  static inline std::vector<TeamInfo> TeamList;
  static inline std::array<int, 4> BattingTeam{};  // Test match: batting side of each innings; saved
  static inline std::array<int, 4> BowlingTeam{};  // saved
  static inline int MyTeamStateIndex = 0;          // saved
  static inline int OppTeamStateIndex = 0;         // saved
  static inline int wicketKeeperIndex = 0;
  static inline std::vector<int> FieldersArray;  // fielder slot 0..10 -> bowling side's player position
  static inline std::array<int, 9> FielderArray{};
  static inline int wickerKeeperIndex = 0;   // the bowling side's KeeperIndex; saved
  static inline int currentInnings = 0;      // 0 first, up to 3 in a Test match; saved
  static inline int meFirstBatting = 1;      // 1 when the player's team bats first; saved
  static inline int BattingTeamIndex = 0;    // saved
  static inline int BowlingTeamIndex = 0;    // saved
  static inline int fielderChangeIndex = 1;  // the player's field preset 1..25; saved
  static inline int fielderPrevIndex = 1;
  static inline int computerFielderChangeIndex = 1;  // the computer's field preset 0..25; saved

  // Live ball and over.
  static inline int StrikerIndex = 0;        // saved
  static inline int NonStrikerIndex = 1;     // saved
  static inline std::string StrikerHand;     // "left" or "right"
  static inline int CurrentBowlerIndex = 0;  // saved
  static inline std::string BowlerHand;
  static inline std::string BowlerSide;  // "left" or "right"; saved
  static inline int BowlerType = 0;
  static inline int BowlingSpeed = 0;  // 1..10
  static inline float BowlingAngle = 0;
  static inline float BowlingSwing = 0;  // 0..4
  static inline int TargetToChase = 0;   // saved
  static inline int RequiredRun = 0;     // runs still needed in a chase, before each ball
  static inline bool InningsCompleted = false;
  static inline bool gameCompleted = false;
  static inline int wicketType = 0;
  static inline int RunsInAOver = 0;          // saved
  static inline int WideInAOver = 0;          // saved
  static inline int DotInAOver = 0;           // saved
  static inline bool NewOver = false;         // saved
  static inline bool InBetweenOvers = false;  // saved
  static inline int continousBoundaries = 0;  // saved
  static inline int continousSixes = 0;       // saved
  static inline int continousWickets = 0;
  static inline float RunRate = 0;
  static inline float ReqRunRate = 0;
  static inline int totalFours = 0;  // saved
  static inline int totalSixes = 0;  // saved
  static inline bool PowerPlay = true;
  static inline bool HattrickBall = false;  // saved
  static inline bool isJokerCall = false;
  static inline bool isFreeHit = false;
  static inline bool isFreeHitBall = false;  // saved
  static inline bool isLineFreeHitBallCompleted = false;
  static inline int noBallFacedBatsmanId = -1;      // -1 while no free hit is pending; saved
  static inline int strikerPartnershipRuns = 0;     // saved
  static inline int strikerPartnershipBall = 0;     // saved
  static inline int NonstrikerPartnershipRuns = 0;  // saved
  static inline int NonstrikerPartnershipBall = 0;  // saved
  static inline bool canShowPartnerShip = true;     // saved
  static inline int ConfidenceVal = 0;              // saved
  static inline int sixMeterCount = 0;
  static inline int gameWonBy = 0;  // 0 when the player's team won

  // Replay and review flags.
  static inline bool isFromAutoPlay = false;
  static inline bool isAutoPlayed = false;  // the chase was handed to auto-play; cleared by the target screen
  static inline bool ReplayShowing = false;
  static inline bool prevPowerShot = false;  // the last shot, or the loft toggle, was lofted
  static inline bool runoutThirdUmpireAppeal = false;
  static inline bool stumpingAttempted = false;
  static inline bool canShowReplay = false;
  static inline bool reviewReplay = false;

  // Test match; all saved.
  static inline int ballsBowledPerDay = 0;
  static inline int currentSession = 0;
  static inline int currentDay = 1;
  static inline int AIFirstInningsDeclareRuns = 0;
  static inline int AIFirstInningsDeclareBalls = 0;
  static inline int AiFirstInngsLeadDeclareRuns = 0;
  static inline int AiTargetDeclareRuns = 0;
  static inline int followOnTarget = 1;

  // Challenge levels.
  static inline int CurrentLevelCompleted = 0;
  static inline int LevelId = 0;              // saved
  static inline int CTLevelId = 0;            // also the index into Overs of its length; saved
  static inline int CTSubLevelCompleted = 0;  // saved

  // Tournament progress; the texts' forms belong to the tournament code.
  static inline int TournamentSixes = 0;  // saved
  static inline int TournamentStage = 0;  // 0..3; saved
  static inline std::string tournamentStatus = "LEAGUE MATCH";
  static inline std::string tournamentStr;
  static inline int matchIndex = 0;
  static inline std::string quaterFinalList;
  static inline std::string semiFinalList;
  static inline std::string finalList;
  static inline std::string PremierLeagueData;
  static inline int PremierLeagueMatchIndex = 0;
  static inline int PremierLeagueMyCurrentMatchIndex = 0;
  static inline std::string PremierLeagueTeamWonIndexStr;
  static inline std::string StoredPremierLeagueSeriesResult;
  static inline int PremierLeagueTournamentStage = 0;  // 0 league, 1..3 play-offs, 4 finished
  static inline std::vector<std::string> PremierLeaguePointsTable;
  static inline std::vector<int> PremierLeagueSortedPointsTable;
  static inline std::vector<std::string> PremierLeagueMatchDetails;
  static inline int WCTournamentStage = 0;
  static inline std::string WCLeagueData;
  static inline std::string StoredWCTournamentResult;
  static inline std::string WCTeamWonIndexStr;
  static inline int WCLeagueMatchIndex = 0;
  static inline int WCMyCurrentMatchIndex = 0;
  static inline std::vector<std::string> WCPointsTable;
  static inline std::vector<int> WCSortedPointsTable;
  static inline std::vector<std::string> WCMatchDetails;

  // The fixture orders: "0&" and the fixtures joined with "|". A league fixture is two TeamList positions
  // joined by "-" (every pair of the six meets twice); a world-cup fixture is the group letter, "!" and two
  // positions (every pair within a group meets once).
  static inline const std::string PremierLeagueSchedule =
      "0&0-2|4-3|5-1|2-4|0-5|3-1|2-5|0-4|3-5|2-1|4-5|3-2|3-0|5-2|1-0|1-4|3-2|0-4|1-5|0-3|3-5|4-1|0-2|0-1|3-4|"
      "1-2|0-5|4-2|1-3|4-5";
  static inline const std::string WCSchedule =
      "0&A!1-2|B!4-9|A!0-11|B!7-14|B!9-5|A!8-2|A!1-3|B!7-6|B!4-5|A!0-3|A!8-10|B!6-15|A!1-11|B!12-14|A!0-8|"
      "B!15-9|A!13-10|B!5-6|B!7-12|A!10-11|A!3-8|B!14-6|A!13-11|B!9-7|A!0-10|B!15-5|A!2-11|B!12-9|A!3-10|"
      "B!4-7|A!13-2|B!9-14|B!15-12|A!1-0|B!5-7|A!8-11|B!4-15|A!13-0|A!10-2|B!5-12|A!3-11|B!14-4|A!1-10|"
      "B!7-15|A!13-8|B!9-6|A!3-2|B!12-4|A!3-13|A!1-8|B!15-14|B!4-6|A!1-13|B!5-14|A!0-2|B!6-12";
  // The group letter of each world-cup team by TeamList position.
  static inline std::array<std::string, 16> WCGroupDetails = {"A", "A", "A", "A", "B", "B", "B", "B",
                                                              "A", "B", "A", "A", "B", "A", "B", "B"};

  // Wallet and its storage keys.
  static inline std::string TicketsKey = "userTickets";
  static inline std::string CoinsKey = "userCoins";
  static inline std::string XPKey = "userXP";
  static inline int tickets = 0;
  static inline int Coins = 0;
  static inline int XPs = 0;
  static inline int earnedCoins = 0;
  static inline int earnedTickets = 0;
  static inline int spendTickets = 0;
};

}  // namespace vc
