/*
 * Checks the measurements that menus built from the side menu builders can rely on. Two small
 * menus are registered as prototypes; open_menu() puts one of them into the lobby's side menu
 * mountpoint and runs a frame, and the tests then compare the resulting rectangles by control
 * name.
 */
#include <gtest/gtest.h>

#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::Laid;

Node empty_menu() {
  return lobby::sidemenu::menu({{"content", list()}});
}
Node spaced_menu() {
  namespace sm = lobby::sidemenu;
  return sm::menu({{"content", list(sm::button({{"text", "A"}})({{"name", "first"}}), sm::spring(),
                                    sm::button({{"text", "B"}})({{"name", "second"}}))}});
}
const PrototypeRegistration r1{"tests.lobby.empty_menu", &empty_menu};
const PrototypeRegistration r2{"tests.lobby.spaced_menu", &spaced_menu};

// The device and the flow state are set before the lobby opens, and the frame runs last, so Laid
// measures a tree that already holds the injected menu.
Laid open_menu(Session& s, std::string_view key, double inset = 0) {
  Device d;
  d.safe_area = {inset, 0, 0, 0};
  s.set_device(d);
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(key, "lobby_sidemenu");
  s.frame(0);
  return Laid(s);
}

// Later screens build their side menus from these pieces; an empty one is a frame whose bottom
// slot takes the whole column.
TEST(LobbySidemenuContract, AnEmptyMenuIsAFrameWithItsBottomSlot) {
  Session s;
  Laid laid = open_menu(s, "tests.lobby.empty_menu");
  EXPECT_DOUBLE_EQ(laid.must("sidemenu").w, 96);
  const layout::Rect slot = laid.must("bottom_slot");
  EXPECT_DOUBLE_EQ(slot.y + slot.h, 720 - 2);
  // The slot ends at 718 and is 714 high, so it starts at 4 rather than at the top edge.
  EXPECT_DOUBLE_EQ(slot.h, 720 - 2 * 2 - 2);
}

TEST(LobbySidemenuContract, ASpringSharesTheFreeHeightWithTheBottomSlot) {
  Session s;
  Laid laid = open_menu(s, "tests.lobby.spaced_menu");
  const layout::Rect first = laid.must("first");
  const layout::Rect spring = laid.must("menu/spring");
  const layout::Rect second = laid.must("second");
  const layout::Rect slot = laid.must("bottom_slot");
  EXPECT_DOUBLE_EQ(first.h, 75);
  EXPECT_DOUBLE_EQ(spring.y, first.y + 75 + 2);
  EXPECT_DOUBLE_EQ(second.y, spring.y + spring.h + 2);
  // The tolerance absorbs rounding when the free height is divided in two.
  EXPECT_NEAR(spring.h, slot.h, 1e-9);
}

TEST(LobbySidemenuContract, IconsAndTitlesStayClearOfTheLeadingInset) {
  Session s;
  Laid laid = open_menu(s, "tests.lobby.spaced_menu", 40);
  const layout::Rect button = laid.must("first");
  const layout::Rect title = laid.must("first/content/title");
  EXPECT_DOUBLE_EQ(button.x, 0) << "the background reaches under the inset";
  // The inset of 40 is added to the 96 of the plain menu. The title then runs from 45 to 131, 5
  // away from the inset on one side and from the menu's edge on the other.
  EXPECT_DOUBLE_EQ(button.w, 136);
  EXPECT_DOUBLE_EQ(title.x, 40 + 5);
  EXPECT_DOUBLE_EQ(title.x + title.w, 136 - 5);
}

}  // namespace
}  // namespace ui
