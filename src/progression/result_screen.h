#pragma once
// The end of a match in the match scene: GameOverScreen decides the result and hands it to the play mode's
// progression, then GameOverDisplay, the paged result screen, pays the match once (page 1 the outcome, page 2
// the coins with the doubled-coins offer, page 4 a side's mini scorecard) and leads out: to the menu page
// chosen for after the match, or in quick play back to the toss with the same teams.
//
// What the screens need of the match rules and the rest of the match scene comes through ResultLinks, set
// by the scene; an unset link is skipped.

#include <functional>
#include <string>

#include "platform/core/singleton.h"
#include "progression/match_result.h"
#include "progression/result_payout.h"

namespace vc {

namespace ui {
class Label;
}

struct ResultLinks {
  ResultLinks() = delete;
  // The rules' event counters of this match, and their clearing once paid.
  static inline std::function<MatchEventCounts()> eventCounts;
  static inline std::function<void()> deleteCounterKeys;
  // Leaves the match scene (to the menu, or the tournament-failed popup).
  static inline std::function<void()> gameQuitted;
  // The engine and the rules back to a fresh match, for the quick-play replay.
  static inline std::function<void()> resetForReplay;
  static inline std::function<void(std::string_view)> playGameSound;
  // The rules' screen state: idle, or the result shown.
  static inline std::function<void(bool resultShown)> setResultShown;
  // The match's screens drawn above the result come down as it opens: the pause menu, and a last ball's
  // banner with the transition overlay that follows it.
  static inline std::function<void()> hideMatchScreens;
  // The in-match scorecards: 2 batting, 3 bowling.
  static inline std::function<void(int)> openScorecard;
  // Dresses the result screen's players in a team's kit: the winners when `winners`, else the losers.
  static inline std::function<void(bool winners, const std::string& abbrevation)> dressPlayers;
};

class GameOverScreen : public GenericSingleton<GameOverScreen> {
 public:
  static inline int stage = 0, premierLeaguePlayoffs = 0, LeagueStage = 0;

  // `hide` false opens the result of the finished match; true does nothing.
  void Hide(bool hide);
  void GameQuit(int index = 0);
  // Opens the result screen again.
  void showMe();
  void openMatchSummary();

  const MatchResult& result() const { return result_; }

 private:
  MatchResult result_;
};

class GameOverDisplay : public GenericSingleton<GameOverDisplay> {
 public:
  static inline int pageNumber = 1;

  // `root` is the result layout.
  explicit GameOverDisplay(GameObject* root);

  void ShowMe();
  void HideMe();
  void MoveToNextPage();
  void MoveToPreviousPage();
  void ScreenTransition(int index);
  void ReplayMatch();
  void Coin2XReward();
  void ScreenFourDetails(int teamIndex);

  bool shown() const;
  const MatchPayout::Paid& paid() const { return paid_; }
  MatchOutcome matchStatus = MatchOutcome::Win;

 protected:
  void Start() override;

 private:
  void ScreenOneDetails();
  void ScreenTwoDetails();
  void AlignImages();
  void ScreenOneAnimation();
  void AnimatePageMovement(GameObject* incoming, GameObject* outgoing, float mainScreenPos, float sideScreenPos);
  void ShowTeams();

  GameObject *holder_, *screenOne_, *screenTwo_, *screenFour_, *leftBtn_, *rightBtn_;
  GameObject *winImage_, *loseImage_, *cupImg_, *statsImg_, *replayBtn_;
  GameObject *rewardRecivePanel_, *specialReward_, *multiplayerReward_, *doubleRewards_, *doubleCoinsBtn_;
  ui::Label *plWon_, *matchWonBy_, *bonusCoins_, *doubleCoinText_, *doubleCoinsLabel_, *specialRewardText_,
      *multiplayerRewardText_, *replayBtnText_, *extras_, *score_, *extrasSubText_, *scoreSubText_;
  Transform *sideTransform_, *topImage_, *shine_;
  int rewardMultiplier = 1;
  MatchPayout payout_;
  MatchPayout::Paid paid_;
  int DoubleCoin = 0;
  bool isAnimating = false;
  bool multiplayer_ = false;  // the head-to-head variant was played (its flag goes with the payout)
  NextPage next_;
};

// Puts the result screen, the match summary and the end-of-match controller into the match scene.
void BuildResultScreens(Scene& scene);

}  // namespace vc
