/*
 * Drives scroll areas with drags, wheel turns, bound targets and magnets, then checks where the
 * content stands and which sounds, model writes and indicator states follow. A test opens a 200 by
 * 100 list through open_list, advances it with frames, and calls settle after changing model "v"
 * so that bindings catch up. Positions grow as the content moves up: a finger moving up adds to y,
 * and a negative y means content pulled past its start. The usual 400-point content leaves a range
 * of 0 to 300. Loops that open a screen per case close it and settle before the next.
 */
#include <cmath>

#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class InputScroll : public InputTest {
 protected:
  // A 200 x 100 area at the screen's corner over content of `w` x `h` holding `content`.
  Control& open_list(const Record& props, const Record& content, double w = 200, double h = 400,
                     const Record& more = {}) {
    // The size goes in first and the test's own content is merged after it.
    Record inner{Size({{"hfixed", w}, {"vfixed", h}})};
    inner.merge(content);
    // `more` is merged after scroll_content, so a magnet passed there ends up as the list's last
    // child. MagnetWritesTheAnchorItRestsOn finds it by that place.
    Record area{{"name", "list"}, placed(0, 0, 200, 100), Clip(), scroll_content()(inner)};
    area.merge(more);
    // The context "v" sits on the node around the list, so bindings in the scroll props as well as
    // in the children can name v.
    return open({DBJavaScriptContext({{"name", "v"}, {"model_name", "v"}}), vscroll(props)(area)});
  }
  double y() { return scroll("list").position.y; }
  double x() { return scroll("list").position.x; }
};

TEST_F(InputScroll, VScrollAxisDefaultsAndOptions) {
  struct Case {
    const char* what;
    Record props;
    bool scrolls_x, scrolls_y;
    bool overscrolls_y;  // pulling down at the top moves the content past its start
  };
  const Case cases[] = {
      {"no props: vertical only, with overscroll", {}, false, true, true},
      {"enabled false: not at all", {{"enabled", false}}, false, false, false},
      {"henabled: both axes", {{"henabled", true}}, true, true, true},
      {"voverscroll false", {{"voverscroll", false}}, false, true, false},
      {"plain overscroll false overrides the axis default",
       {{"overscroll", false}},
       false,
       true,
       false},
  };
  for (const Case& c : cases) {
    // Content of 400 by 400 exceeds the area on both axes, so an axis that doesn't scroll is held
    // by its props and not by a lack of room.
    Control& screen = open_list(c.props, {}, 400, 400);
    frame();
    EXPECT_EQ(scroll("list").scrolls_x, c.scrolls_x) << c.what;
    EXPECT_EQ(scroll("list").scrolls_y, c.scrolls_y) << c.what;
    // The last argument leaves the finger down. Overscroll has to be read before the release,
    // since a spring would start to take it back.
    drag({100, 20}, {100, 80}, 6, 0.2, false);
    EXPECT_EQ(y() < 0, c.overscrolls_y) << c.what << ": y " << y();
    up(100, 80);
    client.close(screen);
    settle();
  }
}

TEST_F(InputScroll, HorizontalAxisOfAVScrollHasNoOverscrollInertiaOrSpring) {
  open_list({{"henabled", true}}, {}, 400, 400);
  frame();
  // A pull to the right at the start would make x negative if X had overscroll, so x must stay
  // exactly 0.
  drag({20, 50}, {80, 50}, 6, 0.2, false);
  EXPECT_EQ(x(), 0) << "no overscroll on X";
  up(80, 50);
  // The finger travels 100 points and X has 400 - 200 = 200 of room, so the end of the range
  // doesn't hide any further movement.
  drag({150, 50}, {50, 50}, 4, 1.0 / 60);  // fast, but no inertia on X
  const double released = x();
  frames(30);
  EXPECT_DOUBLE_EQ(x(), released);
  EXPECT_NEAR(released, 100, 1);
}

