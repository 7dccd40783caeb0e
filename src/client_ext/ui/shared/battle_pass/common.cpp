/*
 * Builds the step and coin pieces that the info blocks put together. Each piece copies the props
 * it needs into its own data context, and its texts and bars read them back through bind
 * expressions held as strings. The names in those strings must match the ones passed to `values`;
 * the compiler cannot notice a mismatch. Both coin pieces use the same helper expressions, so
 * their text and share agree.
 */
#include "client_ext/ui/shared/battle_pass/common.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/battle_pass/styles.hpp"
#include "client_ext/ui/shared/texture_big_progress_bar.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::shared::battle_pass {

namespace {

// The step's share of its coins; without a target there is no share to show.
constexpr const char* kFraction =
    "(if currentStepCompletionChallengeCoins > 0 then "
    "challengeCoins / currentStepCompletionChallengeCoins else 0)";

// `rest` applies to the whole choice because `kFraction` is wrapped in parentheses; without them "
// > 0.01" would belong to the else branch alone. With 150 of 300 coins the share is 0.5, and " *
// 100" makes it 50. The share is not capped: 330 of 300 gives 1.1.
Value fraction_expr(std::string_view rest) {
  return bind(std::string(kFraction) + std::string(rest));
}

// Prints the two counts as they are, so a target of 0 is still shown here while the share falls
// back to 0.
Value coins_text() {
  return bind(
      R"(format("{:.0fn} / {:.0fn}", [challengeCoins, currentStepCompletionChallengeCoins]))");
}

// Picks out the named props under their own names, so a piece's context holds nothing else that
// its caller passed along.
Record values(const Record& props, std::initializer_list<std::string_view> names) {
  Record out;
  for (std::string_view n : names) out.set(n, props[n]);
  return out;
}

Value step_text() {
  return bind(R"(format("{:.0f}", [currentStep]))");
}

// Sets no position of its own: the two step pieces add their anchors and alignment by calling the
// returned node again.
Node step_caption(const Value& font) {
  return text({{"text", bind(R"(tr("battle_pass_step"))")}, {"font", font}})({
      {"name", "step_caption"},
      Size({{"content", 1}}),
  });
}

}  // namespace

Node step(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The number is a child of the badge, so it moves with the badge and the row spaces just two
  // items, badge and caption.
  return hbox({{"static_padding", 5}, {"static_spacing", 9}})({
      {"name", "step"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      DBContext(values(props, {"currentStep"})),
      texture_rect({{"sprite", STAGE_SPRITE}})({
          {"name", "stage_badge"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          text({{"text", step_text()}, {"font", fonts.REGULAR_BOLD}})({
              {"name", "stage"},
              AutotestTag("stage"),
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}, {"hcenter", -0.5}}),
          }),
      }),
      step_caption(fonts.H3)({Anchor({{"vcenter", 0}})}),
  });
}

