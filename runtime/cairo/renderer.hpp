// Painting a draw list with Cairo: anti-aliased paths, mesh gradients for corner colours,
// clipping, groups for render layers, Pango glyphs from the same shaper that measured them,
// PNG output. Sprites are not shipped with the system: a textured shape shows a placeholder of
// the picture's box, tinted as the picture would be, labelled with the sprite's file name. The
// white-fill image is a plain white picture and draws as the tint itself.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/draw/draw_list.hpp"
#include "runtime/pango/text_shaper.hpp"

namespace ui::cairo {

struct RenderOptions {
  int width = 1280;
  int height = 720;
  Color background{0.08, 0.09, 0.11, 1};
};

// Premultiplied ARGB pixels, row by row (Cairo's ARGB32).
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Paints `list` onto `cr` in paint order.
void paint(cairo_t* cr, const draw::DrawList& list, const pango::TextShaper& shaper);

Image render(const draw::DrawList& list, const pango::TextShaper& shaper,
             const RenderOptions& options);

// Throw std::runtime_error naming the file when it cannot be written or read.
void write_png(const Image& image, const std::string& path);
Image read_png(const std::string& path);

// How two images differ: the share of pixels whose channels differ by more than `tolerance`
// (0..255), 1 when the sizes differ.
double differing_share(const Image& a, const Image& b, int tolerance);

}  // namespace ui::cairo
