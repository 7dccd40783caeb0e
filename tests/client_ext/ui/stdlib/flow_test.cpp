/*
 * Checks the two ways to declare a mountpoint: FlowViewHolder makes the bare component, and
 * flow_view_holder wraps an equal component in a control. The wrapped form can be called a second
 * time, and that call's props go to the control. Both refuse the same unusable props.
 */
#include "client_ext/ui/stdlib/flow.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

TEST(Mountpoint, InjectModeOnlyWhenPresent) {
  const Value modes[] = {Value(), FlowViewInjectMode.STACK, FlowViewInjectMode.APPEND,
                         FlowViewInjectMode.VISIBILITY_STACK};
  for (const Value& mode : modes) {
    SCOPED_TRACE(dump_scalar(mode));
    const Node m = FlowViewHolder({{"name", "touchscreen_mountpoint"}, {"inject_mode", mode}});
    EXPECT_EQ(m.kind().name, "FlowViewHolder");
    EXPECT_EQ(m.get("name"), Value("touchscreen_mountpoint"));
    EXPECT_EQ(m.data().has("inject_mode"), present(mode));
    EXPECT_EQ(m.get("inject_mode"), mode);
  }
}

// The name given here belongs to the mountpoint at index 1, after the control component at index
// 0; the control has no name until a second call gives it one.
TEST(Mountpoint, ControlFormIsNamelessAndHoldsOnlyTheMountpoint) {
  const Node c = flow_view_holder({{"name", "fullscreen_tab_mountpoint"}});
  ASSERT_TRUE(c.is_control());
  EXPECT_FALSE(c.data().has("name")) << dump(c);
  ASSERT_EQ(c.positional().size(), 2u) << dump(c);
  EXPECT_EQ(c.positional()[0], Value(control_component()));
  EXPECT_EQ(c.positional()[1], Value(FlowViewHolder({{"name", "fullscreen_tab_mountpoint"}})));
}

// The two names live on different nodes: "dialogs" stays on the mountpoint and "dialogs_holder"
// goes to the control.
TEST(Mountpoint, SecondCallNamesTheControlNotTheMountpoint) {
  const Node c =
      flow_view_holder({{"name", "dialogs"}, {"inject_mode", FlowViewInjectMode.APPEND}})(
          {{"name", "dialogs_holder"}});
  EXPECT_EQ(c.get("name"), Value("dialogs_holder"));
  EXPECT_EQ(c.positional()[1].node().get("name"), Value("dialogs"));
  EXPECT_EQ(c.positional()[1].node().get("inject_mode"), Value(FlowViewInjectMode.APPEND));
}

TEST(Mountpoint, RefusesWhatCannotBeFilled) {
  const Record bad[] = {
      {},
      {{"name", ""}},
      {{"name", 3}},
      {{"name", "x"}, {"inject_mode", 1}},
      {{"name", "x"}, {"inject_mode", Trigger.CLICK}},
  };
  // Each record goes through both builders, so the wrapper can't become more lenient than the
  // component.
  for (const Record& props : bad) {
    SCOPED_TRACE(dump(Value(props)));
    EXPECT_THROW(FlowViewHolder(props), std::invalid_argument);
    EXPECT_THROW(flow_view_holder(props), std::invalid_argument);
  }
  // A bound name is accepted, because it isn't a literal that can be judged while the node is
  // being built.
  EXPECT_NO_THROW(FlowViewHolder({{"name", bind("mountpoint_name")}}));
}

}  // namespace
}  // namespace ui
