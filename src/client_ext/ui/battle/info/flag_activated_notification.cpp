/*
 * Builds the notice as a shared expandable band around two lines of text bound to the event. The
 * skirmish view's event repeater makes it by its key, and the animation starts on creation. Its
 * lifetime and animation come from the next-round notice's header, so a change there alters both
 * notices.
 */
#include "client_ext/ui/battle/info/flag_activated_notification.hpp"

#include <string>

#include "client_ext/ui/battle/info/respawn_in_next_round_notification.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/expandable_notification.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// `name` is both the node's name and the binding expression, so it must be a field that the
// notice's context provides.
Node line(const std::string& name, const FontSpec& font) {
  return text({{"text", bind(name)},
               {"font", font},
               {"color", COLOR.YELLOW},
               {"color_inherit", ColorInherit.MULTIPLY_ALPHA},
               {"use_fastpath", true},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

}  // namespace

// The lines fill a 500-wide column and the height grows with them. The fade is timed in the
// animation and the release by NOTICE_SECONDS, so the two have to be changed together.
Node flag_activated_notification() {
  return expandable_notification(
      {{"state", "visible"},
       {"content", vbox({{"static_padding", 10}, {"static_spacing", 10}, {"use_rtl", true}})({
                       {"name", "content"},
                       Size({{"hfixed", 500}, {"vchildren_sum", 1}}),
                       Anchor({{"vcenter", 0}}),
                       line("text", fonts.H1_BOLD_BATTLE),
                       line("hint", fonts.H2_BATTLE),
                   })}})({
      ActionRunner({{"trigger", Trigger.CREATION}, {"animation", AUTO_HIDE_ANIMATION}}),
      TimedRelease({{"seconds", NOTICE_SECONDS}}),
  });
}

namespace {
const PrototypeRegistration registration{FLAG_ACTIVATED_KEY, &flag_activated_notification};
}

}  // namespace ui::battle::info
