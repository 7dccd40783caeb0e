// The dark kit's buttons, progress bar and tooltip pieces, driven through their screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;
using shared_test::drawn;
using shared_test::flow_line;
using shared_test::items_of;
using shared_test::sent;
using shared_test::states;

constexpr std::string_view BOX_STANDARD = "/client_ext/sprites/shared/box-standard.sprite";
constexpr std::string_view BOX_BRIGHT = "/client_ext/sprites/shared/box-bright.sprite";
constexpr std::string_view BOX_BG = "/client_ext/sprites/shared/box-bg.sprite";

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// A 200 x 50 button "b" at the screen's corner that sends "pressed" on click, in a screen with
// the view model "dark_button_view" in scope as `view`.
Node button_screen(const Node& button) {
  // The context's model name must match the view_models path that open_button writes, or the bound
  // enabled would not see what the test sets.
  return control()({
      {"name", "screen"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", "dark_button_view"}}),
      button({
          {"name", "b"},
          Size({{"hfixed", 200}, {"vfixed", 50}}),
          EmitFlowEvent({{"name", "pressed"}}),
      }),
  });
}

// Registers a screen under "tests.dark.button." plus the key, through a namespace-level object
// whose constructor runs during static initialisation. The plus sign turns the captureless lambda
// into a plain function pointer, and the button is built when that function is called, not when it
// is registered.
#define DARK_BUTTON(key, ...)                                             \
  const PrototypeRegistration key##_reg {                                 \
    "tests.dark.button." #key, +[] { return button_screen(__VA_ARGS__); } \
  }

DARK_BUTTON(plain, dark_theme.button(
                       {{"text", "OK"}, {"normal_fill_color", RED}, {"normal_text_color", GREEN}}));
DARK_BUTTON(confirm, dark_theme.button({{"text", "Yes"},
                                        {"font", fonts.H2_BATTLE},
                                        {"normal_fill_color", D.BOX_SECTION_BG},
                                        {"normal_text_color", D.SECTION_CONTENT},
                                        {"pressed_fill_color", D.BOX_BRIGHT_BG},
                                        {"pressed_text_color", D.SECTION_CONTENT_ALPHA_30},
                                        {"disabled_fill_color", COLOR.TRANSPARENT},
                                        {"disabled_text_color", D.SECTION_CONTENT},
                                        {"enabled", bind("view.enabled")}}));
DARK_BUTTON(disabled, dark_theme.button({{"text", "OK"}, {"enabled", false}}));
// Has no text but a child of the caller's, whose colour comes from a variable that the extra props
// define per state; no disabled set is given.
DARK_BUTTON(icon, dark_theme.button({{"ext_normal_props", Record{{"icon_color", RED}}},
                                     {"ext_pressed_props", Record{{"icon_color", BLUE}}},
                                     {"enabled", bind("view.enabled")}})({
                      control()({{"name", "icon"},
                                 Size({{"fixed", 20}}),
                                 ColorRect({{"color", state_var("icon_color")}})}),
                  }));
// The normal gradient names its left and right colours, the pressed one a single colour for all
// corners; the disabled state has no props of its own.
DARK_BUTTON(gradient, dark_theme.gradient_button({
                          {"normal_gradient_props", Record{{"l_color", RED}, {"r_color", GREEN}}},
                          {"pressed_gradient_props", Record{{"color", BLUE}}},
                          {"normal_border_color", GREEN},
                          {"pressed_border_color", RED},
                          {"border", 2},
                          {"tag", "grad"},
                          {"text", "Go"},
                          {"enabled", bind("view.enabled")},
                      }));

#undef DARK_BUTTON

// Order matters: the flow state exists and the view model is filled before the screen opens, so
// the first frame already shows the wanted enabled state. The output of opening is dropped, so a
// later sent() holds what the test itself caused.
Session& open_button(Session& s, std::string_view key, bool enabled = true) {
  s.client().flow().add_state("Lobby");
  s.set("view_models.dark_button_view.enabled", Value(enabled));
  s.open("tests.dark.button." + std::string(key), "Lobby");
  s.frame(0);
  s.take_output();
  return s;
}

