#pragma once
// Where the game's data files live.

#include <string>

namespace vc {

// The folder "assets" beside the executable or in one of its three nearest parents, or the folder named by
// VC_ASSETS when that is set; "assets" (relative) when none is found. Found once and kept.
const std::string& AssetsRoot();

}  // namespace vc
