/*
 * Turns a match in progress into a SavedDetail XML text and back. Static tables pair element and
 * attribute names with the fields they stand for, and writer and reader walk the same tables,
 * which keeps the two directions in step. Reading has two phases: a Reader parses and checks the
 * text into a list of pending writes, keeping the first error, and the state changes only when
 * those writes are committed afterwards. The selected play mode decides which parts are written
 * and expected. It is not in the text, so it must be set to the saved match's mode before reading.
 */
#include "state/saved_match_document.h"

#include "platform/core/format.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/numbers.h"
#include "state/auto_save.h"
#include "state/game_controller.h"
#include "state/xml.h"

namespace vc {
namespace {

using GC = GameController;
using AS = AutoSave;

// A field of the state and the value read for it; the alternatives match one for one.
using FieldRef = std::variant<int*, bool*, float*, std::string*, DifficultyMode*>;
using FieldValue = std::variant<int, bool, float, std::string, DifficultyMode>;

// What an index must name when it is read back.
enum class Range {
  any,
  myTeam,          // a position in TeamList
  opponentTeam,    // a position in TeamList
  battingSide,     // one of the two playing teams
  bowlingSide,     // one of the two playing teams
  side,            // one of the two playing teams
  batter,          // a player of the batting side
  bowler,          // a player of the bowling side
  freeHitBatter,   // -1 or a player of the batting side
  overs,           // an entry of GameController::Overs
  preset,          // a field preset 1..25
  computerPreset,  // 0..25, 0 meaning preset 1
  innings,         // 0..3
};

// Ties one element of the document to one field of the static state. The range is checked on
// reading and for int fields only; the writer does not look at it.
struct Row {
  std::string_view name;
  FieldRef field;
  Range range = Range::any;
};

// The order of the rows matters for reading. InRange remembers the team and side indexes as they
// pass and judges later rows by them: the two team indexes must come before the batting and
// bowling sides, and those before the striker, bowler and keeper rows. With StrikerIndex above
// BattingTeamIndex, the striker could be checked against the wrong squad. BowlerSide and
// bowlerSide are two separate fields whose names differ only in case.
const std::vector<Row>& ControllerRows() {
  static const std::vector<Row> rows = {
      {"currentPageIndex", &GC::currentPageIndex},
      {"myTeamIndex", &GC::myTeamIndex, Range::myTeam},
      {"opponentTeamIndex", &GC::opponentTeamIndex, Range::opponentTeam},
      {"oversSelectedIndex", &GC::oversSelectedIndex, Range::overs},
      {"MyTeamStateIndex", &GC::MyTeamStateIndex},
      {"OppTeamStateIndex", &GC::OppTeamStateIndex},
      {"meFirstBatting", &GC::meFirstBatting},
      {"BattingTeamIndex", &GC::BattingTeamIndex, Range::battingSide},
      {"BowlingTeamIndex", &GC::BowlingTeamIndex, Range::bowlingSide},
      {"StrikerIndex", &GC::StrikerIndex, Range::batter},
      {"NonStrikerIndex", &GC::NonStrikerIndex, Range::batter},
      {"CurrentBowlerIndex", &GC::CurrentBowlerIndex, Range::bowler},
      {"wickerKeeperIndex", &GC::wickerKeeperIndex, Range::bowler},
      {"difficultyMode", &GC::difficultyMode},
      {"ConfidenceVal", &GC::ConfidenceVal},
      {"fielderChangeIndex", &GC::fielderChangeIndex, Range::preset},
      {"computerFielderChangeIndex", &GC::computerFielderChangeIndex, Range::computerPreset},
      {"HattrickBall", &GC::HattrickBall},
      {"currentInnings", &GC::currentInnings, Range::innings},
      {"RunsInAOver", &GC::RunsInAOver},
      {"WideInAOver", &GC::WideInAOver},
      {"DotInAOver", &GC::DotInAOver},
      {"NewOver", &GC::NewOver},
      {"InBetweenOvers", &GC::InBetweenOvers},
      {"TournamentSixes", &GC::TournamentSixes},
      {"TournamentStage", &GC::TournamentStage},
      {"BowlerSide", &GC::BowlerSide},
      {"ballUpdate", &AS::ballUpdate},
      {"ballListInfo", &AS::ballListInfo},
      {"ballExtras", &AS::ballextras},
      {"simulatedBallAngle", &AS::simulatedBallAngle},
      {"simulatedBallHorizontalSpeed", &AS::simulatedBallHorizontalSpeed},
      {"simulatedBallProjectileHeight", &AS::simulatedBallProjectileHeight},
      {"simulatedBallSpotLength", &AS::simulatedBallSpotLength},
      {"simulatedBallSwingValue", &AS::simulatedBallSwingValue},
      {"simulatedBallSpinValue", &AS::simulatedBallSpinValue},
      {"currentBowlerType", &AS::currentBowlerType},
      {"currentBowlerHand", &AS::currentBowlerHand},
      {"bowlerSide", &AS::bowlerSide},
      {"ballScoreData", &AS::ballScoreData},
      {"noOfBallDataSetted", &AS::noOfBallDataSetted},
  };
  return rows;
}

// Written while canShowPartnerShip is true; each one present sets it on reading, each one absent clears it.
const std::vector<Row>& PartnershipRows() {
  static const std::vector<Row> rows = {
      {"strikerScore", &GC::strikerPartnershipRuns},
      {"strikerBallPlayed", &GC::strikerPartnershipBall},
      {"runnerScore", &GC::NonstrikerPartnershipRuns},
      {"runnerBallPlayed", &GC::NonstrikerPartnershipBall},
  };
  return rows;
}

const std::vector<Row>& GameModelRows() {
  static const std::vector<Row> rows = {
      {"currentBall", &AS::currentBall},
      {"runsScoredInOver", &AS::runsScoredInOver},
      {"WicketsInOver", &AS::WicketsInOver},
      {"maxRunsReached", &AS::maxRunsReached},
      {"maxWidesReached", &AS::maxWidesReached},
      {"currentPartnership", &AS::currentPartnership},
      {"fourInOver", &AS::fourInOver},
      {"sixInOver", &AS::sixInOver},
      {"maxSixes", &AS::maxSixes},
  };
  return rows;
}

// BIndex may be -1; otherwise it must fit the batting side named in the controller section, so
// that section has to be read first.
const std::vector<Row>& FreeHitRows() {
  static const std::vector<Row> rows = {
      {"FreeHit", &GC::isFreeHitBall},
      {"BIndex", &GC::noBallFacedBatsmanId, Range::freeHitBatter},
  };
  return rows;
}

const std::vector<Row>& SuperOverRows() {
  static const std::vector<Row> rows = {
      {"SOtotFour", &GC::totalFours},        {"SOtotSix", &GC::totalSixes}, {"SOtotContFour", &GC::continousBoundaries},
      {"SOtotContSix", &GC::continousSixes}, {"SOLevID", &GC::LevelId},
  };
  return rows;
}

// SCLevelID is checked as an index into Overs. The field totalOvers is also saved by the Test
// match table under another name; the two sections belong to different play modes, so they do not
// meet in one document.
const std::vector<Row>& SuperChaseRows() {
  static const std::vector<Row> rows = {
      {"SCTotalOvers", &GC::totalOvers},
      {"SCTarget", &GC::TargetToChase},
      {"SCLevelID", &GC::CTLevelId, Range::overs},
      {"SCSubLevelID", &GC::CTSubLevelCompleted},
  };
  return rows;
}

// The Test match section after its innings pairs.
const std::vector<Row>& TestMatchRows() {
  static const std::vector<Row> rows = {
      {"currentSession", &GC::currentSession},
      {"currentDay", &GC::currentDay},
      {"AIFirstInningsDeclareRuns", &GC::AIFirstInningsDeclareRuns},
      {"AIFirstInningsDeclareBalls", &GC::AIFirstInningsDeclareBalls},
      {"AiFirstInngsLeadDeclareRuns", &GC::AiFirstInngsLeadDeclareRuns},
      {"AiTargetDeclareRuns", &GC::AiTargetDeclareRuns},
      {"totalWickets", &GC::totalWickets},
      {"TMTotalOvers", &GC::totalOvers},
      {"followOnTarget", &GC::followOnTarget},
  };
  return rows;
}

// Like Row, but with a pointer to member, because the same table serves both teams. Bind joins it
// with a team to give an ordinary field reference.
struct TeamRow {
  std::string_view name;
  std::variant<int TeamInfo::*, bool TeamInfo::*> member;
};

const std::vector<TeamRow>& TeamRows() {
  static const std::vector<TeamRow> rows = {
      {"currentMatchScores", &TeamInfo::currentMatchScores},   {"currentMatchBalls", &TeamInfo::currentMatchBalls},
      {"currentMatchWickets", &TeamInfo::currentMatchWickets}, {"currentMatchExtras", &TeamInfo::currentMatchExtras},
      {"currentMatchLbs", &TeamInfo::currentMatchLbs},         {"currentMatchByes", &TeamInfo::currentMatchbyes},
      {"currentMatchNoBall", &TeamInfo::currentMatchNoball},   {"currentMatchWide", &TeamInfo::currentMatchWideBall},
  };
  return rows;
}

// Written and read after the DRS count, in the Test match only.
const std::vector<TeamRow>& TeamTestRows() {
  static const std::vector<TeamRow> rows = {
      {"currentMatchWickets1", &TeamInfo::TMcurrentMatchWickets1},
      {"currentMatchWickets2", &TeamInfo::TMcurrentMatchWickets2},
      {"currentMatchScores1", &TeamInfo::TMcurrentMatchScores1},
      {"currentMatchScores2", &TeamInfo::TMcurrentMatchScores2},
      {"currentMatchBalls1", &TeamInfo::TMcurrentMatchBalls1},
      {"currentMatchBalls2", &TeamInfo::TMcurrentMatchBalls2},
      {"isDeclared1", &TeamInfo::isDeclared1},
      {"isDeclared2", &TeamInfo::isDeclared2},
  };
  return rows;
}

FieldRef Bind(TeamInfo& team, const std::variant<int TeamInfo::*, bool TeamInfo::*>& member) {
  return std::visit([&team](auto m) -> FieldRef { return &(team.*m); }, member);
}

// Which side's players carry (or are read for) a player attribute.
enum class Side { both, mine, theirs };

using PlayerMember =
    std::variant<std::string PlayerInfo::*, float PlayerInfo::*, bool PlayerInfo::*, std::string BatsmenInfo::*,
                 int BatsmenInfo::*, std::string BowlerInfo::*, int BowlerInfo::*>;

// The sides for writing and reading may differ, but an attribute read for a side must also be
// written for it, as Attribute fails when it is missing. The jersey is written for both squads and
// read only for mine; bowlingRank is written and read for mine only.
struct PlayerRow {
  std::string_view name;
  PlayerMember member;
  Side written = Side::both;
  Side read = Side::both;
};

// Takes the owning class out of a pointer-to-member type: int BowlerInfo::* gives BowlerInfo. The
// primary template has no definition, so a type of another shape fails to compile.
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Owner = C;
};

FieldRef Bind(PlayerInfo& player, const PlayerMember& member) {
  return std::visit(
      [&player](auto m) -> FieldRef {
        using Owner = typename MemberOf<decltype(m)>::Owner;
        // A PlayerInfo holds its batting and bowling records as members, so the owner type decides
        // which of three objects the member pointer is applied to. The choice is made at compile
        // time, since the branches not taken would not type-check.
        if constexpr (std::is_same_v<Owner, PlayerInfo>)
          return &(player.*m);
        else if constexpr (std::is_same_v<Owner, BatsmenInfo>)
          return &(player.BatsmanList.*m);
        else
          return &(player.BowlerList.*m);
      },
      member);
}

// The attributes before the keeper and captain marks.
const std::vector<PlayerRow>& PlayerHeadRows() {
  static const std::vector<PlayerRow> rows = {
      {"name", &PlayerInfo::PlayerName},
      {"jersey", &PlayerInfo::jerseyNo, Side::both, Side::mine},
      {"battingHand", &BatsmenInfo::BattingHand},
      {"bowlingHand", &BowlerInfo::BowlingHand},
      {"bowlingStyle", &BowlerInfo::Style, Side::both, Side::theirs},
      {"bowlingRank", &BowlerInfo::bowlingRank, Side::mine, Side::mine},
  };
  return rows;
}

const std::vector<PlayerRow>& PlayerTailRows() {
  static const std::vector<PlayerRow> rows = {
      {"ConfidenceVal", &PlayerInfo::ConfidenceVal},
      {"LoftMeterFill", &PlayerInfo::LoftMeterFillVal},
      {"reachedHalfCentury", &PlayerInfo::reachedHalfCentury},
      {"reachedCentury", &PlayerInfo::reachedCentury},
      {"Status", &BatsmenInfo::Status},
      {"RunsScored", &BatsmenInfo::RunsScored},
      {"BallsPlayed", &BatsmenInfo::BallsPlayed},
      {"Fours", &BatsmenInfo::Fours},
      {"Sixes", &BatsmenInfo::Sixes},
      {"FOW", &BatsmenInfo::FOW},
      {"RunsGiven", &BowlerInfo::RunsGiven},
      {"BallsBowled", &BowlerInfo::BallsBowled},
      {"Maiden", &BowlerInfo::Maiden},
      {"Wicket", &BowlerInfo::Wicket},
      {"maxBallInMatch", &BowlerInfo::maxBallInMatch},
      {"WicketsInBallCount", &BowlerInfo::WicketsInBallCount},
  };
  return rows;
}

const std::vector<PlayerRow>& PlayerTestRows() {
  static const std::vector<PlayerRow> rows = {
      {"Status1", &BatsmenInfo::TMStatus1},
      {"Status2", &BatsmenInfo::TMStatus2},
      {"RunsScored1", &BatsmenInfo::TMRunsScored1},
      {"RunsScored2", &BatsmenInfo::TMRunsScored2},
      {"BallsPlayed1", &BatsmenInfo::TMBallsPlayed1},
      {"BallsPlayed2", &BatsmenInfo::TMBallsPlayed2},
      {"Fours1", &BatsmenInfo::TMFours1},
      {"Fours2", &BatsmenInfo::TMFours2},
      {"Sixes1", &BatsmenInfo::TMSixes1},
      {"Sixes2", &BatsmenInfo::TMSixes2},
      {"FOW1", &BatsmenInfo::TMFOW1},
      {"FOW2", &BatsmenInfo::TMFOW2},
      {"TMreachedHalfCentury1", &PlayerInfo::TMreachedHalfCentury1},
      {"TMreachedCentury1", &PlayerInfo::TMreachedCentury1},
      {"TMreachedHalfCentury2", &PlayerInfo::TMreachedHalfCentury2},
      {"TMreachedCentury2", &PlayerInfo::TMreachedCentury2},
      {"RunsGiven1", &BowlerInfo::TMRunsGiven1},
      {"BallsBowled1", &BowlerInfo::TMBallsBowled1},
      {"Wicket1", &BowlerInfo::TMWicket1},
      {"RunsGiven2", &BowlerInfo::TMRunsGiven2},
      {"BallsBowled2", &BowlerInfo::TMBallsBowled2},
      {"Wicket2", &BowlerInfo::TMWicket2},
      {"Maiden1", &BowlerInfo::TMMaiden1},
      {"Maiden2", &BowlerInfo::TMMaiden2},
  };
  return rows;
}

// Taken from the current selection on writing and on reading alike. With the Test match selected,
// a text saved in another mode fails on the first missing Test row; with another mode selected,
// the extra values of a Test match are passed over.
bool InTestMatch() { return GC::PlayModeSelected == PlayMode::TestMatch; }
bool InSuperOverBatting() { return GC::PlayModeSelected == PlayMode::SuperOver && GC::SuperOverMode == "bat"; }
bool InSuperChase() { return GC::PlayModeSelected == PlayMode::SuperChase; }
bool Applies(Side side, bool mine) { return side == Side::both || side == (mine ? Side::mine : Side::theirs); }

// ---- Writing

void AppendValue(std::string& out, const FieldRef& field) {
  // The type of the field chooses the text form, and ParseAs has to read the same form back. The
  // last branch takes the one remaining alternative, DifficultyMode, so a type added to FieldRef
  // needs its own branch before it, here and there.
  std::visit(
      [&out](auto* value) {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>)
          AppendInt(out, *value);
        else if constexpr (std::is_same_v<T, bool>)
          AppendBool(out, *value);
        else if constexpr (std::is_same_v<T, float>)
          AppendFloat(out, *value);
        else if constexpr (std::is_same_v<T, std::string>)
          out += *value;
        else
          out += DifficultyName(*value);
      },
      field);
}

