/*
 * Builds the large news button: a picture with a text band over its top and another over its
 * bottom. The contents are bound to `item`, so one prototype follows whatever record is in scope,
 * and missing fields hide their own parts. The picture comes first and the bands after it, which
 * keeps the texts on top. A click goes out as a flow event to self, and opening the news is left
 * to whoever handles it.
 */
#include "client_ext/ui/lobby/news/main_news_cell.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::news {

using dark::D;

namespace {

// Black at alpha 0.7 lets 30 percent of the picture through.
constexpr Color kBandColor{0, 0, 0, 0.7};

// A text line of the item's `field`, shown while the field is truthy.
Node band_line(std::string_view name, std::string_view field, const FontSpec& font,
               const Value& color) {
  // The same path feeds the text and its visibility: "dateStr" shows `item.dateStr` while
  // `truthy(item.dateStr)` holds. A hidden line is why the band needs no placeholder for a missing
  // field.
  const std::string path = "item." + std::string(field);
  return text({{"text", bind(path)}, {"font", font}, {"color", color}})({
      {"name", name},
      Size({{"vcontent", 1}}),
      Anchor({{"left", 20}, {"right", 20}}),
      Visibility({{"visible", bind("truthy(" + path + ")")}}),
  });
}

// A band's black on a control of its own, so that its alpha does not fade the band's texts.
Node band_fill() {
  // Ignoring layout keeps the fill from being stacked as one more line of the band. The band's
  // height is the sum of its laid out children, and the fill then stretches over the result.
  return color_rect({{"color", kBandColor}})({
      {"name", "band_fill"},
      IgnoreLayout(),
      Anchor({{"fill", 0}}),
  });
}

}  // namespace

Node main_news_cell(const Record&, const Site& site) {
  TraceScope frame(site);
  // The fixed height of 0 with a layout hint means that the height comes from the parent, so the
  // cell must stand in a vertical linear layout, as it does in main_block. The width comes from
  // the side anchors. The bottom band hides as a whole with its description, whereas in the top
  // band just the lines hide.
  return button()({
      {"name", "news_record"},
      AutotestTag("news_record"),
      Anchor({{"left", D.BOX_BORDER_PADDING}, {"right", D.BOX_BORDER_PADDING}}),
      Size({{"vfixed", 0}}),
      LinearLayoutHint(),
      EmitFlowEventToSelf({{"name", OPEN_MAIN_NEWS_EVENT}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      // Filling keeps the aspect, so the picture overflows the cell; its own clip holds it in.
      texture_rect(
          {{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FILL}, {"clip", true}})({
          {"name", "picture"},
          Size({{"fill", 1}}),
          Clip(),
          Visibility({{"visible", bind("truthy(item.thumbnailPath)")}}),
      }),
      vbox({{"static_spacing", 2}, {"static_padding", 20}})({
          {"name", "top_band"},
          Size({{"vchildren_sum", 1}}),
          Anchor({{"left", -0.5}, {"right", 0}, {"top", 0}}),
          band_fill(),
          band_line("title", "title", fonts.H2_BOLD, D.ACCENT_BRIGHT),
          band_line("date", "dateStr", fonts.SMALL, D.ACCENT_REGULAR)({
              Colorize({{"color", fonts.HIGHLIGHT_COLOR}}),
          }),
      }),
      vbox({{"static_spacing", 10}, {"static_padding", 20}})({
          {"name", "bottom_band"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"bottom", 0}}),
          band_fill(),
          Visibility({{"visible", bind("truthy(item.description)")}}),
          text({{"text", bind("item.description")}, {"font", fonts.REGULAR}})({
              {"name", "short_description"},
              Size({{"vcontent", 1}}),
              Anchor({{"left", 20}, {"right", 20}}),
              Colorize({{"color", fonts.LIGHT_COLOR}}),
          }),
      }),
  });
}

}  // namespace ui::lobby::news
