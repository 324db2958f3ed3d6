/*
 * Turns script text into commands in one pass and stops at the first bad line, naming it in the
 * error. A table gives each verb its kind and the shape of its arguments, so one loop checks them
 * all. Commands read before a bad line stay in the result, so an empty error, not a filled list,
 * marks success.
 */
#include "script.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace vc::playtest {
namespace {

struct Form {
  const char* name;
  Command::Kind kind;
  int numbers;     // how many numbers follow
  bool wantsText;  // the rest of the line is one text
};

constexpr Form kSpecs[] = {
    {"wait", Command::Kind::wait, 1, false},  {"tap", Command::Kind::tap, 2, false},
    {"press", Command::Kind::press, 0, true}, {"swipe", Command::Kind::swipe, 4, false},
    {"key", Command::Kind::key, 0, true},     {"shot", Command::Kind::shot, 0, true},
    {"ui", Command::Kind::ui, 0, false},
};

// The whole word must be used up: "12px" stops at 'p' and is refused, as is "+5", since from_chars
// takes no leading plus.
bool ParseNumber(const std::string& word, float& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// Dropping '\r' lets files with CRLF line ends parse alike.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

ParseResult ParseScript(const std::string& text) {
  ParseResult result;
  std::istringstream in(text);
  std::string raw;
  for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
    // The cut comes before any parsing, so a name or file cannot contain '#'. Without one, find
    // gives npos and substr keeps the whole line.
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::string verb = line.substr(0, line.find_first_of(" \t"));
    std::string rest = Trim(line.substr(verb.size()));
    const Form* desc = nullptr;
    for (const Form& s : kSpecs)
      if (verb == s.name) desc = &s;
    if (!desc) {
      result.error = fmt::format("line {}: unknown command \"{}\"", lineNo, verb);
      return result;
    }
    Command c{desc->kind, lineNo, {}, {}};
    if (desc->wantsText) {
      if (rest.empty()) {
        result.error = fmt::format("line {}: {} needs a name", lineNo, verb);
        return result;
      }
      c.text = rest;
    } else {
      std::istringstream words(rest);
      std::string w;
      while (words >> w) {
        float v;
        if (!ParseNumber(w, v)) {
          result.error = fmt::format("line {}: \"{}\" is not a number", lineNo, w);
          return result;
        }
        c.numbers.push_back(v);
      }
      // Zero counts too: "ui 3" fails here. The check must precede the wait test, which reads
      // numbers[0].
      if (static_cast<int>(c.numbers.size()) != desc->numbers) {
        result.error = fmt::format("line {}: {} takes {} numbers", lineNo, verb, desc->numbers);
        return result;
      }
      if (c.kind == Command::Kind::wait && c.numbers[0] < 0) {
        result.error = fmt::format("line {}: wait cannot be negative", lineNo);
        return result;
      }
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

}  // namespace vc::playtest
