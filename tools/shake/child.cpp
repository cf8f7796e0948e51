/*
 * Runs a program with pipes on its standard input and output and talks to it line by line. The
 * constructor starts it, send and ask exchange lines, and end closes the pipes and collects the
 * exit status. A value of -1 marks a pipe or process that is gone.
 */
#include "tools/shake/child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace brellik::shake {

Child::Child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const std::filesystem::path& errors) {
  std::array<int, 2> toChild{};
  std::array<int, 2> fromChild{};
  // O_CLOEXEC keeps the pipe ends themselves out of the program; the copies made by dup2 stay open
  // in it.
  if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // Points into the strings, so words must be complete and stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  // While this copy stayed open, a read from the output would never see its end.
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
  if (failed != 0) throw std::runtime_error("cannot start " + program.string());
}

Child::~Child() {
  // Must come first, since end waits for the program to exit.
  kill();
  end();
}

void Child::send(const std::string& line) {
  const std::string text = line + '\n';
  // A program that has died takes no more; its end says why.
  if (input_ >= 0 && write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    close(input_);
    input_ = -1;
  }
}

std::optional<std::string> Child::ask(const std::string& line, int seconds) {
  send(line);
  while (true) {
    // Gives out the oldest line not yet returned, so an answer to an earlier send comes first.
    // From "ok\nre" it returns "ok" and keeps "re".
    if (const std::size_t end = buffered_.find('\n'); end != std::string::npos) {
      std::string answer = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return answer;
    }
    pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
    // The time limit starts anew after each chunk.
    if (output_ < 0 || poll(&waiting, 1, seconds * 1000) <= 0) return std::nullopt;
    std::array<char, 65536> chunk{};
    const ssize_t got = read(output_, chunk.data(), chunk.size());
    if (got <= 0) return std::nullopt;
    buffered_.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

void Child::kill() {
  // A pid of -1 would make the system call signal all processes within reach.
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

std::string Child::end() {
  // Closing the input tells the program that no more lines come. Closing the output keeps it from
  // blocking on a full pipe while waitpid waits.
  if (input_ >= 0) close(std::exchange(input_, -1));
  if (output_ >= 0) close(std::exchange(output_, -1));
  if (pid_ <= 0) return "";
  int status = 0;
  // Clearing the pid makes a second call, such as the destructor's, return "" at once.
  waitpid(std::exchange(pid_, -1), &status, 0);
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "";
}

}  // namespace brellik::shake
