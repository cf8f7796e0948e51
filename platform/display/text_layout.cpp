/*
 * Breaks a text into lines and places its glyphs one by one. takeLine eats the text from the
 * front, and for each line the pen starts at the aligned position and moves on by each glyph's
 * advance.
 */
#include "platform/display/text_layout.h"

#include <algorithm>

namespace brellik {
namespace {

const Glyph& glyphOf(char character, const Font& font) {
  // Works char by char, so each byte of a multi-byte character becomes its own '?'.
  const bool printable = character >= Font::kFirst && character <= Font::kLast;
  return font.glyphs[(printable ? character : '?') - Font::kFirst];
}

float widthOf(std::string_view line, const Font& font) {
  float width = 0;
  for (const char character : line) width += glyphOf(character, font).advance;
  return width;
}

/// Takes the next line off `text`, breaking at a blank where it can and inside a word where it must.
std::string_view takeLine(std::string_view& text, const Font& font, float limit) {
  std::size_t end = std::min(text.find('\n'), text.size());
  // A limit of 0 turns wrapping off. At least one character stays, however narrow the field, or
  // the caller's loop would never end. With room for five equal characters, "one two three"
  // shrinks to "one two", then to "one".
  while (limit > 0 && end > 1 && widthOf(text.substr(0, end), font) > limit) {
    const std::size_t blank = text.rfind(' ', end - 1);
    end = blank != std::string_view::npos && blank > 0 ? blank : end - 1;
  }
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end);
  if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

}  // namespace

std::vector<Glyph> layOutText(std::string_view text, const Font& font, const Layer& field) {
  const float share = field.align == Layer::Align::Start ? 0 : field.align == Layer::Align::Middle ? 0.5F : 1;
  std::vector<Glyph> placed;
  Point pen{0, field.box.y};
  while (!text.empty()) {
    const std::string_view line = takeLine(text, font, field.box.width);
    pen.x = field.box.x - share * widthOf(line, font);
    for (const char character : line) {
      Glyph glyph = glyphOf(character, font);
      glyph.box.x += pen.x;
      glyph.box.y += pen.y;
      pen.x += glyph.advance;
      // Glyphs without a picture, such as a blank may be, only move the pen. This also keeps
      // addSprite from dividing by an empty source.
      if (!glyph.source.empty()) placed.push_back(glyph);
    }
    pen.y += font.lineHeight;
  }
  return placed;
}

}  // namespace brellik
