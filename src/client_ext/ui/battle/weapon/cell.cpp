/*
 * Builds one weapon cell as a tree of nodes and registers the builder under a key, so that a list
 * can create cells by that key. Data goes from the bindings in the prototype into the props of the
 * inner weapon control, and from there into small helpers that return an empty value when their
 * part is not wanted. Colours take a second route: a state holder turns the cell's state into
 * variables, and the background, picture and ammunition labels read those variables by name.
 * Writer and readers share these names as plain strings, so they have to change together.
 */
#include "client_ext/ui/battle/weapon/cell.hpp"

#include <numbers>

#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::weapon {

using namespace prop_checks;

namespace {

// Translates the state into the four variables that the rest of the cell reads with state_var.
// Picture and both ammunition labels share one colour per state, while the background goes from
// faint black to the selection colour. An absent `state` counts as "normal". No transition is
// listed between the two entries.
Node cell_states(const Record& props) {
  const Value& normal = props["normal_color"];
  const Value& selected = props["selected_color"];
  return StateHolder({
      {"state", or_default(props["state"], "normal")},
      StateList({
          {"normal", StateEntry({{"bg_color", COLOR.BLACK_ALPHA_025},
                                 {"weapon_color", normal},
                                 {"text1_color", normal},
                                 {"text2_color", normal}})},
          {"selected", StateEntry({{"bg_color", props["selection_color"]},
                                   {"weapon_color", selected},
                                   {"text1_color", selected},
                                   {"text2_color", selected}})},
      }),
  });
}

// A text without a font, or a font without a text, counts as no label. The test runs once, while
// the tree is built.
bool has_label(const Record& props, std::string_view text, std::string_view font) {
  return present(props[text]) && present(props[font]);
}

// The picture has no colours of its own: `weapon_color` is multiplied into it, so it changes with
// the cell's state.
Value picture(const Record& props) {
  if (!present(props["icon_sprite"])) return {};
  return control()({
      {"name", "picture"},
      Size({{"hfill", 1}, {"vfill", 0.8}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      TextureRect({{"sprite", props["icon_sprite"]},
                   {"atlas", BATTLE_ATLAS},
                   {"frame", or_default(props["icon_frame"], 0)},
                   {"color", state_var("weapon_color")},
                   {"color_inherit", ColorInherit.MULTIPLY}}),
  });
}

// The width follows the text, so the stock label beside it moves as the loaded count gains or
// loses digits.
Value ammo_label(const Record& props) {
  if (!has_label(props, "ammo_text", "ammo_font")) return {};
  return label({{"font", props["ammo_font"]},
                {"text", props["ammo_text"]},
                {"color", state_var("text1_color")},
                {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", "ammo"},
      Align({{"align", Alignment.LEFT | Alignment.BOTTOM}}),
      Size({{"hcontent", 1}, {"vfill", 1}}),
      Anchor({{"bottom", 0}}),
  });
}

// Starts from a width of 0 and, through the grow hint, takes the width that the ammo label leaves
// in the row. It therefore has to sit in a linear layout such as the hbox of weapon_cell.
Value stock_label(const Record& props) {
  if (!has_label(props, "stock_text", "stock_font")) return {};
  return label({{"font", props["stock_font"]},
                {"text", props["stock_text"]},
                {"color", state_var("text2_color")},
                {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", "stock"},
      Align({{"align", Alignment.LEFT | Alignment.BOTTOM}}),
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      Anchor({{"bottom", 2}}),
  });
}

// Passes no colour, so unlike the other two labels the title does not follow the cell's state.
Value title_label(const Record& props) {
  if (!has_label(props, "title_text", "title_font")) return {};
  return label({{"font", props["title_font"]}, {"text", props["title_text"]}})({
      {"name", "title"},
      Size({{"content", 1}}),
      Anchor({{"bottom", 1}, {"right", 4}}),
      Align({{"align", Alignment.RIGHT | Alignment.BOTTOM}}),
  });
}

// The inset of minus half the height puts the middle of the arrow on the edge: with `h` 10 the
// inset is -5, and five points lie on either side. The sprite is used as it is at the top, so only
// the bottom arrow needs an angle.
Node arrow(double w, double h, bool bottom) {
  return texture_rect({{"sprite", SELECTION_ARROW},
                       {"atlas", BATTLE_ATLAS},
                       {"color", S.WEAPON_PANEL.SELECTION_ICON_COLOR}})({
      {"name", std::string_view(bottom ? "bottom_arrow" : "top_arrow")},
      Size({{"hfixed", w}, {"vfixed", h}}),
      bottom ? Anchor({{"hcenter", 0}, {"bottom", -h / 2}})
             : Anchor({{"hcenter", 0}, {"top", -h / 2}}),
      bottom ? Value(Angle({{"angle", std::numbers::pi}})) : Value(),
  });
}

Node border(std::string_view name, const Record& size, const Record& anchors) {
  return battle_color_rect({{"color", S.WEAPON_PANEL.SELECTION_BORDER_COLOR}})({
      {"name", name},
      Size(size),
      Anchor(anchors),
  });
}

}  // namespace

// Copies just the four listed props, so another text option has no effect until its key joins the
// list. The fast path and the material are fixed here, and callers cannot override them.
Node label(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record text_props{{"use_fastpath", true}, {"material_path", MATERIALS.TEXTURE}};
  for (const char* key : {"font", "text", "color", "color_inherit"})
    text_props.set(key, props[key]);
  return control()({
      {"name", "label"},
      Text(text_props),
  });
}

Node selection(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("selection", props, site);
  // The icon sizes must be plain numbers, not bindings: they are read at once, because arrow()
  // computes its offset from the height while the tree is built.
  const double w =
      or_default(check.when_holds("icon_width", number()), S.WEAPON_PANEL.SELECTION_ICON_WIDTH)
          .number();
  const double h =
      or_default(check.when_holds("icon_height", number()), S.WEAPON_PANEL.SELECTION_ICON_HEIGHT)
          .number();
  const double line = S.WEAPON_PANEL.SELECTION_BORDER;
  return control()({
      {"name", "selection"},
      Size({{"fill", 1}}),
      present(props["visible"]) ? Value(Visibility({{"visible", props["visible"]}})) : Value(),
      border("top_line", {{"hfill", 1}, {"vfixed", line}}, {{"top", 0}}),
      border("bottom_line", {{"hfill", 1}, {"vfixed", line}}, {{"bottom", 0}}),
      border("left_line", {{"hfixed", line}, {"vfill", 1}}, {{"left", 0}}),
      border("right_line", {{"hfixed", line}, {"vfill", 1}}, {{"right", 0}}),
      arrow(w, h, false),
      arrow(w, h, true),
  });
}

Node weapon_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("weapon_cell", props, site);
  // The results of these checks are not kept; cell_states reads the same three props again. A
  // bound colour passes as well as a fixed one.
  check.required("normal_color", color().or_live());
  check.required("selected_color", color().or_live());
  check.required("selection_color", color().or_live());
  // The ammunition labels sit together in an hbox because the stock label's grow hint needs a row
  // to share out. Picture and title are anchored or aligned on their own, so leaving out either
  // does not move the rest.
  return control()({
      {"name", "weapon"},
      AutotestTag(bind("item.layout_id")),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      Button({{"event_mode", ButtonEventMode.ON_PRESS}}),
      EmitExternalAction({{"world_name", "BattleWorld"},
                          {"action", SELECT_WEAPON_ACTION},
                          {"process_once", true},
                          {"digital", or_default(props["action_value"], 0)}}),
      cell_states(props),
      battle_color_rect(
          {{"color", state_var("bg_color")}, {"color_inherit", ColorInherit.MULTIPLY}})({
          {"name", "background"},
          Size({{"fill", 1}}),
      }),
      picture(props),
      hbox({{"static_padding", 4}, {"static_spacing", 5}})({
          {"name", "ammo_row"},
          Size({{"hfill", 1}, {"vfixed", 30}}),
          Anchor({{"bottom", 1}, {"left", 4}}),
          ammo_label(props),
          stock_label(props),
      }),
      title_label(props),
  });
}

// The outer control carries everything that depends on the HUD layout, and the weapon control just
// fills it. The strings produced by the `state` binding must match the entry names in cell_states.
// The drag surface comes last and ignores the layout, so it covers the cell without shifting it.
Node cell() {
  const WeaponPanel& style = S.WEAPON_PANEL;
  return control()({
      Visibility({{"visible", bind("item.visible")}}),
      Size({{"fixed_vec", hud_layout::size_of("item.layout_id", "item.visible")}}),
      Colorize({{"color", hud_layout::color_of("item.layout_id", "item.visible")}}),
      hud_layout::position_of("item.layout_id", "item.visible"),
      weapon_cell({{"state", bind(R"(if item.active then "selected" else "normal")")},
                   {"action_value", bind("item.index")},
                   {"icon_sprite", bind("item.thumbnail_path")},
                   {"ammo_text", bind("item.loaded_ammo")},
                   {"stock_text", bind("item.ammo")},
                   {"title_text", bind("item.name")},
                   {"normal_color", style.NORMAL_COLOR},
                   {"selected_color", style.SELECTED_COLOR},
                   {"selection_color", style.SELECTION_BORDER_COLOR},
                   {"ammo_font", style.AMMO_FONT},
                   {"stock_font", style.STOCK_FONT},
                   {"title_font", style.NAME_FONT}})({
          Size({{"fill", 1}}),
      }),
      control()({
          {"name", "input"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
          kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
          MovableHudElement({{"id", bind("item.layout_id")}}),
          Visibility({{"visible", bind("no_input")}}),
      }),
  });
}

namespace {
// The constructor of this static object does the registering during start-up, so no other code has
// to call it.
const PrototypeRegistration registration{WEAPON_CELL, &cell};
}  // namespace

}  // namespace ui::battle::weapon
