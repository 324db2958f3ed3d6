/*
 * Runs the coin toss as a chain of timed steps. showMe sets up the page, Update waits for an
 * upward swipe, the lifted coin brings up two buttons, and the press on one of them draws the face
 * and starts the spin that CoinShow ends. The same two buttons serve twice, first for the call and
 * then for bat or bowl, and userSelectedTo tells the two uses apart. A lost toss leads to Continue
 * or to a redo, which returns to the swipe. The delayed steps run through Invoke by the names
 * bound in the constructor.
 */
#include "frontend/toss_page.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "state/auto_save.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

// The coin's poses in front of the toss view's camera.
const Vec3 kRest{0, -0.26f, 1.9f}, kLifted{0, -0.06f, 1.9f}, kLanded{0, -0.2f, 1.9f};

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty string is found at any position and the
// loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// Null means the mode has no stored overs, and Continue then leaves the overs index as it is.
const char* OversKeyOf(PlayMode mode) {
  switch (mode) {
    case PlayMode::QuickPlay: return "QPOvers";
    case PlayMode::T20Tournament: return "T20Overs";
    case PlayMode::PremierLeague: return "PremierLeagueOvers";
    case PlayMode::WorldCup: return "WCOvers";
    case PlayMode::TestMatch: return "TMOvers";
    default: return nullptr;
  }
}

}  // namespace

// Of the draws 0..99, 51 give heads and 49 give tail. The strings must stay equal to those
// HeadsButton and TailButton pass, because CoinShow compares them directly.
std::string CoinFace(int draw) { return draw < 51 ? "heads" : "tail"; }

std::string ReplaceText(const std::string& text, const std::string& first, const std::string& second) {
  std::string result;
  // The space belongs to the token: with an empty `first`, "# HAVE WON" becomes "HAVE WON" with no
  // leading blank.
  if (text.find("# ") != std::string::npos) {
    result = text;
    ReplaceAll(result, "# ", first);
  }
  // This looks in the result, not the template, so a "$" brought in by `first` is replaced as
  // well.
  if (result.find('$') != std::string::npos) ReplaceAll(result, "$", second);
  Log::Info("{} {} {} {}", text, first, second, result);
  return result;
}

bool IsUpSwipe(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  // A tap without movement is no swipe, and a zero vector cannot be normalized.
  if (glm::length(d) <= 1e-5f) return false;
  d = glm::normalize(d);
  // On a unit vector, x is the sine of the angle from vertical, and 0.5 is the sine of 30 degrees.
  // A move of (30, 100) gives x = 0.29 and passes; (60, 100) gives 0.51 and fails.
  return d.y > 0 && d.x > -0.5f && d.x < 0.5f;
}

TossPage::TossPage(GameObject* holder, GameObject* coin) : holder_(holder), coin_(coin) {
  using ui::Widget;
  title_ = Widget<ui::Label>(holder, "Tittle");
  outcome_ = Widget<ui::Label>(holder, "tossOutcome");
  display1_ = Widget<ui::Label>(holder, "displayText1");
  display2_ = Widget<ui::Label>(holder, "displayText2");
  flag1_ = Widget<ui::Image>(holder, "flag1");
  flag2_ = Widget<ui::Image>(holder, "flag2");
  name1_ = Widget<ui::Label>(holder, "flag1Name");
  name2_ = Widget<ui::Label>(holder, "flag2Name");
  bat_ = Widget<ui::Button>(holder, "BatButton");
  bowl_ = Widget<ui::Button>(holder, "BowlButton");
  button1Text_ = bat_->label();
  button2Text_ = bowl_->label();
  continue_ = Widget<ui::Button>(holder, "continueButton");
  redo_ = Widget<ui::Button>(holder, "redoButton");
  swipeUp_ = ui::WidgetObject(holder, "SwipeUpPanel");
  makeYourCall_ = ui::WidgetObject(holder, "MakeYourCallPanel");
  tossInfo_ = ui::WidgetObject(holder, "Tossinfo");
  feePanel_ = ui::WidgetObject(holder, "feePanel");
  bat_->onClick.AddListener([this] { HeadsButton(); });
  bowl_->onClick.AddListener([this] { TailButton(); });
  continue_->onClick.AddListener([this] { Continue(); });
  redo_->onClick.AddListener([this] { feePanel_->SetActive(true); });
  Widget<ui::Button>(holder, "redoYes")->onClick.AddListener([this] {
    WatchAds();
    RVTossAgainAdCall();
  });
  Widget<ui::Button>(holder, "redoNo")->onClick.AddListener([this] {
    feePanel_->SetActive(false);
    RVSelected(0);
  });
  // Invoke finds its target by these strings, so a renamed step must change here and at its Invoke
  // call together.
  BindMethod("showMeDelay", [this] { showMeDelay(); });
  BindMethod("ActivateButtons", [this] {
    makeYourCall_->SetActive(true);
    ShowButtons(true);
  });
  BindMethod("Transistion", [this] { Transistion(); });
  BindMethod("CoinShow", [this] { CoinShow(); });
  holder->SetActive(false);
}

