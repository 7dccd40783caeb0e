/*
 * Builds pages of option rows over a small flow data model and checks their layout, their
 * selection and the events they send. Kit fills the model, opens the page and lets it settle; the
 * tests then act on its session and read rectangles, states and output. Control runs one way: a
 * row shows what the model says and a tap only sends an event, so a test that wants the shown
 * value to change must set the model itself. The last test opens the sprint lock slider on a bare
 * screen, without Kit.
 */
#include "client_ext/ui/options/controls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/input/input.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/options/kit_queries.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using options::btn_setting;
using options::group;
using options::options_page;
using options::slider_setting;
using options::switch_;
using options_test::part;
using options_test::states_of;
using options_test::text_of;
using shared_test::sent;
using shared_test::shown;
using shared_test::states;

// A page of kit rows over the flow data model "KitModel" (`m`), on a 1280 x 720 screen: its
// content column is 1000 wide from x = 140.
class Kit {
 public:
  // The model is filled before the page opens, because the rows bind to it through "m". All rows
  // go into a single group, so they share one line layout.
  explicit Kit(const Record& model, const List& rows) {
    for (const auto& [k, v] : model.named()) s.set("flow_data.KitModel." + k, v);
    s.client().flow().add_state("Options");
    s.client().open(
        control()({
            {"name", "screen"},
            Size({{"fill", 1}}),
            options_page(
                {{"tag", "kit_page"},
                 {"contexts", list(DBFlowData({{"name", "m"}, {"data_type", "KitModel"}}))},
                 {"contents", list(group({{"title", "Kit"}, {"contents", rows}}))}}),
        }),
        "tests.options.kit", "Options");
    // The page centres its content once it has been laid out.
    s.frame(1);
    // The first frame lays the page out and this one shows it centred; the x positions in the
    // tests count on that.
    s.frame(1);
    s.take_output();
  }
  // With `names` the search goes on to a part inside the node found by `q`, which tells apart
  // parts of the same name in different rows. A missing rectangle is reported, and the test goes
  // on with an empty one.
  layout::Rect rect(std::string_view q, std::initializer_list<std::string_view> names = {}) {
    const auto r = input::input(s.runtime()).screen_rect(part(s, q, names));
    if (!r) ADD_FAILURE() << "no rectangle for " << q;
    return r.value_or(layout::Rect{});
  }
  // The frame takes no time, so bindings are brought up to date without moving any animation
  // forward.
  void set(const std::string& field, const Value& v) {
    s.set("flow_data.KitModel." + field, v);
    s.frame(0);
  }
  // The whole state list has to match, so a segment with a further state counts as not selected.
  bool selected(std::string_view segment) { return states(s, segment) == R"(["selected"])"; }

  Session s;
};

// The keys are text although the flag they stand for is a boolean; a value finds its segment by
// name.
const Value kOnOff = Record{{"true", "On"}, {"false", "Off"}};

// A switch tagged `tag` of `m.flag`, whose segments send "set_<tag>" (tagged "set_<tag>.<key>").
Node on_off_switch(std::string_view tag, const Record& more = {}) {
  Record props{{"value", bind("m.flag")},
               {"options", kOnOff},
               {"event", "set_" + std::string(tag)},
               {"tag", tag}};
  // Fields in `more` replace the defaults, which is how a test swaps the fixed options for bound
  // ones.
  props.merge(more);
  return switch_(props);
}

