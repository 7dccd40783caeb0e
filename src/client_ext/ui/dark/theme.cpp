/*
 * Builds the widgets of the dark look as node trees, from frames, lines and backgrounds to
 * buttons, a progress bar and tooltip parts. A public builder opens a trace scope, reads its props
 * through a checker where it has any, and leaves shared geometry to the private helpers. Where a
 * prop may be live, the binding is handed on into the tree and not read here. Colours that change
 * with a button's state go through variables: button_states sets them, and the fill, border and
 * label read them by name. The tooltip parts read variables too, but set none themselves, so a
 * state holder around them has to.
 */
#include "client_ext/ui/dark/theme.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/popup.hpp"

namespace ui::dark {

using namespace prop_checks;

namespace {

constexpr std::string_view SIDELINE = "/client_ext/sprites/shared/highlight-sideline.sprite";
constexpr std::string_view UNDERLINE = "/client_ext/sprites/shared/highlight-underline.sprite";
constexpr std::string_view BOX_STANDARD = "/client_ext/sprites/shared/box-standard.sprite";
constexpr std::string_view BOX_BRIGHT = "/client_ext/sprites/shared/box-bright.sprite";
constexpr std::string_view BOX_BG = "/client_ext/sprites/shared/box-bg.sprite";
constexpr std::string_view GRADIENT_FILL = "/client_ext/sprites/shared/std-gradient-fill.sprite";
constexpr std::string_view HIGHLIGHT = "/client_ext/sprites/shared/highlight.sprite";
constexpr std::string_view STATIC_HIGHLIGHT = "/client_ext/sprites/shared/static-highlight.sprite";
constexpr std::string_view PROGRESS_TRACK = "/client_ext/sprites/shared/std-progress-bg.sprite";
constexpr std::string_view PROGRESS_FILL = "/client_ext/sprites/shared/std-progress.sprite";

// These names serve both as states and as prefixes of props: "pressed" with "text_color" makes the
// prop `pressed_text_color`. Renaming one changes what callers have to write.
constexpr std::string_view kButtonStates[] = {"normal", "pressed", "disabled"};
// The names are used twice, as keys of the gradient and as state variables: gradient_corners fills
// the variables and gradient_button reads them.
constexpr std::string_view kCorners[] = {"tl_color", "tr_color", "bl_color", "br_color"};

// Lines stand half their 3-point stroke outside the edge they mark.
constexpr double kLineOverhang = 1.5;

// The tooltip arrow's side at full scale.
constexpr double kArrowSide = 7;

Rule scale() {
  return number().or_live();
}

// A side takes either a named operation or a plain flag, and both may be bound.
Rule safe_area_operation() {
  return (member(SafeAreaOperation.type) | flag()).or_live();
}

// The sides' safe-area operations of a line or highlight, handed on only when given.
Node side_safe_area(const Checker& check) {
  return SafeAreaAnchor({
      {"left", check.when_present("left_safe_area", safe_area_operation())},
      {"right", check.when_present("right_safe_area", safe_area_operation())},
  });
}

// `cap` is the width of the sprite's rim that keeps its size while the middle covers the rest. The
// boxes use 2 to protect their line; the borderless background uses 0, as it has no rim to keep.
Node nine_patch_frame(std::string_view sprite, double cap, std::string_view name) {
  return texture_nine_patch_rect({
      {"sprite", sprite},
      {"tile_mode", NinePatchTileMode.CONTINUOUS},
      {"cap", cap},
  })({{"name", name}});
}

// A blur inside the frame's line, under the frame.
Node blurred(std::string_view sprite) {
  // The blur is inset by 1 point on each side, so in a box 100 wide it is 98 wide. The result is
  // an outer control with two children, and what a caller adds lands beside the frame, not inside
  // it.
  return control()({
      blur_rect()({{"name", "blur_bg"}, Anchor({{"fill", D.BOX_BORDER_WIDTH}})}),
      nine_patch_frame(sprite, 2.0, "box")({Size({{"fill", 1}})}),
  });
}

// `edge` is used directly as an anchor key and must be "top" or "bottom". Each anchor measures
// inwards from its own edge, so the same negative inset moves the line outwards in both cases.
Node line(const Checker& check, std::string_view edge) {
  return texture_rect({{"sprite", UNDERLINE}})({
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}, {edge, -kLineOverhang}}),
      side_safe_area(check),
  });
}

Node color_background(const Color& color, const Record& anchors) {
  return color_rect({{"color", color}})({Anchor(anchors)});
}

