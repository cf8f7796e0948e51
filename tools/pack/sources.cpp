/*
 * Reads the folders' SVG and PNG files into XML documents and indexes their elements as it goes,
 * so that later lookups need no walk through the trees. A file that fails to parse stays in the
 * list with its error but is not indexed, and `rootOf` throws when it is wanted. Elements point
 * into `files_`, a deque, because adding to its end leaves the files before it in place.
 */
#include "tools/pack/sources.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

#include "tools/pack/image.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

Element rootOf(const SourceFile& file) {
  if (!file.error.empty()) throw ArtError(file.error);
  return {&file, file.document.document_element()};
}

/// An SVG file that defines the image under its file's name, to be drawn w by h about the origin.
Bytes definitionOfImage(const Path& png) {
  const Bytes content = requireFile(png);
  const Owned<gchar, g_free> encoded(g_base64_encode(content.data(), content.size()));
  // The braces stay in the text as expressions over w and h. A width of 40 puts x at -20, which
  // centres the image.
  const std::string box = R"( x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}")";
  // The renderer does not count an image as ink, so a clear rectangle says how far it reaches.
  const std::string text = "<svg><g id=" + inQuotes(png.stem().string()) + "><rect fill-opacity='0'" + box +
                           "/><image" + box + " href='data:image/png;base64," + encoded.get() +
                           "'/></g></svg>";
  return {text.begin(), text.end()};
}

}  // namespace

Location SourceFile::at(std::ptrdiff_t offset) const {
  const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
  return {path, static_cast<int>(next - lineStarts.begin())};
}

Target targetOf(std::string_view tag) {
  // These share one kind, so a gradient and a pattern with the same id can clash.
  if (isOneOf(tag, {"linearGradient", "radialGradient", "pattern"})) return Target::Paint;
  if (tag == "filter") return Target::Filter;
  if (tag == "clipPath") return Target::ClipPath;
  if (tag == "mask") return Target::Mask;
  return tag == "marker" ? Target::Marker : Target::Graphic;
}

Sources::Sources(const Folders& folders) {
  for (std::size_t tree = 0; tree < folders.size(); ++tree) {
    for (const Path& path : filesUnder(folders[tree])) {
      if (path.extension() == ".png") read(path, tree).mayBePage = false;
      if (path.extension() != ".svg") continue;
      // Outside the art folder, only files directly in the top folder may be pages.
      read(path, tree).mayBePage =
          tree == 0 || std::filesystem::equivalent(path.parent_path(), folders[tree]);
    }
  }
}

SourceFile& Sources::read(const Path& path, std::size_t tree) {
  const Bytes text = path.extension() == ".png" ? definitionOfImage(path) : requireFile(path);
  SourceFile& file = files_.emplace_back();
  file.path = path.string();
  file.stem = path.stem().string();
  file.tree = tree;
  // Line starts must be ready before parsing, since a parse error is turned into a place through
  // them.
  file.lineStarts.push_back(0);
  for (std::ptrdiff_t offset = 0; offset < std::ssize(text); ++offset) {
    if (text[offset] == '\n') file.lineStarts.push_back(offset + 1);
  }
  // By default pugixml drops text that is only white space, which would join words in neighbouring
  // elements.
  const pugi::xml_parse_result result =
      file.document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (result) {
    // The stem has to be set by now, as `index` records it for files with pages of their own.
    index(rootOf(file));
  } else {
    file.error = file.at(result.offset).text() + ": bad XML: " + result.description();
  }
  return file;
}

void Sources::index(const Element& element) {
  if (const pugi::xml_attribute id = element.xml.attribute("id")) ids_[id.value()].push_back(element);
  if (!element.xml.attribute("data-export").empty()) exports_.push_back(element);
  if (!element.xml.attribute("data-pages").empty()) pageHolders_.insert(element.file->stem);
  // Going depth first keeps `exports_` in document order within a file, and in folder order across
  // files.
  for (const pugi::xml_node child : element.xml) index({element.file, child});
}

std::vector<std::string> Sources::errors() const {
  std::vector<std::string> messages;
  for (const SourceFile& file : files_) {
    if (!file.error.empty()) messages.push_back(file.error);
  }
  return messages;
}

Element Sources::open(const Path& path) {
  for (const SourceFile& file : files_) {
    std::error_code missing;
    // This compares the files on disk, so another spelling of a path finds the document already
    // read and its ids are not entered twice. With the error code, a file that is gone counts as
    // different and does not throw.
    if (std::filesystem::equivalent(file.path, path, missing)) return rootOf(file);
  }
  // A file from outside joins the art folder's tree, so its references are looked up there next
  // after itself.
  return rootOf(read(path, 0));
}

std::optional<Element> Sources::page(std::string_view stem) const {
  const SourceFile* found = nullptr;
  for (const SourceFile& file : files_) {
    if (!file.mayBePage || file.stem != stem) continue;
    if (found == nullptr) {
      found = &file;
    } else if (found->tree == file.tree) {
      throw Mistake("the page " + inQuotes(stem) + " is both " + found->path + " and " + file.path);
    }
  }
  return found != nullptr ? std::optional(rootOf(*found)) : std::nullopt;
}

std::vector<std::string> Sources::pagesLike(const std::string& pattern) const {
  std::vector<std::string> stems;
  for (const SourceFile& file : files_) {
    if (file.mayBePage && matches(pattern, file.stem)) stems.push_back(file.stem);
  }
  // `strverscmp` compares runs of digits as numbers, so page2 comes before page10.
  std::sort(stems.begin(), stems.end(),
            [](const std::string& a, const std::string& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
  // Several trees may hold the same stem, and `unique` drops only neighbours, so the sort must
  // come first.
  stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
  return stems;
}

std::optional<Element> Sources::find(std::string_view id, Target target, const SourceFile* from) const {
  const auto bearers = ids_.find(id);
  if (bearers == ids_.end()) return std::nullopt;
  const std::size_t tree = from != nullptr ? from->tree : 0;
  // Step 0 is the asking file, 1 the rest of its tree and 2 every other tree. A nearer match hides
  // those further off, so only two in the same step clash.
  for (int step = 0; step < 3; ++step) {
    std::optional<Element> found;
    for (const Element& element : bearers->second) {
      const int distance = element.file == from ? 0 : element.file->tree == tree ? 1 : 2;
      // Elements of another kind are passed over, so a mask and a group may share an id.
      if (distance != step || targetOf(element.tag()) != target) continue;
      if (found) {
        throw Mistake("#" + std::string(id) + " is both at " + found->where().text() + " and at " +
                      element.where().text());
      }
      found = element;
    }
    if (found) return found;
  }
  return std::nullopt;
}

}  // namespace brellik::pack
