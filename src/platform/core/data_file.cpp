/*
 * Loads JSON files without parse exceptions, and looks up keys so that a missing one reads as an
 * empty list.
 */
#include "platform/core/data_file.h"

#include <fmt/format.h>

#include <fstream>

namespace vc {

bool ReadJsonFile(const std::string& path, Json& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = fmt::format("{}: cannot read", path);
    return false;
  }
  out = Json::parse(in, nullptr, false);
  if (out.is_discarded()) error = fmt::format("{}: not JSON", path);
  return !out.is_discarded();
}

const Json& Entries(const Json& j, const char* key) {
  // Static because the caller gets a reference, which must outlive this call.
  static const Json none = Json::array();
  auto it = j.find(key);
  return it != j.end() ? *it : none;
}

}  // namespace vc
