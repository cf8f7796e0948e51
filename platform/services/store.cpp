/*
 * Keeps named JSON objects in memory and writes the changed ones to storage, so that a commit to
 * several of them is either completed or can be finished at the next start. Setters only mark a
 * store as changed. Stores::commit turns the marks into unsaved work, and writeUnsaved puts that
 * into the journal when needed, then into each store's own entry, and removes the journal last.
 * The constructor replays a journal that was left standing.
 */
#include "platform/services/store.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace brellik {
namespace {

using Json = nlohmann::json;

// Two files cannot be replaced at once, so a commit to several stores goes into this entry first.
constexpr const char* kJournal = "journal";
// Copying and printing recurse, so a file of nothing but brackets must not get that far.
constexpr int kDeepestNesting = 16;

// Compares as a double, so 3.0 passes as 3 and 3.5 does not. The range check has to come before
// the cast, which is undefined for a value that does not fit an int, such as 1e12.
std::optional<int> wholeNumber(const Json& value, int least, int most) {
  if (!value.is_number()) return std::nullopt;
  const double number = value;
  if (number < least || number > most || number != std::floor(number)) return std::nullopt;
  return static_cast<int>(number);
}

// Values nested too deeply are dropped and the rest is kept. A syntax error gives a discarded
// value instead of an exception, which the callers catch by asking for an object.
Json parse(const std::string& text) {
  const auto shallow = [](int depth, Json::parse_event_t, const Json&) { return depth < kDeepestNesting; };
  return Json::parse(text, shallow, false);
}

// Guards the replay of a journal: an entry named like the journal itself would otherwise become a
// store that overwrites it.
bool isStoreName(const std::string& name) {
  return !name.empty() && name != kJournal &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

struct Store::Values {
  Json object = Json::object();

  // A missing key reads as null, just like one stored as null, so the typed getters report both as
  // absent.
  Json get(const std::string& key) const { return object.value(key, Json()); }

  /// Whether that changed anything.
  bool set(const std::string& key, Json value) {
    // The test for the key comes first because operator[] would insert it as null, and a null
    // stored for the first time would then not count as a change.
    if (object.contains(key) && object[key] == value) return false;
    object[key] = std::move(value);
    return true;
  }
};

Store::Store() : values_(std::make_unique<Values>()) {}
Store::~Store() = default;

std::optional<bool> Store::flag(const std::string& key) const {
  const Json value = values_->get(key);
  return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<int> Store::number(const std::string& key, int least, int most) const {
  return wholeNumber(values_->get(key), least, most);
}

std::optional<std::string> Store::text(const std::string& key) const {
  const Json value = values_->get(key);
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<Store::List> Store::list(const std::string& key) const {
  const Json value = values_->get(key);
  if (!value.is_array()) return std::nullopt;
  List elements;
  for (const Json& element : value) {
    using Limits = std::numeric_limits<int>;
    if (element.is_boolean()) {
      elements.emplace_back(element.get<bool>());
    } else if (const std::optional<int> whole = wholeNumber(element, Limits::min(), Limits::max())) {
      elements.emplace_back(*whole);
    } else {
      // Keeps the place of an element that is neither a boolean nor a whole number in int range,
      // so the others do not shift: [true, "x", 7] reads as true, monostate, 7.
      elements.emplace_back();
    }
  }
  return elements;
}

bool Store::empty() const { return values_->object.empty(); }

void Store::setFlag(const std::string& key, bool value) { changed_ |= values_->set(key, value); }

void Store::setNumber(const std::string& key, std::optional<int> value) {
  changed_ |= values_->set(key, value ? Json(*value) : Json());
}

void Store::setText(const std::string& key, const std::string& value) {
  changed_ |= values_->set(key, value);
}

void Store::setList(const std::string& key, const List& value) {
  Json array = Json::array();
  for (const auto& element : value) {
    // Starts as null and stays so for a monostate, which list reads back as a monostate.
    Json& added = array.emplace_back();
    if (const bool* truth = std::get_if<bool>(&element)) added = *truth;
    if (const int* whole = std::get_if<int>(&element)) added = *whole;
  }
  changed_ |= values_->set(key, std::move(array));
}

void Store::clear() {
  changed_ |= !empty();
  values_->object.clear();
}

Stores::Stores(Storage& storage, System& system) : storage_(storage), system_(system) {
  const std::optional<std::string> text = storage_.read(kJournal);
  if (!text) return;
  const Json journal = parse(*text);
  if (!journal.is_object()) {
    system_.report("the journal of the last save is damaged and was set aside");
    storage_.setAside(kJournal);
    return;
  }
  // Makes the commit below refresh the journal even for a single store, and remove it once
  // everything is written.
  journalStands_ = true;
  for (const auto& entry : journal.items()) {
    if (!isStoreName(entry.key()) || !entry.value().is_object()) continue;
    Store& store = open(entry.key());
    // The journal holds whole stores, not differences, so its object replaces whatever open has
    // just read.
    store.values_->object = entry.value();
    store.changed_ = true;
  }
  commit();
}

Store& Stores::open(const std::string& name) {
  // A name opened before keeps its store, changes included, and its file is not read again. The
  // returned reference stays valid as more stores open, because std::map does not move its
  // elements.
  const auto [place, isNew] = stores_.try_emplace(name);
  Store& store = place->second;
  const std::optional<std::string> text = isNew ? storage_.read(name) : std::nullopt;
  if (!text) return store;

  if (Json parsed = parse(*text); parsed.is_object()) {
    store.values_->object = std::move(parsed);
  } else if (const std::optional<std::string> kept = storage_.setAside(name)) {
    system_.report("the saved game \"" + name + "\" is damaged and was set aside as " + *kept);
  } else {
    store.writable_ = false;
    system_.report("the saved game \"" + name +
                   "\" is damaged and cannot be moved, so it will not be saved to");
  }
  return store;
}

void Stores::commit() {
  bool changed = false;
  for (auto& [name, store] : stores_) {
    // The mark is cleared before writability is tested, so it goes even for a store that cannot be
    // written. From here unsaved_ carries the work, and keeps the store in every batch until one
    // succeeds.
    if (!std::exchange(store.changed_, false) || !store.writable_) continue;
    store.unsaved_ = true;
    changed = true;
  }
  if (!changed) return;
  const bool saved = writeUnsaved();
  if (!saved && !failing_) system_.report("the game cannot be saved; it will keep trying");
  failing_ = !saved;
}

bool Stores::writeUnsaved() {
  Json batch = Json::object();
  for (const auto& [name, store] : stores_) {
    if (store.unsaved_) batch[name] = store.values_->object;
  }
  // A journal left by a failed commit would undo this one at the next start, so it is brought up to date.
  if (batch.size() > 1 || journalStands_) {
    if (!storage_.write(kJournal, batch.dump())) return false;
    journalStands_ = true;
  }
  for (const auto& entry : batch.items()) {
    // A failure leaves any journal and all unsaved_ marks in place, so the next attempt writes the
    // complete batch again, including the entries that did succeed.
    if (!storage_.write(entry.key(), entry.value().dump())) return false;
  }
  if (std::exchange(journalStands_, false)) storage_.remove(kJournal);
  for (auto& [name, store] : stores_) store.unsaved_ = false;
  return true;
}

}  // namespace brellik
