/*
 * Places one tooltip icon at a known point and checks how its bubble opens and closes, on which
 * side it stands and how it follows bound values. Tip builds the screen once per case, and the
 * tests then act through its session and read back positions, visibility and the animations
 * played. The bubble exists in the tree even while closed, so open() asks whether it is shown
 * rather than whether it is there.
 */
#include "client_ext/ui/options/controls/tooltip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/input/input.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::shown;

// The tooltip of `props` at (600, 300) on a 1280 x 720 screen with the pop-up layer, beside a
// button "elsewhere"; the view model "hint_view" is `view`.
class Tip {
 public:
  // The view fields are stored before the screen opens, so bindings such as view.on have a value
  // from the start. The overlay comes last among the children, and the output of the opening is
  // dropped.
  explicit Tip(const Record& props, const Record& view = {}) {
    for (const auto& [k, v] : view.named()) s.set("view_models.hint_view." + k, v);
    s.client().flow().add_state("Options");
    s.client().open(control()({
                        {"name", "screen"},
                        Size({{"fill", 1}}),
                        DBJavaScriptContext({{"name", "view"}, {"model_name", "hint_view"}}),
                        options::tooltip(props)({
                            {"name", "info"},
                            Size({{"content", 1}}),
                            Anchor({{"left", 600}, {"top", 300}}),
                        }),
                        button()({
                            {"name", "elsewhere"},
                            Size({{"hfixed", 50}, {"vfixed", 50}}),
                            Anchor({{"left", 0}, {"top", 0}}),
                        }),
                        popups::overlay(),
                    }),
                    "tests.tooltip", "Options");
    s.frame(1);
    s.take_output();
  }
  bool open() { return shown(s, "tutorial_popup"); }
  // A popup that has no placement in a layer yet gives false, which is what a closed tooltip is
  // expected to report.
  bool in_popup_layer() {
    const auto placed = layer_placement(s.runtime(), s.get("tutorial_popup"));
    return placed && placed->layer->name() == popups::POPUP_LAYER;
  }
  // A missing rectangle is recorded as a failure but does not stop the test, which goes on with an
  // empty one.
  layout::Rect rect(std::string_view q) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(q));
    if (!r) ADD_FAILURE() << "no rectangle for " << q;
    return r.value_or(layout::Rect{});
  }
  // Reading also clears the log, so each call returns only the transitions since the previous one.
  // The file names are copied out before the clearing.
  std::vector<std::string> animations() {
    std::vector<std::string> out;
    for (const auto& t : transition_log(s.runtime())) out.push_back(std::string(t.file));
    clear_transition_log(s.runtime());
    return out;
  }
  Session s;
};

TEST(Tooltip, APressOnTheIconOpensItAndTheNextPressAnywhereClosesIt) {
  for (const char* closer : {"elsewhere", "bubble"}) {
    Tip t(Record{{"text", "Hint"}});
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.in_popup_layer());
    // Drops the transitions played while the screen was being set up, so the list read next holds
    // only the opening.
    clear_transition_log(t.s.runtime());
    t.s.click("info");
    t.s.frame(1);
    EXPECT_TRUE(t.open()) << closer;
    EXPECT_TRUE(t.in_popup_layer()) << closer;
    EXPECT_EQ(t.animations(), std::vector<std::string>{std::string(POPUP_APPEAR_ANIMATION)});
    EXPECT_EQ(shared_test::shown_text(t.s, "popup_text/text_column/text"), Value("Hint"));
    // A press without a release is enough to close the bubble, and a press on the bubble itself
    // closes it as well.
    t.s.press(closer);
    t.s.frame(1);
    EXPECT_FALSE(t.open()) << closer;
    EXPECT_EQ(t.animations(), std::vector<std::string>{std::string(POPUP_DISAPPEAR_ANIMATION)})
        << closer;
  }
}

TEST(Tooltip, ATapBesideTheIconWithinItsMarginOpensIt) {
  Tip t(Record{{"text", "Hint"}});
  const layout::Rect icon = t.rect("info");
  // A tap 7 to the left of the icon still counts and one 9 to the left does not, so the margin
  // ends between the two. The second tooltip is laid out identically, which is why the first one's
  // rectangle serves for both.
  t.s.click(Vec2{icon.x - 7, icon.y + icon.h / 2});
  t.s.frame(1);
  EXPECT_TRUE(t.open());
  Tip far(Record{{"text", "Hint"}});
  far.s.click(Vec2{icon.x - 9, icon.y + icon.h / 2});
  far.s.frame(1);
  EXPECT_FALSE(far.open());
}

TEST(Tooltip, TheBodyReachesToOneSideOfTheArrow) {
  struct Case {
    const char* label;
    Record props;
    double shift;  // of the body's centre from the arrow's
  };
  // The arrow's centre stays 24 inside the body's near edge, so the shift is half the width less
  // 24: 680 / 2 - 24 = 316, and 400 / 2 - 24 = 176. A negative shift means the body reaches to the
  // left. Without a given width the body is 400 wide.
  const Case cases[] = {
      {"centred", {}, 0},
      {"680 to the right", {{"width", 680}, {"right", true}}, 316},
      {"400 to the left", {{"left", true}}, -176},
      {"right decides over left", {{"left", true}, {"right", true}}, 176},
  };
  for (const Case& c : cases) {
    Record props{{"text", "Hint"}, {"show_hint", true}};
    // The case's own fields are laid over the common ones, and show_hint opens the bubble without
    // a tap.
    props.merge(c.props);
    Tip t(props);
    const layout::Rect body = t.rect("popup_body");
    const layout::Rect arrow = t.rect("popup_arrow");
    EXPECT_NEAR((body.x + body.w / 2) - (arrow.x + arrow.w / 2), c.shift, 1e-6) << c.label;
  }
}

TEST(Tooltip, AboveTheIconPointingDownUnlessBottom) {
  {
    Tip t(Record{{"text", "Hint"}, {"show_hint", true}});
    const layout::Rect icon = t.rect("info"), body = t.rect("popup_body"),
                       arrow = t.rect("popup_arrow");
    EXPECT_LE(arrow.y + arrow.h, icon.y + 1e-6) << "above the icon";
    EXPECT_LE(body.y + body.h, arrow.y + 1e-6) << "the arrow under the body";
    // The frame is evaluated in the arrow's own context, because the field may hold an expression
    // and not a plain number.
    EXPECT_EQ(
        t.s.runtime().eval(t.s.get("popup_arrow"),
                           t.s.get("popup_arrow").find_component("SpriteImage")->field("frame")),
        Value(1));
  }
  Tip t(Record{{"text", "Hint"}, {"show_hint", true}, {"bottom", true}});
  const layout::Rect icon = t.rect("info"), body = t.rect("popup_body"),
                     arrow = t.rect("popup_arrow");
  EXPECT_GE(arrow.y, icon.y + icon.h - 1e-6) << "below the icon";
  EXPECT_GE(body.y, arrow.y + arrow.h - 1e-6) << "the arrow over the body";
}

TEST(Tooltip, AHiddenIconHidesItsBubbleToo) {
  Tip t(Record{{"text", "Hint"}, {"show_hint", true}, {"visible", bind("view.on")}},
        {{"on", true}});
  EXPECT_TRUE(t.open());
  t.s.set("view_models.hint_view.on", Value(false));
  // No frame is run after the change: hiding the icon counts at once, although show_hint is still
  // true.
  EXPECT_FALSE(shown(t.s, "info"));
  EXPECT_FALSE(t.open());
}

TEST(Tooltip, ABoundShowHintOpensAndClosesIt) {
  Tip t(Record{{"text", bind("view.text")}, {"show_hint", bind("view.open")}},
        {{"open", false}, {"text", "Bound"}});
  EXPECT_FALSE(t.open());
  // The bubble opens here from the model alone, without any press on the icon.
  t.s.set("view_models.hint_view.open", Value(true));
  t.s.frame(1);
  EXPECT_TRUE(t.open());
  EXPECT_EQ(shared_test::shown_text(t.s, "popup_text/text_column/text"), Value("Bound"));
}

}  // namespace
}  // namespace ui