void AppendElement(std::string& out, std::string_view name, const FieldRef& field) {
  out += '<';
  out += name;
  out += '>';
  AppendValue(out, field);
  out += "</";
  out += name;
  out += '>';
}

void AppendRows(std::string& out, const std::vector<Row>& rows) {
  for (const Row& row : rows) AppendElement(out, row.name, row.field);
}

void AppendSection(std::string& out, std::string_view name, const std::vector<Row>& rows) {
  AppendFormat(out, "<{}>", name);
  AppendRows(out, rows);
  AppendFormat(out, "</{}>", name);
}

void AppendTeam(std::string& out, std::string_view tag, TeamInfo& team, std::string_view drs) {
  AppendFormat(out, "<{}>", tag);
  for (const TeamRow& row : TeamRows()) AppendElement(out, row.name, Bind(team, row.member));
  AppendElement(out, drs, &team.noofDRSLeft);
  if (InTestMatch())
    for (const TeamRow& row : TeamTestRows()) AppendElement(out, row.name, Bind(team, row.member));
  AppendFormat(out, "</{}>", tag);
}

void AppendAttributes(std::string& out, const std::vector<PlayerRow>& rows, PlayerInfo& player, bool mine) {
  for (const PlayerRow& row : rows) {
    if (!Applies(row.written, mine)) continue;
    out += ' ';
    out += row.name;
    out += "=\"";
    AppendValue(out, Bind(player, row.member));
    out += '"';
  }
}

