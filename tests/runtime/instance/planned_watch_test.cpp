// Watches whose bindings are planned, across changes of the controls their names resolve
// through: a control on the way gaining a context, exposing its contexts or moving ends the plan,
// so that the watch follows the data its name stands for now; making controls does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "tests/runtime/instance/recording_port.hpp"
#include "tests/runtime/instance/view_in_scope.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

ContextEntry view_entry(const DataTree& tree) {
  ContextEntry e;
  e.name = "view";
  e.kind = ContextEntry::Kind::View;
  e.plain.view = &tree.root();
  return e;
}

// An exposing screen declaring `view` (the outer view model) over `q`, which declares `view` as
// the near view model without exposing it, over an instance `r` > `p` > `a`: from `a`, the name
// resolves to the outer view model.
struct Nest {
  Nest()
      : rt(data, port), outer(data.view_model("outer_view")), near(data.view_model("near_view")) {
    outer.set("time", 1);
    near.set("time", 20);
    testing::add_view_in_scope(rt);
    screen =
        open(control()({testing::view_in_scope("view", "outer_view"),
                        control()({{"name", "q"}, testing::view_in_scope("view", "near_view")})}));
    screen->set_exposes_contexts(true);
    q = screen->child("q");
    r = &rt.adopt(
        *q, rt.instantiate(
                control()({{"name", "r"}, control()({{"name", "p"}, control()({{"name", "a"}})})}),
                "test.inner", q, "TestState"));
    p = r->child("p");
    a = p->child("a");
  }
  std::unique_ptr<Control> open(const Node& tree) {
    return rt.instantiate(tree, "test.screen", nullptr, "TestState");
  }

  ClientData data;
  testing::RecordingPort port;
  UiRuntime rt;
  DataTree& outer;
  DataTree& near;
  std::unique_ptr<Control> screen, elsewhere;
  Control *q, *r, *p, *a;
};

TEST(PlannedWatches, AChangeOfTheControlsANameResolvesThroughIsFollowed) {
  // Each case: a change after which `view` resolves, from `a`, to the near view model; a write
  // to the outer one (which the watch read) re-evaluates it, and from then on the near one's
  // changes reach it.
  const struct {
    const char* name;
    std::function<void(Nest&)> change;
  } cases[] = {
      {"the watching control gaining the name",
       [](Nest& n) { n.a->add_context(view_entry(n.near)); }},
      {"a control on the way gaining it", [](Nest& n) { n.p->add_context(view_entry(n.near)); }},
      {"the declaring control declaring it again",
       [](Nest& n) { n.screen->add_context(view_entry(n.near)); }},
      {"a control past the instance's boundary exposing it",
       [](Nest& n) { n.q->set_exposes_contexts(true); }},
      {"the instance moved under another screen",
       [](Nest& n) {
         n.elsewhere = n.open(control()({testing::view_in_scope("view", "near_view")}));
         n.elsewhere->set_exposes_contexts(true);
         n.rt.adopt(*n.elsewhere, n.rt.release(*n.r));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Nest n;
    std::vector<Value> seen;
    EXPECT_EQ(n.rt.watch(*n.a, bind("view.time + 1"), [&](const Value& v) { seen.push_back(v); }),
              Value(2));
    c.change(n);
    n.rt.step(0.1);
    n.outer.set("time", 2);
    n.rt.step(0.1);
    n.near.set("time", 30);
    EXPECT_EQ(n.rt.deps().dirty_count(), 1u);
    n.rt.step(0.1);
    EXPECT_EQ(seen, (std::vector<Value>{Value(21), Value(31)}));
  }
}

TEST(PlannedWatches, ControlsMadeAndPutInPlaceLeavePlansStanding) {
  Nest n;
  std::vector<Value> seen;
  n.rt.watch(*n.a, bind("view.time + 1"), [&](const Value& v) { seen.push_back(v); });
  const std::uint64_t epoch = resolution_epoch();
  // Another screen and instance, with their contexts, and the instance's root put back under
  // the parent it was made for.
  auto other = n.open(control()({testing::view_in_scope("view", "near_view")}));
  other->set_exposes_contexts(true);
  Control& cell = n.rt.adopt(
      *n.q, n.rt.instantiate(control()({{"name", "cell"}}), "test.inner", n.q, "TestState"));
  cell.add_context(view_entry(n.near));
  n.rt.adopt(*n.q, n.rt.release(*n.r), 0);
  EXPECT_EQ(resolution_epoch(), epoch);
  n.outer.set("time", 5);
  n.rt.step(0.1);
  EXPECT_EQ(seen, (std::vector<Value>{Value(6)}));
  EXPECT_EQ(resolution_epoch(), epoch);
}

}  // namespace
}  // namespace ui
