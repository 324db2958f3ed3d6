/*
 * Finds the assets folder anew on every load and reads the named XML file from it whole, giving
 * nothing when the folder is not found or the file cannot be opened.
 */
#include "state/text_resource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vc {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> AssetsFolder() {
  // The named folder is not checked, so a wrong name shows only when a file in it fails to open.
  if (const char* named = std::getenv("VC_ASSETS")) return fs::path(named);
  std::error_code error;
  fs::path at = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return std::nullopt;
  for (int up = 0; up <= 3; ++up, at = at.parent_path())
    if (fs::is_directory(at / "assets", error)) return at / "assets";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadTextResource(const std::string& path) {
  std::optional<fs::path> folder = AssetsFolder();
  if (!folder) return std::nullopt;
  std::ifstream file(*folder / (path + ".xml"), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace vc
