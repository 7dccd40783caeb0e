/*
 * Builds the killcam dialog: a countdown, a button to choose another class, and a panel with tiles
 * for the killer, the weapon and the player's own statistics. `dialog()` opens the data contexts,
 * and nearly every other function returns a piece whose bindings name those contexts in expression
 * strings, so the pieces work only inside it. Nothing is polled here: texts, bars and visibility
 * follow the bound values. The button emits a flow event, and the flow's state in turn decides
 * whether the dialog is visible.
 */
#include "client_ext/ui/battle/killcam/dialog.hpp"

#include <string>

#include "client_ext/ui/battle/hud_button_base.hpp"
#include "client_ext/ui/battle/player/bar.hpp"
#include "client_ext/ui/battle/service_button.hpp"
#include "client_ext/ui/battle/shared/place_control.hpp"
#include "client_ext/ui/battle/shared/tile.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/level_mark.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::killcam {

namespace {

// Used for the player's kills and experience in the statistics tile.
constexpr FontSpec kFont35Bold{.face_set = FACE_SET_BATTLE, .size = 35, .bold = true};
constexpr Color kChargedIconColor(0.95, 0.89, 0.29, 1);

// The expression is plain text evaluated in the interface, so a misspelt name in it is not caught
// by the C++ compiler.
Node visible_while(const std::string& expression) {
  return Visibility({{"visible", bind(expression)}});
}

// A time of 0 still shows the text and only a negative one hides it. The repick button is enabled
// under the same condition, so the two should change together.
Node remaining_time() {
  return text({{"text", bind(R"(format_tr("time_to_respawn", [classes.time_to_spawn_str]))")},
               {"font", fonts.REGULAR_BATTLE},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "remaining_time"},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      visible_while("classes.time_to_spawn >= 0"),
  });
}

// The share of the killcam still to run, 1 - (max - time) / max, is time / max; a killcam of no
// length shows an empty bar, and times outside it a bar neither below empty nor beyond full.
Node remaining_progress() {
  // The yellow fill is a child of the dark track, so its share is of the track's width: 3 seconds
  // left of 12 fill 0.25, and 15 of 12 are clamped to 1. The maximum is tested before the
  // division, so a length of 0 never divides.
  return battle_color_rect({{"color", Color(0.1, 0.1, 0.1, 1)}})({
      {"name", "remaining_progress"},
      Size({{"hfill", 1}, {"vfixed", 8}}),
      battle_color_rect({{"color", COLOR.YELLOW}})({
          {"name", "remaining_fill"},
          Size({{"hfill", bind("if classes.killcam_max_duration > 0 then "
                               "clamp(classes.time_to_spawn / classes.killcam_max_duration, 0, 1) "
                               "else 0")},
                {"vfill", 1}}),
      }),
  });
}

// One state holder switches the corners, the picture and the particles together when the class
// ability becomes ready. Every part reads its look from state variables, so a new state has to
// supply all four values.
Node repick_icon() {
  const auto entry = [](Color corners, Color icon, EnumValue tint_mode, EnumValue particles) {
    return StateEntry({{"corner_color", corners},
                       {"icon_color", icon},
                       {"tint_mode", tint_mode},
                       {"particle_state", particles}});
  };
  // `side` and `edge` are used as anchor names, such as "left" and "top", so each square sits 3
  // points from one and 2 from the other.
  const auto corner = [](std::string_view name, std::string_view side, std::string_view edge) {
    return battle_color_rect({{"color", state_var("corner_color")}})({
        {"name", name},
        Size({{"fixed", 15}}),
        Anchor({{side, 3}, {edge, 2}}),
    });
  };
  // Not charged, the picture is white and multiplied by the inherited colour, so it follows the
  // button's text colour set by the icon's holder. Charged, only the alpha is inherited, so the
  // yellow stays yellow whatever colour the button's text has. The transparent corner colour hides
  // the corners until then, and the particles stop at once when the charge is lost.
  return control()({
      {"name", "repick_icon"},
      Size({{"fixed", 40}}),
      StateHolder({
          {"state", bind(R"(if truthy(classes.ability_ready) then "charged" else "not_charged")")},
          StateList({
              {"not_charged", entry(COLOR.TRANSPARENT, COLOR.WHITE, ColorInherit.MULTIPLY,
                                    ParticleState.FINISHED)},
              {"charged", entry(COLOR.BLACK, kChargedIconColor, ColorInherit.MULTIPLY_ALPHA,
                                ParticleState.PLAYING)},
          }),
      }),
      Colorize({{"color_inherit", state_var("tint_mode")}}),
      corner("corner_top_left", "left", "top"),
      corner("corner_bottom_right", "right", "bottom"),
      texture_rect({{"sprite", CHANGE_PRIME_SPRITE},
                    {"draw_mode", DrawMode.FIT},
                    {"color", state_var("icon_color")}})({
          {"name", "repick_picture"},
          Anchor({{"fill", 0}}),
      }),
      control()({
          {"name", "repick_particles"},
          Size({{"fill", 1}}),
          Anchor({{"center", 0}}),
          ParticleEffect({{"effect", CHANGE_PRIME_EFFECT},
                          {"state", state_var("particle_state")},
                          {"stop_at_once", true},
                          {"size_name", "size_icon_ult"}}),
      }),
  });
}

