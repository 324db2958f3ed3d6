/*
 * Runs the end of a match from the decided result to the way out of the scene.
 * GameOverScreen::Hide(false) settles the result, keeps the tournament stage in static fields and
 * opens GameOverDisplay, which reads those fields to pay the match, choose the next menu page and
 * fill its pages. The payout is guarded inside payout_, so the display can be opened again without
 * paying twice. Page changes are animated and locked by isAnimating, and leaving goes through
 * GameQuit or, for a quick-play replay, through ReplayMatch.
 */
#include "progression/result_screen.h"

#include <algorithm>
#include <cctype>

#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "progression/match_summary.h"
#include "progression/reward_tables.h"
#include "state/game_controller.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;
using ui::Widget;
using ui::WidgetObject;

template <class F, class... A>
void CallLink(const F& link, A&&... args) {
  // Calling an empty std::function throws std::bad_function_call, hence the test.
  if (link) link(std::forward<A>(args)...);
}

ui::SpritePtr Crest(const TeamInfo& team) { return FlagHolder::Crest(team.abbrevation); }

// The digit after the point counts balls, not tenths of an over: 75 balls give "12.3".
std::string OversText(int balls) { return std::to_string(balls / 6) + "." + std::to_string(balls % 6); }

std::string ScoreLine(const TeamInfo& t) {
  return std::to_string(t.currentMatchScores) + "/" + std::to_string(t.currentMatchWickets) + "  (" +
         OversText(t.currentMatchBalls) + ")";
}

void Show(GameObject* o, bool on) { o->SetActive(on); }

}  // namespace

// ---- GameOverScreen ----

void GameOverScreen::Hide(bool hide) {
  if (hide) return;
  CallLink(ResultLinks::setResultShown, true);
  GC::gameCompleted = true;
  stage = 0;
  ResultStage s;
  result_ = DisPlayResult(s);
  // These copies must be in place before ShowMe below, which builds the earnings key and picks the
  // next page from them.
  stage = s.stage;
  premierLeaguePlayoffs = s.premierLeaguePlayoffs;
  LeagueStage = s.LeagueStage;
  if (result_.sound != GameSound::none) {
    CallLink(ResultLinks::playGameSound, result_.sound == GameSound::Won ? "Won" : "Lost");
  }
  if (GameOverDisplay* display = GameOverDisplay::instance()) display->ShowMe();
}

void GameOverScreen::GameQuit(int) {
  CallLink(ResultLinks::setResultShown, false);
  CallLink(ResultLinks::gameQuitted);
  if (GameOverDisplay* display = GameOverDisplay::instance(); display && display->shown()) display->HideMe();
  Time::SetTimeScale(1);
}

// Runs the full opening again from page 1. The amounts shown are those of the first payment,
// because payout_.Open does not pay a second time.
void GameOverScreen::showMe() {
  if (GameOverDisplay* display = GameOverDisplay::instance()) display->ShowMe();
}

void GameOverScreen::openMatchSummary() {
  Hide(true);
  if (MatchSummary* summary = MatchSummary::instance()) summary->showMe();
}

// ---- GameOverDisplay ----

