// Shakes the game as its worst players and worst disks would: random presses over the shell and every level,
// the program killed at random moments while it saves, and damaged stores and packages. Exits with 1 if the
// game ever crashed, hung, answered wrongly or came back from a kill with a state that it never had.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "tools/shake/child.h"

namespace brellik::shake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Stores = std::map<std::string, std::string>;

constexpr std::string_view kUsage =
    "usage: shake --drive PROGRAM --levels DIR [--seed N] [--inputs N] [--kills N] [--damaged N] [--work "
    "DIR] [--verbose 1]\n";
constexpr int kShownFailures = 20;

struct Options {
  fs::path drive;
  fs::path levels;
  fs::path work;
  std::uint32_t seed = 1;
  long inputs = 2000;
  long kills = 10;
  long damaged = 40;
  bool verbose = false;  ///< Says how each session went.
};

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// The stores in a data folder, by file name; temporary and set-aside files are not stores.
Stores readStores(const fs::path& folder) {
  Stores stores;
  if (!fs::exists(folder)) return stores;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json")
      stores[entry.path().filename().string()] = readFile(entry.path());
  }
  return stores;
}

/// What to play: the whole game (fresh, or with every level open), or one level by itself.
struct Target {
  std::optional<int> level;
  bool allOpen = false;

  std::string describe() const {
    return level ? "level " + std::to_string(*level) : allOpen ? "the game, all levels open" : "the game";
  }
};

class Shaker {
 public:
  explicit Shaker(Options options) : options_(std::move(options)), random_(options_.seed) {
    constexpr std::string_view kPrefix = "Room-Brellik-";
    for (const fs::directory_entry& entry : fs::directory_iterator(options_.levels)) {
      const std::string name = entry.path().stem().string();
      if (entry.path().extension() != ".pack" || !name.starts_with(kPrefix)) continue;
      const std::string number = name.substr(kPrefix.size());
      if (!number.empty() && std::all_of(number.begin(), number.end(), ::isdigit))
        levels_.push_back(std::stoi(number));
    }
    std::sort(levels_.begin(), levels_.end());
    fs::remove_all(options_.work);
    fs::create_directories(options_.work);
  }

  int run() {
    if (levels_.empty()) return fail("there are no level packages in " + options_.levels.string()), report();
    randomPlay();
    for (long kill = 0; kill < options_.kills; ++kill) killWhileSaving(kill);
    for (long damage = 0; damage < options_.damaged; ++damage) damaged(damage);
    return report();
  }

