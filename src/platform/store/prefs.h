#pragma once
// Stand-in for the persistent stores until the SQLite-backed ones land: the same declarations, kept in
// memory only (see prefs_memory.cpp), so that nothing survives the process. Keys and texts are exact.

#include <string>

namespace vc {

// The plain store: one-time flags, unlock flags and volumes.
class PlainPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

// The protected store: the wallet, the team lists, the saved matches and nearly everything else.
class ProtectedPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace vc
