/*
 * Injects screens into flow view holders and checks where they land, which of them are visible and
 * what closing one removes. A holder declares a mountpoint name, and inject looks that name up and
 * places the new tree beneath the holder. A mountpoint lasts no longer than the screen that
 * declares it, so the tests open or inject the outer screen before anything that goes inside it.
 */
#include "runtime/flow/mountpoints.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/flow.hpp"
#include "runtime/values/enums.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LiveMountpoints = FlowTest;

Node page(std::string name) {
  return control()({{"name", std::move(name)}});
}

TEST_F(LiveMountpoints, ANamelessHolderIsFoundByItsMountpointName) {
  Control& root = client.open(
      control()({{"name", "root"},
                 control()({{"name", "body"}, flow_view_holder({{"name", "tab_mountpoint"}})})}),
      "tests.flow.root", "Home");
  // The holder is reached by index because its control has no name; the name it was given belongs
  // to the mountpoint. For the same reason the path below goes from body straight to tab.
  Control& holder = *root.child("body")->children().at(0);
  EXPECT_TRUE(holder.name().empty());
  Control& tab = client.inject(page("tab"), "tests.flow.tab", "tab_mountpoint", "Shop");
  EXPECT_EQ(tab.parent(), &holder);
  EXPECT_EQ(tab.owner_state(), "Shop");
  EXPECT_EQ(client.find_by_path("root/body/tab"), &tab);
}

TEST_F(LiveMountpoints, TheHoldingControlsNameDoesNotFindIt) {
  // The first argument list names the mountpoint, the second names the control that holds it.
  client.open(
      control()({{"name", "root"},
                 flow_view_holder({{"name", "fullscreen"}})({{"name", "fullscreen_holder"}})}),
      "tests.flow.root", "Home");
  try {
    client.inject(page("tab"), "tests.flow.tab", "fullscreen_holder", "Home");
    FAIL() << "injected by the control's name";
  } catch (const std::invalid_argument& e) {
    // The closing quote matters: the rejected name "fullscreen_holder" in the message would not
    // match, so the text has to mention the existing mountpoint.
    EXPECT_NE(std::string(e.what()).find("\"fullscreen\""), std::string::npos) << e.what();
  }
}

// Both lists follow the order of injection, with three entries before the last screen is closed
// and two after.
struct ModeCase {
  const char* label;
  Value mode;  // absent: the default
  std::vector<bool> shown_after_three;
  std::vector<bool> shown_after_closing_last;
};

TEST_F(LiveMountpoints, InjectModesPlaceScreensInOrderAndTheVisibilityStackShowsOnlyTheLast) {
  const std::vector<ModeCase> cases = {
      {"default stacks", Value(), {true, true, true}, {true, true}},
      {"stack", FlowViewInjectMode.STACK, {true, true, true}, {true, true}},
      {"append", FlowViewInjectMode.APPEND, {true, true, true}, {true, true}},
      {"visibility stack",
       FlowViewInjectMode.VISIBILITY_STACK,
       {false, false, true},
       {false, true}},
  };
  for (const ModeCase& tc : cases) {
    // A new client for each row keeps the screens and the "mp" mountpoint of earlier rows out of
    // the lookup.
    Client fresh;
    Control& root = fresh.open(
        control()(
            {{"name", "root"},
             flow_view_holder({{"name", "mp"}, {"inject_mode", tc.mode}})({{"name", "holder"}})}),
        "tests.flow.root", "Home");
    Control& holder = *root.child("holder");
    std::vector<Control*> screens;
    for (const char* n : {"a", "b", "c"})
      screens.push_back(&fresh.inject(page(n), std::string("tests.flow.") + n, "mp", "Home"));
    // Stops the test before the loop below can index past the end.
    ASSERT_EQ(holder.children().size(), 3u) << tc.label;
    std::vector<bool> shown;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(holder.children()[i].get(), screens[i]) << tc.label;
      shown.push_back(screens[i]->visible());
    }
    EXPECT_EQ(shown, tc.shown_after_three) << tc.label;
    // An absent mode must read back as STACK; enum_value is called only when the row has a mode.
    EXPECT_EQ(inject_mode(fresh.runtime(), *find_mountpoint(fresh.runtime(), "mp")),
              tc.mode.is_absent() ? FlowViewInjectMode.STACK : tc.mode.enum_value());

    // The last pointer in screens must not be used after this, so visibility is read from the
    // holder's remaining children. In the visibility stack b is shown again while a stays hidden.
    fresh.close(*screens[2]);
    shown.clear();
    for (const auto& child : holder.children()) shown.push_back(child->visible());
    EXPECT_EQ(shown, tc.shown_after_closing_last) << tc.label;
  }
}

TEST_F(LiveMountpoints, ClosingAScreenDropsWhatWasInjectedBeneathIt) {
  client.open(control()({{"name", "root"}, flow_view_holder({{"name", "outer"}})}),
              "tests.flow.root", "Home");
  Control& tab = client.inject(control()({{"name", "tab"}, flow_view_holder({{"name", "inner"}})}),
                               "tests.flow.tab", "outer", "Tab");
  client.inject(page("popup"), "tests.flow.popup", "inner", "Popup");
  // The three screens are the root, the tab and the popup inside the tab. Closing the tab takes
  // the popup with it and leaves one.
  ASSERT_EQ(client.flow().screens().size(), 3u);
  client.close(tab);
  ASSERT_EQ(client.flow().screens().size(), 1u);
  EXPECT_FALSE(find_mountpoint(client.runtime(), "inner"));
  EXPECT_THROW(client.inject(page("late"), "tests.flow.late", "inner", "Popup"),
               std::invalid_argument);
}

TEST_F(LiveMountpoints, TheMountpointMadeLastWinsItsName) {
  client.open(
      control()({{"name", "lobby"}, flow_view_holder({{"name", "popup"}})({{"name", "first"}})}),
      "tests.flow.lobby", "Home");
  client.open(
      control()({{"name", "overlay"}, flow_view_holder({{"name", "popup"}})({{"name", "second"}})}),
      "tests.flow.overlay", "Overlay");
  // Both holders are still open. The state passed here is that of the first screen, yet the page
  // goes to the second: the state does not choose between mountpoints of the same name.
  Control& p = client.inject(page("p"), "tests.flow.p", "popup", "Home");
  EXPECT_EQ(p.parent()->name(), "second");
}

}  // namespace
}  // namespace ui::testing
