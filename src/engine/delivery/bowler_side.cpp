/*
 * Looks up where everyone stands for a delivery in one constant table, keyed by side, hand, type
 * and clip. The table covers every combination of two sides, two hands, three types and two clips,
 * so a lookup fails only on a key outside those values.
 */
#include "engine/delivery/bowler_side.h"

#include <string_view>

namespace vc {

namespace {

using Umpire = BowlerPlacement::Umpire;

// The first four fields are the key and `place` is the answer. In the table {} leaves bowlerZ
// empty, and a row that ends without an umpire value gets Umpire::stays.
struct Row {
  std::string_view side, hand, type;
  int clip;
  BowlerPlacement place;
};

// clang-format off
const Row kRows[] = {
  {"left", "right", "fast", 1, {-0.7f, -0.6f, {}, {-1.24f, -3.38f}}},
  {"left", "right", "fast", 2, {-0.7f, -0.78f, {}, {-1.23f, -6.75f}}},
  {"left", "right", "spin", 1, {-0.7f, -1.35f, {}, {-0.85f, -7.87f}, Umpire::reset}},
  {"left", "right", "spin", 2, {-0.7f, -1.7f, {}, {-0.96f, -8.5f}, Umpire::reset}},
  {"left", "right", "medium", 1, {-0.7f, -0.95f, {}, {-0.77f, -6.11f}}},
  {"left", "right", "medium", 2, {-0.7f, -0.9f, {}, {-0.9f, -7}}},
  {"left", "left", "fast", 1, {-0.89f, -0.93f, {}, {-0.31f, -3.4f}}},
  {"left", "left", "fast", 2, {-0.89f, -0.85f, {}, {-0.4f, -6.75f}}},
  {"left", "left", "spin", 1, {-0.89f, -0.2f, {}, {-0.71f, -7.85f}, Umpire::wide}},
  {"left", "left", "spin", 2, {-0.89f, -0.68f, {}, {-1.5f, -8.5f}}},
  {"left", "left", "medium", 1, {-0.89f, -0.68f, {}, {-0.91f, -6.11f}}},
  {"left", "left", "medium", 2, {-0.89f, -0.95f, {}, {-0.9f, -7}}},
  {"right", "right", "fast", 1, {0.91f, 0.93f, {}, {0.31f, -3.39f}}},
  {"right", "right", "fast", 2, {0.91f, 0.93f, {}, {0.5f, -6.75f}}},
  {"right", "right", "spin", 1, {0.91f, 0.23f, {}, {0.725f, -7.86f}, Umpire::wide}},
  {"right", "right", "spin", 2, {0.91f, 0.75f, {}, {1.5f, -8.5f}}},
  {"right", "right", "medium", 1, {0.91f, 0.77f, {}, {0.96f, -6.11f}}},
  {"right", "right", "medium", 2, {0.91f, 1, {}, {1, -7}}},
  {"right", "left", "fast", 1, {0.7f, 0.7f, {}, {1.32f, -3.55f}}},
  {"right", "left", "fast", 2, {0.7f, 0.7f, {}, {1.15f, -6.75f}}},
  {"right", "left", "spin", 1, {0.7f, 1.4f, {}, {0.9f, -7.85f}, Umpire::reset}},
  {"right", "left", "spin", 2, {0.7f, 1.8f, {}, {0.9f, -8.5f}, Umpire::reset}},
  {"right", "left", "medium", 1, {0.7f, 0.91f, {}, {0.71f, -6.11f}}},
  {"right", "left", "medium", 2, {0.7f, 1.3f, -14.4f, {0.75f, -7}}},
};
// clang-format on

}  // namespace

// Matches all four keys exactly, case included. For example left, right, spin, 2 gives release x
// -0.7, bowler x -1.7, the fielding copy at (-0.96, -8.5) and an umpire reset.
std::optional<BowlerPlacement> PlacementFor(std::string_view side, std::string_view hand, std::string_view type,
                                            int clip) {
  for (const Row& r : kRows)
    if (r.side == side && r.hand == hand && r.type == type && r.clip == clip) return r.place;
  // An empty type, as EngineBowlerType gives for an unknown code, ends here.
  return std::nullopt;
}

}  // namespace vc
