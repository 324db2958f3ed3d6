#pragma once
// A ribbon left behind a moving object (the ball's trail), turned to face each camera.
//
// Once per tick, after LateUpdate, the trail notes its object's world position: the newest point follows
// the object, and a point stays behind each time the object has moved `minVertexDistance` from the last
// one kept. Points older than `time` seconds of game time fall away. Width and colour run from their
// start values at the object to their end values at `time` seconds old. While not emitting it keeps no
// new points and the old ones age away.

#include <vector>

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
    first_ = 0;
    headMoving_ = false;
  }
  // Takes the object's position at game time `now`; the engine calls it every tick.
  void Sample(Vec3 position, double now);
  // The points from the oldest to the newest.
  size_t pointCount() const { return points_.size() - first_; }
  Vec3 point(size_t i) const { return at(i).position; }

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
  const Point& at(size_t i) const { return points_[first_ + i]; }
  void DropOldest();

  // The points from first_ on; the ones before it have aged away and are dropped in bulk, so that the
  // storage stays put from tick to tick.
  std::vector<Point> points_;
  size_t first_ = 0;
  bool headMoving_ = false;  // the newest point follows the object until it is left behind
  double now_ = 0;
  Mesh ribbon_;
};

}  // namespace vc