GameOverDisplay::GameOverDisplay(GameObject* root)
    : holder_(WidgetObject(root, "resultHolder")),
      screenOne_(WidgetObject(root, "screenOne")),
      screenTwo_(WidgetObject(root, "screenTwo")),
      screenFour_(WidgetObject(root, "screenFour")),
      leftBtn_(WidgetObject(root, "leftBtn")),
      rightBtn_(WidgetObject(root, "rightBtn")),
      winImage_(WidgetObject(root, "WinImage")),
      loseImage_(WidgetObject(root, "LoseImage")),
      cupImg_(WidgetObject(root, "cupImg")),
      statsImg_(WidgetObject(root, "MatchStatsSubImg")),
      replayBtn_(WidgetObject(root, "replayBtn")),
      rewardRecivePanel_(WidgetObject(root, "rewardRecivePanel")),
      specialReward_(WidgetObject(root, "specialReward")),
      multiplayerReward_(WidgetObject(root, "multiplayerReward")),
      doubleRewards_(WidgetObject(root, "doubleRewards")),
      doubleCoinsBtn_(WidgetObject(root, "doubleCoinsBtn")),
      plWon_(Widget<ui::Label>(root, "PLWon")),
      matchWonBy_(Widget<ui::Label>(root, "matchWonBy")),
      bonusCoins_(Widget<ui::Label>(root, "bonusCoins")),
      doubleCoinText_(Widget<ui::Label>(root, "DoubleCoinText")),
      doubleCoinsLabel_(Widget<ui::Label>(root, "doubleCoinsLabel")),
      specialRewardText_(Widget<ui::Label>(root, "specialRewardText")),
      multiplayerRewardText_(Widget<ui::Label>(root, "multiplayerRewardText")),
      replayBtnText_(Widget<ui::Label>(root, "replayBtnText")),
      extras_(Widget<ui::Label>(root, "extras")),
      score_(Widget<ui::Label>(root, "score")),
      extrasSubText_(Widget<ui::Label>(root, "extrasSubText")),
      scoreSubText_(Widget<ui::Label>(root, "scoreSubText")),
      sideTransform_(&WidgetObject(root, "sideTransform")->transform()),
      topImage_(&WidgetObject(root, "TopImage")->transform()),
      shine_(&WidgetObject(root, "shine")->transform()) {
  // These handlers keep a bare `this`, so the buttons must not be clicked after the display is
  // gone. The summary button looks its screen up at click time instead, and does nothing when
  // there is none.
  Widget<ui::Button>(root, "rightBtn")->onClick.AddListener([this] { MoveToNextPage(); });
  Widget<ui::Button>(root, "leftBtn")->onClick.AddListener([this] { MoveToPreviousPage(); });
  Widget<ui::Button>(root, "replayBtn")->onClick.AddListener([this] { ReplayMatch(); });
  Widget<ui::Button>(root, "doubleCoinsBtn")->onClick.AddListener([this] { Coin2XReward(); });
  Widget<ui::Button>(root, "summaryBtn")->onClick.AddListener([] {
    if (GameOverScreen* screen = GameOverScreen::instance()) screen->openMatchSummary();
  });
}

void GameOverDisplay::Start() {
  // Only the presence of the key counts, not its value, and only in quick play.
  bool doubled = GC::PlayModeSelected == PlayMode::QuickPlay && ProtectedPrefs::HasKey("doubleRewards");
  Show(doubleRewards_, doubled);
  rewardMultiplier = doubled ? 2 : 1;
  // Has to come before the first ShowMe: the new object starts with its once-only flags unset, so
  // replacing it after a payment would let the match be paid again.
  payout_ = MatchPayout(rewardMultiplier);
  GameOverDetails::InitDescriptionValues();  // the stage texts follow the fixture in hand
  HideMe();
}

bool GameOverDisplay::shown() const { return holder_->activeSelf(); }

void GameOverDisplay::HideMe() {
  for (GameObject* o : {holder_, screenOne_, screenTwo_, screenFour_}) Show(o, false);
}

void GameOverDisplay::ShowMe() {
  Show(&plWon_->gameObject(), false);
  Show(leftBtn_, false);
  pageNumber = 1;
  // Page 1 has nothing to go back to; MoveToNextPage installs the handler when page 2 comes in.
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = nullptr;
  CallLink(ResultLinks::hideMatchScreens);
  GC::pageName.clear();
  MatchEventCounts counts = ResultLinks::eventCounts ? ResultLinks::eventCounts() : MatchEventCounts{};
  MatchTotals totals = CurrentTotals();
  // Must be read before Open, which clears the flag while working out the variant bonus.
  multiplayer_ = GC::isMultiplayerMatch;
  matchStatus = OutcomeOf(totals);
  BaseEarningsKey key{GC::PlayModeSelected, GameOverScreen::stage, GameOverScreen::premierLeaguePlayoffs, matchStatus};
  paid_ = payout_.Open(counts, key);
  // The counters were read into `counts` above, so they can go now. A later ShowMe does not need
  // them, since Open then ignores its arguments and returns the first payment.
  CallLink(ResultLinks::deleteCounterKeys);
  Vec3 side = sideTransform_->localPosition();
  sideTransform_->SetLocalPosition({matchStatus == MatchOutcome::Loss ? -246.0f : 246.0f, side.y, side.z});
  Show(cupImg_, false);
  Show(statsImg_, true);
  replayBtnText_->text = GC::PlayModeSelected == PlayMode::QuickPlay ? "REPLAY" : "NEXT MATCH";
  // Set before ScreenOneDetails, which may hide the button again when the run is over.
  Show(replayBtn_, GameOverScreen::stage != 3);
  Show(holder_, true);
  Show(screenOne_, true);
  ScreenOneDetails();
  AlignImages();
  ShowTeams();
  ScreenOneAnimation();
  MenuLinks::Call(MenuLinks::showInterstitial);
}

