// Sliders fed real pointer input: the held value, where the thumb and the fill stand, and the
// value-changed trigger of each change a drag makes.
#include <algorithm>
#include <tuple>

#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class SliderTest : public InputTest {
 protected:
  // Fills the model before a test opens its screen, so the slider starts at 4, the middle of 0 to
  // 8.
  SliderTest() {
    DataTree& m = client.data().flow_data("Model");
    m.set("v", Value(4));
    m.set("lo", Value(0));
    m.set("hi", Value(8));
  }

  // The values the slider sent since the last call.
  std::vector<double> sent() {
    std::vector<double> out;
    const auto& all = client.flow_events();
    for (std::size_t k = seen_; k < all.size(); ++k) {
      // These are EXPECT and not ASSERT because a fatal check needs a function that returns void.
      // An event without a number fails the test and is listed as -1, which lies outside the
      // range, so the values after it keep their places.
      EXPECT_EQ(all[k].name, "changed");
      EXPECT_TRUE(all[k].data.is_number()) << dump_scalar(all[k].data);
      out.push_back(all[k].data.is_number() ? all[k].data.number() : -1);
    }
    seen_ = all.size();
    return out;
  }
  layout::Rect rect(const std::string& name) {
    const auto r = in().screen_rect(find(name));
    // The exception makes the test fail with the control's name instead of reading an empty
    // optional.
    if (!r) throw std::runtime_error(name + " has no rectangle");
    return *r;
  }
  double held() { return input::slider_report(rt(), find("slider"))->value; }
  void set(const std::string& field, const Value& v) {
    client.data().flow_data("Model").set(field, v);
    // The frame lets the bindings carry the new value to the slider before the test looks at it.
    frame();
  }

  // Index of the first flow event not yet returned by sent(). The client's list keeps growing, so
  // each call moves this on.
  std::size_t seen_ = 0;
};

// A slider at (50, 100), 316 by 40 (or at (100, 0), 40 by 316, upright), whose 60-point thumb
// leaves 256 points of room: 32 points a unit of its 0 to 8 range.
Node slider(bool vertical = false, const Record& more = {}) {
  Record r{{"name", "slider"},
           vertical ? placed(100, 0, 40, 316) : placed(50, 100, 316, 40),
           DBFlowData({{"name", "m"}, {"data_type", "Model"}}),
           kind_root("Slider")({{"axis", vertical ? Vec2::Y : Vec2::X},
                                {"value", bind("m.v")},
                                {"min_value", bind("m.lo")},
                                {"max_value", bind("m.hi")}}),
           EmitFlowEvent({{"trigger", Trigger.VALUE_CHANGED},
                          {"name", "changed"},
                          {"data", state_var(std::string(input::kSliderValue))}}),
           control()({{"name", "progress_fill"}, Size({{"fill", 1}})}),
           control()({{"name", "thumb"},
                      vertical ? Size({{"hfill", 1}, {"vfixed", 60}})
                               : Size({{"hfixed", 60}, {"vfill", 1}})})};
  // Merged last, so a test can add parts such as an input switch to the finished slider.
  r.merge(more);
  return button()(r);
}

TEST_F(SliderTest, TheThumbAndTheFillStandAtTheBoundValueAndFollowIt) {
  open({slider()});
  // At 4 the thumb starts at 50 + 4 * 32 = 178. The fill is a share of the whole width and does
  // not end at the thumb's middle: 316 * 4 / 8 = 158, and for 2 it is 79.
  EXPECT_EQ(rect("thumb"), (layout::Rect{178, 100, 60, 40}));
  EXPECT_EQ(rect("progress_fill"), (layout::Rect{50, 100, 158, 40}));
  for (const auto& [v, thumb_x, fill_w] : {std::tuple{0.0, 50.0, 0.0},
                                           {8.0, 306.0, 316.0},
                                           {2.0, 114.0, 79.0},
                                           {-4.0, 50.0, 0.0},
                                           {12.0, 306.0, 316.0}}) {
    set("v", Value(v));
    EXPECT_EQ(rect("thumb").x, thumb_x) << v;
    EXPECT_EQ(rect("progress_fill").w, fill_w) << v;
    EXPECT_EQ(rect("progress_fill").x, 50) << v;
    EXPECT_EQ(held(), std::clamp(v, 0.0, 8.0));
  }
  set("hi", Value(2));
  // The loop left 12 in the model, so the new maximum of 2 decides the value, and the thumb stands
  // at the far end again.
  EXPECT_EQ(held(), 2) << "the range shrank under the value";
  EXPECT_EQ(rect("thumb").x, 306);
  EXPECT_EQ(sent(), std::vector<double>{}) << "a change of the model is no change of the slider";
}

