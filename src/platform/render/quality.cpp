/*
 * Keeps one global level index, clamped when set, that picks a row from a constant table.
 */
#include "platform/render/quality.h"

#include <algorithm>

namespace vc {
namespace {

// Low's bias of 0.7 turns a screen height of 0.5 into 0.35, so coarser levels come in nearer the
// camera.
constexpr QualityLevel kTable[Quality::kLevels] = {
    {"Low", 0, 0, 0, 1, 0.1f, 0.7f, 1.0f},
    {"Medium", 2, 2048, 1, 1, 0, 1.0f, 1.0f},
    {"High", 4, 2048, 4, 4, 0, 1.5f, 1.0f},
};
int g_level = 2;

}  // namespace

void Quality::SetLevel(int level) { g_level = std::clamp(level, 0, kLevels - 1); }
int Quality::level() { return g_level; }
const QualityLevel& Quality::Level(int level) { return kTable[std::clamp(level, 0, kLevels - 1)]; }

}  // namespace vc