TEST_F(InputScroll, ADragPastTheThresholdIsTakenFromTheButton) {
  open_list({{"drag_threshold", 0.25}}, {probe("item", 0, 0, 200, 50)});
  frame();
  struct Case {
    const char* what;
    double by;
    Strings sounds;
    double position;
  };
  // Both cases run on one screen, in this order. The wobble must leave the list at 0, or the
  // second press at height 40 would no longer land on the item, which covers 0 to 50.
  const Case cases[] = {
      {"a small wobble still clicks", 5, {"item:press", "item:release", "item:click"}, 0},
      {"past the threshold the area takes it", -60, {"item:press", "item:release"}, 60},
  };
  for (const Case& c : cases) {
    // Once the area takes the drag the button still hears its release, but no click, so a press is
    // not left open.
    drag({100, 40}, {100, 40 + c.by}, 6, 0.2);
    EXPECT_EQ(heard(), c.sounds) << c.what;
    EXPECT_NEAR(y(), c.position, 0.01) << c.what;
  }
}

TEST_F(InputScroll, FlingKeepsMovingWithinTheContentAndStops) {
  struct Case {
    const char* what;
    Record props;
    double min_travel, max_travel;  // after the release
  };
  // Travel is counted from the release, so the 50 points of the drag itself are left out. With
  // inertia off both bounds are 0: the position must not change at all.
  const Case cases[] = {
      {"inertia by default", {}, 30, 300},
      {"a slower cap travels less", {{"max_velocity", 300}}, 1, 60},
      {"no inertia: stops at once", {{"inertia", false}}, 0, 0},
  };
  for (const Case& c : cases) {
    Control& screen = open_list(c.props, {});
    frame();
    drag({100, 90}, {100, 40}, 4, 1.0 / 60);
    const double released = y();
    // Long enough for each case to come to rest, which the `moving` check below relies on.
    frames(240);
    EXPECT_GE(y() - released, c.min_travel) << c.what;
    EXPECT_LE(y() - released, c.max_travel) << c.what;
    EXPECT_LE(y(), scroll("list").max.y) << c.what;
    EXPECT_FALSE(scroll("list").moving) << c.what;
    client.close(screen);
    settle();
  }
}

TEST_F(InputScroll, OverscrollSpringsBackOrSnapsWithoutTheSpring) {
  struct Case {
    const char* what;
    Record props;
    bool still_out_after_release;
  };
  const Case cases[] = {
      {"springs back over time", {}, true},
      {"no spring: back at once", {{"spring", false}}, false},
  };
  for (const Case& c : cases) {
    Control& screen = open_list(c.props, {});
    frame();
    // The finger moves down 80 points from the very start of the content, so the whole pull is
    // past the edge. The first check comes straight after the release, with no frame between,
    // which tells a spring from a snap.
    drag({100, 10}, {100, 90}, 8, 0.25);
    EXPECT_EQ(y() < 0, c.still_out_after_release) << c.what;
    frames(120);
    EXPECT_EQ(y(), 0) << c.what;
    client.close(screen);
    settle();
  }
}

TEST_F(InputScroll, CycleShiftWrapsPastTheStart) {
  open_list({{"cycle_shift", true}, {"spring", false}}, {});
  frame();
  // Pulling down 50 points from 0 gives -50, which wraps by the content length and not by the
  // scroll range: -50 + 400 = 350. That is beyond the usual maximum of 300, since a cycling area
  // has no end to stop at.
  drag({100, 10}, {100, 60}, 8, 0.25);
  EXPECT_NEAR(y(), 350, 0.01);
}

