/*
 * Binds the fielding machines together behind the calls the delivery engine makes. Each call is
 * passed to the machine that owns the job, and the machines work on one CrewState and, through it,
 * on the match controller, so a change made by one is seen by the others in the same frame.
 * ResetFielders brings them all back to their starting state for a ball. The few decisions taken
 * here concern two machines at once, such as who joins an appeal.
 */
#include "engine/fielding/match_fielding_crew.h"

#include "engine/delivery/match_controller.h"
#include "engine/fielding/ai_fielding_setup_manager.h"
#include "engine/fielding/boundary_watch.h"
#include "engine/fielding/bowler_fielder.h"
#include "engine/fielding/catches.h"
#include "engine/fielding/crew_state.h"
#include "engine/fielding/field_placement.h"
#include "engine/fielding/fielder_selection.h"
#include "engine/fielding/fielders.h"
#include "engine/fielding/runners.h"
#include "engine/fielding/wicket_keeper.h"
#include "platform/core/format.h"
#include "platform/core/random.h"

namespace vc {

// The members are built in the order they are declared, whatever the initialiser list says. The
// crew and the placement must come before the selection, the selection before the catches, and the
// catches before the fielders, because each is handed references to the earlier ones.
struct MatchFieldingCrew::Machines {
  explicit Machines(MatchController& mc)
      : crew(mc),
        placement(mc, FieldPresetTable::Load()),
        selection(crew, placement),
        catches(crew, selection),
        fielders(crew, selection, catches),
        keeper(crew),
        bowler(crew, placement),
        runners(crew),
        boundary(crew) {}
  CrewState crew;
  FieldPlacement placement;
  FielderSelection selection;
  Catches catches;
  Fielders fielders;
  WicketKeeper keeper;
  BowlerFielder bowler;
  Runners runners;
  BoundaryWatch boundary;
};

MatchFieldingCrew::MatchFieldingCrew(MatchController& mc) : m_(std::make_unique<Machines>(mc)) {
  // Runs after all the machines exist; they share this crew by reference, so they see the markers
  // found here.
  m_->crew.markers.Find(mc);
  m_->placement.SetFieldRestrictionRef();
}

// Defined here, where Machines is a complete type, because the unique_ptr needs that to delete it.
MatchFieldingCrew::~MatchFieldingCrew() = default;

void MatchFieldingCrew::SetTimeBetweenBalls(float seconds) { m_->crew.timeBetweenBalls = seconds; }

void MatchFieldingCrew::SetAgilityFactor(float factor) { m_->crew.agilityFactor = factor; }

std::string MatchFieldingCrew::Describe() const {
  std::string fielders;
  for (const ActiveFielder& f : m_->selection.active) fielders += Format(" {}:{}", f.number, Text(f.action));
  const MatchController& mc = m_->crew.mc;
  return Format("keeper \"{}\" bowler \"{}\" runners \"{}\"/\"{}\" boundary \"{}\" fielders [{} ] ball \"{}\"",
                mc.wicketKeeperStatus, mc.fielder10Action, mc.nonStrikerStatus, Text(m_->runners.strikerStatus()),
                Text(m_->boundary.action()), fielders, mc.ballStatus);
}

// A dropped edge sends the keeper to his stumps: from then on he takes throws like after any hit.
void MatchFieldingCrew::WicketKeeperPreBattingActions() {
  // Asked afresh on each call, so the switch to the post-batting actions takes effect in the very
  // call where the keeper reports a dropped edge.
  if (m_->keeper.AfterDroppedEdge())
    m_->keeper.PostBattingActions();
  else
    m_->keeper.PreBattingActions();
}

void MatchFieldingCrew::WicketKeeperPostBattingActions() { m_->keeper.PostBattingActions(); }
void MatchFieldingCrew::RunnerActions() { m_->runners.RunnerActions(); }
void MatchFieldingCrew::ActivateBowler() { m_->bowler.ActivateBowler(); }
void MatchFieldingCrew::ActivateFielders() { m_->fielders.ActivateFielders(); }
void MatchFieldingCrew::LookForRunByComputerBatsman() { m_->runners.LookForRunByComputerBatsman(); }
void MatchFieldingCrew::ScanForBoundaryOrSix() { m_->boundary.ScanForBoundaryOrSix(); }

void MatchFieldingCrew::ResetFielders() {
  m_->placement.ResetFielders();
  // Every fielder number is covered, not only the active ones, since a man may still be showing
  // the ball he held at the end of the last delivery.
  for (int k = 1; k <= FielderSelection::kFielders; ++k) m_->selection.ShowHandBall(k, false);
  m_->crew.ResetForBall();
  m_->fielders.ResetForBall();
  m_->keeper.ResetForBall();
  m_->bowler.ResetForBall();
  m_->runners.ResetForBall();
  m_->boundary.ResetForBall();
}

void MatchFieldingCrew::FielderExtraActions() { m_->placement.FielderExtraActions(Random::Decor()); }

void MatchFieldingCrew::FieldersRandomWarmUpAnimation() {
  m_->crew.mc.StartRoutine(m_->placement.FieldersRandomWarmUpAnimation());
}

void MatchFieldingCrew::ActivateWicketKeeper() { m_->keeper.Activate(); }
void MatchFieldingCrew::MoveWicketKeeperToStumps() { m_->keeper.MoveToStumps(); }
void MatchFieldingCrew::ChooseFieldersForShot() { m_->selection.ChooseFieldersForShot(); }

void MatchFieldingCrew::makeFieldersToCelebrate(int except) {
  // A wicket broken with a batsman short: the man at the other end joins the appeal.
  const CrewState& crew = m_->crew;
  // The holder tells which end was broken: with the ball in the bowler's hands the keeper appeals,
  // and the other way round.
  if (crew.isRunOut && crew.holder == BallHolder::bowler) crew.mc.wicketKeeper.Play("appealFast");
  if (crew.isRunOut && crew.holder == BallHolder::keeper) crew.mc.fielder10.Play("appeal");
  m_->placement.makeFieldersToCelebrate(except, Random::Decor());
}

bool MatchFieldingCrew::StopKeeper() const { return m_->keeper.Busy(); }
void MatchFieldingCrew::disableRunCancelBtn() { m_->crew.disableRunCancelBtn(); }
void MatchFieldingCrew::cancelRunningBetweenWicket() { m_->runners.cancelRunningBetweenWicket(); }
void MatchFieldingCrew::ClearActiveFielders() { m_->selection.Clear(); }

void MatchFieldingCrew::NoteHitAngle(float angle) {
  AIFieldingSetupManager* planner = AIFieldingSetupManager::instance();
  // Without a planner the angle is simply dropped.
  if (!planner) return;
  // Only noted here: the rules record it as a hit once the ball has scored three or more.
  planner->lastHittedAngle = angle;
}

}  // namespace vc
