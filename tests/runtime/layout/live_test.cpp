#include <functional>
#include <random>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/bindings.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/position.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "runtime/values/enums/layout.hpp"
#include "tests/runtime/layout/fixture.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::layout {
namespace {

using testing::box;
using testing::LayoutTest;

Node view(std::string model) {
  return DBJavaScriptContext({{"name", "vm"}, {"model_name", model}});
}

TEST_F(LayoutTest, ABoundSizeFollowsItsData) {
  data.view_model("bar").set("progress", 0.25);
  open_in(200, 10,
          {view("bar"),
           control()({{"name", "fill"}, Size({{"hfill", bind("vm.progress")}, {"vfill", 1}})}),
           box("after", 10, 10, {Anchor({{"left", bind("vm.progress * 100")}})})});
  EXPECT_EQ(rect("fill"), (Rect{0, 0, 50, 10}));
  EXPECT_EQ(rect("after").x, 25);
  data.view_model("bar").set("progress", 0.5);
  frame();
  EXPECT_EQ(rect("fill"), (Rect{0, 0, 100, 10}));
  EXPECT_EQ(rect("after").x, 50);
}

// A translated text has no binding, yet its size follows the client's translations and
// language, as what it shows does; two instances of one template each follow.
TEST_F(LayoutTest, ATranslatedTextIsMeasuredAgainWhenItsTranslationChanges) {
  data.set_translation("title", "abcd");
  const Node label =
      control()({Text({{"text", Value::tr_key("title")}, {"font", Record{{"size", 10}}}})});
  open_in(200, 100,
          {label({{"name", "first"}}), box("after", 10, 10, {Anchor({{"top", 20}})}),
           label({{"name", "second"}})});
  EXPECT_EQ(rect("first"), (Rect{0, 0, 20, 12.5}));
  data.set_translation("title", "abcdefgh");
  frame();
  EXPECT_EQ(rect("first"), (Rect{0, 0, 40, 12.5}));
  EXPECT_EQ(rect("second").w, 40);
  data.clear_translations();
  frame();
  // A key without a translation shows as itself.
  EXPECT_EQ(rect("first").w, 25);
}

// A pop-up's body grows with its holder's scale and a bar's fill takes the share its holder
// gives, through the transition between the two states.
TEST_F(LayoutTest, StateVariablesDriveSizesAndWeightsThroughTransitions) {
  data.view_model("m").set("state", "closed");
  open_in(
      200, 100,
      {view("m"),
       StateHolder({
           {"state", bind("vm.state")},
           StateList({
               {"closed", StateEntry({{"scale", 0}, {"share", 0.25}})},
               {"open", StateEntry({{"scale", 1}, {"share", 0.75}})},
               StateTransition({}),
           }),
       }),
       vbox({})({{"name", "body"},
                 Size({{"hfixed", 50}, {"vchildren_sum", state_var("scale")}}),
                 box("text", 50, 30)}),
       hbox({})({{"name", "bar"},
                 Size({{"hfixed", 200}, {"vfixed", 10}}),
                 Anchor({{"bottom", 0}}),
                 box("done", 0, 10,
                     {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", state_var("share")}})})})});
  EXPECT_EQ(rect("body").h, 0);
  EXPECT_EQ(rect("done").w, 50);
  data.view_model("m").set("state", "open");
  frame();       // the transition starts
  frame(0.125);  // half of its default length
  EXPECT_DOUBLE_EQ(rect("body").h, 15);
  EXPECT_DOUBLE_EQ(rect("done").w, 100);
  frame(1);
  EXPECT_EQ(rect("body").h, 30);
  EXPECT_EQ(rect("done").w, 150);
}

TEST_F(LayoutTest, ABindingThatLosesItsValueFallsBackToNoRule) {
  data.view_model("m").set("w", 30);
  open_in(
      200, 10,
      {view("m"), control()({{"name", "c"}, Size({{"hfixed", bind("vm.w")}, {"vfixed", 10}})})});
  EXPECT_EQ(rect("c").w, 30);
  data.view_model("m").erase("w");
  frame();
  EXPECT_EQ(rect("c").w, 0);
}

// Sides switched by data: the rule keeps its distances and anchors only the sides switched on.
TEST_F(LayoutTest, BoundSideSwitchesChooseTheAnchoredSides) {
  data.view_model("m").set("left", true);
  open_in(200, 100,
          {view("m"), box("label", 20, 10,
                          {Anchor({{"left", 15},
                                   {"right", 15},
                                   {"vcenter", 0},
                                   {"left_enabled", bind("vm.left")},
                                   {"right_enabled", bind("vm.left == false")}})})});
  EXPECT_EQ(rect("label"), (Rect{15, 45, 20, 10}));
  data.view_model("m").set("left", false);
  frame();
  EXPECT_EQ(rect("label"), (Rect{165, 45, 20, 10}));
}

TEST_F(LayoutTest, ShowingAndHidingMovesTheSiblings) {
  data.view_model("m").set("show", false);
  open(hbox({})({{"name", "row"},
                 Size({{"fixed", 200}}),
                 view("m"),
                 box("a", 20, 10),
                 box("maybe", 30, 10, {Visibility({{"visible", bind("vm.show")}})}),
                 box("b", 40, 10)}));
  EXPECT_EQ(rect("b").x, 20);
  EXPECT_FALSE(engine->rect(find("maybe")));
  data.view_model("m").set("show", true);
  frame();
  EXPECT_EQ(rect("maybe"), (Rect{20, 0, 30, 10}));
  EXPECT_EQ(rect("b").x, 50);
  data.view_model("m").set("show", false);
  frame();
  EXPECT_EQ(rect("b").x, 20);
}

TEST_F(LayoutTest, ABoundDirectionTurnsTheRowAround) {
  data.view_model("m").set("inverse", false);
  open(hbox({{"inverse_direction", bind("vm.inverse")}})(
      {{"name", "row"}, Size({{"fixed", 100}}), view("m"), box("a", 20, 10), box("b", 30, 10)}));
  EXPECT_EQ(rect("a").x, 0);
  data.view_model("m").set("inverse", true);
  frame();
  EXPECT_EQ(rect("a").x, 80);
  EXPECT_EQ(rect("b").x, 50);
}

TEST_F(LayoutTest, ABoundLineBreakMovesAChildToTheNextLine) {
  data.view_model("m").set("brk", false);
  open(flowbox({})({{"name", "flow"},
                    Size({{"fixed", 100}}),
                    view("m"),
                    box("a", 20, 10),
                    box("b", 20, 10, {FlowLayoutHint({{"break_before", bind("vm.brk")}})})}));
  EXPECT_EQ(rect("b"), (Rect{20, 0, 20, 10}));
  data.view_model("m").set("brk", true);
  frame();
  EXPECT_EQ(rect("b"), (Rect{0, 10, 20, 10}));
  EXPECT_EQ(engine->flow_line(find("b")), 1u);
}

TEST_F(LayoutTest, DeviceChangesReachSafeAreasAndFills) {
  open(control()(
      {{"name", "root"}, Size({{"fill", 1}}), SafeAreaAnchor({{"all", SafeAreaOperation.SUM}})}));
  EXPECT_EQ(rect("root"), (Rect{0, 0, 1280, 720}));
  Device d;
  d.width = 800;
  d.height = 600;
  d.safe_left = 44;
  engine->set_device(d);
  engine->update();
  EXPECT_EQ(rect("root"), (Rect{44, 0, 756, 600}));
}

TEST_F(LayoutTest, ChildrenAddedAndRemovedByTheRuntimeAreLaidOut) {
  Control& row = open(hbox({})({{"name", "row"}, Size({{"fixed", 200}}), box("a", 20, 10)}));
  auto extra = rt.instantiate(box("b", 30, 10), "test.extra", &row, "Test");
  Control& b = rt.adopt(row, std::move(extra), 0);
  engine->update();
  EXPECT_EQ(engine->rect(b), (Rect{0, 0, 30, 10}));
  EXPECT_EQ(rect("a").x, 30);
  rt.remove(b);
  engine->update();
  EXPECT_EQ(rect("a").x, 0);
}

TEST_F(LayoutTest, AnIdleUpdateTouchesNothing) {
  open(hbox({})({{"name", "row"}, Size({{"fixed", 200}}), box("a", 20, 10), box("b", 20, 10)}));
  frame();
  EXPECT_EQ(engine->last_update().measured, 0u);
  EXPECT_EQ(engine->last_update().placed, 0u);
  EXPECT_EQ(engine->last_update().props_read, 0u);
}

// Ten rows of ten cells under one column; one cell's width is bound.
TEST_F(LayoutTest, OneChangedSizeReMeasuresOnlyItsChain) {
  data.view_model("m").set("w", 10);
  Record rows{{"name", "column"}, Size({{"hmax_child", 1}, {"vchildren_sum", 1}}), view("m")};
  for (int r = 0; r < 10; ++r) {
    Record cells{Size({{"hchildren_sum", 1}, {"vmax_child", 1}})};
    for (int c = 0; c < 10; ++c) {
      const Value w = r == 4 && c == 4 ? bind("vm.w") : Value(10);
      cells.append(control()({{"name", "c" + std::to_string(r) + std::to_string(c)},
                              Size({{"hfixed", w}, {"vfixed", 10}})}));
    }
    rows.append(hbox({})(cells));
  }
  open(vbox({})(rows));
  EXPECT_EQ(rect("column").w, 100);
  data.view_model("m").set("w", 30);
  frame();
  EXPECT_EQ(rect("column").w, 120);
  EXPECT_EQ(rect("c45").x, 70);
  const UpdateStats& s = engine->last_update();
  EXPECT_EQ(s.props_read, 1u);
  // The cell, its row and the column, each at most a few availabilities; never the other rows.
  EXPECT_LE(s.measured, 12u);
}

// A wrapped label is measured for each width its parent takes, and the sizes are kept for the
// widths seen before (more than a box keeps): whatever was kept, each frame shows what a fresh
// layout at that width shows.
TEST_F(LayoutTest, SizesKeptForEarlierWidthsMatchAFreshLayout) {
  const auto tree = [&](Value w) {
    return control()({{"name", "root"},
                      Size({{"hfixed", 200}, {"vfixed", 100}}),
                      view("m"),
                      control()({{"name", "box"},
                                 Size({{"hfixed", w}, {"vchildren_sum", 1}}),
                                 control()({{"name", "label"},
                                            Size({{"hfill", 1}, {"vcontent", 1}}),
                                            Text({{"text", Value("aaaa bbbb cccc dd")},
                                                  {"font", Record{{"size", 10}}},
                                                  {"word_wrap", true}})})})});
  };
  data.view_model("m").set("w", 100);
  open(tree(bind("vm.w")));
  for (const double w : {50.0, 25.0, 100.0, 50.0, 35.0, 25.0, 60.0, 100.0, 50.0, 35.0}) {
    data.view_model("m").set("w", w);
    frame();
    const Rect kept = rect("label");
    auto fresh = rt.instantiate(tree(Value(w)), "test.fresh", nullptr, "Test");
    Engine other(rt, Device{}, *fresh, Options{&text, &sprites});
    other.update();
    EXPECT_EQ(kept, other.rect(*fresh->children()[0]->children()[0])) << "width " << w;
    rt.destroy(std::move(fresh));
  }
}

// A change played on an open screen, and the same data laid out afresh in a second instance:
// every rectangle must agree after each change.
class FreshLayoutTest : public LayoutTest {
 protected:
  struct Change {
    const char* field;
    Value value;
  };
  void expect_as_fresh(const std::function<Node()>& tree, const std::vector<Change>& changes) {
    DataTree& m = data.view_model("m");
    open(tree());
    for (const Change& change : changes) {
      m.set(change.field, change.value);
      frame();
      auto fresh = rt.instantiate(tree(), "test.fresh", nullptr, "Test");
      Engine other(rt, Device{}, *fresh, Options{&text, &sprites});
      other.update();
      compare(*root, *fresh, other,
              std::string(" after ") + change.field + " = " + dump_scalar(change.value));
      rt.destroy(std::move(fresh));
    }
  }

 private:
  void compare(const Control& kept, const Control& made, const Engine& other,
               const std::string& when) {
    EXPECT_EQ(engine->rect(kept), other.rect(made)) << kept.name() << when;
    ASSERT_EQ(kept.children().size(), made.children().size());
    for (std::size_t i = 0; i < kept.children().size(); ++i)
      compare(*kept.children()[i], *made.children()[i], other, when);
  }
};

// Holders whose children place themselves (anchors, a position, the centre; beside a row, one
// kept out of it) while the holder's padding, a sibling's size or visibility, or the holder's
// size (its own, or its widest child's) change.
TEST_F(FreshLayoutTest, ChildrenPlacedOnTheirOwnEndWhereAFreshLayoutPutsThem) {
  const auto tree = [] {
    return control()(
        {{"name", "root"},
         Size({{"hfixed", 400}, {"vfixed", 300}}),
         view("m"),
         control()({{"name", "holder"},
                    Size({{"hfixed", bind("vm.holder_w")},
                          {"vfixed", 120},
                          {"padding_left", bind("vm.pad")},
                          {"padding_top", bind("vm.pad")}}),
                    box("left", 10, 10, {Anchor({{"left", 5}})}),
                    box("corner", 10, 10, {Anchor({{"right", 5}, {"bottom", 0}})}),
                    box("centre", 20, 20, {Anchor({{"hcenter", 0}, {"vcenter", 0}})}),
                    box("placed", 10, 10, {Position({{"x_value", 30}, {"y_value", 40}})}),
                    box("grows", 10, 10,
                        {Size({{"hfixed", bind("vm.w")}}), Anchor({{"top", 30}, {"left", 0}})}),
                    box("maybe", 10, 10,
                        {Anchor({{"left", 60}}), Visibility({{"visible", bind("vm.shown")}})})}),
         hbox({})({{"name", "row"},
                   Size({{"hfixed", 200}, {"vfixed", 40}}),
                   Anchor({{"top", 200}}),
                   box("cell", 10, 10, {Size({{"hfixed", bind("vm.w")}})}),
                   box("out", 10, 10, {IgnoreLayout(), Anchor({{"right", 0}})})}),
         control()({{"name", "fits"},
                    Size({{"hmax_child", 1}, {"vfixed", 40}}),
                    Anchor({{"top", 250}}),
                    box("wide", 10, 10, {Size({{"hfixed", bind("vm.w * 2")}})}),
                    box("end", 10, 10, {Anchor({{"right", 0}, {"top", 20}})})})});
  };
  DataTree& m = data.view_model("m");
  m.set("holder_w", 200);
  m.set("pad", 0);
  m.set("w", 10);
  m.set("shown", true);
  expect_as_fresh(tree, {{"pad", Value(8)},
                         {"w", Value(50)},
                         {"shown", Value(false)},
                         {"w", Value(20)},
                         {"shown", Value(true)},
                         {"holder_w", Value(260)},
                         {"pad", Value(0)},
                         {"w", Value(10)}});
}

// A change deep in a column whose size is its children's, under boxes sized each way: one of
// fixed size (above which nothing is resized), one as wide as it is high where its height is
// its children's, one filling its parent, one without a rule, and a label's text.
TEST_F(FreshLayoutTest, SizesKeptAboveAChangeMatchAFreshLayout) {
  const auto tree = [] {
    const auto bound = [](const char* name, const char* w, const char* h) {
      return control()(
          {{"name", std::string(name)}, Size({{"hfixed", bind(w)}, {"vfixed", bind(h)}})});
    };
    return vbox({})(
        {{"name", "column"},
         Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
         view("m"),
         control()(
             {{"name", "fixed"},
              Size({{"hfixed", 80}, {"vfixed", 30}}),
              bound("in_fixed", "vm.a", "vm.b"),
              control()({{"name", "label"},
                         Size({{"content", 1}}),
                         Text({{"text", bind("vm.text")}, {"font", Record{{"size", 10}}}})})}),
         control()({{"name", "square"},
                    Size({{"hcross", 1}, {"vchildren_sum", 1}}),
                    bound("in_square", "vm.a", "vm.b")}),
         hbox({})({{"name", "filled"},
                   Size({{"hfill", 1}, {"vmax_child", 1}}),
                   control()({{"name", "fill"}, Size({{"hfill", 1}, {"vfixed", 20}})}),
                   bound("in_filled", "vm.b", "vm.a")}),
         control()({{"name", "auto"}, bound("in_auto", "vm.b", "vm.b")})});
  };
  DataTree& m = data.view_model("m");
  m.set("a", 10);
  m.set("b", 20);
  m.set("text", "short");
  expect_as_fresh(tree, {{"a", Value(40)},
                         {"b", Value(60)},
                         {"text", Value("a much longer text")},
                         {"a", Value(5)},
                         {"b", Value(15)},
                         {"text", Value("")}});
}

// Long runs of changes, each followed by a frame, on boxes whose sizes, rules (a bound length
// that goes falls back to no rule), padding, visibility and anchors follow data, some names
// driving a holder and its child at once: every rectangle must agree with a fresh layout.
TEST_F(FreshLayoutTest, AnySequenceOfChangesEndsWhereAFreshLayoutPutsEverything) {
  const auto tree = [] {
    return vbox({})(
        {{"name", "column"},
         Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
         view("m"),
         control()({{"name", "holder"},
                    Size({{"hfixed", bind("vm.hw")},
                          {"vfixed", bind("vm.hh")},
                          {"padding_left", bind("vm.pad")}}),
                    box("inner", 10, 10, {Size({{"hfixed", bind("vm.hw")}, {"vfixed", bind("vm.b")}})}),
                    box("corner", 10, 10,
                        {Anchor({{"right", bind("vm.pad")}, {"bottom", 0}}),
                         Visibility({{"visible", bind("vm.shown")}})})}),
         hbox({})({{"name", "row"},
                   Size({{"hfill", 1}, {"vmax_child", 1}}),
                   box("cell", 10, 10, {Size({{"hfixed", bind("vm.a")}, {"vfixed", bind("vm.b")}})}),
                   box("grows", 10, 10, {LinearLayoutHint({{"grow", bind("vm.g")}})}),
                   box("out", 10, 10, {IgnoreLayout(), Anchor({{"right", 0}})})}),
         control()({{"name", "square"},
                    Size({{"hcross", 1}, {"vchildren_sum", 1}}),
                    vbox({})({{"name", "stack"},
                              Size({{"hfixed", bind("vm.a")}, {"vchildren_sum", 1}}),
                              box("one", 10, 10, {Size({{"vfixed", bind("vm.b")}})}),
                              box("two", 10, 10,
                                  {Visibility({{"visible", bind("vm.shown")}})})})}),
         control()({{"name", "auto"},
                    box("deep", 10, 10,
                        {Size({{"hfixed", bind("vm.b")}, {"vfixed", bind("vm.a")}}),
                         Anchor({{"left", bind("vm.pad")}})})})});
  };
  DataTree& m = data.view_model("m");
  const struct {
    const char* field;
    std::vector<Value> values;
  } fields[] = {{"hw", {Value(), Value(40), Value(120)}},
                {"hh", {Value(), Value(30), Value(70)}},
                {"pad", {Value(0), Value(6)}},
                {"shown", {Value(true), Value(false)}},
                {"a", {Value(5), Value(25), Value(90)}},
                {"b", {Value(), Value(8), Value(35)}},
                {"g", {Value(0), Value(1), Value(3)}}};
  for (const auto& f : fields) m.set(f.field, f.values.back());
  std::mt19937 pick(33);
  std::vector<Change> changes;
  for (int i = 0; i < 300; ++i) {
    const auto& f = fields[pick() % std::size(fields)];
    changes.push_back({f.field, f.values[pick() % f.values.size()]});
  }
  expect_as_fresh(tree, changes);
}

// Changes inside boxes of fixed size nested in boxes of fixed size, which are gone through
// without being laid out again, beside siblings that are shown, hidden and resized: every
// rectangle must agree with a fresh layout.
TEST_F(FreshLayoutTest, ChangesUnderFixedBoxesEndWhereAFreshLayoutPutsEverything) {
  const auto tree = [] {
    return hbox({})(
        {{"name", "outer"},
         Size({{"hfixed", 300}, {"vfixed", 200}}),
         view("m"),
         hbox({})(
             {{"name", "mid"},
              Size({{"hfixed", 250}, {"vfixed", 150}}),
              control()(
                  {{"name", "left"},
                   Size({{"hfixed", 100}, {"vfixed", 100}}),
                   vbox({})({{"name", "stack"},
                             Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
                             box("cell", 10, 10,
                                 {Size({{"hfixed", bind("vm.a")}, {"vfixed", bind("vm.b")}})}),
                             box("two", 10, 10, {Visibility({{"visible", bind("vm.shown")}})})})}),
              box("right", 10, 10,
                  {Size({{"hfixed", bind("vm.b")}, {"vfill", 1}}),
                   Visibility({{"visible", bind("!vm.shown")}})})}),
         box("beside", 10, 10, {Size({{"hfixed", bind("vm.a")}, {"vfixed", 20}})})});
  };
  DataTree& m = data.view_model("m");
  const struct {
    const char* field;
    std::vector<Value> values;
  } fields[] = {{"shown", {Value(true), Value(false)}},
                {"a", {Value(5), Value(25), Value(90)}},
                {"b", {Value(), Value(8), Value(35)}}};
  for (const auto& f : fields) m.set(f.field, f.values.back());
  std::mt19937 pick(41);
  std::vector<Change> changes;
  for (int i = 0; i < 120; ++i) {
    const auto& f = fields[pick() % std::size(fields)];
    changes.push_back({f.field, f.values[pick() % f.values.size()]});
  }
  expect_as_fresh(tree, changes);
}

// One control with many bound props, and one datum read by two of them, changed one at a time:
// the props that did not change are read as they were, the changed ones as they are now.
TEST_F(FreshLayoutTest, BoundPropsOfOneControlChangedOneAtATimeMatchAFreshLayout) {
  const auto tree = [] {
    return control()(
        {{"name", "root"},
         Size({{"hfixed", 400}, {"vfixed", 300}}),
         view("m"),
         box("moved", 10, 10,
             {Size({{"hfixed", bind("vm.w")}, {"vfixed", bind("vm.h")}}),
              Anchor({{"left", bind("vm.x")},
                      {"left_enabled", bind("vm.anchored")},
                      {"right", 5},
                      {"top", bind("vm.w")}})}),
         hbox({})({{"name", "row"},
                   Size({{"hfixed", 200}, {"vfixed", 20}}),
                   Anchor({{"bottom", bind("vm.x")}}),
                   box("grows", 10, 10, {LinearLayoutHint({{"grow", bind("vm.grow")}})}),
                   box("rest", 10, 10, {LinearLayoutHint({{"grow", 1}})})})});
  };
  DataTree& m = data.view_model("m");
  m.set("w", 20);
  m.set("h", 30);
  m.set("x", 10);
  m.set("anchored", true);
  m.set("grow", 1);
  expect_as_fresh(tree, {{"w", Value(60)},
                         {"h", Value(5)},
                         {"x", Value(40)},
                         {"anchored", Value(false)},
                         {"x", Value(0)},
                         {"grow", Value(3)},
                         {"anchored", Value(true)},
                         {"w", Value(20)},
                         {"grow", Value(0)}});
}

// A layout between a change of one prop and its settling, after another prop of the same control
// settled: the prop not yet settled is read as its data is now.
TEST_F(LayoutTest, APropChangedSinceTheLastSettlingIsReadAsItIsNow) {
  DataTree& m = data.view_model("m");
  m.set("w", 20);
  m.set("h", 10);
  open_in(200, 100,
          {view("m"),
           control()({{"name", "c"}, Size({{"hfixed", bind("vm.w")}, {"vfixed", bind("vm.h")}})})});
  m.set("w", 50);
  rt.settle();
  m.set("h", 70);
  engine->update();
  EXPECT_EQ(rect("c"), (Rect{0, 0, 50, 70}));
  frame();
  EXPECT_EQ(rect("c"), (Rect{0, 0, 50, 70}));
  m.set("h", 40);
  frame();
  EXPECT_EQ(rect("c"), (Rect{0, 0, 50, 40}));
}

TEST_F(LayoutTest, AnimatedLayoutMovesChildrenOverItsDuration) {
  data.view_model("m").set("w", 20);
  open(hbox({})({{"name", "row"},
                 Size({{"fixed", 200}}),
                 view("m"),
                 AnimateLayout({{"duration", 0.5}}),
                 control()({{"name", "a"}, Size({{"hfixed", bind("vm.w")}, {"vfixed", 10}})}),
                 box("b", 10, 10)}));
  EXPECT_EQ(rect("b").x, 20);  // the first layout does not animate
  data.view_model("m").set("w", 60);
  frame(0);
  EXPECT_EQ(rect("b").x, 20);
  frame(0.25);
  EXPECT_DOUBLE_EQ(rect("b").x, 40);
  EXPECT_DOUBLE_EQ(rect("a").w, 40);
  frame(0.25);
  EXPECT_EQ(rect("b").x, 60);
  frame(0.25);
  EXPECT_EQ(rect("b").x, 60);
}

TEST_F(LayoutTest, AnimatedLayoutEasesByItsFunction) {
  data.view_model("m").set("x", 0);
  open(control()({{"name", "root"},
                  Size({{"fixed", 200}}),
                  view("m"),
                  AnimateLayout({{"duration", 1}, {"interpolation_func", Easing.EASE_IN}}),
                  box("a", 10, 10, {Anchor({{"left", bind("vm.x")}})})}));
  data.view_model("m").set("x", 100);
  frame(0);
  frame(0.5);
  EXPECT_DOUBLE_EQ(rect("a").x, 25);
}

// A live field that an earlier rule hid is watched once a change lets it decide.
TEST_F(LayoutTest, ALiveFieldReachedOnlyAfterAChangeIsWatched) {
  data.view_model("m").set("w", 30);
  data.view_model("m").set("f", 0.5);
  open_in(200, 10,
          {view("m"),
           control()({{"name", "c"}, Size({{"hfixed", bind("vm.w")}, {"hfill", bind("vm.f")}})})});
  EXPECT_EQ(rect("c").w, 30);
  data.view_model("m").erase("w");
  frame();
  EXPECT_EQ(rect("c").w, 100);
  data.view_model("m").set("f", 0.25);
  frame();
  EXPECT_EQ(rect("c").w, 50);
  data.view_model("m").set("w", 20);
  frame();
  EXPECT_EQ(rect("c").w, 20);
}

// A second engine over instances of the same templates: literal props are shared, live ones are
// read and watched for each engine.
TEST_F(LayoutTest, ASecondEngineOverTheSameTemplatesKeepsItsOwnWatches) {
  data.view_model("m").set("w", 30);
  const Node tree = hbox({})({{"name", "row"},
                              Size({{"fixed", 200}}),
                              view("m"),
                              box("a", 20, 10),
                              control()({{"name", "c"}, Size({{"hfixed", bind("vm.w")}})}),
                              box("b", 40, 10)});
  open(tree);
  auto other = rt.instantiate(tree, "test.other", nullptr, "Test");
  Engine second(rt, Device{}, *other, Options{&text, &sprites});
  second.update();
  Control& b2 = *other->children()[2];
  EXPECT_EQ(second.rect(b2), (Rect{50, 0, 40, 10}));
  engine.reset();
  data.view_model("m").set("w", 10);
  rt.step(0);
  second.update();
  EXPECT_EQ(second.last_update().props_read, 1u);
  EXPECT_EQ(second.rect(b2), (Rect{30, 0, 40, 10}));
  rt.destroy(std::move(other));
}

// Instances of one template whose text is bound share the rest of their props: each is still
// measured by its own text, and a change of one text moves only its own instance.
TEST_F(LayoutTest, InstancesOfATemplateKeepTheirOwnBoundTexts) {
  data.view_model("one").set("title", "ab");
  data.view_model("two").set("title", "abcdef");
  const Node tree =
      hbox({})({{"name", "row"},
                Size({{"hfixed", 200}, {"vfixed", 20}}),
                control()({{"name", "label"},
                           Text({{"text", bind("vm.title")}, {"font", Record{{"size", 10}}}})}),
                box("after", 10, 10)});
  auto instance = [&](const char* model) {
    ContextEntry e;
    e.name = "vm";
    e.kind = ContextEntry::Kind::View;
    e.plain.view = &data.view_model(model).root();
    std::vector<ContextEntry> passed;
    passed.push_back(std::move(e));
    return rt.instantiate(tree, "test.label", nullptr, "Test", std::move(passed));
  };
  auto one = instance("one");
  auto two = instance("two");
  Engine first(rt, Device{}, *one, Options{&text, &sprites});
  Engine second(rt, Device{}, *two, Options{&text, &sprites});
  first.update();
  second.update();
  // The fallback measurer: half an em per code point.
  EXPECT_EQ(first.rect(*one->children()[0]), (Rect{0, 0, 10, 12.5}));
  EXPECT_EQ(second.rect(*two->children()[0]), (Rect{0, 0, 30, 12.5}));
  data.view_model("one").set("title", "abcd");
  rt.step(0);
  first.update();
  second.update();
  EXPECT_EQ(first.rect(*one->children()[1]), (Rect{20, 0, 10, 10}));
  EXPECT_EQ(second.rect(*two->children()[1]), (Rect{30, 0, 10, 10}));
  EXPECT_EQ(second.last_update().props_read, 0u);
  rt.destroy(std::move(one));
  rt.destroy(std::move(two));
}

// Props with a bad literal are not shared, so every instance laid out is reported by its path.
// (Builders reject such literals; a declaration read from elsewhere may still carry one.)
TEST_F(LayoutTest, ABadLiteralIsReportedForEveryInstance) {
  const Node bad_size = kind_root("Size")({{"hfixed", "wide"}});
  const Node tree =
      control()({{"name", "root"}, Size({{"fixed", 100}}), control()({{"name", "bad"}, bad_size})});
  open(tree);
  auto other = rt.instantiate(tree, "test.other", nullptr, "Test");
  Engine second(rt, Device{}, *other, Options{&text, &sprites});
  second.update();
  EXPECT_EQ(second.rect(*other->children()[0]), (Rect{0, 0, 0, 0}));
  std::size_t reports = 0;
  for (const Diagnostic& d : rt.diagnostics().all())
    reports += d.source.find("Size.hfixed") != std::string::npos;
  EXPECT_EQ(reports, 2u);
  rt.destroy(std::move(other));
}

TEST_F(LayoutTest, TheEngineMayGoBeforeTheScreen) {
  data.view_model("m").set("w", 10);
  open_in(200, 10, {view("m"), control()({{"name", "c"}, Size({{"hfixed", bind("vm.w")}})})});
  engine.reset();
  data.view_model("m").set("w", 20);
  rt.step(0);  // the watch outlives the engine and must not reach it
  SUCCEED();
}

}  // namespace
}  // namespace ui::layout
