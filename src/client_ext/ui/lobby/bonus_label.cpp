/*
 * Assembles the bonus tags from shared parts: a frame of fixed height, a coloured body with text
 * and icon, and a triangle that slants one end. The order of body and triangle in the row decides
 * which end is slanted. The squad bonus is a plain row that shares just the icon with them.
 */
#include "client_ext/ui/lobby/bonus_label.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::bonus_label {

namespace {

// Height of the frame; body and triangle fill it, so changing it here resizes whole tags.
constexpr double kTagHeight = 24;

Node xp_icon() {
  return texture_rect({{"sprite", XP_ICON}, {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}})({
      {"name", "xp_icon"},
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
  });
}

// The orange body: the text and the icon, 5 points apart and 5 in from its ends.
Node tag_body(const Value& caption) {
  // The width follows the content: a text of 40 and an icon of 20 give 5 + 40 + 5 + 20 + 5 = 75.
  return hbox({{"static_spacing", 5}, {"static_padding", 5}})({
      {"name", "tag_body"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      ColorRect({{"color", BADGE_COLOR}}),
      text({{"text", caption},
            {"font", fonts.REGULAR_BOLD},
            {"fitting", TextFitting.REDUCE},
            {"word_wrap", false}})({
          {"name", "tag_text"},
          Size({{"hcontent", 1}, {"vfill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      xp_icon(),
  });
}

// The slanted end: a triangle of the three corners given as fractions of its box.
Node tag_end(Vec2 a, Vec2 b, Vec2 c) {
  // The box is 10 wide and as high as the tag, so at 24 points the corner (1, 1) lies at (10, 24).
  // It uses the body's colour so that the two read as one shape.
  return color_polygon({{"points", list(a, b, c)}, {"color", BADGE_COLOR}})({
      {"name", "tag_end"},
      Size({{"hfixed", 10}, {"vfill", 1}}),
  });
}

// No spacing, as a gap would part the triangle from the body.
Node row(const Value& first, const Value& second) {
  return hbox()({
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      first,
      second,
  });
}

// Takes its width from its widest child, so callers need to give no width.
Node tag(std::string_view name) {
  return control()({
      {"name", name},
      Size({{"hmax_child", 1}, {"vfixed", kTagHeight}}),
  });
}

}  // namespace

Node label(const Record&, const Site& site) {
  TraceScope frame(site);
  // The triangle's upright side is on the left, x = 0, where it meets the body.
  return tag("bonus_label")({
      Anchor({{"vcenter", 0}}),
      row(tag_body("+5%"), tag_end({0, 0}, {1, 0}, {0, 1})),
  });
}

Node item_bonus(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Mirrored: the upright side is at x = 1 and the triangle comes first, so it meets the body on
  // its right.
  return tag("item_bonus")({
      Visibility({{"visible", props["visible"]}}),
      row(tag_end({0, 0}, {1, 1}, {1, 0}), tag_body(props["text"])),
  });
}

Node bonus_title(const Record& props, const Site& site) {
  TraceScope frame(site);
  return tag("account_bonus")({
      Visibility({{"visible", props["visible"]}}),
      ColorRect({{"color", BADGE_COLOR}}),
      tag_body(props["text"]),
  });
}

Node squad_bonus(const Record&, const Site& site) {
  TraceScope frame(site);
  // Does not go through `tag`, so its height follows the taller of text and icon instead of 24
  // points.
  return hbox({{"static_spacing", 5}})({
      {"name", "squad_bonus"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      text({{"text", bind(R"(tr("squad_game"))")}, {"font", fonts.H3}})({
          {"name", "squad_game"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", bind(R"(tr("+5%"))")}, {"font", fonts.H3}, {"color", COLOR.YELLOW}})({
          {"name", "bonus"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      xp_icon(),
  });
}

}  // namespace ui::lobby::bonus_label