void AppendPlayers(std::string& out, std::string_view tag, TeamInfo& team, bool mine) {
  AppendFormat(out, "<{}>", tag);
  for (size_t i = 0; i < team.PlayerList.size(); ++i) {
    PlayerInfo& player = team.PlayerList[i];
    out += "<player";
    AppendAttributes(out, PlayerHeadRows(), player, mine);
    // The marks follow the team's indexes, not the player's own isKeeper and isCaptain flags.
    // Reading a mark of "1" plans writes for both the index and the flag.
    if (static_cast<int>(i) == team.KeeperIndex) out += " isKeeper=\"1\"";
    if (static_cast<int>(i) == team.CaptainIndex) out += " isCaptain=\"1\"";
    AppendAttributes(out, PlayerTailRows(), player, mine);
    if (InTestMatch()) AppendAttributes(out, PlayerTestRows(), player, mine);
    out += " />";
  }
  AppendFormat(out, "</{}>", tag);
}

void AppendTestMatch(std::string& out) {
  out += "<TestMatch>";
  AppendElement(out, "ballsBowledPerDay", &GC::ballsBowledPerDay);
  // Writes one pair per innings up to the current one, counted from 0, so currentInnings 1 gives
  // the pairs 0 and 1. The cap of 3 is also the highest innings the reader accepts.
  for (int k = 0; k <= std::min(GC::currentInnings, 3); ++k) {
    AppendElement(out, Format("TMBatting{}", k), &GC::BattingTeam[k]);
    AppendElement(out, Format("TMBowling{}", k), &GC::BowlingTeam[k]);
  }
  AppendRows(out, TestMatchRows());
  out += "</TestMatch>";
}