Value variable(Session& s, std::string_view control, std::string_view name) {
  return s.runtime().eval(s.get(control), state_var(std::string(name)));
}

// The colour that a control draws itself in now.
Color drawn_color(Session& s, std::string_view control) {
  // Expects a single item. More or none is reported but doesn't end the test, and with none the
  // default colour comes back so that items[0] isn't read.
  const std::vector<draw::DrawItem> items = items_of(drawn(s), s.get(control));
  if (items.size() != 1) ADD_FAILURE() << control << " draws " << items.size() << " items";
  return items.empty() ? Color{} : items[0].color;
}

// A table of flags against what is drawn. Accent beats borderless for the picture, and so does
// blur, yet borderless still widens the fill to the whole button in both; boxless removes the
// frame even with accent set.
TEST(DarkButton, FramesFollowTheirPrecedenceAndTheFillItsBorder) {
  struct Case {
    std::string what;
    Record props;
    std::vector<std::string> frame;  // paths of what the frame draws, and their pictures
    std::vector<std::string_view> sprites;
    Rect bg;
  };
  // The fill's two possible places in a 200 x 50 button: 3 in from all sides, leaving 200 - 6 =
  // 194 by 50 - 6 = 44, or the whole area.
  const Rect inset{3, 3, 194, 44}, whole{0, 0, 200, 50};
  const Case cases[] = {
      {"standard", {}, {"b/box"}, {BOX_STANDARD}, inset},
      {"accent", {{"accent", true}}, {"b/box"}, {BOX_BRIGHT}, inset},
      {"borderless", {{"borderless", true}}, {"b/borderless_box"}, {BOX_BG}, whole},
      {"accent beats borderless",
       {{"accent", true}, {"borderless", true}},
       {"b/box"},
       {BOX_BRIGHT},
       whole},
      {"blur", {{"blur", true}}, {"b/blur_bg", "b/box"}, {"", BOX_STANDARD}, inset},
      {"blur and accent",
       {{"blur", true}, {"accent", true}},
       {"b/blur_bg", "b/box"},
       {"", BOX_BRIGHT},
       inset},
      {"blur and borderless",
       {{"blur", true}, {"borderless", true}},
       {"b/blur_bg", "b/box"},
       {"", BOX_STANDARD},
       whole},
      {"boxless", {{"boxless", true}, {"accent", true}}, {}, {}, inset},
      {"boxless and borderless", {{"boxless", true}, {"borderless", true}}, {}, {}, whole},
  };
  for (const Case& c : cases) {
    Record props = c.props;
    props.set("normal_fill_color", RED);
    Panel panel(
        {dark_theme.button(props)({{"name", "b"}, Size({{"hfixed", 200}, {"vfixed", 50}})})});
    std::vector<std::string> drew;
    // The fill is left out here and checked below; no text is given, so no label appears among the
    // items.
    for (const draw::DrawItem& item : panel.draw().items)
      if (item.control->name() != "bg") drew.push_back(item.control->name());
    std::vector<std::string> want;
    // Drops the leading "b/", as items carry the bare control name: "b/blur_bg" becomes "blur_bg".
    for (const std::string& path : c.frame) want.push_back(path.substr(2));
    EXPECT_EQ(drew, want) << c.what;
    // Frame and sprites are separate lists, so both bounds are checked; the boxless cases run the
    // loop zero times.
    for (std::size_t i = 0; i < c.frame.size() && i < c.sprites.size(); ++i) {
      const std::vector<draw::DrawItem> items = panel.items(c.frame[i]);
      ASSERT_EQ(items.size(), 1u) << c.what;
      if (c.sprites[i].empty()) {
        // A blur layer is known by its material and lies 1 in from the edge: 200 - 2 = 198 by 50 -
        // 2 = 48.
        EXPECT_EQ(items[0].material, MATERIALS.BLUR_3D) << c.what;
        EXPECT_EQ(panel.rect_of(c.frame[i]), (Rect{1, 1, 198, 48})) << c.what;
      } else {
        EXPECT_EQ(items[0].sprite->path, c.sprites[i]) << c.what;
        // The framed pictures keep a border of 2 when stretched; the borderless one has none to
        // keep.
        EXPECT_EQ(items[0].nine.left, c.sprites[i] == BOX_BG ? 0 : 2) << c.what;
        EXPECT_EQ(panel.rect_of(c.frame[i]), whole) << c.what;
      }
    }
    EXPECT_EQ(panel.rect_of("b/bg"), c.bg) << c.what;
    const std::vector<draw::DrawItem> bg = panel.items("b/bg");
    ASSERT_EQ(bg.size(), 1u) << c.what;
    EXPECT_EQ(bg[0].color, RED) << c.what;
    // The frame lies under the fill.
    EXPECT_EQ(panel.draw().items.back().control->name(), "bg") << c.what;
  }
}

