#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include <glm/gtx/string_cast.hpp>

#include "art/figure/figure.h"
#include "engine/delivery/shot_table.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/render/text.h"
#include "platform/sdl/ttf_text.h"

namespace vc::art {
namespace {

const FigureArt& Art() {
  static FigureArt art = [] {
    FigureArt a;
    std::string error;
    EXPECT_TRUE(LoadFigureArt(a, error)) << error;
    return a;
  }();
  return art;
}

// Where the mesh's vertices go under a solved pose, as the renderer's skinning puts them.
std::vector<Vec3> Skin(const Mesh& mesh, const SkeletonPose& pose) {
  std::vector<Mat4> m(kBoneCount);
  for (int b = 0; b < kBoneCount; ++b)
    m[b] = glm::translate(Mat4(1), pose.joint[b]) * glm::mat4_cast(pose.world[b]) *
           glm::translate(Mat4(1), -Info(static_cast<Bone>(b)).rest);
  std::vector<Vec3> out;
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    Vec4 p(0);
    for (int i = 0; i < 4; ++i) p += mesh.boneWeights[v][i] * (m[mesh.boneIndices[v][i]] * Vec4(mesh.positions[v], 1));
    out.emplace_back(p);
  }
  return out;
}

float DistanceToSegment(Vec3 p, Segment s) {
  Vec3 d = s.b - s.a;
  float t = std::clamp(glm::dot(p - s.a, d) / glm::dot(d, d), 0.0f, 1.0f);
  return glm::distance(p, s.a + d * t);
}

TEST(Body, StandsAboutOnePointEightWithAHeadOfAnEighthAndAHalf) {
  Look look = LookFor(Art(), {"bowler", 0, 0, false, "", 0});
  MeshPtr mesh = BuildBody(Art().body, look, 0);
  EXPECT_NEAR(mesh->bounds().max.y, kHeight, 0.02f);
  EXPECT_NEAR(mesh->bounds().min.y, 0, 0.01f);
  float chin = kHeight, shoulder = 0;
  for (size_t v = 0; v < mesh->positions.size(); ++v) {
    if (mesh->boneIndices[v][0] == Index(Bone::head) && mesh->boneWeights[v][0] > 0.99f)
      chin = std::min(chin, mesh->positions[v].y);
    shoulder = std::max(shoulder, std::fabs(mesh->positions[v].x));
  }
  EXPECT_NEAR((kHeight - chin) * 7.5f, kHeight, 0.15f);
  EXPECT_NEAR(shoulder * 2, 0.5f, 0.06f);  // shoulder to shoulder, arms hanging
}

TEST(Body, EachLevelOfDetailFitsItsBudgetAndWeightsAddUp) {
  for (const char* role : {"batsman", "bowler", "keeper", "fielder", "umpire"}) {
    Look look = LookFor(Art(), {role, 1, 2, false, "", 0});
    size_t budget[3] = {6000, 2000, 650}, last = SIZE_MAX;
    for (int lod = 0; lod < 3; ++lod) {
      MeshPtr mesh = BuildBody(Art().body, look, lod);
      size_t triangles = mesh->indices.size() / 3;
      EXPECT_LE(triangles, budget[lod]) << role << " level " << lod;
      EXPECT_LT(triangles, last * 3 / 4) << role << " level " << lod;
      last = triangles;
      for (size_t v = 0; v < mesh->positions.size(); ++v) {
        const Vec4& w = mesh->boneWeights[v];
        ASSERT_NEAR(w.x + w.y + w.z + w.w, 1, 1e-4f);
        for (uint8_t b : mesh->boneIndices[v]) ASSERT_LT(b, kBoneCount);
      }
      for (const Vec4& c : mesh->colors) EXPECT_NE(c, Vec4(1, 0, 1, 1)) << role << ": a colour without a name";
    }
  }
}

TEST(Body, PartsOfOtherRolesStayOff) {
  auto mesh = [](const char* role) { return BuildBody(Art().body, LookFor(Art(), {role, 0, 0, false, "", 0}), 0); };
  auto brim = [](const MeshPtr& m) {
    return std::count_if(m->positions.begin(), m->positions.end(),
                         [](Vec3 p) { return p.y > 1.73f && std::fabs(p.x) > 0.13f; });
  };
  EXPECT_GT(mesh("batsman")->bounds().max.y, mesh("bowler")->bounds().max.y + 0.02f);  // the helmet
  EXPECT_GT(brim(mesh("umpire")), 0);                                                  // the hat
  EXPECT_EQ(brim(mesh("bowler")), 0);
  EXPECT_EQ(brim(mesh("fielder")), 0);
}

// A left-hander's shirt, turned over by his mirroring, is the right-hander's: the lettering reads, and an
// uneven pattern (halves) sits the same way round.
TEST(Kit, ALeftHandersShirtIsTheMirrorImageOfARightHanders) {
  if (!HasTextRasterizer()) SetTextRasterizer(MakeTtfText());
  FigureSpec right{"fielder", 4, 0, false, "KASHYAP", 45}, left = right;
  left.leftHanded = true;
  Image r = KitImage(LookFor(Art(), right), right), l = KitImage(LookFor(Art(), left), left);
  FigureSpec blank = right;
  blank.name.clear();
  Image plain = KitImage(LookFor(Art(), blank), blank);
  ASSERT_EQ(r.width, l.width);
  int differ = 0, named = 0;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      int mx = ((r.width / 2 - 1 - x) % r.width + r.width) % r.width;
      for (int c = 0; c < 3; ++c) {
        differ += std::abs(r.at(x, y)[c] - l.at(mx, y)[c]) > 60;
        named += std::abs(r.at(x, y)[c] - plain.at(x, y)[c]) > 60;
      }
    }
  EXPECT_GT(named, 300);  // the name is printed
  EXPECT_EQ(differ, 0);
}

