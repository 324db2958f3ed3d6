/*
 * Builds tweens from tables of named entries and hands them to the engine's TweenCore. Each
 * operation puts a Reader over its table, reads its own entries and the shared timing, wraps a
 * getter and setter or a callback in a track, and passes it all to Launch. The Reader logs
 * mistakes and remembers failures; after a failure no tween is added and the caller gets an empty
 * handle. The tweens carry the table family, which Stop and StopAll use to select them.
 */
#include "platform/tween/table_tween.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/core/log.h"
#include "platform/tween/tracks.h"

namespace vc {

// When a key occurs twice the first entry wins. The pointer leads into entries_, so it is good
// only while the table lives unchanged.
const TweenValue* TweenArgs::Find(std::string_view key) const {
  for (const TweenArg& e : entries_)
    if (e.key == key) return &e.value;
  return nullptr;
}

namespace {

// Accepted by each operation. A new entry for ReadTiming must be listed here too, or the Reader
// warns that there is no such parameter.
constexpr std::string_view kCommonKeys[] = {
    "time", "speed", "delay", "easetype", "looptype", "oncomplete", "oncompletetarget", "ignoretimescale"};

// Reads a table for one operation and logs what is wrong with it, naming the object and the entry.
class Reader {
 public:
  // An unknown key only draws a warning: ok_ stays true and the tween can still start.
  Reader(const char* op, GameObject& target, const TweenArgs& args, std::initializer_list<std::string_view> keys)
      : op_(op), target_(target), args_(args) {
    for (const TweenArg& e : args.entries())
      if (std::find(std::begin(kCommonKeys), std::end(kCommonKeys), e.key) == std::end(kCommonKeys) &&
          std::find(keys.begin(), keys.end(), e.key) == keys.end())
        Log::Warn("{} on \"{}\": no parameter \"{}\"", op_, target_.name(), e.key);
  }

  bool ok() const { return ok_; }
  bool Has(std::string_view key) const { return args_.Find(key) != nullptr; }
  const TweenValue* Find(std::string_view key) const { return args_.Find(key); }

  // The entry as a T; `fallback` when absent; a logged failure when of another type.
  template <class T>
  T Get(std::string_view key, T fallback, const char* what) {
    const TweenValue* v = args_.Find(key);
    if (!v) return fallback;
    if (const T* t = v->get<T>()) return *t;
    // The comma logs the failure and then yields the fallback, so reading goes on and one call can
    // report several mistakes.
    return Fail(key, what), fallback;
  }
  // Reads "x", "y" and "z" into `v`, marking the axes given.
  void Axes(Vec3& v, AxisMask& mask) {
    static constexpr std::array<const char*, 3> kAxis = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
      if (Has(kAxis[i])) {
        // Axes not given keep what `v` already held: (1, 2, 3) with "y" = 5 becomes (1, 5, 3), and
        // only y is added to the mask.
        v[i] = Get<float>(kAxis[i], 0, "a number");
        mask[i] = true;
      }
  }
  void Fail(std::string_view key, const char* what) {
    Log::Error("{} on \"{}\": \"{}\" must be {}", op_, target_.name(), key, what);
    ok_ = false;
  }
  void Missing(const char* what) {
    Log::Error("{} on \"{}\": needs {}", op_, target_.name(), what);
    ok_ = false;
  }
  const char* op() const { return op_; }
  GameObject& target() const { return target_; }

