/*
 * Builds one rating span whose layout weight is computed to equal the width of the level cells it
 * covers, so that the ratings line up under the levels. The outer control holds the width and the
 * inner column holds what is seen.
 */
#include "client_ext/ui/lobby/warehouse/discount_info/rating_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse::discount_info {

using shared::S;

Node rating_cell() {
  // The fixed width is 0, so the width comes from the weight alone. Spans of 2 and 3 levels weigh
  // 102 and 154; with the 2-point gap between them that makes 258, the width of five level cells
  // (5 x 50 + 4 x 2). The 50 repeats LEVEL_CELL_WIDTH inside the expression's text and must follow
  // it. Visibility sits on the inner column, so a span with rating 0 draws nothing yet keeps its
  // place and the later spans stay aligned.
  return control()({
      {"name", "rating_span"},
      Size({{"hfixed", 0}, {"vmax_child", 1}}),
      LinearLayoutHint({{"grow", bind("item.levels * 50 + (item.levels - 1) * 2")}}),
      vbox()({
          {"name", "rating_cell"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Visibility({{"visible", bind("item.rating > 0")}}),
          color_rect({{"color", S.ACTION_BUTTON_NORMAL_FILL_COLOR}})({
              {"name", "bar"},
              Size({{"hfill", 1}, {"vfixed", 3}}),
          }),
          texture_rect({{"sprite", VPOPUP_ARROWS},
                        {"frame", 1},
                        {"color", S.ACTION_BUTTON_NORMAL_FILL_COLOR}})({
              {"name", "arrow"},
              Size({{"content", 1}}),
              Anchor({{"hcenter", 0}}),
          }),
          hbox({{"static_spacing", 5}})({
              {"name", "rating"},
              Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
              Anchor({{"hcenter", 0}}),
              texture_rect({{"sprite", RATING_ICON_SPRITE}})({
                  {"name", "rating_icon"},
                  Size({{"content", 0.7}}),
                  Anchor({{"vcenter", 0}}),
              }),
              text({{"text", bind(R"(format("{:.0fn}", [item.rating]))")},
                    {"font", fonts.REGULAR},
                    {"color", COLOR.WHITE}})({
                  {"name", "rating_value"},
                  Size({{"content", 1}}),
                  Anchor({{"vcenter", 0}}),
              }),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{RATING_CELL_KEY, &rating_cell};
}  // namespace

}  // namespace ui::lobby::warehouse::discount_info