// The outcome, the won-by line and both sides; the winners' and losers' players dressed in their kits.
void GameOverDisplay::ShowTeams() {
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  const TeamInfo& theirs = GC::TeamList.at(GC::opponentTeamIndex);
  bool won = matchStatus == MatchOutcome::Win;
  Show(winImage_, won);
  Show(loseImage_, !won);
  // A tie uses the losing side's image as well, with its caption changed.
  if (!won)
    Widget<ui::Label>(loseImage_, "LoseImage")->text = matchStatus == MatchOutcome::Tie ? "MATCH TIED" : "YOU LOST";
  CallLink(ResultLinks::dressPlayers, true, won ? mine.abbrevation : theirs.abbrevation);
  CallLink(ResultLinks::dressPlayers, false, won ? theirs.abbrevation : mine.abbrevation);
  // The rows follow batting order, not ownership: the "my" widgets show whichever side batted
  // first, and the "opp" widgets the side that chased.
  const TeamInfo& first = GC::meFirstBatting ? mine : theirs;
  const TeamInfo& second = GC::meFirstBatting ? theirs : mine;
  Widget<ui::Image>(screenOne_, "myFlag")->sprite = Crest(first);
  Widget<ui::Label>(screenOne_, "myName")->text = Upper(first.teamName);
  Widget<ui::Label>(screenOne_, "myScore")->text = ScoreLine(first);
  Widget<ui::Image>(screenOne_, "oppFlag")->sprite = Crest(second);
  Widget<ui::Label>(screenOne_, "oppName")->text = Upper(second.teamName);
  Widget<ui::Label>(screenOne_, "oppScore")->text = ScoreLine(second);
}

void GameOverDisplay::ScreenOneDetails() {
  const TeamInfo& mine = GC::TeamList.at(GC::myTeamIndex);
  const TeamInfo& theirs = GC::TeamList.at(GC::opponentTeamIndex);
  matchWonBy_->text = MatchWonBy(CurrentTotals(), Upper(mine.teamName), Upper(theirs.teamName));
  // Page 2 is filled while still hidden, because MoveToNextPage only slides it in. This call also
  // settles where the menu opens, even if the player never turns the page.
  ScreenTwoDetails();
}

void GameOverDisplay::ScreenTwoDetails() {
  // Not a plain query: each call writes the entry flag and GC::screenToDisplay again, so anything
  // that must override the page, as ReplayMatch does, has to come later.
  next_ = DecidePageToShow(matchStatus,
                           {GameOverScreen::stage, GameOverScreen::premierLeaguePlayoffs, GameOverScreen::LeagueStage},
                           matchStatus == MatchOutcome::Loss);
  if (next_.hideNextMatch) Show(replayBtn_, false);
  int coins = paid_.eventCoins + paid_.baseEarnings;
  // For a match worth 240 coins this shows 240, with "DOUBLE TO 480" on the button and 240 more in
  // the offer. Once doubled it shows 480, DoubleCoin is 0 and the button stays hidden.
  bonusCoins_->text = std::to_string(payout_.doubleAvailable() ? coins : paid_.doubleCoin);
  DoubleCoin = payout_.doubleAvailable() ? paid_.doubleCoin : 0;
  doubleCoinText_->text = coins > 0 ? "Watch a video to win " + std::to_string(DoubleCoin / 2) + " more" : "";
  doubleCoinsLabel_->text = "DOUBLE TO " + std::to_string(DoubleCoin);
  Show(doubleCoinsBtn_, coins > 0 && payout_.doubleAvailable());
  // Uses the copy taken in ShowMe, as the global flag is already cleared. The whole bonus goes to
  // one panel; with both variants set it is the multiplayer one.
  Show(multiplayerReward_, paid_.variantBonus > 0 && multiplayer_);
  Show(specialReward_, paid_.variantBonus > 0 && !multiplayer_);
  multiplayerRewardText_->text = specialRewardText_->text = "+" + std::to_string(paid_.variantBonus);
}