// ---- Reading

struct Write {
  // A pending assignment. Field and value must hold matching alternatives, int* with int or bool*
  // with bool, because Commit fetches the value by the field's type and std::get throws on a
  // mismatch.
  Write(FieldRef f, FieldValue v) : field(f), value(std::move(v)) {}
  FieldRef field;
  FieldValue value;
};

// Parses by the type of the field without touching the field itself: target is there for its type
// alone. A failed parse gives an empty optional, while a string field accepts whatever text it
// gets, empty included. That branch copies the text, because the value is used after the parsed
// document is gone.
std::optional<FieldValue> ParseAs(std::string_view text, const FieldRef& field) {
  return std::visit(
      [text](auto* target) -> std::optional<FieldValue> {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_same_v<T, int>)
          return ParseInt(text);
        else if constexpr (std::is_same_v<T, bool>)
          return ParseBool(text);
        else if constexpr (std::is_same_v<T, float>)
          return ParseFloat(text);
        else if constexpr (std::is_same_v<T, std::string>)
          return FieldValue(std::string(text));
        else
          return ParseDifficulty(text);
      },
      field);
}

const char* FormName(const FieldRef& field) {
  // The order must follow the alternatives of FieldRef, since the index of the held one selects
  // the name: index 2 is float* and gives "a float".
  static constexpr const char* kNames[] = {"an integer", "True or False", "a float", "a text", "a difficulty"};
  return kNames[field.index()];
}

