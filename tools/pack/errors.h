#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brellik::pack {

/// A place in the artwork. The file's name belongs to the Sources.
struct Location {
  std::string_view file;
  int line = 0;

  std::string text() const { return std::string(file) + ":" + std::to_string(line); }
};

/// Something wrong with the artwork, found by code that does not know where it stands.
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A mistake with its place: "file:line: message".
struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
  ArtError(const Location& where, const std::string& message) : ArtError(where.text() + ": " + message) {}
};

/// Runs `work`, laying its mistakes at the door of `where`.
template <typename Work>
auto located(const Location& where, const Work& work) {
  try {
    return work();
  } catch (const Mistake& mistake) {
    throw ArtError(where, mistake.what());
  }
}

inline std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace brellik::pack
