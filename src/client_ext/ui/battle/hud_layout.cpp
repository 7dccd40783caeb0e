/*
 * Writes the binding texts through which widgets read their size, tint and position from the `hud`
 * context. Literal ids are checked and quoted, while ids that come from data are pasted in as
 * expressions with a guard for the time the widget is hidden. Nothing is looked up here: the
 * functions only build text, and the bindings evaluate it later.
 */
#include "client_ext/ui/battle/hud_layout.hpp"

#include <stdexcept>
#include <string>

#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::hud_layout {

namespace {

// The id goes into binding texts, so only what a layout id may hold gets there.
std::string checked(std::string_view id) {
  // The empty id needs its own test, because `find_first_not_of` finds nothing wrong in an empty
  // text. "minimap" passes; "Minimap" and "mini-map" throw.
  const bool fine = !id.empty() && id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") ==
                                       std::string_view::npos;
  if (!fine)
    throw std::invalid_argument(
        "a HUD layout id is lower-case letters, digits and underscores, got \"" + std::string(id) +
        "\"");
  return std::string(id);
}

// `id_arg` is pasted as it stands, so the caller decides what it is: with quotes it is a literal
// id, without them an expression.
std::string lookup(std::string_view fn, const std::string& id_arg) {
  return "hud." + std::string(fn) + "(hud.layout_descr, hud.layout_state, " + id_arg + ")";
}

Value literal_lookup(std::string_view fn, std::string_view id) {
  return bind(lookup(fn, "\"" + checked(id) + "\""));
}

Value data_lookup(std::string_view fn, std::string_view id_expr, std::string_view shown_expr,
                  std::string_view zero) {
  // With "item.layout_id" and "item.visible" a size becomes "if item.visible then
  // hud.get_size(hud.layout_descr, hud.layout_state, item.layout_id) else [0, 0]". The guard keeps
  // the lookup from running with the id of a hidden item. Neither expression is checked, so they
  // must come from code.
  return bind("if " + std::string(shown_expr) + " then " + lookup(fn, std::string(id_expr)) +
              " else " + std::string(zero));
}

}  // namespace

Value size(std::string_view id) {
  return literal_lookup("get_size", id);
}

Value diam(std::string_view id) {
  return literal_lookup("get_diam", id);
}

Value color(std::string_view id) {
  return literal_lookup("get_color", id);
}

Node position(std::string_view id) {
  // The id becomes part of a dotted path here, so a dot or space in it would change the path's
  // meaning; `checked` rules both out. The position comes from the player's layout, the anchors
  // from the description.
  const std::string at = checked(id);
  return Position({{"position", bind("hud.layout_state.controls." + at + ".position")},
                   {"x_anchor", bind("hud.layout_descr.controls." + at + ".x_anchor")},
                   {"y_anchor", bind("hud.layout_descr.controls." + at + ".y_anchor")}});
}

List placement(std::string_view id) {
  return list(Size({{"fixed_vec", size(id)}}), Colorize({{"color", color(id)}}), position(id));
}

Value size_of(std::string_view id_expr, std::string_view shown_expr) {
  return data_lookup("get_size", id_expr, shown_expr, "[0, 0]");
}

// The fallback must have as many numbers as the real value: four for a colour, two for a size.
Value color_of(std::string_view id_expr, std::string_view shown_expr) {
  return data_lookup("get_color", id_expr, shown_expr, "[0, 0, 0, 0]");
}

Node position_of(std::string_view id_expr, std::string_view shown_expr) {
  // All three bindings repeat the guard, since each is evaluated on its own. The id is an
  // expression, so it indexes `controls` in brackets instead of following a dot.
  const std::string when = "if " + std::string(shown_expr) + " then ";
  const std::string entry = "hud.layout_descr.controls[" + std::string(id_expr) + "].";
  return Position({{"position", bind(when + "hud.layout_state.controls[" + std::string(id_expr) +
                                     "].position else [0, 0]")},
                   {"x_anchor", bind(when + entry + "x_anchor else PositionAnchor.LEADING")},
                   {"y_anchor", bind(when + entry + "y_anchor else PositionAnchor.LEADING")}});
}

// Returns plain text, not a binding, so a caller can put it inside a larger expression, such as
// half the diameter, and bind the whole once.
std::string diam_text(std::string_view id) {
  return lookup("get_diam", "\"" + checked(id) + "\"");
}

}  // namespace ui::battle::hud_layout
