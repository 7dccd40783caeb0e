/*
 * Builds an info icon and its speech bubble around one shared flag, `show_hint`, in the icon's
 * data context: a click on the icon writes true, a press caught by the bubble's overlay button
 * writes false, and the pop-up state follows the flag. Side, direction and width are settled while
 * the tree is built.
 */
#include "client_ext/ui/options/controls/tooltip.hpp"

#include <array>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/popup.hpp"

namespace ui::options {

using namespace prop_checks;

namespace {

// Calls a builder prop with a props record, then once more with nothing, as a caller of a
// two-call builder would.
Node built(const Checker& check, std::string_view prop, const Value& fn, const Record& with) {
  const std::array<Value, 1> args{Value(with)};
  const Value result = fn.callable().fn(args);
  // Tested before the node is taken out below, and reported under the prop's own name, so that a
  // wrong builder can be told apart as `body_fn` or `arrow_fn`.
  if (!result.is_node()) check.refuse(prop, fn, "a builder giving a control");
  return result.node()({});
}

}  // namespace

Node tooltip(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("tooltip", props, site);
  const Value& show_hint = check.when_present("show_hint", flag().or_live());
  const Value& visible = check.when_present("visible", flag().or_live());
  const Value offset = or_default(check.when_holds("offset", number().or_live()), 0);
  const Value& given_width = check.when_present("width", number());
  // A plain number, never a live one, because the shift below is computed from it at build time.
  const double width = present(given_width) ? given_width.number() : 400;
  const bool right = check.given("right");
  const bool left = !right && check.given("left");
  const bool bottom = check.given("bottom");
  // At width 400 the shift is 200 - 24 = 176: with `right` the body spans -24 to 376 about the
  // arrow, with `left` -376 to 24. When both are given, `right` wins.
  const double shift = width / 2 - TOOLTIP_ARROW_INSET;
  const double vertical = right ? shift : left ? -shift : 0;
  const Value body_fn = or_default(check.when_holds("body_fn", builder_fn()),
                                   Value(BuilderRef{"popup_body", &popup_body}));
  const Value arrow_fn = or_default(check.when_holds("arrow_fn", builder_fn()),
                                    Value(BuilderRef{"vpopup_arrow", &vpopup_arrow}));

  // The arrow is listed last, so it stands under the body; `bottom` reverses the column and
  // switches the arrow's frame from 1 to 0.
  const Node bubble = vbox({{"inverse_direction", bottom}})({
      {"name", "bubble"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{bottom ? "top" : "bottom", state_var("popup_offset")}, {"hcenter", 0}}),
      // Any press closes it, on the bubble as well as elsewhere.
      OverlayButton({{"emit_inside_rect", true}}),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      DBSetValue(
          {{"property_expression", expr("@show_hint")}, {"value_expression", expr("false")}}),
      built(check, "body_fn", body_fn,
            {{"vertical", vertical},
             {"width", width},
             {"text", bind("text")},
             {"align", Alignment.LEFT | Alignment.MIDDLE}}),
      built(check, "arrow_fn", arrow_fn, {{"frame", bottom ? 0 : 1}}),
  });
  // The holder's edge and the bubble's edge are chosen as a pair: top of the icon with bottom of
  // the bubble, or the reverse with `bottom`. Changing one alone would lay the bubble over the
  // icon.
  return button()({
      DBContext({{"show_hint", present(show_hint) ? show_hint : Value(false)},
                 {"text", check.when_holds("text", text_or_key())},
                 {"offset", offset},
                 {"visible", present(visible) ? visible : Value(true)}}),
      DBSetValue({{"property_expression", expr("@show_hint")}, {"value_expression", expr("true")}}),
      TextureRect({{"sprite", INFO_ICON}, {"color", COLOR.WHITE}}),
      kind_root("HitMargin")({{"left", 7.5}, {"right", 7.5}, {"top", 7.5}, {"bottom", 7.5}}),
      Visibility({{"visible", bind("visible")}}),
      popup()({
          // It takes no room: the bubble stands on its edge, above or below the icon.
          Size({{"hfill", 1}, {"vfixed", 0}}),
          Anchor({{"hcenter", bind("offset")}, {bottom ? "bottom" : "top", 0}}),
          MoveToLayer({{"layer", "popup_layer"}, {"enabled", state_var("popup_visible")}}),
          PopupState({{"state", bind(R"(if show_hint then "active" else "hidden")")}}),
          bubble,
      }),
  });
}

}  // namespace ui::options
