/*
 * Moves the knockout tournament on after each result and keeps it in step with the store.
 * tournamentUpdate either ends the run on a defeat or adds the winner to the current round's list,
 * lets AdvanceStage decide whether the round is over, and saves the whole state as one text. Load
 * reverses this through KnockoutTourString. The live state is in GameController, so the order of
 * changes to matchIndex, TournamentStage and the lists matters.
 */
#include "progression/knockout.h"

#include "platform/core/format.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;

bool HasDash(const std::string& piece) { return piece.find('-') != std::string::npos; }

// A side's rate in whole runs a ball: all its overs when bowled out.
int WholeRate(const TeamInfo& team) {
  // A side bowled out is charged its full overs: 95 runs all out in a 5-over match give 95 / 30 =
  // 3. No balls give 0 rather than a division by zero.
  int balls = team.currentMatchWickets > 9 ? GC::Overs[GC::oversSelectedIndex] * 6 : team.currentMatchBalls;
  return balls > 0 ? team.currentMatchScores / balls : 0;
}

std::string FirstFive(const KnockoutTourString& t) {
  return Format("{}&{}&{}&{}&{}", t.stage, t.myTeam, t.oversIndex, t.wins, t.carried);
}

}  // namespace

void AppendToList(std::string& list, int team, int capacity) {
  std::vector<std::string> pieces = Split(list, '|');
  // True when the last piece has no dash yet, so this team opens a fixture. From an empty list,
  // teams 5, 7 and 9 give "5-", then "5-7|", then "5-7|9-". The last fixture allowed gets no
  // closing bar, so no further piece begins.
  bool waiting = !HasDash(pieces.back());
  std::string name = std::to_string(team);
  if (static_cast<int>(pieces.size()) < capacity)
    list += name + (waiting ? "-" : "|");
  else
    list += name + (waiting ? "-" : "");
}

std::optional<KnockoutTourString> KnockoutTourString::Parse(std::string_view text) {
  std::vector<std::string> f = Split(text, '&');
  // Empty fields count too: "0&4&1&3&&4-4|4-&&" has eight, with nothing carried and no semi-final
  // or final list yet.
  if (f.size() != 8) return std::nullopt;
  std::optional<int> stage = ParseInt(f[0]), team = ParseInt(f[1]), overs = ParseInt(f[2]), wins = ParseInt(f[3]);
  if (!stage || !team || !overs || !wins || *stage < 0 || *stage > 3) return std::nullopt;
  return KnockoutTourString{*stage, *team, *overs, *wins, f[4], f[5], f[6], f[7]};
}

std::string KnockoutTourString::Text() const {
  return Format("{}&{}&{}&{}&{}&{}&{}&{}", stage, myTeam, oversIndex, wins, carried, quarterFinals, semiFinals, final);
}

void KnockoutTournament::Load() {
  // Cleared first, so that a missing or unreadable save leaves a fresh tournament and not the
  // previous state.
  ClearProgress();
  if (!ProtectedPrefs::HasKey("tour")) return;
  std::string text = ProtectedPrefs::GetString("tour");
  std::optional<KnockoutTourString> tour = KnockoutTourString::Parse(text);
  if (!tour) return Log::Warn("knockout: stored progress does not parse: '{}'", text);
  GC::TournamentStage = tour->stage, GC::myTeamIndex = tour->myTeam, GC::oversSelectedIndex = tour->oversIndex;
  GC::matchIndex = tour->wins;
  GC::tournamentStr = FirstFive(*tour);
  GC::quaterFinalList = tour->quarterFinals, GC::semiFinalList = tour->semiFinals, GC::finalList = tour->final;
  GC::tournamentStatus = ProtectedPrefs::GetString("tstatus", "LEAGUE MATCH");
}

