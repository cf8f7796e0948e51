#include "platform/services/loader.h"

#include <utility>

#include "platform/package/package_file.h"

namespace brellik {

Loader::Loader(Platform& platform, std::string file, Complete complete, Error error)
    : platform_(platform), file_(std::move(file)) {
  // The answer is left in a box of its own, since it may come after this object has gone.
  struct Answer {
    bool arrived = false;
    std::optional<Bytes> bytes;
  };
  const auto answer = std::make_shared<Answer>();
  platform_.files().fetch(file_, [answer](std::optional<Bytes> bytes) {
    *answer = {true, std::move(bytes)};
  });
  waiting_ = platform_.scheduler().every(
      platform_.stage().root(), 0,
      [this, answer, onComplete = std::move(complete), onError = std::move(error)] {
        if (answer->arrived) finish(answer->bytes, onComplete, onError);
      });
}

Loader::~Loader() {
  platform_.scheduler().cancel(waiting_);
  if (package_) platform_.audio().release(*package_);
}

void Loader::finish(const std::optional<Bytes>& bytes, const Complete& complete, const Error& error) {
  platform_.scheduler().cancel(waiting_);
  const std::string failure = "cannot load " + file_ + ": ";
  try {
    if (!bytes) throw PackageError("it is missing or cannot be read");
    // A reference of its own, since `complete` may destroy the loader.
    const auto package = std::make_shared<const Package>(decodePackage(*bytes));
    package_ = package;
    platform_.audio().prepare(package);
    complete(package);
  } catch (const PackageError& problem) {
    error(failure + problem.what());
  } catch (const ArtworkError& problem) {
    error(failure + problem.what());
  }
}

}  // namespace brellik
