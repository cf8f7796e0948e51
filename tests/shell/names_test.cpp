// A level hears every tap in its room by the name of what was tapped, and reads a name with "main" or "zoom"
// in it as a way to a view and one with "object" as a pick-up. None of the shell's may look like those.

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "platform/package/package_file.h"

namespace brellik {
namespace {

TEST(ShellNames, NoTappableNameOfTheShellLooksLikeAViewOrAPickUp) {
  std::ifstream file(std::string(BRELLIK_LEVELS_DIR) + "/shell.pack", std::ios::binary);
  const Bytes bytes{std::istreambuf_iterator<char>(file), {}};
  const Package shell = decodePackage(bytes);
  std::vector<std::string> named;
  for (const Symbol& symbol : shell.symbols) {
    for (const Layer& layer : symbol.layers) {
      if (layer.kind == Layer::Kind::Clip && !layer.inert && !layer.name.empty()) named.push_back(layer.name);
    }
  }
  ASSERT_THAT(named, testing::Contains("Menu_bt"));
  for (const char* word : {"main", "zoom", "object"}) {
    EXPECT_THAT(named, testing::Each(testing::Not(testing::HasSubstr(word))));
  }
}

}  // namespace
}  // namespace brellik