TEST(OptionsKit, RowsTakeTheirShareOfTheGroupsWidthAndWrapIntoLines) {
  Kit k({}, list(on_off_switch("a", {{"title", "A"}}), on_off_switch("b"),
                 on_off_switch("c", {{"weight", 0.75}}), on_off_switch("d", {{"weight", 1.0}}),
                 on_off_switch("e")({FlowLayoutHint({{"break_before", true}})}),
                 slider_setting({{"value", 1}, {"min_value", 0}, {"max_value", 2}, {"tag", "f"}}),
                 btn_setting({{"text", "G"}, {"event_name", "press_g"}})));
  struct Row {
    const char* query;
    double x, w;
    int line;
  };
  const Row rows[] = {{"a", 140, 500, 0},          {"b", 640, 500, 0},
                      {"c", 140, 750, 1},          {"d", 140, 1000, 2},
                      {"e", 140, 500, 3},          {"slider_setting", 640, 500, 3},
                      {"btn_setting", 140, 500, 4}};
  double last_top = -1, last_bottom = -1;
  int last_line = -1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.query);
    const layout::Rect r = k.rect(row.query);
    EXPECT_DOUBLE_EQ(r.x, row.x);
    EXPECT_DOUBLE_EQ(r.w, row.w);
    // Rows on one line share their top. A new line must begin at least 20 below the lowest bottom
    // seen so far; for the very first row this merely asks for a top of 19 or more.
    if (row.line == last_line) {
      EXPECT_DOUBLE_EQ(r.y, last_top) << "shares the line";
    } else {
      EXPECT_GE(r.y, last_bottom + 20) << "stands 20 below the line before";
      last_top = r.y;
    }
    // Rows on a line may differ in height, so the lowest bottom is kept and not just that of the
    // latest row.
    last_bottom = std::max(last_bottom, r.y + r.h);
    last_line = row.line;
  }
}

TEST(OptionsKit, ATitleLineNeedsItsTitleAndItsTooltipForTheInfoIcon) {
  struct Case {
    Record props;
    bool title, info;
  };
  // The info icon belongs to the title line: a tooltip without a title gives neither a line nor an
  // icon.
  for (const Case& c : {Case{{{"title", "T"}, {"tooltip", "Hint"}}, true, true},
                        Case{{{"title", "T"}}, true, false},
                        Case{{{"tooltip", "Hint"}}, false, false}, Case{{}, false, false}}) {
    Kit k({}, list(on_off_switch("row", c.props)));
    SCOPED_TRACE(to_json(Value(c.props)));
    EXPECT_EQ(options_test::named_in(k.s.get("row"), "title_line") != nullptr, c.title);
    EXPECT_EQ(k.s.find("info") != nullptr, c.info);
    if (c.title) {
      const layout::Rect line = k.rect("row", {"title_line"});
      const layout::Rect box = k.rect("row", {"switch_box"});
      EXPECT_LT(line.y, box.y) << "the title stands above the box";
      EXPECT_DOUBLE_EQ(line.x, k.rect("row").x + 10);
    }
    // The box keeps its inset of 10 and its height of 40 whether or not a title stands above it.
    EXPECT_DOUBLE_EQ(k.rect("row", {"switch_box"}).x, k.rect("row").x + 10);
    EXPECT_DOUBLE_EQ(k.rect("row", {"segments"}).h, 40);
  }
}

TEST(OptionsKit, TheSegmentWhoseKeyGoesByTheValuesNameIsSelected) {
  struct Case {
    Value value;
    Value options;
    const char* selected;  // "" for none
  };
  const Value fps = Record{{"30", "30"}, {"60", "60"}, {"120", "120"}};
  // Numbers and text meet on the key's name: 60 and "120" both find their segments. The value 45
  // has no key and a missing value has no name to match, so neither selects anything, not even
  // "false" among the flags.
  for (const Case& c : {Case{true, kOnOff, "set_row.true"}, Case{false, kOnOff, "set_row.false"},
                        Case{Value("true"), kOnOff, "set_row.true"}, Case{60, fps, "set_row.60"},
                        Case{Value("120"), fps, "set_row.120"}, Case{45, fps, ""},
                        Case{Value(), fps, ""}, Case{Value(), kOnOff, ""}}) {
    Record model{{"options", c.options}};
    // A missing value is left out of the model, so the binding to m.flag finds nothing there.
    if (present(c.value)) model.set("flag", c.value);
    Kit k(model, list(on_off_switch("row", {{"options", bind("m.options")}})));
    SCOPED_TRACE(to_json(c.value));
    // The loop only checks that a selected segment is the right one. The count is needed to catch
    // the cases where none is selected, or where a selection appears although none is expected.
    int selected = 0;
    for (const auto& [key, label] : c.options.record().named()) {
      const std::string tag = "set_row." + key;
      EXPECT_EQ(text_of(k.s, part(k.s, tag, {"label"})), label);
      if (k.selected(tag)) {
        ++selected;
        EXPECT_EQ(tag, c.selected);
      }
    }
    EXPECT_EQ(selected, *c.selected ? 1 : 0);
  }
}