TEST(Pose, MirroringTurnsTheSolvedSkeletonOver) {
  for (const ClipScript& s : Art().scripts) {
    Pose pose = PoseAt(s, s.frames * 0.37f);
    if (HoldsBat(pose)) continue;  // the bat hangs from the right hand alone
    SkeletonPose a = SolvePose(pose), b = SolvePose(MirrorPose(pose));
    for (int i = 0; i < Index(Bone::bat); ++i) {
      Vec3 mirrored = b.joint[Index(Mirror(static_cast<Bone>(i)))];
      EXPECT_NEAR(glm::distance(a.joint[i], Vec3(-mirrored.x, mirrored.y, mirrored.z)), 0, 1e-3f)
          << s.name << " " << Info(static_cast<Bone>(i)).name;
    }
  }
}

TEST(Pose, TurningTurnsTheWholeSkeleton) {
  Quat q = EulerToQuat({0, 37, 0});
  for (const ClipScript& s : Art().scripts) {
    Pose pose = PoseAt(s, s.frames * 0.21f);
    SkeletonPose a = SolvePose(pose), b = SolvePose(TurnPose(pose, 37));
    for (int i = 0; i < kBoneCount; ++i)
      EXPECT_NEAR(glm::distance(q * a.joint[i], b.joint[i]), 0, 1e-3f)
          << s.name << " " << Info(static_cast<Bone>(i)).name;
  }
}

