/*
 * Checks that a match in progress survives being saved as a tagged text document and read back.
 * SetUpMatch fills the static game state, BuildSavedMatchDocument turns it into text, and
 * ParseSavedMatch and LoadGame put it back; Snapshot captures the state so that two moments can be
 * compared. AutoSave picks the preference key from the current play mode and super over side, so
 * these must be set before a save, read or delete. Other tests pin the names and order in the
 * document and the place reported when a damaged one is refused.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"
#include "state/saved_match_document.h"
#include "state_fixture.h"

namespace vc {
namespace {

using GC = GameController;

class SavedMatch : public test::StateTest {};

TEST_F(SavedMatch, TheKeyFollowsThePlayMode) {
  // Mode 4 appends the side to its key, so batting and bowling super overs are stored apart, and
  // an empty side leaves the bare "SuperOver". Modes 6 and 9 have no key, which the empty string
  // stands for.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "bat", "Exhibition"},
      {1, "bat", "Tournament"},
      {2, "bat", "Tour-PremierLeague"},
      {3, "bat", "Tour-WC"},
      {4, "bat", "SuperOverbat"},
      {4, "bowl", "SuperOverbowl"},
      {4, "", "SuperOver"},
      {5, "bat", "SuperChase"},
      {6, "bat", ""},
      {7, "bat", "TestMatch"},
      {9, "bat", ""},
  };
  for (auto [mode, side, key] : cases) {
    GC::PlayModeSelected = static_cast<PlayMode>(mode);
    GC::SuperOverMode = side;
    EXPECT_EQ(AutoSave::GenerateFileName(), key) << mode << " " << side;
  }
}

TEST_F(SavedMatch, EachModeSeesOnlyItsOwnSave) {
  SetUpMatch(PlayMode::QuickPlay);
  AutoSave::SaveInGameMatch();
  std::string quickPlay = ProtectedPrefs::GetString("Exhibition");
  // Without this check the comparison below would also pass if nothing had been saved, since
  // ReadFile returns an empty text when there is no save.
  ASSERT_FALSE(quickPlay.empty());
  EXPECT_EQ(AutoSave::ReadFile(), quickPlay);
  GC::PlayModeSelected = PlayMode::PremierLeague;
  EXPECT_EQ(AutoSave::ReadFile(), "");
  // The delete acts on the key of the current mode. The quick play save must still be there when
  // the mode is switched back.
  AutoSave::DeleteFile();  // nothing there: nothing changes
  GC::PlayModeSelected = PlayMode::QuickPlay;
  EXPECT_EQ(AutoSave::ReadFile(), quickPlay);
  AutoSave::DeleteFile();
  EXPECT_EQ(AutoSave::ReadFile(), "");

  SetUpMatch(PlayMode::SuperOver, "bat");
  AutoSave::SaveInGameMatch();
  EXPECT_NE(AutoSave::ReadFile(), "");
  // Clearing the side changes the key from SuperOverbat to SuperOver, so the save just made is no
  // longer found.
  GC::SuperOverMode = "";
  EXPECT_EQ(AutoSave::ReadFile(), "");
}

TEST_F(SavedMatch, TheFirstSaveTakesOnlyItsOwnModesEntryFee) {
  SetUpMatch(PlayMode::QuickPlay);
  // The number in front is the mode's number. Quick play is 0, so its save removes 0Refund and has
  // to leave the marks of modes 2 and 6.
  for (const char* key : {"0Refund", "2Refund", "6Refund"}) ProtectedPrefs::SetInt(key, 5);
  AutoSave::SaveInGameMatch();
  EXPECT_FALSE(ProtectedPrefs::HasKey("0Refund"));
  EXPECT_TRUE(ProtectedPrefs::HasKey("2Refund"));

  GC::PlayModeSelected = PlayMode::Multiplayer;
  std::string before = Snapshot();
  // Multiplayer has no key, so the save must neither take 6Refund nor write under an empty name.
  AutoSave::SaveInGameMatch();
  EXPECT_TRUE(ProtectedPrefs::HasKey("6Refund"));
  EXPECT_FALSE(ProtectedPrefs::HasKey(""));
  // ReadFile looks under the current mode's key, so the mode goes back to quick play just long
  // enough to fetch a valid document.
  GC::PlayModeSelected = PlayMode::QuickPlay;
  std::string document = AutoSave::ReadFile();
  GC::PlayModeSelected = PlayMode::Multiplayer;
  // The document holds a striker index of 3, so a 0 left after both calls shows that nothing was
  // restored. The two calls report it differently: ParseSavedMatch returns no error, while
  // LoadGame returns false.
  GC::StrikerIndex = 0;
  EXPECT_FALSE(AutoSave::ParseSavedMatch(document));
  EXPECT_FALSE(AutoSave::LoadGame());
  EXPECT_EQ(GC::StrikerIndex, 0);  // the multiplayer mode restores nothing
}

TEST_F(SavedMatch, EveryPlayModeReadsBackToTheSameState) {
  // The super over appears twice because its sides have separate keys and the bowling side writes
  // no SuperOverBatting part.
  const std::pair<PlayMode, const char*> modes[] = {
      {PlayMode::QuickPlay, "bat"},  {PlayMode::T20Tournament, "bat"}, {PlayMode::PremierLeague, "bat"},
      {PlayMode::WorldCup, "bat"},   {PlayMode::SuperOver, "bat"},     {PlayMode::SuperOver, "bowl"},
      {PlayMode::SuperChase, "bat"}, {PlayMode::TestMatch, "bat"},
  };
  for (auto [mode, side] : modes) {
    SCOPED_TRACE("mode " + std::to_string(ModeNumber(mode)) + " " + side);
    // The last argument picks one of two sets of values. The first match is saved with set 0, then
    // set 1 replaces it in memory.
    SetUpMatch(mode, side, 0);
    AutoSave::SaveInGameMatch();
    std::string saved = Snapshot();
    // A second match overwrites every saved field (and another pair of teams) before the resume.
    std::string document = AutoSave::ReadFile();
    SetUpMatch(mode, side, 1);
    // If both sets gave the same state, the comparison after the load would pass without anything
    // having been restored.
    ASSERT_NE(Snapshot(), saved);
    // Puts the first match's text under the mode's key again, so the load does not depend on what
    // the second setup left in the preferences.
    AutoSave::WriteFile(document);
    ASSERT_TRUE(AutoSave::LoadGame());
    EXPECT_EQ(Snapshot(), saved);
    // Building the document again from the loaded state must give the same text, character for
    // character. This also catches a stored field that Snapshot does not cover.
    EXPECT_EQ(BuildSavedMatchDocument(), document);
  }
}

// The child tags of the first element `tag` (after `after`), in order.
std::vector<std::string> Tags(const std::string& document, const std::string& tag, const std::string& after = "") {
  // The 2 added to the tag's length covers its angle brackets, so from is the first character of
  // the content. An empty after is found at position 0, which makes the search start at the
  // beginning of the document.
  size_t from = document.find("<" + tag + ">", document.find(after)) + tag.size() + 2;
  std::string body = document.substr(from, document.find("</" + tag + ">", from) - from);
  std::vector<std::string> out;
  // The pattern matches opening tags without attributes. Closing tags have a slash and player
  // elements have a space after the name, so neither is collected: "<a>1</a><b>2</b>" gives a and
  // b. The suffix becomes a new string before body is replaced, so the match is not read after its
  // text is gone.
  for (std::smatch m; std::regex_search(body, m, std::regex("<([A-Za-z0-9]+)>")); body = m.suffix())
    out.push_back(m[1]);
  return out;
}

std::vector<std::string> Attributes(const std::string& document, const std::string& side) {
  // The search passes <players> first because the team totals under <teams> also use the side's
  // name as a tag. It then stops at the side's first player.
  size_t from = document.find("<player ", document.find("<" + side + ">", document.find("<players>")));
  std::string player = document.substr(from, document.find("/>", from) - from);
  std::vector<std::string> out;
  // A name counts only when a space precedes it and =" follows it, so the words in a value such as
  // Status="not out 0" are not taken for attributes.
  for (std::smatch m; std::regex_search(player, m, std::regex(" ([A-Za-z0-9]+)=\"")); player = m.suffix())
    out.push_back(m[1]);
  return out;
}

using Names = std::vector<std::string>;

TEST_F(SavedMatch, TheDocumentKeepsItsExactNamesAndOrder) {
  SetUpMatch(PlayMode::TestMatch);
  GC::TeamList[GC::myTeamIndex].CaptainIndex = 0;  // the keeper captains: both marks on the first player
  std::string document = BuildSavedMatchDocument();
  EXPECT_EQ(document.substr(0, 24), "<SavedDetail><controller");
  EXPECT_EQ(document.substr(document.size() - 14), "</SavedDetail>");
  // The names are the stored format, odd spellings such as wickerKeeperIndex included, and
  // BowlerSide and bowlerSide are two separate elements. A document without an expected element is
  // refused, so renaming one here and in the writer would make existing saves unreadable.
  EXPECT_EQ(Tags(document, "controller"), (Names{"currentPageIndex",
                                                 "myTeamIndex",
                                                 "opponentTeamIndex",
                                                 "oversSelectedIndex",
                                                 "MyTeamStateIndex",
                                                 "OppTeamStateIndex",
                                                 "meFirstBatting",
                                                 "BattingTeamIndex",
                                                 "BowlingTeamIndex",
                                                 "StrikerIndex",
                                                 "NonStrikerIndex",
                                                 "CurrentBowlerIndex",
                                                 "wickerKeeperIndex",
                                                 "difficultyMode",
                                                 "ConfidenceVal",
                                                 "fielderChangeIndex",
                                                 "computerFielderChangeIndex",
                                                 "HattrickBall",
                                                 "currentInnings",
                                                 "RunsInAOver",
                                                 "WideInAOver",
                                                 "DotInAOver",
                                                 "NewOver",
                                                 "InBetweenOvers",
                                                 "TournamentSixes",
                                                 "TournamentStage",
                                                 "BowlerSide",
                                                 "ballUpdate",
                                                 "ballListInfo",
                                                 "ballExtras",
                                                 "simulatedBallAngle",
                                                 "simulatedBallHorizontalSpeed",
                                                 "simulatedBallProjectileHeight",
                                                 "simulatedBallSpotLength",
                                                 "simulatedBallSwingValue",
                                                 "simulatedBallSpinValue",
                                                 "currentBowlerType",
                                                 "currentBowlerHand",
                                                 "bowlerSide",
                                                 "ballScoreData",
                                                 "noOfBallDataSetted",
                                                 "strikerScore",
                                                 "strikerBallPlayed",
                                                 "runnerScore",
                                                 "runnerBallPlayed"}));
  EXPECT_EQ(Tags(document, "gamemodel"),
            (Names{"currentBall", "runsScoredInOver", "WicketsInOver", "maxRunsReached", "maxWidesReached",
                   "currentPartnership", "fourInOver", "sixInOver", "maxSixes"}));
  // Both sides share this list except for the ninth name, index 8, which is replaced below before
  // the opponent is checked.
  Names totals{"currentMatchScores",  "currentMatchBalls",    "currentMatchWickets",  "currentMatchExtras",
               "currentMatchLbs",     "currentMatchByes",     "currentMatchNoBall",   "currentMatchWide",
               "myteamDRS",           "currentMatchWickets1", "currentMatchWickets2", "currentMatchScores1",
               "currentMatchScores2", "currentMatchBalls1",   "currentMatchBalls2",   "isDeclared1",
               "isDeclared2"};
  EXPECT_EQ(Tags(document, "myteam", "<teams>"), totals);
  totals[8] = "oppteamDRS";
  EXPECT_EQ(Tags(document, "oppteam", "<teams>"), totals);
  // These follow the personal details of a player. The first two are marks that are written just
  // for the keeper and the captain; the first player is both here, so they appear.
  Names figures{"isKeeper",
                "isCaptain",
                "ConfidenceVal",
                "LoftMeterFill",
                "reachedHalfCentury",
                "reachedCentury",
                "Status",
                "RunsScored",
                "BallsPlayed",
                "Fours",
                "Sixes",
                "FOW",
                "RunsGiven",
                "BallsBowled",
                "Maiden",
                "Wicket",
                "maxBallInMatch",
                "WicketsInBallCount",
                "Status1",
                "Status2",
                "RunsScored1",
                "RunsScored2",
                "BallsPlayed1",
                "BallsPlayed2",
                "Fours1",
                "Fours2",
                "Sixes1",
                "Sixes2",
                "FOW1",
                "FOW2",
                "TMreachedHalfCentury1",
                "TMreachedCentury1",
                "TMreachedHalfCentury2",
                "TMreachedCentury2",
                "RunsGiven1",
                "BallsBowled1",
                "Wicket1",
                "RunsGiven2",
                "BallsBowled2",
                "Wicket2",
                "Maiden1",
                "Maiden2"};
  Names mine{"name", "jersey", "battingHand", "bowlingHand", "bowlingStyle", "bowlingRank"};
  mine.insert(mine.end(), figures.begin(), figures.end());
  EXPECT_EQ(Attributes(document, "myteam"), mine);
  EXPECT_NE(document.find(" isKeeper=\"1\" isCaptain=\"1\" ConfidenceVal="), std::string::npos);
  // The attributes end with a space before the closing slash, and the next player follows with
  // nothing in between.
  EXPECT_NE(document.find(" Maiden2=\"7\" /><player name="), std::string::npos);
  EXPECT_EQ(Tags(document, "Game"), (Names{"FreeHit", "BIndex"}));
  EXPECT_EQ(
      Tags(document, "TestMatch"),
      (Names{"ballsBowledPerDay", "TMBatting0", "TMBowling0", "TMBatting1", "TMBowling1", "currentSession",
             "currentDay", "AIFirstInningsDeclareRuns", "AIFirstInningsDeclareBalls", "AiFirstInngsLeadDeclareRuns",
             "AiTargetDeclareRuns", "totalWickets", "TMTotalOvers", "followOnTarget"}));
  // The number of innings pairs depends on currentInnings. With index 1 there are two pairs, 4
  // names beside the 10 fixed ones, which makes 14; index 3 gives four pairs, 8 names, and so 18.
  GC::currentInnings = 3;
  EXPECT_EQ(Tags(BuildSavedMatchDocument(), "TestMatch").size(), 18u);  // four innings pairs
}

TEST_F(SavedMatch, ValuesTakeTheirStoredForms) {
  SetUpMatch(PlayMode::SuperOver, "bat");
  // With the partnership display off, the striker and runner elements are left out, so
  // noOfBallDataSetted becomes the last element of the controller, as one of the parts below
  // expects.
  GC::canShowPartnerShip = false;
  // -1 is stored as it is and is a legal value here, unlike the -2 that the damage test has
  // refused.
  GC::noBallFacedBatsmanId = -1;
  GC::BowlerSide.clear();
  AutoSave::ballextras.clear();
  GC::TeamList[GC::opponentTeamIndex].KeeperIndex = 2;
  std::string document = BuildSavedMatchDocument();
  // Together these fix the text forms: truth values as True and False, the difficulty as a
  // lower-case word, floats with a point, and empty lists as elements with no content.
  for (const char* part :
       {"<difficultyMode>hard</difficultyMode>", "<HattrickBall>True</HattrickBall><currentInnings>1</currentInnings>",
        "<BowlerSide></BowlerSide>", "<ballExtras></ballExtras>", "<BIndex>-1</BIndex>", "<FreeHit>True</FreeHit>",
        "<noOfBallDataSetted>20</noOfBallDataSetted></controller>", "ConfidenceVal=\"0.5\" LoftMeterFill=\"0.1\"",
        "<SuperOverBatting><SOtotFour>4</SOtotFour>", "<SOLevID>7</SOLevID></SuperOverBatting></SavedDetail>"})
    EXPECT_NE(document.find(part), std::string::npos) << part;
  EXPECT_EQ(document.find("strikerScore"), std::string::npos);
  EXPECT_EQ(document.find("TestMatch"), std::string::npos);
  EXPECT_EQ(document.find("SuperChase"), std::string::npos);
  // The opponent's players carry no bowlingRank, and only its keeper the keeper's mark.
  std::string opponent = document.substr(document.find("<players><myteam>"));
  opponent = opponent.substr(opponent.find("<oppteam>"));
  EXPECT_EQ(opponent.find("bowlingRank"), std::string::npos);
  // An opponent has five personal details, since bowlingRank is missing, and its first player has
  // neither mark. Index 5 is therefore already the first common figure.
  EXPECT_EQ(Attributes(document, "oppteam")[5], "ConfidenceVal");
  // The word has 8 letters, so removing all its occurrences shortens the text by 8 exactly when
  // there is one.
  EXPECT_EQ(std::regex_replace(opponent, std::regex("isKeeper"), "").size(), opponent.size() - 8) << "one mark";

  // The batting figures belong to the batting side alone, so changing the side must drop the whole
  // element.
  GC::SuperOverMode = "bowl";
  EXPECT_EQ(BuildSavedMatchDocument().find("SuperOverBatting"), std::string::npos);
}

TEST_F(SavedMatch, OptionalPartsKeepTheirFields) {
  SetUpMatch(PlayMode::QuickPlay);
  std::string document = BuildSavedMatchDocument();
  // Removes every part that a reader has to do without. Unlike the other elements, these must not
  // cause an error when they are missing.
  for (const char* optional : {"<strikerScore>[^<]*</strikerScore>", "<strikerBallPlayed>[^<]*</strikerBallPlayed>",
                               "<runnerScore>[^<]*</runnerScore>", "<runnerBallPlayed>[^<]*</runnerBallPlayed>",
                               "<myteamDRS>[^<]*</myteamDRS>", "<oppteamDRS>[^<]*</oppteamDRS>", "<Game>.*</Game>",
                               " isKeeper=\"1\"", " isCaptain=\"1\""})
    document = std::regex_replace(document, std::regex(optional), "");
  // What the document says of the opponent's shirt numbers and of the player's bowling styles is ignored.
  document = std::regex_replace(document, std::regex(" jersey=\"[0-9]+\""), " jersey=\"77\"");
  document = std::regex_replace(document, std::regex(" bowlingStyle=\"[^\"]*\""), " bowlingStyle=\"Lobs\"");
  TeamInfo& mine = GC::TeamList[GC::myTeamIndex];
  TeamInfo& theirs = GC::TeamList[GC::opponentTeamIndex];
  // These values differ from the saved ones, so a field that the reader writes to, or resets to a
  // default, would show up in the checks below.
  mine.noofDRSLeft = 9, GC::strikerPartnershipRuns = 99, GC::isFreeHitBall = false, GC::noBallFacedBatsmanId = 7;
  mine.KeeperIndex = 4, mine.CaptainIndex = 4, mine.PlayerList[4].isKeeper = mine.PlayerList[4].isCaptain = true;
  mine.PlayerList[4].BowlerList.Style = "Leg breaks";
  theirs.PlayerList[2].jerseyNo = "12";
  ASSERT_FALSE(AutoSave::ParseSavedMatch(document));
  // Missing partnership elements switch the display off, but the partnership runs already in
  // memory stay at 99.
  EXPECT_FALSE(GC::canShowPartnerShip);
  EXPECT_EQ(GC::strikerPartnershipRuns, 99);
  EXPECT_EQ(mine.noofDRSLeft, 9);
  EXPECT_FALSE(GC::isFreeHitBall);
  EXPECT_EQ(GC::noBallFacedBatsmanId, 7);
  EXPECT_EQ(mine.KeeperIndex, 4);  // the indices stay, the flags clear
  EXPECT_EQ(mine.CaptainIndex, 4);
  // The marks are cleared for a player whose element lacks them, because absence means no. The two
  // team indices are set when a mark is found, so without one they keep the old 4.
  EXPECT_FALSE(mine.PlayerList[4].isKeeper || mine.PlayerList[4].isCaptain);
  EXPECT_EQ(mine.PlayerList[4].BowlerList.Style, "Leg breaks");
  // The two sides treat these fields in opposite ways. The player's team takes the shirt number 77
  // and keeps its own bowling style; the opponent keeps shirt 12 and takes the style from the
  // document.
  EXPECT_EQ(mine.PlayerList[4].jerseyNo, "77");
  EXPECT_EQ(theirs.PlayerList[2].jerseyNo, "12");
  EXPECT_EQ(theirs.PlayerList[2].BowlerList.Style, "Lobs");
}

// One way to spoil a good document, with the result expected of it. The name goes into the trace
// of a failing check, and apply gets the intact text, so the cases do not build on one another.
struct Damage {
  const char* what;
  std::function<std::string(const std::string&)> apply;
  std::string where;    // the start of the error's place
  bool damaged = true;  // false: sound in itself, it only does not fit the teams
};

// Changes the first occurrence. A text that is not found fails the test, so a change of format
// cannot quietly turn a damage case into an intact document.
std::string Replace(const std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

TEST_F(SavedMatch, ADamagedDocumentChangesNothingAndCountsAsNone) {
  // Several cases sit just outside what is accepted. Innings run from 0 to 3, so 4 is refused; a
  // side has eleven players with indices 0 to 10, so a striker of 11 is refused; and the batting
  // side must be one of the two that play, so 5 is refused where 4 stands. A decimal comma, a Yes
  // for True and an unknown difficulty word are errors too, not defaults.
  const Damage damages[] = {
      {"an empty text", [](auto&) { return std::string(); }, "SavedDetail"},
      {"cut at the half", [](auto& d) { return d.substr(0, d.size() / 2); }, "SavedDetail"},
      {"cut by one character", [](auto& d) { return d.substr(0, d.size() - 1); }, "SavedDetail"},
      {"cut before the players", [](auto& d) { return d.substr(0, d.find("<players>")) + "</SavedDetail>"; },
       "SavedDetail/players"},
      {"an element missing", [](auto& d) { return Replace(d, "<StrikerIndex>3</StrikerIndex>", ""); },
       "SavedDetail/controller/StrikerIndex"},
      {"an attribute missing", [](auto& d) { return Replace(d, " RunsScored=\"10\"", ""); },
       "SavedDetail/players/myteam/player[0]@RunsScored"},
      {"an integer that is not", [](auto& d) { return Replace(d, ">1</currentInnings>", ">one</currentInnings>"); },
       "SavedDetail/controller/currentInnings"},
      {"a truth value that is not", [](auto& d) { return Replace(d, ">True</HattrickBall>", ">Yes</HattrickBall>"); },
       "SavedDetail/controller/HattrickBall"},
      {"a float that is not", [](auto& d) { return Replace(d, "ConfidenceVal=\"0.5\"", "ConfidenceVal=\"0,5\""); },
       "SavedDetail/players/myteam/player[0]@ConfidenceVal"},
      {"an unknown difficulty", [](auto& d) { return Replace(d, ">hard<", ">insane<"); },
       "SavedDetail/controller/difficultyMode"},
      {"a valueless attribute", [](auto& d) { return Replace(d, " Status=\"not out 0\"", " Status"); },
       "SavedDetail/players/myteam/player[0]"},
      {"an innings out of range", [](auto& d) { return Replace(d, ">1</currentInnings>", ">4</currentInnings>"); },
       "SavedDetail/controller/currentInnings"},
      {"a striker who is not in the side",
       [](auto& d) { return Replace(d, ">3</StrikerIndex>", ">11</StrikerIndex>"); },
       "SavedDetail/controller/StrikerIndex"},
      {"a batting side that is not playing",
       [](auto& d) { return Replace(d, ">4</BattingTeamIndex>", ">5</BattingTeamIndex>"); },
       "SavedDetail/controller/BattingTeamIndex"},
      {"a free-hit batsman out of range", [](auto& d) { return Replace(d, ">3</BIndex>", ">-2</BIndex>"); },
       "SavedDetail/Game/BIndex"},
      {"a field preset out of range",
       [](auto& d) { return Replace(d, ">12</fielderChangeIndex>", ">26</fielderChangeIndex>"); },
       "SavedDetail/controller/fielderChangeIndex"},
      {"an extra closing tag", [](auto& d) { return Replace(d, "</Game>", "</Game></x></y></z>"); }, "offset"},
      {"a team that is not in the list",
       [](auto& d) {
         // The batting side changes along with the opponent, so the document still agrees with
         // itself. What remains wrong is that the list has no team 9, and the error has to name
         // the opponent's index.
         return Replace(Replace(d, ">4</opponentTeamIndex>", ">9</opponentTeamIndex>"), ">4</BattingTeamIndex>",
                        ">9</BattingTeamIndex>");
       },
       "SavedDetail/controller/opponentTeamIndex", false},
      {"more players than the team holds",
       [](auto& d) {
         // Repeats the first player's element in front of itself; the 2 takes in its closing "/>".
         // The element is well formed, but the side now has one player too many.
         size_t first = d.find("<player ", d.find("<players>"));
         return d.substr(0, first) + d.substr(first, d.find("/>", first) + 2 - first) + d.substr(first);
       },
       "SavedDetail/players/myteam", false},
  };
  SetUpMatch(PlayMode::QuickPlay);
  std::string document = BuildSavedMatchDocument();
  std::string before = Snapshot();
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::string text = damage.apply(document);
    AutoSave::WriteFile(text);
    // Emptied for each case, so the message found further down comes from this document and not
    // from an earlier one.
    Log::ClearRecent();
    // ReadFile hides a damaged text as if there were no save. The two cases that merely do not fit
    // the teams are still returned, and they are refused later, when they are parsed.
    EXPECT_EQ(AutoSave::ReadFile().empty(), damage.damaged);
    std::optional<ReadError> error = AutoSave::ParseSavedMatch(text);
    // The test stops here without an error, because the lines below read through the optional.
    ASSERT_TRUE(error);
    // Only the start is compared. The stray closing tags are reported by an offset into the text,
    // and the case leaves its number open.
    EXPECT_EQ(error->where.substr(0, damage.where.size()), damage.where) << error->message();
    EXPECT_FALSE(error->what.empty());
    EXPECT_NE(Log::Recent().find(error->message()), std::string::npos);
    EXPECT_FALSE(AutoSave::LoadGame());
    EXPECT_EQ(Snapshot(), before);
  }
  // The untouched document must load in the same setting, which shows that the refusals above came
  // from the edits.
  AutoSave::WriteFile(document);
  EXPECT_TRUE(AutoSave::LoadGame());
}

TEST_F(SavedMatch, TestMatchInningsPairsMustNamePlayingTeams) {
  SetUpMatch(PlayMode::TestMatch);
  std::string document = BuildSavedMatchDocument();
  std::string before = Snapshot();
  // The first setup has team 4 bowling in this innings. Team 0 is a well-formed number but is not
  // one of the two playing, so the pair is refused and the error names the exact element. The test
  // match mode is needed because other modes do not write this part.
  std::optional<ReadError> error =
      AutoSave::ParseSavedMatch(Replace(document, "<TMBowling1>4</TMBowling1>", "<TMBowling1>0</TMBowling1>"));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->where, "SavedDetail/TestMatch/TMBowling1");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavedMatch, NoSaveWithoutThePlayingTeams) {
  SetUpMatch(PlayMode::QuickPlay);
  GC::opponentTeamIndex = 6;
  // The refusal shows in two ways: no entry appears under the quick play key, and the log says
  // that the match was not saved.
  AutoSave::SaveInGameMatch();
  EXPECT_FALSE(ProtectedPrefs::HasKey("Exhibition"));
  EXPECT_NE(Log::Recent().find("not saved"), std::string::npos);
}

}  // namespace
}  // namespace vc
