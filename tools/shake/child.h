#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brellik::shake {

/// A program that answers one line for each line it is sent, as drive does. It dies with this object.
class Child {
 public:
  /// Its standard error goes to `errors`.
  Child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
        const std::filesystem::path& errors);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  /// The answer, or none when the program ends or stays silent for `seconds`.
  std::optional<std::string> ask(const std::string& line, int seconds = 60);
  /// Sends a line and does not wait for its answer.
  void send(const std::string& line);
  void kill();
  /// How it ended: "" for a clean exit with status 0, else what happened.
  std::string end();

 private:
  pid_t pid_ = -1;
  int input_ = -1;   ///< Its standard input.
  int output_ = -1;  ///< Its standard output.
  std::string buffered_;
};

}  // namespace brellik::shake