std::string Quoted(std::string_view text) {
  return text.size() <= 40 ? Format("\"{}\"", text) : Format("\"{}...\"", text.substr(0, 40));
}

// Where a value stands: its element's path and its own name, joined only when an error names it.
struct Place {
  // Held by reference, and the name as a view, so a Place must not outlive the call it is built
  // in. A joined text looks like SavedDetail/players/myteam/player[3]@RunsScored.
  const std::string& parent;
  char separator;  // '/' for an element, '@' for an attribute
  std::string_view name;

  std::string text() const { return Format("{}{}{}", parent, separator, name); }
};

// One reading of a document: every value is parsed and checked into a list of writes, which Commit applies
// only when the whole document has read.
class Reader {
 public:
  // Without teams, the document is only checked: the team records are not looked up.
  explicit Reader(std::vector<TeamInfo>* teams) : teams_(teams) { writes_.reserve(2048); }

  // Returns the first error, or nothing on success. Call it once per Reader, because the pending
  // writes, the squad counts and the error are not reset.
  std::optional<ReadError> Read(std::string_view text);
  void Commit() const;

 private:
  void ReadSections(const XMLNode& root);
  void ReadModeSections(const XMLNode& root, const std::string& at);
  void ReadPartnership(const XMLNode& controller, const std::string& where);
  void ReadTeam(const XMLNode& section, const std::string& where, TeamInfo& team, std::string_view drs);
  void ReadPlayers(const XMLNode& section, const std::string& where, TeamInfo& team, bool mine);
  void ReadPlayer(const XMLNode& node, const std::string& where, TeamInfo& team, int position, bool mine);
  void ReadMark(const XMLNode& node, std::string_view name, bool& flag, int& index, int position);
  void ReadTestMatch(const XMLNode& section, const std::string& where);
  void ReadRows(const XMLNode& section, const std::string& where, const std::vector<Row>& rows);
  void Element(const XMLNode& section, const std::string& where, std::string_view name, FieldRef field,
               Range range = Range::any, bool required = true);
  void Attribute(const XMLNode& node, const std::string& where, std::string_view name, FieldRef field);
  void Plan(const Place& place, std::string_view text, FieldRef field, Range range);
  bool InRange(const Place& where, int value, Range range);
  bool Within(const Place& where, int value, int low, int high);
  bool IsPlayingTeam(const Place& where, int value);
  const XMLNode* Need(const XMLNode& parent, const std::string& where, std::string_view tag);
  TeamInfo& Team(int index, int slot);
  int PlayerCount(int team) const { return team == my_ ? counts_[0] : counts_[1]; }
  void Fail(const std::string& where, std::string what);

  // Null when the text is only checked. Pending writes point into the elements of this vector, so
  // it must not be resized between Read and Commit.
  std::vector<TeamInfo>* teams_;
  std::vector<Write> writes_;
  std::optional<ReadError> error_;
  // Taken from the text as InRange meets them, not from GameController, which still holds the old
  // match until Commit. ReadTestMatch later uses innings_ to know how many pairs to expect.
  int my_ = 0, opponent_ = 0, batting_ = 0, bowling_ = 0, innings_ = 0;
  int counts_[2] = {0, 0};
  // Targets to bind fields to when there is no team list. As members they live as long as the
  // Reader, and so do the pointers to them in writes_.
  TeamInfo scratch_[2];
  PlayerInfo scratchPlayer_;
  std::string key_;
};

