/*
 * Opens popup and fade dialogs in a simulated session and checks how they close, animate, block
 * input and lay out. Dialog variants are registered as prototypes and opened by key in the flow
 * state `Lobby`. The field `view_models.dialog_close_view.state` drives their animation, and input
 * is judged by the flow events and sounds read back through `sent`. The later tests compare
 * declared node trees without opening a session.
 */
#include "client_ext/ui/shared/dialogs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::sound_line;

// A 100-point row of content, so that heights that follow the content can be told apart.
Node content_row() {
  return control()({{"name", "row"}, Size({{"hfill", 1}, {"vfixed", 100}})});
}

// Takes the props by value, so the caller's record stays as it was; a `body` already in them is
// replaced by the row.
Record with_row(Record props) {
  props.set("body", list(content_row()));
  return props;
}

// The dialogs the tests open, one prototype per variant.
#define DIALOG(key, ...)                                     \
  const PrototypeRegistration key##_reg {                    \
    "tests.shared.dialog." #key, +[] { return __VA_ARGS__; } \
  }

// The first argument is pasted into both the variable's name and the key: `closable` makes
// `closable_reg` and `tests.shared.dialog.closable`, whose last part is what the test tables and
// DialogSession use.
DIALOG(closable, popup_dialog(with_row({{"title", "Title"}})));
DIALOG(close_event, popup_dialog(with_row({{"close_event", "dialog.no"}})));
DIALOG(fixed, popup_dialog(with_row({{"can_close", false}})));
DIALOG(own_sound, popup_dialog(with_row({{"close_sound_event", "back"}})));
// `view` is bound to the model `test_dialog_view`, so a test switches `can_close` at run time by
// setting `view_models.test_dialog_view.closable`.
DIALOG(bound, popup_dialog(with_row({{"can_close", bind("view.closable")}}))({
                  DBJavaScriptContext({{"name", "view"}, {"model_name", "test_dialog_view"}}),
              }));
// Two heights compete here: half of 720 would be 360, and HeightRules expects the fixed 300 to
// win.
DIALOG(vfixed, popup_dialog(with_row({{"vfixed", 300}, {"vfill", 0.5}})));
DIALOG(half, popup_dialog(with_row({{"hfill", 0.5}, {"vfill", 0.5}})));
// `autosize` in turn beats `vfixed`: HeightRules expects 220 points from the content, not 300.
DIALOG(autosize, popup_dialog(with_row({{"autosize", true}, {"vfixed", 300}})));
DIALOG(paddings, popup_dialog(with_row({{"autosize", true}, {"body_paddings", 100}})));
DIALOG(no_spacing, popup_dialog(with_row({{"spacing", 0}})));
DIALOG(no_safe_area, popup_dialog(with_row({{"safe_area", SafeAreaOperation.DISABLED}})));
DIALOG(fade, fade_dialog({{"body", list(content_row())}}));

#undef DIALOG

// A lobby screen with a button in its top left corner, for the dialogs to lie over.
const PrototypeRegistration beneath_reg{"tests.shared.dialog.beneath", +[] {
                                          return control()({
                                              {"name", "lobby"},
                                              Size({{"fill", 1}}),
                                              button()({
                                                  {"name", "under"},
                                                  Size({{"hfixed", 200}, {"vfixed", 50}}),
                                                  EmitFlowEvent({{"name", "pressed"}}),
                                              }),
                                          });
                                        }};

// Opens one variant and leaves it ready for input. The close view's state goes in before the
// dialog opens, so the dialog starts out with it. The output that opening caused is dropped at the
// end, so that a test sees only what its own input sends.
class DialogSession {
 public:
  explicit DialogSession(std::string_view variant, std::string_view state = "normal") {
    s.client().flow().add_state("Lobby");
    s.set("view_models.dialog_close_view.state", Value(state));
    s.open("tests.shared.dialog." + std::string(variant), "Lobby");
    s.frame(1);
    s.take_output();
  }
  Session s;
};

enum class Way { TapOutside, TapInside, Esc, Back, CloseButton };

