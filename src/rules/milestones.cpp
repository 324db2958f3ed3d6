// Batting milestones: a fifty, a hundred and every further fifty get a short celebration view before play
// goes on, and the user's fifties and hundreds are counted.

#include "rules/game_mode.h"
#include "rules/match_presentation.h"
#include "rules/scoring_rules.h"
#include "state/game_controller.h"

namespace vc {

namespace {

using GC = GameController;

bool League() { return GC::PlayModeSelected == PlayMode::PremierLeague; }

}  // namespace

bool GameMode::CelebrationFor(int batsman) const {
  const PlayerInfo* p = Batsman(batsman);
  return p && checkForCelebration(*p);
}

// Every milestone of the two batsmen that this ball reached starts its view.
void GameMode::StartCelebrations() {
  auto celebrate = [this](std::string_view kind) {
    if (presentation) presentation->batsmanCelebration(kind);
  };
  for (int i : {GC::StrikerIndex, GC::NonStrikerIndex}) {
    PlayerInfo* p = Batsman(i);
    if (p && !p->reachedHalfCentury && p->BatsmanList.RunsScored >= 50) celebrate("halfcentury");
  }
  for (int i : {GC::StrikerIndex, GC::NonStrikerIndex}) {
    PlayerInfo* p = Batsman(i);
    if (p && !p->reachedCentury && p->BatsmanList.RunsScored >= 100) celebrate("century");
  }
  for (int i : {GC::StrikerIndex, GC::NonStrikerIndex}) {
    PlayerInfo* p = Batsman(i);
    int r = p ? p->BatsmanList.RunsScored : 0;
    if (p && r >= 150 && InMilestoneWindow(r) && p->reachedCentury && !p->scoredHundredPlus) {
      p->scoredHundredPlus = true;
      celebrate("century");
    }
  }
}

Routine GameMode::waitForBatsmanCelebration(int runs, int canCountBall, int extraRun, bool overStep) {
  StartCelebrations();
  CurrentBallUpdate(canCountBall, extraRun);
  co_await WaitForSeconds(celebrationHold);
  if (presentation) presentation->destroyCelebrationBatsman();
  bool boundary = runs == 4 || runs == 6;
  if (!boundary) {
    CheckForOverComplete();
  } else if (overStep) {
    ShowActionReplay();
  } else {
    InitAnimation(runs == 6 ? BallAnimationType::Six : BallAnimationType::Four);
  }
}

// The two batsmen at the crease, and one dismissed on this ball: a fifty made on the ball he is out to
// still counts.
void GameMode::UpdateBallCompleteResult() {
  PlayerInfo* out = IsWicketBall ? Batsman(batsmanOutIndex) : nullptr;
  std::array<PlayerInfo*, 3> pair = {Batsman(GC::StrikerIndex), Batsman(GC::NonStrikerIndex), out};
  for (PlayerInfo* p : pair) {
    if (!p || p->reachedHalfCentury || p->BatsmanList.RunsScored < 50) continue;
    p->reachedHalfCentury = true;
    if (UserTeamBats()) counters.Raise(GC::PlayModeSelected, EventCounter::CounterFifty);
  }
  for (PlayerInfo* p : pair) {
    if (!p || p->reachedCentury || p->BatsmanList.RunsScored < 100) continue;
    p->reachedCentury = true;
    if (UserTeamBats()) counters.Raise(GC::PlayModeSelected, EventCounter::CounterCentury);
  }
}

MatchEventCounts GameMode::EventCounts() const {
  using C = EventCounter;
  return {counters[C::CounterFour],         counters[C::CounterMaiden],       counters[C::CounterDot],
          counters[C::CounterSix],          counters[C::CounterWicketBowled], counters[C::CounterWicketCatch],
          counters[C::CounterWicketOthers], counters[C::CounterFifty],        counters[C::CounterCentury]};
}

// A batsman saved just past a fifty beyond the hundred has had his celebration.
void GameMode::scoreMoreThanCentury(int batsmanIndex) {
  PlayerInfo* p = Batsman(batsmanIndex);
  if (!p || GC::PlayModeSelected == PlayMode::TestMatch || League()) return;
  int runs = p->BatsmanList.RunsScored;
  if (runs < 100) return;
  if (InMilestoneWindow(runs) && p->reachedCentury)
    p->scoredHundredPlus = true;
  else if (runs % 50 >= 10)
    p->scoredHundredPlus = false;
}

}  // namespace vc