// A stripe across the parent's full length on one axis, inset on the other by the content
// spacing plus the caller's offsets.
Record stripe_anchors(const Checker& check, std::string_view lead, std::string_view trail) {
  // Only `lead` decides the axis, so the pair must be left with right or top with bottom. With
  // `left` 4 and `right` 6 the anchors become left 6, right 8, top 0 and bottom 0, since the
  // content spacing is 2.
  const bool vertical = lead == "left";
  return {
      {lead, plus(check, lead, check.when_holds(lead, number().or_live()), D.BOX_CONTENT_SPACING)},
      {trail,
       plus(check, trail, check.when_holds(trail, number().or_live()), D.BOX_CONTENT_SPACING)},
      {vertical ? "top" : "left", 0},
      {vertical ? "bottom" : "right", 0},
  };
}

// The public builder's name is passed in so that the checker works under that name and not under
// this helper's.
Node vertical_stripe(const Record& props, const Site& site, std::string_view builder,
                     const Color& color) {
  const Checker check(builder, props, site);
  return color_background(color, stripe_anchors(check, "left", "right"));
}

Node horizontal_stripe(const Record& props, const Site& site, std::string_view builder,
                       const Color& color) {
  const Checker check(builder, props, site);
  return color_background(color, stripe_anchors(check, "top", "bottom"));
}

// The caller's `fill` is added to the built-in inset and does not replace it: a `fill` of 4 on an
// inset of 3 gives 7.
Value fill_inset(const Record& props, const Site& site, std::string_view builder, double inset) {
  const Checker check(builder, props, site);
  return plus(check, "fill", check.when_holds("fill", number().or_live()), inset);
}

// Anchored to the left, right and bottom, so a larger `fill` makes the highlight reach further up.
// Without `fill` it keeps the height of its sprite. `look` may leave out the colour, as
// static_highlight does.
Node highlight(const Checker& check, const Record& look) {
  const Value& fill = check.when_holds("fill", scale());
  return texture_rect({
      {"sprite", look.get("sprite")},
      {"draw_mode", DrawMode.STRETCH_BOTH},
      {"color", look.get("color")},
  })({
      holds(fill) ? Size({{"vfill", fill}}) : Size({{"vcontent", 1}}),
      Anchor({{"left", 0}, {"right", 0}, {"bottom", 0}}),
      side_safe_area(check),
  });
}

// ---- Buttons ---------------------------------------------------------------------------------

// The state's own prop `<state>_<suffix>`; pressed and disabled fall back to the normal one.
const Value& state_prop(const Checker& check, const Record& props, std::string_view state,
                        std::string_view suffix, const Rule& rule) {
  // For "pressed" and "text_color" this tries `pressed_text_color` first and then
  // `normal_text_color`. The normal state returns its own value even when it is absent, because it
  // has nothing to fall back to.
  const std::string own = std::string(state) + "_" + std::string(suffix);
  const Value& v = check.when_holds(own, props[own], rule);
  if (state == "normal" || holds(v)) return v;
  const std::string normal = "normal_" + std::string(suffix);
  return check.when_holds(normal, props[normal], rule);
}

// The fallback works on whole records: once `ext_pressed_props` holds, nothing from
// `ext_normal_props` is mixed into the pressed state, so it has to repeat what it wants to keep.
const Value& extra_variables(const Checker& check, const Record& props, std::string_view state) {
  const std::string own = "ext_" + std::string(state) + "_props";
  const Value& v = check.when_holds(own, props[own], state_variables());
  if (state == "normal" || holds(v)) return v;
  return check.when_holds("ext_normal_props", state_variables());
}

// The corner colours that a state's gradient props give, as QuadGradient resolves them.
Record gradient_corners(const Checker& check, const Record& props, std::string_view state) {
  const Value& given = state_prop(check, props, state, "gradient_props", state_variables());
  // Without gradient props the record is empty, and the state sets no corner variables.
  if (!holds(given)) return {};
  // The gradient node is built only to read its resolved data and is then dropped, so the record
  // is kept by value. The loop below takes just the four corners from it.
  const Record corners = QuadGradient(given.record()).data();
  Record out;
  for (std::string_view corner : kCorners) out.set(corner, corners.get(corner));
  return out;
}

