/*
 * Shows the match lengths a play mode offers and stores the chosen one as an index under that
 * mode's key. ShowMe clears the old choice and CheckForMode fills the cards from the kModes table;
 * a click reaches SelectOver, which stores the index and reveals the next button, and Next hands
 * over to the team selection. Locks run beside this: UnlockOver compares the ticket balance with
 * the price and starts either a shake or a shrinking animation, while isAnimating keeps a second
 * one from starting.
 */
#include "frontend/over_selection.h"

#include <algorithm>
#include <cmath>

#include "frontend/main_page.h"
#include "frontend/menu_links.h"
#include "frontend/shell.h"
#include "frontend/team_selection.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "state/player_prefs.h"

namespace vc {
namespace {

using GC = GameController;

// Package i of a mode shows overs[i] and is stored as firstIndex + i, so the World Cup's second
// card shows 30 and stores 4. The screen has three cards, so a row may list at most three lengths.
struct ModePackages {
  PlayMode mode;
  const char* title;
  const char* key;
  int firstIndex;  // the stored index of the first package
  std::vector<int> overs;
};

// clang-format off
const std::vector<ModePackages> kModes = {
    {PlayMode::QuickPlay, "QUICK PLAY", "QPOvers", 0, {3, 5, 10}},
    {PlayMode::T20Tournament, "T20 TOURNAMENT", "T20Overs", 2, {10, 20}},
    {PlayMode::PremierLeague, "VELMORAN T20 Cup", "PremierLeagueOvers", 2, {10, 20}},
    {PlayMode::WorldCup, "WORLD CUP TOURNAMENT", "WCOvers", 3, {20, 30, 50}},
};
// clang-format on

const ModePackages* PackagesOf(PlayMode mode) {
  for (const ModePackages& m : kModes)
    if (m.mode == mode) return &m;
  // Modes without a row, such as the Test match, end here, so callers must check for null.
  return nullptr;
}

Routine LockRotatePingPong(OverSelection* screen, Transform* lock) {
  screen->isAnimating = true;
  Quat rest = lock->localRotation();
  for (float timer = 0; timer < screen->shakeDuration;) {
    timer += Time::deltaTime();
    lock->SetLocalEulerAngles({0, 0, screen->shakeAngle * std::sin(timer * 30)});
    co_await NextFrame();
  }
  // The swing can stop off centre, as sin(0.3 * 30) is about 0.41 and leaves the lock some 6
  // degrees over, so the saved rotation is put back.
  lock->SetLocalRotation(rest);
  screen->isAnimating = false;
}

Routine UnlockWithAnimation(OverSelection* screen, Transform* lock, std::function<void()> done) {
  screen->isAnimating = true;
  Vec3 start = lock->localScale();
  for (float time = 0; time < 0.25f;) {
    time += Time::deltaTime();
    // The clamp holds the scale at zero when the last frame overshoots: at 0.27 s the ratio 1.08
    // counts as 1 instead of giving a negative scale.
    lock->SetLocalScale(start * (1 - std::clamp(time / 0.25f, 0.0f, 1.0f)));
    co_await NextFrame();
  }
  // UnlockOver's callback hides the lock while it is shrunk to nothing, so the full scale restored
  // next is not seen.
  done();
  lock->SetLocalScale(start);
  screen->isAnimating = false;
}

}  // namespace

OversKey OversKeyFor(PlayMode mode, int position) {
  const ModePackages* m = PackagesOf(mode);
  if (!m) return {};
  // T20Tournament at position 1 gives "T20Overs" with 2 + 1 = 3.
  return {m->key, m->firstIndex + position};
}

OverSelection::OverSelection(GameObject* holder, std::vector<OverLockItem> locks)
    : holder_(holder), overs_(std::move(locks)) {
  using ui::Widget;
  coins_ = Widget<ui::Label>(holder, "userCoins");
  tickets_ = Widget<ui::Label>(holder, "userTickets");
  title_ = Widget<ui::Label>(holder, "TitleText");
  next_ = Widget<ui::Button>(holder, "NextButton");
  next_->onClick.AddListener([this] { Next(); });
  Widget<ui::Button>(holder, "BackButton")->onClick.AddListener([this] { Back(); });
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    auto* package = Widget<ui::Button>(holder, "package" + n);
    package->onClick.AddListener([this, i] { SelectOver(i); });
    packages_.push_back(&package->gameObject());
    marks_.push_back(ui::WidgetObject(holder, "package" + n + "Selected"));
    oversText_.push_back(Widget<ui::Label>(holder, "oversText" + n));
  }
  for (size_t i = 0; i < overs_.size(); ++i)
    overs_[i].unlockBtn->onClick.AddListener([this, i] { UnlockOver(static_cast<int>(i)); });
}

void OverSelection::Start() {
  for (const OverLockItem& item : overs_) ShowLock(item);
  // A Start that runs after ShowMe must not hide the page that was just opened.
  if (GC::pageName != "entryFees") holder_->SetActive(false);
}

void OverSelection::ShowLock(const OverLockItem& item) {
  bool open = PlainPrefs::GetInt(item.playerPrefsKey, 0) == 1;
  item.lockObj->SetActive(!open);
  item.unlockBtn->gameObject().SetActive(!open);
  if (!open)
    if (ui::Label* price = item.unlockBtn->label()) price->text = std::to_string(item.unlockPrice);
}