// Takes both buttons through normal, pressed, released and disabled. Where a state has no colour
// of its own the normal one must stand in, which is why all three columns of the plain button are
// alike.
TEST(DarkButton, ColoursFollowTheStateAndFallBackToNormal) {
  struct Case {
    std::string key;
    Color fill[3];  // normal, pressed, disabled
    Color text[3];
  };
  const Case cases[] = {
      {"plain", {RED, RED, RED}, {GREEN, GREEN, GREEN}},
      {"confirm",
       {D.BOX_SECTION_BG, D.BOX_BRIGHT_BG, COLOR.TRANSPARENT},
       {D.SECTION_CONTENT, D.SECTION_CONTENT_ALPHA_30, D.SECTION_CONTENT}},
  };
  for (const Case& c : cases) {
    Session s;
    open_button(s, c.key);
    EXPECT_EQ(states(s, "b"), R"(["normal"])") << c.key;
    EXPECT_EQ(drawn_color(s, "b/bg"), c.fill[0]) << c.key;
    EXPECT_EQ(drawn_color(s, "b/label"), c.text[0]) << c.key;
    s.press("b");
    EXPECT_EQ(states(s, "b"), R"(["pressed"])") << c.key;
    EXPECT_EQ(drawn_color(s, "b/bg"), c.fill[1]) << c.key;
    EXPECT_EQ(drawn_color(s, "b/label"), c.text[1]) << c.key;
    s.release("b");
    EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("pressed", "default")}) << c.key;
    // The plain one has no input switch: it cannot be disabled by the data.
    s.set("view_models.dark_button_view.enabled", Value(false));
    // Picks the column to expect: the plain button stays at normal, 0, while the bound one moves
    // to disabled, 2.
    const int i = c.key == "plain" ? 0 : 2;
    EXPECT_EQ(states(s, "b"), c.key == "plain" ? R"(["normal"])" : R"(["disabled"])") << c.key;
    // Reads the variables rather than drawn items, so the check doesn't depend on how a
    // transparent fill is drawn.
    EXPECT_EQ(variable(s, "b", "fill_color"), Value(c.fill[i])) << c.key;
    EXPECT_EQ(variable(s, "b", "text_color"), Value(c.text[i])) << c.key;
  }
  // Without a disabled colour of its own the plain one would show the normal ones disabled.
  Session s;
  open_button(s, "disabled");
  EXPECT_EQ(states(s, "b"), R"(["disabled"])");
}

// The data is in place before the screen opens, unlike the test above where it changes later.
// After the click the state must be back to normal when enabled and still disabled otherwise.
TEST(DarkButton, AGivenEnabledSwitchesItsInput) {
  struct Case {
    std::string key;
    bool data;
    bool fires;
  };
  const Case cases[] = {
      {"plain", false, true},     // no `enabled`: always enabled
      {"disabled", true, false},  // a literal false stays disabled
      {"confirm", true, true},
      {"confirm", false, false},
  };
  for (const Case& c : cases) {
    Session s;
    open_button(s, c.key, c.data);
    s.click("b");
    EXPECT_EQ(sent(s).size(), c.fires ? 1u : 0u) << c.key << " with data " << c.data;
    EXPECT_EQ(states(s, "b"), c.fires ? R"(["normal"])" : R"(["disabled"])") << c.key;
  }
}

