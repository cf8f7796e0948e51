/*
 * Writes a package as one block of bytes and reads it back. The structure goes through the JSON
 * conversions below, while picture and sound data follow as raw blocks in an order that the
 * structure fixes. Reading checks the magic word and the checksum first, then takes blocks off the
 * front of a shrinking span, and checks indices and sizes last. Writer and reader depend on the
 * same order of fields and blocks, so a change to one needs the same change in the other.
 */
#include "platform/package/package_file.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace brellik {

using Json = nlohmann::json;

// The library finds these by their names. Small records are arrays, since a package holds thousands.
// NOLINTBEGIN(readability-identifier-naming)
static void to_json(Json& j, const Rect& r) { j = {r.x, r.y, r.width, r.height}; }
// A missing element makes at() throw a JSON exception, which decodePackage turns into a
// PackageError.
static void from_json(const Json& j, Rect& r) { r = {j.at(0), j.at(1), j.at(2), j.at(3)}; }

static void to_json(Json& j, const Pose& p) {
  // Most of these are 0 or 1, which take one byte as whole numbers and five as fractions.
  for (const float value :
       {p.matrix.a, p.matrix.b, p.matrix.c, p.matrix.d, p.matrix.tx, p.matrix.ty, p.alpha}) {
    j.push_back(value == 0 || value == 1 ? Json(static_cast<int>(value)) : Json(value));
  }
}
static void from_json(const Json& j, Pose& p) {
  p = {{j.at(0), j.at(1), j.at(2), j.at(3), j.at(4), j.at(5)}, j.at(6)};
}

static void to_json(Json& j, const FrameRange& r) { j = {r.first, r.last}; }
static void from_json(const Json& j, FrameRange& r) { r = {j.at(0), j.at(1)}; }

// A layer at rest holds one pose over many frames, so poses are stored as runs: a pose followed by how many
// frames it lasts, when that is more than one.
constexpr std::size_t kPoseValues = 7;
constexpr std::size_t kLongestTimeline = 100000;  ///< Guards the expansion of a damaged run.

static Json posesToJson(const std::vector<Pose>& poses) {
  Json runs = Json::array();
  for (std::size_t first = 0; first < poses.size();) {
    std::size_t end = first + 1;
    while (end < poses.size() && poses[end] == poses[first]) ++end;
    Json run = poses[first];
    // Thirty equal poses become one array of eight values, the seven of the pose and then 30. A
    // single pose stays at seven.
    if (end - first > 1) run.push_back(end - first);
    runs.push_back(std::move(run));
    first = end;
  }
  return runs;
}
static std::vector<Pose> posesFromJson(const Json& runs) {
  std::vector<Pose> poses;
  for (const Json& run : runs) {
    // The length of the array tells whether a count follows the pose; without one the run lasts
    // one frame.
    const std::size_t frames = run.size() > kPoseValues ? run.at(kPoseValues).get<std::size_t>() : 1;
    if (frames == 0 || poses.size() + frames > kLongestTimeline)
      throw PackageError("its contents cannot be read");
    poses.insert(poses.end(), frames, run.get<Pose>());
  }
  return poses;
}

static void to_json(Json& j, const Layer& l) {
  // Fields are known by their position alone, so this order is the file's format and from_json
  // must read in the same one.
  j = {l.kind,   l.content, l.frames, posesToJson(l.poses), l.box, l.solid, l.inert, l.name,
       l.source, l.text,    l.align};
  // The window comes last because it may be absent: eleven elements mean no window, twelve mean
  // that there is one.
  if (l.window) j.push_back(*l.window);
}
static void from_json(const Json& j, Layer& l) {
  std::size_t field = 0;
  // The fold runs from left to right, so each value takes the next element.
  const auto read = [&](auto&... values) { (j.at(field++).get_to(values), ...); };
  read(l.kind, l.content, l.frames);
  l.poses = posesFromJson(j.at(field++));
  read(l.box, l.solid, l.inert, l.name, l.source, l.text, l.align);
  if (field < j.size()) read(l.window.emplace());
}

// These records are objects with the member names as keys, so renaming a member changes the
// format. A picture's `webp` is left out here because it travels in a block of its own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, id, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Glyph, source, box, advance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Font, picture, lineHeight, glyphs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Label, name, frame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Symbol, frames, rate, plays, labels, layers)
// NOLINTEND(readability-identifier-naming)