void TossPage::showMe() {
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = nullptr;
  GC::pageName = "toss";
  Invoke("showMeDelay", 0);
}

void TossPage::showMeDelay() {
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = nullptr;
  GC::pageName = "toss";
  GC::isFreeHitBall = false;
  GC::GameStartsFromSave = false;
  // The saved match is gone from the moment the toss opens, not from when the new match loads.
  AutoSave::DeleteFile();
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->TeamTossHandler();
  FlagHolder* flags = FlagHolder::instance();
  auto show = [&](ui::Image* flag, ui::Label* name, int team) {
    const TeamInfo& t = GC::TeamList[team];
    std::string found = flags ? flags->SearchFlagByName(Upper(t.abbrevation)) : "";
    flag->sprite = found.empty() ? nullptr : ui::SvgSprite(Resources::Path(FlagHolder::FlagFile(found)).string());
    name->text = Upper(t.teamName);
  };
  show(flag1_, name1_, GC::myTeamIndex);
  show(flag2_, name2_, GC::opponentTeamIndex);
  CoinAtRest(true);
  // Arms the swipe; Update ignores the pointer until this is set and the page is active.
  firstTimeToss = true;
  ResetButtons();
  tossInfo_->SetActive(false);
  title_->text = "TOSS TIME";
  outcome_->text.clear();
  continue_->gameObject().SetActive(false);
  redo_->gameObject().SetActive(false);
  feePanel_->SetActive(false);
  swipeUp_->SetActive(true);
  makeYourCall_->SetActive(false);
  ShowButtons(false);
  holder_->SetActive(true);
}

// Clearing userSelectedTo matters as much as the captions: it makes the next button press count as
// a call again.
void TossPage::ResetButtons() {
  button1Text_->text = "HEADS";
  button2Text_->text = "TAILS";
  userSelectedTo.clear();
}

void TossPage::ShowButtons(bool shown) {
  bat_->gameObject().SetActive(shown);
  bowl_->gameObject().SetActive(shown);
}

void TossPage::CoinAtRest(bool shown) {
  // Running tweens are stopped first, as they would otherwise go on moving the coin away from its
  // rest pose.
  Tweens::Kill(coin_->transform());
  coin_->transform().SetLocalPosition(kRest);
  coin_->transform().SetLocalEulerAngles({0, 0, 0});
  coin_->SetActive(shown);
}

// Taken from the primary pointer, which a touch drives as well.
void TossPage::Update() {
  if (!holder_->activeInHierarchy() || !firstTimeToss) return;
  if (Input::GetMouseButtonDown(0)) firstPressPos_ = Input::mousePosition();
  if (Input::GetMouseButtonUp(0) && IsUpSwipe(firstPressPos_, Input::mousePosition())) {
    // Disarmed before the coin moves, so a second swipe cannot restart the lift.
    firstTimeToss = false;
    AfterUpSwipe();
  }
}

void TossPage::AfterUpSwipe() {
  GC::CurrentMenu.clear();
  CoinAtRest(true);
  swipeUp_->SetActive(false);
  Tweens::MoveLocal(coin_->transform(), kLifted, 0.5f);
  // 3625 degrees is ten full turns plus 25, which leaves the coin at the tilt that showResult
  // starts from.
  Tweens::RotateLocal(coin_->transform(), {3625, 0, 0}, 0.5f, RotateMode::fastBeyond360);
  Invoke("ActivateButtons", 0.5f);
}

void TossPage::Answer(const std::string& call, int batFirst) {
  if (GC::sndController) GC::sndController->PlayButtonSnd();
  makeYourCall_->SetActive(false);
  // The first press is the call, and batFirst is ignored. After a won toss userSelectedTo is still
  // set, so the next press is the choice: the left button, now reading BAT, passes 1 and the right
  // one passes 0.
  if (userSelectedTo.empty()) {
    userSelectedTo = call;
    showResult();
    ShowButtons(false);
    GC::pageName.clear();
    return;
  }
  CoinAtRest(false);
  hideMe();
  GC::meFirstBatting = batFirst;
  Continue();
}

void TossPage::showResult() {
  // The face is drawn after the call is stored. The rest of the animation leads to this result and
  // does not decide it.
  coinStatus = CoinFace(Engine::current().playRandom().Range(0, 100));
  // Half a turn about z is what distinguishes heads from tail. It is set before the spin, so that
  // the spin can end on the same roll.
  float roll = coinStatus == "heads" ? 180 : 0;
  Invoke(
      [this, roll] {
        Tweens::RotateLocal(coin_->transform(), {25, 0, roll}, 0.01f);
        Invoke("Transistion", 0.01f);
      },
      0.2f);
}

