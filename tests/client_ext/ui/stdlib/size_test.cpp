#include "client_ext/ui/stdlib/size.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

class SizeRuleKeeps : public ::testing::TestWithParam<Record> {};

TEST_P(SizeRuleKeeps, TheCallersKeysAsGiven) {
  EXPECT_TRUE(IsComponent(Size(GetParam()), "Size", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SizeRuleKeeps,
    ::testing::Values(Record{}, Record{{"hfill", 1}, {"vchildren_sum", 1}},
                      Record{{"fill", 0.8}, {"happend", -4}, {"vmin", 20}, {"vmax", 200}},
                      Record{{"hfixed", 0}, {"vfixed", 65}}, Record{{"fixed_vec", Vec2{120, 40}}},
                      Record{{"fixed_vec", bind("hud.get_size(layout_descr, layout_state, id)")}},
                      Record{{"hcontent", 0.5}, {"vcross", 0.665}},
                      Record{{"max_child", 1}, {"first_child", 1}, {"vlast_child", 1}},
                      Record{{"children_sum", 1}, {"padding_left", 10}, {"padding_right", 10}},
                      Record{{"hfill", 1}, {"hmax_expression", "parent()"}},
                      Record{{"content", 1}, {"max_expression", "parent()"}},
                      Record{{"hfill", bind("progress")}, {"vfixed", state_var("height")}},
                      Record{{"append", 2}, {"min", 1}, {"max", 3}, {"hcross", 1}}));

TEST(SizeRule, FragmentsOfFurtherKeysAreKept) {
  const Record more{{"vfixed", 30}};
  EXPECT_TRUE(IsComponent(Size({{"hfill", 1}, Value(more)}), "Size", {{"hfill", 1}, Value(more)}));
}

TEST(SizeRule, ZeroIsALengthNotNothing) {
  const Node n = Size({{"hfixed", 0}});
  ASSERT_TRUE(n.get("hfixed").is_number());
  EXPECT_EQ(n.get("hfixed").number(), 0.0);
}

struct BadSize {
  std::string name;
  Record keys;
  std::string mentioned;
  friend void PrintTo(const BadSize& c, std::ostream* os) { *os << c.name; }
};

class SizeRuleRefuses : public ::testing::TestWithParam<BadSize> {};

TEST_P(SizeRuleRefuses, NamingTheOffendingKey) {
  try {
    Size(GetParam().keys);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& e) {
    const std::string msg = e.what();
    EXPECT_NE(msg.find("Size"), std::string::npos) << msg;
    EXPECT_NE(msg.find(GetParam().mentioned), std::string::npos) << msg;
    EXPECT_NE(msg.find("size_test.cpp"), std::string::npos) << msg;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeRuleRefuses,
    ::testing::Values(
        BadSize{"misspelt_key", {{"hfil", 1}}, "`hfil`"},
        BadSize{"cross_needs_an_axis", {{"cross", 1}}, "`cross`"},
        BadSize{"unknown_prefix", {{"xfixed", 1}}, "`xfixed`"},
        BadSize{"text_length", {{"hfixed", "10"}}, "`hfixed`"},
        BadSize{"false_length", {{"vfill", false}}, "`vfill`"},
        BadSize{"not_a_number", {{"vfixed", std::numeric_limits<double>::infinity()}}, "`vfixed`"},
        BadSize{"number_for_a_vector", {{"fixed_vec", 10}}, "`fixed_vec`"},
        BadSize{"number_for_an_expression", {{"max_expression", 1}}, "`max_expression`"},
        BadSize{"positional_number", {Value(1)}, "positional"},
        BadSize{"bad_key_inside_a_fragment", {Value(Record{{"hfilll", 1}})}, "`hfilll`"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ui
