/*
 * Finds the data folder on the first call by walking up from the running program's own path, and
 * hands out the same string from then on.
 */
#include "platform/app/assets_root.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"

namespace vc {

const std::string& AssetsRoot() {
  static const std::string root = [] {
    namespace fs = std::filesystem;
    // The value is taken as given, with no check that the folder exists; an empty one counts as
    // unset.
    if (const char* env = std::getenv("VC_ASSETS"); env && *env) return std::string(env);
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (int up = 0; up <= 3 && !ec && !dir.empty(); ++up, dir = dir.parent_path()) {
      std::error_code missing;
      if (fs::is_directory(dir / "assets", missing)) return (dir / "assets").string();
      if (dir == dir.root_path()) break;
    }
    Log::Warn("no assets folder found near the executable; using ./assets");
    return std::string("assets");
  }();
  return root;
}

}  // namespace vc