// The three states of the dark buttons, starting "normal", without transitions: each takes the
// colour `variables` from its state's props, then (for the gradient button) its corner colours,
// then the caller's extra variables.
Node button_states(const Checker& check, const Record& props,
                   std::initializer_list<std::string_view> variables, bool gradient) {
  // With the variable `fill_color`, the loop reads `normal_fill_color`, `pressed_fill_color` and
  // `disabled_fill_color` in turn. A caller who gives only the normal prop gets the same colour in
  // all three states.
  Record entries;
  for (std::string_view state : kButtonStates) {
    Record vars;
    for (std::string_view var : variables)
      vars.set(var, state_prop(check, props, state, var, color().or_live()));
    if (gradient) vars.merge(gradient_corners(check, props, state));
    vars.append(extra_variables(check, props, state));
    entries.set(state, StateEntry(vars));
  }
  // "normal" is a fixed starting value and not a binding. Both button builders therefore put a
  // ButtonStateSwitch next to this holder to move it to the other states.
  return StateHolder({{"state", "normal"}, StateList(entries)});
}

// Only a given `enabled` makes an input switch; a literal false disables the button for good.
Value input_switch(const Checker& check) {
  // Asks whether the prop is present, because false is a meaningful value here and must not be
  // taken for a missing one.
  const Value& enabled = check.when_present("enabled", flag().or_live());
  if (!present(enabled)) return {};
  return kind_root("InputSwitch")({{"enabled", enabled}});
}

// Without a text there is no label node at all. `inset` is the distance kept from all four edges,
// which the buttons work out from their border. The colour comes from `text_color`, so the label
// belongs under a holder made by button_states.
Value label(const Checker& check, const Value& inset) {
  const Value& caption_text = check.when_present("text", text_or_key());
  if (!present(caption_text)) return {};
  return text({
      {"text", caption_text},
      {"font", check.when_holds("font", font_value())},
      {"word_wrap", check.when_present("word_wrap", flag().or_live())},
      {"fitting", check.when_present("fitting", member(TextFitting.type).or_live())},
  })({
      {"name", "label"},
      Anchor({{"fill", inset}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Colorize({{"color", state_var("text_color")}}),
  });
}

// The result may be absent, and the callers differ in what they make of that: button() falls back
// to the standard padding, while gradient_button() draws no border.
Value border_width(const Checker& check) {
  return check.when_holds("border", number().or_live());
}

// The dark button's frame, by precedence: blur (bright with accent), accent, borderless, the
// standard box.
Node button_frame(bool blur, bool accent, bool borderless) {
  // Blur is tested first, so blur together with borderless still gives the blurred standard box.
  if (blur) return blurred(accent ? BOX_BRIGHT : BOX_STANDARD);
  if (accent) return nine_patch_frame(BOX_BRIGHT, 2.0, "box");
  if (borderless) return nine_patch_frame(BOX_BG, 0.0, "borderless_box");
  return nine_patch_frame(BOX_STANDARD, 2.0, "box");
}

}  // namespace

// A side given as 0 becomes an anchor of -1.5, which centres the line on that edge; a larger value
// moves it inwards. The vertical centring is added only along with a side. With neither side given
// no anchor is made, and the caller places the line.
Node accent_sideline(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("accent_sideline", props, site);
  const Value& left = check.when_present("left", number().or_live());
  const Value& right = check.when_present("right", number().or_live());
  Record anchors;
  if (present(left)) anchors.set("left", plus(check, "left", left, -kLineOverhang));
  if (present(right)) anchors.set("right", plus(check, "right", right, -kLineOverhang));
  if (present(left) || present(right)) anchors.set("vcenter", 0);
  return texture_rect({{"sprite", SIDELINE}})({
      Size({{"hcontent", 1}, {"vcontent", or_default(check.when_holds("vscale", scale()), 1)}}),
      anchors.named().empty() ? Value() : Value(Anchor(anchors)),
  });
}

Node accent_underline(const Record& props, const Site& site) {
  TraceScope frame(site);
  return line(Checker("accent_underline", props, site), "bottom");
}

Node accent_overline(const Record& props, const Site& site) {
  TraceScope frame(site);
  return line(Checker("accent_overline", props, site), "top");
}

// Ignores its props; the parameter keeps the signature in line with the other builders.
Node box(const Record&, const Site& site) {
  TraceScope frame(site);
  return nine_patch_frame(BOX_STANDARD, 2.0, "box");
}

Node accent_box(const Record&, const Site& site) {
  TraceScope frame(site);
  return nine_patch_frame(BOX_BRIGHT, 2.0, "box");
}

Node blurred_box(const Record&, const Site& site) {
  TraceScope frame(site);
  return blurred(BOX_STANDARD);
}

// The caller's `offset` becomes the sideline's `right`. Its default of 0 is needed, because
// accent_sideline anchors the line only when a side is present.
Node box_with_right_sideline(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("box_with_right_sideline", props, site);
  return box({}, site)({
      accent_sideline({{"right", or_default(check.when_holds("offset", number().or_live()), 0)},
                       {"vscale", check.when_holds("vscale", scale())}},
                      site),
  });
}

// One call of accent_sideline draws one line whatever sides it is given, so two lines take two
// calls. Both get the same vertical scale, and each side defaults to 0 so that its line is
// anchored.
Node box_with_sidelines(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("box_with_sidelines", props, site);
  const Value& vscale = check.when_holds("vscale", scale());
  return box({}, site)({
      accent_sideline({{"left", or_default(check.when_holds("left", number().or_live()), 0)},
                       {"vscale", vscale}},
                      site),
      accent_sideline({{"right", or_default(check.when_holds("right", number().or_live()), 0)},
                       {"vscale", vscale}},
                      site),
  });
}

Node box_vertical_button_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("box_vertical_button_bg", props, site);
  const Value& underline = check.when_present("underline", flag().or_live());
  Value drawn;
  // Only a literal false leaves the line out. An absent `underline` is not a flag and so draws it,
  // as does true; a bound value draws it too, since its later value is not known while the tree is
  // built.
  if (!underline.is_flag() || underline.flag()) {
    // The safe-area props are passed on as they came, because accent_underline checks them itself.
    drawn = accent_underline({{"left_safe_area", props["left_safe_area"]},
                              {"right_safe_area", props["right_safe_area"]}},
                             site);
    // A bound switch shows and hides the line as it changes.
    if (underline.is_live()) drawn = drawn.node()({Visibility({{"visible", underline}})});
  }
  // When no line was drawn, `drawn` is an empty value and the stripe stands alone.
  return color_background(D.BOX_BRIGHT_BG, stripe_anchors(check, "left", "right"))({drawn});
}

