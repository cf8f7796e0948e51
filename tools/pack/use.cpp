/*
 * Rewrites a <use> as a group in two stages: placeUse settles where it stands, then joinUse shares
 * its data with the element used.
 */
#include "tools/pack/use.h"

#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

std::string movedPoint(const std::string& text, const Matrix& matrix) {
  const std::vector<float> xy = numbers(text, 2);
  const Point point = matrix.apply(Point{xy[0], xy[1]});
  return formatted(point.x) + " " + formatted(point.y);
}

/// The keys may come from one of the two and the pivot from the other.
void sharePivot(Node& use, Node& used, const Matrix& toUse) {
  if (use.has("pivot")) {
    // If toUse shifts by (10, 0), a pivot of "15 5" on the <use> becomes "5 5" on the element.
    used.data["pivot"] = movedPoint(use.data["pivot"], toUse.inverse().value_or(Matrix{}));
  } else if (use.has("keys") && used.has("pivot")) {
    // From now on the <use> has a pivot, which a deeper element in the chain then receives.
    use.data["pivot"] = movedPoint(used.data["pivot"], toUse);
  }
}

}  // namespace

void placeUse(Node& use) {
  if (use.has("pages")) throw Mistake("data-pages cannot stand on a <use>");
  // The shift by x and y is multiplied on the right, so it acts before the <use>'s own transform.
  use.tag = std::string("g");
  use.transform = use.transform * Matrix::translation(number(valueOf(use.attributes, "x", "0")),
                                                      number(valueOf(use.attributes, "y", "0")));
  for (const char* size : {"width", "height"}) {
    for (Node& used : use.children) {
      if (used.tag == "svg") moveAttribute(size, use.attributes, used.attributes);
    }
  }
  // Has to come last, since the steps above still read these.
  for (const char* name : {"href", "x", "y", "width", "height"}) use.attributes.erase(name);
}

void joinUse(Node& use) {
  use.wrapsUsed = true;
  if (use.data.empty()) return;

  Node* used = &use;
  Matrix toUse;
  while (used->wrapsUsed) {
    used = &used->children.front();
    *used = asGroup(std::move(*used));
    toUse = toUse * used->transform;
    sharePivot(use, *used, toUse);
    // What the <use> says wins over the element.
    for (const char* key : {"on", "keys", "window", "resolution"}) {
      if (use.has(key)) used->data.erase(key);
    }
  }
  // The box was written in the coordinates of the <use> but is now read inside the element.
  if (use.has("hit")) used->hitSpace = toUse.inverse().value_or(Matrix{});
  // A clash of names is then reported at the <use> that gave the name.
  if (use.has("name")) used->where = use.where;
  for (const char* key : {"name", "frames", "rate", "labels", "plays", "steps", "export", "hit"}) {
    moveAttribute(key, use.data, used->data);
  }
  if (used->children.size() == 1) moveAttribute("field", use.data, used->children.front().data);
}

}  // namespace brellik::pack