Node step_small(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The row is as high as its tallest child. The number is aligned to the top and the smaller
  // caption is held 5 points above the bottom, which is what brings their baselines together; a
  // change of either font calls for another look at that offset.
  return hbox({{"static_padding", 15}, {"static_spacing", 5}})({
      {"name", "step"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      DBContext(values(props, {"currentStep"})),
      text({{"text", step_text()},
            {"font", styles.STEP_FONT},
            {"shadow_color", COLOR.DARK_GRAY},
            {"shadow_offset", Vec2{2, 0}}})({
          {"name", "stage"},
          AutotestTag("stage"),
          Size({{"content", 1}}),
          Align({{"align", Alignment.TOP}}),
      }),
      step_caption(fonts.SMALL)({
          Align({{"align", Alignment.BOTTOM}}),
          Anchor({{"bottom", 5}}),
      }),
  });
}

Node progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The column starts at width 0 and grows, so it takes what the coin icon leaves of the row, and
  // the bar fills that width. This bar is given the share itself, not a percentage; `has_progress`
  // needs more than 0.01, so 2 of 300 coins (about 0.007) do not count yet.
  return hbox({{"static_padding", 15}, {"static_spacing", 10}})({
      {"name", "progress"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      DBContext(values(props, {"challengeCoins", "currentStepCompletionChallengeCoins"})),
      texture_rect({{"sprite", COIN_SPRITE}})({
          {"name", "coin"},
          Size({{"content", 0.7}}),
          Anchor({{"vcenter", 0}}),
      }),
      vbox({{"static_spacing", 2}})({
          {"name", "stage_progress"},
          AutotestTag("stage_progress"),
          Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
          LinearLayoutHint({{"grow", 1}}),
          Anchor({{"vcenter", 0}}),
          text({{"text", coins_text()}, {"font", fonts.REGULAR}})({
              {"name", "coins"},
              Size({{"content", 1}}),
          }),
          dark::progress_bar({{"progress_color", COLOR.WHITE},
                              {"progress", fraction_expr("")},
                              {"has_progress", fraction_expr(" > 0.01")}})({
              {"name", "bar"},
              Size({{"hfill", 1}, {"vmax_child", 1}}),
          }),
      }),
  });
}

Node progress_thumbnail(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Built ahead and placed last in the coin row below, where it grows into the width beside the
  // coins. The item inside gets its height from its anchors: 65 - 12 - 18 = 35 points.
  const Node award = texture_rect({{"sprite", bind("currentAwardThumbnail")},
                                   {"draw_mode", DrawMode.FIT},
                                   {"align", Alignment.RIGHT | Alignment.MIDDLE}})({
      {"name", "award_thumbnail"},
      Size({{"hfixed", 0}, {"vfixed", 65}}),
      LinearLayoutHint({{"grow", 1}}),
      Anchor({{"bottom", 0}}),
      texture_rect({{"sprite", bind("currentItemThumbnail")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "item_thumbnail"},
          Size({{"hfixed", 58}}),
          Anchor({{"top", 12}, {"bottom", 18}, {"right", 5}}),
      }),
  });
  // The coin row takes its height from its first child, the coins line, so the 65-point award
  // picture does not stretch it and, held to the row's bottom, reaches above it. The big bar is
  // given percentages: 150 of 300 coins make `progress` 50 and `bg` 100 - 50 = 50. `has_progress`
  // tests the unscaled share, and `has_bg` turns false once the coins reach the target.
  return hbox({{"static_padding", 15}})({
      {"name", "progress"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      DBContext(values(props, {"challengeCoins", "currentStepCompletionChallengeCoins",
                               "currentAwardThumbnail", "currentItemThumbnail"})),
      vbox({{"static_spacing", 5}})({
          {"name", "stage_progress"},
          AutotestTag("stage_progress"),
          Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
          LinearLayoutHint({{"grow", 1}}),
          hbox({{"static_spacing", 3}})({
              {"name", "coins_row"},
              Size({{"hfill", 1}, {"vfirst_child", 1}}),
              hbox({{"static_spacing", 3}})({
                  {"name", "coins_line"},
                  Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
                  hspacer({{"length", 7}}),
                  texture_rect({{"sprite", SMALL_COIN_SPRITE}})({
                      {"name", "coin"},
                      Size({{"content", 1}}),
                      Anchor({{"vcenter", 0}}),
                  }),
                  text({{"text", coins_text()}, {"font", fonts.REGULAR}})({
                      {"name", "coins"},
                      Size({{"content", 1}}),
                  }),
              }),
              award,
          }),
          texture_big_progress_bar(
              {{"progress_color", COLOR.YELLOW},
               {"progress", fraction_expr(" * 100")},
               {"bg", bind(std::string("100 - ") + kFraction + " * 100")},
               {"has_progress", fraction_expr(" > 0.1")},
               {"has_bg", bind("challengeCoins < currentStepCompletionChallengeCoins")}})({
              {"name", "bar"},
              Size({{"hfill", 1}, {"vmax_child", 1}}),
          }),
      }),
  });
}

}  // namespace ui::shared::battle_pass
