/*
 * Builds a speech bubble next to a wrapped control. Each placement checks its props through
 * `placement_props`, stacks a body and an arrow into a bubble and hands it to `wrapper`, which
 * returns a layout still open for the caller's second call. `PopupState`, placed in that layout,
 * sets the state variables, and the body, text, arrow and holder read them by name. One state
 * switch therefore drives the whole bubble, and a piece reused elsewhere needs a holder above it
 * that sets the same names.
 */
#include "client_ext/ui/tutorial/popup.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/lesson.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// Same red, green and blue as POPUP_BUBBLE_COLOR with alpha 0, so the two states differ in opacity
// and not in hue. Change both together.
constexpr Color kHiddenBubble(0.0, 0.65, 1.0, 0.0);
constexpr Color kHiddenFont(1.0, 1.0, 1.0, 0.0);
constexpr double kTextMargin = 10;
constexpr double kMinTextHeight = 64;
constexpr double kFontSize = 18;

Rule state_name() {
  // These two words must match the entry names in PopupState's StateList and the strings that
  // `lesson_popup_state` yields.
  return one_of({"active", "hidden"}).or_live();
}

Value default_completion_mode() {
  // Joins two flags into one value; a caller's own `completion_mode` replaces the pair and is not
  // added to it.
  return LessonCompletionMode.WHEN_ENABLED | LessonCompletionMode.WHEN_POPUP_ACTIVE;
}

// The placement's props, checked once where every placement reads them.
struct PlacementProps {
  Value lesson;
  Value completion_event;
  Value completion_mode;
  Value enabled;
  Value state;
  Value text;
  // A plain number, unlike the other fields, because `side_offset` does arithmetic on it at build
  // time. A live width is therefore refused by the placements, although `popup_body` on its own
  // accepts one.
  double width;
  Value align;
  Value arrow_offset;
};

PlacementProps placement_props(const Checker& check) {
  // A literal false must reach the hook: only absence takes the default.
  const Value& enabled = check.when_present("enabled", flag().or_live());
  // The values fill PlacementProps by position. Nearly all fields are of type Value, so swapping
  // two lines here, or two fields there, would still compile and quietly mix up the props. A
  // braced list is evaluated left to right, so the checks also run in this order.
  return {
      check.when_holds("lesson", non_empty_text().or_live()),
      check.when_holds("completion_event", non_empty_text().or_live()),
      or_default(check.when_holds("completion_mode", member(LessonCompletionMode.type).or_live()),
                 default_completion_mode()),
      present(enabled) ? enabled : Value(true),
      check.when_holds("state", state_name()),
      check.when_holds("text", text_or_key()),
      // The body's centre offset is worked out from the width while the prototype is built.
      check.required("width", number()).number(),
      check.when_holds("align", member(Alignment.type).or_live()),
      or_default(check.when_holds("arrow_offset", number().or_live()), 0),
  };
}

// The lesson hook of a placement: its bubble's visibility is the hook's `popup_active`.
Node PopupLesson(const PlacementProps& p) {
  // `popup_active` reads the variable set by the PopupState that `wrapper` places beside this
  // hook, so the hook depends on that holder. The hook is built even when no lesson is given; its
  // name is then absent.
  return TutorialLesson({
      {"lesson_name", p.lesson},
      {"completion_event", p.completion_event},
      {"completion_mode", p.completion_mode},
      {"enabled", p.enabled},
      {"popup_active", state_var("popup_visible")},
  });
}

// While the bubble shows, the wrapper and the control it wraps are drawn above the lesson
// layer's dimming.
Node MoveToTutorialLayer() {
  return MoveToLayer({{"layer", TUTORIAL_LAYER}, {"enabled", state_var("popup_visible")}});
}