TEST_F(InputScroll, BoundTargetAnchorScrollsThereWithinTheDuration) {
  client.data().view_model("v").set("target", "");
  client.data().view_model("v").set("no_id", "");
  open_list({{"target_anchor", bind("v.target")}},
            {scroll_anchor({{"id", "a2"}})({placed(0, 200, 10, 10)}),
             scroll_anchor({{"id", bind("v.no_id")}})({placed(0, 100, 10, 10)})});
  frame();
  struct Step {
    const char* what;
    Value target;
    int frames;
    double at_least, at_most;
  };
  // The steps share one screen and each starts where the last one stopped. The third sets the same
  // target again, so its 12 frames add to the 6 before: 18 frames in all must cover the 250 ms.
  const Step steps[] = {
      {"the empty text scrolls nowhere", Value(""), 20, 0, 0},
      {"halfway through the 250 ms", Value("a2"), 6, 1, 199},
      {"there once the duration is over", Value("a2"), 12, 200, 200},
      {"an anchor whose id is empty is no target", Value(""), 20, 200, 200},
  };
  for (const Step& s : steps) {
    client.data().view_model("v").set("target", s.target);
    settle();
    frames(s.frames);
    EXPECT_GE(y(), s.at_least - 0.01) << s.what;
    EXPECT_LE(y(), s.at_most + 0.01) << s.what;
  }
}

TEST_F(InputScroll, DynamicContentTargetWaitsItsFrames) {
  struct Case {
    Record props;
    int quiet_frames;
  };
  // The first case leaves frames_to_wait out and so pins its default at 10.
  const Case cases[] = {{{{"target_anchor", "a2"}}, 10},
                        {{{"target_anchor", "a2"}, {"frames_to_wait", 1}}, 1}};
  for (const Case& c : cases) {
    Control& screen = open_list({{"scroll_duration_ms", 0}},
                                {scroll_anchor({{"id", "a2"}})({placed(0, 200, 10, 10)})}, 200, 400,
                                {ScrollDynamicContentTarget(c.props)});
    // The position must hold through the whole wait and change on the very next frame. A duration
    // of 0 makes the move land in that one frame, so the wait is measured alone.
    frames(c.quiet_frames);
    EXPECT_EQ(y(), 0) << c.quiet_frames;
    frame();
    EXPECT_EQ(y(), 200) << c.quiet_frames;
    client.close(screen);
    settle();
  }
}

TEST_F(InputScroll, MagnetWritesTheAnchorItRestsOn) {
  Record items;
  // Anchor i has its middle at 50 * i + 25 and the area has its own at 50, so anchor i is centred
  // at position 50 * i - 25. For i2 that is 75.
  for (int i = 0; i < 8; ++i)
    items.append(scroll_anchor({{"id", "i" + std::to_string(i)}})({placed(0, 50.0 * i, 200, 50)}));
  open_list({}, items, 200, 400,
            {default_scroll_magnet({{"current_anchor", bind_write_back("v.current")}})});
  frames(2);
  // At position 0 the middles of i0 (25) and i1 (75) are equally far from 50, and i0 is the one
  // reported.
  EXPECT_EQ(client.data().view_model("v").get("current"), Value("i0"));
  // A slow drag (no fling) to 70 points: the nearest anchor to the centre is i2 (at 75).
  drag({100, 90}, {100, 20}, 10, 0.2);
  // From 70, i2 is 5 points away and i1, centred at 25, is 45 away, so the magnet pulls the list
  // on to 75.
  frames(30);
  EXPECT_NEAR(y(), 75, 0.01);
  EXPECT_EQ(client.data().view_model("v").get("current"), Value("i2"));
  EXPECT_EQ(input::magnet_anchor(rt(), *find("list").children().back()), "i2");
}

// Anchors with no height every 50 points and a magnet at the top-left corner writing back: an
// anchor rests on the magnet exactly when the area is scrolled to it.
Record edge_anchors(int n) {
  // Anchor i rests on the corner magnet at position 50 * i, so e4 stands for 200 and e5 for 250,
  // both within the range of 300.
  Record items;
  for (int i = 0; i < n; ++i)
    items.append(scroll_anchor({{"id", "e" + std::to_string(i)}})({placed(0, 50.0 * i, 200, 0)}));
  return items;
}
Node corner_magnet() {
  return scroll_magnet({{"id", "default"}, {"current_anchor", bind_write_back("v.current")}})(
      {Anchor({{"left", 0}, {"top", 0}})});
}
// Returns the values of the client's whole write history, oldest first, without the field names.
// Comparing the full list therefore also catches a write that came too early and was later
// replaced.
std::vector<Value> writes_of(Client& client) {
  std::vector<Value> out;
  for (const ModelWriteRecord& w : client.model_writes()) out.push_back(w.value);
  return out;
}