 private:
  const char* op_;
  GameObject& target_;
  // Held by reference, like the target, so a Reader must not outlive the call that made it.
  const TweenArgs& args_;
  // Goes false at the first failure and is not set back, so one check at the end covers all reads.
  bool ok_ = true;
};

// A method called by name on a component, or on every component of an object.
std::function<void()> NamedCall(Reader& r, const std::string& method) {
  // Without "oncompletetarget" the tweened object itself receives the call.
  Object* to = r.Get<Object*>("oncompletetarget", &r.target(), "an object");
  if (auto* c = dynamic_cast<Component*>(to)) {
    // Reported when the tween is set up instead of at its end. It does not mark the Reader as
    // failed, so the tween still starts.
    if (!c->HasMethod(method)) Log::Error("{}: \"{}\" has no method \"{}\"", r.op(), c->name(), method);
    // Runs long after the Reader is gone, so it captures a Ref and its own copy of the name, and
    // makes the call only if the Ref still yields a component.
    return [ref = Ref<Component>(c), method] {
      if (Component* live = ref.get()) live->CallMethod(method);
    };
  }
  auto* o = dynamic_cast<GameObject*>(to);
  // A null object also ends here, since dynamic_cast of null gives null.
  if (!o) return r.Fail("oncompletetarget", "a component or an object"), nullptr;
  // One living component with the method is enough to avoid the error.
  bool any = std::any_of(o->components().begin(), o->components().end(),
                         [&](auto& c) { return c->alive() && c->HasMethod(method); });
  if (!any) Log::Error("{}: \"{}\" has no method \"{}\"", r.op(), o->name(), method);
  return [ref = Ref<GameObject>(o), method] {
    if (GameObject* live = ref.get()) live->SendMessage(method);
  };
}

// Text is taken as a method name and a callable is used as it is; another type is a failure and
// gives an empty function.
std::function<void()> Completion(Reader& r, const TweenValue& v) {
  if (const std::string* name = v.get<std::string>()) return NamedCall(r, *name);
  if (const TweenValue::Callback* fn = v.get<TweenValue::Callback>()) return *fn;
  return r.Fail("oncomplete", "a method name or a callable"), nullptr;
}

struct Timing {
  float time = 1, speed = 0, delay = 0;
  Ease ease = Ease::linear;
  int loops = 1;
  LoopType loopType = LoopType::restart;
  bool unscaled = false;
  std::function<void()> onComplete;
};

// `fallback` is the curve used when the table names none: outExpo for moves, rotations and scales,
// linear for ValueTo.
Timing ReadTiming(Reader& r, Ease fallback) {
  Timing t;
  // A negative time is raised to 0; speed and delay pass through as given.
  t.time = std::max(r.Get<float>("time", 1, "a number"), 0.0f);
  t.speed = r.Get<float>("speed", 0, "a number");
  t.delay = r.Get<float>("delay", 0, "a number");
  t.unscaled = r.Get<bool>("ignoretimescale", false, "true or false");
  t.ease = fallback;
  if (std::string name = r.Get<std::string>("easetype", "", "a curve name"); !name.empty()) {
    if (auto e = EaseFromName(name))
      t.ease = *e;
    else
      r.Fail("easetype", "a curve name");
  }
  std::string loop = r.Get<std::string>("looptype", "none", "\"none\", \"loop\" or \"pingPong\"");
  // The match is exact, so "pingpong" is a failure. Both repeating types set loops to -1, while
  // "none" keeps 1.
  if (loop == "loop" || loop == "pingPong")
    t.loops = -1;
  else if (loop != "none")
    r.Fail("looptype", "\"none\", \"loop\" or \"pingPong\"");
  t.loopType = loop == "pingPong" ? LoopType::yoyo : LoopType::restart;
  // Fetched with Find because the entry may have either of two types, while Get checks for one.
  if (const TweenValue* v = r.Find("oncomplete")) t.onComplete = Completion(r, *v);
  return t;
}

TweenHandle Launch(Reader& r, TweenKind kind, std::unique_ptr<TweenTrack> track, const Timing& timing) {
  // Stops here on any failure noted so far, including one in the timing. It comes before Kill, so
  // a faulty table does not end a tween already running.
  if (!r.ok()) return {};
  TweenCore& core = Engine::current().Get<TweenCore>();
  // A new move, rotation or scale takes the place of the object's table tween of that kind. Value
  // tweens are exempt, so several can run on one object. Kill must precede Add, or the new tween
  // would match as well.
  if (kind != TweenKind::value) core.Kill(r.target(), TweenFamily::table, kind);
  auto t = std::make_unique<TweenState>();
  t->target = &r.target();
  t->life = r.target().token();
  t->family = TweenFamily::table;
  t->kind = kind;
  t->track = std::move(track);
  t->duration = timing.time;
  t->delay = timing.delay;
  t->ease = timing.ease;
  t->loops = timing.loops;
  t->loopType = timing.loopType;
  t->unscaled = timing.unscaled;
  t->onComplete = timing.onComplete;
  return TweenHandle(core.Add(std::move(t)));
}

// A point, or the position of an object.
Vec3 ReadPoint(Reader& r, std::string_view key) {
  // `key` must be present, because the result is used without a null check; MoveTo asks Has first.
  const TweenValue* v = r.Find(key);
  if (const Vec3* p = v->get<Vec3>()) return *p;
  if (Object* const* o = v->get<Object*>())
    if (auto* g = dynamic_cast<GameObject*>(*o)) return g->transform().position();
  return r.Fail(key, "a point or an object"), Vec3(0);
}

// `relative` tells the track whether `to` is an offset, as for MoveBy, or a destination, as for
// MoveTo.
TweenHandle MoveTween(Reader& r, Vec3 to, AxisMask mask, bool relative) {
  Timing timing = ReadTiming(r, Ease::outExpo);
  Transform& t = r.target().transform();
  bool local = r.Get<bool>("islocal", false, "true or false");
  // `local` is captured by value and the transform by reference, because the track calls these
  // after this function has returned; the transform must last as long as the track.
  auto get = [&t, local] { return local ? t.localPosition() : t.position(); };
  auto set = [&t, local](Vec3 p) { local ? t.SetLocalPosition(p) : t.SetPosition(p); };
  auto track = std::make_unique<VectorTrack>(get, set, to, mask, relative, timing.speed);
  return Launch(r, TweenKind::move, std::move(track), timing);
}

// Angles come in as a vector, but the track reads and writes the rotation as a quaternion; `mode`
// says how the angles apply.
TweenHandle RotateTween(Reader& r, Vec3 angles, AxisMask mask, RotateMode mode) {
  Timing timing = ReadTiming(r, Ease::outExpo);
  Transform& t = r.target().transform();
  bool local = r.Get<bool>("islocal", false, "true or false");
  auto get = [&t, local] { return local ? t.localRotation() : t.rotation(); };
  auto set = [&t, local](Quat q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); };
  auto track = std::make_unique<RotationTrack>(get, set, angles, mode, mask, timing.speed);
  return Launch(r, TweenKind::rotate, std::move(track), timing);
}

// A vector entry, or else the single axes; false (logged) when there is neither.
bool ReadVector(Reader& r, std::string_view key, Vec3& v, AxisMask& mask) {
  // Cleared first because callers pass a mask they have not set.
  mask = AxisMask(false);
  if (r.Has(key)) {
    v = r.Get<Vec3>(key, Vec3(0), "a vector");
    mask = kAllAxes;
  }
  // Read after the vector, so a single axis overrides that component: "amount" (1, 2, 3) with "x"
  // = 9 gives (9, 2, 3).
  r.Axes(v, mask);
  if (!glm::any(mask)) r.Missing(fmt::format("\"{}\" or \"x\", \"y\", \"z\"", key).c_str());
  return r.ok();
}

}  // namespace

