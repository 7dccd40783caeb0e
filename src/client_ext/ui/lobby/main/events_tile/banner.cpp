/*
 * Builds a clickable box holding a clipped picture with a title over it. The caller decides
 * through `visible` when it shows; the node itself looks at no event data.
 */
#include "client_ext/ui/lobby/main/events_tile/banner.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::main::events_tile {

using namespace prop_checks;

// `visible` may be a plain flag or a live binding. It is required, so the empty record that
// `props` defaults to does not pass the check.
Node banner(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("events_tile.banner", props, site);
  const Value& visible = check.required("visible", flag().or_live());
  // The box itself is the button, so the picture and the title need no events of their own. The
  // holder clips its content inside the border padding, so a picture drawn larger than the holder
  // cannot cover the box's frame.
  return dark_theme.box_with_sidelines()({
      {"name", "no_events"},
      AutotestTag("no_events"),
      Size({{"hfill", 1}, {"vfixed", 280}}),
      Visibility({{"visible", visible}}),
      Button(),
      EmitFlowEvent({{"name", "lobby.events"}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      control()({
          {"name", "picture_holder"},
          Anchor({{"fill", D.BOX_BORDER_PADDING}}),
          Clip(),
          texture_rect({{"sprite", NO_EVENTS_SPRITE},
                        {"draw_mode", DrawMode.FILL},
                        {"align", Alignment.CENTER | Alignment.TOP}})({
              {"name", "picture"},
              Size({{"fill", 1}}),
          }),
          text({{"text", bind(R"(tr("events_title"))")},
                {"font", fonts.REGULAR},
                {"color", D.ACCENT_BRIGHT},
                {"shadow_color", COLOR.BLACK_ALPHA_05}})({
              {"name", "title"},
              Size({{"content", 1}}),
              Anchor({{"left", 12}, {"bottom", 8}}),
          }),
      }),
  });
}

}  // namespace ui::lobby::main::events_tile
