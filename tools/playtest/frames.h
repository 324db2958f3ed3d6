#pragma once
// `playtest frames [--size WxH] [DIR]`: the frame-time figures of a live delivery in the real stadium, seen
// from behind the bowler on the software renderer. Prints the scene's load time and its first picture, then
// one JSON line per quality level with the median and 99th-percentile frame time and the most draw calls
// of a frame (the camera's items and the shadow map's casters). With DIR, a picture per level goes there.
//
// The figures hold only on an otherwise idle machine; the command says how busy the processor was.

#include <iosfwd>
#include <string>

namespace vc::playtest {

struct FramesOptions {
  int width = 1280, height = 720;
  std::string dataDir;   // a scratch save
  std::string pictures;  // empty for none
};

// 0 when every level was timed; 1 (with a line on `err`) when there is no GPU or no match in the stadium.
int RunFrames(const FramesOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vc::playtest