// The wrapper of every placement: the linear layout (`axis` Y or X, reversed for the placements
// whose holder follows the control), the hook, the state, the redirect and the holder.
Node wrapper(const PlacementProps& p, bool vertical, bool reversed, const Node& bubble) {
  // When not reversed, `fif` yields an absent value and the prop drops out of the record, leaving
  // the layout's own default direction.
  const Record layout{{"inverse_direction", fif(reversed, true)}};
  // The caller's second call appends the wrapped control after these children, so the holder comes
  // first along the axis: above the control in a vbox, left of it in an hbox. Reversing the
  // direction puts the holder below or to the right instead. The holder has zero length along the
  // axis and fills the other one, so the bubble can be anchored to the control's edge without
  // pushing the control away.
  return (vertical ? vbox(layout) : hbox(layout))({
      PopupLesson(p),
      PopupState({{"state", p.state}}),
      fif(p.lesson, MoveToTutorialLayer()),
      popup()({
          vertical ? Size({{"hfill", 1}, {"vfixed", 0}}) : Size({{"hfixed", 0}, {"vfill", 1}}),
          bubble,
      }),
  });
}

Node body_of(const PlacementProps& p, std::string_view offset_axis, double offset) {
  // `offset_axis` becomes the prop's key and must be "vertical" or "horizontal", the two offsets
  // `popup_body` reads. The name follows the direction of the layout, so "vertical" shifts the
  // body sideways.
  return popup_body({
      {offset_axis, offset},
      {"width", p.width},
      {"text", p.text},
      {"align", p.align},
  });
}

// The bubble's sides run along the wrapped control's top or bottom edge; `above` puts it over the
// control, its arrow at the bottom pointing down.
Node tutorial_popup_top_base(const PlacementProps& p, double vertical) {
  // Anchored by its bottom to the holder of zero height, so the bubble grows upwards from the
  // control's top edge as the text gets longer. The body precedes the arrow, which leaves the
  // arrow next to the control.
  const Node bubble = vbox()({
      {"name", "bubble"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"bottom", state_var("popup_offset")}, {"hcenter", p.arrow_offset}}),
      body_of(p, "vertical", vertical),
      vpopup_arrow({{"frame", 1}}),
  });
  return wrapper(p, true, false, bubble);
}

Node tutorial_popup_bottom_base(const PlacementProps& p, double vertical) {
  // Mirror of the top bubble: anchored by its top so that it grows downwards, with the arrow first
  // and the other frame.
  const Node bubble = vbox()({
      {"name", "bubble"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"top", state_var("popup_offset")}, {"hcenter", p.arrow_offset}}),
      vpopup_arrow({{"frame", 0}}),
      body_of(p, "vertical", vertical),
  });
  return wrapper(p, true, true, bubble);
}

// Where the body's centre stands from the arrow's centre line when the arrow is
// POPUP_ARROW_INSET points from one end: + for "_right" (the body reaches right), - for "_left".
double side_offset(const PlacementProps& p) {
  // With a width of 480 this is 240 - 24 = 216. For "_right" the body's centre is 216 to the right
  // of the arrow, so its left end is at 216 - 240 = -24, which is 24 points left of the arrow.
  return p.width / 2 - POPUP_ARROW_INSET;
}

}  // namespace

Node popup(const Record&, const Site& site) {
  TraceScope frame(site);
  // The bubble is added as a child by the second call, so this one visibility switch covers the
  // body, the text and the arrow.
  return control()({
      {"name", "tutorial_popup"},
      Visibility({{"visible", state_var("popup_visible")}}),
      kind_root("DebugMarker")({{"recursive", true}, {"weight", 1}}),
  });
}

