// Consent, analytics with the update prompt, reminders, the no-internet panel and the settings file.
#include <gtest/gtest.h>

#include "../support/temp_dir.h"
#include "platform/core/data_file.h"
#include "platform/core/engine.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/services/notifications.h"
#include "services/analytics_manager.h"
#include "services/consent_manager.h"
#include "services/game_services.h"
#include "services/internet_panel.h"
#include "services/reminders.h"

namespace vc {
namespace {

// The destructor body runs before the members are destroyed, so the scenes unload while the engine
// and the folder still exist.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    engine.scenes().Register("s", [](Scene&) {});
    // Index 0 is the scene registered just above, so the registration has to come first. Its
    // builder is empty, and the tests add their own objects.
    engine.scenes().Load(0);
  }
  ~ServicesTest() override { engine.scenes().UnloadAll(); }
  GameObject* Object(const char* name) { return engine.scenes().active()->CreateObject(name); }

  Engine engine;
  test::TempDir dir;
};

TEST(VersionCheck, ComparesPartByPartAndAMissingPartIsLowest) {
  struct Case {
    const char *current, *minimum;
    bool lower;
  };
  // Parts compare as numbers: 2.0 is below 10.0, although as text it would sort after it. A
  // missing part ranks below a zero, so 1.0 is lower than 1.0.0 but not the reverse. Text that
  // does not parse gives false, so a bad value cannot raise the prompt: a lone "1" is not lower
  // than 2.0, nor is "1.2.x" lower than 9.9.
  const Case cases[] = {
      {"1.2.3", "1.2.4", true}, {"1.2.3", "1.2.3", false}, {"1.2.3", "1.2.3.1", true}, {"1.0", "1.0.0", true},
      {"1.0.0", "1.0", false},  {"2.0", "10.0", true},     {"1.2.3", "", false},       {"1", "2.0", false},
      {"1.2.x", "9.9", false},  {"1.2.3.4.5", "9", false}, {"0.9.9", "1.0.0", true},   {"1.-1", "1.0", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuorvelAnalyticsManager::IsVersionLower(c.current, c.minimum), c.lower) << c.current << " " << c.minimum;
  }
}

TEST_F(ServicesTest, TheUpdatePanelFollowsTheRemoteValues) {
  LocalAnalyticsService analytics(dir / "events.jsonl", dir / "remote-config.json", [] { return 0.0; });
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // manager is added.
  std::ofstream(dir / "remote-config.json") << R"({"is_game_update": true, "min_game_version": "1.2.4"})";
  GameObject* manager = Object("analytics");
  auto* q = manager->AddComponent<QuorvelAnalyticsManager>(analytics, "1.2.3");
  GameObject* panel = Object("panel");
  // The panel starts hidden, so finding it active later shows that the prompt opened it.
  panel->SetActive(false);
  Object("prompt")->AddComponent<CheckGameUpate>(panel, "");
  // At 60 ticks to the second this is 0.5 s, short of the first poll. The 40 further ticks below
  // make 70, about 1.17 s, which is past it.
  engine.Tick(30);
  EXPECT_FALSE(panel->activeSelf()) << "the first poll is after 1 s";
  engine.Tick(40);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NE(test::ReadBytes(dir / "events.jsonl").find("\"app_start\""), std::string::npos);
  // A later answer of false takes it away at the next poll.
  q->Is_Game_Update = false;
  engine.Tick(5 * 60);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ServicesTest, WithoutARemoteFileNoUpdateIsAskedFor) {
  LocalAnalyticsService analytics(dir / "events.jsonl", dir / "absent.json", [] { return 0.0; });
  // Even a version as low as 0.1.0 asks for nothing when there are no remote values.
  auto* q = Object("analytics")->AddComponent<QuorvelAnalyticsManager>(analytics, "0.1.0");
  EXPECT_FALSE(q->Is_Game_Update);
  EXPECT_FALSE(q->CanShowGameUpdate());
}

TEST_F(ServicesTest, PausingTwiceLeavesSevenRemindersTimedFromTheSecondPause) {
  double now = 1000;
  // The clock captures now by reference, so assigning to the variable moves the service's time
  // between the two pauses.
  FileNotificationService service(dir / "reminders.json", [&] { return now; });
  Object("reminders")->AddComponent<NotificationsCaller>(service);
  engine.Tick();
  EXPECT_TRUE(service.pending().empty()) << "nothing is scheduled while the game is in front";
  engine.SetPaused(true);
  engine.SetPaused(false);
  now = 1030;
  engine.SetPaused(true);
  // Keeping the batch of the first pause as well would give 14.
  ASSERT_EQ(service.pending().size(), 7u);
  // One hour after the second pause is 4630; a reminder left from the first pause would say 4600.
  // The last of the seven comes 30 days after the pause.
  EXPECT_DOUBLE_EQ(service.pending()[0].atUnixSeconds, 1030 + 3600);
  EXPECT_DOUBLE_EQ(service.pending()[6].atUnixSeconds, 1030 + 30 * 24 * 3600.0);
  EXPECT_EQ(service.pending()[0].notification.text, "our next over is ready. Step in and smash some runs!");
  EXPECT_EQ(service.pending()[3].notification.title, "Big Match Today! \U0001F3DF\uFE0F");
  // The file holds the same seven, read back by a new run.
  FileNotificationService again(dir / "reminders.json", [] { return 0.0; });
  again.Initialize();
  EXPECT_EQ(again.pending().size(), 7u);
}

