/*
 * Builds a tappable tile in one expression: props go into a data context and two independent state
 * holders, and the picture, signs, badge and title read them back through bindings and state
 * variables. The lock holder follows the data and colours the picture; the press holder follows
 * the touch and fades the content. The event is checked before the button is built, and the
 * caller's second call adds to the returned node.
 */
#include "client_ext/ui/shared/character_cell-dark.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge_discount.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/shared/rank_icon.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::character_cell_dark {

using namespace prop_checks;

// The dark box is a sibling of `content`, outside its Colorize, so a press fades the picture and
// signs but not the box. The title is 30 high and sits 4 above the bottom, so it ends at 34; the
// badge starts at 40 and clears it by 6.
Node character_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("character_cell-dark", props, site);
  const Value& event = check.required("event", non_empty_text().or_live());
  // `locked`, `has_discount` and `free` default to false in the context, so with none given the
  // lock state is "open" and the badge stays hidden. The binding strings spell these context names
  // and `rank`, so renaming a key means editing the strings too.
  return button()({
      {"name", "character_cell"},
      DBContext({{"craft", props["craft"]},
                 {"locked", or_default(props["locked"], false)},
                 {"rank", props["rank"]},
                 {"has_discount", or_default(props["has_discount"], false)},
                 {"free", or_default(props["free"], false)}}),
      StateHolder({
          {"name", "lock"},
          {"state", bind(R"(if truthy(locked) then "locked" else "open")")},
          StateList({
              {"open", StateEntry({{"thumbnail_color", COLOR.WHITE}})},
              {"locked", StateEntry({{"thumbnail_color", COLOR.GRAY}})},
          }),
      }),
      StateHolder({
          {"name", "press"},
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"cell_color", COLOR.WHITE}})},
              {"pressed", StateEntry({{"cell_color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      ButtonStateSwitch(),
      dark::box()({Size({{"fill", 1}}), IgnoreLayout()}),
      control()({
          {"name", "content"},
          Anchor({{"fill", D.BOX_BORDER_PADDING}}),
          Colorize({{"color", state_var("cell_color")}}),
          texture_rect({{"sprite", props["thumbnail"]},
                        {"draw_mode", DrawMode.FIT},
                        {"color", state_var("thumbnail_color")}})({
              {"name", "thumbnail"},
              Size({{"fill", 1}}),
          }),
          rank_icon({{"thumbnail_path", bind("rank.thumbnailPath")},
                     {"progress", bind("rank.progress")}})({
              Anchor({{"left", 6}, {"top", 6}}),
          }),
          item_state({{"locked", props["locked"]},
                      {"level", props["level"]},
                      {"level_max", props["level_max"]}})({
              Anchor({{"right", 6}, {"top", 6}}),
          }),
          lobby::badge_discount(
              {{"free", bind("free")}, {"visible", bind("truthy(has_discount) || truthy(free)")}})({
              {"name", "badge_discount"},
              Anchor({{"right", 6}, {"bottom", 40}}),
          }),
          text({{"text", props["title"]},
                {"font", fonts.REGULAR_BOLD},
                {"color", D.SECTION_CONTENT},
                {"fitting", TextFitting.REDUCE},
                {"word_wrap", false}})({
              {"name", "title"},
              Size({{"hfill", 1}, {"vfixed", 30}}),
              Anchor({{"bottom", 4}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
      EmitFlowEvent({{"name", event}, {"data", props["event_data"]}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

}  // namespace ui::character_cell_dark