std::optional<ReadError> Reader::Read(std::string_view text) {
  constexpr std::string_view kEnd = "</SavedDetail>";
  if (text.empty()) return ReadError{"SavedDetail", "empty text"};
  // Catches a text cut off in the middle before it is parsed. The size is tested first because the
  // subtraction would wrap for a text shorter than the end tag and substr would throw. Even a
  // trailing newline fails the test, so the text must end exactly with the tag.
  if (text.size() < kEnd.size() || text.substr(text.size() - kEnd.size()) != kEnd)
    return ReadError{"SavedDetail", "cut short: the text does not end with </SavedDetail>"};
  Expected<XMLNode> parsed = XMLParser().Parse(text);
  if (!parsed.ok()) return parsed.error();
  // This pointer leads into parsed, which therefore has to live until ReadSections is done.
  const XMLNode* root = parsed.value().Child("SavedDetail");
  if (!root) return ReadError{"SavedDetail", "no such element"};
  ReadSections(*root);
  return error_;
}

void Reader::ReadSections(const XMLNode& root) {
  const std::string at = "SavedDetail";
  const XMLNode* controller = Need(root, at, "controller");
  const XMLNode* gameModel = Need(root, at, "gamemodel");
  const XMLNode* teams = Need(root, at, "teams");
  const XMLNode* players = Need(root, at, "players");
  // Need returns null for a missing tag, and the lines below dereference these pointers.
  if (error_) return;
  const XMLNode* totals[2] = {Need(*teams, at + "/teams", "myteam"), Need(*teams, at + "/teams", "oppteam")};
  const XMLNode* squads[2] = {Need(*players, at + "/players", "myteam"), Need(*players, at + "/players", "oppteam")};
  if (error_) return;
  // Counted before the controller rows, whose batter and bowler indexes are checked against these
  // numbers. A squad without player elements keeps 0, so its range becomes 0..-1 and no index
  // fits.
  for (int side = 0; side < 2; ++side)
    if (const XMLNodeList* list = squads[side]->Children("player")) counts_[side] = static_cast<int>(list->size());
  ReadRows(*controller, at + "/controller", ControllerRows());
  ReadPartnership(*controller, at + "/controller");
  ReadRows(*gameModel, at + "/gamemodel", GameModelRows());
  // Must stay ahead of the calls to Team: my_ and opponent_ are set even when their check fails,
  // so without this return a bad index would reach into the team list.
  if (error_) return;
  TeamInfo& mine = Team(my_, 0);
  TeamInfo& theirs = Team(opponent_, 1);
  ReadTeam(*totals[0], at + "/teams/myteam", mine, "myteamDRS");
  ReadTeam(*totals[1], at + "/teams/oppteam", theirs, "oppteamDRS");
  ReadPlayers(*squads[0], at + "/players/myteam", mine, true);
  ReadPlayers(*squads[1], at + "/players/oppteam", theirs, false);
  ReadModeSections(root, at);
}

// The optional sections: each one is read only when it is there (and, but for "Game", in its play mode).
void Reader::ReadModeSections(const XMLNode& root, const std::string& at) {
  if (const XMLNode* game = root.Child("Game")) ReadRows(*game, at + "/Game", FreeHitRows());
  const XMLNode* superOver = InSuperOverBatting() ? root.Child("SuperOverBatting") : nullptr;
  if (superOver) ReadRows(*superOver, at + "/SuperOverBatting", SuperOverRows());
  const XMLNode* superChase = InSuperChase() ? root.Child("SuperChase") : nullptr;
  if (superChase) ReadRows(*superChase, at + "/SuperChase", SuperChaseRows());
  const XMLNode* testMatch = InTestMatch() ? root.Child("TestMatch") : nullptr;
  if (testMatch) ReadTestMatch(*testMatch, at + "/TestMatch");
}

void Reader::ReadPartnership(const XMLNode& controller, const std::string& where) {
  for (const Row& row : PartnershipRows()) {
    bool present = controller.Child(row.name) != nullptr;
    // The flag gets one pending write per row, and Commit applies them in order, so the last row,
    // runnerBallPlayed, decides its final value. A row that is absent plans no write for its own
    // field.
    writes_.emplace_back(&GC::canShowPartnerShip, FieldValue(std::in_place_type<bool>, present));
    if (present) Element(controller, where, row.name, row.field);
  }
}

void Reader::ReadTeam(const XMLNode& section, const std::string& where, TeamInfo& team, std::string_view drs) {
  for (const TeamRow& row : TeamRows()) Element(section, where, row.name, Bind(team, row.member));
  // Not required: when the element is missing, the team keeps the DRS count it has.
  Element(section, where, drs, &team.noofDRSLeft, Range::any, false);
  if (InTestMatch())
    for (const TeamRow& row : TeamTestRows()) Element(section, where, row.name, Bind(team, row.member));
}