// This and the other stripe builders that follow differ only in axis, colour and checker name. The
// geometry is in stripe_anchors, so a change there reaches all of them.
Node box_vertical_bright_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return vertical_stripe(props, site, "box_vertical_bright_bg", D.BOX_BRIGHT_BG);
}

Node box_vertical_content_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return vertical_stripe(props, site, "box_vertical_content_bg", D.BOX_NORMAL_BG);
}

Node box_vertical_section_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return vertical_stripe(props, site, "box_vertical_section_bg", D.BOX_SECTION_BG);
}

Node box_horizontal_button_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return horizontal_stripe(props, site, "box_horizontal_button_bg", D.BOX_BRIGHT_BG);
}

Node box_horizontal_content_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return horizontal_stripe(props, site, "box_horizontal_content_bg", D.BOX_NORMAL_BG);
}

Node box_horizontal_section_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return horizontal_stripe(props, site, "box_horizontal_section_bg", D.BOX_SECTION_BG);
}

// The inset of 3 is wider than the 1-point line of the frame and leaves a gap between the line and
// the fill.
Node box_content_border_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return color_background(
      D.BOX_NORMAL_BG,
      {{"fill", fill_inset(props, site, "box_content_border_bg", D.BOX_BORDER_PADDING)}});
}

Node box_section_border_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return color_background(
      D.BOX_SECTION_BG,
      {{"fill", fill_inset(props, site, "box_section_border_bg", D.BOX_BORDER_PADDING)}});
}

Node box_gradient_border_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value inset = fill_inset(props, site, "box_gradient_border_bg", D.BOX_BORDER_PADDING);
  return texture_rect({{"sprite", GRADIENT_FILL}, {"draw_mode", DrawMode.STRETCH_BOTH}})({
      Anchor({{"fill", inset}}),
  });
}

// Uses the same colour as box_content_border_bg but an inset of 2, so it comes one point closer to
// the edge.
Node box_content_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return color_background(
      D.BOX_NORMAL_BG,
      {{"fill", fill_inset(props, site, "box_content_bg", D.BOX_CONTENT_SPACING)}});
}

Node bright_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return color_background(D.BOX_BRIGHT_BG,
                          {{"fill", fill_inset(props, site, "bright_bg", D.BOX_CONTENT_SPACING)}});
}

// The built-in inset is 0, so the caller's `fill` is the whole distance from the edge.
Node content_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return color_background(D.BOX_NORMAL_BG, {{"fill", fill_inset(props, site, "content_bg", 0)}});
}

