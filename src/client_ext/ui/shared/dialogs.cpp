/*
 * Builds the modal dialog frames, their decoration and their ways of closing. The helpers each
 * make one layer, and `popup_dialog` checks its props, then assembles the content box, the body
 * and the modal root from the inside out. Opening and closing run through one shared model,
 * `closeView`: its state moves a variable that sizes the popup's body or sets the fade dialog's
 * alpha. Closing controls send the close event to themselves and, when the caller names one, a
 * second event to the default target.
 */
#include "client_ext/ui/shared/dialogs.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace {

constexpr std::string_view BACK_TRIGGER = "OnBackEvent";
constexpr std::string_view CLOSE_ICON = "/client_ext/sprites/common/close-btn.sprite";
constexpr std::string_view BG_DOTS = "/client_ext/sprites/shared/bg_dots.sprite";
constexpr std::string_view DIALOG_SIDE = "/client_ext/sprites/shared/dialog_side.sprite";
constexpr std::string_view UPPER_GLOW = "/client_ext/sprites/shared/upper_glow.sprite";
constexpr std::string_view DIALOG_CORNER = "/client_ext/sprites/shared/dialog_corner.sprite";

const Color kFadeColor(0.0, 0.0, 0.0, 0.7);

// The props that the close button reads, checked once for both places that read them.
struct CloseProps {
  // Drives the visibility of both the close button and the overlay, and the overlay's input
  // switch, so one value shuts off the two ways out together.
  Value can_close;
  Value close_event;
  Value sound;
  Value icon_scale;
};

// The values are returned in the order in which `CloseProps` declares its fields; reordering one
// side without the other would mix them up. `can_close` is read with `when_present` so that an
// explicit false gets through.
CloseProps close_props(const Checker& check) {
  return {
      check.when_present("can_close", flag().or_live()),
      check.when_holds("close_event", non_empty_text().or_live()),
      or_default(check.when_holds("close_sound_event", any_text().or_live()), Value(SOUNDS.CLOSE)),
      or_default(check.when_holds("icon_scale", number().or_live()), 1),
  };
}

// The close event beside "close_dialog", to the default target.
Value close_event_emitter(const Value& event, const Value& trigger = {}) {
  // Without an event the result is an empty value, which callers can leave in a child list. An
  // absent `trigger` leaves the emitter on its default one.
  if (!holds(event)) return {};
  return EmitFlowEvent({{"name", event}, {"trigger", trigger}});
}

// The three-state holder that both frames open and close with, one variable moving between
// `closed` and `open`. Nothing plays into "initial".
Node close_view_states(std::string_view variable, const Value& closed, const Value& open,
                       std::string_view expand, std::string_view collapse) {
  // Starting from a previous state of "initial" lets a dialog whose first state is already
  // "normal" play its expand animation. For the popup that moves `size_factor` from 0 to 1; going
  // to "collapsed" takes it back to 0.
  return StateHolder({
      {"state", bind("closeView.state")},
      {"previous_state", "initial"},
      StateList({
          {"initial", StateEntry({{variable, closed}})},
          {"normal", StateEntry({{variable, open}})},
          {"collapsed", StateEntry({{variable, closed}})},
          StateTransition({{"from", "initial"}, {"to", "normal"}, {"animation", expand}}),
          StateTransition({{"from", "collapsed"}, {"to", "normal"}, {"animation", expand}}),
          StateTransition({{"from", "normal"}, {"to", "collapsed"}, {"animation", collapse}}),
          StateTransition({{"from", "initial"}, {"to", "collapsed"}, {"animation", collapse}}),
      }),
  });
}

// Must sit on the control holding `close_view_states` or on one above it, since that holder binds
// to "closeView.state" by this name.
Node close_view_context() {
  return DBJavaScriptContext({{"name", "closeView"}, {"model_name", "dialog_close_view"}});
}

// Blur replaces the colour fill, so `fade_color` has no effect on a blurred layer.
Node background_layer(bool blur, const Value& fade_color) {
  return control()({
      {"name", "bg_fill"},
      Size({{"fill", 1}}),
      blur ? Value(BlurRect()) : Value(ColorRect({{"color", fade_color}})),
  });
}

