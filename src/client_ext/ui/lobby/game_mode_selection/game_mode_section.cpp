/*
 * Lays out one section as a title over a flow of cells, with an invisible button stretched across
 * both while another section is selected. A tap on that button only sends an event; the look
 * changes when view.selectedSection changes, which drives both the state holder and the button's
 * visibility. The cells come from section.modes, each built from the prototype that the section's
 * own data names.
 */
#include "client_ext/ui/lobby/game_mode_selection/game_mode_section.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

using dark::D;

// Suppose view.selectedSection is "a" and this section's key is "b": the state is "not_selected",
// the title is white and the overlay is shown if section.gameType is truthy. A tap sends
// section.gameType, not the section key, though the selection is compared by key. Once
// view.selectedSection is "b", the title turns to the accent colour and the overlay hides, leaving
// the cells to take taps. The overlay ignores layout and so adds no height to the column, and its
// input is on only while section.unlocked is truthy.
Node game_mode_section() {
  return vbox({{"static_spacing", 10}})({
      {"name", "game_mode_section"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      AutotestTag(bind("section.gameType")),
      DBContext({{"expose_to_children", true}}),
      Visibility({{"visible", bind("section.modes.length > 0")}}),
      StateHolder({
          {"state", bind(R"(if view.selectedSection == section_key then "selected"
                            else "not_selected")")},
          StateList({
              {"selected",
               StateEntry({{"title_color", D.ACCENT_BRIGHT}, {"cells_color", COLOR.WHITE}})},
              {"not_selected",
               StateEntry({{"title_color", COLOR.WHITE}, {"cells_color", COLOR.WHITE}})},
              StateTransition({{"animation", SECTION_TRANSITION}}),
          }),
      }),
      text({{"text", bind("section.title")},
            {"font", fonts.H1},
            {"color", state_var("title_color")}})({
          {"name", "title"},
          Size({{"content", 1}}),
      }),
      flowbox({{"static_spacing", 5}})({
          {"name", "cells"},
          Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
          Colorize({{"color", state_var("cells_color")},
                    {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
          DBForEach({{"expression", expr("section.modes")},
                     {"prototype_key", bind("section.cellPrototype")}}),
      }),
      button()({
          {"name", "select_overlay"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("view.selectedSection != section_key && "
                                       "truthy(section.gameType)")}}),
          kind_root("InputSwitch")({{"enabled", bind("truthy(section.unlocked)")}}),
          EmitFlowEventToSelf(
              {{"name", SELECT_GAME_TYPE_EVENT}, {"data", bind("section.gameType")}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      }),
  });
}

namespace {
// The address of the builder is stored with its key, so the signature must stay free of
// parameters.
const PrototypeRegistration registration{GAME_MODE_SECTION_KEY, &game_mode_section};
}  // namespace

}  // namespace ui::lobby::game_mode_selection