TEST_F(InputScroll, AWaitingTargetKeepsTheMagnetsFirstReportForItsOwnAnchor) {
  open_list({}, edge_anchors(8), 200, 400,
            {ScrollDynamicContentTarget({{"target_anchor", "e5"}, {"frames_to_wait", 1}}),
             corner_magnet()});
  frames(40);
  EXPECT_NEAR(y(), 250, 0.01);
  // The list starts at 0, where e0 rests on the magnet. One single entry proves that e0 was held
  // back while the target waited, as a final value of e5 alone could not.
  EXPECT_EQ(writes_of(client), std::vector<Value>{Value("e5")})
      << "the anchor at the top when the list was first laid out was never written";
}

TEST_F(InputScroll, ADynamicTargetOnAHiddenAreaScrollsThereOnceItShows) {
  // Set before the screen opens, so that the list is never shown at position 0 first.
  client.data().view_model("v").set("hidden", true);
  open_list({{"scroll_duration_ms", 0}}, edge_anchors(8), 200, 400,
            {Visibility({{"visible", bind("v.hidden == false")}}),
             ScrollDynamicContentTarget({{"target_anchor", "e4"}, {"frames_to_wait", 1}}),
             corner_magnet()});
  frames(5);
  EXPECT_TRUE(writes_of(client).empty());
  client.data().view_model("v").set("hidden", false);
  settle();
  // One frame of waiting and one for the move, as in the test of the waiting frames. The five
  // hidden frames before are not enough to bring the list to its target or write an anchor.
  frames(2);
  EXPECT_NEAR(y(), 200, 0.01);
  EXPECT_EQ(writes_of(client), std::vector<Value>{Value("e4")});
}

TEST_F(InputScroll, ADynamicTargetReachesAnAnchorThatComesLaterUnlessADragTakesOver) {
  for (bool dragged : {false, true}) {
    // Reset on each pass, because the first pass leaves it true in the same client.
    client.data().view_model("v").set("late", false);
    Record items = edge_anchors(2);
    items.append(scroll_anchor({{"id", "late"}})(
        {placed(0, 250, 200, 0), Visibility({{"visible", bind("v.late")}})}));
    Control& screen =
        open_list({{"scroll_duration_ms", 0}}, items, 200, 400,
                  {ScrollDynamicContentTarget({{"target_anchor", "late"}, {"frames_to_wait", 1}})});
    // Diagnostics pile up across both passes, so the count starts from what was there before this
    // screen ran its frames.
    const std::size_t before = client.data().diagnostics().size();
    frames(3);
    EXPECT_EQ(y(), 0) << dragged;
    int said = 0;
    const auto all = client.data().diagnostics().all();
    for (std::size_t k = before; k < all.size(); ++k)
      said +=
          all[k].message.find("no scroll anchor \"late\" in the content yet") != std::string::npos;
    // Three frames have passed with the anchor missing, yet the message must come once and not on
    // each frame.
    EXPECT_EQ(said, 1) << dragged;
    if (dragged) drag({100, 90}, {100, 60}, 10, 0.2);
    frames(30);
    // Taken after the drag has come to rest. When the anchor then appears, the list must stay
    // here, as the drag has ended the target's claim. In the pass without a drag the same frames
    // must not use that claim up, and the list goes to 250.
    const double rested = y();
    client.data().view_model("v").set("late", true);
    settle();
    frames(2);
    EXPECT_NEAR(y(), dragged ? rested : 250, 0.01) << dragged;
    client.close(screen);
    settle();
  }
}