// Taps go by point or by node name. The point for a tap outside holds only while the body starts
// below y = 20, as it does at the default height.
void close_by(Session& s, Way way) {
  switch (way) {
    // Beside the body, which the default frame puts 72 points below the screen's top.
    case Way::TapOutside:
      s.click(Vec2{640, 20});
      break;
    case Way::TapInside:
      s.click("notification_window");
      break;
    case Way::Esc:
      s.key("Esc");
      break;
    case Way::Back:
      s.key("Back");
      break;
    case Way::CloseButton:
      s.click("close_btn");
      break;
  }
}

struct CloseCase {
  std::string variant;
  Way way;
  std::vector<std::string> sent;
};

// Tap and close button play a sound, Esc and Back don't. A `close_event` comes in addition to
// `close_dialog`, right after it, and goes to `default` instead of `owner`. `close_sound_event`
// changes the sound alone. With `can_close` false each way sends nothing, as does a tap inside the
// body of a closable dialog.
TEST(PopupDialog, EveryWayOutSendsTheCloseProtocol) {
  const std::string close = flow_line("close_dialog", "owner");
  const std::string no = flow_line("dialog.no", "default");
  const std::string click_sound = sound_line("close");
  const CloseCase cases[] = {
      {"closable", Way::TapOutside, {close, click_sound}},
      {"closable", Way::Esc, {close}},
      {"closable", Way::Back, {close}},
      {"closable", Way::CloseButton, {close, click_sound}},
      {"closable", Way::TapInside, {}},
      {"close_event", Way::TapOutside, {close, no, click_sound}},
      {"close_event", Way::Esc, {close, no}},
      {"close_event", Way::Back, {close, no}},
      {"close_event", Way::CloseButton, {close, no, click_sound}},
      {"own_sound", Way::TapOutside, {close, sound_line("back")}},
      {"own_sound", Way::CloseButton, {close, sound_line("back")}},
      {"own_sound", Way::Esc, {close}},
      {"fixed", Way::TapOutside, {}},
      {"fixed", Way::Esc, {}},
      {"fixed", Way::Back, {}},
      {"fixed", Way::CloseButton, {}},
  };
  for (const CloseCase& c : cases) {
    DialogSession d(c.variant);
    close_by(d.s, c.way);
    EXPECT_EQ(sent(d.s), c.sent) << c.variant << " way " << static_cast<int>(c.way);
  }
}

TEST(PopupDialog, NotClosableHidesTheCloseButtonAndTheOverlay) {
  DialogSession d("fixed");
  EXPECT_FALSE(d.s.get("close_btn").visible());
  EXPECT_FALSE(d.s.get("close_handler_overlay").visible());
  DialogSession open("closable");
  EXPECT_TRUE(open.s.get("close_btn").visible());
}

TEST(PopupDialog, BoundCanCloseSwitchesAllThreeWaysAtOnce) {
  DialogSession d("bound");
  d.s.set("view_models.test_dialog_view.closable", Value(false));
  d.s.key("Esc");
  d.s.click(Vec2{640, 20});
  EXPECT_EQ(sent(d.s), std::vector<std::string>{});
  EXPECT_FALSE(d.s.get("close_btn").visible());

  d.s.set("view_models.test_dialog_view.closable", Value(true));
  d.s.frame(0.1);
  EXPECT_TRUE(d.s.get("close_btn").visible());
  d.s.key("Esc");
  // `sent` empties what it reports, so each check covers just the input since the last one: Esc
  // gives the event alone, the tap adds the sound.
  EXPECT_EQ(sent(d.s), std::vector<std::string>{flow_line("close_dialog", "owner")});
  d.s.click(Vec2{640, 20});
  EXPECT_EQ(sent(d.s),
            (std::vector<std::string>{flow_line("close_dialog", "owner"), sound_line("close")}));
  d.s.click("close_btn");
  EXPECT_EQ(sent(d.s),
            (std::vector<std::string>{flow_line("close_dialog", "owner"), sound_line("close")}));
}