// The label lies 2 further in than the border: border 1 gives 3 and a width of 200 - 6 = 194, and
// the default gives 5 and a width of 200 - 10 = 190.
TEST(DarkButton, TheLabelIsInsetByTheBorderAndOnlyThereWithAText) {
  struct Case {
    std::string what;
    Record props;
    std::optional<Rect> label;
  };
  const Case cases[] = {
      {"default border", {{"text", "OK"}}, Rect{5, 5, 190, 40}},
      {"border 1", {{"text", "OK"}, {"border", 1}}, Rect{3, 3, 194, 44}},
      {"a bound text", {{"text", bind("view.caption")}}, Rect{5, 5, 190, 40}},
      {"no text", {{"border", 1}}, std::nullopt},
  };
  for (const Case& c : cases) {
    Panel panel(
        {dark_theme.button(c.props)({{"name", "b"}, Size({{"hfixed", 200}, {"vfixed", 50}})})});
    // The caption arrives after the panel was laid out once, so a frame is needed for the label to
    // take it.
    panel.view().set("caption", "Bound");
    panel.frame();
    ASSERT_EQ(panel.has("b/label"), c.label.has_value()) << c.what;
    if (!c.label) continue;
    EXPECT_EQ(panel.rect_of("b/label"), *c.label) << c.what;
    const std::vector<draw::DrawItem> text = panel.items("b/label");
    ASSERT_EQ(text.size(), 1u) << c.what;
    EXPECT_EQ(text[0].text.text, c.what == "a bound text" ? "Bound" : "OK") << c.what;
  }
}

// The button's state puts icon_color in scope for its children, so the caller's icon changes
// colour without knowing the state.
TEST(DarkButton, ExtraPropsReachTheCallersChildren) {
  Session s;
  open_button(s, "icon");
  EXPECT_FALSE(s.find("b/label")) << "no text, no label";
  EXPECT_EQ(drawn_color(s, "b/icon"), RED);
  s.press("b");
  EXPECT_EQ(drawn_color(s, "b/icon"), BLUE);
  s.release("b");
  s.set("view_models.dark_button_view.enabled", Value(false));
  EXPECT_EQ(states(s, "b"), R"(["disabled"])");
  EXPECT_EQ(drawn_color(s, "b/icon"), RED) << "disabled falls back to the normal props";
}

TEST(GradientButton, CornersBorderAndTagFollowTheState) {
  Session s;
  open_button(s, "gradient");
  ASSERT_EQ(s.find("grad"), &s.get("b"));
  // Reads the four corner colours afresh at each call. A fill without corner colours gives four
  // default ones, which fails the comparison instead of reading an empty optional.
  const auto corners = [&] {
    const std::vector<draw::DrawItem> items = items_of(drawn(s), s.get("b/bg"));
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? std::array<Color, 4>{}
                         : items[0].corners.value_or(std::array<Color, 4>{});
  };
  // The corners alternate left and right, so l_color stands at 0 and 2 and r_color at 1 and 3.
  EXPECT_EQ(corners(), (std::array<Color, 4>{RED, GREEN, RED, GREEN}));
  shared_test::Laid laid(s);
  EXPECT_EQ(laid.must("b/bg"), (Rect{0, 0, 200, 50}));
  // Here the label is inset by the border alone: border 2 gives 200 - 4 = 196 by 50 - 4 = 46,
  // without the extra 2 of the plain dark button.
  EXPECT_EQ(laid.must("b/label"), (Rect{2, 2, 196, 46}));
  const std::vector<draw::DrawItem> border = items_of(drawn(s), s.get("b/border"));
  ASSERT_EQ(border.size(), 1u);
  EXPECT_EQ(border[0].kind, draw::ItemKind::NinePatch);
  EXPECT_EQ(border[0].nine.left, 2);
  EXPECT_EQ(border[0].color, GREEN);
  s.press("b");
  EXPECT_EQ(corners(), (std::array<Color, 4>{BLUE, BLUE, BLUE, BLUE}));
  EXPECT_EQ(drawn_color(s, "b/border"), RED);
  s.release("b");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("pressed", "default")});
  s.set("view_models.dark_button_view.enabled", Value(false));
  EXPECT_EQ(states(s, "b"), R"(["disabled"])");
  EXPECT_EQ(corners(), (std::array<Color, 4>{RED, GREEN, RED, GREEN})) << "falls back to normal";
  s.click("b");
  EXPECT_TRUE(sent(s).empty());
}

