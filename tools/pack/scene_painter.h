#pragma once

#include "tools/pack/cache.h"
#include "tools/pack/fonts.h"
#include "tools/pack/image.h"
#include "tools/pack/rasteriser.h"
#include "tools/pack/scene.h"

namespace brellik::pack {

/// Draws scenes from the very pictures that a package would hold.
class ScenePainter {
 public:
  /// Bakes what these scenes show, and no more.
  ScenePainter(const Draft& draft, const std::vector<Scene>& scenes, Cache& cache);

  /// The box round all of the scene's pictures and areas.
  Rect boundsOf(const Scene& scene) const;
  void paint(cairo_t* pen, const Scene& scene) const;
  /// Outlines and names the touch areas.
  void outline(cairo_t* pen, const Scene& scene) const;

 private:
  std::map<int, Raster> rasters_;   ///< By drawing.
  std::map<int, BakedFont> fonts_;  ///< By lettering.
};

/// White text on a dark slip, with its top left corner there.
void paintCaption(cairo_t* pen, const std::string& text, Point corner, float size);

}  // namespace brellik::pack