// Choosing another class ends the lesson whether or not the player had a choice.
Node goto_repick_button() {
  // The popup wraps the button and waits for the very event the button emits, so both must use
  // `SKIP_KILLCAM_EVENT`. The two are enabled separately: the lesson needs a choice of classes,
  // the button only a respawn time that is not negative. `text_color` is a state variable of the
  // button, so the icon holder and the caption have to stay inside it to follow its state.
  return tutorial_popup_top({{"lesson", CLASS_SWITCH_LESSON},
                             {"completion_event", SKIP_KILLCAM_EVENT},
                             {"completion_mode", LessonCompletionMode.ALWAYS},
                             {"enabled", bind("classes.have_a_choice")},
                             {"state", lesson_popup_state(CLASS_SWITCH_LESSON)},
                             {"text", tr("tutor_battle_class_switch")},
                             {"width", 512}})({
      {"name", "repick_lesson"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      std_bordered_button({{"enabled", bind("classes.time_to_spawn >= 0")}})({
          {"name", "repick_button"},
          AutotestTag("repick_button"),
          Size({{"hfixed", 350}, {"vfixed", 60}}),
          Anchor({{"hcenter", 0}}),
          EmitFlowEvent({{"name", SKIP_KILLCAM_EVENT}}),
          control()({
              {"name", "repick_icon_holder"},
              Size({{"max_child", 1}}),
              Anchor({{"left", 12}, {"vcenter", 0}}),
              Colorize({{"color", state_var("text_color")}}),
              repick_icon(),
          }),
          text({{"text", tr("change_prime")},
                {"font", fonts.H3_BATTLE},
                {"color", state_var("text_color")}})({
              {"name", "repick_button_text"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
  });
}

Node vs_text(std::string_view name, const Value& caption, double weight, EnumValue align) {
  return text({{"text", caption},
               {"font", fonts.REGULAR_BOLD_BATTLE},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", name},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", weight}}),
      Align({{"align", align}}),
  });
}

// The two rows share the tile's 60 points by weight, 21 for the captions and 39 for the score. A
// suicide has no opponent to count against, so it shows "---" in place of a score such as "2 : 1".
Node vs_tile() {
  return control()({
      {"name", "vs_tile"},
      Size({{"hfill", 0.7}, {"vfixed", 60}}),
      Anchor({{"right", 20}, {"top", -5}}),
      TextureRect({{"sprite", VERSUS_SPRITE}, {"draw_mode", DrawMode.FIT}}),
      vbox()({
          Anchor({{"fill", 0}}),
          hbox()({
              Size({{"hfill", 1}, {"vfixed", 0}}),
              LinearLayoutHint({{"grow", 0.35}}),
              vs_text("you", tr("you"), 0.4, Alignment.RIGHT | Alignment.MIDDLE),
              vs_text("versus", "VS", 0.2, Alignment.CENTER | Alignment.MIDDLE),
              vs_text("rival", tr("rival"), 0.4, Alignment.LEFT | Alignment.MIDDLE),
          }),
          text({{"text", bind(R"(if killcam.suicide then "---" else )"
                              R"(format("{} : {}", [killcam.kills, killcam.deaths]))")},
                {"font", fonts.H1_BOLD_BATTLE}})({
              {"name", "score"},
              Size({{"hfill", 1}, {"vfixed", 0}}),
              LinearLayoutHint({{"grow", 0.65}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

// One of the killer's bars. A maximum of 0 gives an empty bar: neither part has a share to show.
Node killer_bar(std::string_view name, double weight, std::string_view value_field,
                std::string_view maximum_field, int frame, Color fill) {
  // The field names are joined into expression text, so they must be members of `killcam` exactly
  // as spelled.
  const std::string value = "killcam." + std::string(value_field);
  const std::string maximum = "killcam." + std::string(maximum_field);
  // The outer parentheses matter: the text is reused after "1 - " below, and the subtraction must
  // apply to the whole conditional. With 30 of 120 the share is 0.25 and the rest 0.75; a value
  // above the maximum is clamped to 1.
  const std::string share =
      "(if " + maximum + " > 0 then clamp(" + value + " / " + maximum + ", 0, 1) else 0)";
  // The flags drop a part that has nothing to show: no fill at a value of 0, no rest once the
  // value reaches the maximum. With both at 0, `has_bg` is false too, since 0 < 0 does not hold.
  // The state is fixed and both colours are `fill`, so the killer's bars never change colour as
  // the player's own may.
  return player_panel_bar({{"progress", bind(share)},
                           {"bg", bind("1 - " + share)},
                           {"has_progress", bind(value + " > 0 && " + maximum + " > 0")},
                           {"has_bg", bind(value + " < " + maximum)},
                           {"state", "normal"},
                           {"normal_color", fill},
                           {"alert_color", fill},
                           {"icon_sprite", EQUIP_SPRITE},
                           {"icon_frame", frame},
                           {"icon_width", S.PLAYER_PANEL.ICON_SIZE},
                           {"icon_color", S.PLAYER_PANEL.ICON_COLOR},
                           {"label_text", bind("format(\"{}\", [" + value + "])")},
                           {"label_font", S.PLAYER_PANEL.PROGRESS_FONT}})({
      {"name", name},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", weight}}),
  });
}

// Puts the killer's picture, the tally between the two players and the killer's bars into one
// tile. The bars read the values in the `killcam` context, not live ones from the killer.
Node killer_tile() {
  // At 1.1 times the tile's width and pinned to the right, the picture runs past the left edge by
  // a tenth of that width.
  const Node thumbnail = texture_rect({{"sprite", bind("killcam.killer_thumbnail_path")},
                                       {"atlas", BATTLE_ATLAS},
                                       {"draw_mode", DrawMode.FILL}})({
      {"name", "thumbnail"},
      Size({{"hfill", 1.1}, {"vfill", 1}}),
      Anchor({{"right", 0}, {"bottom", 0}}),
  });
  // The weights 0.5, 0.5 and 1 give health half of the width left after the spacing and each
  // armour bar a quarter. The numbers 0, 1 and 2 choose the icon's frame in the shared equipment
  // sprite and must follow that sprite's order.
  const Node stats_panel = hbox({{"static_spacing", S.PLAYER_PANEL.SPACING}})({
      {"name", "killer_stats_panel"},
      Size({{"vfixed", 30}}),
      Anchor({{"left", 10}, {"right", 10}, {"bottom", 5}}),
      killer_bar("helmet", 0.5, "killer_helm_ap", "killer_helm_max_ap", 0,
                 S.PLAYER_PANEL.PROGRESS_AP_COLOR),
      killer_bar("vest", 0.5, "killer_vest_ap", "killer_vest_max_ap", 1,
                 S.PLAYER_PANEL.PROGRESS_AP_COLOR),
      killer_bar("health", 1, "killer_hp", "killer_max_hp", 2, S.PLAYER_PANEL.PROGRESS_HP_COLOR),
  });
  // The clan tag and the name are the pattern's arguments, never a pattern themselves.
  return tile({{"title", bind(R"(if truthy(killcam.killer_clan) then )"
                              R"(format("[{}] {}", [killcam.killer_clan, killcam.killer_name]) )"
                              R"(else killcam.killer_name)")},
               {"title_font", fonts.H3_BATTLE},
               {"content", list(thumbnail, vs_tile(), stats_panel)}})({
      {"name", "killer_tile"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
  });
}

// Shows what killed the player. The tile holds pictures for a weapon and for an ability, and each
// of the two hides itself while its path is empty, so the data decides which appears. The small
// icon at the lower right has no such condition.
Node weapon_tile() {
  // The clip keeps the pictures within the tile. The skin parts, from the mask to the camouflage's
  // scale and offset, are separate bindings that describe one weapon and belong together. The
  // level mark needs a weapon that can be levelled: level 3 of 5 shows it, level 1 of 1 does not.
  const Node content = control()({
      {"name", "weapon_content"},
      Anchor({{"fill", 0}}),
      Clip(),
      skin_thumbnail({{"thumbnail_sprite", bind("killcam.weapon_thumbnail_path")},
                      {"holder_thumbnail_sprite", bind("killcam.weapon_thumbnail_path")},
                      {"holder_thumbnail_mask_sprite", bind("killcam.weapon_thumbnail_mask_path")},
                      {"skin_texture", bind("killcam.weapon_camouflage_path")},
                      {"skin_texture_params", bind("killcam.weapon_camouflage_params")},
                      {"skin_texture_scale", bind("killcam.weapon_camouflage_scale")},
                      {"skin_texture_offset", bind("killcam.weapon_camouflage_offset")},
                      {"size_policy", "parent"},
                      {"cache_textures", false}})({
          {"name", "weapon_picture"},
          Size({{"fill", 1}}),
          visible_while("truthy(killcam.weapon_thumbnail_path)"),
      }),
      texture_rect({{"sprite", bind("killcam.weapon_ability_thumbnail_path")},
                    {"atlas", BATTLE_ATLAS},
                    {"draw_mode", DrawMode.FIT}})({
          {"name", "weapon_ability"},
          Anchor({{"fill", 0}}),
          visible_while("truthy(killcam.weapon_ability_thumbnail_path)"),
      }),
      texture_rect({{"sprite", bind("killcam.ability_thumbnail_path")}, {"atlas", BATTLE_ATLAS}})({
          {"name", "ability_icon"},
          Size({{"content", 0.5}}),
          Anchor({{"right", 5}, {"bottom", 5}}),
      }),
      level_mark({{"text", bind(R"(format("{}", [killcam.weapon_level]))")}})({
          Anchor({{"left", 5}, {"top", 5}}),
          visible_while("killcam.weapon_level > 0 && killcam.weapon_max_level > 1"),
      }),
  });
  // The title arrives as a translation key, so `tr` is called inside the bound expression, where
  // the key is known, and not in C++ as for the fixed captions.
  return tile({{"title", bind("tr(killcam.weapon_title)")}, {"content", list(content)}})({
      {"name", "weapon_tile"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 0.75}}),
  });
}

// A column of the player's own statistics: `text` (a translation key) over `content`, `grow`
// of the row's width.
Node stat(const Record& props) {
  // `text` serves as the control's name as well as its translation key, so changing the key also
  // renames the column. The box has a fixed height of 38, and the same spacers surround it in each
  // column, which keeps the values on one line while the captions have equal heights.
  return vbox()({
      {"name", props["text"]},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", props["grow"]}}),
      vspacer({{"length", 3}}),
      text({{"text", tr(props["text"])},
            {"font", fonts.REGULAR_BATTLE},
            {"color", COLOR.LIGHT_GRAY}})({
          {"name", "caption"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      vspacer({{"length", 5}}),
      control()({
          {"name", "stat_box"},
          Size({{"hfill", 1}, {"vfixed", 38}}),
          props["content"],
      }),
      vspacer({{"length", 30}}),
  });
}

// The expression is bound as given, so a caller wanting number formatting puts it into the
// expression, as the experience column does. The text fills its box and is centred in it.
Node stat_value(std::string_view name, const std::string& expression) {
  return text({{"text", bind(expression)}, {"font", kFont35Bold}})({
      {"name", name},
      Anchor({{"fill", 0}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

// Shows the player's own place, kills and experience in three columns. All of them read entry 0 of
// `playerInfo`, the list that `dialog()` fills from the local player.
Node stats_tile() {
  // The place mark is scaled to fit a box of 50 by 50. Its pivot is in the middle, so it stays
  // centred while it is scaled.
  const Node place = control()({
      {"name", "place_box"},
      Size({{"fixed", 50}}),
      Anchor({{"center", 0}}),
      place_control({{"value", bind("playerInfo[0].place")}})({
          {"name", "place"},
          Pivot({{"pivot", Vec2{0.5, 0.5}}}),
          Anchor({{"center", 0}}),
          kind_root("ScaleToFit")({{"mode", ScaleToFitMode.FIT}}),
      }),
  });
  // The weights 0.3, 0.3 and 0.4 add up to 1, with the widest column going to the experience,
  // whose numbers run longest. The column names double as translation keys.
  return tile(
      {{"title", tr("my_stats")},
       {"content",
        list(hbox()({
            Size({{"fill", 1}}),
            stat({{"text", "position"}, {"grow", 0.3}, {"content", place}}),
            stat({{"text", "kills"},
                  {"grow", 0.3},
                  {"content", stat_value("kills_value", "playerInfo[0].kills")}}),
            stat({{"text", "player_scores_title"},
                  {"grow", 0.4},
                  {"content", stat_value("experience_value",
                                         R"(format("{:.0fn}", [playerInfo[0].experience]))")}}),
        }))}})({
      {"name", "stats_tile"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
  });
}

// The panel spans the full width at a height of 160, and the margin of 20 leaves the tiles 120.
// Only the row of tiles respects the safe area, so the blurred background still reaches both
// screen edges. The tiles' weights 1, 0.75 and 1 divide what the two gaps of 20 leave: of 1100
// points the weapon gets 300, the others 400 each.
Node bottom_panel() {
  return control()({
      {"name", "killcam_panel"},
      AutotestTag("killcam"),
      Size({{"hfill", 1}, {"vfixed", 160}}),
      BlurRect({{"color", Color(0.3, 0.3, 0.3, 1)}}),
      hbox({{"static_spacing", 20}})({
          {"name", "tiles"},
          Anchor({{"fill", 20}}),
          SafeAreaAnchor({{"horizontal", true}}),
          killer_tile(),
          weapon_tile(),
          stats_tile(),
      }),
  });
}

}  // namespace

// The contexts sit on the root because the bindings of every piece below look up `killcam`,
// `flow`, `classes` and `playerInfo` by these names; renaming one breaks expressions across the
// whole dialog. `hud` is opened on the service button alone, so the other pieces cannot use it.
// The content is pinned to the bottom and as tall as its children together, so a taller piece
// pushes those above it upwards. The tutorial layer belongs to this root, next to the content that
// holds the class switch lesson.
Node dialog() {
  return tutorial_root()({
      {"name", "killcam_dialog"},
      world_context("killcam", "KillcamInfoSingleComponent"),
      world_context("flow", "FlowSingleComponent", "Flow"),
      world_context("classes", "ClassSelectionSingleComponent"),
      local_player_context("playerInfo", "PlayerInfoComponent"),
      visible_while("truthy(flow.active_states.BattleKillcam)"),
      service_button(&hud_button_base)({
          world_context("hud", "HudConfigSingleComponent"),
      }),
      vbox()({
          {"name", "killcam_content"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"bottom", 0}}),
          remaining_time(),
          vspacer({{"length", 5}}),
          goto_repick_button(),
          vspacer({{"length", 5}}),
          remaining_progress(),
          bottom_panel(),
      }),
      tutorial_layer(),
  });
}

namespace {
// Runs during static initialisation and passes the function's address with its key, so code that
// wants the dialog can ask for it by key without calling `dialog()` directly.
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}  // namespace

}  // namespace ui::battle::killcam
