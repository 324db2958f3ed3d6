#pragma once
// The game's two key-value stores, both kept by the engine's DataStore (see data_store.h): a change is seen
// at once and saved at the end of the tick. A read of a missing key, or of a key that holds another type,
// gives the fallback.
//
// PlainPrefs keeps its keys and values in clear: one-time flags, unlocks, volumes.
// ProtectedPrefs keeps them sealed under the install key; a value changed outside the game reads as missing.

#include <string>
#include <string_view>

namespace vc {

class PlainPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

class ProtectedPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace vc