// The coin spins up and comes down on its face over 1.5 s.
void TossPage::Transistion() {
  float roll = coinStatus == "heads" ? 180 : 0;
  Transform& coin = coin_->transform();
  Vec3 from = coin.localPosition();
  Tweens::Value(*coin_, 0, 1, 1.5f, [&coin, from](float t) {
    Vec3 p = from + (kLanded - from) * t;
    // The arc adds 0 at both ends and 0.35 at t = 0.5. From the lifted height of -0.06 to the
    // landed -0.2, the midpoint is -0.13 + 0.35 = 0.22.
    p.y += 0.35f * 4 * t * (1 - t);
    coin.SetLocalPosition(p);
  });
  // 11430 degrees is 31 full turns plus 270, so the coin ends at 270 about x with the roll of the
  // drawn face.
  Tweens::RotateLocal(coin, {11430, 0, roll}, 1.5f, RotateMode::fastBeyond360);
  // Two seconds leaves half a second between the landing and the announcement.
  Invoke("CoinShow", 2);
}

// The face is told once the coin has landed.
void TossPage::CoinShow() {
  GC::pageName = "toss";
  outcome_->text = coinStatus == "heads" ? "HEADS" : "TAILS";
  bool won = userSelectedTo == coinStatus;
  Log::Info("toss {}", won ? "won" : "lost");
  // The call stays in userSelectedTo here, which is what turns the next press into the bat or bowl
  // choice.
  if (won) {
    display1_->text = "YOU HAVE WON THE TOSS, CHOOSE TO...";
    display2_->text.clear();
    button1Text_->text = "BAT";
    button2Text_->text = "BOWL";
    ShowButtons(true);
  } else {
    ShowButtons(false);
    continue_->gameObject().SetActive(true);
    redo_->gameObject().SetActive(true);
    bool computerBats = ComputerBats(Engine::current().playRandom().Range(0, 4));
    // Stored at once, since Continue does not set it; a redone toss overwrites it.
    GC::meFirstBatting = computerBats ? 0 : 1;
    display2_->text = " " + GC::TeamList[GC::opponentTeamIndex].abbrevation + " ";
    display1_->text = ReplaceText("# HAVE WON THE TOSS,AND ELECTED TO $ FIRST", "", computerBats ? "BAT" : "BOWL");
  }
  title_->text = won ? "TOSS WON!" : "TOSS LOST";
  tossInfo_->SetActive(true);
  // The panel starts with no width and opens sideways after half a second.
  tossInfo_->transform().SetLocalScale({0, 1, 1});
  Tweens::Scale(tossInfo_->transform(), 1.0f, 0.5f).SetDelay(0.5f);
}

void TossPage::hideMe() {
  ResetButtons();
  holder_->SetActive(false);
  tossInfo_->SetActive(false);
  CoinAtRest(false);
}

void TossPage::Continue() {
  hideMe();
  // The index is restored before GotoGroundScene, which calls InitializeOvers. A mode with nothing
  // stored gets 0.
  if (const char* key = OversKeyOf(GC::PlayModeSelected)) GC::oversSelectedIndex = ProtectedPrefs::GetInt(key, 0);
  GotoGroundScene();
}

void TossPage::GotoGroundScene() {
  GC::SceneIsLoading = true;
  GC::InitializeOvers();
  if (NavigationBack* nav = NavigationBack::instance()) nav->deviceBack = nullptr;
  if (LoadingPanel* loading = LoadingPanel::instance()) loading->ShowSceneLoading("Stadium");
}

void TossPage::WatchAds() {
  MenuLinks::Call(MenuLinks::showInterstitial);
  feePanel_->SetActive(false);
}

// Puts the page back to the waiting swipe as showMeDelay does, but leaves the flags and team
// names, which have not changed.
void TossPage::RVTossAgainAdCall() {
  tossInfo_->SetActive(false);
  continue_->gameObject().SetActive(false);
  redo_->gameObject().SetActive(false);
  ResetButtons();
  CoinAtRest(true);
  title_->text = "TOSS TIME";
  outcome_->text.clear();
  GC::pageName = "toss";
  firstTimeToss = true;
  swipeUp_->SetActive(true);
  ShowButtons(false);
}

void TossPage::RVSelected(int output) {
  // Zero is the answer for declining the redo; other values change nothing.
  if (output != 0) return;
  continue_->gameObject().SetActive(true);
  tossInfo_->SetActive(true);
  GC::pageName = "toss";
}

}  // namespace vc