void Reader::ReadPlayers(const XMLNode& section, const std::string& where, TeamInfo& team, bool mine) {
  const XMLNodeList* players = section.Children("player");
  if (!players || error_) return;
  // More players than the team holds would index past the end of PlayerList in ReadPlayer. Fewer
  // are accepted, and the team's remaining players keep their values. A mere check has no real
  // team to compare with, so the test is skipped then.
  if (teams_ && players->size() > team.PlayerList.size())
    return Fail(where, Format("{} players for a team of {}", players->size(), team.PlayerList.size()));
  for (size_t i = 0; i < players->size(); ++i)
    ReadPlayer((*players)[i], Format("{}/player[{}]", where, i), team, static_cast<int>(i), mine);
}

void Reader::ReadPlayer(const XMLNode& node, const std::string& where, TeamInfo& team, int position, bool mine) {
  // The position in the text is the position in PlayerList. Players are not matched by name; the
  // name read replaces the one there. In a check the scratch player takes the bindings, so
  // PlayerList is not indexed.
  PlayerInfo& player = teams_ ? team.PlayerList[position] : scratchPlayer_;
  for (const PlayerRow& row : PlayerHeadRows())
    if (Applies(row.read, mine)) Attribute(node, where, row.name, Bind(player, row.member));
  ReadMark(node, "isKeeper", player.isKeeper, team.KeeperIndex, position);
  ReadMark(node, "isCaptain", player.isCaptain, team.CaptainIndex, position);
  for (const PlayerRow& row : PlayerTailRows()) Attribute(node, where, row.name, Bind(player, row.member));
  if (InTestMatch())
    for (const PlayerRow& row : PlayerTestRows()) Attribute(node, where, row.name, Bind(player, row.member));
}

// Absent: the player is not marked. "1": he is marked and is the team's keeper (captain). Anything else
// changes nothing.
void Reader::ReadMark(const XMLNode& node, std::string_view name, bool& flag, int& index, int position) {
  const XMLValue* value = node.Find(Format("@{}", name));
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!value) {
    writes_.emplace_back(&flag, FieldValue(std::in_place_type<bool>, false));
  } else if (text && *text == "1") {
    // Should two players be marked, the index ends on the later one, because Commit runs in
    // reading order. If nobody is marked, no index is written and the team keeps the one it has.
    writes_.emplace_back(&index, FieldValue(std::in_place_type<int>, position));
    writes_.emplace_back(&flag, FieldValue(std::in_place_type<bool>, true));
  }
}

void Reader::ReadTestMatch(const XMLNode& section, const std::string& where) {
  Element(section, where, "ballsBowledPerDay", &GC::ballsBowledPerDay);
  // By now innings_ has passed its 0..3 check, since an error in the controller section ends the
  // reading earlier. With innings_ at 2, the pairs 0, 1 and 2 are required.
  for (int k = 0; k <= innings_ && !error_; ++k) {
    Element(section, where, Format("TMBatting{}", k), &GC::BattingTeam[k], Range::side);
    Element(section, where, Format("TMBowling{}", k), &GC::BowlingTeam[k], Range::side);
  }
  ReadRows(section, where, TestMatchRows());
}

void Reader::ReadRows(const XMLNode& section, const std::string& where, const std::vector<Row>& rows) {
  for (const Row& row : rows) Element(section, where, row.name, row.field, row.range);
}

void Reader::Element(const XMLNode& section, const std::string& where, std::string_view name, FieldRef field,
                     Range range, bool required) {
  // Once an error is recorded, further calls return without work, so callers need not test after
  // each one.
  if (error_) return;
  const XMLNode* node = section.Child(name);
  if (node) return Plan(Place{where, '/', name}, node->text(), field, range);
  if (required) Fail(Place{where, '/', name}.text(), "missing");
}

void Reader::Attribute(const XMLNode& node, const std::string& where, std::string_view name, FieldRef field) {
  if (error_) return;
  // XMLNode keeps attributes under their name with a leading @, so RunsScored is looked up as
  // @RunsScored. The buffer is reused from call to call.
  key_.assign(1, '@').append(name);
  const XMLValue* value = node.Find(key_);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!text) return Fail(Place{where, '@', name}.text(), value ? "has no value" : "missing");
  Plan(Place{where, '@', name}, *text, field, Range::any);
}

// Turns element and attribute text into a pending write: parse by field type, check the range of
// an int, then queue. InRange has already recorded its error when it returns false, so there is
// nothing to add here.
void Reader::Plan(const Place& place, std::string_view text, FieldRef field, Range range) {
  std::optional<FieldValue> value = ParseAs(text, field);
  if (!value) return Fail(place.text(), Format("{} is not {}", Quoted(text), FormName(field)));
  if (const int* number = std::get_if<int>(&*value); number && !InRange(place, *number, range)) return;
  writes_.emplace_back(field, std::move(*value));
}

