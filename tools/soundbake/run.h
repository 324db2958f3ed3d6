#pragma once
// Child programs, started without a shell.

#include <string>
#include <vector>

namespace vc::bake {

// Runs `args[0]` (found on PATH) with the rest as its arguments, its output discarded and its errors
// passed through; true when it exits with status 0.
bool Run(const std::vector<std::string>& args);

}  // namespace vc::bake
