/*
 * Builds the shop cell of a bundle that fills up, and registers it under its key. One state holder
 * turns `item.customView.progress` into a set of named values, and the background and the
 * percentage text read those through `state_var`, so their look changes together. The bar and the
 * number bind to the progress directly and move with every change of it. The title column and the
 * progress block are built apart and placed at the top and the bottom of the common cell frame.
 */
#include "shop/ui/piggy_bank_bundle_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/texture_progress_bar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/bundle_cell.hpp"
#include "shop/ui/bundle_cell_context.hpp"
#include "shop/ui/offer_cell_auto.hpp"

namespace ui::shop {

namespace {

constexpr std::string_view kInfoIcon = "/client_ext/sprites/shared/info-icon.sprite";
// Drawn as a nine-patch with caps of 3 at the left and right, so the ends keep their shape while
// the middle stretches.
constexpr std::string_view kProgressBack =
    "/client_ext/sprites/lobby/piggy_bank/piggy-bank-progress-back.sprite";
constexpr std::string_view kProgressBar =
    "/client_ext/sprites/lobby/piggy_bank/piggy-bank-progress-bar.sprite";
constexpr std::string_view kProgressEnd =
    "/client_ext/sprites/lobby/piggy_bank/piggy-bank-progress-end.sprite";

// The state switches only at exactly 1, whatever the percentage shows.
Node fill_state() {
  // At a progress of 0.996 the text rounds to "100%", yet the state is still "in_progress", with
  // the white percentage and the unfinished picture. Both entries must define the same three
  // names, since the percentage and the background read them by name in either state.
  return StateHolder({
      {"name", "piggy_bank_state"},
      {"state", bind(R"(if item.customView.progress >= 1 then "complete" else "in_progress")")},
      StateList({
          {"in_progress",
           StateEntry({{"percent_color", COLOR.WHITE},
                       {"percent_font", fonts.SMALL_BOLD},
                       {"background", "/shop/sprites/piggy_bank/piggy-bank-in-progress.sprite"}})},
          {"complete",
           StateEntry({{"percent_color", rgba(0xFFF500FF)},
                       {"percent_font", fonts.H3_BOLD},
                       {"background", "/shop/sprites/piggy_bank/piggy-bank-complete.sprite"}})},
      }),
  });
}

// The column takes the width of its widest child and the summed height of its children, so it
// grows downwards from the top left corner as awards are added. The spacer sets the awards further
// off than the two titles are from each other: 3 + 5 + 3 = 11 points against 3. The awards are
// repeated from `customView.awards.total`, one prototype for each entry.
Node titles() {
  return vbox({{"static_spacing", 3}})({
      {"name", "titles"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"left", 10}, {"top", 10}}),
      text({{"text", bind("tr(item.customView.title)")},
            {"font", fonts.REGULAR_BOLD},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "title"},
          Size({{"content", 1}}),
      }),
      text({{"text", bind("tr(item.customView.subtitle)")},
            {"font", fonts.TINY},
            {"color", COLOR.WHITE_ALPHA_05},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "subtitle"},
          Size({{"content", 1}}),
      }),
      vspacer({{"length", 5}}),
      control()({
          {"name", "award_box"},
          Size({{"max_child", 1}}),
          bundle_cell_context(),
          vbox()({
              {"name", "awards"},
              Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
              DBForEach({{"expression", expr("item.customView.awards.total")},
                         {"prototype_key", OFFER_CELL_AUTO_KEY}}),
          }),
      }),
  });
}

Node progress_block() {
  return vbox({{"static_spacing", 5}})({
      {"name", "progress_block"},
      Size({{"vchildren_sum", 1}}),
      Anchor({{"left", 10}, {"right", 10}, {"bottom", 10}}),
      hbox({{"static_spacing", 5}})({
          {"name", "progress_line"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          text({{"text", tr("shop_piggy_bank_bundle_progress")}, {"font", fonts.TINY}})({
              {"name", "progress_title"},
              Size({{"content", 1}}),
              Anchor({{"bottom", 0}}),
          }),
          text({{"text", bind(R"(format("{:.0f}%", [item.customView.progress * 100]))")},
                {"font", state_var("percent_font")},
                {"color", state_var("percent_color")}})({
              {"name", "percentage"},
              Size({{"content", 1}}),
              Anchor({{"bottom", 0}}),
          }),
      }),
      texture_nine_patch_rect({{"sprite", kProgressBack},
                               {"tile_mode", NinePatchTileMode.STRETCH},
                               {"left_cap", 3},
                               {"right_cap", 3}})({
          {"name", "progress_plate"},
          Size({{"hfill", 0.4}, {"vcontent", 1}}),
          texture_progress_bar({{"progress", bind("item.customView.progress")},
                                {"has_progress", bind("item.customView.progress > 0.01")},
                                {"progress_sprite", kProgressBar},
                                {"tail_sprite", kProgressEnd},
                                {"bg", bind("1.0 - item.customView.progress")},
                                {"has_bg", bind("item.customView.progress < 1.0")},
                                {"bg_sprite", ""}})({
              {"name", "progress_bar"},
              Size({{"vfixed", 8}}),
              Anchor({{"left", 2}, {"right", 2}, {"vcenter", 0}}),
          }),
      }),
  });
}

}  // namespace

// The button and its rectangular hit test belong to the whole cell, so the info icon is only a
// picture and a tap on it counts as a tap on the cell. The click event reports the record's own
// `view.background` as the banner, not the picture drawn here, which comes from the fill state.
Node piggy_bank_bundle_cell() {
  return bundle_cell({
      {"content",
       list(
           // At the cell's top edge, so that the page's magnet rests on it as on a category's.
           scroll_anchor({{"id", bind("item.id")}})({
               {"name", "bundle_anchor"},
               Size({{"hfill", 1}, {"vfixed", 0}}),
               Anchor({{"top", 0}}),
           }),
           Button(), kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
           EmitFlowEvent({{"name", PIGGY_BANK_RULES_EVENT}}),
           EmitFlowEvent(
               {{"name", BANNER_CLICK_EVENT},
                {"data", bind("{banner: item.view.background, bundleID: item.id, "
                              "shape: item.shape, size: item.size, labels: item.labels}")}}),
           Clip(), fill_state(),
           texture_rect({{"sprite", state_var("background")}, {"draw_mode", DrawMode.FILL}})({
               {"name", "background"},
               Size({{"fill", 1}}),
           }),
           texture_rect({{"sprite", kInfoIcon}})({
               {"name", "info_icon"},
               Size({{"content", 1}}),
               Anchor({{"top", 35}, {"right", 10}}),
           }),
           titles(), progress_block())},
  });
}

namespace {
const PrototypeRegistration registration{PIGGY_BANK_BUNDLE_CELL_KEY, &piggy_bank_bundle_cell};
}  // namespace

}  // namespace ui::shop
