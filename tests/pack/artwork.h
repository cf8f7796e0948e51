#pragma once

#include <gmock/gmock.h>

#include "platform/package/package_file.h"
#include "tests/platform/temp_folder.h"
#include "tools/pack/image.h"
#include "tools/pack/packer.h"

namespace brellik::pack {

/// An art folder and a shared one, which last as long as the test.
class Artwork : public testing::Test {
 protected:
  Artwork() {
    for (const Path& folder : folders_) std::filesystem::create_directories(folder);
  }

  void writeText(const std::string& file, const std::string& text) {
    writeFile(root_ / file, Bytes(text.begin(), text.end()));
  }

  /// The elements start on line 2.
  void write(const std::string& file, const std::string& elements) {
    writeText(file, "<svg>\n" + elements + "\n</svg>");
  }

  /// Goes by way of the file format, which checks every index.
  const Package& build() {
    package_ = decodePackage(encodePackage(buildPackage("test", folders_, cache_)));
    return package_;
  }

  /// Builds with these elements as package.svg, and gives the root timeline.
  const Symbol& build(const std::string& elements) {
    write("art/package.svg", elements);
    return build().symbols.back();
  }

  const Symbol& symbolOf(const Layer& clip) const { return package_.symbols.at(clip.content); }

  /// The colour, as "#rgb", in the middle of a layer's picture.
  std::string colourOf(const Layer& layer) const {
    const Image image = Image::fromWebp(package_.pictures.at(layer.content).webp);
    return colourAt(image, image.width() / 2, image.height() / 2);
  }

  static std::string colourAt(const Image& image, int x, int y) {
    std::string text = "#";
    for (const int shift : {16, 8, 0})
      text += "0123456789abcdef"[((image.row(y)[x] >> shift & 255) + 8) / 17];
    return text;
  }

  const TempFolder temporary_;
  const Path root_ = temporary_.path();
  const Folders folders_{root_ / "art", root_ / "shared"};
  Cache cache_{root_ / "cache"};
  Package package_;
};

/// Matches a Rect, give or take the rounding of floats.
inline auto isBox(float x, float y, float width, float height) {
  const auto near = [](float value) { return testing::FloatNear(value, 0.01F); };
  return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

}  // namespace brellik::pack