// Every clip, frame by frame: knees and elbows bend only their own way, no shoe goes into the ground, both
// hands hold the handle, and a foot on the ground moves with the ground.
TEST(Clips, KeepJointsFeetAndHandsRight) {
  ASSERT_FALSE(Art().scripts.empty());
  for (const ClipScript& s : Art().scripts) {
    MeshPtr mesh = BuildBody(Art().body, LookFor(Art(), {s.role, 0, 0, false, "", 0}), 0);
    for (int f = 0; f <= s.frames; ++f) {
      Pose pose = PoseAt(s, static_cast<float>(f));
      SkeletonPose sk = SolvePose(pose);
      for (Bone shin : {Bone::shinL, Bone::shinR}) {
        Vec3 d = sk.local[Index(shin)] * Vec3(0, -1, 0);
        EXPECT_LE(d.z, 0.02f) << s.name << " frame " << f << ": knee bent backwards";
        EXPECT_NEAR(d.x, 0, 0.02f) << s.name << " frame " << f << ": knee bent sideways";
      }
      for (Bone fore : {Bone::foreArmL, Bone::foreArmR})
        EXPECT_GE((sk.local[Index(fore)] * Vec3(0, -1, 0)).z, -0.02f) << s.name << " frame " << f << ": elbow";
      std::vector<Vec3> skinned = Skin(*mesh, sk);
      auto low = std::min_element(skinned.begin(), skinned.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
      EXPECT_GE(low->y, -0.015f) << s.name << " frame " << f << ": through the ground by " << -low->y << " at "
                                 << Info(static_cast<Bone>(mesh->boneIndices[low - skinned.begin()][0])).name;
      for (Bone hand : {Bone::handL, Bone::handR}) {
        if (!HoldsBat(pose)) break;
        EXPECT_LE(DistanceToSegment(Palm(sk, hand), Handle(sk)), 0.03f)
            << s.name << " frame " << f << ": " << Info(hand).name << " off the handle";
      }
      for (const char* foot : {"footL", "footR"}) {
        Vec3 before = PoseValue(PoseAt(s, f - 0.25f), foot), after = PoseValue(PoseAt(s, f + 0.25f), foot);
        if (std::max(before.y, after.y) > 0.0805f || PoseValue(pose, std::string(foot) + "Turn").x > 1) continue;
        Vec3 velocity = (after - before) * 2.0f * kClipFramesPerSecond;
        EXPECT_NEAR(glm::distance(velocity, Vec3(0, 0, -s.speed)), 0, 0.05f * std::fabs(s.speed) + 0.03f)
            << s.name << " frame " << f << ": " << foot << " slides";
      }
    }
  }
}

const ClipScript* Script(const std::string& role, const std::string& name) {
  for (const ClipScript& s : Art().scripts)
    if (s.role == role && s.name == name) return &s;
  return nullptr;
}

const ClipScript& ScriptOf(const std::string& role, const std::string& name) {
  auto it = std::find_if(Art().scripts.begin(), Art().scripts.end(),
                         [&](const ClipScript& c) { return c.role == role && c.name == name; });
  if (it == Art().scripts.end()) throw std::runtime_error(role + " has no clip " + name);
  return *it;
}

// Lengths the match code waits on: a pick-up is thrown once its clip passes frame 23, a chaser stops once
// "runComplete" passes frame 50, the wicket breaks after frame 8 or 9; the celebrations hand over to the queued
// run, so they must end; "DRS_SorryOut" plays at a fifth of the speed inside the same wait as the others.
TEST(Clips, MeetTheMatchCodesTimings) {
  const struct {
    const char* role;
    const char* name;
    int minFrames;
    bool loops;
    int maxFrames = 1000;
  } needs[] = {{"batsman", "HalvernLite_BatsmanIdle", 1, true},
               {"batsman", "HalvernLite_BatsmanTapLoop", 1, true},
               {"batsman", "HalvernLite_BatsmanStanceReady", 1, false},
               {"batsman", "bt6Forward", 1, true},
               {"batsman", "bt6Backward", 1, true},
               {"batsman", "bt6CoverDrive", 92, false},
               {"batsman", "bt6LegGlance", 85, false},
               {"batsman", "HalvernLite_RunnerIdle", 1, true},
               {"batsman", "idle", 1, true},
               {"batsman", "run", 1, true},
               {"batsman", "getReady", 1, false},
               {"batsman", "comeToHalt", 1, false},
               {"batsman", "FiftyCelebration", 50, false},
               {"batsman", "HundredCelebration", 50, false},
               {"fielder", "idle", 1, true},
               {"fielder", "run", 1, true},
               {"bowler", "run", 1, true},
               {"fielder", "lowCatch", 24, false},
               {"fielder", "hipCatch", 24, false},
               {"fielder", "sideCatch", 24, false},
               {"fielder", "highCatch", 24, false},
               {"fielder", "runAndFieldForward", 26, false},
               {"fielder", "throw", 30, false},
               {"fielder", "runComplete", 51, false},
               {"fielder", "diveStraight", 15, false},
               {"fielder", "celebration", 1, false},
               {"fielder", "celebration2", 1, false},
               {"fielder", "appeal", 1, false},
               {"fielder", "celebrationRun", 1, true},
               {"bowler", "lowCatch", 17, false},
               {"bowler", "collectAndStump", 10, false},
               {"keeper", "collectStumpAppeal", 9, false},
               {"keeper", "keeperRun", 1, true},
               {"umpire", "DRS_SorryOut", 1, false, 30}};
  for (const auto& n : needs) {
    auto role = Art().clips.find(n.role);
    ASSERT_NE(role, Art().clips.end()) << n.role;
    auto it = role->second.find(n.name);
    ASSERT_NE(it, role->second.end()) << n.role << " " << n.name;
    const float frames = it->second->length() * kClipFramesPerSecond;
    EXPECT_GE(frames, n.minFrames - 1e-3f) << n.name;
    EXPECT_LE(frames, n.maxFrames + 1e-3f) << n.name;
    EXPECT_EQ(it->second->wrap() == WrapMode::loop, n.loops) << n.name;
  }
}

// The end of the blade, as the solved pose holds it.
Vec3 Toe(const ClipScript& s, float frame) {
  Segment handle = Handle(SolvePose(PoseAt(s, frame)));
  return handle.a + glm::normalize(handle.b - handle.a) * kBatLength;
}

// At the shot table's frame the blade is down in front of him where a ball can be met, not still lifted
// behind him or raised in the finish; and the clip runs on past it to a follow-through.
TEST(Clips, EveryShotMeetsTheBallAtItsTableFrame) {
  ShotVariables::InitShotVariables();
  std::set<std::string> clips = {"legGlanceYorkerLength_new", "backFootOnDrive_new", "backFootStraightDrive_new",
                                 "lateSquareDrive_new"};
  for (const auto& [key, value] : ShotVariables::optimalShotTable)
    if (key.ends_with("OptimalShotFrame")) clips.insert(key.substr(0, key.size() - 16));
  for (const std::string& name : clips) {
    const ClipScript* s = Script("batsman", name);
    ASSERT_NE(s, nullptr) << name;
    // A separate clip of a shot ("backFootOnDrive_new") meets the ball at its shot's frame.
    std::string shot = name.ends_with("_new") ? name.substr(0, name.size() - 4) : name;
    float frame = ShotVariables::Frame(shot);
    EXPECT_EQ(s->wrap, WrapMode::once) << name;
    EXPECT_GE(s->frames, frame + 15) << name;
    SkeletonPose sk = SolvePose(PoseAt(*s, frame));
    Segment handle = Handle(sk);
    Vec3 along = glm::normalize(handle.b - handle.a), toe = Toe(*s, frame);
    Vec3 sweet = handle.a + along * (kBatLength * 0.7f), pelvis = sk.joint[Index(Bone::pelvis)];
    EXPECT_LE(sweet.y, 1.7f) << name;
    EXPECT_LE(toe.y, handle.a.y + 0.2f) << name << ": the blade is still up";
    EXPECT_LE(glm::length(Vec2(sweet.x - pelvis.x, sweet.z - pelvis.z)), 1.6f) << name;
    if (ShotVariables::Length(shot) > 18) {  // met at or behind the stumps: the blade waits in line for the ball
      EXPECT_LT(glm::distance(Toe(*s, frame - 1.5f), toe), 0.15f) << name;
    }
  }
  // The straight drive's blade is still down the line of the ball from 0.45 to 0.5 s.
  const ClipScript* straight = Script("batsman", "bt6StraightDrive");
  ASSERT_NE(straight, nullptr);
  for (float seconds : {0.45f, 0.5f}) EXPECT_LT(Toe(*straight, seconds * kClipFramesPerSecond).y, 0.5f) << seconds;
}

// These shots carry him out of his ground: at some frame his back foot is down beyond the popping crease,
// 0.05 in front of where he stands (a batsman's clips are turned, so the bowler lies along -x).
TEST(Clips, TheShotsThatLeaveTheCreaseDo) {
  for (const char* name : {"bt6OnDrive", "frontFootOffDrive", "loftStraight", "loftOffSide", "loftLegSide"}) {
    const ClipScript* s = Script("batsman", name);
    ASSERT_NE(s, nullptr) << name;
    bool out = false;
    for (int f = 0; f <= s->frames; ++f) {
      Vec3 back = PoseValue(PoseAt(*s, static_cast<float>(f)), "footR");
      out = out || (back.y < 0.09f && back.x < -0.05f);
    }
    EXPECT_TRUE(out) << name;
  }
}

// The running clips' marks: the bat grounded back behind him at frame 9, and stretched far ahead.
TEST(Clips, TheBatReachesTheCreaseWhereTheRunningNeedsIt) {
  const ClipScript* back = Script("batsman", "ReturnToCrease2");
  ASSERT_NE(back, nullptr);
  EXPECT_LE(Toe(*back, 9).y, 0.1f);
  const ClipScript* reach = Script("batsman", "reachTheCrease");
  ASSERT_NE(reach, nullptr);
  float ahead = 0;
  for (int f = 0; f <= reach->frames; ++f) {
    Vec3 toe = Toe(*reach, static_cast<float>(f));
    if (toe.y < 0.12f) ahead = std::max(ahead, toe.z);
  }
  EXPECT_NEAR(ahead, 1.45f, 0.1f);
}

// Takes: both hands (or gloves) are together on the ball over the frames when the match code has it arrive,
// the keeper's at his take's lead frame, the fielders' from frame 4 to 7 (8 to 14 for the pick-up in stride).
TEST(Clips, HandsMeetWhereTheBallIsTaken) {
  const struct {
    const char* role;
    const char* name;
    int from, to;
  } takes[] = {{"keeper", "chestCatch", 4, 4},
               {"keeper", "spinHipCatch", 4, 4},
               {"keeper", "rightShortCatch", 6, 6},
               {"keeper", "rightSideCatch", 10, 10},
               {"keeper", "extremeRightJump2", 8, 18},
               {"keeper", "leftShortCatch", 6, 6},
               {"keeper", "leftSideCatch", 10, 10},
               {"keeper", "extremeLeftJump", 8, 18},
               {"keeper", "chestCatchAppeal", 7, 7},
               {"keeper", "spinHipCatchAppeal", 6, 6},
               {"keeper", "rightCatchAppeal", 11, 11},
               {"keeper", "diveRightAppeal", 14, 14},
               {"keeper", "spinLeftShortAppeal", 8, 8},
               {"keeper", "spinLeftAppeal", 12, 12},
               {"keeper", "diveCatchLeftAppeal", 16, 16},
               {"keeper", "collectStumpAppeal", 3, 8},
               {"fielder", "lowCatch", 4, 7},
               {"fielder", "hipCatch", 4, 7},
               {"fielder", "chestCatch", 4, 7},
               {"fielder", "highCatch", 4, 7},
               {"fielder", "sideCatch", 4, 7},
               {"fielder", "runAndFieldForward", 8, 14}};
  for (const auto& t : takes)
    for (int f = t.from; f <= t.to; ++f) {
      SkeletonPose p = SolvePose(PoseAt(ScriptOf(t.role, t.name), static_cast<float>(f)));
      EXPECT_LT(glm::distance(Palm(p, Bone::handL), Palm(p, Bone::handR)), 0.2f) << t.name << " frame " << f;
    }
}

// The run-ups as the delivery counts on them: the three events in order, the release raised twice, the front
// foot landing within the frames where an over-step is staged, the ball hand where the ball starts, the
// body's end where the bowler takes up fielding, and time for an appeal.
TEST(Clips, RunUpsMeetTheDeliverysMarks) {
  const struct {
    const char* name;
    float zoom, freeze, release;
    int footFrom, footTo;  // the front foot comes down between these frames
    Vec3 hand;
    Vec2 start, end;  // the pelvis over the ground (x, z) at the first and the last frame
  } runUps[] = {{"Vexlo_fastPaceBowling01", 1, 72, 86, 78, 84, {-0.05f, 2.2f, 16.3f}, {-0.38f, 0}, {-0.63f, 21.7f}},
                {"Vexlo_mediumPaceBowling01", 45, 152, 168, 156, 166, {0.2f, 2.2f, 3.7f}, {0, -4}, {0.18f, 6.4f}},
                {"Vexlo_spinPaceBowling01", 45, 152, 168, 156, 166, {0.66f, 2.2f, -2.8f}, {0, -6}, {0.5f, -1.87f}}};
  for (const auto& r : runUps) {
    const ClipScript& s = ScriptOf("bowler", r.name);
    std::vector<std::pair<float, std::string>> events;
    for (const ClipEvent& e : s.events) events.emplace_back(e.time, e.method);
    std::vector<std::pair<float, std::string>> want = {{r.zoom, "TriggerCameraZoom"},
                                                       {r.freeze, "FreezeTheBowlingSpot"},
                                                       {r.release, "ReleaseTheBall"},
                                                       {r.release, "ReleaseTheBall"}};
    EXPECT_EQ(events, want) << r.name;
    EXPECT_GE(static_cast<float>(s.frames), r.release + 40) << r.name;
    int landed = -1;  // the first frame after the freeze with the front (left) foot down
    for (int f = static_cast<int>(r.freeze); f <= r.release && landed < 0; ++f)
      if (PoseValue(PoseAt(s, static_cast<float>(f)), "footL").y < 0.085f) landed = f;
    EXPECT_GE(landed, r.footFrom) << r.name << ": the front foot lands at frame " << landed;
    EXPECT_LE(landed, r.footTo) << r.name << ": the front foot lands at frame " << landed;
    SkeletonPose release = SolvePose(PoseAt(s, r.release));
    Vec3 ball = Palm(release, Bone::handR);
    EXPECT_NEAR(glm::distance(ball, r.hand), 0, 0.15f) << r.name << ": the ball leaves from " << glm::to_string(ball);
    for (auto [frame, at] : {std::pair{0, r.start}, std::pair{s.frames, r.end}}) {
      Vec3 pelvis = PoseValue(PoseAt(s, static_cast<float>(frame)), "pelvis");
      EXPECT_NEAR(glm::distance(Vec2(pelvis.x, pelvis.z), at), 0, frame == 0 ? 0.5f : 0.15f)
          << r.name << " frame " << frame;
    }
  }
}

TEST(Clips, AFigurePlaysTheBakedPoseOnItsBones) {
  Engine engine;
  GameObject* fig = BuildFigure(engine.scenes().persistent(), Art(), {"batsman", 2, 3, false, "", 0});
  auto* anim = fig->GetComponent<Animation>();
  ASSERT_TRUE(anim->Play("bt6CoverDrive"));
  anim->GetState("bt6CoverDrive")->time = 15 / kClipFramesPerSecond;
  anim->Sample();
  SkeletonPose want = SolvePose(PoseAt(*std::find_if(Art().scripts.begin(), Art().scripts.end(),
                                                     [](const ClipScript& c) { return c.name == "bt6CoverDrive"; }),
                                       15));
  for (Bone b : {Bone::pelvis, Bone::handL, Bone::footR, Bone::head, Bone::bat}) {
    Transform* t = fig->transform().Find(BonePath(b));
    ASSERT_NE(t, nullptr) << BonePath(b);
    EXPECT_NEAR(glm::distance(t->position(), want.joint[Index(b)]), 0, 2e-3f) << Info(b).name;
  }
}

}  // namespace
}  // namespace vc::art