void GameOverDisplay::AlignImages() {
  // Only a tournament's last stage gets the closing text, where a tie reads as a win. ShowMe has
  // already put the ordinary state back, so nothing needs undoing here.
  if (GC::PlayModeSelected == PlayMode::QuickPlay || GameOverScreen::stage != 3) return;
  Show(&plWon_->gameObject(), true);
  plWon_->text = matchStatus == MatchOutcome::Loss ? "YOU LOST THE\nTOURNAMENT!" : "YOU WON THE\nTOURNAMENT!";
  Show(statsImg_, false);
}

void GameOverDisplay::ScreenOneAnimation() {
  Tweens::NewSequence(*holder_)
      .Append(Tweens::Scale(*topImage_, 1.2f, 0.75f))
      .Append(Tweens::Scale(*topImage_, 1.0f, 0.1f))
      .SetUpdate(true);
  Vec3 at = shine_->localPosition();
  // The sweep starts from the left edge each time the screen opens. It begins 0.75 s into the
  // sequence and takes 1.5 s, so one round lasts 2.25 s, pause included.
  shine_->SetLocalPosition({-240, at.y, at.z});
  Tweens::NewSequence(shine_->gameObject())
      .Insert(0.75f, Tweens::MoveLocalX(*shine_, 240, 1.5f))
      .SetLoops(-1)
      .SetUpdate(true);
}

void GameOverDisplay::MoveToNextPage() {
  if (isAnimating) return;
  // Page 2 is the last one reached by this button, so going on from it leaves the match.
  if (pageNumber == 2) return GameOverScreen::instance() ? GameOverScreen::instance()->GameQuit() : void();
  if (pageNumber != 1) return;
  Show(leftBtn_, true);
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = [this] { MoveToPreviousPage(); };
  ++pageNumber;
  AnimatePageMovement(screenTwo_, screenOne_, -1500, 1500);
}

void GameOverDisplay::MoveToPreviousPage() {
  // The back handler stays installed after returning to page 1, and the page test makes it do
  // nothing there.
  if (isAnimating || pageNumber < 2) return;
  Show(leftBtn_, false);
  --pageNumber;
  AnimatePageMovement(screenOne_, screenTwo_, 1500, -1500);
}

// `mainScreenPos` is where the outgoing page ends and `sideScreenPos` where the incoming one
// starts. Going forward, page 2 starts at 1500 and slides to 0 while page 1 leaves for -1500. The
// moves overlap: out from 0 to 0.5 s, in from 0.1 to 0.85 s.
void GameOverDisplay::AnimatePageMovement(GameObject* incoming, GameObject* outgoing, float mainScreenPos,
                                          float sideScreenPos) {
  isAnimating = true;
  Transform& in = incoming->transform();
  Transform& out = outgoing->transform();
  Vec3 p = in.localPosition();
  in.SetLocalPosition({sideScreenPos, p.y, p.z});
  Show(incoming, true);
  Tweens::NewSequence(*holder_)
      .Insert(0, Tweens::MoveLocalX(out, mainScreenPos, 0.5f))
      .Insert(0.1f, Tweens::MoveLocalX(in, 0, 0.75f))
      .OnComplete([this, outgoing] {
        // The page buttons are locked until this runs. The hidden page is put back at x = 0
        // because ShowMe and ScreenTransition show pages without placing them.
        isAnimating = false;
        Show(outgoing, false);
        Vec3 q = outgoing->transform().localPosition();
        outgoing->transform().SetLocalPosition({0, q.y, q.z});
      })
      .SetUpdate(true);
}