// Lays a frame over a live button and taps the spot where the button is; `pressed` must not come
// through. The state matters because a popup body in `initial` has no height, yet the tap still
// has to be caught.
TEST(DialogFrames, BlockInputInEveryState) {
  struct Case {
    std::string key;
    std::string state;
    std::vector<std::string> sent;
  };
  const std::string close = flow_line("close_dialog", "owner");
  const Case cases[] = {
      {"tests.shared.dialog.fade", "initial", {}},
      {"tests.shared.dialog.fade", "normal", {}},
      {"tests.shared.dialog.fixed", "collapsed", {}},
      // A tap there is a tap outside the body.
      {"tests.shared.dialog.closable", "initial", {close, sound_line("close")}},
      {"client_ext.ui.shared.loading.loading", "normal", {}},
      {"client_ext.ui.shared.loading.background", "normal", {}},
  };
  for (const Case& c : cases) {
    Session s;
    s.client().flow().add_state("Lobby");
    s.open("tests.shared.dialog.beneath", "Lobby");
    // A first click proves that the button answers while uncovered; reading its event also clears
    // the output.
    s.click("under");
    EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("pressed", "default")});
    s.set("view_models.dialog_close_view.state", Value(c.state));
    s.open(c.key, "Lobby");
    s.frame(1);
    s.take_output();
    // Centre of the 200 by 50 button beneath, and above y = 72, where a popup body of default
    // height starts.
    s.click(Vec2{100, 25});
    EXPECT_EQ(sent(s), c.sent) << c.key << " in " << c.state;
  }
}

struct ProtocolCase {
  std::string variant;
  std::vector<std::string> states;
  std::vector<std::string> files;  // "from>to file" of each transition played
};

// The target state alone picks the file: `normal` expands or fades in and `collapsed` collapses or
// fades out, from wherever the dialog was. A popup sent straight to `collapsed` therefore plays
// the collapse from `initial`.
TEST(DialogFrames, CloseViewStatesPlayTheirFiles) {
  const std::string expand = "/client_ext/ui/shared/dialog_expand.act";
  const std::string collapse = "/client_ext/ui/shared/dialog_collapse.act";
  const std::string fade_in = "/client_ext/ui/shared/dialog_fade_in.act";
  const std::string fade_out = "/client_ext/ui/shared/dialog_fade_out.act";
  const ProtocolCase cases[] = {
      {"closable", {"normal"}, {"initial>normal " + expand}},
      {"closable", {"collapsed"}, {"initial>collapsed " + collapse}},
      {"closable",
       {"normal", "collapsed", "normal"},
       {"initial>normal " + expand, "normal>collapsed " + collapse, "collapsed>normal " + expand}},
      // Nothing plays into "initial".
      {"closable", {"normal", "initial"}, {"initial>normal " + expand}},
      {"fade",
       {"normal", "collapsed", "normal"},
       {"initial>normal " + fade_in, "normal>collapsed " + fade_out,
        "collapsed>normal " + fade_in}},
      {"fade", {"collapsed"}, {"initial>collapsed " + fade_out}},
  };
  for (const ProtocolCase& c : cases) {
    Session s;
    s.client().flow().add_state("Lobby");
    s.open("tests.shared.dialog." + c.variant, "Lobby");
    for (const std::string& state : c.states) {
      s.set("view_models.dialog_close_view.state", Value(state));
      s.frame(1);
    }
    std::vector<std::string> played;
    // Records with an empty `from` are left out, as are transitions of other nodes. A popup's
    // transitions sit on its `body`, a fade dialog's on the `fade_dialog` node itself, so both
    // path endings are needed.
    for (const TransitionRecord& t : transition_log(s.runtime()))
      if (t.from != "" && (t.path.ends_with("/body") || t.path.ends_with("fade_dialog")))
        played.push_back(t.from + ">" + t.to + " " + t.file);
    EXPECT_EQ(played, c.files) << c.variant;
  }
}

// The frame sizes belong to the `body_bound` node and `body_h` is the height of
// `notification_window`; the two heights differ while the dialog is in `initial`.
struct HeightCase {
  std::string variant;
  std::string state;
  double frame_w, frame_h, body_h;
};

