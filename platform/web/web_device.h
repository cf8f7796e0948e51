/*
 * Fits JavaScript objects to the program's device interfaces. Each class holds one such object,
 * received in its constructor, and keeps no other state, so whatever must be remembered between
 * calls is up to the JavaScript side. The two sides are tied together only by method names in
 * strings, which the compiler cannot check: a method renamed on one side has to be renamed on the
 * other.
 */
#pragma once

#include <emscripten/val.h>

#include <utility>

#include "platform/device.h"

// The device in a browser. Each class hands its calls to its namesake in site/.

namespace brellik {

/// Lends the bytes to JavaScript for the length of one call.
inline emscripten::val viewOf(const Bytes& bytes) {
  // Nothing is copied: the view is a window onto WebAssembly memory. It goes stale when the bytes
  // are freed or that memory grows, so JavaScript must copy what it wants to keep.
  return emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

class WebStorage final : public Storage {
 public:
  explicit WebStorage(emscripten::val storage) : storage_(std::move(storage)) {}

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  void remove(const std::string& name) override;
  std::optional<std::string> setAside(const std::string& name) override;

 private:
  // A val is a handle that keeps the JavaScript object from being collected while this one lives.
  emscripten::val storage_;
};

class WebAudio final : public Audio {
 public:
  explicit WebAudio(emscripten::val audio) : audio_(std::move(audio)) {}

  void prepare(const std::shared_ptr<const Package>& package) override;
  // Needs the very package that was prepared, not an equal copy, because its address is what
  // identifies the sounds.
  void release(const Package& package) override;
  Channel play(const Package& package, std::string_view sound, Playback playback) override;
  std::optional<double> positionMs(Channel channel) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  emscripten::val audio_;
};

class WebFiles final : public Files {
 public:
  explicit WebFiles(emscripten::val files) : files_(std::move(files)) {}

  // Whatever `done` captures must stay valid until JavaScript answers, which may be after this
  // call has returned.
  void fetch(const std::string& name, std::function<void(std::optional<Bytes>)> done) override;

 private:
  emscripten::val files_;
};

class WebSystem final : public System {
 public:
  explicit WebSystem(emscripten::val system) : system_(std::move(system)) {}

  void openWebAddress(const std::string& address) override { system_.call<void>("open", address); }
  void openOwnPage(const std::string& name) override { system_.call<void>("openOwnPage", name); }
  void share(const std::string& text) override { system_.call<void>("share", text); }
  void report(const std::string& problem) override { system_.call<void>("report", problem); }
  void quit() override { system_.call<void>("quit"); }
  int dayOfMonth() override { return system_.call<int>("dayOfMonth"); }
  std::uint32_t randomSeed() override { return system_.call<std::uint32_t>("randomSeed"); }

 private:
  emscripten::val system_;
};

}  // namespace brellik
