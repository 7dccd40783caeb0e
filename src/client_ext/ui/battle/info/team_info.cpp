/*
 * Builds one side's score as a bar or a box, each a fixed-size control "team" styled through
 * `props`. The bar holds a background, the pending gain and the current score, the last two
 * growing from the edge that `inner_edge` picks; the box holds a background alone. Both then pass
 * the same `props` and their own width to `score_text`, which gives an empty value when there is
 * nothing to write.
 */
#include "client_ext/ui/battle/info/team_info.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::info {

using namespace prop_checks;

namespace {

constexpr double kTextScale = 0.7;
constexpr double kTextInset = 0.03;  // share of the width left beside a side-aligned text
constexpr double kProfitLineWidth = 1;
const Color kBarBackground(1, 1, 1, 0.5);

// The edge the bar grows from: the one facing the timer.
Record inner_edge(const Record& props) {
  // Only three edges are pinned. The fourth stays free so that `hfill` sets the length: the bar
  // grows leftwards with `left` and rightwards without it.
  const bool left = holds(props["left"]);
  return left ? Record{{"right", 0}, {"top", 0}, {"bottom", 0}}
              : Record{{"left", 0}, {"top", 0}, {"bottom", 0}};
}

// `profit_progress` is measured from the same edge as the score's fill, so it is the share reached
// with the gain, not the gain alone: a score at 0.4 with 0.1 pending needs 0.5. The line is a
// child pinned to the far end of this rectangle and so moves with it.
Node profit(const Record& props) {
  const bool left = holds(props["left"]);
  return battle_color_rect({{"color", or_default(props["profit_fill_color"], COLOR.WHITE)}})({
      {"name", "profit"},
      Anchor(inner_edge(props)),
      Size({{"hfill", props["profit_progress"]}, {"vfill", 1}}),
      Visibility({{"visible", props["profit_visible"]}}),
      // The line marks where the pending gain would take the score.
      battle_color_rect()({
          {"name", "profit_line"},
          Anchor(left ? Record{{"left", 0}, {"top", 0}, {"bottom", 0}}
                      : Record{{"right", 0}, {"top", 0}, {"bottom", 0}}),
          Size({{"hfixed", kProfitLineWidth}, {"vfill", 1}}),
      }),
  });
}

}  // namespace

// `center` wins over `left` in the alignment, the pivot and the anchors. The three must agree, or
// scaling would draw the text away from its edge. With a width of 100, a `left` text gets a right
// inset of 3 and a pivot of 1, so it shrinks towards x = 97.
Value score_text(const Record& props, double width) {
  if (!present(props["text"]) || !present(props["font"])) return {};
  const bool center = holds(props["center"]);
  const bool left = holds(props["left"]);
  const double inset = width * kTextInset;
  const Value align = center ? Alignment.CENTER | Alignment.MIDDLE
                      : left ? Alignment.RIGHT | Alignment.MIDDLE
                             : Alignment.LEFT | Alignment.MIDDLE;
  const double pivot_x = center ? 0.5 : left ? 1.0 : 0.0;
  Node label = text({{"text", props["text"]},
                     {"font", props["font"]},
                     {"use_fastpath", true},
                     {"shadow_color", COLOR.BLACK_ALPHA_05},
                     {"material_path", MATERIALS.TEXTURE}})({
      {"name", "label"},
      Anchor({{"left", center || left ? 0.0 : inset},
              {"right", left && !center ? inset : 0.0},
              {"top", 0},
              {"bottom", 0}}),
      Align({{"align", align}}),
      Pivot({{"x_value", pivot_x}, {"y_value", 0.5}}),
      Scale({{"value", kTextScale}}),
  });
  // The runner is added to the label alone, so the background and the bars stay still. Callers
  // that pass no event get a label without animation.
  if (present(props["score_event"]))
    label = label({ActionRunner(
        {{"event_type", props["score_event"]}, {"animation", SCORE_EXPANDING_ANIMATION}})});
  return label;
}

// The two shares go straight into `hfill` with no fallback, so they are checked before anything is
// built; the colours fall back to defaults instead.
Node team_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("team_progress", props, site);
  check.required("progress", number().or_live());
  check.required("profit_progress", number().or_live());
  check.when_present("score_event", non_empty_text());
  return control()({
      {"name", "team"},
      Size({{"hfixed", S.SCORES_PANEL.PROGRESS_WIDTH}, {"vfixed", S.SCORES_PANEL.PROGRESS_HEIGHT}}),
      battle_color_rect({{"color", or_default(props["background_color"], kBarBackground)}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      profit(props),
      battle_color_rect({{"color", or_default(props["fill_color"], COLOR.WHITE)}})({
          {"name", "fill"},
          Anchor(inner_edge(props)),
          Size({{"hfill", props["progress"]}, {"vfill", 1}}),
      }),
      score_text(props, S.SCORES_PANEL.PROGRESS_WIDTH),
  });
}

Node team_score(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("team_score", props, site);
  check.when_present("score_event", non_empty_text());
  return control()({
      {"name", "team"},
      Size({{"hfixed", S.SCORES_PANEL.SCORE_WIDTH}, {"vfixed", S.SCORES_PANEL.SCORE_HEIGHT}}),
      // On a control of its own, so that the box's alpha does not fade the score.
      texture_nine_patch_rect({{"sprite", "/client_ext/sprites/battle/score-background.sprite"},
                               {"cap", 5},
                               {"color", or_default(props["background_color"], COLOR.BLACK)}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      score_text(props, S.SCORES_PANEL.SCORE_WIDTH),
  });
}

}  // namespace ui::battle::info
