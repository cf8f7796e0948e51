/*
 * Checks an address against two permitted forms before the System opens it, and reports the rest.
 */
#include "platform/services/links.h"

#include <algorithm>
#include <cctype>

namespace brellik {

void openLink(System& system, const std::string& address) {
  const auto consistsOf = [&](auto allowed) { return std::all_of(address.begin(), address.end(), allowed); };
  // The classifiers need an unsigned char: a negative value is undefined for them.
  const auto visible = [](unsigned char c) { return std::isgraph(c) != 0; };
  // No dot is allowed, so "pages/../a" is refused.
  const auto plainPath = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '/'; };

  if ((address.starts_with("https://") || address.starts_with("http://")) && consistsOf(visible)) {
    system.openWebAddress(address);
  } else if (address.starts_with("pages/") && consistsOf(plainPath)) {
    system.openOwnPage(address + ".html");
  } else {
    system.report("not opening \"" + address + "\": it is neither a web address nor one of the game's pages");
  }
}

}  // namespace brellik
