/*
 * Builds a waiting box whose display is driven entirely by bindings. The root binds two world
 * components under the names `battle` and `flow`, and the expressions below it read the waiting
 * time from the first and the active flow state from the second. That flow state both shows the
 * root and picks the box's state, whose variables then drive the content's width and colour.
 */
#include "client_ext/ui/battle/wait_players.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::wait_players {

namespace {

constexpr std::string_view EXPAND = "/client_ext/ui/shared/expandable_notification_expand.act";
constexpr std::string_view COLLAPSE = "/client_ext/ui/shared/expandable_notification_collapse.act";

// Fixed at 8 wide; its height fills the box, which takes its own height from its tallest child.
Node side_bar() {
  return battle_color_rect()({Size({{"hfixed", 8}, {"vfill", 1}})});
}

// Multiplies in the inherited colour, so the `Colorize` around the content fades the text along
// with the box.
Node label(std::string_view name, const Value& text_value, bool shadow) {
  return text({{"text", text_value},
               {"font", fonts.H2_BOLD_BATTLE},
               {"color_inherit", ColorInherit.MULTIPLY_ALPHA},
               {"use_fastpath", true},
               {"material_path", MATERIALS.TEXTURE},
               {"shadow_color", shadow ? COLOR.BLACK_ALPHA_05 : COLOR.TRANSPARENT}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
  });
}

// The opening is a width animation: hidden, the content is 0 wide and transparent, so only the
// side bars would remain; the expand file carries `width` to 1.2 and `color` to white, with the
// clip cutting the texts while it grows.
Node timer_box(const Record& props) {
  // Presence alone counts: passing `shadow` as false would still turn the shadow on.
  const bool shadow = !props.get("shadow").is_absent();
  // `state` must yield exactly "hidden" or "visible", the names listed here. At rest `width` is
  // 1.2, so a widest label of 100 gives a content 120 wide.
  return hbox()({
      {"name", "wait_timer"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      BattleColorRect({{"color", Color(0, 0, 0, 0.2)}}),
      Visibility({{"visible", state_var("visible")}}),
      StateHolder({
          {"state", props.get("state")},
          {"previous_state", "hidden"},
          StateList({
              {"hidden",
               StateEntry(
                   {{"visible", false}, {"width", 0.0}, {"color", COLOR.TRANSPARENT_WHITE}})},
              {"visible", StateEntry({{"visible", true}, {"width", 1.2}, {"color", COLOR.WHITE}})},
              StateTransition({{"from", "hidden"}, {"to", "visible"}, {"animation", EXPAND}}),
              StateTransition({{"from", "visible"}, {"to", "hidden"}, {"animation", COLLAPSE}}),
          }),
      }),
      side_bar(),
      vbox({{"static_spacing", 5}, {"dynamic_padding", true}})({
          {"name", "content"},
          Size({{"vchildren_sum", 1.2}, {"hmax_child", state_var("width")}}),
          Colorize({{"color", state_var("color")}}),
          Clip(),
          label("text", Value(tr("battle_wait_time_label")), shadow),
          label("timer", props.get("time"), shadow),
      }),
      side_bar(),
  });
}

}  // namespace

// The group names must match the prefixes used in the `bind` expressions; rename both together.
Node wait_players() {
  return vbox({{"static_spacing", 30}})({
      {"name", "wait_players"},
      Size({{"fill", 1}}),
      Anchor({{"top", 30}}),
      DBComponentGroup({{"name", "battle"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "BattleStateInfoSingleComponent"}}),
      DBComponentGroup(
          {{"name", "flow"}, {"world_name", "Flow"}, {"component_type", "FlowSingleComponent"}}),
      Visibility({{"visible", bind("truthy(flow.active_states.WaitPlayers)")}}),
      timer_box(
          {{"time", bind("battle.wait_time_str")},
           {"state",
            bind(R"(if truthy(flow.active_states.WaitPlayers) then "visible" else "hidden")")}})({
          Anchor({{"top", 250}, {"hcenter", 0}}),
      }),
  });
}

namespace {
// Registers the builder under its key during static initialisation.
const PrototypeRegistration registration{WAIT_PLAYERS_KEY, &wait_players};
}

}  // namespace ui::battle::wait_players
