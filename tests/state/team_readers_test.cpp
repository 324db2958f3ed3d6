/*
 * Feeds small hand-written documents to the static readers of XMLReader and checks what lands in
 * the global GameController::TeamList. PlayModeSelected and the protected preferences steer where
 * teams and players come from, so a test that depends on them sets them before it calls a reader.
 * A reader returns an optional ReadError, and an empty one means success, which is why a good
 * document is asserted with ASSERT_FALSE. The last test goes through the GUIDelta component of a
 * loaded scene instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "state/xml_reader.h"
#include "state_fixture.h"

namespace vc {
namespace {

using GC = GameController;

// Puts teams under cricket/schedule/League, the path ParsePlayerDetails walks and names in its
// errors. The fixture documents differ: their teams stand directly under cricket.
std::string PlayerDoc(const std::string& teams) {
  return "<cricket><schedule><League>" + teams + "</League></schedule></cricket>";
}

// The attribute is spelled "abbrevation" here but "abbr" in the fixture document. The quick play
// test reads this one back as "X".
std::string Team(const std::string& name, const std::string& players) {
  return "<team name=\"" + name + "\" abbrevation=\"X\" ranking=\"4\"><PlayerDetails>" + players +
         "</PlayerDetails></team>";
}

// The players carry a name and nothing else, so their other fields show the reader's defaults.
std::string Players(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "<player name=\"P" + std::to_string(i) + "\" />";
  return out;
}

// The first team has every attribute, with odd case, runs of spaces and line breaks around its
// numbers. The second has just a name and one fixture, so it shows what each absent attribute
// turns into.
const std::string kTwoTeams =
    "<cricket><team name=\"  kESTREL   cOVE\" abbr=\"KC\" ranking=\"1\" id=\"7\" color=\"00FF00\">"
    "<match> 3 </match><match>\n9\n</match></team><team name=\"bare\"><match>7</match></team></cricket>";

// Adds nothing to StateTest; the derived name gives these tests a suite of their own.
class TeamReaders : public test::StateTest {};

// The fixture document supplies the teams and the stored list their players. The two lists have
// different lengths, 11 and 2, so a mix-up of the teams would show.
TEST_F(TeamReaders, LeagueFixturesKeepTheirOrderIdsAndColours) {
  GC::PlayModeSelected = PlayMode::PremierLeague;
  // The key belongs to the mode: the league's list is stored here, the quick play list under
  // "teamlist".
  ProtectedPrefs::SetString("teamlistPremierLeague",
                            PlayerDoc(Team("Second", Players(11)) + Team("First", Players(2))));
  ASSERT_FALSE(XMLReader::ParsePremierLeagueTeams(kTwoTeams));
  // Asserted rather than expected, because the references below index the list.
  ASSERT_EQ(GC::TeamList.size(), 2u);
  const TeamInfo& full = GC::TeamList[0];
  // Outer spaces go, inner runs shrink to one space and each word is title-cased.
  EXPECT_EQ(full.teamName, "Kestrel Cove");
  EXPECT_EQ(full.abbrevation, "KC");
  EXPECT_EQ(full.rank, "1");
  EXPECT_EQ(full.teamId, 7);
  EXPECT_EQ(full.jerseyColor, "00FF00");
  ASSERT_EQ(full.MatchList.size(), 2u);
  EXPECT_EQ(full.MatchList[0].teamID, 3);
  // The text of this fixture is "\n9\n", so white space around an integer is accepted.
  EXPECT_EQ(full.MatchList[1].teamID, 9);
  const TeamInfo& bare = GC::TeamList[1];
  EXPECT_EQ(bare.teamName, "Bare");
  EXPECT_EQ(bare.abbrevation, "");
  EXPECT_EQ(bare.rank, "");
  EXPECT_EQ(bare.teamId, 0);
  // A team without a colour gets white; its missing id became 0 and its missing texts empty
  // strings.
  EXPECT_EQ(bare.jerseyColor, "FFFFFF");
  // The players come by position from the stored list, whose team names are not read.
  EXPECT_EQ(full.PlayerList.size(), 11u);
  EXPECT_EQ(bare.PlayerList.size(), 2u);
  EXPECT_TRUE(XMLReader::xmlAsset.has_value());  // the shipped document was loaded all the same
}

// The same fixture document is passed in, yet neither its teams nor its fixtures reach the list.
TEST_F(TeamReaders, QuickPlayTakesItsTeamsFromTheStoredList) {
  GC::PlayModeSelected = PlayMode::QuickPlay;
  ProtectedPrefs::SetString("teamlist", PlayerDoc(Team("stored ONE", Players(11)) + Team("stored two", Players(11))));
  ASSERT_FALSE(XMLReader::ParseWorldCupTeams(kTwoTeams));
  ASSERT_EQ(GC::TeamList.size(), 2u);
  EXPECT_EQ(GC::TeamList[0].teamName, "stored ONE");  // as written, not title-cased
  EXPECT_EQ(GC::TeamList[0].abbrevation, "X");
  EXPECT_EQ(GC::TeamList[0].rank, "4");
  EXPECT_TRUE(GC::TeamList[0].MatchList.empty());
  EXPECT_EQ(GC::TeamList[1].teamName, "stored two");
}

TEST_F(TeamReaders, PlayersGetTheirMarksFiguresAndConfidence) {
  // ParsePlayerDetails fills teams that are already in the list, by position, and adds none, so
  // one blank team must be there first.
  GC::TeamList.assign(1, TeamInfo());
  // A and B are both marked as keeper, to show which one wins. With the ten plain players they
  // make twelve, one more than the confidence figures cover.
  std::string players =
      "<player name=\"A\" jersey=\"9\" battingHand=\"L\" bowlingHand=\"R\" bowlingStyle=\"Right arm fast\" "
      "bowlingType=\"0\" bowlingOrder=\"2\" isKeeper=\"1\" isCaptain=\"0\" />"
      "<player name=\"B\" bowlingOrder=\"\" isKeeper=\"1\" isCaptain=\"1\" />" +
      Players(10);
  // The closing tags are out of order: the parser does not compare their names.
  std::string text = "<cricket><schedule><League><team name=\"T\"><PlayerDetails>" + players +
                     "</team></PlayerDetails></League></schedule></cricket>";
  ASSERT_FALSE(XMLReader::ParsePlayerDetails(text));
  const TeamInfo& team = GC::TeamList[0];
  ASSERT_EQ(team.PlayerList.size(), 12u);
  const PlayerInfo& a = team.PlayerList[0];
  EXPECT_EQ(a.PlayerName, "A");
  EXPECT_EQ(a.jerseyNo, "9");
  EXPECT_EQ(a.BatsmanList.BattingHand, "L");
  EXPECT_EQ(a.BowlerList.BowlingHand, "R");
  EXPECT_EQ(a.BowlerList.Style, "Right arm fast");
  EXPECT_EQ(a.BowlerList.bowlingRank, "0");
  EXPECT_EQ(a.BowlerList.bowlingOrder, 2);
  EXPECT_TRUE(a.isKeeper);
  EXPECT_FALSE(a.isCaptain);
  // A later keeper moves KeeperIndex but does not clear the earlier player's own mark.
  EXPECT_TRUE(team.PlayerList[1].isKeeper);
  EXPECT_EQ(team.KeeperIndex, 1);  // the last one marked
  EXPECT_EQ(team.CaptainIndex, 1);
  // An empty bowlingOrder counts as 0, while a text such as "first" is an error in the test below.
  EXPECT_EQ(team.PlayerList[1].BowlerList.bowlingOrder, 0);
  EXPECT_EQ(team.PlayerList[1].BowlerList.bowlingRank, "");
  // Confidence goes by position in the list: 5 for players 0 to 3, 4 for 4 to 7, 3 for 8 to 10.
  // Player 4, for example, gets 4 with steps of 0.2 up and 0.15 down. The twelfth player keeps
  // zeros.
  const float levels[12] = {5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 0};
  const float incs[12] = {0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0};
  const float decs[12] = {0.25f, 0.25f, 0.25f, 0.25f, 0.15f, 0.15f, 0.15f, 0.15f, 0.05f, 0.05f, 0.05f, 0};
  for (int j = 0; j < 12; ++j) {
    EXPECT_EQ(team.PlayerList[j].ConfidenceLevel, levels[j]) << j;
    EXPECT_EQ(team.PlayerList[j].ConfidenceInc, incs[j]) << j;
    EXPECT_EQ(team.PlayerList[j].ConfidenceDec, decs[j]) << j;
  }
}

// `message` is the whole text of ReadError::message(), place and reason; `what` labels the case
// when a check fails.
struct Fault {
  const char* what;
  std::string text;
  std::string message;
};

TEST_F(TeamReaders, FaultsStopTheReadAndSayWhere) {
  // Places count from 0 and '@' marks an attribute, so the second fixture of the first team is
  // team[0]/match[1]. In the parse failure, offset 25 is the '>' that ends "</team>": 9 characters
  // for the opening tag, 10 for its closing tag, then the seventh of the last tag.
  const Fault fixtureFaults[] = {
      {"no root", "<other></other>", "cricket: no element"},
      {"a team without a name", "<cricket><team><match>1</match></team></cricket>", "cricket/team[0]: no name"},
      {"a team without fixtures", "<cricket><team name=\"a\"></team></cricket>", "cricket/team[0]: no match elements"},
      {"a fixture that is no number", "<cricket><team name=\"a\"><match>1</match><match>two</match></team></cricket>",
       "cricket/team[0]/match[1]: \"two\" is not an integer"},
      {"an id that is no integer", "<cricket><team name=\"a\" id=\"1.5\"><match>1</match></team></cricket>",
       "cricket/team[0]@id: \"1.5\" is not an integer"},
      {"a parse failure", "<cricket></cricket></team>", "offset 25: closing tag with no element open"},
  };
  for (const Fault& f : fixtureFaults) {
    // Without this, a message logged for an earlier case could satisfy the search below.
    Log::ClearRecent();
    std::optional<ReadError> error = XMLReader::ParsePremierLeagueTeams(f.text);
    ASSERT_TRUE(error) << f.what;
    EXPECT_EQ(error->message(), f.message) << f.what;
    EXPECT_NE(Log::Recent().find(f.message), std::string::npos) << f.what;
  }

  // With two teams in the list the one-team documents fail for their own fault and not for having
  // too many teams.
  GC::TeamList.assign(2, TeamInfo());
  const Fault playerFaults[] = {
      {"no League", "<cricket><schedule></schedule></cricket>", "cricket/schedule/League: no element"},
      {"a player without a name", PlayerDoc(Team("T", Players(2) + "<player jersey=\"4\" />")),
       "cricket/schedule/League/team[0]/PlayerDetails/player[2]: no name"},
      {"a bowling order that is no number", PlayerDoc(Team("T", "<player name=\"a\" bowlingOrder=\"first\" />")),
       "cricket/schedule/League/team[0]/PlayerDetails/player[0]@bowlingOrder: \"first\" is not an integer"},
      {"a team without players", PlayerDoc("<team name=\"T\"></team>"),
       "cricket/schedule/League/team[0]: no PlayerDetails element"},
  };
  for (const Fault& f : playerFaults) {
    std::optional<ReadError> error = XMLReader::ParsePlayerDetails(f.text);
    ASSERT_TRUE(error) << f.what;
    EXPECT_EQ(error->message(), f.message) << f.what;
  }
}

// The surplus team is reported only after the first two got their players, so an error does not
// mean that the list is unchanged.
TEST_F(TeamReaders, MoreTeamsThanTheListFillsTheListFirst) {
  GC::TeamList.assign(2, TeamInfo());
  std::optional<ReadError> error =
      XMLReader::ParsePlayerDetails(PlayerDoc(Team("a", Players(3)) + Team("b", Players(4)) + Team("c", Players(5))));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), "cricket/schedule/League/team[2]: more teams than the 2 in the list");
  EXPECT_EQ(GC::TeamList[0].PlayerList.size(), 3u);
  EXPECT_EQ(GC::TeamList[1].PlayerList.size(), 4u);

  GC::TeamList.assign(3, TeamInfo());
  EXPECT_FALSE(XMLReader::ParsePlayerDetails(PlayerDoc(Team("a", Players(3)))));
  EXPECT_TRUE(GC::TeamList[2].PlayerList.empty());  // fewer teams: the rest stay without players
}

TEST_F(TeamReaders, AMissingPlayerResourceLeavesTheTeamsWithoutPlayers) {
  // Copied into a string at once, since the pointer from getenv may not outlive the setenv below.
  std::string assets = std::getenv("VC_ASSETS");
  setenv("VC_ASSETS", "/nonexistent", 1);
  std::optional<ReadError> error = XMLReader::ParsePremierLeagueTeams(kTwoTeams);
  // Put back before the first assertion: a failing ASSERT leaves the test at once, and later tests
  // would then find no resources.
  setenv("VC_ASSETS", assets.c_str(), 1);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->where, "Teams/PremierLeagueTeams");
  EXPECT_FALSE(XMLReader::xmlAsset.has_value());
  // The error concerns the player resource alone; both teams read from the fixture document stay
  // in the list.
  ASSERT_EQ(GC::TeamList.size(), 2u);
  EXPECT_TRUE(GC::TeamList[0].PlayerList.empty());
}

TEST_F(TeamReaders, TheMenuLoaderReadsTheShippedLeague) {
  // The component is created by loading the scene, so instance() is asked for only after Load.
  engine.scenes().Register("MainMenu", [](Scene& s) { s.CreateObject("GUIDelta")->AddComponent<GUIDelta>(); });
  engine.scenes().Load("MainMenu");
  GUIDelta* loader = GUIDelta::instance();
  ASSERT_NE(loader, nullptr);
  // One blank team makes it visible that a missing resource neither clears nor replaces the list.
  GC::TeamList.assign(1, TeamInfo());
  loader->GetPremierLeagueTeams("PremierLeagueMatches/NoSuchFile");
  EXPECT_EQ(GC::TeamList.size(), 1u);  // silently unchanged
  GC::PlayModeSelected = PlayMode::PremierLeague;
  loader->GetPremierLeagueTeams("PremierLeagueMatches/PremierLeagueMatches");
  ASSERT_EQ(GC::TeamList.size(), 6u);
  EXPECT_EQ(GC::TeamList[5].PlayerList.size(), 11u);
  GC::PlayModeSelected = PlayMode::QuickPlay;
  // The same resource is passed again, so the difference in the result comes from the method and
  // the play mode.
  loader->GetWorldCupTeams("PremierLeagueMatches/PremierLeagueMatches");
  ASSERT_EQ(GC::TeamList.size(), 6u);
  EXPECT_TRUE(GC::TeamList[0].MatchList.empty());  // quick play rebuilt them from the player details
  EXPECT_EQ(GC::TeamList[0].PlayerList.size(), 11u);
}

}  // namespace
}  // namespace vc