TEST(OptionsKit, ASegmentSendsItsKeyAndTheSelectionFollowsTheModelOnly) {
  // The second switch binds its value through interned_name, so the number 30 in the model is
  // turned into a name before it is compared with the keys.
  Kit k({{"flag", false}, {"fps", 30}},
        list(on_off_switch("row"), switch_({{"value", bind("interned_name(m.fps)")},
                                            {"options", Record{{"30", "30"}, {"60", "60"}}},
                                            {"event", "set_fps"}})));
  k.s.click("set_row.true");
  k.s.click("set_fps.60");
  // This segment is already the selected one, and tapping it still sends its event.
  k.s.click("set_fps.30");
  EXPECT_EQ(
      sent(k.s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"set_row","data":true,"target":"default","state":"Options"}})",
          R"({"flow_event":{"name":"set_fps","data":"60","target":"default","state":"Options"}})",
          R"({"flow_event":{"name":"set_fps","data":"30","target":"default","state":"Options"}})"}))
      << "flags go out as flags, other keys as they stand; the kit plays no sound";
  EXPECT_TRUE(k.selected("set_row.false")) << "the model has not changed";
  k.set("flag", true);
  EXPECT_TRUE(k.selected("set_row.true"));
  EXPECT_FALSE(k.selected("set_row.false"));
}

TEST(OptionsKit, ADisabledSwitchShowsItsValueAtHalfOpacityAndTakesNoTap) {
  // The second row has no `enabled` field and shares the same flag, which makes it the reference
  // for a working row on the same page.
  Kit k({{"flag", true}, {"locked", true}},
        list(on_off_switch("row", {{"enabled", bind("!m.locked")}}), on_off_switch("free")));
  EXPECT_EQ(states_of(k.s, part(k.s, "row", {"segments"})), R"(["disabled"])");
  EXPECT_EQ(states_of(k.s, part(k.s, "free", {"segments"})), R"(["enabled"])")
      << "a row without `enabled` is enabled";
  k.s.click("set_row.false");
  EXPECT_EQ(sent(k.s), std::vector<std::string>{});
  EXPECT_TRUE(k.selected("set_row.true")) << "it still shows the value";
  const draw::DrawList list = shared_test::drawn(k.s);
  // Takes the alpha of the last item drawn for the label. The result is -1 when nothing was drawn,
  // so a missing label cannot pass for a transparent one.
  auto label_alpha = [&](std::string_view q) {
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, part(k.s, q, {"label"}));
    return items.empty() ? -1.0 : items.back().color.a;
  };
  EXPECT_DOUBLE_EQ(label_alpha("set_row.true"), 0.5);
  EXPECT_DOUBLE_EQ(label_alpha("set_free.true"), 1.0);

  // The lock is lifted on the open page, and the next tap has to get through without the row being
  // built again.
  k.set("locked", false);
  EXPECT_EQ(states_of(k.s, part(k.s, "row", {"segments"})), R"(["enabled"])");
  k.s.click("set_row.false");
  EXPECT_EQ(sent(k.s).size(), 1u);
}

TEST(OptionsKit, AnEmptyOrMissingOptionListShowsTheEmptyBox) {
  // An empty record and a field missing from the model are treated alike: no segments, but a box
  // of the usual height, so the rows around it do not move.
  for (const Value& options : {Value(Record{}), Value()}) {
    Record model;
    if (present(options)) model.set("options", options);
    Kit k(model, list(on_off_switch("row", {{"options", bind("m.options")}})));
    EXPECT_EQ(part(k.s, "row", {"segments"}).children().size(), 0u);
    EXPECT_DOUBLE_EQ(k.rect("row", {"switch_box"}).h, 40);
  }
}

