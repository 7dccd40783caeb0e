/*
 * Checks how the two colour builders turn a record of props into a node and what they refuse. Rows
 * of props and expected results are run through a loop that builds the node, reads its props back
 * and reports the row's name on failure. QuadGradient resolves edges and a base colour down to
 * four corners, while Colorize passes its props through unchanged. The last test gives both
 * builders values of the wrong kind and matches the text of the refusal.
 */
#include "client_ext/ui/stdlib/color.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

TEST(QuadGradient, EachCornerTakesOwnThenTopOrBottomThenLeftOrRightThenColour) {
  const Value own = rgba(0x111111FF), top = rgba(0x222222FF), bottom = rgba(0x333333FF),
              left = rgba(0x444444FF), right = rgba(0x555555FF), base = rgba(0x666666FF);
  // A binding is not itself a colour, yet it must count as a given prop: in the last row it beats
  // `color` and reaches both top corners as the same binding.
  const Value live = bind("theme.top");
  const Value none;
  struct Case {
    const char* name;
    Record props;
    Value tl, tr, bl, br;
  };
  // To trace "own corners over everything": tl and br have their own colour, tr falls to
  // `t_color`, and bl finds no `b_color` and so takes `l_color`. `color` is not reached.
  const std::vector<Case> cases = {
      {"nothing given: no corners", {}, none, none, none, none},
      {"colour alone fills every corner", {{"color", base}}, base, base, base, base},
      {"own corner over its top edge", {{"tl_color", own}, {"t_color", top}}, own, top, none, none},
      {"top to bottom", {{"t_color", top}, {"b_color", bottom}}, top, top, bottom, bottom},
      {"left to right", {{"l_color", left}, {"r_color", right}}, left, right, left, right},
      {"top and bottom edges win over left and right",
       {{"t_color", top}, {"l_color", left}, {"r_color", right}, {"b_color", bottom}},
       top,
       top,
       bottom,
       bottom},
      {"edge over colour", {{"r_color", right}, {"color", base}}, base, right, base, right},
      {"own corners over everything",
       {{"tl_color", own}, {"br_color", own}, {"t_color", top}, {"l_color", left}, {"color", base}},
       own,
       top,
       left,
       own},
      {"live edge counts as given", {{"t_color", live}, {"color", base}}, live, live, base, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Node g = QuadGradient(c.props);
    EXPECT_EQ(g.kind().name, "QuadGradient");
    EXPECT_EQ(g.get("tl_color"), c.tl) << dump(g);
    EXPECT_EQ(g.get("tr_color"), c.tr) << dump(g);
    EXPECT_EQ(g.get("bl_color"), c.bl) << dump(g);
    EXPECT_EQ(g.get("br_color"), c.br) << dump(g);
    EXPECT_FALSE(present(g.get("t_color"))) << "edge props are resolved, not handed on";
  }
}

TEST(Colorize, HandsOnColourAndInheritanceAsGiven) {
  struct Case {
    const char* name;
    Record props;
  };
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"colour", {{"color", rgba(0xFF0000FF)}}},
      {"state variable and mode",
       {{"color", state_var("icon_color")}, {"color_inherit", ColorInherit.OVERRIDE}}},
      {"bound mode", {{"color_inherit", state_var("inherit")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Node t = Colorize(c.props);
    EXPECT_EQ(t.kind().name, "Colorize");
    EXPECT_EQ(t.get("color"), c.props["color"]);
    EXPECT_EQ(t.get("color_inherit"), c.props["color_inherit"]);
    // Equal counts catch a prop that the builder adds by itself, such as a default mode. With no
    // props given, the node must hold no named props either.
    EXPECT_EQ(t.data().named().size(), c.props.named().size()) << dump(t);
  }
}

TEST(ColorLoadErrors, NameBuilderPropAndValue) {
  struct Case {
    const char* name;
    Record props;
    bool gradient;
    const char* message;
  };
  // An enum member of another set and a plain number are both refused; 0xFF does not pass as a
  // packed colour.
  const std::vector<Case> cases = {
      {"colour as text", {{"color", "white"}}, false, "Colorize: `color` must be a colour"},
      {"mode of another set",
       {{"color_inherit", EventTarget.OWNER}},
       false,
       "Colorize: `color_inherit` must be a member of ColorInherit"},
      {"corner as number", {{"br_color", 0xFF}}, true, "QuadGradient: `br_color`"},
  };
  for (const Case& c : cases) {
    // The build is wrapped in a lambda so that the refusal arises inside the checker and not here
    // in the loop.
    auto build = [&] { return c.gradient ? QuadGradient(c.props) : Colorize(c.props); };
    EXPECT_TRUE(RefusedNaming(build, {c.message})) << c.name;
  }
}

}  // namespace
}  // namespace ui
