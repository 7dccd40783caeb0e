/*
 * Opens small control trees, changes the view model behind a bound visibility switch and checks
 * what hides and what comes back. After changing the data of an open screen the tests call
 * client.step, so the binding has taken the new value before they look. shown() answers for a
 * control's own switch and holds, while visible() also takes its ancestors into account. The last
 * test opens two prototypes by key, first alone and then beneath a mountpoint.
 */
#include "client_ext/ui/stdlib/visibility.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/empty.hpp"
#include "client_ext/ui/invisible.hpp"
#include "client_ext/ui/stdlib/flow.hpp"
#include "runtime/flow/visibility.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LiveVisibility = FlowTest;

struct VisibleCase {
  const char* label;
  Value visible;
  bool shown;
};

TEST_F(LiveVisibility, TheSwitchShowsOnlyWhileItsValueIsTrue) {
  vm().set("on", true);
  vm().set("off", false);
  vm().set("zero", 0);
  // An absent property and a binding without data differ: with no `visible` at all the control
  // stays shown, but a binding that finds nothing does not count as true and hides it.
  const std::vector<VisibleCase> cases = {
      {"absent keeps the default", Value(), true},
      {"true", true, true},
      {"false", false, false},
      {"bound true", bind("vm.on"), true},
      {"bound false", bind("vm.off"), false},
      {"bound zero", bind("vm.zero"), false},
      {"bound to missing data", bind("vm.missing"), false},
      {"state variable no holder declares", state_var("shown"), false},
  };
  for (const VisibleCase& tc : cases) {
    Control& c = open_with({Visibility({{"visible", tc.visible}})});
    EXPECT_EQ(c.shown(), tc.shown) << tc.label;
    client.close(c);
  }
}

TEST_F(LiveVisibility, ABoundSwitchHidesAndShowsTheWholeSubtree) {
  vm().set("open", true);
  Control& screen = client.open(
      control()({{"name", "root"},
                 vm_in_scope(),
                 control()({{"name", "panel"},
                            Visibility({{"visible", bind("vm.open")}}),
                            control()({{"name", "row"}, control()({{"name", "label"}})})}),
                 control()({{"name", "sibling"}})}),
      "tests.flow.panel", "Home");
  // These references are read again after both flips, so hiding must keep the subtree's controls
  // alive rather than remove them.
  const Control& panel = *screen.child("panel");
  const Control& label = *panel.child("row")->child("label");
  const Control& sibling = *screen.child("sibling");
  EXPECT_TRUE(label.visible());

  vm().set("open", false);
  client.step(0.016);
  EXPECT_FALSE(panel.visible());
  EXPECT_FALSE(label.visible());
  EXPECT_TRUE(label.shown());  // hidden through its ancestor, not by a switch of its own
  EXPECT_TRUE(sibling.visible());

  vm().set("open", true);
  client.step(0.016);
  EXPECT_TRUE(label.visible());
}

TEST_F(LiveVisibility, AHoldHidesWhateverTheSwitchSaysAndReleasingLetsTheSwitchDecide) {
  vm().set("on", true);
  Control& c = open_with({Visibility({{"visible", bind("vm.on")}})});
  hold_hidden(client.runtime(), c, true);
  EXPECT_FALSE(c.shown());
  // Turning the switch off and on again, with a frame after each change, gives it a fresh true
  // while the hold lasts; that must not bring the control back.
  vm().set("on", false);
  client.step(0.016);
  vm().set("on", true);
  client.step(0.016);
  EXPECT_FALSE(c.shown());
  // No step follows: ending the hold applies the switch's present value, true, at once.
  hold_hidden(client.runtime(), c, false);
  EXPECT_TRUE(c.shown());
}

TEST_F(LiveVisibility, ShowWhenLoadedIsShownOnceItsControlIsMade) {
  Control& c = client.open(
      control()({{"name", "loaded"}, VisibleOnLoaded(), control()({{"name", "content"}})}),
      "tests.flow.loaded", "Home");
  EXPECT_TRUE(c.shown());
}

struct NullCase {
  const char* key;
  const char* name;
  bool visible;
};

TEST_F(LiveVisibility, NullPrototypesAreABareControlAndAHiddenOne) {
  const std::vector<NullCase> cases = {
      {"client_ext.ui.empty", "empty", true},
      {"client_ext.ui.invisible", "invisible", false},
  };
  for (const NullCase& tc : cases) {
    Control& top = client.open(tc.key, "Home");
    EXPECT_EQ(top.name(), tc.name);
    EXPECT_EQ(top.visible(), tc.visible) << tc.key;
    EXPECT_TRUE(top.children().empty()) << tc.key;
    EXPECT_EQ(top.find_component("Size"), nullptr) << tc.key;

    // Where a factory would place them: beneath a mountpoint, with no data in scope at all.
    client.open(
        control()({{"name", "host"}, flow_view_holder({{"name", "slot"}})({{"name", "holder"}})}),
        "tests.flow.host", "Home");
    Control& placed = client.inject(tc.key, "slot", "Home");
    EXPECT_EQ(placed.visible(), tc.visible) << tc.key;
    // Closes the prototype opened alone as well as the host, so the next pass has a single "slot"
    // to inject into.
    client.flow().close_all();
  }
  EXPECT_EQ(client.data().diagnostics().size(), 0u);
}

}  // namespace
}  // namespace ui::testing
