/*
 * Builds the pop-up that shows one signed score and shrinks to half size as it leaves. One state
 * holder supplies its scale and visibility; the other uses `score_type` to pick the colour and
 * whether the team-lead texts show. The row reads both through state variables, so it has to stay
 * beneath the control that carries the two holders. The overlay's event repeater supplies `score`
 * and `score_type` and reuses a single pop-up.
 */
#include "client_ext/ui/battle/kills_score/kills_score.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::kills_score {

namespace {

constexpr std::string_view ANIMATION = "/client_ext/ui/battle/kills_score/kills_score.act";
constexpr FontSpec SCORE_FONT{.face_set = FACE_SET_BATTLE, .size = 42, .bold = true};

// Only the way out is animated: no transition is declared from off_screen back to on_screen.
// `score_visible` is false in off_screen, so the idle pop-up stays hidden while it waits for
// reuse.
Node recycle_states() {
  return StateHolder({
      {"name", "recycle"},
      StateList({
          {"on_screen", StateEntry({{"score_scale", Vec2{1, 1}}, {"score_visible", true}})},
          {"off_screen", StateEntry({{"score_scale", Vec2{0.5, 0.5}}, {"score_visible", false}})},
          StateTransition({{"from", "on_screen"}, {"to", "off_screen"}, {"animation", ANIMATION}}),
      }),
  });
}

// Score types other than KILL_TEAMLEAD_SCORE fall to normal, so a new type needs an entry here
// only if it should look different.
Node colour_states() {
  return StateHolder({
      {"name", "colour"},
      {"state",
       bind(
           R"(if score_type == ScoreNotificationType.KILL_TEAMLEAD_SCORE then "teamlead" else "normal")")},
      StateList({
          {"normal", StateEntry({{"score_color", Color::rgba(0x5196e3ff)},
                                 {"teamlead_kill_visible", false}})},
          {"teamlead",
           StateEntry({{"score_color", Color::rgba(0xF8E71CFF)}, {"teamlead_kill_visible", true}})},
      }),
  });
}

Record score_style(const Value& text) {
  return {{"text", text},
          {"font", SCORE_FONT},
          {"color", state_var("score_color")},
          {"use_fastpath", true},
          {"shadow_color", COLOR.BLACK_ALPHA_05},
          {"material_path", MATERIALS.TEXTURE}};
}

// The row takes the score's size alone, so the team-lead texts run on to its right and the
// scaling pivots on the score's centre.
Node score_row() {
  // The format keeps the sign and drops the decimals: 100 gives "+100" and -25 gives "-25".
  return hbox()({
      {"name", "kills_score_label"},
      Size({{"first_child", 1}}),
      Pivot({{"value", 0.5}}),
      Scale({{"scale", state_var("score_scale")}}),
      text(score_style(bind(R"(format("{:+.0f}", score))")))({
          {"name", "score"},
          Size({{"content", 1}}),
      }),
      text(score_style(" / "))({
          {"name", "separator"},
          Size({{"content", 1}}),
          Visibility({{"visible", state_var("teamlead_kill_visible")}}),
      }),
      text({{"text", tr("kill_teamlead_title")},
            {"font", fonts.H2_BOLD_BATTLE},
            {"use_fastpath", true},
            {"shadow_color", COLOR.BLACK_ALPHA_05},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "teamlead_title"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", state_var("teamlead_kill_visible")}}),
      }),
  });
}

}  // namespace

// The outer control only centres; the inner one carries the offset and the states. StateReplay
// refers to the holder and its two states by name, so renaming them in recycle_states means
// renaming them here too.
Node kills_score() {
  return control()({
      Anchor({{"center", 0}}),
      control()({
          {"name", "kills_score"},
          Anchor({{"hcenter", 30}, {"vcenter", -50}}),
          recycle_states(),
          StateReplay({{"holder", "recycle"}, {"previous", "on_screen"}, {"state", "off_screen"}}),
          colour_states(),
          Visibility({{"visible", state_var("score_visible")}}),
          score_row(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{KILLS_SCORE_KEY, &kills_score};
}

}  // namespace ui::battle::kills_score
