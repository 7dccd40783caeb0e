/*
 * Builds a modal invitation from a veil, a picture, two texts and two buttons, and hands the whole
 * to fade_dialog as its body. Both buttons close the dialog, and each also reports its own choice
 * as a flow event, so the logic behind them can tell confirming from cancelling.
 */
#include "client_ext/ui/lobby/main/rate_app.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

constexpr FontSpec kMessageFont{.face_set = FACE_SET_REGULAR, .size = 35, .bold = true};

// A line of text centred in a box 0.8 of the content's width and 70 points high.
Node text_box(std::string_view name, const Value& caption, const FontSpec& font) {
  // The share applies to the content, itself 0.8 of the dialog, so the box covers 0.8 * 0.8 = 0.64
  // of the dialog's width.
  return text({{"text", caption}, {"font", font}})({
      {"name", name},
      Size({{"hfill", 0.8}, {"vfixed", 70}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

// Takes the focus by itself as the dialog appears, next to a KeyboardInput node.
Node close_button() {
  return button()({
      {"name", "close_btn"},
      AutotestTag("close_btn"),
      Size({{"hfixed", 80}, {"vfixed", 80}}),
      Anchor({{"top", 0}, {"right", 0}}),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      texture_rect({{"sprite", RATE_APP_CLOSE_SPRITE}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
      EmitCloseDialog(),
      EmitFlowEvent({{"name", RATE_APP_CANCEL_EVENT}}),
      EmitBackFlowEvent({{"name", CLOSE_DIALOG_EVENT}}),
  });
}

// At 60 high and anchored at -30, half of the button reaches into the content. The description's
// box starts 70 above the same edge, which leaves 40 between them.
Node rate_button() {
  return std_bordered_button({{"text", tr("rate_app")}, {"font", fonts.H1_BOLD}})({
      {"name", "buy_btn"},
      AutotestTag("buy_btn"),
      Size({{"hfixed", 350}, {"vfixed", 60}}),
      // Astride the bottom edge of the content.
      Anchor({{"hcenter", 0}, {"bottom", -30}}),
      EmitFlowEvent({{"name", RATE_APP_CONFIRM_EVENT}}),
      EmitCloseDialog(),
      EmitBackFlowEvent({{"name", CLOSE_DIALOG_EVENT}}),
  });
}

}  // namespace

// Order matters among the children: the background comes before the buttons and texts, and the
// veil before the content, so that the later ones are drawn on top.
Node rate_app() {
  const Node content = control()({
      {"name", "content"},
      Size({{"fill", 0.8}}),
      Anchor({{"center", 0}}),
      texture_rect({{"sprite", RATE_APP_SPRITE}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      close_button(),
      text_box("message", tr("rate_app_message"), kMessageFont)({
          Anchor({{"top", 5}, {"hcenter", 0}}),
      }),
      text_box("description", tr("Rate_app_long_description"), fonts.H2)({
          Anchor({{"bottom", 70}, {"hcenter", 0}}),
      }),
      rate_button(),
  });
  return fade_dialog({
      {"body", control()({
                   {"name", "rate_app_dialog"},
                   AutotestTag("rate_app_dialog"),
                   Size({{"fill", 1}}),
                   color_rect({{"color", Color(0, 0, 0, 0.9)}})({
                       {"name", "veil"},
                       Size({{"fill", 1}}),
                   }),
                   content,
               })},
  });
}

namespace {
const PrototypeRegistration registration{RATE_APP_KEY, &rate_app};
}  // namespace

}  // namespace ui::lobby::main
