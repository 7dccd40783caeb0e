/*
 * Builds two score blocks that move and change colour together, because both read the variables of
 * one state holder on their common root. The props are checked first; then `state` picks an entry,
 * and each block takes its offset and colour from that entry by variable name. Starting the holder
 * in "hidden" is what gives the entrance transitions something to leave from.
 */
#include "client_ext/ui/battle/results/scores_effect.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::results {

using namespace prop_checks;

namespace {

constexpr Color kNeutral = Color::rgba(0x3f3f3fff);
constexpr Color kBlue = Color::rgba(0x098dffff);
constexpr Color kRed = Color::rgba(0xdd0221ff);
constexpr Color kDraw = Color::rgba(0xadbcd3ff);
constexpr Color kTeammates = Color::rgba(0x62B4FFFF);
constexpr Color kEnemies = Color::rgba(0xFD3846FF);
constexpr double kBlockWidth = 206;
constexpr double kBlockHeight = 41;
// Less than half a block's width, so the settled blocks overlap: their centres are 180 points
// apart while each is 206 wide, which leaves 26 points shared in the middle.
constexpr double kSpread = 90;

// One signed offset gives both positions, so the blocks stay mirrored about the centre. Text takes
// the same colour as the overall tint.
Node entry(Color back, Color front, double offset, Color glob) {
  return StateEntry({{"bg_color", back},
                     {"fg_color", front},
                     {"fg_offset", offset},
                     {"fg_offset_neg", -offset},
                     {"glob_color", glob},
                     {"text_color", glob}});
}

// Transitions are declared from "hidden" only, so a live change from, say, "win" to "lose" has no
// animation assigned here.
Node entrance(std::string_view to, const Value& speed) {
  return StateTransition(
      {{"from", "hidden"}, {"to", to}, {"animation", SCORES_EFFECT_ANIMATION}, {"speed", speed}});
}

// `offset` and `color` are names of state variables, not values; they must match names set by
// entry().
Node block(std::string_view name, std::string_view offset, std::string_view color,
           std::string_view label, const Value& score) {
  return control()({
      {"name", name},
      Size({{"hfixed", kBlockWidth}, {"vfixed", kBlockHeight}}),
      Anchor({{"hcenter", state_var(std::string(offset))}, {"vcenter", 0}}),
      TextureNinePatchRect({{"sprite", SCORES_EFFECT_SPRITE},
                            {"left_cap", 12.5},
                            {"right_cap", 12.5},
                            {"stretch_factor", 1000},
                            {"color", state_var(std::string(color))}}),
      text({{"text", score}, {"font", fonts.H1}, {"color", state_var("text_color")}})({
          {"name", label},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

// A side title beside the blocks, kept out of the effect's size: its pivot, on its edge
// towards the effect and halfway down, stands on the effect's right edge (`leading`) or left
// edge, halfway down.
Node side_title(std::string_view name, std::string_view key, Color color, bool leading) {
  return text({{"text", tr(key)},
               {"font", fonts.H3_BOLD},
               {"color", color},
               {"shadow_color", COLOR.BLACK_ALPHA_05}})({
      {"name", name},
      Size({{"content", 1}}),
      IgnoreLayout(),
      Pivot({{"pivot", Vec2{leading ? 0.0 : 1.0, 0.5}}, {"respect_in_layout", true}}),
      Position({{"x_value", leading ? 1 : 0}, {"y_value", 0.5}, {"units", PositionUnits.PERCENT}}),
  });
}

}  // namespace

Node scores_effect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("scores_effect", props, site);
  const Value& state = check.when_holds("state", one_of({"win", "tie", "lose"}).or_live());
  check.when_holds("winner_score", shown_value());
  check.when_holds("loser_score", shown_value());
  const Value& speed = check.when_holds("speed", number().or_live());
  // Plain bools, fixed while the tree is built: they choose which values and children go in, and
  // no later state change alters them.
  const bool colorize = check.given("colorize_loser");
  const bool animate = check.given("animate");
  const bool titles = check.given("show_titles");
  // The width of 2 * 206 = 412 leaves room for the spread: a block's outer edge settles at 90 +
  // 103 = 193 points from the centre, within the half width of 206.
  return control()({
      {"name", "scores_effect"},
      Size({{"hmax_child", 2}, {"vmax_child", 1}}),
      StateHolder({
          {"state", or_default(state, "win")},
          {"previous_state", animate ? Value("hidden") : Value()},
          StateList({
              {"hidden", entry(kNeutral, kNeutral, 0, COLOR.TRANSPARENT)},
              {"win", entry(colorize ? kRed : kNeutral, kBlue, -kSpread, COLOR.WHITE)},
              {"tie", entry(kDraw, kDraw, -kSpread, COLOR.WHITE)},
              {"lose", entry(colorize ? kBlue : kNeutral, kRed, kSpread, COLOR.WHITE)},
              entrance("win", or_default(speed, 1)),
              entrance("tie", or_default(speed, 1)),
              entrance("lose", or_default(speed, 1)),
          }),
      }),
      Colorize({{"color", state_var("glob_color")}}),
      block("bg_block", "fg_offset_neg", "bg_color", "loser_score", props["loser_score"]),
      block("fg_block", "fg_offset", "fg_color", "winner_score", props["winner_score"]),
      titles ? Value(side_title("teammates_title", "teammates_title", kTeammates, false)) : Value(),
      titles ? Value(side_title("enemies_title", "enemies_title", kEnemies, true)) : Value(),
  });
}

}  // namespace ui::battle::results