TEST(OptionsKit, ASliderRowSendsEachChangeOfItsValueWithinItsRange) {
  Kit k({{"v", 4}, {"lo", 0}, {"hi", 8}},
        list(slider_setting({{"value", bind("m.v")},
                             {"min_value", bind("m.lo")},
                             {"max_value", bind("m.hi")},
                             {"thumb_text", bind(R"(format("{:.0f}", [m.v]))")},
                             {"event", "set_v"},
                             {"tag", "v_slider"}})));
  const layout::Rect slider = k.rect("slider");
  const layout::Rect thumb = k.rect("thumb");
  EXPECT_DOUBLE_EQ(slider.h, 32);
  EXPECT_DOUBLE_EQ(slider.x, k.rect("slider_setting").x + 13);
  EXPECT_DOUBLE_EQ(thumb.w, 60);
  // The thumb's left edge can travel the slider's width less its own 60. The value 4 is the middle
  // of 0 to 8, which puts the thumb half of that way along.
  const double room = slider.w - 60;
  EXPECT_DOUBLE_EQ(thumb.x, slider.x + room / 2);
  EXPECT_EQ(to_json(k.s.describe(k.s.get("slider")).get("tag")), R"(["v_slider","slider"])");
  EXPECT_EQ(k.s.get("v_slider").name(), "slider")
      << "the row's tag is the slider's, not the column's";

  const double y = slider.y + slider.h / 2;
  const double from = thumb.x + 30;
  // The drag starts at the thumb's centre and covers half the travel, worth 4, in 5 moves. Each
  // move therefore adds 0.8, and the events carry 4.8, 5.6, 6.4, 7.2 and 8.
  k.s.drag({from, y}, {from + room * 0.5, y}, 0.2, 5);
  std::vector<double> values;
  for (const Value& line : k.s.take_output()) {
    const Value e = line.get("flow_event");
    // Lines of output that are not flow events are passed over.
    if (!present(e)) continue;
    EXPECT_EQ(e.get("name"), Value("set_v"));
    values.push_back(e.get("data").number());
  }
  ASSERT_EQ(values.size(), 5u) << "one event per move";
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_NEAR(values[i], 4 + 0.8 * static_cast<double>(i + 1), 1e-9);
    EXPECT_LE(values[i], 8);
  }
  // The thumb's text is bound to the model and not to the slider's own value, and nothing has
  // answered the events by changing the model.
  EXPECT_EQ(shared_test::shown_text(k.s, "thumb/thumb_text"), Value("4")) << "the model's value";

  k.set("v", 0);
  k.s.take_output();
  // The finger starts from the middle of the track although the thumb now stands at the minimum.
  // It ends far beyond the right end, and only the last event counts.
  k.s.drag({from, y}, {from + 2 * room, y}, 0.2, 4);
  double last = 0;
  for (const Value& line : k.s.take_output()) {
    if (const Value e = line.get("flow_event"); present(e)) last = e.get("data").number();
  }
  EXPECT_EQ(last, 8) << "a drag past the end stops at the maximum";
}

TEST(OptionsKit, ThePressedSliderPlaysItsFileAndADragOutsideReturnsItToNormal) {
  Kit k({{"v", 1}, {"lo", 0}, {"hi", 2}}, list(slider_setting({{"value", bind("m.v")},
                                                               {"min_value", bind("m.lo")},
                                                               {"max_value", bind("m.hi")},
                                                               {"event", "set_v"}})));
  const layout::Rect slider = k.rect("slider");
  // Empties the log so that the counts below start from the press.
  clear_transition_log(k.s.runtime());
  k.s.press("slider");
  k.s.frame(0.5);
  EXPECT_EQ(states(k.s, "slider"), R"(["pressed"])");
  // One entry after the press and two after leaving the slider: each change of state plays its
  // transition once, and both directions are expected to use the same file.
  ASSERT_EQ(transition_log(k.s.runtime()).size(), 1u);
  EXPECT_EQ(transition_log(k.s.runtime())[0].file, options::SLIDER_UP_ANIMATION);
  // Along the axis past the slider's end: the finger still holds it, outside.
  input::input(k.s.runtime()).pointer_move({slider.x + slider.w + 80, slider.y + slider.h / 2});
  k.s.frame(0.5);
  EXPECT_EQ(states(k.s, "slider"), R"(["normal"])");
  ASSERT_EQ(transition_log(k.s.runtime()).size(), 2u);
  EXPECT_EQ(transition_log(k.s.runtime())[1].file, options::SLIDER_UP_ANIMATION);
  // Letting go outside must not bring the pressed state back.
  k.s.release(Vec2{slider.x + slider.w + 80, slider.y + slider.h / 2});
  k.s.frame(0.5);
  EXPECT_EQ(states(k.s, "slider"), R"(["normal"])");
}