Node PopupState(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("PopupState", props, site);
  // Both entries set the same seven variables, so every reader finds a value in either state; a
  // new variable belongs in both. The scales fall to 0 in "hidden", which brings the arrow's size
  // and the body's height to nothing. Without a `state` prop the bubble is shown.
  return StateHolder({
      {"state", or_default(check.when_holds("state", state_name()), Value("active"))},
      StateList({
          {"hidden", StateEntry({
                         {"popup_visible", false},
                         {"popup_offset", 0},
                         {"arrow_color", kHiddenBubble},
                         {"arrow_scale", 0},
                         {"body_color", kHiddenBubble},
                         {"body_vscale", 0},
                         {"font_color", kHiddenFont},
                     })},
          {"active", StateEntry({
                         {"popup_visible", true},
                         {"popup_offset", 0},
                         {"arrow_color", POPUP_BUBBLE_COLOR},
                         {"arrow_scale", 1},
                         {"body_color", POPUP_BUBBLE_COLOR},
                         {"body_vscale", 1},
                         {"font_color", COLOR.WHITE},
                     })},
          StateTransition(
              {{"from", "hidden"}, {"to", "active"}, {"animation", POPUP_APPEAR_ANIMATION}}),
          StateTransition(
              {{"from", "active"}, {"to", "hidden"}, {"animation", POPUP_DISAPPEAR_ANIMATION}}),
      }),
  });
}

Node popup_text(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popup_text", props, site);
  const Value& caption_text = check.when_holds("text", text_or_key());
  const Value align = or_default(check.when_holds("align", member(Alignment.type).or_live()),
                                 Alignment.CENTER | Alignment.MIDDLE);
  // Lesson texts are sentences that need several lines at the bubble's width.
  return control()({
      {"name", "popup_text"},
      Anchor({{"left", kTextMargin}, {"right", kTextMargin}}),
      Size({{"vchildren_sum", 1}, {"vmin", kMinTextHeight}}),
      vbox({{"static_padding", kTextMargin}})({
          {"name", "text_column"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"vcenter", 0}}),
          text({{"text", caption_text},
                {"font", font_spec(FACE_SET_REGULAR, kFontSize)},
                {"color", state_var("font_color")},
                {"word_wrap", true}})({
              {"name", "text"},
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", align}}),
          }),
      }),
  });
}

Node popup_body(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("popup_body", props, site);
  // Left out, an offset stays absent and its anchor entry vanishes, so the enclosing layout is
  // free to place the body on that axis; an explicit 0 asks for centring.
  const Value& vertical = check.when_present("vertical", number().or_live());
  const Value& horizontal = check.when_present("horizontal", number().or_live());
  const Value& width = check.required("width", number().or_live());
  // The strips straddle the body's side edges, half a point outside and half inside, so that the
  // fill's edges never show a seam against the arrow's colour.
  const auto correction = [](std::string_view name, std::string_view side,
                             std::string_view strip_side) {
    return control()({
        {"name", name},
        Size({{"hfixed", 0}, {"vfill", 1}}),
        Anchor({{side, 0.5}}),
        control()({
            Size({{"hfixed", 1}, {"vfill", 1}}),
            Anchor({{strip_side, 0}}),
            ColorRect({{"color", state_var("body_color")}}),
        }),
    });
  };
  // `text` and `align` are passed on unchecked because `popup_text` checks them itself, and it
  // receives this `site` so that its errors point to the same declaration.
  return control()({
      {"name", "popup_body"},
      Anchor({{"hcenter", vertical}, {"vcenter", horizontal}}),
      Size({{"hfixed", width}, {"vchildren_sum", state_var("body_vscale")}}),
      ColorRect({{"color", state_var("body_color")}}),
      popup_text({{"text", props["text"]}, {"align", props["align"]}}, site),
      correction("ppa_correction_left", "left", "right"),
      correction("ppa_correction_right", "right", "left"),
  });
}

