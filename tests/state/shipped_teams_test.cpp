/*
 * Checks the shipped league documents, and a world-cup fixture list from the tests, against the
 * rules the game relies on. Teams are loaded through the real readers, then their match lists are
 * compared with opponents worked out separately from the schedule strings, and each league squad
 * is held to one shape. A team's place in TeamList ties everything together: it is its teamId, its
 * number in the schedules and its position in the fixtures document.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/store/prefs.h"
#include "state/player_prefs.h"
#include "state/xml.h"
#include "state/xml_reader.h"
#include "state_fixture.h"

namespace vc {
namespace {

using GC = GameController;

// The opponents of a team in a "0&" schedule, in playing order; a world-cup fixture's group must be the
// team's own.
std::vector<int> OwnFixtures(const std::string& schedule, int team, const std::string& group = "") {
  std::vector<int> out;
  // Keeps what follows the first '&', and the added bar closes the last fixture so that the loop
  // meets it too. With "0&0-1|2-0", team 0 gets 1 and then 2.
  std::string fixtures = schedule.substr(schedule.find('&') + 1) + "|";
  for (size_t at = 0, end; (end = fixtures.find('|', at)) != std::string::npos; at = end + 1) {
    std::string fixture = fixtures.substr(at, end - at);
    if (size_t bang = fixture.find('!'); bang != std::string::npos) fixture = fixture.substr(bang + 1);
    // std::stoi stops at the dash, so "3-5" reads as 3 and the rest after the dash as 5. An empty
    // fixture would throw.
    int a = std::stoi(fixture), b = std::stoi(fixture.substr(fixture.find('-') + 1));
    if (a != team && b != team) continue;
    out.push_back(a == team ? b : a);
    // out.back() is the opponent just added, so this checks the other side's group against the
    // team's own.
    if (!group.empty()) {
      EXPECT_EQ(GC::WCGroupDetails[out.back()], group) << "fixture " << fixture;
    }
  }
  return out;
}

std::vector<int> Opponents(const TeamInfo& team) {
  std::vector<int> out;
  for (const MatchInfo& m : team.MatchList) out.push_back(m.teamID);
  return out;
}

// The result is a reference into the parsed tree, so the tree has to outlive its use. Neither
// lookup is checked for null here.
const XMLNodeList& FixtureTeams(const XMLNode& root) { return *root.Child("cricket")->Children("team"); }

// The assertion on the squad size leaves only this helper, and the calling test goes on with its
// next team.
void ExpectSquad(const TeamInfo& team) {
  SCOPED_TRACE(team.teamName);
  ASSERT_EQ(team.PlayerList.size(), 11u);
  std::set<std::string> jerseys, types;
  int captains = 0, keepers = 0, lefties = 0, bowlers = 0;
  for (int i = 0; i < 11; ++i) {
    const PlayerInfo& p = team.PlayerList[i];
    SCOPED_TRACE(p.PlayerName);
    EXPECT_LE(p.PlayerName.size(), 12u);
    EXPECT_TRUE(
        std::all_of(p.PlayerName.begin(), p.PlayerName.end(), [](char c) { return std::isalpha(c) || c == ' '; }));
    EXPECT_TRUE(!p.jerseyNo.empty() && std::all_of(p.jerseyNo.begin(), p.jerseyNo.end(), ::isdigit));
    jerseys.insert(p.jerseyNo);
    EXPECT_TRUE(p.BatsmanList.BattingHand == "L" || p.BatsmanList.BattingHand == "R");
    EXPECT_TRUE(p.BowlerList.BowlingHand == "L" || p.BowlerList.BowlingHand == "R");
    lefties += p.BatsmanList.BattingHand == "L";
    captains += p.isCaptain;
    keepers += p.isKeeper;
    bool bowls = !p.BowlerList.Style.empty();
    EXPECT_EQ(bowls, !p.BowlerList.bowlingRank.empty());
    if (bowls) {
      types.insert(p.BowlerList.bowlingRank);
      // Bowling orders count up from 1 down the list, skipping players who do not bowl.
      EXPECT_EQ(p.BowlerList.bowlingOrder, ++bowlers);
    }
    EXPECT_FALSE(p.isKeeper && bowls) << "the keeper bowls";
    // bowlers already includes this player, so at most one of the first four may bowl. With the
    // last three bound to bowl and six in all, at least two come from places 4 to 7.
    EXPECT_TRUE(i >= 4 || bowlers <= 1) << "the top order is made of batsmen";
    EXPECT_TRUE(i < 8 || bowls) << "the tail bowls";
  }
  EXPECT_EQ(jerseys.size(), 11u);
  EXPECT_GE(lefties, 1);
  EXPECT_EQ(captains, 1);
  EXPECT_EQ(keepers, 1);
  // With exactly one flag of each kind counted above, this ties the index to that same player.
  EXPECT_TRUE(team.PlayerList[team.KeeperIndex].isKeeper);
  EXPECT_TRUE(team.PlayerList[team.CaptainIndex].isCaptain);
  EXPECT_GE(team.KeeperIndex, 3);
  EXPECT_LE(team.KeeperIndex, 6);
  EXPECT_EQ(bowlers, 6);
  EXPECT_EQ(types, (std::set<std::string>{"0", "1", "2", "3"}));
}

class ShippedTeams : public test::StateTest {};

TEST_F(ShippedTeams, TheLeagueDocumentsKeepTheirRules) {
  LoadLeague();
  ASSERT_EQ(GC::TeamList.size(), 6u);
  Expected<XMLNode> fixtures =
      XMLParser().Parse(test::ReadSourceFile("assets/PremierLeagueMatches/PremierLeagueMatches.xml"));
  ASSERT_TRUE(fixtures.ok());
  std::set<std::string> codes, ranks;
  for (int i = 0; i < 6; ++i) {
    const TeamInfo& team = GC::TeamList[i];
    SCOPED_TRACE(team.teamName);
    // Capitalising again must change nothing, so the name is already in its final form.
    EXPECT_EQ(team.teamName, GC::FirstLetterCaps(team.teamName));
    codes.insert(team.abbrevation);
    ranks.insert(team.rank);
    EXPECT_EQ(team.teamId, i);
    EXPECT_NE(FixtureTeams(fixtures.value())[i].Find("@color"), nullptr);
    EXPECT_EQ(team.jerseyColor.size(), 6u);
    EXPECT_EQ(team.jerseyColor.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Order counts as well as content: the match list has to follow the schedule fixture by
    // fixture.
    EXPECT_EQ(Opponents(team), OwnFixtures(GC::PremierLeagueSchedule, i));
    ExpectSquad(team);
  }
  EXPECT_EQ(codes.size(), 6u);
  EXPECT_TRUE(codes.count("AU") && codes.count("KC"));
  EXPECT_EQ(ranks, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));

  // Quick play builds the same teams from the player details alone.
  std::vector<TeamInfo> league = GC::TeamList;
  ASSERT_FALSE(XMLReader::ParseXML(*XMLReader::xmlAsset));
  ASSERT_EQ(GC::TeamList.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(GC::TeamList[i].teamName, league[i].teamName);
    EXPECT_EQ(GC::TeamList[i].abbrevation, league[i].abbrevation);
    EXPECT_EQ(GC::TeamList[i].rank, league[i].rank);
  }
}

TEST_F(ShippedTeams, TheWorldCupReadsSixteenTeamsWithTheirStoredPlayers) {
  LoadLeague();
  std::vector<TeamInfo> league = GC::TeamList;
  GC::TeamList.resize(16);
  // Repeats the six league squads to fill sixteen places: team 6 gets squad 0 and team 15 gets
  // squad 3.
  for (int i = 6; i < 16; ++i) GC::TeamList[i] = league[i % 6];
  GC::PlayModeSelected = PlayMode::WorldCup;
  // Has to come before the read and after the mode is set, since the mode picks the key and the
  // world-cup reader takes its players from that stored list.
  SavePlayerPrefs::SetTeamList();
  ASSERT_TRUE(ProtectedPrefs::HasKey("teamlistWC"));

  std::string text = test::ReadSourceFile("tests/state/world_cup_fixtures.xml");
  ASSERT_FALSE(XMLReader::ParseWorldCupTeams(text));
  ASSERT_EQ(GC::TeamList.size(), 16u);
  Expected<XMLNode> fixtures = XMLParser().Parse(text);
  ASSERT_TRUE(fixtures.ok());
  for (int i = 0; i < 16; ++i) {
    const TeamInfo& team = GC::TeamList[i];
    SCOPED_TRACE(team.teamName);
    EXPECT_EQ(team.teamId, i);
    const XMLValue* group = FixtureTeams(fixtures.value())[i].Find("@group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::get<std::string>(*group), GC::WCGroupDetails[i]);
    EXPECT_EQ(Opponents(team), OwnFixtures(GC::WCSchedule, i, GC::WCGroupDetails[i]));
    EXPECT_EQ(team.MatchList.size(), 7u);
    ASSERT_EQ(team.PlayerList.size(), 11u);
    // Shows that players are matched to teams by position: team 9 must open with the first player
    // of league team 3.
    EXPECT_EQ(team.PlayerList[0].PlayerName, league[i % 6].PlayerList[0].PlayerName);
  }
}

}  // namespace
}  // namespace vc
