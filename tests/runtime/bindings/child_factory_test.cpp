/*
 * Checks a control whose child is chosen by an expression over view model data: which prototype
 * appears, when the child is replaced and when there is none. Later writes to the model reach the
 * tree in rt.step(0), so the tests step before they look at the children again.
 */
#include <gtest/gtest.h>

#include "tests/runtime/bindings/fixture.hpp"

namespace ui::test {
namespace {

class ChildFactory : public BindingsRuntime {
 protected:
  // The view model must outlive each screen a test opens, so the fixture keeps a reference and the
  // tests write through it.
  ChildFactory() : vm(data.view_model("mode_view")) {}
  Screen screen() {
    // view.other gives the expression a second input that can change without changing the chosen
    // prototype.
    return open(control()(
        {DBJavaScriptContext({{"name", "view"}, {"model_name", "mode_view"}}),
         control()({{"name", "holder"},
                    DBChildFactory({{"prototype_expression",
                                     expr("if view.module == \"\" || view.other > 100 then "
                                          "prototype(\"\") else prototype(view.module)")}})})}));
  }
  DataTree& vm;
};

TEST_F(ChildFactory, TheExpressionChoosesTheChild) {
  struct Case {
    Value module;
    std::string_view key;  // of the child; empty: none
    std::string diagnostic;
  } cases[] = {
      {Value(kCell), kCell, ""},
      {Value("client_ext.ui.empty"), "client_ext.ui.empty", ""},
      {Value(""), "", ""},
      {Value(), "", ""},
      {Value("tests.bindings.nowhere"), "", "tests.bindings.nowhere"},
  };
  for (const Case& c : cases) {
    vm.set("module", c.module);
    // Counted before the screen opens, so reports from earlier cases are left out and the unknown
    // key must add exactly one.
    const std::size_t before = data.diagnostics().size();
    auto s = screen();
    Control& holder = *s->child("holder");
    if (!c.key.empty()) {
      ASSERT_EQ(holder.children().size(), 1u) << dump_scalar(c.module);
      EXPECT_EQ(holder.children()[0]->prototype_key(), c.key);
      EXPECT_TRUE(holder.children()[0]->is_prototype_root());
    } else {
      EXPECT_TRUE(holder.children().empty()) << dump_scalar(c.module);
    }
    if (!c.diagnostic.empty()) {
      EXPECT_EQ(diagnostics_with(before, c.diagnostic), 1) << diagnostics_text();
    }
  }
}

TEST_F(ChildFactory, AChangedChoiceReplacesTheChildAndAnUnchangedOneKeepsIt) {
  vm.set("module", kCell);
  vm.set("other", 1);
  auto s = screen();
  Control& holder = *s->child("holder");
  const InstanceId first = holder.children().at(0)->id();
  // Going from 1 to 2 changes an input, but both are below 100 and the choice stays kCell, so the
  // same instance must survive.
  vm.set("other", 2);
  rt.step(0);
  EXPECT_EQ(holder.children().at(0)->id(), first);
  vm.set("module", kOtherCell);
  rt.step(0);
  ASSERT_EQ(holder.children().size(), 1u);
  EXPECT_EQ(holder.children()[0]->prototype_key(), kOtherCell);
  EXPECT_NE(holder.children()[0]->id(), first);
  vm.set("module", "");
  rt.step(0);
  EXPECT_TRUE(holder.children().empty());
  vm.set("module", kCell);
  rt.step(0);
  ASSERT_EQ(holder.children().size(), 1u);
  EXPECT_EQ(holder.children()[0]->prototype_key(), kCell);
}

TEST_F(ChildFactory, AcceptsAKeyTextFromData) {
  vm.set("key", kOtherCell);
  // The expression yields plain text here, not the result of prototype(), and must be taken as a
  // key all the same.
  auto s = open(control()({DBJavaScriptContext({{"name", "view"}, {"model_name", "mode_view"}}),
                           DBChildFactory({{"prototype_expression", expr("view.key")}})}));
  ASSERT_EQ(s->children().size(), 1u);
  EXPECT_EQ(s->children()[0]->prototype_key(), kOtherCell);
}

}  // namespace
}  // namespace ui::test