bool KnockoutTournament::tournamentUpdate(int winnerTeam) {
  if (winnerTeam == GC::opponentTeamIndex) {
    knockOutTournamentCompleted();
    return false;
  }
  GC::CurrentMenu = "Fixtures";
  // Counted before the stage is checked, because AdvanceStage compares matchIndex with the wins
  // needed and sets it back to 0 when the round ends.
  GC::matchIndex += 1;
  if (GC::TournamentStage == 0) {
    AppendToList(GC::quaterFinalList, winnerTeam, 4);
    setQuaterFinalMatches();
  } else if (GC::TournamentStage == 1) {
    AppendToList(GC::semiFinalList, winnerTeam, 2);
    setSemiFinalMatches();
  } else if (GC::TournamentStage == 2) {
    AppendToList(GC::finalList, winnerTeam, 2);
    setFinalMatches();
  }
  // The carried field lives only in tournamentStr, so it is taken from there before FirstFive
  // rebuilds that string. After a clear there is no fifth piece, and it becomes empty.
  std::vector<std::string> previous = Split(GC::tournamentStr, '&');
  // Built after the stage check, so the saved stage and wins are the new ones: the eighth league
  // win is stored as stage 1 with 0 wins.
  KnockoutTourString tour{GC::TournamentStage,
                          GC::myTeamIndex,
                          GC::oversSelectedIndex,
                          GC::matchIndex,
                          previous.size() > 4 ? previous[4] : "",
                          GC::quaterFinalList,
                          GC::semiFinalList,
                          GC::finalList};
  GC::tournamentStr = FirstFive(tour);
  SavePlayerPrefs::SetTournamentStage(tour.Text());
  SavePlayerPrefs::SetTournamentStatus(GC::tournamentStatus);
  return true;
}

void KnockoutTournament::setQuaterFinalMatches() { AdvanceStage(GC::quaterFinalList, 8, "QUARTER FINAL", false); }
void KnockoutTournament::setSemiFinalMatches() { AdvanceStage(GC::semiFinalList, 4, "SEMI FINAL", false); }
void KnockoutTournament::setFinalMatches() { AdvanceStage(GC::finalList, 2, "FINAL", true); }

void KnockoutTournament::AdvanceStage(const std::string& list, int wins, const char* status, bool needsSecondTeam) {
  std::vector<std::string> first = Split(Split(list, '|').front(), '-');
  if (first.front().empty() || first.front() == " ") return;
  // For the final, the first fixture must have both sides: "5-" splits into "5" and an empty piece
  // and does not count as complete.
  bool complete = !needsSecondTeam || (first.size() > 1 && !first[1].empty());
  if (GC::matchIndex >= wins && complete) {
    GC::matchIndex = 0;
    GC::TournamentStage += 1;
  }
  GC::tournamentStatus = status;
}

void KnockoutTournament::knockOutTournamentCompleted() {
  // Both keys go, so that the next Load finds no "tour" and stays at the cleared state.
  ProtectedPrefs::DeleteKey("tour");
  ProtectedPrefs::DeleteKey("tstatus");
  GC::CurrentMenu = "MainMenu";
  ClearProgress();
}

void KnockoutTournament::ClearProgress() {
  GC::tournamentStr.clear();
  GC::quaterFinalList.clear(), GC::semiFinalList.clear(), GC::finalList.clear();
  GC::tournamentStatus = "LEAGUE MATCH";
  GC::matchIndex = GC::TournamentStage = 0;
}

int KnockoutTournament::calculateNRR() {
  const TeamInfo &mine = GC::TeamList.at(GC::myTeamIndex), &theirs = GC::TeamList.at(GC::opponentTeamIndex);
  int own = WholeRate(mine), other = WholeRate(theirs);
  float a = static_cast<float>(own + mine.currentMatchWickets - other);
  float b = static_cast<float>(theirs.currentMatchWickets - own + other);
  return a <= b ? GC::myTeamIndex : GC::opponentTeamIndex;
}

}  // namespace vc
