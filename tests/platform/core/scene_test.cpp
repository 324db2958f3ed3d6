/*
 * Checks the life of scenes, objects and components: when each callback runs, what a load keeps,
 * how transforms combine and how templates make copies. A test registers a scene under a name with
 * a function that fills it, loads it, and then changes objects or ticks. Probe components add
 * their callbacks to one global list, so the order across several objects can be compared.
 * SceneTest empties that list before each of its tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/singleton.h"
#include "platform/core/time.h"

namespace vc {
namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { g_calls.push_back(tag_ + ":Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ":OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ":Start"); }
  // Only counted and not put in the list, so that ticking does not bury the other callbacks.
  void Update() override { ++updates; }
  void OnDisable() override { g_calls.push_back(tag_ + ":OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ":OnDestroy"); }
  void OnApplicationPause(bool p) override { g_calls.push_back(tag_ + (p ? ":Pause" : ":Resume")); }
  void OnApplicationFocus(bool f) override { g_calls.push_back(tag_ + (f ? ":Focus" : ":Blur")); }
  void OnApplicationQuit() override { g_calls.push_back(tag_ + ":Quit"); }
  int updates = 0;

 private:
  std::string tag_;
};

class Keeper : public GenericSingleton<Keeper> {};

struct SceneTest : ::testing::Test {
  // The list outlives a test, so without this it would still hold the calls of the one before.
  SceneTest() { g_calls.clear(); }
  Engine engine;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndStartWaitsForTheTick) {
  Probe* probe = nullptr;
  engine.scenes().Register("A", [&](Scene& s) { probe = s.CreateObject("p")->AddComponent<Probe>("p"); });
  ASSERT_TRUE(engine.scenes().Load("A"));
  // Awake and OnEnable run during the load itself; Start waits for the first tick.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  engine.Tick();
  EXPECT_EQ(g_calls.back(), "p:Start");
  // The same tick that ran Start also ran the first Update.
  EXPECT_EQ(probe->updates, 1);

  probe->gameObject().SetActive(false);
  engine.Tick();
  EXPECT_EQ(probe->updates, 1);
  probe->gameObject().SetActive(true);
  // The object is active again but the component is switched off, and either is enough to stop
  // Update.
  probe->SetEnabled(false);
  engine.Tick();
  EXPECT_EQ(probe->updates, 1);

  engine.SetPaused(true);
  engine.SetFocused(false);
  // A Ref turns empty when its target is destroyed, whereas the plain pointer probe would be left
  // dangling.
  Ref<Probe> ref(probe);
  Destroy(&probe->gameObject());
  EXPECT_FALSE(ref);
  // No tick has run since Destroy, so OnDestroy is called within it.
  EXPECT_EQ(g_calls.back(), "p:OnDestroy");
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "p:Pause"), g_calls.end());
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "p:Blur"), g_calls.end());
}

TEST_F(SceneTest, DeactivatingAParentDisablesItsChildrenAndDestroyTakesThem) {
  engine.scenes().Register("A", [](Scene& s) {
    GameObject* parent = s.CreateObject("parent");
    s.CreateObject("child", &parent->transform())->AddComponent<Probe>("c");
  });
  engine.scenes().Load("A");
  GameObject* parent = FindObject("parent");
  GameObject* child = FindObject("child");
  parent->SetActive(false);
  EXPECT_EQ(g_calls.back(), "c:OnDisable");
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own switch stays on while its parent is off. That is why switching the parent on
  // again is enough to enable the child's component.
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(g_calls.back(), "c:OnEnable");
  Ref<GameObject> c(child);
  Destroy(parent);
  // The child's Ref is empty at once, though only its parent was named.
  EXPECT_FALSE(c);
  engine.Tick();
  EXPECT_EQ(FindObject("child"), nullptr);
}

// Updates each tick, in the order of the scenes, their objects and their components, whatever changed since
// the last tick: a component disabled, enabled or destroyed, one added, an object switched off or carried over
// to the next scene.
TEST_F(SceneTest, EachTickUpdatesWhatIsLiveNowInSceneOrder) {
  struct Tagged : Component {
    explicit Tagged(std::string t) : tag(std::move(t)) {}
    void Update() override { g_calls.push_back(tag); }
    std::string tag;
  };
  engine.scenes().Register("A", [](Scene& s) {
    for (const char* name : {"a", "b", "c"}) s.CreateObject(name)->AddComponent<Tagged>(name);
  });
  engine.scenes().Register("B", [](Scene& s) { s.CreateObject("d")->AddComponent<Tagged>("d"); });
  engine.scenes().Load("A");
  const auto tick = [&] {
    g_calls.clear();
    // The list is emptied first, so the result holds the calls of this one tick.
    engine.Tick();
    return g_calls;
  };
  using Calls = std::vector<std::string>;
  EXPECT_EQ(tick(), (Calls{"a", "b", "c"}));
  Tagged* b = FindObject("b")->GetComponent<Tagged>();
  b->SetEnabled(false);
  // The new component is updated right after the others of its object, and so before c, although
  // it was added last.
  FindObject("a")->AddComponent<Tagged>("a2");
  EXPECT_EQ(tick(), (Calls{"a", "a2", "c"}));
  // b comes back in its old place and does not move to the end.
  b->SetEnabled(true);
  FindObject("c")->SetActive(false);
  EXPECT_EQ(tick(), (Calls{"a", "a2", "b"}));
  // GetComponent gives the first match, which is the original "a", so "a2" stays and keeps its
  // turn.
  Destroy(FindObject("a")->GetComponent<Tagged>());
  FindObject("c")->SetActive(true);
  EXPECT_EQ(tick(), (Calls{"a2", "b", "c"}));
  FindObject("c")->DontDestroyOnLoad();
  engine.scenes().Load("B");
  tick();  // the load
  // The object that was carried over is updated before those of the new scene.
  EXPECT_EQ(tick(), (Calls{"c", "d"}));
}

TEST_F(SceneTest, LoadReplacesTheSceneButKeepsPersistentObjects) {
  engine.scenes().Register("A", [](Scene& s) {
    s.CreateObject("boot")->AddComponent<Probe>("boot");
    s.CreateObject("local")->AddComponent<Probe>("local");
  });
  engine.scenes().Register("B", [](Scene& s) { s.CreateObject("b"); });
  engine.scenes().Load("A");
  // Only boot is marked to survive, so the load of B must remove local.
  FindObject("boot")->DontDestroyOnLoad();
  engine.scenes().Load("B");
  EXPECT_NE(FindObject("boot"), nullptr);
  EXPECT_EQ(FindObject("local"), nullptr);
  EXPECT_EQ(engine.scenes().active()->name(), "B");
  // The index follows the order of registration from zero: A is 0 and B is 1.
  EXPECT_EQ(engine.scenes().active()->buildIndex(), 1);
  EXPECT_FALSE(engine.scenes().Load("nope"));
}

TEST_F(SceneTest, AsyncLoadHoldsActivationBack) {
  engine.scenes().Register("A", [](Scene& s) { s.CreateObject("a"); });
  engine.scenes().Register("B", [](Scene& s) { s.CreateObject("b")->AddComponent<Probe>("b"); });
  engine.scenes().Load("A");
  std::string loaded;
  engine.scenes().OnSceneLoaded([&](Scene& s) { loaded = s.name(); });
  auto op = engine.scenes().LoadAsync("B");
  // While this is false, loading stops at a progress of 0.9: A stays active and no component of B
  // is awakened.
  op->allowSceneActivation = false;
  engine.Tick(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(engine.scenes().active()->name(), "A");
  op->allowSceneActivation = true;
  // One tick after permission is given, the scene is active, the operation is done and the
  // listener has been told.
  engine.Tick();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(loaded, "B");
  EXPECT_EQ(g_calls.front(), "b:Awake");
}

TEST_F(SceneTest, SingletonFindsTheFirstActiveAndLooksAgainAfterDestruction) {
  engine.scenes().Register(
      "A", [](Scene& s) { s.CreateObject("inactive")->AddComponent<Keeper>()->gameObject().SetActive(false); });
  engine.scenes().Register("B", [](Scene& s) {
    s.CreateObject("k1")->AddComponent<Keeper>();
    s.CreateObject("k2")->AddComponent<Keeper>();
  });
  engine.scenes().Load("A");
  // An object that is switched off is passed over. The null answer is not remembered, because the
  // next call after loading B finds k1.
  EXPECT_EQ(Keeper::instance(), nullptr);
  engine.scenes().Load("B");
  Keeper* first = Keeper::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "k1");
  first->gameObject().SetActive(false);
  EXPECT_EQ(Keeper::instance(), first);  // disabling does not clear the cache
  Destroy(&first->gameObject());
  // Destroying the cached one makes the next call search again, and k2 is the one left.
  EXPECT_EQ(Keeper::instance()->name(), "k2");
}

TEST(TransformTest, EulerConventionsAndHierarchy) {
  Engine engine;
  engine.scenes().Register("A", [](Scene&) {});
  engine.scenes().Load("A");
  Scene& s = *engine.scenes().active();
  GameObject* a = s.CreateObject("a");
  a->transform().SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(a->transform().forward().x, 1, 1e-5);  // yaw 90 faces +x
  a->transform().SetEulerAngles({30, 0, 0});
  EXPECT_LT(a->transform().forward().y, -0.4f);  // a positive pitch looks down
  a->transform().SetEulerAngles({-10, 200, 5});
  Vec3 e = a->transform().eulerAngles();
  // Angles are read back in the range from 0 to 360, so the pitch of -10 comes out as 350.
  EXPECT_NEAR(e.x, 350, 1e-3);
  EXPECT_NEAR(e.y, 200, 1e-3);
  EXPECT_NEAR(e.z, 5, 1e-3);

  GameObject* b = s.CreateObject("b", &a->transform());
  a->transform().SetPosition({1, 2, 3});
  a->transform().SetEulerAngles({0, 90, 0});
  b->transform().SetLocalPosition({0, 0, 1});
  // The parent's yaw of 90 turns the child's local +z into world +x, so the child stands at (1 +
  // 1, 2, 3).
  Vec3 p = b->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  // Leaving the parent keeps the world position, so the local one has to change to make up for it.
  b->transform().SetParent(nullptr);
  EXPECT_NEAR(b->transform().position().x, 2, 1e-5);
  EXPECT_EQ(a->transform().Find("b"), nullptr);
}

}  // namespace
}  // namespace vc

#include "platform/core/template.h"

namespace vc {
namespace {

TEST(TemplateTest, EachCopyIsANewTreePlacedInTheActiveScene) {
  Engine engine;
  engine.scenes().Register("A", [](Scene&) {});
  engine.scenes().Load("A");
  Template fielder = [](Scene& s, Transform* parent) {
    GameObject* root = s.CreateObject("fielder", parent);
    s.CreateObject("hand", &root->transform())->AddComponent<Probe>("hand");
    // Instantiate places and returns the object given back here, so it must be the root and not
    // the hand.
    return root;
  };
  GameObject* a = Instantiate(fielder, Vec3(1, 0, 2), EulerToQuat({0, 90, 0}));
  GameObject* b = Instantiate(fielder);
  ASSERT_NE(a, b);
  EXPECT_NEAR(a->transform().position().z, 2, 1e-6);
  EXPECT_NE(a->transform().Find("hand"), nullptr);
  // Two copies of a root and a hand make four: children are listed beside the roots.
  EXPECT_EQ(engine.scenes().active()->objects().size(), 4u);
  // A template that holds no function gives null and no object.
  EXPECT_EQ(Instantiate(Template{}), nullptr);
}

}  // namespace
}  // namespace vc
