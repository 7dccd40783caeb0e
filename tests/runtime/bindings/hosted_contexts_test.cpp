// Contexts a host hands a prototype root (a scenario's scope for the screen it opens): seen
// through every boundary beneath the root, nearer declarations and hand-overs winning, never
// written.
#include <gtest/gtest.h>

#include "runtime/values/enums.hpp"
#include "tests/runtime/bindings/fixture.hpp"

namespace ui::test {
namespace {

class HostedContexts : public BindingsRuntime {
 protected:
  static ContextEntry entry(std::string name, Value v) {
    ContextEntry e;
    e.name = std::move(name);
    e.plain = Datum(std::move(v));
    return e;
  }
  static std::vector<ContextEntry> scope() {
    std::vector<ContextEntry> out;
    out.push_back(entry("view", Value(Record{{"bundleId", "b7"}})));
    out.push_back(entry("mode", Value("hosted")));
    out.push_back(entry("item", Value("hosted item")));
    return out;
  }
  Screen open_hosted(const Node& tree) {
    return Screen(rt.instantiate(tree, "tests.hosted", nullptr, "TestState", {}, scope()).release(),
                  Closer{&rt});
  }
};

// The root declares `mode` itself, exposing nothing; a repeater cell, a factory child and a
// screen in a mountpoint lie beneath it.
Node hosting_root() {
  return control()({
      {"name", "root"},
      DBContext({{"mode", "declared"}, {"rows", Value(list(Value("row")))}}),
      control()({{"name", "plain"}}),
      control()(
          {{"name", "cells"}, DBForEach({{"expression", expr("rows")}, {"prototype_key", kCell}})}),
      control()({{"name", "factory"},
                 DBChildFactory({{"prototype_expression", expr(std::string("prototype(\"") +
                                                               std::string(kCell) + "\")")}})}),
      control()({{"name", "mountpoint"}}),
      control()(
          {{"name", "writer"},
           DBSetValue({{"property_expression", expr("@view")}, {"value_expression", expr("1")}})}),
  });
}

TEST_F(HostedContexts, EveryBoundaryBeneathTheRootSeesThemAndNearerNamesWin) {
  auto screen = open_hosted(hosting_root());
  Control& mount = *screen->child("mountpoint");
  Control& injected = rt.adopt(mount, rt.instantiate(kNestedCell, &mount, "Injected"));
  ASSERT_EQ(screen->child("cells")->children().size(), 1u);
  ASSERT_EQ(screen->child("factory")->children().size(), 1u);
  const Control& cell = *screen->child("cells")->children()[0];
  const Control& child = *screen->child("factory")->children()[0];
  struct Case {
    const Control* at;
    const char* expression;
    Value want;
  } cases[] = {
      {screen.get(), "view.bundleId", Value("b7")},
      {screen->child("plain"), "view.bundleId", Value("b7")},
      {&cell, "view.bundleId", Value("b7")},
      {&child, "view.bundleId", Value("b7")},
      {injected.child("inner"), "view.bundleId", Value("b7")},
      // Declared inside the instance: nearer within it; not exposed, so the cells beneath see
      // only what the host handed over.
      {screen->child("plain"), "mode", Value("declared")},
      {&cell, "mode", Value("hosted")},
      {injected.child("inner"), "mode", Value("hosted")},
      // A repeater's hand-over is nearer than the host's.
      {&cell, "item", Value("row")},
      {&child, "item", Value("hosted item")},
      // What the root declares stays its own.
      {&cell, "rows", Value()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(value(*c.at, c.expression), c.want) << c.at->path() << " " << c.expression;
}

TEST_F(HostedContexts, ASetValueActionDoesNotWriteThem) {
  auto screen = open_hosted(hosting_root());
  const std::size_t before = data.diagnostics().size();
  rt.raise(*screen->child("writer"), Trigger.CLICK);
  rt.step(0);
  EXPECT_EQ(value(*screen, "view.bundleId"), Value("b7"));
  EXPECT_EQ(diagnostics_with(before, "a set-value action writes only data-context values"), 1)
      << diagnostics_text();
}

}  // namespace
}  // namespace ui::test
