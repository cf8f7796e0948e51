#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/device.h"

namespace brellik {

/// A named key-value store. A value of the wrong type or out of range reads as absent.
class Store {
 public:
  using List = std::vector<std::variant<std::monostate, bool, int>>;  ///< monostate: anything else.

  Store();
  ~Store();

  std::optional<bool> flag(const std::string& key) const;
  /// A whole number from `least` to `most`.
  std::optional<int> number(const std::string& key, int least, int most) const;
  std::optional<std::string> text(const std::string& key) const;
  std::optional<List> list(const std::string& key) const;
  bool empty() const;

  void setFlag(const std::string& key, bool value);
  /// None is stored as null.
  void setNumber(const std::string& key, std::optional<int> value);
  void setText(const std::string& key, const std::string& value);
  void setList(const std::string& key, const List& value);
  void clear();

 private:
  friend class Stores;
  struct Values;

  std::unique_ptr<Values> values_;
  bool changed_ = false;  ///< Since the last commit.
  bool unsaved_ = false;  ///< The storage is behind.
  bool writable_ = true;  ///< False when writing would destroy a damaged file that could not be set aside.
};

/// Opens stores, and writes all that one input event or tick changed in them as one commit.
class Stores {
 public:
  /// Finishes a commit that the end of the program interrupted.
  Stores(Storage& storage, System& system);

  /// The same store for the same name, for as long as this object lives.
  Store& open(const std::string& name);
  /// A commit that fails is reported once and tried again with the next change.
  void commit();

 private:
  bool writeUnsaved();

  Storage& storage_;
  System& system_;
  std::map<std::string, Store> stores_;
  bool journalStands_ = false;
  bool failing_ = false;
};

}  // namespace brellik
