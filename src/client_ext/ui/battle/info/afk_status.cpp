/*
 * Builds the inactivity overlay from two full-screen children, a countdown warning and a final
 * message, and registers it. The root binds `battle` once, and both children read their flags from
 * it. The root shows when either flag is set, and each child then tests its own, so a new child
 * needs its flag added to the root's condition as well.
 */
#include "client_ext/ui/battle/info/afk_status.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

using dark::D;

// Taken off both sides of the long messages: a parent 1000 wide leaves 800 for the text, whose
// height then follows its content.
constexpr double kTextSideInset = 100;

// Relies on the `battle` bound by afk_status(). The column takes its height from its children and
// is centred vertically, so a longer translated message grows it evenly up and down. The countdown
// is bound without any formatting, so its look depends on what the component supplies. Its text
// fills the timer sprite and is aligned to the middle, which keeps the digits centred as their
// width changes.
Node afk_warning() {
  return texture_rect({{"sprite", "/client_ext/sprites/battle/afk/afk-gradient.sprite"},
                       {"draw_mode", DrawMode.FIT}})({
      {"name", "afk_warning"},
      Size({{"fill", 1}}),
      Visibility({{"visible", bind("battle.player_afk_warning")}}),
      vbox({{"static_spacing", 20}})({
          {"name", "afk_warning_content"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"vcenter", 0}}),
          texture_rect({{"sprite", "/client_ext/sprites/battle/afk/afk-timer-bg.sprite"}})({
              Size({{"content", 1}}),
              Anchor({{"hcenter", 0}}),
              text({{"text", bind("battle.player_afk_warning_cd")},
                    {"font", fonts.H1_BOLD_BATTLE},
                    {"color", COLOR.WHITE},
                    {"use_fastpath", true},
                    {"material_path", MATERIALS.TEXTURE}})({
                  {"name", "afk_warning_timer"},
                  Size({{"fill", 1}}),
                  Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
              }),
          }),
          text({{"text", tr("battle_afk_warning")},
                {"font", fonts.H3_BOLD_BATTLE},
                {"color", COLOR.WHITE},
                {"use_fastpath", true},
                {"shadow_color", COLOR.BLACK_ALPHA_05},
                {"material_path", MATERIALS.TEXTURE}})({
              {"name", "afk_warning_msg"},
              Anchor({{"left", kTextSideInset}, {"right", kTextSideInset}}),
              Size({{"vcontent", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
          texture_rect({{"sprite", "/client_ext/sprites/battle/afk/afk-status.sprite"}})({
              Size({{"content", 1}}),
              Anchor({{"hcenter", 0}}),
          }),
      }),
  });
}

// Also reads the `battle` of the root. The gradient runs from black at the top to the accent
// colour at the bottom, and both it and the dark box fill the screen behind the text column. The
// title spans the full width; only the longer text below it keeps the side inset.
Node afk_msg() {
  return control()({
      {"name", "afk_msg"},
      Size({{"fill", 1}}),
      Visibility({{"visible", bind("battle.player_is_afk")}}),
      battle_color_rect()({
          {"name", "background"},
          Size({{"fill", 1}}),
          QuadGradient({{"t_color", COLOR.BLACK}, {"b_color", D.ACCENT_REGULAR}}),
      }),
      dark::box()({Size({{"fill", 1}})}),
      vbox({{"static_spacing", 20}})({
          {"name", "afk_msg_content"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"vcenter", 0}}),
          text({{"text", tr("battle_afk_title")},
                {"font", fonts.H2_BOLD_BATTLE},
                {"color", COLOR.WHITE},
                {"use_fastpath", true},
                {"material_path", MATERIALS.TEXTURE}})({
              {"name", "afk_title"},
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
          text({{"text", tr("battle_afk")},
                {"font", fonts.H3_BATTLE},
                {"color", D.ACCENT_REGULAR},
                {"use_fastpath", true},
                {"material_path", MATERIALS.TEXTURE}})({
              {"name", "afk_text"},
              Anchor({{"left", kTextSideInset}, {"right", kTextSideInset}}),
              Size({{"vcontent", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

}  // namespace

// Binds `battle` itself, so it can be mounted where no battle HUD provides that context. The outer
// condition is the "or" of the two children's conditions, which hides the whole overlay while
// neither flag is set.
Node afk_status() {
  return vbox()({
      {"name", "afk_status"},
      Size({{"fill", 1}}),
      DBComponentGroup({{"name", "battle"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "BattleStateInfoSingleComponent"}}),
      Visibility({{"visible", bind("battle.player_afk_warning || battle.player_is_afk")}}),
      // Both screens fill the whole: each is stepped out of the column so neither pushes the
      // other off screen.
      afk_warning()({IgnoreLayout()}),
      afk_msg()({IgnoreLayout()}),
  });
}

namespace {
// Registers the same function that is declared in the header, so lookup by key and a direct call
// build the same tree.
const PrototypeRegistration registration{AFK_STATUS_KEY, &afk_status};
}

}  // namespace ui::battle::info
