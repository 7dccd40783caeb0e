/*
 * Checks that the invisible prototype loads once, as one shared node, and holds just the control
 * component and a Visibility switch set to false.
 */
#include "client_ext/ui/invisible.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

TEST(NullPrototypeInvisible, LoadsByKeyOnceWithOneSwitchSetToFalse) {
  ASSERT_TRUE(has_prototype("client_ext.ui.invisible"));
  const Node& n = load_prototype("client_ext.ui.invisible");
  EXPECT_EQ(&n, &load_prototype("client_ext.ui.invisible"));
  ASSERT_TRUE(n.is_control());
  EXPECT_EQ(n.get("name"), Value("invisible"));
  ASSERT_EQ(n.positional().size(), 2u) << dump(n);
  EXPECT_EQ(n.positional()[0], Value(control_component()));
  // The switch stands second, after the control component; the size check above makes this index
  // valid.
  const Node sw = n.positional()[1].node();
  EXPECT_EQ(sw.kind().name, "Visibility");
  EXPECT_EQ(sw.get("visible"), Value(false));
  EXPECT_NE(dump(n).find("visible: false"), std::string::npos);
}

}  // namespace
}  // namespace ui