void OverSelection::ShowMe() {
  if (NavigationBack* back = NavigationBack::instance()) back->deviceBack = [this] { Back(); };
  next_->gameObject().SetActive(false);
  UnselectAllOvers();
  CheckForMode();
  GC::pageName = "entryFees";
  // The Test match has no packages to choose from, so the screen stays hidden for it.
  holder_->SetActive(GC::PlayModeSelected != PlayMode::TestMatch);
  ResetDetails();
}

void OverSelection::CheckForMode() {
  for (GameObject* p : packages_) p->SetActive(false);
  const ModePackages* m = PackagesOf(GC::PlayModeSelected);
  if (!m) return;
  title_->text = m->title;
  for (size_t i = 0; i < m->overs.size(); ++i) {
    packages_[i]->SetActive(true);
    oversText_[i]->text = std::to_string(m->overs[i]);
    // FindMatchEntryFee reads noOfPackage, so it is set first. Each pass overwrites the same key,
    // which leaves the last package's index stored until a card is selected: 2 for quick play.
    noOfPackage = static_cast<int>(i);
    FindMatchEntryFee();
  }
  CentrePackages(static_cast<int>(m->overs.size()));
}

// The package being built stores its index under the mode's key.
void OverSelection::FindMatchEntryFee() {
  if (const ModePackages* m = PackagesOf(GC::PlayModeSelected)) SetOverKeys(m->key, m->firstIndex + noOfPackage);
}

void OverSelection::CentrePackages(int shown) {
  // The cards keep the layout's spacing and height; a mode with fewer lengths stands them in the middle.
  auto rect = [this](int i) { return packages_[i]->GetComponent<ui::RectTransform>(); };
  // Measured before any card moves. The first two cards end up one spacing apart again, so
  // repeated calls find the same value. With a spacing of 300, two cards stand at -150 and 150,
  // three at -300, 0 and 300.
  const float spacing = rect(1)->anchoredPosition().x - rect(0)->anchoredPosition().x;
  for (int i = 0; i < shown; ++i) {
    Vec2 at = rect(i)->anchoredPosition();
    rect(i)->SetAnchoredPosition({spacing * (i - (shown - 1) * 0.5f), at.y});
  }
}

void OverSelection::HideMe() { holder_->SetActive(false); }

bool OverSelection::nextShown() const { return next_->gameObject().activeSelf(); }

void OverSelection::UnselectAllOvers() {
  for (GameObject* mark : marks_) mark->SetActive(false);
}

void OverSelection::SelectOver(int oversIndex) {
  UnselectAllOvers();
  if (oversIndex >= 0 && oversIndex < static_cast<int>(marks_.size())) marks_[oversIndex]->SetActive(true);
  if (oversIndex >= 1) MenuLinks::Call(MenuLinks::showRewarded);
  OversKey k = OversKeyFor(GC::PlayModeSelected, oversIndex);
  if (!k.key.empty()) {
    SetOverKeys(k.key, k.index);
    GC::oversSelectedIndex = k.index;
  }
  next_->gameObject().SetActive(true);
}

void OverSelection::Next() {
  if (TeamSelection* teams = TeamSelection::instance()) teams->ShowMe();
  HideMe();
  // Index 0 belongs to the first quick-play package alone, since the other modes start at 2 or 3.
  if (GC::oversSelectedIndex == 0) MenuLinks::Call(MenuLinks::showInterstitial);
}

void OverSelection::Back() {
  if (LiveEnvHandler::Instance) LiveEnvHandler::Instance->HandleLiveMenu();
  if (MainPage* page = MainPage::instance()) page->ShowMe();
  HideMe();
}

void OverSelection::UnlockOver(int index) {
  if (index < 0 || index >= static_cast<int>(overs_.size()) || isAnimating) return;
  OverLockItem& item = overs_[index];
  // A balance equal to the price is enough.
  if (ProtectedPrefs::GetInt(GC::TicketsKey) < item.unlockPrice) {
    StartRoutine(LockRotatePingPong(this, &item.lockObj->transform()));
  } else {
    // The tickets are taken when the animation ends, not at the click. The callback holds a
    // reference into overs_ across frames, so that vector must not grow or shrink after
    // construction.
    auto done = [this, &item] {
      PlainPrefs::SetInt(item.playerPrefsKey, 1);
      SavePlayerPrefs::SaveUserTickets(-item.unlockPrice, 0, 0);
      item.lockObj->SetActive(false);
      item.unlockBtn->gameObject().SetActive(false);
      ResetDetails();  // the wallet shows the tickets spent as the lock goes
    };
    StartRoutine(UnlockWithAnimation(this, &item.lockObj->transform(), done));
  }
  ResetDetails();
}

void OverSelection::ResetDetails() {
  coins_->text = std::to_string(ProtectedPrefs::GetInt(GC::CoinsKey));
  tickets_->text = std::to_string(ProtectedPrefs::GetInt(GC::TicketsKey));
}

void OverSelection::SetOverKeys(const std::string& mode, int index) { ProtectedPrefs::SetInt(mode, index); }

}  // namespace vc