TEST_F(InputScroll, AMoveToTheTargetThatLandsAtOnceIsWrittenBackToo) {
  client.data().view_model("v").set("target", "");
  Record pages;
  for (int i = 0; i < 4; ++i)
    pages.append(
        scroll_anchor({{"id", "p" + std::to_string(i)}})({placed(0, 100.0 * i, 200, 100)}));
  open_list({{"scroll_duration_ms", 0}, {"target_anchor", bind("v.target")}}, pages, 200, 400,
            {default_scroll_magnet({{"current_anchor", bind_write_back("v.current")}})});
  frames(2);
  // Fixes the starting value, so that p2 below can only come from a new write.
  ASSERT_EQ(client.data().view_model("v").get("current"), Value("p0"));
  client.data().view_model("v").set("target", "p2");
  // With a duration of 0 the list goes from 0 to 200 with no frame in between, so a magnet that
  // reported only after visible movement would miss it.
  settle();
  frames(2);
  EXPECT_NEAR(y(), 200, 0.01);
  EXPECT_EQ(client.data().view_model("v").get("current"), Value("p2"))
      << "else a later rest on the anchor last written would never be reported";
}

// Four 100-point pages in a cycling 100-point area, each its own anchor: the carousel form.
TEST_F(InputScroll, OnACyclingAxisMagnetAndTargetGoTheShortWayRound) {
  client.data().view_model("v").set("target", "");
  Record pages;
  for (int i = 0; i < 4; ++i)
    pages.append(
        scroll_anchor({{"id", "p" + std::to_string(i)}})({placed(0, 100.0 * i, 200, 100)}));
  open_list({{"cycle_shift", true}, {"spring", false}, {"target_anchor", bind("v.target")}}, pages,
            200, 400, {default_scroll_magnet({{"current_anchor", bind_write_back("v.current")}})});
  frames(2);
  // Pulled down 30 points past the first page, the last page's end shows above it; the first
  // page is still the nearest, a content length round.
  drag({100, 20}, {100, 50}, 10, 0.2);
  // Released at -30, which is 370 on the circle of 400. The first page is 30 away and the last, at
  // 300, is 70 away. The list must rest at 0 and not at 400, so the position is wrapped again on
  // arrival.
  frames(30);
  EXPECT_NEAR(y(), 0, 0.01);
  EXPECT_EQ(client.data().view_model("v").get("current"), Value("p0"));
  struct Step {
    std::string target;
    double mid_low, mid_high;  // where the move stands halfway
    double end;
  };
  // Positions 300 to 400 lie between the last page and the start. The long way to p3 would pass
  // through 0 to 300, and the long way back to p0 would fall below 300, so the halfway bounds tell
  // the direction while the end position alone could not.
  const Step steps[] = {
      {"p3", 300, 400, 300},  // back over the start, not forward through p1 and p2
      {"p0", 300, 400, 0},    // on past the end and round to the start
  };
  for (const Step& st : steps) {
    client.data().view_model("v").set("target", st.target);
    settle();
    frames(3);
    EXPECT_GT(y(), st.mid_low) << st.target;
    EXPECT_LT(y(), st.mid_high) << st.target;
    frames(30);
    EXPECT_NEAR(y(), st.end, 0.01) << st.target;
    EXPECT_EQ(client.data().view_model("v").get("current"), Value(st.target));
  }
}

TEST_F(InputScroll, PastTheEndOfACyclingAreaTheStartShowsAgainAndTakesTouches) {
  open_list({{"cycle_shift", true}, {"spring", false}},
            {probe("first", 0, 0, 200, 100), probe("second", 0, 100, 200, 100)}, 200, 200);
  frame();
  EXPECT_TRUE(input::cycle_copies(rt(), *find("list").child("scroll_content")).empty())
      << "at the start";
  // Without cycling, 200 points of content in a 100-point area would stop at 100. At 150 the area
  // shows content 150 to 200 and then 50 points of the copy, which is drawn one content length
  // further down.
  input::scroll_to(rt(), find("list"), {0, 150});
  frame();
  // The area shows the second item's lower half, then the first again below it.
  EXPECT_EQ(input::cycle_copies(rt(), *find("list").child("scroll_content")),
            (std::vector<Vec2>{Vec2{0, 200}}));
  // Height 25 meets content 175, in the second item. Height 75 meets 225, which is 25 after taking
  // off the length of 200, in the first.
  tap(100, 25);
  tap(100, 75);
  EXPECT_EQ(heard(), (Strings{"second:press", "second:release", "second:click", "first:press",
                              "first:release", "first:click"}));
}

