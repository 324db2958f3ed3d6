#pragma once
// The premier league's three menu pages, laid out by ui/league: the fixtures page with the next match and
// its ticket fee, the points table, and the play-off bracket. Each page shows what LeaguePages works out
// (league_page_rows.h) and leads on to the playing eleven, a saved match, the store or the reset popup.
// The pages are scene singletons of the menu scene; BuildLeagueScreens makes them and installs the menu's
// league, reset and failed-tournament links. A missing widget fails at load, naming ui/league and the name.

#include <array>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/ui/sprite.h"

namespace vc {

class Scene;
namespace ui {
class Button;
class Image;
class Label;
class ScrollView;
class RectTransform;
}  // namespace ui

// The flag of a team code, or none (drawn clear) when the game has no flag by that name.
void ShowCrest(ui::Image* image, const std::string& abbrevation);

class LeaguePage : public GenericSingleton<LeaguePage> {
 public:
  explicit LeaguePage(GameObject* root);

  void ShowMe();
  void HideMe();
  bool shown() const;
  void PlayMatch();
  // The play button once the league's eight matches are done: on to the bracket.
  void Continue();
  void BackSelected();
  void ResetTournament();
  void onClick_PointsTableBtn();
  void DisplaySeriesInfo();
  // Scrolls the fixture list so that row `row` stands at its top.
  void SnapTo(int row);

  int ticketAmount = 0;       // the next match's entry fee, set as the page opens
  bool disableReset = false;  // set by the reset; the button comes back the next time the page opens

 protected:
  void Start() override;

 private:
  struct Row {
    GameObject* object;
    ui::Label *matchNo, *myAbbr, *oppAbbr, *matchResult, *wonBy, *ticketAmount;
    ui::Image *myFlag, *oppFlag;
    GameObject *played, *playNow, *yetToPlay, *tie, *amount;
  };
  void ShowButtons();
  void ShowRow(Row& row, const struct FixtureRow& fixture);
  // The shortfall popup towards the store's tickets; the play button and Continue word it each their own way.
  void OpenInsufficientTickets(const char* title, const char* content);
  void OpenShortfall();

  Ref<GameObject> holder_;
  std::vector<Row> rows_;
  ui::ScrollView* scroll_;
  ui::Label *title_, *topText_, *bottomText_;
  ui::Image* topFlag_;
  GameObject *playNow_, *continue_, *playoffsText_;
  ui::Button* reset_;
};

class PointsTablePage : public GenericSingleton<PointsTablePage> {
 public:
  static inline const Vec4 normalColor{1, 1, 1, 1};
  static inline const Vec4 activeColor{158 / 255.0f, 113 / 255.0f, 46 / 255.0f, 1};

  explicit PointsTablePage(GameObject* root);

  void ShowMe();
  void HideMe();
  void BackSelected();
  void SetPointsTable();

 protected:
  void Start() override { HideMe(); }

 private:
  struct Row {
    GameObject* object;
    ui::Image *strip, *shade, *logo;
    ui::Label* name;
    std::array<ui::Label*, 7> numbers;  // played, won, lost, tied, no result, points, net run rate
  };
  Ref<GameObject> holder_;
  std::vector<Row> rows_;
};

class PlayOffPage : public GenericSingleton<PlayOffPage> {
 public:
  explicit PlayOffPage(GameObject* root);

  void ShowMe();
  void HideMe();
  void DrawFixtures();
  void ContinueSelected();
  void BackSelected();
  // Rings the player's flag in the round being played.
  void PlaceSelectedImage();

 protected:
  void Start() override;

 private:
  Ref<GameObject> holder_;
  std::array<ui::Image*, 8> flags_;
  std::array<ui::Label*, 8> names_;
  std::array<GameObject*, 8> rings_;  // the ring that marks the player's flag, one a slot
  ui::Button* continue_;
};

void BuildLeagueScreens(Scene& scene);

}  // namespace vc
