#pragma once
// Read-only resources: the files under the assets folder, found from the program's own place (never from
// the working directory) and named by paths relative to it, with '/' between folders. Files that the build
// makes (the baked sounds) live in a second folder, "baked" beside or above the program, searched first.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vc {

class Resources {
 public:
  // The assets folder: the first of <program dir>/assets, <program dir>/../assets and so on, four levels up,
  // where each level also offers share/velmoran-cricket/assets (the installed layout: bin/ beside share/).
  // Empty, and logged once, when there is none.
  static const std::filesystem::path& Root();
  // Uses this folder instead, with no baked folder (tests, tools); an empty path goes back to the search.
  static void SetRoot(std::filesystem::path root);
  // The search that Root runs, from a given program folder.
  static std::filesystem::path SearchFrom(const std::filesystem::path& programDir);
  // The folder of built files, found as Root is but under the name "baked"; empty when there is none.
  static const std::filesystem::path& BakedRoot();
  // Uses this folder as the baked one (empty: none), until the next SetRoot.
  static void SetBakedRoot(std::filesystem::path root);

  // <root>/<relative>, whether or not it exists.
  static std::filesystem::path Path(std::string_view relative);
  // The first regular file among <baked>/<path> + each extension, then <root>/<path> + each, in order
  // ("" is the path itself). Empty when there is none, and for a path that is absolute or climbs out with "..".
  static std::optional<std::filesystem::path> Find(std::string_view path,
                                                   std::initializer_list<std::string_view> extensions);
  // A text resource: <path>.xml, .txt, .json or <path> itself. Empty, with a log line that names the path,
  // when none exists or it cannot be read.
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace vc
