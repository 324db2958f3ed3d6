#pragma once
// Read-only text resources by path ("Teams/PremierLeagueTeams" is <assets>/Teams/PremierLeagueTeams.xml).
// The assets folder is the one named by the environment variable VC_ASSETS, else the first folder called
// "assets" beside the program or up to three folders above it.

#include <optional>
#include <string>

namespace vc {

// The whole text; empty when there is no such resource.
std::optional<std::string> LoadTextResource(const std::string& path);

}  // namespace vc
