/*
 * Builds the kill-streak display: two copies of one bar, the left one mirrored, with a skull and
 * the level text laid over them. The panel turns the component's falling progress into `progress`,
 * the share already eaten, and the pieces of each bar grow from it in turn: the arrow head up to
 * 0.1, the first strip up to about 0.2333, the second up to 1. Neighbouring pieces share these
 * thresholds across functions, so moving one means changing the next piece as well.
 */
#include "client_ext/ui/battle/kills_score/panel.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::kills_score {

namespace {

// p, the eaten share of a bar, is `progress` in the bar's scope: 1 - kss[0].progress.
Node strip_a() {
  // Starts at 0.1, where the arrow head is fully out, and reaches its full 10 at 0.1 + 1 / 7.5 =
  // 0.2333, where strip_b takes over. At 0.2 the width is 0.1 * 7.5 * 10 = 7.5.
  return blur_rect()({
      {"name", "strip_a"},
      Size({{"vfixed", 24}, {"hfixed", bind("clamp((progress - 0.1) * 7.5, 0, 1) * 10")}}),
  });
}

// Its tip shows first: the picture keeps to the right of its rectangle and is cut to it.
Node arrow_head() {
  // The width share is full at `progress` 0.1. `hmin` keeps at least 3 showing just after the
  // start, so the visibility test is needed to hide that minimum while nothing is eaten.
  return texture_rect({{"sprite", "/client_ext/sprites/battle/killstrike_triangle_big.sprite"},
                       {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED},
                       {"align", Alignment.RIGHT | Alignment.MIDDLE},
                       {"color", COLOR.BLUR_HIGH},
                       {"material", MATERIALS.TEXTURE}})({
      {"name", "arrow_head"},
      Size({{"hcontent", bind("clamp(progress * 10, 0, 1)")}, {"hmin", 3}, {"vfixed", 24}}),
      Anchor({{"vcenter", 0}}),
      Clip(),
      Visibility({{"visible", bind("progress > 0")}}),
  });
}

// 1.3043 is 1 / (1 - 0.2333), which spreads the rest of the range over the full 46: at `progress`
// 0.6 the strip is about 0.478 * 46 = 22 wide. Between 0.1 and 0.2333 it has no width, and the
// small arrow moves only because strip_a grows.
Node strip_b_row() {
  return hbox()({
      {"name", "strip_b_row"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"vcenter", 0}}),
      Visibility({{"visible", bind("progress > 0.1")}}),
      hspacer({{"length", 2}}),
      blur_rect()({
          {"name", "strip_b"},
          Size(
              {{"vfixed", 16}, {"hfixed", bind("clamp((progress - 0.2333) * 1.3043, 0, 1) * 46")}}),
          Anchor({{"vcenter", 0}}),
      }),
      texture_rect({{"sprite", "/client_ext/sprites/battle/killstrike_triangle_small.sprite"},
                    {"material", MATERIALS.TEXTURE}})({
          {"name", "arrow_small"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

// `group` is a plain control, so the arrow head and strip_b_row lie over each other instead of
// side by side. strip_a comes before it in the row and pushes both along as it widens.
Node bar_part() {
  return texture_rect({{"sprite", "/client_ext/sprites/battle/killstrike_bg.sprite"},
                       {"color", Color::rgba(0x0096ffff)}})({
      {"name", "bar"},
      Size({{"content", 1}}),
      hbox({{"static_spacing", -1}})({
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"left", 0}, {"vcenter", 0}}),
          strip_a(),
          control()({
              {"name", "group"},
              Size({{"max_child", 1}}),
              Anchor({{"vcenter", 0}}),
              arrow_head(),
              strip_b_row(),
          }),
      }),
  });
}

Record small_text(const Value& text, Color color) {
  return {{"text", text},
          {"font", fonts.SMALL_BOLD_BATTLE},
          {"color", color},
          {"use_fastpath", true},
          {"material_path", MATERIALS.TEXTURE}};
}

}  // namespace

// `progress` is defined here for both bars, so bar_part needs a scope that provides it; a streak
// progress of 0.9 gives 0.1 eaten. The skull and the level ignore the layout, which lets them lie
// over the bars without widening the row. Levels up to 99 show as they are, 100 and above as
// "99+".
Node panel() {
  return hbox()({
      {"name", "kills_streak"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}, {"bottom", S.KILLS_SCORE.BOTTOM_OFFSET}}),
      DBComponentGroup({{"name", "kss"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "KillsStreakStatusComponent"},
                        {"required_components", list("SelfComponent")},
                        {"numeric_indices", true}}),
      Visibility({{"visible", bind("kss[0].progress > 0 && kss[0].max_streak_lvl > 1")}}),
      DBContext({{"progress", bind("1 - kss[0].progress")}}),
      bar_part()({{"name", "left_bar"},
                  Pivot({{"x_value", 1}, {"y_value", 0}}),
                  Scale({{"x_value", -1}, {"y_value", 1}})}),
      bar_part()({{"name", "right_bar"}}),
      texture_rect({{"sprite", "/client_ext/sprites/battle/killstrike_skull.sprite"}})({
          {"name", "skull"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          IgnoreLayout(),
      }),
      hbox()({
          {"name", "level"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"left", 15}, {"vcenter", -1}}),
          IgnoreLayout(),
          text(small_text("x", Color::rgba(0xffffffb3)))({{"name", "x"}, Size({{"content", 1}})}),
          text(small_text(
              bind(
                  R"(if kss[0].current_streak_lvl > 99 then "99+" else kss[0].current_streak_lvl)"),
              COLOR.WHITE))({{"name", "value"}, Size({{"content", 1}})}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{PANEL_KEY, &panel};
}

}  // namespace ui::battle::kills_score
