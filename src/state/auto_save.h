#pragma once
// The saved unfinished match: at most one document per play mode in the protected store, under
// "Exhibition", "Tournament", "Tour-PremierLeague", "Tour-WC", "SuperOver" and the super-over side,
// "SuperChase" or "TestMatch" (the multiplayer mode is never saved). The match rules save after every ball;
// a resume restores every saved field of GameController, of the two playing teams and of the statics below.
// The document's form is fixed by saved_match_document.h.

#include <optional>
#include <string>
#include <string_view>

#include "state/read_error.h"

namespace vc {

class AutoSave {
 public:
  AutoSave() = delete;

  // The match rules' over counters, filled just before each save and copied back after a resume.
  static inline int currentBall = 0;
  static inline int runsScoredInOver = 0;
  static inline int WicketsInOver = 0;
  static inline bool maxRunsReached = false;
  static inline bool maxWidesReached = false;
  static inline int currentPartnership = 0;
  static inline bool fourInOver = false;
  static inline bool sixInOver = false;
  static inline bool maxSixes = false;
  // The batting side's marks of the over's balls joined with no separator ("14W0").
  static inline std::string ballUpdate;
  // The score strip's ball texts, each followed by "|".
  static inline std::string ballListInfo;
  // Kept from restore to save and nothing else.
  static inline std::string ballextras;
  // The ball-simulation view's record of the deliveries: one entry per delivery, each followed by "|".
  static inline std::string simulatedBallAngle;
  static inline std::string simulatedBallHorizontalSpeed;
  static inline std::string simulatedBallProjectileHeight;
  static inline std::string simulatedBallSpotLength;
  static inline std::string simulatedBallSwingValue;
  static inline std::string simulatedBallSpinValue;
  static inline std::string currentBowlerType;
  static inline std::string currentBowlerHand;
  static inline std::string bowlerSide;
  static inline std::string ballScoreData;
  static inline std::string noOfBallDataSetted;  // the number of recorded deliveries, "0" after clearing

  // The key of the current play mode (and, in the super over, of GameController::SuperOverMode); empty in
  // the multiplayer mode.
  static std::string GenerateFileName();
  // Stores the text under the current key, replacing what was there.
  static void WriteFile(const std::string& output);
  // The saved match of the current key; empty when there is none or when the stored text is not a whole
  // saved match (cut short, an element missing, a value that does not parse, an index out of range),
  // which is logged.
  static std::string ReadFile();
  static void DeleteFile();
  // Saves the match of the current play mode (nothing in the multiplayer mode, nor while the two playing
  // teams are not in TeamList), first deleting the mode's entry-fee marker (its number and "Refund").
  static void SaveInGameMatch();
  // Restores the saved match of the current key; false, with nothing changed, when there is none, when it
  // is damaged or when it does not fit TeamList (a team not there, more players than the team holds).
  static bool LoadGame();
  // Restores every field from a saved match of the current play mode, all or nothing: on any fault it
  // changes no field, logs, and returns what and where. Does nothing in the multiplayer mode.
  static std::optional<ReadError> ParseSavedMatch(std::string_view result);
};

}  // namespace vc
