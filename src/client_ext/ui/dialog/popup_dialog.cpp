/*
 * Builds a modal dialog in one call: a dimming layer, then a box that stacks an upper bar, the
 * caller's rows and a bottom line. The box takes its height from those rows, and the props are
 * checked as they are read, with defaults filled in for the width and the close event.
 */
#include "client_ext/ui/dialog/popup_dialog.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::dialog {

using namespace prop_checks;

namespace {

constexpr std::string_view CLOSE_ICON = "/client_ext/sprites/common/close-btn.sprite";

}  // namespace

Node popup_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("dialog.popup_dialog", props, site);
  const Value& title = check.when_holds("title", text_or_key());
  // Resolved before the button is built, because the button's flow event takes it. A live binding
  // is accepted as well as a non-empty literal.
  const Value close_event =
      or_default(check.when_holds("close_event", non_empty_text().or_live()), "back");
  const Node close = button()({
      {"name", "close_btn"},
      AutotestTag("close_btn"),
      Size({{"hfixed", 60}, {"vfill", 1}}),
      Anchor({{"right", 0}, {"top", 0}}),
      EmitFlowEvent({{"name", close_event}}),
      EmitSoundEvent({{"name", SOUNDS.CLOSE}}),
      texture_rect({{"sprite", CLOSE_ICON}, {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Size({{"fill", 1}}),
      }),
  });
  // The frame fills the box but ignores layout, so it adds nothing to the summed height: body rows
  // of 200 points give 50 + 200 + 2 = 252. Without a title the upper bar keeps its fixed 50
  // points, which the close button fills.
  return modal_background()({
      color_rect({{"color", Color(0, 0, 0, 0.7)}})({{"name", "fade"}, Size({{"fill", 1}})}),
      vbox()({
          {"name", "box"},
          Size({{"hfixed", or_default(check.when_holds("width", number().or_live()), 600)},
                {"vchildren_sum", 1}}),
          Anchor({{"center", 0}}),
          kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
          texture_nine_patch_rect({{"sprite", OLD_DIALOG_FRAME}, {"cap", 16}})({
              {"name", "frame"},
              Size({{"fill", 1}}),
              IgnoreLayout(),
          }),
          control()({
              {"name", "upperbar"},
              Size({{"hfill", 1}, {"vfixed", 50}}),
              fif(title, text({{"text", title}, {"font", fonts.H2_BOLD}})({
                             {"name", "title"},
                             Size({{"content", 1}}),
                             Anchor({{"center", 0}}),
                         })),
              close,
          }),
          check.when_holds("body", body_rows()),
          color_rect({{"color", D.ACCENT_BRIGHT}})({
              {"name", "bottom_line"},
              Size({{"hfill", 1}, {"vfixed", 2}}),
          }),
      }),
  });
}

}  // namespace ui::dialog