// On the 1280 x 720 screen: 15 points of padding at each end of the body, the 55-point bar, the
// 15-point footer and the content box (10 points of padding around the 100-point row).
TEST(PopupDialog, HeightRules) {
  // The default frame takes the full width and 576 of 720 points, four fifths. Autosize adds up as
  // 2 x 15 + 55 + 15 + (100 + 2 x 10) = 220; collapsed, it loses the 120-point box and 100 remain.
  // In `initial` the frame keeps its size while the body has no height.
  const HeightCase cases[] = {
      {"closable", "normal", 1280, 576, 576},
      {"closable", "initial", 1280, 576, 0},
      {"vfixed", "normal", 1280, 300, 300},
      {"half", "normal", 640, 360, 360},
      {"autosize", "normal", 1280, 220, 220},
      // The content is clipped away; the bar, the footer and the padding stay.
      {"autosize", "collapsed", 1280, 100, 100},
  };
  for (const HeightCase& c : cases) {
    DialogSession d(c.variant, c.state);
    Laid laid(d.s);
    const layout::Rect frame = laid.must("body_bound");
    EXPECT_EQ(frame.w, c.frame_w) << c.variant << " " << c.state;
    EXPECT_EQ(frame.h, c.frame_h) << c.variant << " " << c.state;
    EXPECT_EQ(frame.y, (720 - c.frame_h) / 2) << c.variant << " centred";
    // A missing rectangle counts as height 0 here, so the `initial` case passes whether the window
    // is flat or not laid out at all.
    EXPECT_EQ(laid.rect("notification_window").value_or(layout::Rect{}).h, c.body_h)
        << c.variant << " " << c.state;
    EXPECT_EQ(laid.must("upperbar").h, 55) << c.variant;
    EXPECT_EQ(laid.must("decor").h, c.frame_h) << c.variant << ": the decor keeps the frame's size";
  }
}

TEST(PopupDialog, ContentBoxSpacingPaddingAndSafeArea) {
  struct Case {
    std::string variant;
    double row_inset;    // row's distance from the box's top
    double left, right;  // box's distance from the screen's sides
    double close_right;  // close button's distance from the right side
  };
  // The safe area adds to the padding: 30 + 100 = 130 on the left and 40 + 100 = 140 on the right.
  // The default spacing gives 10 points above the row, and `spacing` 0 removes them. With the safe
  // area disabled the box reaches both sides of the screen.
  const Case cases[] = {
      {"closable", 10, 30, 40, 40},
      {"no_spacing", 0, 30, 40, 40},
      {"no_safe_area", 10, 0, 0, 0},
      // The bar lies inside the body too, so the paddings move the close button in as well.
      {"paddings", 10, 130, 140, 140},
  };
  for (const Case& c : cases) {
    DialogSession d(c.variant);
    Device device;
    // Unequal insets, 30 left and 40 right, so that swapped sides would show.
    device.safe_area = {30, 0, 40, 0};
    d.s.set_device(device);
    Laid laid(d.s);
    const layout::Rect box = laid.must("box");
    EXPECT_EQ(laid.must("row").y - box.y, c.row_inset) << c.variant;
    EXPECT_EQ(laid.must("row").x - box.x, 0) << c.variant;
    EXPECT_EQ(box.x, c.left) << c.variant;
    EXPECT_EQ(1280 - box.right(), c.right) << c.variant;
    const layout::Rect close = laid.must("close_btn");
    EXPECT_EQ(1280 - close.right(), c.close_right) << c.variant;
    EXPECT_EQ(close.w, 80) << c.variant;
    EXPECT_EQ(close.h, 55) << c.variant;
  }
}

// Declarations the runtime cannot tell apart yet by their effect.

TEST(PopupDialog, BackgroundIsDrawnTwiceAsBlurOrFadeColour) {
  struct Case {
    std::string name;
    Record props;
    List background;
  };
  // Blur takes precedence: with both given, `fade_color` leaves no trace in the background.
  // Otherwise the colour fills the rectangle, by default black at 0.7 opacity.
  const Case cases[] = {
      {"default", {}, ColorRect({{"color", Color(0, 0, 0, 0.7)}})},
      {"fade colour", {{"fade_color", rgba(0x10203040)}}, ColorRect({{"color", rgba(0x10203040)}})},
      {"blur", {{"blur", true}, {"fade_color", rgba(0x10203040)}}, BlurRect()},
  };
  for (const Case& c : cases) {
    const Node dialog = popup_dialog(c.props);
    std::vector<Node> layers;
    for (const Node& child : test::children(dialog))
      if (child.get("name") == Value("bg_fill")) layers.push_back(child);
    ASSERT_EQ(layers.size(), 2u) << c.name;
    EXPECT_EQ(layers[0], layers[1]) << c.name;
    const Node expected = control()({Size({{"fill", 1}}), c.background});
    EXPECT_EQ(test::components(layers[0]), test::components(expected)) << dump(layers[0]);
  }
}