TweenHandle TableTween::MoveTo(GameObject& target, const TweenArgs& args) {
  Reader r("MoveTo", target, args, {"position", "x", "y", "z", "islocal"});
  bool local = r.Get<bool>("islocal", false, "true or false");
  // Starts from the current position in the chosen space: at (1, 2, 3), "x" = 5 alone gives (5, 2,
  // 3) with only x in the mask.
  Vec3 to = local ? target.transform().localPosition() : target.transform().position();
  AxisMask mask(false);
  if (r.Has("position")) {
    to = ReadPoint(r, "position");
    mask = kAllAxes;
  }
  r.Axes(to, mask);
  // The mask is also full when "position" had a wrong type, so that mistake is not reported a
  // second time as missing.
  if (!glm::any(mask)) r.Missing("\"position\" or \"x\", \"y\", \"z\"");
  return r.ok() ? MoveTween(r, to, mask, false) : TweenHandle();
}

TweenHandle TableTween::MoveBy(GameObject& target, const TweenArgs& args) {
  Reader r("MoveBy", target, args, {"amount", "x", "y", "z", "islocal"});
  Vec3 by(0);
  AxisMask mask;
  // All axes are passed whatever was given, since an axis left out adds 0: "y" = 2 alone moves by
  // (0, 2, 0).
  return ReadVector(r, "amount", by, mask) ? MoveTween(r, by, kAllAxes, true) : TweenHandle();
}