// A screen-filling button that closes on a tap and also on the back action. The close event is
// therefore emitted twice over, once with the default trigger and once with `BACK_TRIGGER`; with
// one emitter alone, one of the two ways would close without telling the caller.
Node close_handler_overlay(const CloseProps& close) {
  return button()({
      {"name", "close_handler_overlay"},
      Size({{"fill", 1}}),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      kind_root("InputSwitch")({{"enabled", close.can_close}}),
      Visibility({{"visible", close.can_close}}),
      EmitBackFlowEvent({{"name", CLOSE_DIALOG_EVENT}}),
      EmitCloseDialog(),
      close_event_emitter(close.close_event),
      close_event_emitter(close.close_event, BACK_TRIGGER),
      EmitSoundEvent({{"name", close.sound}}),
  });
}

// The press state recolours the icon only. The button takes its height from its parent and sets no
// position, leaving the anchors to whoever places it, as `upper_bar` does.
Node close_button(const CloseProps& close) {
  return button()({
      {"name", "close_btn"},
      AutotestTag("close_btn"),
      Size({{"hfixed", 80}, {"vfill", 1}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"color", COLOR.WHITE}})},
              {"pressed", StateEntry({{"color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      ButtonStateSwitch(),
      Visibility({{"visible", close.can_close}}),
      EmitCloseDialog(),
      close_event_emitter(close.close_event),
      EmitSoundEvent({{"name", close.sound}}),
      texture_rect({{"sprite", CLOSE_ICON}, {"color", state_var("color")}})({
          {"name", "icon"},
          Size({{"content", close.icon_scale}}),
          Anchor({{"bottom", 5}, {"hcenter", 0}}),
      }),
  });
}

// A copy of a picture control mirrored about its centre on the axes whose factor is -1.
Value mirrored(double x, double y) {
  if (x == 1 && y == 1) return {};
  // The pivot in the middle makes the flip happen in place: the control keeps its rectangle and
  // only its picture turns over.
  return list(Pivot({{"value", 0.5}}), Scale({{"x_value", x}, {"y_value", y}}));
}

// `edge` is used as the anchor key, and the offset of -1 puts the one-point line just outside that
// edge of the decor.
Node frame_line(std::string_view name, std::string_view edge) {
  return color_rect({{"color", rgba(0x4B5B68FF)}})({
      {"name", name},
      Size({{"hfill", 1}, {"vfixed", 1}}),
      Anchor({{edge, -1}}),
  });
}

// The control fills the decor and the picture is aligned left in it, so mirroring the whole
// control moves the picture to the right. In a decor 1000 wide, a picture at 0 to 200 ends up at
// 800 to 1000.
Node side_picture(std::string_view name, double x_scale, const Value& atlas) {
  return texture_rect({{"sprite", DIALOG_SIDE},
                       {"atlas", atlas},
                       {"draw_mode", DrawMode.FIT},
                       {"align", Alignment.LEFT | Alignment.MIDDLE}})({
      {"name", name},
      Size({{"fill", 1}}),
      mirrored(x_scale, 1),
  });
}

// One piece of art serves all four corners: a negative factor both flips the picture and anchors
// it to the far side. With -1 and -1 it sits at the bottom right. Each corner is 0.3 of the width,
// so a pair leaves 0.4 free between them.
Node corner(std::string_view name, double x_scale, double y_scale, const Value& atlas) {
  Record anchors;
  if (x_scale < 0) anchors.set("right", 0);
  if (y_scale < 0) anchors.set("bottom", 0);
  return texture_nine_patch_rect({{"sprite", DIALOG_CORNER},
                                  {"atlas", atlas},
                                  {"tile_mode", NinePatchTileMode.STRETCH},
                                  {"right_cap", 32}})({
      {"name", name},
      Size({{"hfill", 0.3}, {"vcontent", 1}}),
      Anchor(anchors),
      QuadGradient({{"l_color", rgba(0xFFFFFF80)}, {"r_color", rgba(0xFFFFFFFF)}}),
      mirrored(x_scale, y_scale),
  });
}

struct Heights {
  Node frame, body;
  Value holder;  // its size rule, and its layout weight where it takes what the rest leaves
  Node box;
};

// The size rules of the frame, the body, the content holder and the content box, by mode:
// autosize wins over vfixed, which wins over vfill.
Heights heights(const Checker& check) {
  const Value hfill = or_default(check.when_holds("hfill", number().or_live()), 1);
  const Value& vfixed = check.when_holds("vfixed", number().or_live());
  const Value vfill = or_default(check.when_holds("vfill", number().or_live()), 0.8);
  const Value growth = state_var("size_factor");
  // Here the heights add up from the content, and only the holder follows `size_factor`: content
  // 400 high counts as 200 at a factor of 0.5, and the frame shrinks with it. `body_paddings` is
  // read in this mode alone.
  if (check.given("autosize")) {
    const Value& paddings = check.when_holds("body_paddings", number().or_live());
    return {
        Size({{"hfill", hfill}, {"vchildren_sum", 1}}),
        Size({{"hfill", 1},
              {"vchildren_sum", 1},
              {"padding_left", paddings},
              {"padding_right", paddings}}),
        Size({{"hfill", 1}, {"vchildren_sum", growth}}),
        Size({{"vchildren_sum", 1}}),
    };
  }
  // Here the frame's height is set from outside and the body grows within it: in a frame 600 high,
  // a factor of 0.5 gives a body of 300 while the frame stays at 600. At full size the bar's 55
  // and the footer's 15 leave the holder at most 530.
  return {
      holds(vfixed) ? Size({{"hfill", hfill}, {"vfixed", vfixed}})
                    : Size({{"hfill", hfill}, {"vfill", vfill}}),
      Size({{"hfill", 1}, {"vfill", growth}}),
      list(Size({{"hfill", 1}}), LinearLayoutHint()),
      Size({{"vfill", 1}}),
  };
}

// The bar has a fixed height, so it takes the same room with or without a title. The safe area
// shifts the close button only; the title stays centred on the bar.
Node upper_bar(const Value& title, const CloseProps& close, const Value& safe_area) {
  return control()({
      {"name", "upperbar"},
      AutotestTag("upperbar"),
      Size({{"hfill", 1}, {"vfixed", 55}}),
      fif(title, text({{"text", title}, {"font", fonts.H2_BOLD}, {"color", D.ACCENT_BRIGHT}})({
                     {"name", "title"},
                     Size({{"content", 1}}),
                     Anchor({{"bottom", 0}, {"hcenter", 0}}),
                 })),
      close_button(close)({
          Anchor({{"right", 0}, {"top", 0}}),
          SafeAreaAnchor({{"right", safe_area}}),
      }),
  });
}

}  // namespace

// Goes to the emitting control itself, unlike `close_event_emitter`, which addresses the default
// target. Without `trigger` the emitter keeps its default one.
Node EmitCloseDialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  return EmitFlowEventToSelf({{"name", CLOSE_DIALOG_EVENT}, {"trigger", props["trigger"]}});
}

