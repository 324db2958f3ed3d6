#pragma once
// Structured data files of the game (poses, clips, body tables, kits) in JSON. Game code reads them through
// this header, so that the parser stays a detail of the platform.

#include <nlohmann/json.hpp>

#include <string>

namespace vc {

using Json = nlohmann::json;

// Reads and parses a whole file; false, with `error` naming the file, when it cannot be read or parsed.
bool ReadJsonFile(const std::string& path, Json& out, std::string& error);

// The list (or object) under `key`, or an empty list.
const Json& Entries(const Json& j, const char* key);

}  // namespace vc
