/*
 * Carries out storage, sound and file requests by calling methods of JavaScript objects by name.
 * Text and numbers are converted on the way, sounds are lent as views of memory, and a null answer
 * becomes an empty optional. A fetch returns nothing itself: it hands JavaScript a Delivery, whose
 * arrive or fail runs the caller's callback.
 */
#include "platform/web/web_device.h"

#include <emscripten/bind.h>

namespace brellik {
namespace {

using emscripten::val;

// Only null counts as no value. An undefined would go on to the conversion, so the JavaScript side
// has to answer null.
template <typename Value>
std::optional<Value> unlessNull(const val& value) {
  return value.isNull() ? std::nullopt : std::optional(value.as<Value>());
}

/// Tells packages apart, even two loads of the same one.
std::uintptr_t keyOf(const Package& package) { return reinterpret_cast<std::uintptr_t>(&package); }

/// Where JavaScript leaves the answer to a fetch.
struct Delivery {
  std::function<void(std::optional<Bytes>)> done;

  // Embind can fill a std::string from a typed array as well as from text, so binary content
  // arrives byte for byte and is copied into Bytes here.
  void arrive(const std::string& content) const { done(Bytes(content.begin(), content.end())); }
  void fail() const { done(std::nullopt); }
};

// Embind can pass a Delivery to JavaScript only once its class is registered; without this, the
// call in fetch would fail at run time.
EMSCRIPTEN_BINDINGS(device) {
  emscripten::class_<Delivery>("Delivery")
      .function("arrive", &Delivery::arrive)
      .function("fail", &Delivery::fail);
}

}  // namespace

std::optional<std::string> WebStorage::read(const std::string& name) {
  return unlessNull<std::string>(storage_.call<val>("read", name));
}

bool WebStorage::write(const std::string& name, const std::string& text) {
  return storage_.call<bool>("write", name, text);
}

void WebStorage::remove(const std::string& name) { storage_.call<void>("remove", name); }

std::optional<std::string> WebStorage::setAside(const std::string& name) {
  return unlessNull<std::string>(storage_.call<val>("setAside", name));
}

void WebAudio::prepare(const std::shared_ptr<const Package>& package) {
  for (const auto& [name, mp3] : package->sounds) {
    audio_.call<void>("prepare", keyOf(*package), name, viewOf(mp3));
  }
}

void WebAudio::release(const Package& package) { audio_.call<void>("release", keyOf(package)); }

Audio::Channel WebAudio::play(const Package& package, std::string_view sound, Playback playback) {
  return audio_.call<unsigned>("play", keyOf(package), std::string(sound), playback.volume, playback.startMs,
                               playback.loops);
}

std::optional<double> WebAudio::positionMs(Channel channel) {
  return unlessNull<double>(audio_.call<val>("positionMs", static_cast<unsigned>(channel)));
}

void WebAudio::stop(Channel channel) { audio_.call<void>("stop", static_cast<unsigned>(channel)); }

void WebAudio::stopAll() { audio_.call<void>("stopAll"); }

void WebFiles::fetch(const std::string& name, std::function<void(std::optional<Bytes>)> done) {
  // The callback moves into an object that JavaScript then owns, and whose memory embind frees on
  // its delete().
  files_.call<void>("fetch", name, Delivery{std::move(done)});
}

}  // namespace brellik
