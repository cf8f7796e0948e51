/*
 * Finds sound sources by name, then bakes each in a task of its own by running an outside script,
 * with a cache in front. The folders' order settles which source a name stands for before any task
 * starts.
 */
#include "tools/pack/sounds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "tools/pack/parallel.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

constexpr const char* kScript = BRELLIK_BAKE_SOUND;

std::map<std::string, Path> soundsUnder(const Path& folder) {
  std::map<std::string, Path> sources;
  for (const Path& path : filesUnder(folder)) {
    if (path.parent_path().filename() != "sounds" || !isOneOf(path.extension().string(), {".abc", ".sox"}))
      continue;
    const auto [entry, isNew] = sources.emplace(path.stem().string(), path);
    // Within one folder tree the extension does not tell sounds apart, so bell.abc and bell.sox
    // clash.
    if (!isNew) throw ArtError(path.string() + ": this sound is " + entry->second.string() + " already");
  }
  return sources;
}

/// The script says on stderr what is wrong with a source.
Bytes runScript(const Path& source, const Path& output) {
  std::array<std::string, 3> words{kScript, source.string(), output.string()};
  const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // The child shares this process's stderr. A status other than 0 covers both a failing exit code
  // and death by a signal.
  if (posix_spawn(&child, kScript, nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw ArtError(source.string() + ": this sound cannot be baked");
  }
  Bytes mp3 = requireFile(output);
  std::filesystem::remove(output);
  return mp3;
}

Bytes bakeSound(const Path& source, Cache& cache) {
  // The key holds the script's text too, so a change to the script bakes every sound anew.
  std::string key = "sound " + source.extension().string();
  for (const Bytes& text : {requireFile(kScript), requireFile(source)}) key.append(text.begin(), text.end());
  return cache.fetch(key, [&] { return runScript(source, cache.scratchFile()); });
}

}  // namespace

std::map<std::string, Bytes, std::less<>> bakeSounds(const Folders& folders, Cache& cache) {
  std::map<std::string, Path> sources;
  // `merge` leaves names that are there already, so the earlier folder wins.
  for (const Path& folder : folders) sources.merge(soundsUnder(folder));
  std::map<std::string, Bytes, std::less<>> sounds;
  std::vector<Task> tasks;
  tasks.reserve(sources.size());
  for (const auto& source : sources) {
    // The entry is made here, before anything runs. Map entries never move, so each task can fill
    // its own without touching the map itself.
    tasks.emplace_back([&, &mp3 = sounds[source.first]] { mp3 = bakeSound(source.second, cache); });
  }
  runAll(tasks);
  return sounds;
}

}  // namespace brellik::pack
