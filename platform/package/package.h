#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace brellik {

using Bytes = std::vector<std::uint8_t>;

/// A still picture, kept compressed; the back ends decode those on show.
struct Picture {
  std::uint64_t id = 0;  ///< A hash of the content, by which back ends cache it.
  int width = 0;
  int height = 0;
  Bytes webp;
};

struct Glyph {
  Rect source;  ///< Pixels of the font's picture; empty for a blank.
  Rect box;     ///< Where they go, from the pen on the baseline.
  float advance = 0;
};

/// Printable ASCII in one face, size and colour, baked so that every back end draws text alike.
struct Font {
  static constexpr char kFirst = ' ';
  static constexpr char kLast = '~';

  int picture = 0;
  float lineHeight = 0;
  std::vector<Glyph> glyphs;  ///< From kFirst to kLast.
};

/// Where a layer stands in its clip on one frame.
struct Pose {
  Matrix matrix;
  float alpha = 1;

  bool operator==(const Pose&) const = default;
};

/// Frames count from 1; both ends are included.
struct FrameRange {
  int first = 1;
  int last = 1;

  bool operator==(const FrameRange&) const = default;
};

/// One thing on a timeline.
struct Layer {
  enum class Kind { Picture, Area, Text, Clip };
  enum class Align { Start, Middle, End };

  Kind kind = Kind::Picture;
  int content = 0;  ///< Index of the picture, of the text's font or of the clip's symbol.
  std::vector<FrameRange> frames;
  std::vector<Pose> poses;  ///< One for all frames, or one for each frame of the timeline.
  /// Picture: where it is drawn. Area: the touch area. Text: x and y of the anchor on the first baseline,
  /// and the width at which lines wrap (0: never).
  Rect box;
  Rect solid;                  ///< Picture: the box round its mostly opaque pixels, which takes presses.
  std::optional<Rect> window;  ///< All outside this box, in the clip's coordinates, is cut away.
  bool inert = false;          ///< The pointer passes through it.
  std::string name;            ///< Clip: the instance name, if any.
  std::string source;          ///< Clip: "file:line" of the artwork, for messages.
  std::string text;            ///< Text: what it shows until the game writes to it.
  Align align = Align::Start;

  bool operator==(const Layer&) const = default;

  bool isOn(int frame) const;
  const Pose& poseAt(int frame) const { return poses[poses.size() == 1 ? 0 : frame - 1]; }
};

struct Label {
  std::string name;
  int frame = 1;

  bool operator==(const Label&) const = default;
};

/// A timeline, of which clips are the instances.
struct Symbol {
  int frames = 1;
  int rate = 30;              ///< Frames a second.
  bool plays = false;         ///< Its clips start playing, not stopped.
  std::vector<Label> labels;  ///< In frame order.
  std::vector<Layer> layers;  ///< From the back to the front.

  bool operator==(const Symbol&) const = default;

  std::optional<int> frameOf(std::string_view label) const;
};

/// The timelines, pictures and sounds of one level, or of the shell.
struct Package {
  std::string name;             ///< What it is for: "room_10", "shell".
  std::vector<Symbol> symbols;  ///< A symbol holds only earlier ones; the last is the root.
  std::map<std::string, int, std::less<>> exports;  ///< Symbols that code makes by their library name.
  std::vector<Picture> pictures;
  std::vector<Font> fonts;
  std::map<std::string, Bytes, std::less<>> sounds;  ///< MP3, by library name.
};

}  // namespace brellik