Node section_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  return color_background(D.BOX_SECTION_BG, {{"fill", fill_inset(props, site, "section_bg", 0)}});
}

// Starting in "bright" with "dim" as the previous state makes the holder begin with the transition
// between them, so the glow needs no outside trigger. "dim" is white with alpha 55 hex, 85 of 255
// or one third. `highlight_color` is read by the rectangle made in highlight(), and this holder is
// what supplies it.
Node glowing_highlight(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("glowing_highlight", props, site);
  return highlight(check, {{"sprite", HIGHLIGHT}, {"color", state_var("highlight_color")}})({
      AutotestTag("glowing"),
      StateHolder({
          {"previous_state", "dim"},
          {"state", "bright"},
          StateList({
              {"dim", StateEntry({{"highlight_color", rgba(0xFFFFFF55)}})},
              {"bright", StateEntry({{"highlight_color", COLOR.WHITE}})},
              StateTransition(
                  {{"from", "dim"}, {"to", "bright"}, {"animation", HIGHLIGHT_GLOW_ANIMATION}}),
          }),
      }),
  });
}

Node static_highlight(const Record& props, const Site& site) {
  TraceScope frame(site);
  return highlight(Checker("static_highlight", props, site), {{"sprite", STATIC_HIGHLIGHT}});
}

// The default width of 4 is the same as in scrollbar(), so track and bar match. A caller who sets
// `width` or `offset` on one should give the other the same value.
Node scrollbar_bg(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("scrollbar_bg", props, site);
  return color_rect({{"color", D.SCROLL_BG}})({
      Size({{"hfixed", or_default(check.when_holds("width", number().or_live()), 4)}}),
      Anchor({{"right", or_default(check.when_holds("offset", number().or_live()), 0)},
              {"top", 0},
              {"bottom", 0}}),
  });
}

// Renames `width` to the `size` that the shared scroll bar expects. An absent `offset` is handed
// on as absent, which leaves the default to that builder.
Node scrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("scrollbar", props, site);
  return std_hiding_vscrollbar(
      {
          {"offset", check.when_holds("offset", number().or_live())},
          {"size", or_default(check.when_holds("width", number().or_live()), 4)},
          {"visible_color", D.SCROLL},
      },
      site);
}

// `boxless` drops the frame, while `borderless` picks a frame without a line and lets the fill
// reach the edges. The two are independent: boxless alone still leaves the fill inset by 3 points.
// `border` moves only the label.
Node button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("dark_theme.button", props, site);
  const bool boxless = check.given("boxless");
  const bool borderless = check.given("borderless");
  const bool blur = check.given("blur");
  const bool accent = check.given("accent");
  const Value border = or_default(border_width(check), D.BOX_BORDER_PADDING);
  // The namespace must be written out, since a plain button() would find this function first and
  // not the basic button it builds on. The label's inset is the border plus 2: 5 by default, or 8
  // with a `border` of 6.
  return ui::button()({
      input_switch(check),
      button_states(check, props, {"fill_color", "text_color"}, false),
      ButtonStateSwitch(),
      boxless ? Value() : Value(button_frame(blur, accent, borderless)({Size({{"fill", 1}})})),
      control()({
          {"name", "bg"},
          borderless ? Size({{"fill", 1}}) : Anchor({{"fill", D.BOX_BORDER_PADDING}}),
          ColorRect({{"color", state_var("fill_color")}}),
      }),
      label(check, plus(check, "border", border, 2)),
  });
}

// Differs from button() in having no box sprite: it fills its whole area, lays a gradient over it
// and draws a border only on request.
Node gradient_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("gradient_button", props, site);
  const Value& border = border_width(check);
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  Record gradient;
  // The gradient is wired to variables and not to colours, so one node serves all three states and
  // the corners change as the holder changes state.
  for (std::string_view corner : kCorners) gradient.set(corner, state_var(std::string(corner)));
  // A given `border` is used twice, as the thickness of the rim and as the inset of the label: 5
  // gives a 5-point rim with the text starting right inside it. Without it there is no rim and the
  // label keeps the standard 3 points. The rim's centre is switched off so that it does not cover
  // the gradient.
  return ui::button()({
      input_switch(check),
      button_states(check, props, {"fill_color", "text_color", "border_color"}, true),
      ButtonStateSwitch(),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      check.given("blur") ? Value(blur_rect()({{"name", "blur_bg"}, Size({{"fill", 1}})}))
                          : Value(),
      control()({
          {"name", "bg"},
          Size({{"fill", 1}}),
          ColorRect({{"color", state_var("fill_color")}}),
          QuadGradient(gradient),
      }),
      holds(border) ? Value(control()({
                          {"name", "border"},
                          Size({{"fill", 1}}),
                          ColorNinePatchRect({{"color", state_var("border_color")},
                                              {"center_enabled", false},
                                              {"cap", border}}),
                      }))
                    : Value(),
      label(check, or_default(border, D.BOX_BORDER_PADDING)),
  });
}

