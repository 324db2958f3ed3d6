#pragma once
// Text from a pattern with {} places, as the log writes it: Format("{} of {}", runs, balls). AppendFormat
// adds to a text in place. Numbers come out in one form whatever the locale.

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <utility>

namespace vc {

template <class... A>
std::string Format(fmt::format_string<A...> pattern, A&&... args) {
  return fmt::format(pattern, std::forward<A>(args)...);
}

template <class... A>
void AppendFormat(std::string& out, fmt::format_string<A...> pattern, A&&... args) {
  fmt::format_to(std::back_inserter(out), pattern, std::forward<A>(args)...);
}

// The text with its ASCII letters in capitals (team names and codes are ASCII).
inline std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace vc
