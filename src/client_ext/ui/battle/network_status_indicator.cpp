/*
 * Chooses between two children under one control that the HUD layout places, sizes and tints. The
 * game child follows the network state of the battle world, while the setup child is a fixed
 * picture that can be dragged. Only the chosen child is built, so the editor's variant binds no
 * network component.
 */
#include "client_ext/ui/battle/network_status_indicator.hpp"

#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle {

namespace {

// Used for position, size and colour as well as for the drag handle, so that what the editor moves
// is the entry the indicator reads.
constexpr std::string_view LAYOUT_ID = "network";
constexpr std::string_view YELLOW = "/client_ext/sprites/battle/network_indicator_yellow.sprite";
constexpr std::string_view RED = "/client_ext/sprites/battle/network_indicator_red.sprite";
constexpr std::string_view BLINKING =
    "/client_ext/ui/battle/network_indicator/network_indicator_blinking.act";

// The editor's handle: always the yellow picture, reading no network data.
Node setup_child() {
  return texture_rect({{"sprite", YELLOW}, {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", "network_setup"},
      Size({{"fill", 1}}),
      MovableHudElement({{"id", LAYOUT_ID}}),
  });
}

// An empty `model.state` hides the picture; "yellow" and "red" select the sprite that the texture
// reads through the state variable. The blinking animation is triggered once, by creation, and not
// by a change of state.
Node game_child() {
  return texture_rect({{"sprite", state_var("sprite")}, {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", "network_status"},
      Size({{"fill", 1}}),
      DBComponentGroup({{"name", "model"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "NetworkStatusSingleComponent"}}),
      DBComponentGroup({{"name", "hud"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "HudConfigSingleComponent"}}),
      Visibility({{"visible", bind(R"(model.state != "")")}}),
      StateHolder({
          {"state", bind("model.state")},
          StateList({
              {"yellow", StateEntry({{"sprite", YELLOW}})},
              {"red", StateEntry({{"sprite", RED}})},
          }),
      }),
      ActionRunner({{"trigger", Trigger.CREATION}, {"animation", BLINKING}}),
  });
}

}  // namespace

// The flag is read while the node is built, so switching modes means building a new one. An absent
// or false `setup_mode` gives the game child.
Node network_status_indicator(const Record& props, const Site& site) {
  TraceScope frame(site);
  const prop_checks::Checker check("network_status_indicator", props, site);
  const bool setup_mode = holds(check.when_present("setup_mode", prop_checks::flag()));
  return control()({
      {"name", "network_status_indicator"},
      hud_layout::position(LAYOUT_ID),
      Size({{"fixed_vec", hud_layout::size(LAYOUT_ID)}}),
      Colorize({{"color", hud_layout::color(LAYOUT_ID)}}),
      setup_mode ? setup_child() : game_child(),
  });
}

namespace {
// The lambda adapts a builder with parameters to a registration that takes a plain builder without
// arguments. With empty props, the registered prototype is the game variant.
const PrototypeRegistration registration{NETWORK_STATUS_INDICATOR_KEY,
                                         [] { return network_status_indicator({}); }};
}

}  // namespace ui::battle