 private:
  // Choices.
  int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }
  bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  Target pickTarget() {
    const int choice = below(static_cast<int>(levels_.size()) + 2);
    if (choice < static_cast<int>(levels_.size()))
      return {.level = levels_[static_cast<std::size_t>(choice)]};
    return {.allOpen = choice == static_cast<int>(levels_.size())};
  }

  fs::path freshFolder(const std::string& name, const Target& target) {
    fs::path folder = options_.work / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // With every level open and paid, random presses reach any room from level select.
    if (target.allOpen)
      writeFile(folder / "data/room1.json", R"({"Index": 20, "mycoinvar": 1, "coinPoint": 9000})");
    return folder;
  }

  std::unique_ptr<Child> start(const fs::path& folder, const Target& target, const fs::path& levels) {
    std::vector<std::string> arguments{"--data", (folder / "data").string(),    "--levels", levels.string(),
                                       "--seed", std::to_string(options_.seed), "--date",   "2026-12-29"};
    if (target.level) arguments.insert(arguments.end(), {"--level", std::to_string(*target.level)});
    return std::make_unique<Child>(options_.drive, arguments, folder / "errors");
  }

  /// A press somewhere worth pressing, mostly on what the state says can be reached; or time, or the back
  /// key.
  std::vector<std::string> randomMove(const Json& state, bool oneStepEach) {
    std::vector<Json> reachable;
    for (const char* part : {"room", "shell"}) {
      if (!state.contains(part)) continue;
      for (const Json& object : state[part]) {
        if (object.contains("at") && object["at"].is_array()) reachable.push_back(object["at"]);
      }
    }
    const int roll = below(100);
    // Three presses in four go to something on show, one to anywhere at all.
    if (roll < 75) {
      std::string point = std::to_string(below(800)) + " " + std::to_string(below(480));
      if (roll < 62 && !reachable.empty()) {
        const Json& at = reachable[static_cast<std::size_t>(below(static_cast<int>(reachable.size())))];
        point = at[0].dump() + " " + at[1].dump();
      }
      if (!oneStepEach) return {"tap " + point};
      return {"press " + point, "release " + point};
    }
    if (roll < 96) {
      if (oneStepEach) return {"wait 16"};
      // Mostly quick, so that presses land during animations too.
      return {"wait " + std::to_string(chance(0.7) ? 16 * (1 + below(20)) : 500 + below(4000))};
    }
    if (roll < 98) return {"back"};
    return {"deactivate", "activate"};
  }

  // Checks.
  void fail(const std::string& what) {
    if (static_cast<int>(failures_.size()) < kShownFailures) std::cerr << "shake: " << what << '\n';
    failures_.push_back(what);
  }

  /// Whatever the sanitizers or the program wrote about a crash.
  static std::string crashIn(const fs::path& errors) {
    const std::string text = readFile(errors);
    for (const char* sign :
         {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "terminate called"}) {
      if (const std::size_t at = text.find(sign); at != std::string::npos) return text.substr(at, 300);
    }
    return "";
  }

  /// Ends the program and records what went wrong. A failing status with a clear line is a refusal, which is
  /// fine for damaged input only.
  bool finish(Child& drive, const fs::path& folder, const std::string& context, bool mayRefuse) {
    const std::string how = drive.end();
    const std::string crash = crashIn(folder / "errors");
    if (!crash.empty()) return fail(context + ": " + crash), false;
    if (how.starts_with("killed")) return fail(context + ": " + how), false;
    if (!how.empty() && !mayRefuse)
      return fail(context + ": " + how + ": " + readFile(folder / "errors")), false;
    return true;
  }

  /// Sends the commands; false when the program has stopped answering. An answer that is not JSON, or an
  /// error for a command that a player can give, is a fault.
  bool play(Child& drive, const std::vector<std::string>& commands, const std::string& context) {
    for (const std::string& command : commands) {
      const std::optional<std::string> answer = drive.ask(command);
      ++inputs_;
      if (!answer) return false;
      const Json parsed = Json::parse(*answer, nullptr, false);
      if (parsed.is_discarded() || (parsed.is_object() && parsed.contains("error"))) {
        std::string what = context;
        what.append(": '").append(command).append("' answered ").append(*answer);
        fail(what);
        return false;
      }
    }
    return true;
  }

  std::optional<Json> stateOf(Child& drive) {
    const std::optional<std::string> answer = drive.ask("state");
    if (!answer) return std::nullopt;
    Json parsed = Json::parse(*answer, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
  }

  /// Plays at random until `until` inputs have been given or the game quits.
  void playAtRandom(Child& drive, const std::string& context, long until) {
    while (inputs_ < until) {
      const std::optional<Json> state = stateOf(drive);
      if (!state || !play(drive, randomMove(*state, false), context)) return;
    }
  }

  /// Sessions of random play, each on one target; when the game quits, it is started again on what it saved.
  void randomPlay() {
    for (int session = 0; inputs_ < options_.inputs; ++session) {
      const Target target = pickTarget();
      const fs::path folder = freshFolder("play", target);
      const std::string context =
          "random play of " + target.describe() + ", session " + std::to_string(session);
      const long before = inputs_;
      const long until = std::min(options_.inputs, inputs_ + 300 + below(700));
      int starts = 0;
      for (bool fine = true; fine && inputs_ < until; ++starts) {
        const std::unique_ptr<Child> drive = start(folder, target, options_.levels);
        playAtRandom(*drive, context, until);
        fine = finish(*drive, folder, context, false);
      }
      if (options_.verbose)
        std::cerr << context << ": " << inputs_ - before << " inputs in " << starts << " runs\n";
      ++sessions_;
    }
  }

  /// Kills the program while it handles a command that changes what is saved, and checks that the disk then
  /// holds the stores from just before that command or just after it, and that the game goes on from there.
  void killWhileSaving(long number) {
    const Target target = pickTarget();
    const std::string context = "kill " + std::to_string(number) + " in " + target.describe();
    // A clean run finds the commands and the stores after each of them. Each command is one step.
    const fs::path clean = freshFolder("clean", target);
    std::vector<std::string> commands;
    std::vector<Stores> after;
    {
      const std::unique_ptr<Child> drive = start(clean, target, options_.levels);
      if (!stateOf(*drive)) return fail(context + ": no first answer"), void();
      after.push_back(readStores(clean / "data"));
      const int length = 40 + below(400);
      while (static_cast<int>(commands.size()) < length) {
        const std::optional<Json> state = stateOf(*drive);
        if (!state) break;
        bool answered = true;
        for (const std::string& command : randomMove(*state, true)) {
          if (!(answered = play(*drive, {command}, context))) break;
          commands.push_back(command);
          after.push_back(readStores(clean / "data"));
        }
        if (!answered) break;
      }
      if (!finish(*drive, clean, context + " (clean run)", false) || commands.empty()) return;
    }
    // The same commands again, killed during one that changed the stores.
    std::vector<std::size_t> changing;
    for (std::size_t index = 1; index < after.size(); ++index) {
      if (after[index] != after[index - 1]) changing.push_back(index - 1);
    }
    const std::size_t victim =
        changing.empty() ? static_cast<std::size_t>(below(static_cast<int>(commands.size())))
                         : changing[static_cast<std::size_t>(below(static_cast<int>(changing.size())))];
    const fs::path killed = freshFolder("killed", target);
    {
      const std::unique_ptr<Child> drive = start(killed, target, options_.levels);
      if (!stateOf(*drive)) return fail(context + ": no first answer"), void();
      for (std::size_t index = 0; index < victim; ++index) {
        if (!play(*drive, {commands[index]}, context))
          return fail(context + ": stopped before the kill"), void();
      }
      if (readStores(killed / "data") != after[victim]) {
        return fail(context + ": the same commands saved something else, so the runs cannot be compared"),
               void();
      }
      drive->send(commands[victim]);
      std::this_thread::sleep_for(std::chrono::microseconds(below(3000)));
      drive->kill();
      drive->end();
      if (const std::string crash = crashIn(killed / "errors"); !crash.empty()) fail(context + ": " + crash);
    }
    const Stores onDisk = readStores(killed / "data");
    if (onDisk != after[victim] && onDisk != after[victim + 1]) {
      std::string differing;
      for (const auto& [name, text] : after[victim + 1]) {
        if (onDisk.contains(name) ? onDisk.at(name) != text : true) differing += " " + name;
      }
      fail(context + ": after '" + commands[victim] +
           "' the disk held neither the old state nor the new:" + differing);
    }
    if (options_.verbose) {
      std::cerr << context << ": killed during command " << victim + 1 << " of " << commands.size() << ", '"
                << commands[victim] << "'; the disk held the state "
                << (onDisk == after[victim] ? "before" : "after") << " it\n";
    }
    ++killsDone_;
    // It starts again from what was saved and plays on.
    const std::unique_ptr<Child> drive = start(killed, target, options_.levels);
    playAtRandom(*drive, context + ", after the restart", inputs_ + 30);
    finish(*drive, killed, context + ", after the restart", false);
  }

  // Damage.
  std::string damage(std::string bytes, bool isJson, bool nearTheStart) {
    const int kind = below(3);
    if (isJson && kind == 0) {
      Json json = Json::parse(bytes, nullptr, false);
      if (json.is_object() && !json.empty()) {
        static const std::vector<Json> wrong{"x",  -1,  1e12, Json::array(), Json::object(), nullptr,
                                             true, 0.5, ""};
        auto member = json.begin();
        std::advance(member, below(static_cast<int>(json.size())));
        *member = wrong[static_cast<std::size_t>(below(static_cast<int>(wrong.size())))];
        return json.dump();
      }
    }
    if (bytes.empty()) return "\x01";
    if (kind == 1) return bytes.substr(0, static_cast<std::size_t>(below(static_cast<int>(bytes.size()))));
    const int span =
        nearTheStart ? std::min<int>(4096, static_cast<int>(bytes.size())) : static_cast<int>(bytes.size());
    for (int flips = 1 + below(8); flips > 0; --flips)
      bytes[static_cast<std::size_t>(below(span))] = static_cast<char>(below(256));
    return bytes;
  }

  void damaged(long number) {
    Target target = pickTarget();
    const fs::path folder = freshFolder("damaged", target);
    std::string context = "damaged case " + std::to_string(number) + " in " + target.describe();
    fs::path levels = options_.levels;
    if (chance(0.6)) {
      // A store saved by real play, then damaged.
      {
        const std::unique_ptr<Child> drive = start(folder, target, options_.levels);
        playAtRandom(*drive, context + " (saving)", inputs_ + 40 + below(200));
        if (!finish(*drive, folder, context + " (saving)", false)) return;
      }
      const Stores stores = readStores(folder / "data");
      if (stores.empty()) return;
      auto store = stores.begin();
      std::advance(store, below(static_cast<int>(stores.size())));
      writeFile(folder / "data" / store->first, damage(store->second, true, false));
      context += ", " + store->first + " damaged";
    } else {
      // A package damaged: the level's own, or the shell's.
      levels = folder / "levels";
      fs::create_directories(levels);
      for (const fs::directory_entry& entry : fs::directory_iterator(options_.levels)) {
        fs::create_symlink(fs::absolute(entry.path()), levels / entry.path().filename());
      }
      const std::string victim = target.level ? "Room-Brellik-" + std::to_string(*target.level) + ".pack"
                                              : (chance(0.5) ? "shell.pack" : "cards.pack");
      const std::string bytes = readFile(options_.levels / victim);
      fs::remove(levels / victim);
      writeFile(levels / victim, damage(bytes, false, chance(0.5)));
      context += ", " + victim + " damaged";
    }
    const std::unique_ptr<Child> drive = start(folder, target, levels);
    playAtRandom(*drive, context, inputs_ + 30);
    if (finish(*drive, folder, context, true)) ++damagedDone_;
  }

  int report() const {
    std::cout << "inputs " << inputs_ << ", sessions " << sessions_ << ", kills " << killsDone_
              << ", damaged files " << damagedDone_ << ", faults " << failures_.size() << '\n';
    return failures_.empty() ? 0 : 1;
  }

  Options options_;
  std::mt19937 random_;
  std::vector<int> levels_;
  std::vector<std::string> failures_;
  long inputs_ = 0;
  long sessions_ = 0;
  long killsDone_ = 0;
  long damagedDone_ = 0;
};

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  options.work = fs::temp_directory_path() / ("brellik-shake-" + std::to_string(getpid()));
  for (int index = 1; index + 1 < argc; index += 2) {
    const std::string word = argv[index];
    const std::string value = argv[index + 1];
    try {
      if (word == "--drive")
        options.drive = value;
      else if (word == "--levels")
        options.levels = value;
      else if (word == "--work")
        options.work = value;
      else if (word == "--seed")
        options.seed = static_cast<std::uint32_t>(std::stoul(value));
      else if (word == "--inputs")
        options.inputs = std::stol(value);
      else if (word == "--kills")
        options.kills = std::stol(value);
      else if (word == "--damaged")
        options.damaged = std::stol(value);
      else if (word == "--verbose")
        options.verbose = value == "1";
      else
        return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.drive.empty() || options.levels.empty()) return std::nullopt;
  return options;
}

}  // namespace
}  // namespace brellik::shake

int main(int argc, char** argv) {
  // A program that has quit or died closes its pipe; that is for the shaker to notice, not to die of.
  std::signal(SIGPIPE, SIG_IGN);
  const std::optional<brellik::shake::Options> options = brellik::shake::parse(argc, argv);
  if (!options) {
    std::cerr << brellik::shake::kUsage;
    return 2;
  }
  try {
    return brellik::shake::Shaker(*options).run();
  } catch (const std::exception& problem) {
    std::cerr << "shake: " << problem.what() << '\n';
    return 2;
  }
}
