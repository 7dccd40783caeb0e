/*
 * Generates the touch controls as two sibling nodes: the minimap, and a container of buttons and
 * panels. One Generator holds two flags fixed at build time, and its helpers consult them to
 * choose between a live binding and a sample value, and between real input and an editor handle. A
 * button follows one path: hint and action records are merged into its props, button() adds the
 * layout's size, colour, position and visibility, and wrapped() makes the node. The service button
 * is handed wrapper(), so it can be built through wrapped() as well.
 */
#include "client_ext/ui/battle/hud_touchscreen_controls.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "client_ext/ui/battle/hud_button_base.hpp"
#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/battle/hud_pc.hpp"
#include "client_ext/ui/battle/map/map.hpp"
#include "client_ext/ui/battle/player/panel.hpp"
#include "client_ext/ui/battle/service_button.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/weapon/panel.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/shared/ability_progress.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/lesson.hpp"
#include "client_ext/ui/tutorial/tutorial_hud.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui::battle::hud_touchscreen_controls {

namespace {

// Used by the hints of the small buttons and the weapons hint; the fire buttons pass an offset of
// 0 instead.
constexpr double kHintOffset = 10;
constexpr double kAimHintWidth = 150;
// Stands in for the bound thumbnail path when sample data is on.
constexpr std::string_view kSampleThumbnail =
    "/battle/sprites/thumbnails/abilities/tactical.sprite";

// An expression for bind(), not a text key. It tests the context itself before its field, so
// without an `autoshooting` value the hint falls to the else branch, the same text as when
// autoshooting is off.
constexpr std::string_view kAimHint =
    R"(if truthy(autoshooting) && autoshooting.is_enabled then tr("tutor_control_part10") )"
    R"(else tr("tutor_control_part11"))";

// The editor's picture of a map: the framed map picture, or for a radar the picture filling a
// darkened square.
Node fake_map() {
  // The framed picture and the two radar nodes test the same flag in opposite senses, so one look
  // shows at a time. It binds `map` itself and does not depend on the container for it.
  return control()({
      world_context("map", "MinimapSingleComponent"),
      texture_rect({{"sprite", bind("map.sprite_path")}})({
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("falsy(map.radar_enabled)")}}),
          control()({
              {"name", "frame"},
              Size({{"fill", 1}}),
              ColorNinePatchRect({{"color", S.MINIMAP.BORDER_COLOR},
                                  {"center_enabled", false},
                                  {"cap", S.MINIMAP.BORDER}}),
          }),
      }),
      battle_color_rect({{"color", COLOR.BLACK_ALPHA_025}})({
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("map.radar_enabled")}}),
      }),
      texture_rect({{"sprite", bind("map.sprite_path")},
                    {"draw_mode", DrawMode.FILL},
                    {"material", MATERIALS.TEXTURE}})({
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("map.radar_enabled")}}),
      }),
  });
}

// The bindings of a world action: its name and, for the fire actions, the digital value.
Record fire_actions(std::string_view side) {
  // Builds the binding paths from the side: "left" gives hud.left_fire_button_press_action,
  // hud.left_fire_button_continuous_action and hud.left_fire_button_release_action. Note that the
  // "down" prop takes the "continuous" field. All three phases carry the same bound value.
  const std::string of = "hud." + std::string(side) + "_fire_button_";
  const Value data = bind("hud.fire_action_data");
  return {{"press_action_name", bind(of + "press_action")},     {"press_action_value", data},
          {"down_action_name", bind(of + "continuous_action")}, {"down_action_value", data},
          {"release_action_name", bind(of + "release_action")}, {"release_action_value", data}};
}

// Immutable in use: its methods are const and only read the two flags, so a copy behaves exactly
// like the original. wrapper() relies on this.
class Generator {
 public:
  Generator(bool fake_data, bool no_input) : fake_data_(fake_data), no_input_(no_input) {}

  // The minimap stays outside the controls container, so it does not vanish with the container
  // when the player dies.
  List controls() const { return list(minimap(), controls_container()); }

 private:
  // A binding of `expression`, or with sample data `sample`.
  Value live(std::string_view expression, Value sample) const {
    // The choice is made once, while the tree is built. With sample data no binding is created for
    // the expression, so the context it names need not exist for this value.
    return fake_data_ ? std::move(sample) : bind(std::string(expression));
  }
  // The rule for a control name comes from battle_hint_state_rule(); with sample data the state is
  // the constant "disabled", so no hint depends on tutorial progress.
  Value hint_state(std::string_view control) const {
    return live(battle_hint_state_rule(control), "disabled");
  }