TEST(OptionsKit, AButtonRowSendsItsEventWithoutData) {
  Kit k({},
        list(btn_setting({{"title", "Reset"}, {"text", "Do it"}, {"event_name", "reset_all"}})));
  const layout::Rect button = k.rect("btn_setting/button");
  EXPECT_DOUBLE_EQ(button.w, 300);
  EXPECT_DOUBLE_EQ(button.h, 40);
  EXPECT_DOUBLE_EQ(button.x, k.rect("btn_setting").x + 10);
  k.s.click("btn_setting/button");
  std::vector<std::string> events;
  // Only the flow events are judged, so any other line the button may send does not matter here.
  // The expected event has no data field at all, rather than an empty one.
  for (const std::string& line : sent(k.s))
    if (line.find("flow_event") != std::string::npos) events.push_back(line);
  EXPECT_EQ(events,
            (std::vector<std::string>{
                R"({"flow_event":{"name":"reset_all","target":"default","state":"Options"}})"}));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// The slider stands upright, 60 by 240 at (100, 100), and its thumb measures 40 by 40. That leaves
// 200 of travel, with the minimum at the bottom: the thumb's top is then 100 + 240 - 40 = 300 and
// its left edge 100 + (60 - 40) / 2 = 110.
TEST(OptionsKit, TheSprintLockSliderRisesWithAFingerAndFramesItsThumbInYellowWhileHeld) {
  Session s;
  s.set("flow_data.KitModel.v", Value(0));
  s.client().flow().add_state("Battle");
  s.client().open(control()({
                      {"name", "screen"},
                      Size({{"fill", 1}}),
                      DBFlowData({{"name", "m"}, {"data_type", "KitModel"}}),
                      options::slider_sprint_lock(
                          {{"value", bind("m.v")}, {"min_value", 0}, {"max_value", 1}})({
                          Size({{"hfixed", 60}, {"vfixed", 240}}),
                          Anchor({{"left", 100}, {"top", 100}}),
                          EmitFlowEvent({{"trigger", Trigger.VALUE_CHANGED},
                                         {"name", "sprint_lock"},
                                         {"data", state_var(std::string(options::SLIDER_VALUE))}}),
                      }),
                  }),
                  "tests.options.sprint_lock", "Battle");
  s.frame(1);
  s.take_output();
  auto rect = [&](std::string_view q) {
    return input::input(s.runtime()).screen_rect(s.get(q)).value_or(layout::Rect{});
  };
  EXPECT_EQ(rect("thumb"), (layout::Rect{110, 300, 40, 40})) << "at the bottom for the minimum";
  // Draws the screen anew on each call, so the colour is that of the moment. This is why no frame
  // is needed between a press or release and the check after it.
  auto frame_color = [&] {
    const draw::DrawList list = shared_test::drawn(s);
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, s.get("thumb_frame"));
    return items.empty() ? Color() : items.back().color;
  };
  EXPECT_EQ(frame_color().a, 0) << "unframed at rest";
  s.press("thumb");
  EXPECT_EQ(frame_color(), Color::rgba(0xFAD201FF));
  // The thumb's centre is at 320. Raising the finger by 100 of the 200 units of travel gives the
  // value 0.5.
  input::input(s.runtime()).pointer_move({130, 320 - 100});
  s.frame(0);
  const std::vector<std::string> lines = sent(s);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(
      lines[0],
      R"({"flow_event":{"name":"sprint_lock","data":0.5,"target":"default","state":"Battle"}})");
  // The thumb follows the finger, from 300 up to 200, although the model still says 0: while held,
  // the slider goes by its own value.
  EXPECT_DOUBLE_EQ(rect("thumb").y, 200);
  s.release(Vec2{130, 220});
  EXPECT_EQ(frame_color().a, 0);
}

}  // namespace
}  // namespace ui
