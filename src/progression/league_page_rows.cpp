/*
 * Turns the premier league's stored strings and team list into plain rows, names and choices for
 * the pages to show. DisplaySeriesInfo joins the player's schedule with the winners and result
 * sentences, PointsTableRows follows the sorted table, and BracketNames unpacks the play-off text.
 * These read GameController, so the season must be loaded first. DisplaySeriesInfo also writes
 * there: it sets the next opponent.
 */
#include "progression/league_page_rows.h"

#include <algorithm>
#include <optional>

#include "frontend/entry_fee.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "progression/ticket_store.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

void MarkPlayed(FixtureRow& row, const std::string& winner, const std::string& sentence) {
  if (winner == "-1") {
    row.state = FixtureState::tied;
    return;
  }
  row.state = FixtureState::played;
  // The first seven characters are the verdict: "You WON by 12 runs." splits into "You WON" and "
  // by 12 runs.". A sentence of seven or fewer leaves wonBy empty.
  row.matchResult = sentence.substr(0, 7);
  row.wonBy = sentence.size() > 7 ? sentence.substr(7) : "";
}

// The slots of one round from its fixtures.
void DrawRound(const std::string& round, std::array<std::string, 8>& names, int firstSlot, int fixtures) {
  std::vector<std::string> list = Split(round, '|');
  for (int i = 0; i < fixtures && i < static_cast<int>(list.size()); ++i) {
    std::string first = Split(list[i], '-').front();
    // The first fixture without a team ends the round; its slots and the later ones keep "TBD".
    if (first.empty() || first == " ") return;
    Fixture f = Fixture::Parse(list[i]);
    for (int side = 0; side < 2; ++side) {
      int team = side == 0 ? f.a : f.b;
      // An index outside the team list also leaves "TBD". Each fixture takes two slots: the second
      // side of the second round-1 fixture goes to 0 + 2 * 1 + 1 = 3.
      if (team >= 0 && team < static_cast<int>(GC::TeamList.size()))
        names[firstSlot + 2 * i + side] = GC::TeamList[team].abbrevation;
    }
  }
}

}  // namespace

std::vector<FixtureRow> LeaguePages::DisplaySeriesInfo() {
  PremierLeague::checkForLeagueMatchCompletion();
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  std::vector<std::string> winners = Split(GC::PremierLeagueTeamWonIndexStr, '$');
  std::vector<std::string> results = Split(GC::StoredPremierLeagueSeriesResult, '&');
  std::vector<FixtureRow> rows;
  for (int i = 0; i < totalLeagueMatches && i < static_cast<int>(mine.MatchList.size()); ++i) {
    FixtureRow row;
    row.number = "MATCH " + std::to_string(i + 1);
    row.opponent = mine.MatchList[i].teamID;
    row.myAbbrevation = mine.abbrevation;
    row.opponentAbbrevation = GC::TeamList.at(row.opponent).abbrevation;
    // Winners and results run in step by match number; winners must reach as far as results,
    // because at() throws past its end.
    if (i < GC::PremierLeagueMyCurrentMatchIndex && i < static_cast<int>(results.size()))
      MarkPlayed(row, winners.at(i), results[i]);
    if (i == GC::PremierLeagueMyCurrentMatchIndex) {
      row.state = FixtureState::next;
      GC::opponentTeamIndex = row.opponent;
    }
    rows.push_back(row);
  }
  return rows;
}

int LeaguePages::SnapRow(int ownMatches) {
  if (ownMatches >= totalLeagueMatches || ownMatches + 1 <= 1) return -1;
  // Stops at the last row but one: with 8 matches, 3 played gives row 3 and 7 played gives row 6.
  // None or all played gave -1 above.
  return std::min(totalLeagueMatches - 2, ownMatches);
}

std::vector<PointsRow> LeaguePages::PointsTableRows() {
  std::vector<PointsRow> rows;
  for (int team : PremierLeague::SortWCPointsTable(GC::PremierLeaguePointsTable)) {
    PointsTableRow r = PointsTableRow::Parse(GC::PremierLeaguePointsTable.at(team)).value_or(PointsTableRow{});
    rows.push_back({team, GC::TeamList.at(team).teamName, r.played, r.won, r.lost, r.tied, r.points,
                    NetRunRateText(r.netRunRate), team == GC::myTeamIndex});
  }
  return rows;
}

std::array<std::string, 8> LeaguePages::BracketNames() {
  std::array<std::string, 8> names;
  names.fill("TBD");
  std::optional<PlayoffBracket> b = PlayoffBracket::Parse(GC::PremierLeagueData);
  if (!b) return names;
  DrawRound(b->round1, names, 0, 2);
  DrawRound(b->round2, names, 4, 1);
  DrawRound(b->final, names, 6, 1);
  return names;
}

int LeaguePages::MatchFee() { return PaymentProcess::FeeFor(PlayMode::PremierLeague); }

bool LeaguePages::CanPlay(int tickets) {
  return PaymentProcess::FeePaid(PlayMode::PremierLeague) || tickets >= MatchFee();
}

PlayChoice LeaguePages::PlayMatch(bool savedMatch, int tickets, int coins) {
  // A saved match comes before any ticket check, so it resumes whatever the player holds.
  if (savedMatch) return PlayChoice::resumeSaved;
  if (CanPlay(tickets)) return PlayChoice::playingEleven;
  // Without enough tickets, the coins decide: at least the price of pack 0 leads to the offer to
  // buy, less to the plain notice.
  return coins < TicketStore::CoinsPrice[0] ? PlayChoice::insufficientTickets : PlayChoice::ticketShortfall;
}

}  // namespace vc
