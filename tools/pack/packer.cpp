/*
 * Drives a build from the source folders to a finished package, and also draws single files to
 * PNG. In buildPackage the expander turns elements into nodes, and the builder turns those into
 * symbols, drawings and letterings in a draft. The drawings are then baked, and fillLayers swaps
 * the drawing number in each picture layer for a picture number. Layer pictures and font atlases
 * share one list without repeats, which addPicture keeps.
 */
#include "tools/pack/packer.h"

#include <algorithm>
#include <future>

#include "tools/pack/expander.h"
#include "tools/pack/fonts.h"
#include "tools/pack/pictures.h"
#include "tools/pack/sounds.h"
#include "tools/pack/svg_renderer.h"
#include "tools/pack/timeline_builder.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

void addExports(const Sources& sources, Expander& expander, TimelineBuilder& builder, Package& package) {
  std::map<std::string, Element> exporters;
  for (const Element& element : sources.exports()) {
    for (const Node& node : expander.expand(element)) {
      const std::string name = valueOf(exportedClip(node).data, "export");
      // emplace keeps the first holder of a name. A later one from another tree is passed over
      // silently, while a second one in the same tree is an error.
      const auto [first, isNew] = exporters.emplace(name, element);
      if (isNew) {
        package.exports[name] = builder.addExport(node);
      } else if (first->second.file->tree == element.file->tree) {
        throw ArtError(node.where,
                       inQuotes(name) + " is exported already, at " + first->second.where().text());
      }
    }
  }
}

int addPicture(Package& package, Picture picture) {
  std::vector<Picture>& pictures = package.pictures;
  const auto isSame = [&](const Picture& other) { return other.id == picture.id; };
  // An index equal to the size means that no picture has this id yet; it is also the index that
  // the new picture then gets.
  const auto index = std::find_if(pictures.begin(), pictures.end(), isSame) - pictures.begin();
  if (index == std::ssize(pictures)) pictures.push_back(std::move(picture));
  return static_cast<int>(index);
}

/// Points each picture layer at its picture, and drops those that came out blank.
void fillLayers(Package& package, const std::vector<Raster>& rasters) {
  for (Symbol& symbol : package.symbols) {
    // Blank layers must go first: until the loop below, content is an index into rasters, and
    // afterwards one into the package's pictures.
    std::erase_if(symbol.layers, [&](const Layer& layer) {
      return layer.kind == Layer::Kind::Picture && rasters[layer.content].webp.empty();
    });
    for (Layer& layer : symbol.layers) {
      if (layer.kind != Layer::Kind::Picture) continue;
      const Raster& raster = rasters[layer.content];
      layer.content = addPicture(package, pictureOf(raster.webp));
      layer.box = raster.box;
      layer.solid = raster.solid;
    }
  }
}

}  // namespace

Package buildPackage(const std::string& name, const Folders& folders, Cache& cache, const Packing& packing) {
  const Sources sources(packing.withBorrowed(folders));
  if (const std::vector<std::string> errors = sources.errors(); !errors.empty())
    throw ArtError(errors.front());
  Resources resources;
  Expander expander(sources, resources);
  Draft draft;
  TimelineBuilder builder(resources, draft);
  Package package{.name = name};
  addExports(sources, expander, builder, package);
  // The result need not be the last index: with five symbols and root 2, a copy of symbol 2 is
  // added as number 5.
  const int root = builder.addRoot(expander.expandPackage());
  package.symbols = std::move(draft.symbols);
  // The root must come last, even if it is the very image of an earlier timeline.
  if (root + 1 < std::ssize(package.symbols)) package.symbols.push_back(package.symbols[root]);

  // Sounds bake alongside the pictures, so both use the cache at once. If baking a picture throws,
  // the future's destructor waits for this task, so the references it holds stay valid.
  auto sounds = std::async(std::launch::async, [&] { return bakeSounds(folders, cache); });
  // Must come before the bake, which reads the compression when it encodes.
  for (Drawing& drawing : draft.drawings) drawing.compression = packing.compression;
  fillLayers(package, bakePictures(std::move(draft.drawings), cache));
  for (Lettering& lettering : draft.letterings) {
    lettering.compression = packing.compression;
    BakedFont baked = bakeFont(lettering);
    baked.font.picture = addPicture(package, std::move(baked.atlas));
    package.fonts.push_back(std::move(baked.font));
  }
  package.sounds = sounds.get();
  return package;
}

void writePicture(const Path& source, const Path& png, const Folders& folders) {
  Sources sources(folders);
  const Element root = sources.open(source);
  Resources resources;
  std::string markup;
  for (const Node& node : Expander(sources, resources).expand(root)) markup += markupOf(node);

  located(root.where(), [&] {
    constexpr int kLongestSide = 8192;
    const int width = wholeNumber(root.xml.attribute("width").value(), 1, kLongestSide);
    const int height = wholeNumber(root.xml.attribute("height").value(), 1, kLongestSide);
    Attributes frame{{"width", std::to_string(width)}, {"height", std::to_string(height)}};
    if (const pugi::xml_attribute view = root.xml.attribute("viewBox")) frame["viewBox"] = view.value();
    renderSvg(resources.defsFor(markup) + "<svg" + markupOf(frame) + ">" + markup + "</svg>", {}, width,
              height)
        .writePng(png);
  });
}

}  // namespace brellik::pack
