/*
 * Builds the battle pass card as a button that stacks the picture card over the award label, with
 * the step badge laid over both outside that layout. Every value shown is a binding on `item`, so
 * the builders run without data and the node must sit where `item` is in scope. The step share is
 * kept as expression text because the progress bar needs it twice, once as a value and once inside
 * a comparison.
 */
#include "client_ext/ui/lobby/main/battle_pass_tile.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/lobby/base/badge_award.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

// A step that needs no coins has nothing to fill, rather than a division by zero.
const std::string kStepShare =
    "if item.currentStepCompletionChallengeCoins > 0 "
    "then item.challengeCoins / item.currentStepCompletionChallengeCoins else 0";

// The column starts from zero width and grows into what the spacer and the award leave, which is
// why the title may shrink to fit. With 30 coins of a 120-coin step the bar stands at 0.25; with 1
// of 200 the share is 0.005, not above 0.01, so `has_progress` is false. The brackets around the
// share matter there: without them the comparison would join the `else` branch, and the expression
// would yield the share itself instead of a truth value.
Node info_column() {
  const FontSpec coins_font{.face_set = FACE_SET_REGULAR, .size = 13};
  return vbox({{"static_spacing", 3}})({
      {"name", "info"},
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      Anchor({{"vcenter", 0}}),
      text({{"text", bind(R"(tr("combat_pass"))")},
            {"font", fonts.REGULAR},
            {"color", COLOR.WHITE},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "title"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
      }),
      text({{"text", bind(R"(tr("battle_pass_to_next_step"))")},
            {"font", fonts.REGULAR},
            {"color", COLOR.WHITE_ALPHA_075}})({
          {"name", "caption"},
          Size({{"content", 1}}),
      }),
      dark_theme.progress_bar({{"progress_color", D.ACCENT_BRIGHT},
                               {"progress", bind(kStepShare)},
                               {"has_progress", bind("(" + kStepShare + ") > 0.01")}})({
          {"name", "progress"},
          Size({{"hfixed", D.TILE_PROGRESS_LENGTH}, {"vmax_child", 1}}),
      }),
      hbox({{"static_spacing", 5}})({
          {"name", "coins"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          texture_rect({{"sprite", CHALLENGE_CURRENCY_SPRITE}})({
              {"name", "currency_icon"},
              Size({{"hfixed", 13}, {"vcross", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
          text({{"text", bind(R"(format("{:.0f}", item.challengeCoinsLeft))")},
                {"font", coins_font},
                {"color", COLOR.WHITE}})({
              {"name", "coins_left"},
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
      }),
  });
}

// Two pictures share the 44-point square, the item's drawn after the skin's. The item's margins
// leave it a box 40 points wide (44 - 2 - 2) and 16 high (44 - 12 - 16), in which it is fitted.
// `is_weapon_award` is given the field names as text, not their values: it supplies the expression
// that `trim` binds.
Node award() {
  return control()({
      {"name", "award"},
      Size({{"fixed", 44}}),
      Anchor({{"vcenter", 0}}),
      skin_thumbnail(
          {{"thumbnail_sprite", bind("item.currentAwardThumbnailPath")},
           {"holder_thumbnail_sprite", bind("item.currentAwardHolderThumbnailPath")},
           {"holder_thumbnail_mask_sprite", bind("item.currentAwardHolderThumbnailMaskPath")},
           {"skin_texture", bind("item.currentAwardSkinPath")},
           {"skin_texture_offset", bind("item.currentAwardSkinTextureOffset")},
           {"skin_texture_scale", bind("item.currentAwardSkinTextureScale")},
           {"skin_texture_params", bind("item.currentAwardSkinTextureParams")},
           {"size_policy", "parent"},
           {"cache_textures", true},
           {"trim", bind(awards::thumbnail::is_weapon_award("item.currentAwardType",
                                                            "item.currentAwardHolderType"))}})({
          {"name", "award_thumbnail"},
          Size({{"fill", 1}}),
      }),
      texture_rect(
          {{"sprite", bind("item.currentItemThumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "item_thumbnail"},
          Anchor({{"top", 12}, {"bottom", 16}, {"left", 2}, {"right", 2}}),
      }),
  });
}

// The spacer keeps the text off the step badge, whose inner half covers the card's first 50
// points: padding 10, spacer 25 and spacing 12 start the info column at 47. Changing the badge's
// width or offset means changing the spacer too.
Node card() {
  return texture_rect({{"sprite", BATTLE_PASS_BG_SPRITE}})({
      {"name", "card"},
      Size({{"hfill", 1}, {"vfixed", 90}}),
      hbox({{"static_padding", 10}, {"static_spacing", 12}})({
          {"name", "row"},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          Anchor({{"vcenter", 0}}),
          hspacer({{"length", 25}}),
          info_column(),
          award(),
      }),
  });
}

// Left out of the tile's column, or it would be stacked below the award label. Half of its 100
// points hangs over the left edge, and its 110 points of height, started 10 above the 90-point
// card, end 10 below it. The number shown is one less than `currentStep`: a value of 5 reads 4.
Node step_badge() {
  return texture_rect({{"sprite", BATTLE_PASS_STEP_BG_SPRITE}})({
      {"name", "level"},
      Size({{"hfixed", 100}, {"vfixed", 110}}),
      IgnoreLayout(),
      Anchor({{"left", -50}, {"top", -10}}),
      text({{"text", bind(R"(format("{:.0f}", item.currentStep - 1))")},
            {"font", fonts.H1_BOLD},
            {"color", COLOR.WHITE}})({
          {"name", "stage"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", bind("if item.currentStep >= 10 then -0.5 else 0")}, {"vcenter", 0}}),
      }),
  });
}

}  // namespace

// The label shows for unclaimed or potential awards but animates only for unclaimed ones, so
// potential awards alone give a still label. `eventName` travels with the tap to tell which battle
// pass was chosen, while the analytics record is the same for every tile.
Node battle_pass_tile() {
  return button()({
      {"name", "battle_pass_tile"},
      AutotestTag("active_battle_pass"),
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout(),
      EmitFlowEvent({{"name", "lobby.battle_pass"}, {"data", bind("{eventName: item.eventName}")}}),
      EmitFlowEvent({{"name", "analytics.banner_click"},
                     {"data", Record{{"banner", Record{{"path", "battle_pass"}}},
                                     {"shape", "rectangular"},
                                     {"size", "small"}}}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      card(),
      badge_award({{"state", bind(R"(if item.hasUnclaimedAwards then "animate" else "normal")")}})({
          {"name", "award_label"},
          Size({{"hfill", 1}}),
          Visibility({{"visible", bind("item.hasUnclaimedAwards || item.hasPotentialAwards")}}),
      }),
      step_badge(),
  });
}

namespace {
const PrototypeRegistration registration{BATTLE_PASS_TILE_KEY, &battle_pass_tile};
}  // namespace

}  // namespace ui::lobby::main
