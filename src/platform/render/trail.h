#pragma once
// A ribbon left behind a moving object (the ball's trail), turned to face each camera.
//
// Once per tick, after LateUpdate, the trail notes its object's world position: the newest point follows
// the object, and a point stays behind each time the object has moved `minVertexDistance` from the last
// one kept. Points older than `time` seconds of game time fall away. Width and colour run from their
// start values at the object to their end values at `time` seconds old. While not emitting it keeps no
// new points and the old ones age away.

#include <deque>

#include "platform/render/renderers.h"

namespace vc {

class TrailRenderer : public RendererComponent {
 public:
  TrailRenderer();

  float time = 5;  // seconds a point lasts
  float startWidth = 0.1f;
  float endWidth = 0;
  Vec4 startColor{1, 1, 1, 1};
  Vec4 endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  // Forgets every point (the ball was put back).
  void Clear() {
    points_.clear();
    headMoving_ = false;
  }
  // Takes the object's position at game time `now`; the engine calls it every tick.
  void Sample(Vec3 position, double now);
  // The points from the oldest to the newest.
  size_t pointCount() const { return points_.size(); }
  Vec3 point(size_t i) const { return points_[i].position; }

  // The ribbon seen from `eye`: two vertices per point, coloured, in world space.
  void BuildRibbon(Vec3 eye, Mesh& out) const;

  Bounds worldBounds() const override;
  void AddDrawItems(Vec3 eye, std::vector<DrawItem>& out) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  std::deque<Point> points_;
  bool headMoving_ = false;  // the newest point follows the object until it is left behind
  double now_ = 0;
  Mesh ribbon_;
};

}  // namespace vc
