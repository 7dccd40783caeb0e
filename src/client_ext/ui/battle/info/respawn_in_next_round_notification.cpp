/*
 * Builds a one-line notice inside the shared expandable band, with an animation started on
 * creation and a timed release. The info panel makes it by key when the player dies, having
 * already checked the round and respawn conditions, so nothing is tested here.
 */
#include "client_ext/ui/battle/info/respawn_in_next_round_notification.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/expandable_notification.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

// The width follows the translated text and the height is fixed at 30, so a longer translation
// widens the band instead of wrapping into a second line.
Node respawn_in_next_round_notification() {
  return expandable_notification(
      {{"state", "visible"},
       {"content", hbox({{"static_padding", 10}, {"use_rtl", true}})({
                       {"name", "content"},
                       Size({{"hchildren_sum", 1}, {"vfixed", 30}}),
                       text({{"text", tr("battle_respawn_in_next_round")},
                             {"font", fonts.H3_BATTLE},
                             {"color", COLOR.WHITE},
                             {"color_inherit", ColorInherit.MULTIPLY_ALPHA},
                             {"use_fastpath", true},
                             {"shadow_color", COLOR.BLACK_ALPHA_05},
                             {"material_path", MATERIALS.TEXTURE}})({
                           {"name", "text"},
                           Size({{"hcontent", 1}, {"vfill", 1}}),
                           Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                       }),
                   })}})({
      ActionRunner({{"trigger", Trigger.CREATION}, {"animation", AUTO_HIDE_ANIMATION}}),
      TimedRelease({{"seconds", NOTICE_SECONDS}}),
  });
}

namespace {
// The panel writes this key into a bound expression, so it is looked up by name at run time.
const PrototypeRegistration registration{RESPAWN_IN_NEXT_ROUND_KEY,
                                         &respawn_in_next_round_notification};
}

}  // namespace ui::battle::info