// Switches pages at once, without the slide. Index -1 leads to page 1, 0, -2 and -3 to page 2, and
// 1 and 2 to page 4; 2 and -2 leave the page they come from as it is. pageNumber and the left
// button are not touched, so the arrow buttons keep their own position.
void GameOverDisplay::ScreenTransition(int index) {
  switch (index) {
    case 0:
      GC::pageName = "screen2";
      Show(screenTwo_, true);
      Show(screenOne_, false);
      return ScreenTwoDetails();
    case 1:
    case 2:
      GC::pageName = "screen4";
      if (index == 1) Show(screenTwo_, false);
      Show(screenFour_, true);
      return ScreenFourDetails(GC::myTeamIndex);
    case -1:
      GC::pageName = "screen1";
      Show(screenTwo_, false);
      Show(screenOne_, true);
      return;
    case -2:
    case -3:
      GC::pageName = "screen2";
      if (index == -3) Show(screenFour_, false);
      Show(screenTwo_, true);
      if (index == -3) ScreenTwoDetails();
      return;
    default: return;
  }
}

void GameOverDisplay::ScreenFourDetails(int teamIndex) {
  const TeamInfo& t = GC::TeamList.at(teamIndex);
  // The W figure always equals extras less no-balls, so the two numbers in the bracket add up to
  // the total. With 9 extras, 2 no-balls and 4 wides it shows W 7, NB 2.
  int wides = t.currentMatchNoball + t.currentMatchWideBall == t.currentMatchExtras
                  ? t.currentMatchWideBall
                  : t.currentMatchExtras - t.currentMatchNoball;
  Widget<ui::Label>(screenFour_, "cardTitle")->text = Upper(t.teamName);
  extras_->text = std::to_string(t.currentMatchExtras);
  score_->text = std::to_string(t.currentMatchScores);
  extrasSubText_->text = "(W " + std::to_string(wides) + ", NB " + std::to_string(t.currentMatchNoball) + ")";
  scoreSubText_->text =
      "(" + std::to_string(t.currentMatchWickets) + " wkts, " + OversText(t.currentMatchBalls) + " ov)";
}

// The grant does not wait on the video: the button pays at once and goes.
void GameOverDisplay::Coin2XReward() {
  // A second press, or one before the match is paid, stops here and changes nothing on screen.
  if (!payout_.Coin2XReward()) return;
  Log::Info("100 Coins");
  // Brings the balance in memory in line with the store after the payment.
  GC::Coins = ProtectedPrefs::GetInt(GC::CoinsKey);
  bonusCoins_->text = std::to_string(paid_.doubleCoin);  // the match's coins, now paid twice
  Show(rewardRecivePanel_, true);
  Show(doubleCoinsBtn_, false);
  doubleCoinText_->text = "";
  MenuLinks::Call(MenuLinks::showRewarded);
}

void GameOverDisplay::ReplayMatch() {
  // Outside quick play the button reads "NEXT MATCH" and simply leaves; the page to open was
  // already chosen in ScreenTwoDetails.
  if (GC::PlayModeSelected != PlayMode::QuickPlay) {
    if (GameOverScreen* screen = GameOverScreen::instance()) screen->GameQuit();
    return;
  }
  // Showing the result set this flag to 0, so the replay has to set it again.
  ProtectedPrefs::SetInt("QPPaid", 1);
  GC::PlayModeSelected = PlayMode::QuickPlay;
  CallLink(ResultLinks::resetForReplay);
  HideMe();
  Time::SetTimeScale(1);
  // Replaces the landing page chosen when the result opened. It is set before gameQuitted, the
  // last step, so that the scene is left with the toss as its target.
  GC::screenToDisplay = "TossPage";
  GC::InningsCompleted = false;
  CallLink(ResultLinks::gameQuitted);
}

void BuildResultScreens(Scene& scene) {
  // Both reward tables are filled before any screen exists, because the payout looks its rates up
  // with at() and reads the base earnings on the first ShowMe.
  CoinsTable::InitCoinValues();
  CoinSystem::GetBaseEarnings();
  GameObject* result = ui::UiLayout::Load("ui/result", scene);
  result->AddComponent<GameOverDisplay>(result);
  GameObject* summary = ui::UiLayout::Load("ui/summary", scene);
  summary->AddComponent<MatchSummary>(summary);
  scene.CreateObject("GameOverScreen")->AddComponent<GameOverScreen>();
}

}  // namespace vc
