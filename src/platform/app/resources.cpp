/*
 * Locates the assets and baked folders and resolves resource names to files in them. Both folders
 * are searched for on first use and kept in one shared state, which the setters overwrite. Find
 * goes from a name to an existing file, and LoadText builds on it.
 */
#include "platform/app/resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/log.h"

namespace vc {
namespace fs = std::filesystem;
namespace {

constexpr int kLevelsUp = 4;
// Where an installed copy keeps its data, below the prefix that holds bin/.
constexpr const char* kInstalledData = "share/velmoran-cricket";

// An empty path with its flag set means that the search found nothing, or that a setter chose no
// folder, so the search isn't repeated.
struct RootState {
  fs::path root, baked;
  bool searched = false, bakedSearched = false;
};

RootState& state() {
  static RootState s;
  return s;
}

fs::path ProgramDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

bool Escapes(const fs::path& relative) {
  if (relative.is_absolute()) return true;
  for (const fs::path& part : relative)
    if (part == "..") return true;
  return false;
}

// Tries the given folder and up to four parents. For /usr/bin and "assets", the second round
// reaches /usr/share/velmoran-cricket/assets.
fs::path SearchUp(fs::path dir, const char* name) {
  for (int level = 0; level <= kLevelsUp && !dir.empty(); ++level) {
    std::error_code ec;
    if (fs::is_directory(dir / name, ec)) return dir / name;
    if (fs::is_directory(dir / kInstalledData / name, ec)) return dir / kInstalledData / name;
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
  return {};
}

std::optional<fs::path> FindUnder(const fs::path& root, std::string_view path,
                                  std::initializer_list<std::string_view> extensions) {
  if (root.empty()) return std::nullopt;
  for (std::string_view ext : extensions) {
    // The extension is appended to the text, not swapped in, so a dot in the name survives: "a.b"
    // gives "a.b.xml".
    fs::path candidate = root / (std::string(path) + std::string(ext));
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

fs::path Resources::SearchFrom(const fs::path& programDir) { return SearchUp(programDir, "assets"); }

const fs::path& Resources::Root() {
  RootState& s = state();
  if (!s.searched) {
    s.searched = true;
    fs::path from = ProgramDir();
    s.root = SearchFrom(from);
    if (s.root.empty()) Log::Error("No assets folder beside or above the program in {}", from.string());
  }
  return s.root;
}

void Resources::SetRoot(fs::path root) {
  RootState& s = state();
  s.root = std::move(root);
  // A real path marks both searches as done, which leaves the baked folder empty; an empty path
  // clears both flags, so the next call searches.
  s.searched = !s.root.empty();
  s.baked.clear();
  s.bakedSearched = s.searched;
}

const fs::path& Resources::BakedRoot() {
  RootState& s = state();
  if (!s.bakedSearched) {
    s.bakedSearched = true;
    s.baked = SearchUp(ProgramDir(), "baked");
  }
  return s.baked;
}

void Resources::SetBakedRoot(fs::path root) {
  state().baked = std::move(root);
  state().bakedSearched = true;
}

fs::path Resources::Path(std::string_view relative) { return Root() / fs::path(relative); }

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (path.empty() || Escapes(fs::path(path))) return std::nullopt;
  // A baked file wins with any of the extensions, even one later in the list than the match under
  // the root.
  if (auto baked = FindUnder(BakedRoot(), path, extensions)) return baked;
  return FindUnder(Root(), path, extensions);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<fs::path> file = Find(path, {".xml", ".txt", ".json", ""});
  if (!file) {
    Log::Error("No text resource \"{}\" in {} (looked for .xml, .txt, .json and the name itself)", path,
               Root().string());
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // An empty file isn't a failure: it gives an empty string.
  if (!in.is_open() || in.bad()) {
    Log::Error("The text resource \"{}\" ({}) cannot be read", path, file->string());
    return std::nullopt;
  }
  return text;
}

}  // namespace vc
