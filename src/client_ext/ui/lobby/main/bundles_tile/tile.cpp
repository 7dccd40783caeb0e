/*
 * Builds the carousel tile: the `view` record is put in scope for the children, and one list,
 * `view.bundles`, feeds both the pages and the dots, so a dot's `key` matches its page's. Control
 * runs both ways: the model's `currentBundle` sets the scroll target, and the scroll magnet writes
 * the anchor it rests on into `view.swipeAnchor`.
 */
#include "client_ext/ui/lobby/main/bundles_tile/tile.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/main/bundles_tile/bullet.hpp"
#include "client_ext/ui/lobby/main/bundles_tile/bundle.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::main::bundles_tile {

using namespace prop_checks;

namespace {

// The content is as high as all pages plus the gaps between them. For 3 pages in a 200-point area
// with a gap of, say, 4, that is 3 * 200 + 2 * 4 = 608; the layout takes the 8 back for gaps and
// each page gets 200. The gap is cast to int for the expression, so the heights are exact only for
// a whole number. With no bundles the sum goes negative, but the tile is hidden then.
Node carousel() {
  return vscroll({{"spring", false},
                  {"override_input", true},
                  {"cycle_shift", true},
                  {"max_velocity", 500},
                  {"drag_threshold", 0.25},
                  {"scroll_duration_ms", bind("view.scrollDurationMs")},
                  // Ungrouped like the pages' keys: a grouped "1,000" would match no page, and the
                  // magnet writes the same plain index back for the model to read.
                  {"target_anchor", bind(R"(format("{:.0f}", [view.currentBundle]))")}})({
      {"name", "carousel"},
      Size({{"fill", 1}}),
      Clip(),
      scroll_content()({
          VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
          // Every page exactly as high as the area, the spacing between them added.
          Size({{"hfill", 1},
                {"vfill", bind("view.bundles.length")},
                {"vappend", bind("(view.bundles.length - 1) * " +
                                 std::to_string(static_cast<int>(D.BOX_CONTENT_SPACING)))}}),
          DBForEach({{"expression", expr("view.bundles")}, {"prototype_key", BUNDLE_KEY}}),
      }),
      default_scroll_magnet({{"current_anchor", bind_write_back("view.swipeAnchor")}}),
  });
}

// The strip takes its height from the dots: three of them need 3 * 7 + 2 * 3 + 2 * 17 = 61 points,
// padding included. A single page has nothing to choose from, so the strip is hidden.
Node bullets() {
  return texture_nine_patch_rect({{"sprite", BULLETS_SPRITE},
                                  {"tile_mode", NinePatchTileMode.CONTINUOUS},
                                  {"top_cap", 20},
                                  {"bottom_cap", 20}})({
      {"name", "bullets"},
      Size({{"hcontent", 1}, {"vmax_child", 1}}),
      Anchor({{"right", 0}, {"vcenter", 0}}),
      Visibility({{"visible", bind("view.bundles.length > 1")}}),
      vbox({{"static_spacing", 3}, {"static_padding", 17}})({
          {"name", "dots"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"right", 4}}),
          DBForEach({{"expression", expr("view.bundles")}, {"prototype_key", BULLET_KEY}}),
      }),
  });
}

}  // namespace

Node tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("bundles_tile.tile", props, site);
  const Value& name = check.required("widget_name", non_empty_text());
  const Value& view = check.required("view", any_record().or_live());
  // The order of the inset's children is the drawing order: pages, frame, titles, dots. Moving the
  // title layer before the frame would put the titles beneath it.
  return dark_theme.box_with_sidelines()({
      {"name", name},
      AutotestTag("bundles"),
      DBContext({{"view", view}, {"expose_to_children", true}}),
      Visibility({{"visible", bind("view.bundles.length > 0")}}),
      control()({
          {"name", "inset"},
          Anchor({{"fill", D.BOX_BORDER_PADDING}}),
          Clip(),
          carousel(),
          texture_nine_patch_rect({{"sprite", FRAME_SPRITE},
                                   {"center_enabled", false},
                                   {"tile_mode", NinePatchTileMode.CONTINUOUS},
                                   {"cap", 50}})({
              {"name", "frame"},
              Size({{"fill", 1}}),
          }),
          control()({{"name", std::string(TITLE_LAYER)}, Size({{"fill", 1}})}),
          bullets(),
      }),
  });
}

}  // namespace ui::lobby::main::bundles_tile
