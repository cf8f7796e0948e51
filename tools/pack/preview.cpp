/*
 * Draws pages and definitions onto one image, without building a package. sceneOf expands each
 * subject and builds it into a draft that all subjects share; only when every scene exists does a
 * ScenePainter take the draft and paint them one by one. A subject that starts with # is a
 * definition, shown whole and centred on grey, and any other is a page, shown on black without
 * centring.
 */
#include "tools/pack/preview.h"

#include <cmath>

#include "tools/pack/expander.h"
#include "tools/pack/scene_painter.h"
#include "tools/pack/timeline_builder.h"

namespace brellik::pack {
namespace {

constexpr float kCaptionHeight = 24;
constexpr float kGap = 6;

bool isDefinition(const std::string& subject) { return subject.starts_with('#'); }

Scene sceneOf(const std::string& subject, const Sources& sources, Draft& draft, SceneMaker& maker) {
  Resources resources;
  Expander expander(sources, resources, subject);
  TimelineBuilder builder(resources, draft);
  if (!isDefinition(subject)) return maker.page(builder.addRoot(expander.expandPackage()), subject);
  const std::optional<Element> definition = sources.find(subject.substr(1), Target::Graphic, nullptr);
  if (!definition) throw Mistake(subject + " finds nothing");
  return maker.whole(builder.addHolder(expander.expand(*definition)));
}

void paintStage(cairo_t* pen, const ScenePainter& painter, const Scene& scene, bool centred, bool areas) {
  // The clip keeps whatever overhangs the stage out of the neighbouring cells of a sheet.
  cairo_rectangle(pen, 0, 0, kStageWidth, kStageHeight);
  cairo_clip(pen);
  const double ground = centred ? 0.5 : 0;
  cairo_set_source_rgb(pen, ground, ground, ground);
  cairo_paint(pen);
  if (centred) {
    const Point middle = painter.boundsOf(scene).centre();
    // Rounded to whole units, so that at scale 1 the centring does not shift the scene by part of
    // a pixel.
    cairo_translate(pen, std::round(kStageWidth / 2 - middle.x), std::round(kStageHeight / 2 - middle.y));
  }
  painter.paint(pen, scene);
  if (areas) painter.outline(pen, scene);
}

}  // namespace

Image drawPreview(const Preview& preview, const Folders& folders, Cache& cache, std::ostream& warnings) {
  const Sources sources(folders);
  for (const std::string& error : sources.errors()) warnings << error << '\n';
  Draft draft;
  SceneMaker maker(draft, preview.staging);
  std::vector<Scene> scenes;
  scenes.reserve(preview.subjects.size());
  for (const std::string& subject : preview.subjects)
    scenes.push_back(sceneOf(subject, sources, draft, maker));
  for (const std::string& name : maker.unusedNames())
    warnings << "no clip " << inQuotes(name) << " is on show\n";
  const ScenePainter painter(draft, scenes, cache);

  const bool isSheet = scenes.size() > 1;
  const std::size_t columns = !isSheet ? 1 : scenes.size() <= 4 ? 2 : 3;
  const Point margin = isSheet ? Point{kGap, kCaptionHeight} : Point{};
  const auto cornerOf = [&](std::size_t column, std::size_t row) {
    return Point{static_cast<float>(column) * (kStageWidth + margin.x),
                 static_cast<float>(row) * (kStageHeight + margin.y)};
  };
  // This corner lies one step beyond the last cell. Five subjects take three columns and (5 + 2) /
  // 3 = 2 rows. The width then loses the gap after the last column, while the height needs no such
  // cut, as the caption strip stands above each stage.
  const Point end = cornerOf(columns, (scenes.size() + columns - 1) / columns);
  Image sheet(static_cast<int>(std::lround((end.x - margin.x) * preview.scale)),
              static_cast<int>(std::lround(end.y * preview.scale)));
  cairo_paint(sheet.pen().get());
  for (std::size_t index = 0; index < scenes.size(); ++index) {
    // Each scene takes its own pen, because paintStage leaves its clip and shift in place.
    const Pen pen = sheet.pen();
    const Point corner = cornerOf(index % columns, index / columns);
    cairo_scale(pen.get(), preview.scale, preview.scale);
    if (isSheet) paintCaption(pen.get(), preview.subjects[index], corner, 17);
    cairo_translate(pen.get(), corner.x, corner.y + margin.y);
    paintStage(pen.get(), painter, scenes[index], isDefinition(preview.subjects[index]), preview.areas);
  }
  return sheet;
}

}  // namespace brellik::pack