// Besides checking, it stores the values that later checks depend on, which ties it to the order
// of the rows. A list of 8 teams gives team indexes the range 0..7. Without a team list there is
// no practical upper bound, and only negative team indexes fail.
bool Reader::InRange(const Place& where, int value, Range range) {
  int lastTeam = teams_ ? static_cast<int>(teams_->size()) - 1 : std::numeric_limits<int>::max();
  switch (range) {
    case Range::any: return true;
    case Range::myTeam: my_ = value; return Within(where, value, 0, lastTeam);
    case Range::opponentTeam: opponent_ = value; return Within(where, value, 0, lastTeam);
    case Range::battingSide: batting_ = value; return IsPlayingTeam(where, value);
    case Range::bowlingSide: bowling_ = value; return IsPlayingTeam(where, value);
    case Range::side: return IsPlayingTeam(where, value);
    case Range::batter: return Within(where, value, 0, PlayerCount(batting_) - 1);
    case Range::bowler: return Within(where, value, 0, PlayerCount(bowling_) - 1);
    case Range::freeHitBatter: return Within(where, value, -1, PlayerCount(batting_) - 1);
    case Range::overs: return Within(where, value, 0, static_cast<int>(GC::Overs.size()) - 1);
    case Range::preset: return Within(where, value, 1, 25);
    case Range::computerPreset: return Within(where, value, 0, 25);
    case Range::innings: innings_ = value; return Within(where, value, 0, 3);
  }
  return true;
}

bool Reader::Within(const Place& where, int value, int low, int high) {
  if (value >= low && value <= high) return true;
  Fail(where.text(), Format("{} is out of range {}..{}", value, low, high));
  return false;
}

// Compares with the two indexes read from the text: after 3 and 7, a side of 5 is refused. Both
// must have been read before this is called.
bool Reader::IsPlayingTeam(const Place& where, int value) {
  if (value == my_ || value == opponent_) return true;
  Fail(where.text(), Format("{} is neither playing team ({} or {})", value, my_, opponent_));
  return false;
}

const XMLNode* Reader::Need(const XMLNode& parent, const std::string& where, std::string_view tag) {
  const XMLNode* node = parent.Child(tag);
  if (!node && !error_) Fail(Format("{}/{}", where, tag), "missing");
  return node;
}

// Does not check the index, which must have passed InRange first. The slot keeps the two sides
// apart when there is no team list.
TeamInfo& Reader::Team(int index, int slot) { return teams_ ? (*teams_)[index] : scratch_[slot]; }

// Keeps the first error, so a failure that follows from it cannot hide the cause.
void Reader::Fail(const std::string& where, std::string what) {
  if (!error_) error_ = ReadError{where, std::move(what)};
}

// Call only after Read has returned no error, as it applies whatever has been queued. Parsing and
// range checks are over by then, so a bad value cannot leave the match half restored. The order
// counts: for a field queued twice, the later value stays.
void Reader::Commit() const {
  for (const Write& write : writes_)
    std::visit([&write](auto* target) { *target = std::get<std::remove_pointer_t<decltype(target)>>(write.value); },
               write.field);
}

}  // namespace

std::string BuildSavedMatchDocument() {
  const int teams = static_cast<int>(GC::TeamList.size());
  // An index outside TeamList gives an empty string instead of a document, and Read refuses that
  // as empty text. Testing both indexes here lets the code below use them on TeamList directly.
  if (GC::myTeamIndex < 0 || GC::myTeamIndex >= teams || GC::opponentTeamIndex < 0 || GC::opponentTeamIndex >= teams)
    return {};
  std::string out;
  out.reserve(16384);
  out += "<SavedDetail><controller>";
  AppendRows(out, ControllerRows());
  if (GC::canShowPartnerShip) AppendRows(out, PartnershipRows());
  out += "</controller>";
  AppendSection(out, "gamemodel", GameModelRows());
  out += "<teams>";
  AppendTeam(out, "myteam", GC::TeamList[GC::myTeamIndex], "myteamDRS");
  AppendTeam(out, "oppteam", GC::TeamList[GC::opponentTeamIndex], "oppteamDRS");
  out += "</teams><players>";
  AppendPlayers(out, "myteam", GC::TeamList[GC::myTeamIndex], true);
  AppendPlayers(out, "oppteam", GC::TeamList[GC::opponentTeamIndex], false);
  out += "</players>";
  AppendSection(out, "Game", FreeHitRows());
  // The same three conditions guard these sections in ReadModeSections, so a change to one has to
  // be made in both places.
  if (InSuperOverBatting()) AppendSection(out, "SuperOverBatting", SuperOverRows());
  if (InSuperChase()) AppendSection(out, "SuperChase", SuperChaseRows());
  if (InTestMatch()) AppendTestMatch(out);
  // Has to be the last text added, because Read takes any other ending for a document that was cut
  // short.
  out += "</SavedDetail>";
  return out;
}

// Runs the full reading without a team list and drops the pending writes, so the match in memory
// stays as it was. Passing here does not guarantee a restore: only there are the team indexes and
// squad sizes compared with TeamList.
std::optional<ReadError> CheckSavedMatchDocument(std::string_view text) { return Reader(nullptr).Read(text); }

std::optional<ReadError> RestoreSavedMatchDocument(std::string_view text) {
  Reader reader(&GC::TeamList);
  if (std::optional<ReadError> error = reader.Read(text)) return error;
  reader.Commit();
  return std::nullopt;
}

}  // namespace vc
