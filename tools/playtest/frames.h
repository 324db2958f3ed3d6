#pragma once
// `playtest frames [--size WxH] [--quality L] [--live] [DIR]`: the frame-time figures of deliveries in the real
// stadium, seen from behind the bowler on the software renderer, the match's screens standing aside. Prints
// the scene's load time and its first picture (wall-clock, and the main thread's processor time), then one JSON line
// per quality level: the median and 99th-percentile frame time after the warm-up, the median processor time of a frame
// (every thread's), the most draw calls of a frame (the camera's items and the shadow map's casters), the load average
// and the software renderer's threads as measured; last the process's peak resident memory. With DIR, a picture per
// level goes there.
//
// With --live, a quick match instead, played by the soak's player with the rules, their screens and the
// match HUD all on: two deliveries in play timed at each level, the ticks between them run undrawn; no pictures.
//
// The wall-clock figures hold only on an otherwise idle machine; the processor times and the load average
// say how far a busy one has inflated them.

#include <iosfwd>
#include <string>

namespace vc::playtest {

struct FramesOptions {
  int width = 1280, height = 720;
  int quality = -1;      // one level, or -1 for each in turn
  bool live = false;     // a live match with the HUD, not the deliveries alone
  std::string dataDir;   // a scratch save
  std::string pictures;  // empty for none
};

// 0 when every level was timed; 1 (with a line on `err`) when there is no GPU or no match in the stadium.
int RunFrames(const FramesOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
