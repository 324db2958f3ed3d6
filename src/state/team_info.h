#pragma once
// The teams and players of the current competition. The readers of xml_reader.h create every record and
// hang the teams in GameController::TeamList; the match code updates the figures in place; the saved match
// writes them back on resume. Texts are empty until something sets them. Fields with the suffix 1 or 2 (and
// the prefix TM) are a side's first and second innings of a Test match; the plain field is the current (or
// only) innings.

#include <array>
#include <string>
#include <vector>

namespace vc {

// One player's batting.
struct BatsmenInfo {
  std::string BattingHand;  // "L" or "R" from the document
  int currPatnerShipRuns = 0;
  int currPatnerShipBalls = 0;
  std::string Status;  // empty before he bats, "not out" at the crease, the dismissal text once out
  std::string TMStatus1, TMStatus2;
  int RunsScored = 0, BallsPlayed = 0;
  int TMBallsPlayed1 = 0, TMBallsPlayed2 = 0, TMRunsScored1 = 0, TMRunsScored2 = 0;
  int Fours = 0, TMFours1 = 0, TMFours2 = 0;
  int Sixes = 0, TMSixes1 = 0, TMSixes2 = 0;
  int FOW = 0, TMFOW1 = 0, TMFOW2 = 0;  // the side's total when he was out
};

// One player's bowling. A player bowls when `Style` is not empty.
struct BowlerInfo {
  std::string BowlingHand;  // "L" or "R"
  std::string Style;
  std::string bowlingRank;  // the bowler type as decimal text (BowlerStyle), empty for a non-bowler
  int bowlingOrder = 0;
  int RunsGiven = 0, TMRunsGiven1 = 0, TMRunsGiven2 = 0;
  int BallsBowled = 0, TMBallsBowled1 = 0, TMBallsBowled2 = 0;  // legal balls
  int Maiden = 0, TMMaiden1 = 0, TMMaiden2 = 0;
  int Wicket = 0, TMWicket1 = 0, TMWicket2 = 0;
  int maxBallInMatch = 0;
  int WicketsInBallCount = 0;  // wickets in consecutive balls, for the hat-trick
};

struct PlayerInfo {
  std::string PlayerName;
  BatsmenInfo BatsmanList;  // the one batting record, despite the name
  BowlerInfo BowlerList;    // the one bowling record
  bool isCaptain = false;
  bool isKeeper = false;
  float ConfidenceLevel = 0;  // starting confidence by batting position: 5, 4 or 3
  float ConfidenceVal = 0;
  float LoftMeterFillVal = 0;
  float ConfidenceInc = 0;
  float ConfidenceDec = 0;
  bool reachedHalfCentury = false, TMreachedHalfCentury1 = false, TMreachedHalfCentury2 = false;
  bool reachedCentury = false, TMreachedCentury2 = false, TMreachedCentury1 = false;
  bool scoredHundredPlus = false, TMscoredHundredPlus1 = false, TMscoredHundredPlus2 = false;
  std::string ScoreboardName;  // the short name of the score strip, formed by the match rules
  std::string jerseyNo;
};

// One fixture of a team: the opponent's teamId.
struct MatchInfo {
  int teamID = 0;
};

struct TeamInfo {
  std::string teamName;
  std::string abbrevation;  // the team code: flags and kits are looked up by it
  std::string rank;         // the ranking as decimal text, lower is stronger
  int KeeperIndex = 0;      // PlayerList position of the keeper
  int CaptainIndex = 0;     // PlayerList position of the captain
  std::vector<MatchInfo> MatchList;
  std::vector<PlayerInfo> PlayerList;  // every player index of the match state is a position in it
  int teamId = 0;
  int currentMatchScores = 0, TMcurrentMatchScores1 = 0, TMcurrentMatchScores2 = 0;
  int currentMatchBalls = 0, TMcurrentMatchBalls1 = 0, TMcurrentMatchBalls2 = 0;  // legal balls faced
  int currentMatchWickets = 0, TMcurrentMatchWickets1 = 0, TMcurrentMatchWickets2 = 0;
  int currentMatchExtras = 0;
  int currentMatchLbs = 0;
  int currentMatchbyes = 0;
  int currentMatchNoball = 0;
  int currentMatchWideBall = 0;
  std::array<std::string, 6> ballUpdate;  // one mark per legal ball of the over: the runs, or "W"
  bool isDeclared1 = false, isDeclared2 = false;
  int noofDRSLeft = 0;      // reviews left
  std::string jerseyColor;  // shirt-text colour, six hexadecimal digits
};

}  // namespace vc