namespace {

constexpr std::array<std::uint8_t, 8> kMagic{'B', 'R', 'E', 'L', 'L', 'I', 'K', '3'};
constexpr const char* kDamaged = "it is cut short or damaged";
constexpr int kFastestRate = 1000;

void require(bool condition, const char* problem) {
  if (!condition) throw PackageError(problem);
}

bool isIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

void putNumber(Bytes& bytes, std::uint64_t number) {
  // The lowest byte goes first whatever the machine's own order: 258 is written as 2, 1 and six
  // zeros.
  for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

void putBlock(Bytes& bytes, const Bytes& block) {
  putNumber(bytes, block.size());
  bytes.insert(bytes.end(), block.begin(), block.end());
}

std::span<const std::uint8_t> take(std::span<const std::uint8_t>& rest, std::uint64_t count) {
  // The count can come from the file, and first() past the end of a span is undefined, so this
  // check has to come before it.
  require(count <= rest.size(), kDamaged);
  const auto taken = rest.first(static_cast<std::size_t>(count));
  rest = rest.subspan(taken.size());
  return taken;
}

std::uint64_t takeNumber(std::span<const std::uint8_t>& rest) {
  std::uint64_t number = 0;
  // The byte is widened before the shift, since a plain int could not hold shifts up to 56.
  for (int shift = 0; shift < 64; shift += 8) number |= std::uint64_t{take(rest, 1)[0]} << shift;
  return number;
}

Bytes takeBlock(std::span<const std::uint8_t>& rest) {
  // `rest` is passed by reference, so the outer take starts after the eight bytes of the length.
  const auto block = take(rest, takeNumber(rest));
  return {block.begin(), block.end()};
}

bool contentExists(const Layer& layer, const Package& package, std::size_t earlierSymbols) {
  switch (layer.kind) {
    case Layer::Kind::Picture:
      return isIndex(layer.content, package.pictures.size());
    case Layer::Kind::Area:
      return true;
    case Layer::Kind::Text:
      return isIndex(layer.content, package.fonts.size());
    case Layer::Kind::Clip:
      // A clip may use a symbol that stands before its own: symbol 3 may hold 0, 1 or 2. This
      // rules out a symbol that contains itself, directly or through others.
      return isIndex(layer.content, earlierSymbols);
  }
  // Reached when the file holds a number that is none of the kinds, as an enum read from JSON is
  // not checked against its names.
  return false;
}

void validate(const Package& package) {
  // The last symbol is the root, so there must be at least one.
  require(!package.symbols.empty(), "it has no timeline");
  for (std::size_t index = 0; index < package.symbols.size(); ++index) {
    const Symbol& symbol = package.symbols[index];
    require(symbol.frames >= 1 && symbol.rate >= 1 && symbol.rate <= kFastestRate,
            "a timeline is unplayable");
    for (const Label& label : symbol.labels) {
      require(label.frame >= 1 && label.frame <= symbol.frames, "a label lies outside its timeline");
    }
    for (const Layer& layer : symbol.layers) {
      require(contentExists(layer, package, index), "a layer's content is missing");
      // Layer::poseAt relies on this, as it indexes without a check. A timeline of 24 frames needs
      // 1 pose or 24.
      require(layer.poses.size() == 1 || static_cast<int>(layer.poses.size()) == symbol.frames,
              "a layer's motion does not fit its timeline");
    }
  }
  for (const auto& entry : package.exports) {
    require(isIndex(entry.second, package.symbols.size()), "a library clip is missing");
  }
  for (const Picture& picture : package.pictures) {
    require(picture.width > 0 && picture.height > 0, "a picture is empty");
  }
  for (const Font& font : package.fonts) {
    require(isIndex(font.picture, package.pictures.size()), "a font's picture is missing");
    // From ' ' (32) to '~' (126) makes 95 glyphs.
    require(font.glyphs.size() == Font::kLast - Font::kFirst + 1, "a font is incomplete");
  }
}

}  // namespace

std::uint64_t contentHash(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The product is meant to wrap at 64 bits; unsigned arithmetic does so by definition.
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

Bytes encodePackage(const Package& package) {
  // Names are listed in the map's order, and the sound blocks below are written in that order too,
  // which is how the reader pairs them.
  Json sounds = Json::array();
  for (const auto& sound : package.sounds) sounds.push_back(sound.first);
  Bytes body;
  putBlock(body, Json::to_cbor({{"name", package.name},
                                {"symbols", package.symbols},
                                {"exports", package.exports},
                                {"pictures", package.pictures},
                                {"fonts", package.fonts},
                                {"sounds", sounds}}));
  for (const Picture& picture : package.pictures) putBlock(body, picture.webp);
  for (const auto& sound : package.sounds) putBlock(body, sound.second);

  Bytes file(kMagic.begin(), kMagic.end());
  // The checksum covers what comes after it, not the magic word.
  putNumber(file, contentHash(body));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Package decodePackage(std::span<const std::uint8_t> file) {
  // The size is compared first, because std::equal would read beyond the end of a shorter file.
  require(file.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), file.begin()),
          "it is not a package of this game");
  auto rest = file.subspan(kMagic.size());
  const std::uint64_t checksum = takeNumber(rest);
  // takeNumber has already moved `rest` past the checksum, so this hashes the same bytes that
  // encodePackage did.
  require(checksum == contentHash(rest), kDamaged);

  Package package;
  try {
    const Json json = Json::from_cbor(takeBlock(rest));
    json.at("name").get_to(package.name);
    json.at("symbols").get_to(package.symbols);
    json.at("exports").get_to(package.exports);
    json.at("pictures").get_to(package.pictures);
    json.at("fonts").get_to(package.fonts);
    // The picture records must be read by now, since their number says how many blocks belong to
    // pictures before the sounds begin.
    for (Picture& picture : package.pictures) picture.webp = takeBlock(rest);
    for (const Json& name : json.at("sounds")) package.sounds[name.get<std::string>()] = takeBlock(rest);
  } catch (const Json::exception&) {
    throw PackageError("its contents cannot be read");
  }
  // Indices can be checked once everything is loaded, as exports, layers and fonts refer to other
  // lists.
  validate(package);
  return package;
}

}  // namespace brellik