// The label keeps an inset of 3 though no border control exists. The second panel's button fills
// its 200 x 100 parent, and the blur covers it to the edge, not 1 in as in the dark button.
TEST(GradientButton, WithoutBorderOrBlurDrawsOnlyTheGradient) {
  Panel panel({dark_theme.gradient_button(
      {{"normal_gradient_props", Record{{"color", RED}}}, {"text", "Go"}})(
      {{"name", "b"}, Size({{"hfixed", 200}, {"vfixed", 50}})})});
  EXPECT_FALSE(panel.has("b/border"));
  EXPECT_FALSE(panel.has("b/blur_bg"));
  EXPECT_EQ(panel.rect_of("b/label"), (Rect{3, 3, 194, 44}));
  Panel blurred(
      {dark_theme.gradient_button({{"blur", true}})({{"name", "b"}, Size({{"fill", 1}})})});
  EXPECT_EQ(blurred.rect_of("b/blur_bg"), (Rect{0, 0, 200, 100}));
}

TEST(DarkProgressBar, TheFillTakesItsShareOverTheWholeTrack) {
  struct Case {
    std::string what;
    double progress;
    bool has_progress;
    std::optional<Rect> fill;
  };
  const Case cases[] = {
      {"half", 0.5, true, Rect{0, 0, 100, 6}},
      {"all", 1, true, Rect{0, 0, 200, 6}},
      {"a sliver keeps its least width", 0.001, true, Rect{0, 0, 6, 6}},
      {"hidden", 0.5, false, std::nullopt},
  };
  for (const Case& c : cases) {
    Panel panel({dark_theme.progress_bar({{"progress_color", COLOR.YELLOW},
                                          {"progress", bind("view.share")},
                                          {"has_progress", bind("view.shown")}})(
        {{"name", "bar"}, Size({{"hfixed", 200}, {"vfixed", 8}})})});
    panel.view().set("share", c.progress);
    panel.view().set("shown", c.has_progress);
    panel.frame();
    const Control& bar = panel.get("bar");
    // The parts are reached by place, not by name: the track first, then a holder with the fill as
    // its first child.
    ASSERT_EQ(bar.children().size(), 2u);
    // The track: whole width, its own height, its bottom half a point below the bar's.
    const Control& track = *bar.children()[0];
    EXPECT_EQ(panel.rect(track), (Rect{0, 0.5, 200, 8})) << c.what;
    const std::vector<draw::DrawItem> drawn_track = panel.items(track);
    ASSERT_EQ(drawn_track.size(), 1u);
    EXPECT_EQ(drawn_track[0].sprite->path, "/client_ext/sprites/shared/std-progress-bg.sprite");
    const Control& fill = *bar.children()[1]->children()[0];
    // Compares optionals, so the hidden case passes when the fill has no rectangle at all; the
    // control itself still stands in the tree.
    EXPECT_EQ(panel.rect(fill), c.fill) << c.what;
    const std::vector<draw::DrawItem> drawn_fill = panel.items(fill);
    ASSERT_EQ(drawn_fill.size(), c.fill ? 1u : 0u) << c.what;
    if (!c.fill) continue;
    EXPECT_EQ(drawn_fill[0].sprite->path, "/client_ext/sprites/shared/std-progress.sprite");
    EXPECT_EQ(drawn_fill[0].color, COLOR.YELLOW);
    EXPECT_EQ(drawn_fill[0].nine.left, 3);
    EXPECT_EQ(drawn_fill[0].nine.right, 3);
    EXPECT_EQ(drawn_fill[0].nine.tile_mode, NinePatchTileMode.STRETCH);
  }
}