Node dialog_decor(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("dialog_decor", props, site);
  const Value& atlas = check.when_holds("atlas", non_empty_text());
  const Value dots_inset = or_default(check.when_holds("dots_inset", number()), 0);
  const bool corners = check.given("corners");
  // Children are listed from the back to the front: fill, lines, dots, sides, glow, corners.
  // IgnoreLayout keeps the decor out of its parent's layout, which matters under autosize, where
  // the frame's height is the sum of its children.
  return control()({
      {"name", "decor"},
      Size({{"fill", 1}}),
      IgnoreLayout(),
      color_rect({{"color", rgba(0x0D1A20F0)}})({{"name", "fill"}, Size({{"fill", 1}})}),
      frame_line("top_line", "top"),
      frame_line("bottom_line", "bottom"),
      texture_nine_patch_rect({{"sprite", BG_DOTS},
                               {"atlas", atlas},
                               {"tile_mode", NinePatchTileMode.CONTINUOUS},
                               {"cap", 0},
                               {"color", rgba(0x00000030)}})({
          {"name", "dots"},
          Anchor({{"left", 0}, {"right", 0}, {"top", dots_inset}, {"bottom", dots_inset}}),
      }),
      side_picture("left_side", 1, atlas),
      side_picture("right_side", -1, atlas),
      texture_rect({{"sprite", UPPER_GLOW}, {"atlas", atlas}})({
          {"name", "upper_glow"},
          Size({{"content", 3}}),
          // Centre on the top edge: the horizontal centre, and the top as the vertical reference.
          Position({{"value", 0}, {"anchors", PositionAnchor.CENTER}, {"vparent", 0}}),
      }),
      corners ? Value(list(corner("corner_top_left", 1, 1, atlas),
                           corner("corner_top_right", -1, 1, atlas),
                           corner("corner_bottom_left", 1, -1, atlas),
                           corner("corner_bottom_right", -1, -1, atlas)))
              : Value(),
  });
}