TEST_F(SliderTest, ADragMovesTheValueByTheFingersTravelAndSendsEachChange) {
  open({slider()});
  // The press lands on the thumb, which covers 178 to 238, away from its middle, and the value
  // must not jump to the finger.
  down(200, 120);
  EXPECT_EQ(sent(), std::vector<double>{}) << "a press alone changes nothing";
  move(232, 120);
  move(264, 125);
  move(264, 130);  // across the axis: no change
  move(248, 120);
  // From 4, a travel of 32, 64 and 48 points adds 1, 2 and 1.5. The value is not rounded to whole
  // units.
  EXPECT_EQ(sent(), (std::vector<double>{5, 6, 5.5}));
  EXPECT_EQ(rect("thumb").x, 50 + 5.5 * 32);
  move(800, 120);  // far past the end: held at the maximum
  move(900, 290);  // further out and off the slider: still the maximum, nothing sent
  EXPECT_EQ(sent(), (std::vector<double>{8}));
  move(-500, 120);
  EXPECT_EQ(sent(), (std::vector<double>{0}));
  up(-500, 120);
  EXPECT_EQ(held(), 0) << "the slider keeps the dragged value until the model changes";
  EXPECT_EQ(rect("progress_fill").w, 0);
  set("v", Value(3));
  EXPECT_EQ(held(), 3);
}

TEST_F(SliderTest, WhileAFingerDragsTheModelMovesOnlyTheBounds) {
  open({slider()});
  down(200, 120);
  // A travel of 64 points is two units, so the slider holds 6 while the model still says 4.
  move(264, 120);
  set("v", Value(1));
  EXPECT_EQ(held(), 6) << "the finger holds the value";
  set("hi", Value(5));
  EXPECT_EQ(held(), 5) << "but the bounds still hold it";
  // After the release the model has its say again, and the next set() moves the value to 2.
  up(264, 120);
  set("v", Value(2));
  EXPECT_EQ(held(), 2);
}

TEST_F(SliderTest, AnUprightSliderGrowsUpwardsWithItsFillFromTheBottom) {
  open({slider(true)});
  // The 256 points of room count from the bottom: 256 - 4 * 32 = 128. The fill is half of 316 and
  // starts at 316 - 158 = 158, so that it ends at the bottom edge.
  EXPECT_EQ(rect("thumb"), (layout::Rect{100, 128, 40, 60}));
  EXPECT_EQ(rect("progress_fill"), (layout::Rect{100, 158, 40, 158}));
  down(120, 150);
  move(120, 118);   // up one unit
  move(140, 1000);  // far down
  EXPECT_EQ(sent(), (std::vector<double>{5, 0}));
  // At the minimum the thumb stands on the bottom edge, 316 - 60.
  EXPECT_EQ(rect("thumb").y, 256);
  EXPECT_EQ(rect("progress_fill").h, 0);
}

TEST_F(SliderTest, ASliderWhoseInputIsOffTakesNoDrag) {
  open({slider(false, {kind_root("InputSwitch")({{"enabled", false}})})});
  down(200, 120);
  move(260, 120);
  up(260, 120);
  // The same 60 points would be nearly two units on a slider that takes input.
  EXPECT_EQ(sent(), std::vector<double>{});
  EXPECT_EQ(held(), 4);
}

TEST_F(SliderTest, BoundsThatAreNoNumbersHoldNoValue) {
  // Set before opening, so the slider never sees a usable maximum.
  client.data().flow_data("Model").set("hi", Value("eight"));
  open({slider()});
  down(200, 120);
  move(260, 120);
  up(260, 120);
  EXPECT_EQ(sent(), std::vector<double>{});
  EXPECT_EQ(rect("thumb").x, 50);
  const Strings d = diagnostics();
  // Laying out and dragging must give one message in all. ASSERT stops the test here, because d[0]
  // below needs an element.
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0].find("`min_value` and `max_value` must be numbers"), std::string::npos) << d[0];
}

TEST_F(SliderTest, AMissingValueStandsAtTheMinimum) {
  // The field is removed, not set to 0, so the binding finds no value and the minimum takes its
  // place.
  client.data().flow_data("Model").erase("v");
  open({slider()});
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(rect("thumb").x, 50);
}

}  // namespace
}  // namespace ui::input_test