// Keeps the callback instead of answering at once, so a test can look at the state while the form
// is open and choose when to answer. The counter tells whether the form was shown again.
struct AnsweringPresenter : ConsentPresenter {
  int asked = 0;
  std::function<void(bool)> answer;
  void AskConsent(std::function<void(bool)> answered) override {
    ++asked;
    answer = std::move(answered);
  }
};

TEST_F(ServicesTest, TheConsentFormIsShownUntilAnsweredAndTheAnswerIsKept) {
  AnsweringPresenter presenter;
  LocalConsentService service(dir / "consent.json");
  service.SetPresenter(&presenter);
  Object("consent")->AddComponent<UmpManager>(service);
  engine.Tick();
  ASSERT_EQ(presenter.asked, 1);
  // The callback is moved out before it runs. If answering led to another AskConsent, that call
  // would assign to the member, which must not be the function still executing.
  std::exchange(presenter.answer, nullptr)(false);
  // A refusal also counts as obtained: the status says that an answer exists, and personalised()
  // says which one.
  EXPECT_EQ(service.Status(), ConsentStatus::obtained);
  EXPECT_EQ(presenter.asked, 1) << "a fresh form is loaded but not shown once answered";
  // The next run finds the answer and asks nothing.
  LocalConsentService next(dir / "consent.json");
  next.SetPresenter(&presenter);
  Object("consent2")->AddComponent<UmpManager>(next);
  engine.Tick();
  EXPECT_EQ(presenter.asked, 1);
  EXPECT_FALSE(next.personalised());
}

TEST_F(ServicesTest, ABrokenAnswerOrReminderFileIsLoggedAndCountsAsNone) {
  std::ofstream(dir / "consent.json") << "{ personalised";
  std::ofstream(dir / "reminders.json") << "[oops";
  AnsweringPresenter presenter;
  LocalConsentService consent(dir / "consent.json");
  consent.SetPresenter(&presenter);
  Object("consent")->AddComponent<UmpManager>(consent);
  engine.Tick();
  EXPECT_EQ(presenter.asked, 1) << "the form asks again";
  // Answering yes has to replace the unreadable file, which the second service below proves by
  // reading true from it. That service has no presenter, so it cannot get the answer by asking.
  std::exchange(presenter.answer, nullptr)(true);
  LocalConsentService next(dir / "consent.json");
  next.Update({}, nullptr);
  EXPECT_TRUE(next.personalised());
  FileNotificationService reminders(dir / "reminders.json", [] { return 0.0; });
  reminders.Initialize();
  EXPECT_TRUE(reminders.pending().empty());
}

TEST_F(ServicesTest, TheNoInternetPanelFollowsTheNetworkFrameByFrame) {
  bool online = false;
  GameObject* page = Object("store");
  GameObject* panel = Object("noInternetPanel");
  GameObject* text = Object("checkText");
  // The probe reads online by reference, so changing the variable is enough to switch the network.
  page->AddComponent<InternetAvailabilityManager>(panel, text, [&] { return online; });
  engine.Tick();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(text->activeSelf());
  // 125 ticks are about 2.08 s at 60 to the second, just past the delay of the check text.
  engine.Tick(125);
  EXPECT_TRUE(text->activeSelf()) << "the check text comes back 2 s after the panel is enabled";
  online = true;
  engine.Tick();
  EXPECT_FALSE(panel->activeSelf());
}

TEST(ServicesConfig, TheDataFolderFileOverridesAndABrokenOneKeepsTheDefaults) {
  test::TempDir dir;
  std::ofstream(dir / "shipped.json") << R"({"ads": {"fill": {"house-rewarded": "fill"}, "latencySeconds": 0.3}})";
  // This file names just the interstitial unit, and the rewarded one still fills after the merge.
  // Its latency of 0 is a real value that replaces 0.3, not a sign that the setting is absent.
  std::ofstream(dir / "local.json") << R"({"ads": {"fill": {"house-interstitial": "fill"}, "latencySeconds": 0}})";
  ServicesConfig c = ReadServicesConfig(dir / "shipped.json", dir / "local.json");
  EXPECT_EQ(c.house.FillOf("house-rewarded"), AdFill::fill);
  EXPECT_EQ(c.house.FillOf("house-interstitial"), AdFill::fill);
  EXPECT_EQ(c.house.FillOf("house-app-open"), AdFill::noFill);
  EXPECT_EQ(c.house.latencySeconds, 0);

  std::ofstream(dir / "broken.json") << "{ not json";
  ServicesConfig d = ReadServicesConfig(dir / "broken.json", dir / "missing.json");
  EXPECT_EQ(d.house.FillOf("house-rewarded"), AdFill::fill) << "the built-in default fills the rewarded unit only";
  EXPECT_EQ(d.house.FillOf("house-interstitial"), AdFill::noFill);
}

}  // namespace
}  // namespace vc
