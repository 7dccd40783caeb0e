/*
 * Builds a text box between two bars and drives its width and tint from one state holder. The
 * row's state is "visible" from the start; the entrance exists only as a transition out of an
 * assumed earlier "hidden". The box takes `content_width` and the row takes `glob_color`, so one
 * animation moves and fades everything together.
 */
#include "client_ext/ui/battle/results/reason_effect.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::results {

using namespace prop_checks;

namespace {

// A bar beside the box: no colour of its own, so it shows the effect's tint.
Node bar(std::string_view name) {
  // Fixed at 5 points wide and as high as the row, so the bars follow the height of the text box.
  return color_rect()({
      {"name", name},
      Size({{"hfixed", 5}, {"vfill", 1}}),
  });
}

}  // namespace

Node reason_effect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("reason_effect", props, site);
  // Accepts a literal or a live text; the check runs before any control is built.
  check.when_holds("reason", shown_value());
  const bool animate = check.given("animate");
  // The row is as wide as its children together: a text of 200 points makes a box of 240 at factor
  // 1.2, and the two bars bring the row to 250. In "hidden" the factor is 0, the row is 10 wide
  // and the bars touch. The clip on the box is what hides the text while the box is narrower than
  // it. Without `animate` both the previous state and the transition are left empty, so there is
  // nothing to play.
  return hbox()({
      {"name", "reason_effect"},
      Size({{"children_sum", 1}, {"vmax_child", 1}}),
      StateHolder({
          {"state", "visible"},
          {"previous_state", animate ? Value("hidden") : Value()},
          StateList({
              {"hidden", StateEntry({{"content_width", 0},
                                     {"glob_color", COLOR.TRANSPARENT},
                                     {"text_color", COLOR.WHITE}})},
              {"visible", StateEntry({{"content_width", 1.2},
                                      {"glob_color", COLOR.WHITE},
                                      {"text_color", COLOR.WHITE}})},
              animate ? Value(StateTransition({{"from", "hidden"},
                                               {"to", "visible"},
                                               {"animation", REASON_EFFECT_ANIMATION}}))
                      : Value(),
          }),
      }),
      Colorize({{"color", state_var("glob_color")}}),
      bar("left_bar"),
      control()({
          {"name", "bg"},
          Size({{"hmax_child", state_var("content_width")}, {"vmax_child", 1.1}}),
          Clip(),
          // The shade lies on a control of its own: as the box's own tint it would fade the
          // text too.
          color_rect({{"color", Color(0, 0, 0, 0.4)}})({
              {"name", "shade"},
              Anchor({{"fill", 0}}),
          }),
          text({{"text", props["reason"]}, {"font", fonts.H3}, {"color", state_var("text_color")}})(
              {
                  {"name", "reason"},
                  Size({{"content", 1}}),
                  Anchor({{"center", 0}}),
              }),
      }),
      bar("right_bar"),
  });
}

}  // namespace ui::battle::results