Node progress_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("dark_theme.progress_bar", props, site);
  // Both props are tested for presence, so a progress of 0 still counts as given.
  const Value& progress = check.when_present("progress", number().or_live());
  const Value& has_progress = check.when_present("has_progress", flag().or_live());
  // The fill starts at a fixed width of 0 and gets its length from the grow hint, which carries
  // `progress`. Its minimum of 6 is the sum of the two 3-point caps, so the rounded ends keep
  // their shape even at 0. Without `progress` there is no hint and the fill stays at that minimum;
  // `has_progress` can hide it altogether, and the track remains.
  return control()({
      texture_rect({{"sprite", PROGRESS_TRACK}, {"draw_mode", DrawMode.STRETCH_BOTH}})({
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Anchor({{"bottom", -0.5}}),
      }),
      hbox()({
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          texture_nine_patch_rect({
              {"sprite", PROGRESS_FILL},
              {"tile_mode", NinePatchTileMode.STRETCH},
              {"left_cap", 3},
              {"right_cap", 3},
              {"color", check.when_holds("progress_color", color().or_live())},
          })({
              Size({{"hfixed", 0}, {"hmin", 6}, {"vcontent", 1}}),
              fifnn(progress, LinearLayoutHint({{"grow", progress}})),
              fifnn(has_progress, Visibility({{"visible", has_progress}})),
          }),
      }),
  });
}

// `vertical` becomes the offset of the horizontal centre and `horizontal` that of the vertical
// centre. With neither, no anchor is made and the caller places the body. `width` is the one prop
// that must be given, because only the height is derived from the content.
Node tooltip_body(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("tooltip_body", props, site);
  const Value& vertical = check.when_present("vertical", number().or_live());
  const Value& horizontal = check.when_present("horizontal", number().or_live());
  const Value& width = check.required("width", number().or_live());
  Record anchors;
  if (present(vertical)) anchors.set("hcenter", vertical);
  if (present(horizontal)) anchors.set("vcenter", horizontal);
  // The same variable scales the height of the body and the sidelines of its frame, so they grow
  // together. Children with a total height of 40 make a body 20 high at a scale of 0.5, and one of
  // no height at 0.
  const Value body_vscale = state_var("body_vscale");
  // The frame grows with the body rather than deciding its height, so it stays out of the sum
  // and clips what it holds while the body is still short.
  return control()({
      {"name", "tooltip_body"},
      anchors.named().empty() ? Value() : Value(Anchor(anchors)),
      Size({{"hfixed", width}, {"vchildren_sum", body_vscale}}),
      box_with_sidelines({{"vscale", body_vscale}}, site)({
          IgnoreLayout(),
          Clip(),
          Size({{"fill", 1}}),
          box_section_border_bg({}, site)({IgnoreLayout()}),
      }),
      color_rect({{"color", state_var("body_color")}}),
      popup_text({{"text", props["text"]}, {"align", props["align"]}}, site),
  });
}

// The empty inner control is there to be measured: it has a fixed side of 7, and the arrow takes
// the size of its largest child times `arrow_scale`. At a scale of 0.5 the side is 3.5. The
// coloured rectangle then shows at that size.
Node tooltip_arrow(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "tooltip_arrow"},
      Anchor({{"hcenter", 0}}),
      Size({{"max_child", state_var("arrow_scale")}}),
      color_rect({{"color", state_var("arrow_color")}}),
      control()({Size({{"fixed", kArrowSide}})}),
  });
}

// The macro turns the shared list of builder names into a comma-separated initialiser, in which
// each function becomes a BuilderRef. A new builder has to be added to that list to appear in the
// result. The helper macro is undefined right after its use, so it cannot clash with other code.
std::vector<BuilderRef> DarkTheme::entries() const {
#define UI_DARK_THEME_ENTRY(name) name,
  return {UI_DARK_THEME_BUILDERS(UI_DARK_THEME_ENTRY)};
#undef UI_DARK_THEME_ENTRY
}

}  // namespace ui::dark
