/*
 * Draws an ability's progress in two forms: `ui`, a framed picture with progress rings, and `hud`,
 * a battle button with charge ring, ready fill, shade, particle effect and timeout badge. Both lay
 * the caller's props over defaults in a data context at the root, and the children read them from
 * there by name. A state holder turns the context into state variables for what depends on a
 * condition, such as the frame sprite or the icon's colour. Most prop checks therefore drop their
 * result: they test the prop, and the context carries it.
 */
#include "client_ext/ui/shared/ability_progress.hpp"

#include <numbers>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui::shared::ability_progress {

using namespace prop_checks;

namespace {

// The start angle of the radials in `hud`, -90 degrees.
constexpr double kTop = -std::numbers::pi / 2;
// Added to kTop it ends a sweep at 270 degrees, subtracted at -450: the same point, reached in
// opposite directions.
constexpr double kFullTurn = 2 * std::numbers::pi;

constexpr Color kExtraRing(0.95, 0.89, 0.29, 1);
constexpr Color kRingBackground(0.42, 0.42, 0.42, 1);
constexpr Color kLightGrey = Color::rgba(0xd1d2d3ff);
constexpr Color kSilhouette(0.16, 0.16, 0.16, 1);
constexpr Color kReadyFill = Color::rgba(0xFFE03FEE);
// Alpha 0x66 is 102 of 255, or 0.4, so the icon still shows through the shade.
constexpr Color kShade = Color::rgba(0x00000066);
constexpr Color kBadge(0, 0, 0, 0.85);

// The caller's props over the defaults: the data context of the widget's root. Without a
// thumbnail the empty asset path draws none.
Record values(Record defaults, const Record& props) {
  // Copies every named prop, not just those with a default, so `size` or `background` enters the
  // context as well. `defaults` is taken by value, so the merge works on a copy of its own.
  for (const auto& [key, value] : props.named()) defaults.set(key, value);
  return defaults;
}

// The picture's path is read from the context where the sprite is placed, so the caller must stand
// under a root that declares `thumbnail`. The colour is a Value so that it can be fixed, as in
// `ui`, or follow the state, as in `hud`.
Node battle_sprite(const Value& color) {
  return control()({Value(
      TextureRect({{"sprite", bind("thumbnail")}, {"atlas", BATTLE_ATLAS}, {"color", color}}))});
}

// Turns the enum member into the name of an entry in `hud`'s state list. The names must agree with
// that list, so a new member needs a branch here and an entry there.
Value state_of_member() {
  return bind(
      R"(if state == AbilityButtonState.NOT_READY then "not_ready" )"
      R"(else if state == AbilityButtonState.READY_TO_USE then "ready_to_use" )"
      R"(else if state == AbilityButtonState.READY_TO_USE_AUTO_CAST then "ready_to_use_auto_cast" )"
      R"(else if state == AbilityButtonState.IN_CAST then "in_cast" )"
      R"(else if state == AbilityButtonState.IN_USE then "in_use" else "")");
}

// Building each entry here makes sure that all states define the same three variables, which the
// icon, the effect and the shade read.
Node hud_state(Color color, bool playing, bool disabled) {
  return StateEntry({
      {"color", color},
      {"particle_state", playing ? ParticleState.PLAYING : ParticleState.FINISHED},
      {"disabled", disabled},
  });
}

}  // namespace

Node ui(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ability_progress.ui", props, site);
  check.when_present("progress", number().or_live());
  // Kept, unlike the checks around it, because the prop itself and not the context's default of 0
  // decides whether the extra ring is built.
  const Value& extra = check.when_present("extra_progress", number().or_live());
  check.when_present("thumbnail", any_text().or_live());
  const Value& size = check.when_holds("size", size_rule());
  // The root is as large as its largest child, which is the frame, as the others take a share of
  // the root; so `size` goes to the frame. The extra ring comes before the progress ring, which
  // covers their common part: progress 0.5 with extra 0.2 leaves the stretch from 0.5 to 0.7 in
  // yellow. The frame follows `progress` alone, so 0.9 with extra 0.2 still counts as in progress.
  // `thumbnail` names two things here: the state variable holds the frame's sprite, the context
  // value the ability's picture.
  return control()({
      {"name", "ability_progress"},
      Size({{"max_child", 1}}),
      DBContext(values({{"progress", 1}, {"extra_progress", 0}, {"thumbnail", ""}}, props)),
      StateHolder({
          {"state", bind(R"(if progress < 1 then "in_progress" else "done")")},
          StateList({
              {"in_progress", StateEntry({{"thumbnail", PROGRESS_FRAME_SPRITE}})},
              {"done", StateEntry({{"thumbnail", FULL_FRAME_SPRITE}})},
          }),
      }),
      fifnn(extra, battle_radial_progress({{"progress", bind("progress + extra_progress")},
                                           {"fill_color", kExtraRing},
                                           {"background_color", kRingBackground}})({
                       {"name", "extra_progress"},
                       Size({{"fill", 0.61}}),
                       Anchor({{"center", 0}}),
                   })),
      battle_radial_progress({{"progress", bind("progress")}, {"fill_color", kLightGrey}})({
          {"name", "progress"},
          Size({{"fill", 0.61}}),
          Anchor({{"center", 0}}),
      }),
      texture_rect({{"sprite", state_var("thumbnail")}})({
          {"name", "frame"},
          holds(size) ? size : Value(Size({{"content", 1}})),
          Anchor({{"center", 0}}),
      }),
      battle_sprite(kSilhouette)({
          {"name", "thumbnail"},
          Size({{"fill", 0.37}}),
          Anchor({{"center", 0}}),
      }),
  });
}