TweenHandle TableTween::RotateTo(GameObject& target, const TweenArgs& args) {
  Reader r("RotateTo", target, args, {"rotation", "x", "y", "z", "islocal"});
  Vec3 to(0);
  AxisMask mask;
  // Here the mask matters: "y" = 90 gives (0, 90, 0), and it tells the track that the zeros for x
  // and z were not asked for.
  return ReadVector(r, "rotation", to, mask) ? RotateTween(r, to, mask, RotateMode::fast) : TweenHandle();
}

TweenHandle TableTween::RotateBy(GameObject& target, const TweenArgs& args) {
  Reader r("RotateBy", target, args, {"amount", "x", "y", "z"});
  Vec3 by(0);
  AxisMask mask;
  return ReadVector(r, "amount", by, mask) ? RotateTween(r, by, kAllAxes, RotateMode::localAxisAdd) : TweenHandle();
}

TweenHandle TableTween::ScaleTo(GameObject& target, const TweenArgs& args) {
  Reader r("ScaleTo", target, args, {"scale", "x", "y", "z"});
  Vec3 to = target.transform().localScale();
  AxisMask mask(false);
  // A lone number scales evenly, so 2 becomes (2, 2, 2). It is tested before ReadVector, which
  // takes "scale" only as a vector and would log a failure.
  if (const TweenValue* v = args.Find("scale"); v && v->get<float>()) {
    to = Vec3(*v->get<float>());
    mask = kAllAxes;
  } else if (!ReadVector(r, "scale", to, mask)) {
    return {};
  }
  // Lets single axes override the lone number: "scale" = 2 with "y" = 3 gives (2, 3, 2). After
  // ReadVector it reads the same axes again with the same result.
  r.Axes(to, mask);
  Transform& t = target.transform();
  Timing timing = ReadTiming(r, Ease::outExpo);
  auto track = std::make_unique<VectorTrack>([&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, to,
                                             mask, false, timing.speed);
  return Launch(r, TweenKind::scale, std::move(track), timing);
}

TweenHandle TableTween::ValueTo(GameObject& target, const TweenArgs& args) {
  Reader r("ValueTo", target, args, {"from", "to", "onupdate"});
  // Read before the entries are checked, so timing mistakes are logged even when a required entry
  // is missing.
  Timing timing = ReadTiming(r, Ease::linear);
  const TweenValue* from = args.Find("from");
  const TweenValue* to = args.Find("to");
  const TweenValue* update = args.Find("onupdate");
  if (!from || !to || !update) {
    r.Missing("\"from\", \"to\" and \"onupdate\"");
    return {};
  }
  std::unique_ptr<TweenTrack> track;
  // All three entries must agree on the type; a number paired with a vector is refused, not
  // converted.
  if (from->get<float>() && to->get<float>() && update->get<TweenValue::FloatCallback>()) {
    track = std::make_unique<ValueTrack<float>>(*from->get<float>(), *to->get<float>(),
                                                *update->get<TweenValue::FloatCallback>(), timing.speed);
  } else if (from->get<Vec3>() && to->get<Vec3>() && update->get<TweenValue::VectorCallback>()) {
    track = std::make_unique<ValueTrack<Vec3>>(*from->get<Vec3>(), *to->get<Vec3>(),
                                               *update->get<TweenValue::VectorCallback>(), timing.speed);
  } else {
    r.Fail("from", "of the type of \"to\", with \"onupdate\" taking that type");
    return {};
  }
  return Launch(r, TweenKind::value, std::move(track), timing);
}

// With no kind given, value tweens are included, which Launch itself leaves running.
int TableTween::Stop(GameObject& target) { return Engine::current().Get<TweenCore>().Kill(target, TweenFamily::table); }

int TableTween::Stop(GameObject& target, TweenKind kind) {
  return Engine::current().Get<TweenCore>().Kill(target, TweenFamily::table, kind);
}

// Names the table family and no object, so tweens of another family are not selected.
int TableTween::StopAll() { return Engine::current().Get<TweenCore>().KillAll(TweenFamily::table); }

}  // namespace vc