TEST_F(InputScroll, IndicatorStartsHiddenShowsWhileScrollingAndHidesWhenIdle) {
  const auto bar = vscrollbar({{"min_size", 10}})({
      {"name", "bar"},
      placed(190, 0, 10, 100),
      ScrollbarSwitch({{"hide_when_fit", true},
                       {"hide_on_idle", true},
                       {"visible_color", COLOR.WHITE},
                       {"hidden_color", COLOR.TRANSPARENT_WHITE}}),
  });
  struct Case {
    const char* what;
    double content;
    bool visible_while_scrolling;
  };
  // Content of 80 fits the area of 100, so hide_when_fit must keep the bar hidden even during the
  // drag.
  const Case cases[] = {{"content overflows", 400, true}, {"content fits", 80, false}};
  for (const Case& c : cases) {
    Control& screen = open_list({}, {}, 200, c.content, {bar});
    frames(2);
    EXPECT_EQ(state("bar"), "hidden") << c.what;
    EXPECT_FALSE(find("bar").visible()) << c.what;
    // The finger stays down through the next frames, so the bar is checked during a gesture and
    // the idle time starts after up().
    drag({100, 90}, {100, 60}, 4, 0.1, false);
    frames(20);
    EXPECT_EQ(find("bar").visible(), c.visible_while_scrolling) << c.what;
    up(100, 60);
    frames(120);
    EXPECT_EQ(state("bar"), "hidden") << c.what << ": idle";
    client.close(screen);
    settle();
  }
}

TEST_F(InputScroll, IndicatorThumbFollowsThePosition) {
  open_list({{"scroll_duration_ms", 0}}, {scroll_anchor({{"id", "end"}})({placed(0, 300, 10, 10)})},
            200, 400, {vscrollbar({{"min_size", 10}})({{"name", "bar"}, placed(190, 0, 10, 100)})});
  frame();
  auto thumb = input::indicator_thumb(rt(), find("bar"));
  ASSERT_TRUE(thumb);
  // The area shows 100 of 400 points, so the thumb takes a quarter of the 100-point track: 25.
  EXPECT_DOUBLE_EQ(thumb->length, 25);
  EXPECT_DOUBLE_EQ(thumb->offset, 0);
  // With a duration of 0 the position changes within this call, so the thumb can be read again
  // with no frame between.
  ASSERT_TRUE(input::scroll_to_anchor(rt(), find("list"), "end"));
  thumb = input::indicator_thumb(rt(), find("bar"));
  // At 300, the end of the range, the thumb has used all its room: 100 - 25 = 75.
  EXPECT_DOUBLE_EQ(thumb->offset, 75);
}

TEST_F(InputScroll, WheelScrollsTheAreaUnderThePointer) {
  open_list({}, {probe("item", 0, 0, 200, 50)});
  frame();
  // This point lies outside the 200 by 100 list, so the turn must leave it alone.
  in().wheel({300, 200}, {0, 40});
  EXPECT_EQ(y(), 0);
  in().wheel({100, 50}, {0, 40});
  EXPECT_EQ(y(), 40);
  // From 40 a turn of 1000 stops at 400 - 100 = 300: the wheel is held at the end and makes no
  // overscroll.
  in().wheel({100, 50}, {0, 1000});
  EXPECT_EQ(y(), 300);
  // The item scrolled out of the clip takes no touch where it was.
  EXPECT_EQ(target_at(100, 10), "list");
}

}  // namespace
}  // namespace ui::input_test
