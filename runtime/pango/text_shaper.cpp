/*
 * Shapes text with Pango: it measures text, searches for the font size that fits a box, and builds
 * layouts. Measuring and building both go through make(), so they agree on font and wrapping. The
 * font map and context are shared by all calls and guarded by mutex_, which the public methods
 * take before touching them; make() takes no lock and relies on its caller. The size search only
 * calls measure(), which locks anew for each size tried.
 */
#include "runtime/pango/text_shaper.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/values/enums.hpp"
#include "runtime/values/utf8.hpp"

namespace ui::pango {
namespace {

constexpr double kMinFitSize = 1;
// Fitting searches sizes to this precision: fine enough to be invisible, coarse enough to end.
constexpr double kFitPrecision = 1.0 / 64;
// A text fits when it overflows by no more than this (rounding of Pango units).
constexpr double kSlack = 0.01;

// Pango wraps a word too long for its line by characters, but finds where in time that grows
// with the square of the word's length (a file name of 32,000 characters takes a minute). A text
// holding a word longer than this many characters wraps by characters throughout, which is how
// such a word shows anyway; it costs what the text's length does.
constexpr std::size_t kLongestWrappedWord = 512;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes. A run of 512 is still
// allowed and the 513th character returns true. Only the four ASCII blanks end a run, so a long
// text in a script without spaces counts as one word.
bool holds_long_word(std::string_view text) {
  std::size_t run = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      run = 0;
    } else if ((c & 0xC0) != 0x80 && ++run > kLongestWrappedWord) {
      return true;
    }
  }
  return false;
}

struct FontDescFree {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

}  // namespace

// The caller owns the result and must free it. The family is kFamily whatever the face set.
PangoFontDescription* describe_font(const draw::FontRef& font) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, std::string(TextShaper::kFamily).c_str());
  pango_font_description_set_weight(d, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // Absolute sizes are in Pango units, 1024 to the unit: size 12 becomes 12288. The floor of 0.1
  // keeps a zero or negative size from reaching Pango.
  pango_font_description_set_absolute_size(d, std::max(font.size, 0.1) * PANGO_SCALE);
  return d;
}

TextShaper::TextShaper() : font_map_(pango_cairo_font_map_new()) {
  if (!font_map_) throw std::runtime_error("text shaping: no Pango font map");
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(font_map_.get()), 72);
  context_.reset(pango_font_map_create_context(font_map_.get()));
  cairo_font_options_t* options = cairo_font_options_create();
  // Without hinting, glyph advances are not rounded to whole pixels, so measured widths grow
  // evenly with the font size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
  // Needs the map and context set up above. Pango substitutes another font for a missing one, so a
  // successful load proves nothing and the family name is compared.
  const std::string family = resolved_family({});
  if (family != kFamily)
    throw std::runtime_error("text shaping: the font \"" + std::string(kFamily) +
                             "\" is not installed (found \"" + family +
                             "\"); install the Debian package fonts-dejavu-core");
}

TextShaper::~TextShaper() = default;

std::string TextShaper::resolved_family(const draw::FontRef& font) const {
  std::lock_guard lock(mutex_);
  std::unique_ptr<PangoFontDescription, FontDescFree> desc(describe_font(font));
  std::unique_ptr<PangoFont, GObjectUnref> loaded(
      pango_font_map_load_font(font_map_.get(), context_.get(), desc.get()));
  if (!loaded) return {};
  std::unique_ptr<PangoFontDescription, FontDescFree> got(pango_font_describe(loaded.get()));
  const char* family = pango_font_description_get_family(got.get());
  return family ? family : "";
}

// Call with mutex_ held, since it uses the shared context.
LayoutPtr TextShaper::make(std::string_view text, const draw::FontRef& font,
                           std::optional<double> wrap_width) const {
  LayoutPtr layout(pango_layout_new(context_.get()));
  // Pango expects valid UTF-8. It copies the text, so this string may end with the function.
  const std::string valid = valid_utf8(text);
  pango_layout_set_text(layout.get(), valid.data(), static_cast<int>(valid.size()));
  std::unique_ptr<PangoFontDescription, FontDescFree> desc(describe_font(font));
  pango_layout_set_font_description(layout.get(), desc.get());
  if (wrap_width) {
    // A negative width would mean no wrapping to Pango, hence the floor of 0.
    pango_layout_set_width(layout.get(),
                           static_cast<int>(std::max(0.0, *wrap_width) * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(),
                          holds_long_word(valid) ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

Extent TextShaper::measure(std::string_view text, const draw::FontRef& font,
                           std::optional<double> wrap_width) const {
  std::lock_guard lock(mutex_);
  const LayoutPtr layout = make(text, font, wrap_width);
  PangoRectangle logical;
  // The logical rectangle covers line height and spaces, not just the inked pixels, so a blank
  // text still has a height.
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  Extent e;
  e.width = static_cast<double>(logical.width) / PANGO_SCALE;
  e.height = static_cast<double>(logical.height) / PANGO_SCALE;
  e.lines = pango_layout_get_line_count(layout.get());
  e.baseline = static_cast<double>(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
  return e;
}

double TextShaper::fitted_size(std::string_view text, const draw::FontRef& font, bool word_wrap,
                               std::optional<EnumValue> fitting, double w, double h) const {
  // Without a fitting mode, a text or a box with area, the given size stands.
  if (!fitting || text.empty() || w <= 0 || h <= 0) return font.size;
  const auto fits = [&](double size) {
    draw::FontRef f = font;
    f.size = size;
    const Extent e = measure(text, f, word_wrap ? std::optional<double>(w) : std::nullopt);
    return e.width <= w + kSlack && e.height <= h + kSlack;
  };
  const bool reduce = *fitting == TextFitting.REDUCE;
  if (reduce && fits(font.size)) return font.size;
  double lo = kMinFitSize;
  // Growing stops where one line is as tall as the box: no taller size can fit.
  double hi = reduce ? font.size : std::max(font.size, h * 2);
  // Even the smallest size may overflow; it is returned all the same.
  if (!fits(lo)) return lo;
  // Halves the range while lo is a size that fits. Reducing from 40 when 20 is the limit tries
  // 20.5, which fails, then 10.75, which fits, and ends after 12 halvings just below or at 20.
  // Returning lo and not hi keeps the result within the box.
  while (hi - lo > kFitPrecision) {
    const double mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

LayoutPtr TextShaper::layout(std::string_view text, const draw::FontRef& font,
                             std::optional<double> wrap_width, EnumValue align) const {
  std::lock_guard lock(mutex_);
  LayoutPtr layout = make(text, font, wrap_width);
  // Centre wins if both flags are set, and with neither Pango's left default stays. Justifying is
  // separate and can join any of them.
  if (align.has(Alignment.CENTER))
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  else if (align.has(Alignment.RIGHT))
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
  if (align.has(Alignment.JUSTIFY)) pango_layout_set_justify(layout.get(), TRUE);
  return layout;
}

}  // namespace ui::pango
