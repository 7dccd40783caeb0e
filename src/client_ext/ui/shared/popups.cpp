/*
 * Provides the parts of a pop-up menu: the box that hangs on its opener, the button and label rows
 * inside it, and the layer it is shown in. popup() stays a child of the opener in the tree, which
 * gives it its place, and moves itself to the layer named POPUP_LAYER. overlay() creates the
 * control of that name, so a screen that uses popup() needs an overlay() too. Each builder passes
 * its props through a Checker before they reach the tree.
 */
#include "client_ext/ui/shared/popups.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::popups {

using namespace prop_checks;

namespace {

// The two halves are chosen as a pair, so that the box touches the point with the side facing the
// opener.
struct Placement {
  Record point;  // the attachment point's anchors in the opener
  Record box;    // the box's anchors on the point
};

// The sides are tried in the order center, right, left, top, and the first one given wins: with
// both "right" and "top" the box goes to the right. With none it hangs below. `o` is an inset from
// the named side, so the default of -3 puts the point three points outside the opener. For
// "center" it shifts the point sideways instead.
Placement placement(const Checker& check, const Value& o) {
  if (check.given("center")) return {{{"hcenter", o}, {"vcenter", 0}}, {{"center", 0}}};
  if (check.given("right")) return {{{"vcenter", 0}, {"right", o}}, {{"left", 0}, {"vcenter", 0}}};
  if (check.given("left")) return {{{"vcenter", 0}, {"left", o}}, {{"right", 0}, {"vcenter", 0}}};
  if (check.given("top")) return {{{"hcenter", 0}, {"top", o}}, {{"bottom", 0}, {"hcenter", 0}}};
  return {{{"hcenter", 0}, {"bottom", o}}, {{"top", 0}, {"hcenter", 0}}};
}

// The row's caption, filling it and shrinking to fit, never wrapped.
Node caption_text(const Value& text_value, const Value& font, const Value& color) {
  return text({{"text", text_value},
               {"font", font},
               {"color", color},
               {"word_wrap", false},
               {"fitting", TextFitting.REDUCE}})({
      {"name", "caption"},
      Size({{"fill", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

// A background across the row, inset so that the rows line up inside the box's border.
Node row_background(const Value& color) {
  return color_rect({{"color", color}})({
      {"name", "bg"},
      Anchor({{"left", D.BOX_BORDER_PADDING},
              {"right", D.BOX_BORDER_PADDING},
              {"top", 0},
              {"bottom", 0}}),
  });
}

}  // namespace

// Three controls are nested: "popup_origin" covers the opener, "attachment" is a point of no size
// on it, and "popup_box" is anchored to that point. IgnoreLayout keeps the popup from taking up
// room in the opener's own layout. Closing is left to the owner of the state: the overlay button
// is paired with an event, a property set to false, or both, and `visible` is expected to follow.
Node popup(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popups.popup", props, site);
  const Value& visible = check.when_present("visible", flag().or_live());
  const Value offset = or_default(check.when_holds("offset", number().or_live()), -3);
  const Value width = or_default(check.when_holds("width", number().or_live()), 300);
  const Value& keep_open = check.when_present("keep_open_on_parent_click", flag().or_live());
  const Value& close_event = check.when_holds("close_event_name", non_empty_text().or_live());
  // This must be an expression object, not a value, because DBSetValue writes false to the
  // property it names.
  const Value& close_property = check.when_holds("close_property_expression", expression_object());
  const Placement at = placement(check, offset);

  // The height is the sum of the rows, so three buttons of 50 make 150 before spacing and padding.
  // The dark box is decoration that fills this control; IgnoreLayout keeps it from being stacked
  // and counted as another row.
  const Node box =
      vbox({{"static_spacing", D.BOX_CONTENT_SPACING}, {"static_padding", D.BOX_BORDER_PADDING}})({
          {"name", "popup_box"},
          Size({{"hfixed", width}, {"vchildren_sum", 1}}),
          Anchor(at.box),
          // A press between the rows lands on the box, not on what lies under it.
          kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
          dark::box()({
              Size({{"fill", 1}}),
              IgnoreLayout(),
              dark::accent_overline(),
              dark::accent_underline(),
          }),
          check.when_holds("body", body_rows()),
      });
  // An empty Value stands in the place of each optional component that was not asked for.
  // keep_open_on_parent_click counts as true when it is left out.
  return control()({
      {"name", "popup_origin"},
      Size({{"fill", 1}}),
      IgnoreLayout(),
      present(visible) ? Value(Visibility({{"visible", visible}})) : Value(),
      MoveToLayer({{"layer", POPUP_LAYER}, {"enabled", visible}}),
      check.given("modal") ? Value(kind_root("ModalInputBlocker")()) : Value(),
      OverlayButton(
          {{"track_self", present(keep_open) ? keep_open : Value(true)}, {"track_children", true}}),
      holds(close_event) ? Value(EmitFlowEvent({{"name", close_event}})) : Value(),
      holds(close_property) ? Value(DBSetValue({{"property_expression", close_property},
                                                {"value_expression", expr("false")}}))
                            : Value(),
      control()({
          {"name", "attachment"},
          Size({{"hfixed", 0}, {"vfixed", 0}}),
          Anchor(at.point),
          box,
      }),
  });
}

// A press can send two events, the row's own and one that closes the menu; they are independent,
// and either may be left out. Only the first carries data.
Node button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popups.button", props, site);
  // A fixed colour replaces the state variable, so the caption then keeps its colour during a
  // press while the background still changes.
  const Value& fixed_color = check.when_holds("text_color", color().or_live());
  const Value& event = check.when_holds("event_name", non_empty_text().or_live());
  const Value& close_event = check.when_holds("close_event_name", non_empty_text().or_live());
  const Value& visible = check.when_present("visible", flag().or_live());
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  // Taken as it is, of whatever type, and used only when event_name is given as well.
  const Value& data = props["event_data"];
  // The qualification is needed: inside ui::popups a plain button would find this function instead
  // of the general one.
  return ui::button()({
      {"name", "button"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal",
               StateEntry({{"bg_color", D.BOX_OPAQUE_BG}, {"text_color", D.SECTION_CONTENT}})},
              {"pressed",
               StateEntry({{"bg_color", D.BOX_BRIGHT_BG}, {"text_color", COLOR.WHITE_ALPHA_075}})},
              // Beneath a control whose input is off (a row that cannot open its menu) the
              // entry keeps its resting look.
              {"disabled",
               StateEntry({{"bg_color", D.BOX_OPAQUE_BG}, {"text_color", D.SECTION_CONTENT}})},
          }),
      }),
      ButtonStateSwitch(),
      present(visible) ? Value(Visibility({{"visible", visible}})) : Value(),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      holds(event) ? Value(EmitFlowEvent({{"name", event}, {"data", holds(data) ? data : Value()}}))
                   : Value(),
      holds(close_event) ? Value(EmitFlowEvent({{"name", close_event}})) : Value(),
      row_background(state_var("bg_color")),
      caption_text(check.when_holds("text", text_or_key()), fonts.H2,
                   holds(fixed_color) ? fixed_color : state_var("text_color")),
  });
}

// A row of 40 points against the button's 50, with no states and no input: its colours are fixed
// when it is built, apart from a live text_color.
Node label(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popups.label", props, site);
  return control()({
      {"name", "label"},
      Size({{"hfill", 1}, {"vfixed", 40}}),
      row_background(D.BOX_OPAQUE_BG),
      caption_text(
          check.when_holds("text", text_or_key()), fonts.H2_BOLD,
          or_default(check.when_holds("text_color", color().or_live()), D.SECTION_CONTENT)),
  });
}

// The control's name is its whole purpose, since MoveToLayer in popup() refers to it.
Node overlay(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popups.overlay", props, site);
  // With nothing to configure, a prop given here is a mistake by the caller and is reported, not
  // ignored.
  if (!props.empty()) check.fail("takes no props");
  return control()({{"name", POPUP_LAYER}});
}

}  // namespace ui::popups
