/*
 * Builds the class selection dialog, shown while the flow state BattleSelectClass is active, and
 * registers it under its key. `dialog` sets up the tutorial and funnel roots and hands the service
 * button, the centre column and the respawn area to `characters_dialog` as contents. The contexts
 * `classes` and `playerInfo` are attached to that inner dialog, and the contents bind to them by
 * name. The centre column then exposes both again for the class cards. The line, level and tile
 * builders are self-contained pieces that draw from their own props.
 */
#include "client_ext/ui/battle/class_selection/dialog.hpp"

#include <string>

#include "client_ext/ui/battle/class_selection/class_button.hpp"
#include "client_ext/ui/battle/hud_button_base.hpp"
#include "client_ext/ui/battle/service_button.hpp"
#include "client_ext/ui/battle/shared/tile.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/level_mark.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::class_selection {

using namespace prop_checks;

namespace {

constexpr FontSpec kLevelFont{.face_set = FACE_SET_BATTLE, .size = 10};
constexpr FontSpec kRoundFont{
    .face_set = FACE_SET_BATTLE, .size = 42, .bold = true, .color = fonts.HIGHLIGHT_COLOR};
constexpr Color kBannerColor(0.28, 0.35, 0.4, 1);
constexpr double kTileStripe = 3;

// Gives an empty value when there is no tag, so the tiles can list the result among their parts
// without a condition of their own.
Value autotest_tag(const Record& props) {
  return present(props["tag"]) ? Value(AutotestTag(props["tag"])) : Value();
}

// Shared body of `hline` and `vline`. The caller creates the checker, so that a failed check is
// tied to the function that was really called. `thickness` is required, while a missing `color`
// becomes white. `across` picks the axis that fills the parent; the other axis gets the thickness.
Node line(const Checker& check, const Record& props, bool across) {
  const Value thickness = check.required("thickness", number().or_live());
  check.when_holds("color", color().or_live());
  return battle_color_rect({{"color", or_default(props["color"], COLOR.WHITE)}})({
      across ? Size({{"hfill", 1}, {"vfixed", thickness}})
             : Size({{"hfixed", thickness}, {"vfill", 1}}),
  });
}

// The first rule that matches names the round: the last round, a team one point short of the
// target, else the round's number.
constexpr std::string_view kRoundText =
    R"(if battle.round_index + 1 == battle.round_max_count then tr("battle_round_final") )"
    R"(else if round_info.max_team_score + 1 == round_info.target_score )"
    R"(then tr("battle_round_almost_win") )"
    R"(else format_tr("battle_round_index", [battle.round_index + 1]))";

// The banner stays hidden in single-round battles and during the first selection. `round_index`
// counts from 0: with five rounds, index 4 gives the final-round text. Index 1 gives "almost win"
// if the best team is one point short of the target, and otherwise the text for round 2. In a last
// round that could also decide the match, the final-round text wins because it is tested first.
Node round_banner() {
  return battle_color_rect({{"color", kBannerColor}})({
      {"name", "round_banner"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility(
          {{"visible", bind("battle.round_max_count > 1 && classes.first_selection == false")}}),
      vbox({{"static_padding", 10}})({
          Size({{"hfixed", 760}, {"vchildren_sum", 1}}),
          BlurRect(),
          text({{"text", bind(std::string(kRoundText))},
                {"font", kRoundFont},
                {"material_path", MATERIALS.TEXTURE}})({
              {"name", "round_index"},
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

// Fewer than six classes share the free width around them, so that the row stays centred.
Node central_stripe() {
  // Each card grows by a sixth of the free width, so three cards take half of it and the dynamic
  // padding places the other half around them. The row is as high as its tallest card, which keeps
  // the line below clear of the charge button.
  return vbox({{"static_spacing", 10}})({
      {"name", "central_stripe"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      hbox({{"static_spacing", 10}, {"dynamic_padding", true}})({
          {"name", "class_row"},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          DBForEach({{"expression", expr("classes.classes")}, {"prototype_key", CLASS_BUTTON_KEY}}),
      }),
      hline({{"thickness", 1}, {"color", COLOR.LIGHT_GRAY}}),
  });
}

// `battle` and `round_info` are attached here for the round banner, whose expressions read both.
// The DBContext binds `classes` and `playerInfo` to themselves; this changes no value and is there
// for `expose_to_children`, without which the cards' own bindings to `classes` would find nothing.
Node centre_column() {
  return vbox({{"static_spacing", 5}})({
      {"name", "mode_and_selection"},
      AutotestTag("player_info"),
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}, {"vcenter", 20}}),
      world_context("battle", "BattleStateInfoSingleComponent"),
      world_context("round_info", "RoundInfoSingleComponent"),
      // The class cards are placed by prototype key: they see only what is exposed to them.
      DBContext({{"classes", bind("classes")},
                 {"playerInfo", bind("playerInfo")},
                 {"expose_to_children", true}}),
      round_banner(),
      central_stripe(),
  });
}

// The countdown and the button are independent: the text disappears once `time_to_spawn` reaches
// 0, while the button follows `respawn_enabled`, so it can be usable while the time is still
// running. The visibility tests the number, and the text shows the string that comes ready
// formatted beside it.
Node respawn_area() {
  return hbox({{"static_spacing", 10}})({
      {"name", "respawn_button_area"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"right", 50}, {"bottom", 40}}),
      text({{"text", bind(R"(format_tr("time_to_respawn", [classes.time_to_spawn_str]))")},
            {"font", fonts.REGULAR_BATTLE},
            {"material_path", MATERIALS.TEXTURE},
            {"use_fastpath", true}})({
          {"name", "time_to_respawn"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("classes.time_to_spawn > 0")}}),
      }),
      std_bordered_button({{"text", tr("respawn")},
                           {"font", fonts.H2_BOLD_BATTLE},
                           {"material_path", MATERIALS.TEXTURE},
                           {"enabled", bind("classes.respawn_enabled")}})({
          {"name", "respawn_button"},
          AutotestTag("respawn_button"),
          Size({{"hfixed", 300}, {"vfixed", 45}}),
          Anchor({{"vcenter", 0}}),
          EmitFlowEventToSelf({{"name", FORCE_RESPAWN_EVENT}}),
      }),
  });
}

}  // namespace

Node characters_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("characters_dialog", props, site);
  // The back action sends SERVICE_EVENT, so going back does not close the dialog directly but
  // leaves the response to whoever handles that event. `when_holds` returns the value it checked,
  // which is why the contents can be placed straight into the list of parts. They come last, after
  // the focus and input parts.
  return modal_background(site)({
      {"name", "characters_dialog"},
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")({}),
      EmitBackFlowEvent({{"name", SERVICE_EVENT}}),
      check.when_holds("contents", child_parts()),
  });
}

Node hline(const Record& props, const Site& site) {
  TraceScope frame(site);
  return line(Checker("hline", props, site), props, true);
}

Node vline(const Record& props, const Site& site) {
  TraceScope frame(site);
  return line(Checker("vline", props, site), props, false);
}

Node level_widget(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("level_widget", props, site);
  // A missing level is shown as "0", so the mark is not left blank.
  return level_mark({{"text", or_default(check.when_holds("level", text_or_key()), "0")},
                     {"font", kLevelFont},
                     {"size", Size({{"content", 0.8}})}});
}

Node class_tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("class_tile", props, site);
  // The ability's sprite is drawn black on top of the background icon and inset by 7 on each side,
  // so the background shows around it as a rim.
  const Node icon = control()({
      {"name", "ability_icon"},
      Size({{"content", 0.8}}),
      Anchor({{"vcenter", 0}}),
      TextureRect(
          {{"sprite", ABILITY_BG_ICON}, {"atlas", BATTLE_ATLAS}, {"draw_mode", DrawMode.FIT}}),
      texture_rect({{"sprite", props["ability_icon"]},
                    {"atlas", BATTLE_ATLAS},
                    {"draw_mode", DrawMode.FIT},
                    {"color", COLOR.BLACK}})({
          Anchor({{"fill", 7}}),
      }),
  });
  // Zero fixed width with a grow of 1 makes the description take whatever the spacer and the icon
  // leave, so a long title does not widen the tile.
  const Node description = text({{"text", check.when_holds("ability_title", text_or_key())},
                                 {"font", fonts.SMALL_BATTLE},
                                 {"color", COLOR.LIGHT_GRAY}})({
      {"name", "description"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
  });
  // The caller's `site` is passed on to the tile, so the tile is built under the place that asked
  // for it and not under this function.
  return tile({{"title", props["title"]},
               {"white_stripe_thickness", kTileStripe},
               {"title_color", COLOR.BLACK_ALPHA_05},
               {"content", list(hbox({{"static_padding", 2}, {"static_spacing", 7}})({
                               Size({{"fill", 1}}),
                               hspacer({{"length", 5}}),
                               icon,
                               description,
                           }))}},
              site)({
      {"name", "class_tile"},
      autotest_tag(props),
  });
}

Node weapon_tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("weapon_tile", props, site);
  // `when_holds` hands back the checked value, so the reference stays usable while `props` lives,
  // which covers this whole function. Without `has_weapon` the default is false: the tile and its
  // title remain, and just the weapon picture is hidden.
  const Value& has_weapon = check.when_holds("has_weapon", flag().or_live());
  return tile({{"title", props["title"]},
               {"white_stripe_thickness", kTileStripe},
               {"title_color", COLOR.BLACK_ALPHA_05},
               {"title_font", fonts.REGULAR_BATTLE},
               {"content", list(control()({
                               {"name", "weapon"},
                               Anchor({{"fill", 0}}),
                               Visibility({{"visible", or_default(has_weapon, false)}}),
                               texture_rect({{"sprite", props["icon_sprite"]},
                                             {"atlas", BATTLE_ATLAS},
                                             {"draw_mode", DrawMode.FIT}})({
                                   {"name", "weapon_icon"},
                                   Size({{"fill", 0.9}}),
                                   Anchor({{"center", 0}}),
                               }),
                           }))}},
              site)({
      {"name", "weapon_tile"},
      autotest_tag(props),
  });
}

Node dialog() {
  // The nesting follows what the cards need: they read `tutorial` and `funnel`, so both roots
  // enclose the dialog. `classes` is attached to the whole inner dialog rather than to the centre
  // column because the respawn area reads it too. The message layer and the tutorial layer are
  // listed after the dialog, so they lie above it; moving them forward would put them beneath the
  // modal background.
  return tutorial_root()({
      {"name", "class_selection"},
      world_context("flow", "FlowSingleComponent", "Flow"),
      Visibility({{"visible", bind("truthy(flow.active_states.BattleSelectClass)")}}),
      funnel_root()({
          {"name", "funnel"},
          characters_dialog({{"contents", list(service_button(&hud_button_base)({
                                                   world_context("hud", "HudConfigSingleComponent"),
                                               }),
                                               centre_column(), respawn_area())}})({
              world_context("classes", "ClassSelectionSingleComponent"),
              local_player_context("playerInfo", "PlayerInfoComponent"),
          }),
          control()({{"name", "msg_layer"}, Anchor({{"fill", 0}})}),
          tutorial_layer(),
      }),
  });
}

namespace {
// Ties DIALOG_KEY to the builder when this object is constructed, so the dialog can be created by
// key.
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}  // namespace

}  // namespace ui::battle::class_selection