Node close_dialog_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Runs the same checks as the popup's own button, but under this control's name.
  return close_button(close_props(Checker("close_dialog_button", props, site)));
}

Node popup_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popup_dialog", props, site);
  const CloseProps close = close_props(check);
  // Becomes the autotest tag of the modal root, not the control's name.
  const Value& name = check.when_holds("name", non_empty_text().or_live());
  const bool blur = check.given("blur");
  const Value fade = or_default(check.when_holds("fade_color", color().or_live()), kFadeColor);
  const Value& title = check.when_holds("title", text_or_key());
  const Value safe_area =
      or_default(check.when_holds("safe_area", member(SafeAreaOperation.type).or_live()),
                 SafeAreaOperation.SUM);
  const Value spacing = or_default(check.when_holds("spacing", number().or_live()), 10);
  const Value dynamic = or_default(check.when_holds("dynamic_spacing", flag().or_live()), false);
  const Value& body_root = check.when_holds("body_root", child_parts());
  const Value& contents = check.when_holds("body", child_parts());
  // Chosen once, so that frame, body, holder and box all follow the same mode; mixing rules from
  // the two modes would break the chain of sizes.
  const Heights h = heights(check);

  // The safe area is applied to the content here, inside the body, so the body and its decoration
  // still reach the full width.
  const Node content_box = vbox({{"static_spacing", spacing},
                                 {"static_padding", spacing},
                                 {"dynamic_spacing", dynamic},
                                 {"dynamic_padding", dynamic}})({
      {"name", "content_box"},
      AutotestTag("box"),
      h.box,
      Anchor({{"left", 0}, {"right", 0}}),
      SafeAreaAnchor({{"horizontal", safe_area}}),
      contents,
  });
  // The holder of `size_factor` sits on the body, where both the body's own size rule and the
  // content holder's can read it. Clip cuts off what does not fit while the body is still growing.
  // `body_root` parts join the body itself, beside the bar, whereas `body` parts go into the
  // content box.
  const Node body = vbox({{"static_padding", 15}})({
      {"name", "body"},
      AutotestTag("notification_window"),
      h.body,
      Anchor({{"center", 0}}),
      Clip(),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      close_view_states("size_factor", 0.0, 1.0, DIALOG_EXPAND_ANIMATION,
                        DIALOG_COLLAPSE_ANIMATION),
      body_root,
      upper_bar(title, close, safe_area),
      control()({{"name", "content_holder"}, h.holder, Clip(), content_box}),
      vspacer({{"length", 15}})({{"name", "footer"}}),
  });
  // The order sets the stacking: backgrounds first, then the overlay that closes on a tap, then
  // the frame, whose body has its own pointer input. The decor comes before the body so that it
  // lies behind the content.
  return modal_background()({
      holds(name) ? Value(AutotestTag(name)) : Value(),
      close_view_context(),
      DBContext({{"expose_to_children", true}}),
      background_layer(blur, fade),
      background_layer(blur, fade),
      close_handler_overlay(close),
      control()({
          {"name", "body_bound"},
          Anchor({{"center", 0}}),
          h.frame,
          dialog_decor({{"corners", true}}),
          body,
      }),
  });
}

Node fade_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("fade_dialog", props, site);
  // The two colours differ in alpha only, 0 and 1, and Colorize passes that on by multiplying
  // alpha, so the whole body fades as one. No close button, overlay or background is added here;
  // the caller's `body` has to bring its own way of closing.
  return modal_background()({
      {"name", "fade_dialog"},
      close_view_context(),
      close_view_states("color_factor", Color(0, 0, 0, 0), Color(0, 0, 0, 1),
                        DIALOG_FADE_IN_ANIMATION, DIALOG_FADE_OUT_ANIMATION),
      Colorize(
          {{"color", state_var("color_factor")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      check.when_holds("body", child_parts()),
  });
}

}  // namespace ui
