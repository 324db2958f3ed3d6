#pragma once
// The game's log: one line per message, to stderr and to the log file once one is opened. The player sees none.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace vc::Log {

enum class Level { debug, info, warn, error };

void Write(Level level, std::string_view message);
// Also writes to this file from now on; false when it cannot be opened.
bool OpenFile(const std::string& path);
// Messages below this level are dropped (info by default; VC_LOG=debug lowers it).
void SetLevel(Level level);
// Keeps the last lines in memory, for tests that look for a message.
std::string Recent();
void ClearRecent();

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  Write(Level::debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
  Write(Level::warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace vc::Log
