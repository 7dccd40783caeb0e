#include "client_ext/ui/empty.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

TEST(NullPrototypeEmpty, LoadsByKeyOnceAsABareNamedControl) {
  ASSERT_TRUE(has_prototype("client_ext.ui.empty"));
  const Node& n = load_prototype("client_ext.ui.empty");
  EXPECT_EQ(&n, &load_prototype("client_ext.ui.empty"));
  ASSERT_TRUE(n.is_control());
  EXPECT_EQ(n.get("name"), Value("empty"));
  EXPECT_EQ(n.data().named().size(), 1u) << dump(n);
  // Nothing beyond the control component: no size rule, no shape, no binding.
  ASSERT_EQ(n.positional().size(), 1u) << dump(n);
  EXPECT_EQ(n.positional()[0], Value(control_component()));
}

}  // namespace
}  // namespace ui