// The tooltip pieces as an options tooltip holds them: under a pop-up state holder on an
// ancestor, the body 300 wide centred 20 points right of its host's centre, then the arrow.
Panel tooltip_panel() {
  // The Panel is returned as a temporary and so is built straight in the caller's variable. That
  // matters because its layout engine is made from the runtime and root of this very client.
  return Panel({
      PopupState({{"state", bind("view.state")}}),
      vbox()({
          {"name", "bubble"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          dark_theme.tooltip_arrow({{"frame", 0}}),
          dark_theme.tooltip_body({{"vertical", 20}, {"width", 300}, {"text", bind("view.hint")}})(
              {}),
      }),
  });
}

TEST(DarkTooltip, PiecesGrowWithThePopUpState) {
  Panel panel = tooltip_panel();
  panel.view().set("hint", "A short hint");
  panel.view().set("state", "hidden");
  panel.frame(1);
  EXPECT_EQ(panel.rect_of("tooltip_body").h, 0);
  EXPECT_EQ(panel.rect_of("tooltip_body").w, 300);
  // Shrunk to nothing at the middle of the 300 wide bubble; the body loses its height alone and
  // keeps its width.
  EXPECT_EQ(panel.rect_of("tooltip_arrow"), (Rect{150, 0, 0, 0}));
  panel.view().set("state", "active");
  // The frame of 0 takes up the new state, and the frame of 1 then carries the opening through.
  panel.frame(0);
  panel.frame(1);
  // A short text stands in the least text block, 64 points high.
  EXPECT_EQ(panel.rect_of("tooltip_arrow"), (Rect{146.5, 0, 7, 7}));
  // The arrow is centred at 150, so it starts at 150 - 3.5 = 146.5; the body begins under it at y
  // 7, moved 20 to the right.
  EXPECT_EQ(panel.rect_of("tooltip_body"), (Rect{20, 7, 300, 64}));
  EXPECT_EQ(panel.rect_of("tooltip_body/popup_text").h, 64);
  // The framed section box fills the body with its side lines at full height.
  const Control& box = panel.get("tooltip_body/box");
  EXPECT_EQ(panel.rect(box), (Rect{20, 7, 300, 64}));
  ASSERT_EQ(box.children().size(), 3u) << "two side lines and the section background";
  EXPECT_EQ(panel.rect(*box.children()[0]), (Rect{18.5, 15, 3, 48}));
  // The background sits 3 in on all sides: 300 - 6 = 294 by 64 - 6 = 58.
  EXPECT_EQ(panel.rect(*box.children()[2]), (Rect{23, 10, 294, 58}));
  const std::vector<draw::DrawItem> bg = panel.items(*box.children()[2]);
  ASSERT_EQ(bg.size(), 1u);
  EXPECT_EQ(bg[0].color, D.BOX_SECTION_BG);
  EXPECT_EQ(panel.items("tooltip_body/popup_text/text_column/text")[0].text.text, "A short hint");
}

// Sets the pop-up variables by hand through a StateHolder with one state, so the pieces are
// measured at scale 0.5 without running a transition.
TEST(DarkTooltip, TheBodyIsItsTextsHeightTimesTheScale) {
  // A host holding the pop-up variables half way open.
  Panel panel({
      StateHolder({{"state", "half"},
                   StateList({{"half", StateEntry({{"body_vscale", 0.5},
                                                   {"body_color", COLOR.WHITE},
                                                   {"font_color", COLOR.WHITE},
                                                   {"arrow_scale", 0.5},
                                                   {"arrow_color", COLOR.WHITE}})}})}),
      vbox()({
          {"name", "bubble"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          dark_theme.tooltip_arrow({{"frame", 0}}),
          dark_theme.tooltip_body({{"horizontal", 0}, {"width", 120}, {"text", "Hint"}})({}),
      }),
  });
  // Half of the arrow's full 7; the body below it is half of the least text block of 64.
  EXPECT_EQ(panel.rect_of("tooltip_arrow").w, 3.5);
  EXPECT_EQ(panel.rect_of("tooltip_body").h, 32);
  const Control& box = panel.get("tooltip_body/box");
  EXPECT_EQ(panel.rect(box)->h, 32);
  // The scale applies to the full line, 48 x 0.5 = 24; taking 16 off the scaled body of 32 would
  // give 16 instead.
  EXPECT_EQ(panel.rect(*box.children()[0])->h, 24) << "side lines at half their height";
}

}  // namespace
}  // namespace ui