  // Without input, the button is the layout editor's handle under its id.
  Node wrapped(Record props, const Site& site) const {
    // Every props record must carry "id", because the handle is made from it. Props are taken by
    // value, so replacing "input_comp" leaves the caller's record as it was.
    if (no_input_) props.set("input_comp", MovableHudElement({{"id", props["id"]}}));
    return hud_button_base(props, site);
  }
  HudButtonBuilder wrapper() const {
    // Captures a copy of the generator, not `this`. gen() uses a temporary Generator, so a
    // captured pointer would dangle if the builder were called after gen() returns.
    return [*this](const Record& props, const Site& site) { return wrapped(props, site); };
  }

  // A button of the tables: size and colour of its layout id in the props, then its position
  // and visibility, then its tag.
  Node button(std::string_view layout_id, Record props, std::string_view visible, bool sample,
              const Value& tag, List more = {}) const {
    // The layout id picks the slot and may differ from the "id" prop: fly_up is placed, sized and
    // tinted as "jump" but keeps its own id. `sample` is the visibility used with sample data, and
    // an empty `tag` adds no AutotestTag.
    props.set("size", hud_layout::size(layout_id));
    props.set("color", hud_layout::color(layout_id));
    more.append(hud_layout::position(layout_id));
    more.append(Visibility({{"visible", live(visible, sample)}}));
    const Node placed = wrapped(std::move(props), Site::current())(more);
    return present(tag) ? placed({AutotestTag(tag)}) : placed;
  }

  // `flag` names the control for the hint state rule and need not equal the button's id: both fire
  // buttons and the cancel button share "fire", so their hints follow one state.
  Record hint(std::string_view key, double offset, std::string_view flag) const {
    return {{"hint", tr(Value(std::string(key)))},
            {"hint_offset", offset},
            {"hint_state", hint_state(flag)}};
  }

  // Fills the same "down_action_name" as continuous(); the event mode alone separates a single
  // press from a held action.
  static Record on_press(std::string_view action) {
    return {{"event_mode", ButtonEventMode.ON_PRESS}, {"down_action_name", action}};
  }
  // For actions that go on while the finger stays down, such as flying up or down.
  static Record continuous(std::string_view action) {
    return {{"event_mode", ButtonEventMode.CONTINUOUS}, {"down_action_name", action}};
  }

  // Folds the records into the first from left to right. The calls below pass records with
  // distinct keys, so none of them depends on which value wins; adding an overlapping key would
  // make the order matter.
  template <typename... More>
  static Record merged(Record props, const More&... more) {
    (props.merge(more), ...);
    return props;
  }

  Node hologram_shade() const {
    // The shade is anchored to the top and loses height as the cooldown runs: at progress 0.25 it
    // covers the upper 0.75 of the button, at 1.0 nothing. The disk inside has the fixed size of
    // the button's layout slot, so the shrinking shade clips it instead of squashing it. It reads
    // `weapon`, which is bound on the hologram button itself.
    return control()({
        {"name", "cooldown_shade"},
        RenderLayer(),
        Size({{"hfill", 1}, {"vfill", bind("1.0 - weapon.hologram_launcher_cooldown_progress")}}),
        Anchor({{"hcenter", 0}, {"top", 0}}),
        Clip(),
        Visibility({{"visible", bind("weapon.hologram_launcher_cooldown_in_progress")}}),
        battle_color_radial(
            {{"color", COLOR.BLACK_ALPHA_05}, {"color_inherit", ColorInherit.MULTIPLY}})({
            Size({{"fixed_vec", hud_layout::size("hologram")}}),
            // About its centre, where the layout put it: a pivot counted in layout would move
            // the disk's centre onto the shade's corner.
            Pivot({{"pivot", Vec2{0.5, 0.5}}}),
            Scale({{"value", 0.9}}),
        }),
    });
  }

  List ability_content() const {
    namespace ap = shared::ability_progress;
    // The sample values show a full, ready ability with no charge progress. The stock count is a
    // live binding in both modes, so it still reads the caller's `ability`. The gauge fills the
    // button, goes without its own background and multiplies the button's tint.
    return list(ap::hud({
                    {"state", live("ability.state", AbilityButtonState.READY_TO_USE)},
                    {"show_charge_progress", live("ability.show_charge_progress", false)},
                    {"charge_progress", live("ability.charge_progress", 1.0)},
                    {"thumbnail", live("ability.ability_thumbnail_path", kSampleThumbnail)},
                    {"ability_progress", live("ability.ability_progress", 1.0)},
                    {"ability_progress_timeout", live("ability.ability_progress_timeout", "")},
                    {"size", Size({{"fill", 1}})},
                    {"background", false},
                })({Colorize({{"color_inherit", ColorInherit.MULTIPLY}})}),
                ability_stockpile());
  }

