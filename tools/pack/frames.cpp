/*
 * Works out the length and labels of a clip's timeline, and reads the words that name frames on
 * it. The length comes first, because numbers are checked against it, and then the labels, because
 * later words may refer to them. Sets of frames hold one flag a frame and can be turned back into
 * runs. Frames count from 1, but the flags from 0.
 */
#include "tools/pack/frames.h"

#include <algorithm>

#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

constexpr int kMostFrames = 10'000;
constexpr int kFastestRate = 1000;

// Finds the largest number of children under one element with `steps`, at any depth. It does not
// look into nested clips, so their steps do not lengthen this one.
int longestSteps(const Node& node) {
  int steps = node.has("steps") ? static_cast<int>(node.children.size()) : 1;
  for (const Node& child : node.children) {
    if (!child.isClip()) steps = std::max(steps, longestSteps(child));
  }
  return std::max(steps, 1);
}

// An explicit `frames` comes first, with the number of pages as its lower bound. Next come the
// pages, and the steps count only for a clip without either.
int lengthOf(const Node& clip) {
  const int pages = std::max(static_cast<int>(clip.pages.size()), 1);
  if (clip.has("frames")) return wholeNumber(valueOf(clip.data, "frames"), pages, kMostFrames);
  return clip.has("pages") ? pages : longestSteps(clip);
}

void addLabel(Symbol& timeline, const std::string& name, int frame) {
  if (timeline.frameOf(name)) throw Mistake("the label " + inQuotes(name) + " is given twice");
  timeline.labels.push_back({name, frame});
}

FrameRange parseRange(const std::string& word, const Symbol& timeline) {
  // Labels are tried first, so a label such as `walk-left` is not taken for a range.
  if (timeline.frameOf(word) || word.find('-') == std::string::npos) {
    const int frame = parseFrame(word, timeline);
    return {frame, frame};
  }
  const auto [first, last] = cut(word, '-');
  // `3-5` gives frames 3 to 5, and `3-` runs from 3 to the end of the clip.
  const FrameRange range{parseFrame(first, timeline), parseFrame(last.empty() ? "last" : last, timeline)};
  if (range.last < range.first) throw Mistake("the frames " + inQuotes(word) + " run backwards");
  return range;
}

}  // namespace

Symbol emptyTimeline(const Node& clip) {
  Symbol timeline{.frames = lengthOf(clip)};
  if (clip.has("rate")) timeline.rate = wholeNumber(valueOf(clip.data, "rate"), 1, kFastestRate);
  // A clip plays by itself unless it has a name, an export or pages; `plays` overrides all three.
  timeline.plays = clip.has("plays") || !(clip.has("name") || clip.has("export") || clip.has("pages"));
  int frame = 0;
  for (const std::string& page : clip.pages) {
    ++frame;
    // A page whose name starts with an underscore still takes up its frame, but gets no label.
    if (!page.starts_with('_')) addLabel(timeline, page, frame);
  }
  for (const std::string& word : split(valueOf(clip.data, "labels"))) {
    const auto [name, where] = cut(word, ':');
    if (name.empty() || where.empty())
      throw Mistake("the label " + inQuotes(word) + " is not \"name:frame\"");
    // The place may be `last` or a label added before this one, as well as a number.
    addLabel(timeline, name, parseFrame(where, timeline));
  }
  // Stable, so labels on the same frame stay in the order in which they were added.
  std::stable_sort(timeline.labels.begin(), timeline.labels.end(),
                   [](const Label& a, const Label& b) { return a.frame < b.frame; });
  return timeline;
}

int parseFrame(std::string_view word, const Symbol& timeline) {
  // A label wins over `last` and over a number that is spelt the same.
  if (const std::optional<int> frame = timeline.frameOf(word)) return *frame;
  if (word == "last") return timeline.frames;
  const std::optional<double> frame = asNumber(word);
  if (!frame) throw Mistake("the clip has no label " + inQuotes(word));
  if (*frame < 1 || *frame > timeline.frames) {
    throw Mistake("frame " + std::string(word) + " is outside the clip, whose last is " +
                  std::to_string(timeline.frames));
  }
  return wholeNumber(word, 1, timeline.frames);
}

FrameSet parseFrames(std::string_view text, const Symbol& timeline) {
  FrameSet frames(timeline.frames);
  for (const std::string& word : split(text, kBlanksAndCommas)) {
    if (isPattern(word)) {
      for (const Label& label : timeline.labels) {
        // A pattern that matches no label adds no frame and raises no error.
        if (matches(word, label.name)) frames[label.frame - 1] = true;
      }
    } else {
      const FrameRange range = parseRange(word, timeline);
      // Frames 3 to 5 fill the indices 2 to 4, as the end is exclusive.
      std::fill(frames.begin() + range.first - 1, frames.begin() + range.last, true);
    }
  }
  return frames;
}

FrameSet common(FrameSet a, const FrameSet& b) {
  // `b` must be at least as long as `a`, which holds for two sets from one timeline.
  for (std::size_t index = 0; index < a.size(); ++index) a[index] = a[index] && b[index];
  return a;
}

bool isEmpty(const FrameSet& frames) { return std::find(frames.begin(), frames.end(), true) == frames.end(); }

std::vector<FrameRange> rangesOf(const FrameSet& frames) {
  std::vector<FrameRange> ranges;
  for (int frame = 1; frame <= std::ssize(frames); ++frame) {
    if (!frames[frame - 1]) continue;
    // Frames 1, 2 and 5 become 1-2 and 5-5: a new run starts wherever the frame before is not the
    // end of the last run.
    if (ranges.empty() || ranges.back().last != frame - 1) ranges.push_back({frame, frame});
    ranges.back().last = frame;
  }
  return ranges;
}

}  // namespace brellik::pack
