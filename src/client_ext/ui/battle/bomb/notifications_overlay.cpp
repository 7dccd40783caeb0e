/*
 * Builds a control that fills its parent, attaches the `bomb_info` component group to it and hangs
 * three banners beneath it through one shared helper. Each banner receives two expression strings,
 * one deciding when it shows and one choosing its wording. Both read the same enum field of the
 * group, so a change to one string has to be matched in the other.
 */
#include "client_ext/ui/battle/bomb/notifications_overlay.hpp"

#include <string>
#include <string_view>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::bomb {

namespace {

// `visible` and `text_expression` are expression source, not finished text, and they read names
// that a parent must put in scope. The label's name is derived from the banner's:
// "bomb_rules_hint" gives "bomb_rules_hint_text".
Node banner(std::string_view name, double offset, const std::string& visible,
            const std::string& text_expression) {
  return control()({
      {"name", name},
      Size({{"hfixed", 400}, {"vfixed", 100}}),
      Anchor({{"hcenter", 0}, {"vcenter", offset}}),
      Visibility({{"visible", bind(visible)}}),
      // On a control of its own, so that the background's alpha does not fade the text.
      color_rect({{"color", COLOR.WHITE_ALPHA_02}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      text({{"text", bind(text_expression)},
            {"font", fonts.H2_BATTLE},
            {"color", COLOR.BLACK},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", std::string(name) + "_text"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace

Node notifications_overlay() {
  // Banners are 100 high, so centres at -80 and -200 leave a gap of 20 between the hint and the
  // row above it. The other two banners share -200 and therefore the same spot. Their texts have
  // two branches, so a further enum value would fall into the `else` wording.
  return control()({
      {"name", "bomb_notifications"},
      Anchor({{"fill", 0}}),
      DBComponentGroup({{"name", "bomb_info"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "BombInfoSingleComponent"}}),
      banner("bomb_rules_hint", -80, "bomb_info.bomb_hint != BombInfoHintType.NONE",
             "if bomb_info.bomb_hint == BombInfoHintType.PLANT then tr(\"bomb_rules_plant\") "
             "else if bomb_info.bomb_hint == BombInfoHintType.DEFUSE "
             "then tr(\"bomb_rules_defuse\") else tr(\"error\")"),
      banner("bomb_picked_up_notification", -200,
             "bomb_info.bomb_picked_up_notification != BombPickedUpNotificationType.NONE",
             "if bomb_info.bomb_picked_up_notification == BombPickedUpNotificationType.BY_ME "
             "then tr(\"bomb_notification_picked_up_by_you\") "
             "else tr(\"bomb_notification_picked_up_by_teammates\")"),
      banner("bomb_planted_or_defused_notification", -200,
             "bomb_info.bomb_action_notification != BombActionNotificationType.NONE",
             "if bomb_info.bomb_action_notification == BombActionNotificationType.PLANTED "
             "then tr(\"bomb_notification_planted\") else tr(\"bomb_notification_defused\")"),
  });
}

}  // namespace ui::battle::bomb