  Node ability_lesson() const {
    // The completion event must stay equal to the "on_release_flow_event_name" of the ability
    // button, since that release is what completes the lesson. The comparison is strict: progress
    // 0.99 does not enable the lesson, 1.0 does. `funnel` and `ability` come from the caller.
    return TutorialLesson(
        {{"lesson_name", "battle_use_ability"},
         {"completion_event", "ability_button_released"},
         {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
         {"enabled", bind("funnel.abilityBattleLessonEnabled && ability.ability_progress > 0.99")},
         {"popup_active", false}});
  }

  List buttons() const {
    // Some slots hold two buttons whose conditions exclude each other. The left fire button
    // requires show_cancel_button to be false and the cancel button requires it to be set; jump
    // and crouch require controlling_flying_avatar to be false, fly_up and fly_down require it.
    // Change such conditions in pairs, or two buttons land on one spot. The sample flags, true for
    // one and false for the other, keep the same split in the editor.
    const Value fire_left_padding = bind("hud.layout_descr.controls.fire_left.padding");
    const Value fire_right_padding = bind("hud.layout_descr.controls.fire_right.padding");
    return list(
        button("fire_left",
               merged({{"id", "fire_left"},
                       {"icon", "/client_ext/sprites/battle/fire-alt.sprite"},
                       {"icon_scale", 0.7},
                       {"event_mode", ButtonEventMode.CONTINUOUS},
                       {"padding", fire_left_padding}},
                      hint("tutor_control_part2", 0, "fire"), fire_actions("left")),
               "hud.show_fire_button && (hud.show_cancel_button == false) && "
               "battle_tutorial.controls.fire",
               true, "fire_left"),
        button("fire_right",
               merged({{"id", "fire_right"},
                       {"icon", bind("hud.right_fire_button_icon")},
                       {"icon_scale", 0.7},
                       {"event_mode", ButtonEventMode.CONTINUOUS},
                       {"threshold", bind("hud.right_fire_button_threshold")},
                       {"padding", fire_right_padding}},
                      hint("tutor_control_part14", 0, "fire"), fire_actions("right")),
               "hud.show_fire_button && battle_tutorial.controls.fire", true, "fire_right"),
        button("fire_left",
               merged({{"id", "fire_left"}, {"icon", "/client_ext/sprites/battle/cancel.sprite"}},
                      hint("tutor_control_part15", 0, "fire"), on_press("fire_cancel")),
               "hud.show_cancel_button && battle_tutorial.controls.fire", false, Value()),
        button("aim",
               Record{{"id", "aim"},
                      {"icon", "/client_ext/sprites/battle/aim.sprite"},
                      {"hint", bind(std::string(kAimHint))},
                      {"hint_offset", kHintOffset},
                      {"hint_width", kAimHintWidth},
                      {"hint_state", hint_state("aim")},
                      {"event_mode", ButtonEventMode.ON_PRESS},
                      {"threshold", bind("hud.aim_threshold")},
                      {"press_action_name", bind("hud.aim_press_action")},
                      {"down_action_name", bind("hud.aim_down_action")},
                      {"release_action_name", bind("hud.aim_release_action")}},
               "hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE && "
               "battle_tutorial.controls.aim",
               true, "aim"),
        button("reload",
               merged({{"id", "reload"}, {"icon", "/client_ext/sprites/battle/reload.sprite"}},
                      hint("tutor_control_part6", kHintOffset, "reload"), on_press("reload")),
               "battle_tutorial.controls.reload", true, "reload"),
        button("jump",
               merged({{"id", "jump"}, {"icon", "/client_ext/sprites/battle/jump.sprite"}},
                      hint("tutor_control_part4", kHintOffset, "jump"), on_press("jump")),
               "battle_tutorial.controls.jump && battle.controlling_flying_avatar == false", true,
               "jump"),
        button(
            "crouch",
            merged({{"id", "crouch"}, {"icon", bind("hud.crouch_button_icon")}},
                   hint("tutor_control_part5", kHintOffset, "crouch"), on_press("crouch_trigger")),
            "battle_tutorial.controls.crouch && battle.controlling_flying_avatar == false", true,
            "crouch"),
        button("jump",
               merged({{"id", "fly_up"}, {"icon", bind("hud.crouch_button_icon")}},
                      hint("tutor_control_part5", kHintOffset, "jump"), continuous("fly_up")),
               "battle.controlling_flying_avatar", false, "fly_up"),
        button("crouch",
               merged({{"id", "fly_down"}, {"icon", bind("hud.crouch_button_icon")}},
                      hint("tutor_control_part5", kHintOffset, "crouch"), continuous("fly_down")),
               "battle.controlling_flying_avatar", false, "fly_down"),
        button("emote",
               merged({{"id", "emote"}, {"icon", "/client_ext/sprites/battle/emote.sprite"}},
                      hint("tutor_control_emote", kHintOffset, "emote"), on_press("emote_0")),
               "battle_tutorial.controls.emote", true, "emote"),
        button("ping",
               merged({{"id", "ping"}, {"icon", bind("hud.ping_button_icon")}},
                      hint("tutor_control_ping", kHintOffset, "ping"),
                      on_press("ping_emit_context_dependent")),
               "battle_tutorial.controls.ping", true, "ping"),
        // Shown as written: the label is not translated.
        button("person_mode",
               merged({{"id", "person_mode"}, {"text", "FPP"}}, on_press("switch_person_mode")),
               "hud.show_person_mode_button", true, "person_mode"),
        button("hologram",
               merged({{"id", "hologram"},
                       {"icon", "/client_ext/sprites/battle/hologram_icon.sprite"},
                       {"enabled", bind("weapon.hologram_launcher_cooldown_in_progress == false")},
                       {"content", hologram_shade()}},
                      hint("tutor_control_hologram", kHintOffset, "hologram"),
                      continuous("select_hologram_weapon")),
               "battle_tutorial.controls.hologram", true, "smile",
               list(world_context("weapon", "WeaponInfoSingleComponent"))),
        button("ability",
               merged({{"id", "ability"},
                       {"on_release_flow_event_name", "ability_button_released"},
                       {"content", ability_content()}},
                      hint("tutor_control_part8", kHintOffset, "ability"), continuous("ability")),
               "battle_tutorial.controls.ability", true, "ability", list(ability_lesson())));
  }

  // The editor moves a panel by a handle over all of it.
  Value drag_handle(std::string_view id) const {
    // Returns an empty value when input is on, so callers can list it among the children without a
    // condition. IgnoreLayout keeps the handle out of the panel's own arrangement, so it covers
    // the panel without moving its contents.
    if (!no_input_) return {};
    return control()({
        {"name", "input"},
        Size({{"fill", 1}}),
        IgnoreLayout(),
        kind_root("PointerInput")(),
        MovableHudElement({{"id", id}}),
    });
  }

  Node minimap() const {
    // `map` is bound on this container and exposed to its children, and the container's own
    // visibility reads it too. Only the picture inside depends on the sample flag; the visibility
    // stays a live binding. The sample map is told to multiply the inherited colour, so the
    // layout's tint reaches it.
    return control()({
        {"name", "minimap"},
        AutotestTag("minimap"),
        world_context("map", "MinimapSingleComponent"),
        DBContext({{"expose_to_children", true}}),
        Visibility({{"visible", bind("map.visible")}}),
        hud_layout::placement("minimap"),
        drag_handle("minimap"),
        fake_data_ ? fake_map()({Size({{"fill", 1}}),
                                 Colorize({{"color_inherit", ColorInherit.MULTIPLY}})})
                   : map::map(),
    });
  }

  Node controls_container() const {
    // Being alive gates the whole container, on top of each control's own condition, and that gate
    // is bound even with sample data. The health panel is moved by a drag handle, whereas the
    // weapon panel learns of the editor through the `no_input` value in its context.
    return control()({
        {"name", "controls"},
        Size({{"fill", 1}}),
        kind_root("RenderLayer")({{"single_packet", true}}),
        Visibility({{"visible", bind("battle.player_is_alive")}}),
        buttons(),
        service_button(wrapper()),
        player::panel({{"hint_state", hint_state("hp_ap")}})({
            hud_layout::placement("hp_ap"),
            drag_handle("hp_ap"),
            Visibility({{"visible", live("battle_tutorial.controls.hp_ap", true)}}),
        }),
        hud_hint({{"text", tr(Value("tutor_control_part7"))},
                  {"state", hint_state("weapons")},
                  {"offset", kHintOffset}})({
            hud_layout::position("weapon_hint"),
        }),
        weapon::panel()({
            DBContext({{"no_input", no_input_}, {"expose_to_children", true}}),
            Visibility({{"visible", live("battle_tutorial.controls.weapons", true)}}),
        }),
    });
  }

  // The flags are independent: sample data alone still leaves input working, and switching input
  // off alone still shows live values.
  bool fake_data_;
  bool no_input_;
};

}  // namespace

// The generator lives only for this expression, so whatever outlasts the call must hold its own
// copy of the flags.
List gen(bool fake_data, bool no_input) {
  return Generator(fake_data, no_input).controls();
}

}  // namespace ui::battle::hud_touchscreen_controls