// Children given in the second call follow the popup's own, and `body_root` nodes go ahead of the
// bar inside the body. A name also becomes the autotest key; without one the tag is absent.
TEST(PopupDialog, FrameOrderAndSecondCallOnTheRoot) {
  const Node extra = control()({{"name", "extra"}});
  const Node dialog = popup_dialog({{"name", "my_dialog"}})({extra});
  EXPECT_EQ(test::names(test::children(dialog)),
            (std::vector<std::string>{"bg_fill", "bg_fill", "close_handler_overlay", "body_bound",
                                      "extra"}));
  EXPECT_EQ(test::component(dialog, "AutotestTag").get("key"), Value("my_dialog"));
  EXPECT_FALSE(test::find_component(popup_dialog(), "AutotestTag").has_value());
  EXPECT_EQ(test::component(dialog, "DBContext").get("expose_to_children"), Value(true));

  const Node body = test::child(test::child(dialog, "body_bound"), "body");
  const Node bar = control()({{"name", "ahead"}});
  const Node rooted =
      test::child(test::child(popup_dialog({{"body_root", list(bar)}}), "body_bound"), "body");
  EXPECT_EQ(test::names(test::children(body)),
            (std::vector<std::string>{"upperbar", "content_holder", "footer"}));
  EXPECT_EQ(test::names(test::children(rooted)),
            (std::vector<std::string>{"ahead", "upperbar", "content_holder", "footer"}));
}

TEST(PopupDialog, TitleOnlyWhenGiven) {
  const auto bar = [](const Record& props) {
    return test::child(test::child(test::child(popup_dialog(props), "body_bound"), "body"),
                       "upperbar");
  };
  EXPECT_EQ(test::names(test::children(bar({}))), std::vector<std::string>{"close_btn"});
  EXPECT_EQ(test::names(test::children(bar({{"title", bind("tr(view.title)")}}))),
            (std::vector<std::string>{"title", "close_btn"}));
}

// Ties the helper to the general event emitter: the same declaration, with the owner as target,
// which is the `owner` in the lines that the session tests expect. A given trigger is passed
// through.
TEST(EmitCloseDialog, SendsCloseDialogToTheOwnerOnItsTrigger) {
  EXPECT_EQ(EmitCloseDialog(), EmitFlowEventToSelf({{"name", "close_dialog"}}));
  EXPECT_EQ(EmitCloseDialog({{"trigger", Trigger.PRESS}}).get("trigger"), Value(Trigger.PRESS));
  EXPECT_EQ(EmitCloseDialog().get("target_state"), Value(EventTarget.OWNER));
}

TEST(CloseDialogButton, AloneItIsVisibleUnlessCanCloseIsFalse) {
  struct Case {
    Record props;
    Value visible;
  };
  // Without `can_close` the `visible` field stays unset rather than true; a binding is handed on
  // as it is.
  const Case cases[] = {
      {{}, Value()},
      {{{"can_close", true}}, Value(true)},
      {{{"can_close", false}}, Value(false)},
      {{{"can_close", bind("view.closable")}}, bind("view.closable")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(test::component(close_dialog_button(c.props), "Visibility").get("visible"), c.visible)
        << dump(Value(c.props));
}

// Wrong kinds throw while the node is being built, and nothing is converted: the text "10" isn't
// taken as a number, nor `true` as a safe-area operation.
TEST(PopupDialog, RefusesPropsOfTheWrongKind) {
  EXPECT_THROW(popup_dialog({{"spacing", "10"}}), std::invalid_argument);
  EXPECT_THROW(popup_dialog({{"body", 3}}), std::invalid_argument);
  EXPECT_THROW(popup_dialog({{"safe_area", true}}), std::invalid_argument);
  EXPECT_THROW(popup_dialog({{"can_close", "no"}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui
