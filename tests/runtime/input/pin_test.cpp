// Keep-in-rect pins: a row that scrolls with its list but stays at the list's edge, where it is
// drawn, reported and hit, once the list is scrolled past it.
#include "runtime/draw/draw_list.hpp"
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class InputPin : public InputTest {
 protected:
  // A 200 x 100 list at (0, 50) of five 40-point rows, 50 apart; the row "pinned" (the third,
  // at 100 in the content) carries the pin `pin`.
  void open_list(const Record& pin) {
    Record content{Size({{"hfixed", 200}, {"vfixed", 250}})};
    for (int i = 0; i < 5; ++i) {
      const std::string name = i == 2 ? "pinned" : "row" + std::to_string(i);
      content.merge({probe(name, 0, 50.0 * i, 200, 40, i == 2 ? Record{pin} : Record{})});
    }
    open({DBJavaScriptContext({{"name", "v"}, {"model_name", "v"}}),
          vscroll()(
              {{"name", "list"}, placed(0, 50, 200, 100), Clip(), scroll_content()(content)})});
  }
  double top(const std::string& name) {
    const auto r = in().screen_rect(find(name));
    return r ? r->y : -1;
  }
  void scroll_by_to(double y) {
    input::scroll_to(rt(), find("list"), {0, y});
    frame();
  }
  DataTree& model() { return client.data().view_model("v"); }
};

Node pin(const Record& props) {
  return kind_root("KeepInRect")(props);
}

// Where drawing finds the controls: laid out and moved as input sees them.
class ShownGeometry final : public draw::Geometry {
 public:
  ShownGeometry(input::LayoutScene& scene, input::Input& in) : scene_(scene), in_(in) {}
  std::optional<draw::Rect> rect(const Control& c) const override {
    std::optional<draw::Rect> r = scene_.rect(c);
    if (!r) return r;
    const Vec2 shift = in_.scroll_shift(c);
    r->x += shift.x;
    r->y += shift.y;
    return r;
  }
  Vec2 sprite_size(std::string_view) const override { return {10, 10}; }

 private:
  input::LayoutScene& scene_;
  input::Input& in_;
};

TEST_F(InputPin, APinnedRowStaysInsideItsListOnTheAxisItNames) {
  open_list({pin({{"target", "list"}, {"vertical", true}})});
  struct Case {
    double scrolled;
    double pinned_top;  // on screen
    double other_top;   // row 3, never pinned
  };
  // The list spans 50 to 150 on screen; the row lies at 100 in the content.
  for (const Case& c : {Case{0, 110, 200}, Case{60, 90, 140}, Case{100, 50, 100}, Case{150, 50, 50},
                        Case{0, 110, 200}}) {
    scroll_by_to(c.scrolled);
    EXPECT_EQ(top("pinned"), c.pinned_top) << "scrolled " << c.scrolled;
    EXPECT_EQ(top("row3"), c.other_top) << "scrolled " << c.scrolled;
  }
}

TEST_F(InputPin, ARowBelowTheListStandsOnItsBottomEdgeAndTakesTouchesThere) {
  open_list({pin({{"target", "list"}, {"vertical", true}})});
  // Unscrolled, the row (100 to 140 in the content) lies from 150 to 190: below the list.
  EXPECT_EQ(top("pinned"), 110) << "held with its bottom on the list's bottom edge at 150";
  tap(100, 130);
  EXPECT_EQ(heard(), (Strings{"pinned:press", "pinned:release", "pinned:click"}))
      << "the row takes the touch where it is shown, not where it would have scrolled to";
}

TEST_F(InputPin, APinSwitchedOffLetsTheRowScrollAway) {
  model().set("own", false);
  open_list({pin({{"target", "list"}, {"enabled", bind("v.own")}})});
  EXPECT_EQ(top("pinned"), 150);
  model().set("own", true);
  settle();
  EXPECT_EQ(top("pinned"), 110);
  tap(100, 130);
  EXPECT_EQ(heard(), (Strings{"pinned:press", "pinned:release", "pinned:click"}));
}

TEST_F(InputPin, APinOnTheOtherAxisOnlyLeavesThisOneFree) {
  open_list({pin({{"target", "list"}, {"horizontal", true}})});
  EXPECT_EQ(top("pinned"), 150) << "held across only";
}

TEST_F(InputPin, APinWhoseTargetIsNotAroundItHoldsNothingAndSaysSo) {
  open_list({pin({{"target", "nowhere"}})});
  EXPECT_EQ(top("pinned"), 150);
  const std::vector<std::string> d = diagnostics();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0].find("no control \"nowhere\" around it"), std::string::npos) << d[0];
}

// The player's own row of a ranking: held at the list's edge, drawn in a layer after every other
// row, and still cut by the list's clip.
TEST_F(InputPin, APinnedRowRaisedIntoALayerIsDrawnAboveItsNeighboursStillClipped) {
  Record content{Size({{"hfixed", 200}, {"vfixed", 250}})};
  for (int i = 0; i < 5; ++i) {
    Record extra{ColorRect({{"color", COLOR.WHITE}})};
    if (i == 2)
      extra.merge({pin({{"target", "list"}, {"vertical", true}}),
                   MoveToLayer({{"layer", "rows_layer"}, {"reset_clip_rect", false}})});
    content.merge(
        {probe(i == 2 ? "pinned" : "row" + std::to_string(i), 0, 50.0 * i, 200, 40, extra)});
  }
  Control& screen = open(
      {vscroll()({{"name", "list"}, placed(0, 50, 200, 100), Clip(), scroll_content()(content)}),
       control()({{"name", "rows_layer"}, Size({{"hfixed", 0}, {"vfixed", 0}})})});
  const ShownGeometry geometry(scene, in());
  const draw::DrawList list = draw::build_draw_list(rt(), screen, geometry);
  std::vector<std::string> order;
  for (const draw::DrawItem& item : list.items) order.push_back(item.control->name());
  EXPECT_EQ(order, (Strings{"row0", "row1", "row3", "row4", "pinned"}));
  const draw::DrawItem& raised = list.items.back();
  EXPECT_EQ(raised.rect.y, 110) << "at the list's bottom edge";
  ASSERT_EQ(raised.clips.size(), 1u);
  EXPECT_EQ(raised.clips[0].control, &find("list"));
}

}  // namespace
}  // namespace ui::input_test
