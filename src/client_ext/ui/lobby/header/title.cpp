/*
 * Builds the frames and texts of the screen titles shown in the header. text_title checks its text
 * and hands it to content_title, which puts it beside the back slot in a dark box.
 * sidemenu_text_title shares the text and the padded row but draws its own clipped frame without a
 * back slot.
 */
#include "client_ext/ui/lobby/header/title.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::title {

using namespace prop_checks;
using dark::D;

namespace {

// How far the frame and the back slot's band reach past the title's left edge: under the side
// menu's frame, so that no gap shows between them.
constexpr double kReach = 150;
constexpr double kContentPadding = 22;

// Sized by its content with wrapping off, so the title stays on one line and its width sets that
// of the frame.
Node title_text(const Value& text_value) {
  return text({{"text", text_value}, {"font", fonts.H2}, {"word_wrap", false}})({
      {"name", "title_text"},
      Size({{"content", 1}}),
      Align({{"align", Alignment.MIDDLE}}),
      Anchor({{"vcenter", 0}}),
  });
}

Node content_row(const Value& content) {
  return hbox({{"static_padding", kContentPadding}})({
      {"name", "title_content"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      content,
  });
}

// The slot's width is that of its last child, so "back_holder" has to stay behind the band. The
// band is anchored from 150 points left of the slot to its right edge and adds nothing to the
// width.
Node back_slot() {
  return control()({
      {"name", "back_slot"},
      Size({{"hlast_child", 1}, {"vfill", 1}}),
      color_rect({{"color", D.BOX_NORMAL_BG}})({
          {"name", "back_band"},
          Anchor({{"top", D.BOX_CONTENT_SPACING},
                  {"bottom", D.BOX_BORDER_PADDING},
                  {"left", -kReach},
                  {"right", 0}}),
      }),
      hbox()({
          {"name", "back_holder"},
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          control()({
              {"name", BACK_HOLDER},
              Size({{"hchildren_sum", 1}, {"vfill", 1}}),
              FlowViewHolder({{"name", BACK_HOLDER}, {"inject_mode", FlowViewInjectMode.STACK}}),
          }),
      }),
  });
}

}  // namespace

// The box ignores layout, so its reach to the left doesn't widen the title or push the row aside.
Node content_title(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "title"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      dark::box()({
          IgnoreLayout(),
          Anchor({{"top", -1}, {"left", -kReach}, {"right", 0}, {"bottom", 0}}),
      }),
      hbox({{"static_spacing", D.BOX_CONTENT_SPACING}, {"static_padding", D.BOX_BORDER_PADDING}})({
          {"name", "title_row"},
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          back_slot(),
          content_row(props["content"]),
      }),
  });
}

// The caller's `site` is passed on, so the inner call is traced to the same place as this one.
Node text_title(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("text_title", props, site);
  return content_title({{"content", title_text(check.when_holds("text", shown_value()))}}, site);
}

Node sidemenu_text_title(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("sidemenu_text_title", props, site);
  // The frame moves left by the box's spacing and both border lines; the clip, starting half a
  // point in, cuts that edge away.
  const double shift = D.BOX_CONTENT_SPACING + 2 * D.BOX_BORDER_WIDTH;
  // The clip is on the outer control, which stays in place while the frame inside moves. Box and
  // text are both children of that frame, so they shift together. On one control, clip and shift
  // would move as one and the left edge would stay visible.
  return control()({
      {"name", "title"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      Anchor({{"left", 0.5}}),
      Clip(),
      control()({
          {"name", "title_frame"},
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          Anchor({{"left", -shift}}),
          dark::box()({
              IgnoreLayout(),
              Anchor({{"top", -1}, {"left", 0}, {"right", 0}, {"bottom", 0}}),
          }),
          hbox({{"static_spacing", D.BOX_CONTENT_SPACING},
                {"static_padding", D.BOX_BORDER_PADDING}})({
              {"name", "title_row"},
              Size({{"hchildren_sum", 1}, {"vfill", 1}}),
              content_row(title_text(check.when_holds("text", shown_value()))),
          }),
      }),
  });
}

}  // namespace ui::lobby::title
