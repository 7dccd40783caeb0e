/*
 * Draws the pointers and the marker of the description pages. The one-tip tooltips share one
 * construction: tooltip() takes its size from the tip alone, and pointer() hangs the label and its
 * line from a corner of that tip, so long texts never change the space a tooltip takes in a
 * layout. The bottom tooltip repeats that scheme by hand because it has two tips and a broken
 * line.
 */
#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::game_mode_overlay {

namespace {

// Between the tip and the line, and between the box and the label.
constexpr double kInset = 0.5;
// Thickness of the line. Its negative also serves as the `bottom` offset of pointers hung from a
// tip's top edge, so that the line, and not the label, overlaps the tip.
constexpr double kLine = 2;
// Used twice in tooltip_bottom, as the width of the pair of tips and as the gap in the line above
// them; the two must stay equal for the line to break right over the tips.
constexpr double kBottomGap = 47;

Node label(const Record& props) {
  return text({{"text", props["text"]},
               {"font", fonts.REGULAR_BATTLE},
               {"material_path", MATERIALS.TEXTURE},
               {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
      {"name", "label"},
      Size({{"content", 1}}),
  });
}

// The caller gives the whole size: a fixed thickness under a label, or a share of a row in
// tooltip_bottom.
Node line(const Record& sizing) {
  return control()({
      {"name", "line"},
      sizing,
      ColorRect({{"color", COLOR.WHITE}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
  });
}

// `mirror` is added among the children as it is; the empty default leaves the tip unflipped.
Node tip(const Record& mirror = {}) {
  return texture_rect({{"sprite", TIP_SPRITE}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
      {"name", "tip"},
      Size({{"content", 1}}),
      mirror,
  });
}

// A mirror keeps the tip where it stands, drawn flipped there.
Record mirrored(Vec2 pivot, Vec2 scale) {
  // The pivot is 1 on the axis whose scale is -1: {1, 0} goes with {-1, 1} for left to right, {0,
  // 1} with {1, -1} for top to bottom.
  return {Pivot({{"pivot", pivot}}), Scale({{"scale", scale}})};
}

// The label on its line, hanging from a point of the tip: a control of no size at that point
// (`at`), the label above the line placed against it by `hang`.
Node pointer(const Record& props, const Record& at, const Record& hang) {
  // The label must stay the first child: the column takes its width from it, and the line then
  // fills that width, which is what makes the line as long as the text.
  return control()({
      {"name", "hanger"},
      Size({{"fixed", 0}}),
      Anchor(at),
      vbox()({
          {"name", "pointer"},
          Size({{"hfirst_child", 1}, {"vchildren_sum", 1}}),
          Anchor(hang),
          label(props),
          line({Size({{"hfill", 1}, {"vfixed", kLine}})}),
      }),
  });
}

// The tip goes in first because the root is sized by its first child; swapping the two would size
// the tooltip by the empty hanger.
Node tooltip(const Site& site, Node tip_node, Node hanging) {
  TraceScope frame(site);
  return control()({
      {"name", "tooltip"},
      Size({{"first_child", 1}}),
      std::move(tip_node),
      std::move(hanging),
  });
}

}  // namespace

// The tint set by Colorize reaches the fill through MULTIPLY, while the outline overwrites it and
// so stays white. The outline comes after the fill to lie over it.
Node marker(const Record& props, const Site& site) {
  TraceScope frame(site);
  const auto image = [](std::string_view name, int frame_index, const EnumValue& inherit) {
    return texture_rect({{"sprite", MARKER_SPRITE},
                         {"frame", frame_index},
                         {"color", COLOR.WHITE},
                         {"color_inherit", inherit}})({
        {"name", name},
        Size({{"content", 0.9}}),
        Anchor({{"center", 0}}),
    });
  };
  return control()({
      {"name", "marker"},
      Size({{"max_child", 1}}),
      Colorize({{"color", props["color"]}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      image("fill", 0, ColorInherit.MULTIPLY),
      image("outline", 1, ColorInherit.OVERWRITE),
  });
}

// The pointer's right edge sits on the hanger, so it grows to the left. With the inset of 0.5 and
// the offset of -2, the line covers 0.5 to 2.5 points below the tip's top.
Node tooltip_left(const Record& props, const Site& site) {
  return tooltip(
      site, tip(),
      pointer(props, {{"left", kInset}, {"top", kInset}}, {{"right", 0}, {"bottom", -kLine}}));
}

Node tooltip_left_down(const Record& props, const Site& site) {
  return tooltip(
      site, tip(mirrored({0, 1}, {1, -1})),
      pointer(props, {{"left", kInset}, {"bottom", kInset}}, {{"right", 0}, {"bottom", 0}}));
}

Node tooltip_right(const Record& props, const Site& site) {
  return tooltip(
      site, tip(mirrored({1, 0}, {-1, 1})),
      pointer(props, {{"right", kInset}, {"top", kInset}}, {{"left", 0}, {"bottom", -kLine}}));
}

// The line is as wide as the label, less the gap: a label 147 points wide leaves 100, which is 50
// for each half. A label no wider than 47 points leaves nothing for the halves.
Node tooltip_bottom(const Record& props, const Site& site) {
  TraceScope frame(site);
  // A zero base width with the layout hint lets the two halves share what the spacer leaves of the
  // row.
  const auto half = [] { return line({Size({{"hfixed", 0}, {"vfill", 1}}), LinearLayoutHint()}); };
  return control()({
      {"name", "tooltip"},
      Size({{"first_child", 1}}),
      control()({
          {"name", "tips"},
          Size({{"hfixed", kBottomGap}, {"vfirst_child", 1}}),
          tip()({Anchor({{"left", 0}})}),
          tip(mirrored({1, 0}, {-1, 1}))({Anchor({{"right", 0}})}),
      }),
      control()({
          {"name", "hanger"},
          Size({{"fixed", 0}}),
          Anchor({{"hcenter", 0}, {"top", kInset}}),
          vbox()({
              {"name", "pointer"},
              Size({{"hfirst_child", 1}, {"vchildren_sum", 1}}),
              Anchor({{"hcenter", 0}, {"bottom", -kLine}}),
              label(props),
              hbox()({
                  {"name", "lines"},
                  Size({{"hfill", 1}, {"vfixed", kLine}}),
                  half(),
                  hspacer({{"length", kBottomGap}}),
                  half(),
              }),
          }),
      }),
  });
}

}  // namespace ui::battle::game_mode_overlay
