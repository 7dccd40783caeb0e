/*
 * Checks the waiting indicator: that props do not change it, and that its two rings spin in
 * opposite directions as soon as it exists. The second test opens a registered screen, advances
 * time by a known step and reads the angles from the laid-out transforms.
 */
#include "client_ext/ui/shared/waiting.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::Laid;

const PrototypeRegistration waiting_reg{
    "tests.shared.waiting", +[] {
      return control()(
          {{"name", "shop"}, Size({{"fill", 1}}), waiting()({Anchor({{"center", 0}})})});
    }};

TEST(Waiting, IgnoresItsProps) {
  EXPECT_EQ(waiting(), waiting({{"visible", false}, {"size", 3}}));
}

// The angle the control is turned by, from its transform.
double turn(const layout::Affine& t) {
  // atan2 gives the signed angle, from -pi to pi, so the direction of the turn is kept.
  return std::atan2(t.yx, t.xx);
}

TEST(Waiting, RingsTurnOppositeWaysFromCreation) {
  Session s;
  s.open("tests.shared.waiting");
  // Read before the first frame() call, so the transition comes from opening the screen.
  ASSERT_EQ(transition_log(s.runtime()).size(), 1u);
  EXPECT_EQ(transition_log(s.runtime())[0].file, "/client_ext/ui/shared/waiting.act");
  EXPECT_EQ(s.get("waiting").find_component("AutotestTag") != nullptr, true);

  // A quarter turn tells the directions apart, as +pi/2 and -pi/2. After half a turn both rings
  // would look the same.
  s.frame(0.25);  // a quarter turn
  Laid laid(s);
  EXPECT_NEAR(turn(laid.transform("waiting_cw")), std::numbers::pi / 2, 1e-6);
  EXPECT_NEAR(turn(laid.transform("waiting_ccw")), -std::numbers::pi / 2, 1e-6);
  // Both rings and the picture share the indicator's centre.
  const layout::Rect box = laid.must("waiting"), ring = laid.must("waiting_cw");
  EXPECT_DOUBLE_EQ(ring.x + ring.w / 2, box.x + box.w / 2);
  EXPECT_DOUBLE_EQ(ring.y + ring.h / 2, box.y + box.h / 2);
  const layout::Rect picture = laid.must("picture");
  EXPECT_DOUBLE_EQ(picture.y + picture.h / 2, box.y + box.h / 2 + 2);
}

}  // namespace
}  // namespace ui
