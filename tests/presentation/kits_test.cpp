#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>

#include "art/figure/body.h"
#include "engine/fielding/field_presets.h"
#include "platform/render/renderers.h"
#include "presentation/field_players.h"
#include "presentation/kits.h"
#include "stage_fixture.h"
#include "state/game_controller.h"

namespace vc::test {
namespace {

TEST(JerseyColor, ReadsWithOrWithoutTheHashAndFallsBackToWhite) {
  struct Case {
    const char* text;
    Vec4 colour;
  };
  const Vec4 white(1), gold(1, 210 / 255.0f, 63 / 255.0f, 1);
  for (Case c :
       {Case{"FFD23F", gold}, Case{"#ffd23f", gold}, Case{"#FFD23F80", Vec4(gold.x, gold.y, gold.z, 128 / 255.0f)},
        Case{"", white}, Case{"#", white}, Case{"FFD23", white}, Case{"GGD23F", white}, Case{"+F+D+3", white},
        Case{"-1-1-1", white}, Case{" FD23F", white}}) {
    const Vec4 got = ParseJerseyColor(c.text);
    EXPECT_NEAR(glm::distance(got, c.colour), 0, 1e-4f) << "\"" << c.text << "\"";
  }
}

// Every team of the league has a jersey, found by its code as stored and not by a lower-case one; five of
// the six teams' letter colours read on their shirts, and the one that would not takes the kit's own.
TEST_F(StageTest, EveryTeamHasAJerseyOnWhichItsLettersRead) {
  const JerseyHolder& holder = *JerseyHolder::instance();
  int own = 0;
  for (const TeamInfo& team : GameController::TeamList) {
    const Jersey* jersey = holder.SearchTextureByName(team.abbrevation);
    ASSERT_NE(jersey, nullptr) << team.abbrevation;
    std::string lower = team.abbrevation;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(holder.SearchTextureByName(lower), nullptr) << lower;
    const Vec4 ink = ParseJerseyColor(team.jerseyColor);
    if (LettersFor(jersey->look, ink) != ink) ++own;
  }
  EXPECT_EQ(own, 1);
  art::Look sash;
  sash.pattern = "sash";  // its second colour runs under the number
  sash.colors = {{"shirt", Vec4(0.1f, 0.2f, 0.6f, 1)}, {"shirt2", Vec4(0.95f, 0.8f, 0.2f, 1)}, {"letters", Vec4(1)}};
  EXPECT_EQ(LettersFor(sash, Vec4(1, 0.85f, 0.25f, 1)), Vec4(1));
  sash.colors["shirt"] = Vec4(0.85f, 0.85f, 0.85f, 1);
  EXPECT_EQ(LettersFor(sash, Vec4(0, 0, 0, 1)), Vec4(0, 0, 0, 1));
}

using ShirtsTest = StageTest;

// Each fielder wears the player of his slot of FieldersArray, the keeper slot 0, the bowler and his
// fielding copy the bowler of the over; eleven different men, none of the batting side.
TEST_F(ShirtsTest, EveryFielderWearsThePlayerOfHisSlot) {
  const FieldPlayers& players = *FieldPlayers::instance();
  const auto& slots = GameController::FieldersArray;
  using Shirt = FieldPlayers::Shirt;
  EXPECT_EQ(players.ShirtOf(*mc().wicketKeeper.object), (Shirt{1, slots[0]}));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(players.ShirtOf(*mc().fielders[k].object), (Shirt{1, slots[k]})) << k;
  EXPECT_EQ(players.ShirtOf(*mc().bowler.object), (Shirt{1, 7}));
  EXPECT_EQ(players.ShirtOf(*mc().fielder10.object), (Shirt{1, 7}));
  EXPECT_EQ(players.ShirtOf(*mc().batsman.object), (Shirt{0, 0}));
  EXPECT_EQ(players.ShirtOf(*mc().runner.object), (Shirt{0, 1}));
  std::set<int> men = {players.ShirtOf(*mc().bowler.object).player, players.ShirtOf(*mc().wicketKeeper.object).player};
  for (int k = 1; k <= 9; ++k) men.insert(players.ShirtOf(*mc().fielders[k].object).player);
  EXPECT_EQ(men.size(), 11u);
}

// The shirt's colour at the chest, from the kit texture printed on the figure.
Vec4 ChestColour(GameObject& figure) {
  auto* body = figure.GetComponentsInChildren<SkinnedMeshRenderer>(true).front();
  const Image& img = body->materials.front()->mainTexture->image();
  const Vec2 uv = art::KitUv(90, 1.2f);
  const uint8_t* p = img.at(static_cast<int>(uv.x * img.width), static_cast<int>((1 - uv.y) * img.height));
  return Vec4(p[0], p[1], p[2], 255) / 255.0f;
}

bool WearsKitOf(GameObject& figure, int team) {
  const Jersey* jersey = JerseyHolder::instance()->SearchTextureByName(GameController::TeamList[team].abbrevation);
  const Vec4 chest = ChestColour(figure);
  for (const char* part : {"shirt", "shirt2"})
    if (glm::distance(chest, jersey->look.colors.at(part)) < 0.02f) return true;
  return false;
}

// A new innings swaps the kits: the batsmen take the side that fielded, the fielders the side that batted;
// a new bowler's name and number go on the bowler's back and his slot's fielder changes with him.
TEST_F(ShirtsTest, KitsFollowTheSidesAndANewBowlersShirtIsPrinted) {
  FieldPlayers& players = *FieldPlayers::instance();
  players.UpdatePlayersJerseyNumbers();
  Ticks(15);
  EXPECT_TRUE(WearsKitOf(*mc().batsman.object, 0));
  EXPECT_TRUE(WearsKitOf(*mc().fielders[3].object, 1));
  std::swap(GameController::BattingTeamIndex, GameController::BowlingTeamIndex);
  GameController::FieldersArray = BuildFieldersArray(GameController::TeamList[0], 7);
  players.UpdatePlayersJerseyNumbers();
  Ticks(15);
  EXPECT_TRUE(WearsKitOf(*mc().batsman.object, 1));
  EXPECT_TRUE(WearsKitOf(*mc().fielders[3].object, 0));
  EXPECT_TRUE(WearsKitOf(*mc().wicketKeeper.object, 0));
  auto texture = [](const MatchActor& a) {
    return a.object->GetComponentsInChildren<SkinnedMeshRenderer>(true).front()->materials.front()->mainTexture;
  };
  const TexturePtr before = texture(mc().bowler);
  GameController::CurrentBowlerIndex = 8;
  players.UpdatePlayersJerseyNumbers();
  Ticks(15);
  EXPECT_NE(texture(mc().bowler), before);
  const TexturePtr settled = texture(mc().bowler);
  players.UpdatePlayersJerseyNumbers();
  Ticks(15);
  EXPECT_EQ(texture(mc().bowler), settled);  // nothing changed: nothing printed again
}

TEST_F(ShirtsTest, TheFieldMapHoldsItsKeysInOrderAndTheBallOnlyOnceReleased) {
  FieldPlayers& players = *FieldPlayers::instance();
  auto keys = [&] {
    std::vector<std::string> out;
    for (const auto& [key, at] : players.BuildFieldMap()) out.push_back(key);
    return out;
  };
  mc().ballReleased = false;
  std::vector<std::string> expected = {"Striker",  "NonStriker", "field_01", "field_02", "field_03",
                                       "field_04", "field_05",   "field_06", "field_07", "field_08",
                                       "field_09", "field_10",   "field_11"};
  EXPECT_EQ(keys(), expected);
  mc().ballReleased = true;
  expected.insert(expected.end() - 1, "Ball");
  EXPECT_EQ(keys(), expected);
  players.showShadows = false;
  EXPECT_EQ(keys().size(), 12u);
  EXPECT_EQ(keys().back(), "Ball");
}

TEST_F(ShirtsTest, FieldersWithinFourMetresOfTheSideUmpireStandAside) {
  const Vec3 umpire = mc().sideUmpire.transform->position();
  mc().fielders[1].transform->SetPosition(umpire + Vec3(3.9f, 0, 0));
  mc().fielders[2].transform->SetPosition(umpire + Vec3(0, 0, 4));
  auto shown = [](const MatchActor& a) {
    return a.object->GetComponentsInChildren<SkinnedMeshRenderer>(true).front()->enabled();
  };
  FieldPlayers::instance()->distanceBetweenUmpireAndFielder(false);
  EXPECT_FALSE(shown(mc().fielders[1]));
  EXPECT_TRUE(shown(mc().fielders[2]));
  FieldPlayers::instance()->distanceBetweenUmpireAndFielder(true);
  EXPECT_TRUE(shown(mc().fielders[1]));
}

// Every screen dresses a team by its name: the kit the match gives it, whatever its place in the team
// list (which the set-up reorders between matches); only a team no jersey names falls back to its place.
TEST_F(StageTest, ATeamsKitFollowsItsNameNotItsPlace) {
  const JerseyHolder& holder = *JerseyHolder::instance();
  for (const TeamInfo& team : GameController::TeamList) {
    const int kit = holder.SearchTextureByName(team.abbrevation)->kit;
    std::string lower = team.abbrevation;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int place : {0, 1, 5, 9}) {
      EXPECT_EQ(KitOf(StageArt(), team.abbrevation, place), kit) << team.abbrevation << " at " << place;
      EXPECT_EQ(KitOf(StageArt(), lower, place), kit) << lower;
    }
  }
  EXPECT_EQ(KitOf(StageArt(), "NOBODY", 7), 1);
}

// A menu figure takes the kit asked for by name, the last of that name; a name with no kit changes nothing.
TEST_F(ShirtsTest, AMenuFigureTakesTheKitItIsAskedFor) {
  GameObject* figure = art::BuildFigure(engine.scenes().persistent(), StageArt(), {"batsman", 0, 3, false, "", 0});
  GameObject* extra = engine.scenes().persistent().CreateObject("cap badge");
  auto* skin = figure->AddComponent<SkinCustom>();
  skin->figureArt = &StageArt();
  skin->mats = JerseyHolder::instance()->jersey;
  skin->allExtraMeshes = {extra};
  skin->ExtraMeshes.assign(skin->mats.size(), {});
  skin->ExtraMeshes[2] = {extra};
  skin->setPlayerSkin(skin->mats[2].name);
  EXPECT_EQ(skin->worn(), 2);
  EXPECT_TRUE(extra->activeSelf());
  skin->setPlayerSkin("NOBODY");
  EXPECT_EQ(skin->worn(), 2);
  EXPECT_TRUE(extra->activeSelf());
  skin->setPlayerSkin(skin->mats[4].name);
  EXPECT_FALSE(extra->activeSelf());
}

}  // namespace
}  // namespace vc::test
