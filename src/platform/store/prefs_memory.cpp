// Stand-in for the persistent stores: two maps in memory, one per store. A value keeps the type it was
// written with; reading it as another type gives the default, as the persistent stores do.

#include <map>
#include <variant>

#include "platform/store/prefs.h"

namespace vc {
namespace {

using Value = std::variant<int, float, std::string>;
using Map = std::map<std::string, Value, std::less<>>;

// A function-local static is built on first use, so a call made while other globals are still
// being initialised finds a constructed map.
Map& Plain() {
  static Map map;
  return map;
}
// A map of its own, so the same key can hold different values in the two stores, and clearing one
// leaves the other as it was.
Map& Protected() {
  static Map map;
  return map;
}

template <class T>
T Get(const Map& map, const std::string& key, T defaultValue) {
  // Uses find because operator[] would insert missing keys, and a mere read would then make HasKey
  // true.
  auto it = map.find(key);
  if (it == map.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

}  // namespace

// operator[] creates or replaces the entry, and replacing can change its type: SetInt over a
// stored text leaves an int, after which GetString gives its default.
void PlainPrefs::SetInt(const std::string& key, int value) { Plain()[key] = value; }
int PlainPrefs::GetInt(const std::string& key, int defaultValue) { return Get(Plain(), key, defaultValue); }
void PlainPrefs::SetFloat(const std::string& key, float value) { Plain()[key] = value; }
float PlainPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(Plain(), key, defaultValue); }
void PlainPrefs::SetString(const std::string& key, const std::string& value) { Plain()[key] = value; }
std::string PlainPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(Plain(), key, defaultValue);
}
// Keys in a map are unique, so the count is 0 or 1, whatever type the value has.
bool PlainPrefs::HasKey(const std::string& key) { return Plain().count(key) != 0; }
// Erasing a key that is not there does nothing.
void PlainPrefs::DeleteKey(const std::string& key) { Plain().erase(key); }
void PlainPrefs::DeleteAll() { Plain().clear(); }

void ProtectedPrefs::SetInt(const std::string& key, int value) { Protected()[key] = value; }
int ProtectedPrefs::GetInt(const std::string& key, int defaultValue) { return Get(Protected(), key, defaultValue); }
void ProtectedPrefs::SetString(const std::string& key, const std::string& value) { Protected()[key] = value; }
std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(Protected(), key, defaultValue);
}
bool ProtectedPrefs::HasKey(const std::string& key) { return Protected().count(key) != 0; }
void ProtectedPrefs::DeleteKey(const std::string& key) { Protected().erase(key); }
void ProtectedPrefs::DeleteAll() { Protected().clear(); }

}  // namespace vc
