/*
 * Declares one achievement badge: a control of 120 by 180 with a picture and a title, registered
 * under the key that the overlay's repeater names. The bindings `achievement_type` and
 * `achievement_title` read the event's fields, so they must match the keys of the overlay's
 * `field_map`. The state list supplies `text_color` to the title.
 */
#include "client_ext/ui/battle/achievement_notifications/notification.hpp"

#include "client_ext/ui/battle/achievement_notifications/overlay.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::achievement_notifications {

namespace {

constexpr std::string_view ANIMATION =
    "/client_ext/ui/battle/achievement_notifications/transition.act";
constexpr std::string_view ANIMATION_TO_SHOWN =
    "/client_ext/ui/battle/achievement_notifications/transition_to_0.act";

Node picture() {
  return control()({
      {"name", "picture"},
      Anchor({{"center", 0}}),
      AchievementHook({{"achievement_type", bind("achievement_type")}}),
      MoveToLayer({{"layer", "particles_layer"}}),
  });
}

// `text_color` is a state variable, so this text needs a state holder above it whose entries
// define that name; notification() provides one.
Node title() {
  return text({{"text", bind("achievement_title")},
               {"font", S.DAMAGE_NOTIFICATIONS.FONT},
               {"color", state_var("text_color")},
               {"word_wrap", false},
               {"use_fastpath", true},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "title"},
      Size({{"fill", 1}}),
      Anchor({{"bottom", 0}}),
      Align({{"align", Alignment.CENTER | Alignment.BOTTOM}}),
  });
}

}  // namespace

// Both entries are transparent: the title's colour comes from the animation files alone.
Node notification() {
  // The state names are plain texts repeated in the holder, the list, the transition and the
  // replay, so a rename must reach all of them. The replay goes from "hidden" to "shown", the
  // state that ANIMATION_TO_SHOWN is given for.
  return control()({
      {"name", "achievement_notification"},
      Size({{"hfixed", 120}, {"vfixed", 180}}),
      TimedRelease({{"seconds", 4.0}}),
      StateHolder({
          {"state", "hidden"},
          StateList({
              {"hidden", StateEntry({{"text_color", COLOR.TRANSPARENT_WHITE}})},
              {"shown", StateEntry({{"text_color", COLOR.TRANSPARENT_WHITE}})},
              StateTransition({{"animation", ANIMATION}}),
              StateTransition({{"to", "shown"}, {"animation", ANIMATION_TO_SHOWN}}),
          }),
      }),
      StateReplay({{"previous", "hidden"}, {"state", "shown"}}),
      picture(),
      title(),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_KEY, &notification};
}

}  // namespace ui::battle::achievement_notifications
