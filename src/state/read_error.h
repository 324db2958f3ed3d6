#pragma once
// The failure of a read of stored or shipped text: where it went wrong (a character offset or an element
// path) and what was wrong there. Readers return it instead of raising; it never carries a partial result.

#include <string>
#include <utility>
#include <variant>

namespace vc {

struct ReadError {
  std::string where;
  std::string what;

  std::string message() const { return where + ": " + what; }
};

// A value or the ReadError that stopped its reading.
template <class T>
class Expected {
 public:
  Expected(T value) : v_(std::move(value)) {}
  Expected(ReadError error) : v_(std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  const ReadError& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, ReadError> v_;
};

}  // namespace vc