Node hud(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ability_progress.hud", props, site);
  check.when_present("state", member(AbilityButtonState.type).or_live());
  check.when_present("show_charge_progress", flag().or_live());
  check.when_present("charge_progress", number().or_live());
  check.when_present("thumbnail", any_text().or_live());
  check.when_present("ability_progress", number().or_live());
  check.when_present("ability_progress_timeout", any_text().or_live());
  const Value& size = check.when_holds("size", size_rule());
  const Value& background = check.when_present("background", flag().or_live());
  // Decided once, at build time: only a plain false leaves the backdrop out. An absent value is
  // not a flag, so the test stops before flag() is read and the backdrop is drawn.
  const bool with_background = !(background.is_flag() && !background.flag());
  // One binding for the ring and its background, so the two show and hide together.
  const Value charge_ring = bind("show_charge_progress");
  // Here `size` replaces the root's fixed 120, and the children scale with it: at 120 the icon
  // measures 72, the shade 78. The ready fill shrinks from the full size to 0.65 while the charge
  // ring shows, leaving the ring visible around it. At a quarter, the charge ring has swept from
  // -90 to 0 degrees and the ready fill from -90 to -180. The order of the children matters: the
  // fill lies under the icon, the shade over it. Only "ready_to_use" plays the effect and only
  // "in_use" shows the shade.
  return control()({
      {"name", "ability_progress"},
      holds(size) ? size : Value(Size({{"fixed", 120}})),
      DBContext(values(
          {
              {"state", AbilityButtonState.READY_TO_USE},
              {"show_charge_progress", false},
              {"charge_progress", 1},
              {"ability_progress", 1},
              {"ability_progress_timeout", ""},
              {"thumbnail", ""},
          },
          props)),
      fif(with_background, battle_color_rect({{"color", COLOR.BLACK_ALPHA_025}})({
                               {"name", "bg"},
                               Size({{"fill", 1}}),
                               Anchor({{"center", 0}}),
                           })),
      StateHolder({
          {"state", state_of_member()},
          StateList({
              {"not_ready", hud_state(Color(0, 0, 0, 0.5), false, false)},
              {"ready_to_use", hud_state(Color(0.22, 0.22, 0.22, 1), true, false)},
              {"ready_to_use_auto_cast", hud_state(Color(0, 0, 0, 0.25), false, false)},
              {"in_cast", hud_state(Color(0, 0, 0, 0.5), false, false)},
              {"in_use", hud_state(Color(0, 0, 0, 0.25), false, true)},
          }),
      }),
      texture_radial({{"sprite", CHARGE_RING_SPRITE},
                      {"color", COLOR.BLACK_ALPHA_025},
                      {"angle_start", kTop},
                      {"angle_end", kTop + kFullTurn}})({
          {"name", "progress_bg"},
          Size({{"fill", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", charge_ring}}),
      }),
      texture_radial({{"sprite", CHARGE_RING_SPRITE},
                      {"color", kLightGrey},
                      {"angle_start", kTop},
                      {"angle_end", kTop + kFullTurn},
                      {"progress", bind("charge_progress")}})({
          {"name", "progress"},
          Size({{"fill", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", charge_ring}}),
      }),
      // Against the charge ring's direction, so the two read apart.
      battle_color_radial({{"color", kReadyFill},
                           {"angle_start", kTop},
                           {"angle_end", kTop - kFullTurn},
                           {"progress", bind("ability_progress")}})({
          {"name", "ready_fill"},
          Size({{"fill", bind("if show_charge_progress then 0.65 else 1")}}),
          Anchor({{"center", 0}}),
      }),
      battle_sprite(state_var("color"))({
          {"name", "icon"},
          Size({{"fill", 0.6}}),
          Anchor({{"center", 0}}),
      }),
      battle_color_radial({{"color", kShade}})({
          {"name", "shade"},
          Size({{"fill", 0.65}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", state_var("disabled")}}),
      }),
      control()({
          {"name", "effect"},
          Size({{"fill", 1}}),
          Anchor({{"center", 0}}),
          MoveToLayer({{"layer", PARTICLES_LAYER}}),
          ParticleEffect({{"effect", READY_EFFECT},
                          {"state", state_var("particle_state")},
                          {"stop_at_once", true},
                          {"size_name", EFFECT_SIZE_NAME}}),
      }),
      texture_rect({{"sprite", TIMEOUT_BADGE_SPRITE},
                    {"draw_mode", DrawMode.STRETCH_BOTH},
                    {"color", kBadge}})({
          {"name", "icon"},
          Size({{"max_child", 1}, {"append", 50}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", bind("truthy(ability_progress_timeout)")}}),
          text({{"text", bind("ability_progress_timeout")},
                {"font", fonts.H2_BOLD_BATTLE},
                {"use_fastpath", true},
                {"word_wrap", false},
                {"color", COLOR.WHITE},
                {"color_inherit", ColorInherit.OVERWRITE},
                {"material_path", MATERIALS.TEXTURE}})({
              {"name", "ability_progress"},
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
              Anchor({{"center", 0}}),
              Size({{"content", 1}}),
          }),
      }),
  });
}

}  // namespace ui::shared::ability_progress
