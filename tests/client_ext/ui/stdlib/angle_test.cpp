/*
 * Checks how Angle reduces its props to one rotation in radians. Literal inputs run through a
 * parameterised table that reads the finished node's `angle`. Live values have tests of their own,
 * since there is no number to compare while the tree is being built, and so do refused inputs.
 */
#include "client_ext/ui/stdlib/angle.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>

#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

struct LiteralCase {
  std::string name;
  Record props;
  double radians;
  friend void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutAngleLiteral : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LayoutAngleLiteral, GivesRadians) {
  const Node n = Angle(GetParam().props);
  EXPECT_EQ(n.kind().name, "Angle");
  ASSERT_TRUE(n.get("angle").is_number()) << dump(n);
  EXPECT_NEAR(n.get("angle").number(), GetParam().radians, 1e-12);
  // A converted literal may not leave `angle_deg` beside the finished `angle`.
  EXPECT_FALSE(present(n.get("angle_deg"))) << dump(n);
}

constexpr double pi = std::numbers::pi;

// Presence decides between the two props: `angle_deg` 0 still beats `angle` 1 and gives 0. For -35
// degrees the result is about -0.611.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutAngleLiteral,
    ::testing::Values(LiteralCase{"default_is_zero", {}, 0.0},
                      LiteralCase{"radians_as_given", {{"angle", 1}}, 1.0},
                      LiteralCase{
                          "degrees_win_over_radians", {{"angle", 1}, {"angle_deg", 90}}, pi / 2},
                      LiteralCase{"zero_degrees_still_win", {{"angle", 1}, {"angle_deg", 0}}, 0.0},
                      LiteralCase{"negative_degrees", {{"angle_deg", -35}}, -35 * pi / 180},
                      LiteralCase{"half_turn", {{"angle_deg", 180}}, pi},
                      LiteralCase{"false_angle_takes_the_default", {{"angle", false}}, 0.0}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutAngle, LiveDegreesStayRawForTheRuntime) {
  const Node n = Angle({{"angle", 1}, {"angle_deg", bind("item.rotation")}});
  EXPECT_TRUE(IsComponent(n, "Angle", {{"angle_deg", bind("item.rotation")}}));
}

TEST(LayoutAngle, LiveRadiansPassUnchanged) {
  EXPECT_TRUE(IsComponent(Angle({{"angle", state_var("angle")}}), "Angle",
                          {{"angle", state_var("angle")}}));
}

TEST(LayoutAngle, RefusesDegreesThatCannotBeConverted) {
  // Text is not parsed as a number. A false `angle_deg` throws, whereas a false `angle` takes the
  // default of 0.
  for (const Record& props :
       {Record{{"angle_deg", "90"}}, Record{{"angle_deg", false}}, Record{{"angle", "1"}}}) {
    EXPECT_THROW(Angle(props), std::invalid_argument) << dump(Value(props));
  }
}

}  // namespace
}  // namespace ui
