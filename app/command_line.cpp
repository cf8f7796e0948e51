/*
 * Turns the words of a command line into Options, runs the program with them and maps what goes
 * wrong to an exit status. One table of options, the shared ones followed by the program's own,
 * serves both the help text and the parser. The take functions of the shared options write
 * straight into the Options that runProgram holds, so reading the words fills it in as it goes.
 * Folders that are still empty afterwards get their defaults, and only then does the program run.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/disk/folder_files.h"

namespace brellik {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageStatus = 2;

// Kept apart from other exceptions so that runProgram can add the hint about --help and return
// kUsageStatus. Its handler has to come before the one for std::exception, which would catch it
// too.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A relative or empty XDG_DATA_HOME is passed over in favour of HOME: with HOME=/home/me the
// result is /home/me/.local/share/room-brellik.
fs::path usualDataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return fs::path(value != nullptr ? value : "");
  };
  if (variable("XDG_DATA_HOME").is_absolute()) return variable("XDG_DATA_HOME") / "room-brellik";
  if (variable("HOME").empty()) throw UsageError("there is no home folder to save in; name one with --data");
  return variable("HOME") / ".local/share/room-brellik";
}

// Where the link cannot be read, the path that the program was called by stands in; a bare name
// has no parent, so the result is then empty.
fs::path folderOfExecutable(const char* calledAs) {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return (error ? fs::path(calledAs) : executable).parent_path();
}

void applySettingsFile(Settings& settings, const std::string& file) {
  try {
    const std::optional<Bytes> bytes = readFile(file);
    if (!bytes) throw SettingsError("it is missing or cannot be read");
    settings.apply(std::string(bytes->begin(), bytes->end()));
  } catch (const SettingsError& problem) {
    // The exception thrown above for an unreadable file passes through here too, so both kinds of
    // problem name the file.
    throw SettingsError("cannot use the settings file " + file + ": " + problem.what());
  }
}

// The functions in the table hold references into `options`, which must outlive it.
std::vector<Option> sharedOptions(Options& options) {
  const auto folder = [](fs::path& path) {
    return [&path](const std::string& value) { return !(path = value).empty(); };
  };
  return {
      {"--level", "N", "play level N by itself, without the shell",
       [&](const std::string& value) { return (options.level = parseNumber<int>(value)) > 0; }},
      {"--data", "DIR", "keep saved games there, not in ~/.local/share/room-brellik", folder(options.data)},
      {"--levels", "DIR", "take the packages from there, not from levels/ beside the program",
       folder(options.levels)},
      {"--settings", "FILE", "change the settings that this JSON file names",
       [&](const std::string& value) {
         applySettingsFile(options.settings, value);
         return true;
       }},
  };
}

void printHelp(const Program& program, const std::vector<Option>& table) {
  constexpr int kColumn = 20;
  std::cout << "Usage: " << program.name << " [OPTION]...\n" << program.about << "\n\n" << std::left;
  for (const Option& option : table) {
    const std::string usage = std::string(option.name) + " " + std::string(option.value);
    std::cout << "  " << std::setw(kColumn) << usage << option.help << '\n';
  }
  std::cout << "  " << std::setw(kColumn) << "--help"
            << "show this text\n";
}

void readOptions(const std::vector<Option>& table, const std::vector<std::string>& words) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string& name = *word;
    // The first match wins, so a shared option hides a program's own option of the same name.
    const auto option =
        std::find_if(table.begin(), table.end(), [&](const Option& known) { return known.name == name; });
    if (option == table.end()) throw UsageError("unknown argument \"" + name + "\"");
    const std::string need = name + " needs " + std::string(option->value);
    // Steps onto the value, and the loop then steps past it. The value may look like an option:
    // "--data --level" names a folder called "--level".
    if (++word == words.end()) throw UsageError(need);
    if (!option->take(*word)) throw UsageError(need + ", not \"" + *word + "\"");
  }
}

}  // namespace

int runProgram(const Program& program, std::span<char*> arguments) {
#ifdef __GLIBC__
  // With a heap for each thread that decodes pictures, the game would hold a third more memory.
  mallopt(M_ARENA_MAX, 1);
#endif
  try {
    Options options;
    std::vector<Option> table = sharedOptions(options);
    table.insert(table.end(), program.ownOptions.begin(), program.ownOptions.end());
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    // Looked for before anything is parsed, so it works even next to wrong arguments.
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
      printHelp(program, table);
      return EXIT_SUCCESS;
    }
    readOptions(table, words);
    // Filled in late, so that a missing HOME is no error when --data is given.
    if (options.data.empty()) options.data = usualDataFolder();
    if (options.levels.empty()) options.levels = folderOfExecutable(arguments[0]) / "levels";
    program.run(options);
    return EXIT_SUCCESS;
  } catch (const UsageError& problem) {
    std::cerr << program.name << ": " << problem.what() << " (see --help)\n";
    return kUsageStatus;
  } catch (const std::exception& problem) {
    std::cerr << program.name << ": " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace brellik
