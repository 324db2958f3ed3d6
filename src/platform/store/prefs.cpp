/*
 * Serves two sets of static preference calls from the current engine's DataStore, one set on the
 * plain shelf and one on the sealed shelf. Setters pass the store an int, a float or an owned
 * string; getters share one template that reads the entry and checks which type it holds. Nothing
 * is cached here.
 */
#include "platform/store/prefs.h"

#include "platform/store/data_store.h"

namespace vc {
namespace {

// Looked up on each call rather than kept, so a call reaches the store of whichever engine is
// current at that moment.
DataStore& Store() { return Engine::current().Get<DataStore>(); }

// T is deduced from the fallback and must match the held type exactly: an entry holding the int 3,
// read as a float, gives the fallback and not 3.0.
template <class T>
T Get(Shelf shelf, std::string_view key, const T& fallback) {
  const PrefValue* v = Store().Read(shelf, key);
  const T* typed = v ? std::get_if<T>(v) : nullptr;
  return typed ? *typed : fallback;
}

}  // namespace

void PlainPrefs::SetInt(std::string_view key, int value) { Store().Write(Shelf::plain, key, value); }
int PlainPrefs::GetInt(std::string_view key, int fallback) { return Get(Shelf::plain, key, fallback); }
void PlainPrefs::SetFloat(std::string_view key, float value) { Store().Write(Shelf::plain, key, value); }
float PlainPrefs::GetFloat(std::string_view key, float fallback) { return Get(Shelf::plain, key, fallback); }
void PlainPrefs::SetString(std::string_view key, std::string_view value) {
  Store().Write(Shelf::plain, key, std::string(value));
}
std::string PlainPrefs::GetString(std::string_view key, std::string_view fallback) {
  // The fallback becomes a std::string so that T is the text type a PrefValue holds; a string_view
  // is not one of its alternatives.
  return Get(Shelf::plain, key, std::string(fallback));
}
// True for an entry of any type, so GetInt can still return its fallback for a key that exists.
bool PlainPrefs::HasKey(std::string_view key) { return Store().Read(Shelf::plain, key) != nullptr; }
void PlainPrefs::DeleteKey(std::string_view key) { Store().Erase(Shelf::plain, key); }
void PlainPrefs::DeleteAll() { Store().EraseAll(Shelf::plain); }

void ProtectedPrefs::SetInt(std::string_view key, int value) { Store().Write(Shelf::sealed, key, value); }
int ProtectedPrefs::GetInt(std::string_view key, int fallback) { return Get(Shelf::sealed, key, fallback); }
void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
  Store().Write(Shelf::sealed, key, std::string(value));
}
std::string ProtectedPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(Shelf::sealed, key, std::string(fallback));
}
bool ProtectedPrefs::HasKey(std::string_view key) { return Store().Read(Shelf::sealed, key) != nullptr; }
void ProtectedPrefs::DeleteKey(std::string_view key) { Store().Erase(Shelf::sealed, key); }
void ProtectedPrefs::DeleteAll() { Store().EraseAll(Shelf::sealed); }

}  // namespace vc