namespace {

// Shared by both arrow builders. `builder` is the name given to the checker, and `centre` is the
// anchor key that centres the arrow across the layout's direction.
Node arrow(std::string_view builder, std::string_view sprite, std::string_view centre,
           const Record& props, const Site& site) {
  const Checker check(builder, props, site);
  return texture_rect({{"sprite", sprite},
                       {"frame", or_default(check.when_holds("frame", whole(0).or_live()), 0)},
                       {"color", state_var("arrow_color")}})({
      {"name", "popup_arrow"},
      Size({{"content", state_var("arrow_scale")}}),
      Anchor({{centre, 0}}),
  });
}

}  // namespace

Node vpopup_arrow(const Record& props, const Site& site) {
  TraceScope frame(site);
  return arrow("vpopup_arrow", VPOPUP_ARROWS, "hcenter", props, site);
}

Node hpopup_arrow(const Record& props, const Site& site) {
  TraceScope frame(site);
  return arrow("hpopup_arrow", HPOPUP_ARROWS, "vcenter", props, site);
}

Node tutorial_popup_top(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Offset 0 puts the arrow at the middle of the body.
  return tutorial_popup_top_base(placement_props(Checker("tutorial_popup_top", props, site)), 0);
}

Node tutorial_popup_top_left(const Record& props, const Site& site) {
  TraceScope frame(site);
  const PlacementProps p = placement_props(Checker("tutorial_popup_top_left", props, site));
  // The negated offset moves the body left: at width 480 it spans -456 to 24 around the arrow.
  return tutorial_popup_top_base(p, -side_offset(p));
}

Node tutorial_popup_top_right(const Record& props, const Site& site) {
  TraceScope frame(site);
  const PlacementProps p = placement_props(Checker("tutorial_popup_top_right", props, site));
  return tutorial_popup_top_base(p, side_offset(p));
}

Node tutorial_popup_bottom(const Record& props, const Site& site) {
  TraceScope frame(site);
  return tutorial_popup_bottom_base(placement_props(Checker("tutorial_popup_bottom", props, site)),
                                    0);
}

Node tutorial_popup_bottom_left(const Record& props, const Site& site) {
  TraceScope frame(site);
  const PlacementProps p = placement_props(Checker("tutorial_popup_bottom_left", props, site));
  return tutorial_popup_bottom_base(p, -side_offset(p));
}

Node tutorial_popup_bottom_right(const Record& props, const Site& site) {
  TraceScope frame(site);
  const PlacementProps p = placement_props(Checker("tutorial_popup_bottom_right", props, site));
  return tutorial_popup_bottom_base(p, side_offset(p));
}

Node tutorial_popup_left(const Record& props, const Site& site) {
  TraceScope frame(site);
  const PlacementProps p = placement_props(Checker("tutorial_popup_left", props, site));
  // Left of the control: laid body first, the arrow last, pointing right at the control.
  const Node bubble = hbox()({
      {"name", "bubble"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"right", state_var("popup_offset")}, {"vcenter", p.arrow_offset}}),
      body_of(p, "horizontal", 0),
      hpopup_arrow({{"frame", 1}}),
  });
  return wrapper(p, false, false, bubble);
}

Node tutorial_popup_right(const Record& props, const Site& site) {
  TraceScope frame(site);
  const PlacementProps p = placement_props(Checker("tutorial_popup_right", props, site));
  // Mirror of the left placement: the arrow comes first with frame 0, and the left anchor lets the
  // body extend to the right.
  const Node bubble = hbox()({
      {"name", "bubble"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"left", state_var("popup_offset")}, {"vcenter", p.arrow_offset}}),
      hpopup_arrow({{"frame", 0}}),
      body_of(p, "horizontal", 0),
  });
  return wrapper(p, false, true, bubble);
}

Value lesson_popup_state(std::string_view lesson, const Site& site) {
  // For "play_battle_1" the expression reads: if tutorial.lessons.play_battle_1 then "active" else
  // "hidden". The name is pasted in as it stands, so it has to be a valid field name in the
  // binding language.
  return bind("if tutorial.lessons." + std::string(lesson) + R"( then "active" else "hidden")",
              site);
}

}  // namespace ui
