#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/package/package.h"

// Everything that a back end provides, apart from drawing and calling the Platform with input and ticks.

namespace brellik {

/// Named texts that outlast the program.
class Storage {
 public:
  virtual ~Storage() = default;

  /// None when there is no such entry; an empty text when there is one that cannot be read.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  /// Replaces the entry durably, or leaves it whole and returns false.
  virtual bool write(const std::string& name, const std::string& text) = 0;
  virtual void remove(const std::string& name) = 0;
  /// Moves the entry to a name that nothing has yet, and returns that name; none when it could not.
  virtual std::optional<std::string> setAside(const std::string& name) = 0;
};

class Audio {
 public:
  /// Names one playing of a sound. 0 is a channel that plays nothing, at position 0.
  using Channel = std::uint64_t;

  struct Playback {
    float volume = 1;
    double startMs = 0;
    bool loops = false;  ///< Without end, each further round from the sound's beginning.
  };

  virtual ~Audio() = default;

  /// Starts decoding a package's sounds, out of the way of input.
  virtual void prepare(const std::shared_ptr<const Package>& package) = 0;
  /// Stops and forgets a package's sounds.
  virtual void release(const Package& package) = 0;
  /// Plays a library sound of a prepared package; a sound that it lacks is silent.
  virtual Channel play(const Package& package, std::string_view sound, Playback playback) = 0;
  /// How far into its sound a channel is; none once it has stopped.
  virtual std::optional<double> positionMs(Channel channel) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

/// The files of the level folder.
class Files {
 public:
  virtual ~Files() = default;

  /// Calls `done` once, at once or later, with the content or with none.
  virtual void fetch(const std::string& name, std::function<void(std::optional<Bytes>)> done) = 0;
};

/// The odds and ends of the system round the game.
class System {
 public:
  virtual ~System() = default;

  virtual void openWebAddress(const std::string& address) = 0;
  /// Shows a file of the level folder in the browser.
  virtual void openOwnPage(const std::string& name) = 0;
  /// Hands a message to the system's share sheet, or where there is none to the clipboard.
  virtual void share(const std::string& text) = 0;
  /// One line about something that went wrong.
  virtual void report(const std::string& problem) = 0;
  virtual void quit() = 0;
  virtual int dayOfMonth() = 0;
  virtual std::uint32_t randomSeed() = 0;
};

struct Device {
  Storage& storage;
  Audio& audio;
  Files& files;
  System& system;
};

}  // namespace brellik
