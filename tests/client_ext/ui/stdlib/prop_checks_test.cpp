/*
 * Checks the helpers that validate builder props at load. A Rule decides which values it accepts
 * and puts that into words; a Checker applies a rule to a prop and throws a fault built from the
 * builder name, the prop, the rule's words, the value and the declaration site. Later tests cover
 * how absent and false are treated, how fallback chains choose a prop, and how a length is added
 * to a literal or a binding.
 */
#include "client_ext/ui/stdlib/prop_checks.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using namespace prop_checks;
using test::RefusedNaming;

TEST(PropChecksFault, NamesBuilderPropRuleValueAndTheDeclarationSite) {
  // The expected line number is taken from the same Site that the checker gets, so edits above
  // this test do not break it.
  const Site site = Site::current();
  const std::string at = "prop_checks_test.cpp:" + std::to_string(site.line());
  const Checker check("Chart", site);
  EXPECT_TRUE(RefusedNaming([&] { check.required("line_width", Value("2"), number().or_live()); },
                            {"Chart: `line_width` must be a finite number, a live binding or a "
                             "state variable reference, got text \"2\"",
                             "(declared at ", at}));
  EXPECT_TRUE(RefusedNaming([&] { check.required("line_width", Value(), number()); },
                            {"Chart: `line_width` is missing; it must be a finite number", at}));
  EXPECT_TRUE(
      RefusedNaming([&] { check.refuse_entry("a positional entry", Value(3), "a state list"); },
                    {"Chart: a positional entry must be a state list, got number 3", at}));
  EXPECT_TRUE(RefusedNaming([&] { check.fail("unknown key `hfil`"); },
                            {"Chart: unknown key `hfil` (declared at ", at}));
}

struct RuleCase {
  std::string name;
  Rule rule;
  std::vector<Value> accepted;
  std::vector<Value> refused;
};

TEST(PropChecksRule, AcceptsExactlyItsKind) {
  const double inf = std::numeric_limits<double>::infinity();
  // The refused values lie close to the accepted ones: infinity is a number but not finite, 0 is
  // whole but below the minimum of whole(1), and an integer is no Color. Bindings pass only where
  // a rule allows them, so a caption takes one as it stands while a number needs or_live().
  const std::vector<RuleCase> cases = {
      {"number", number(), {Value(0), Value(-2.5)}, {Value("1"), Value(inf), Value(true)}},
      {"whole", whole(), {Value(-3), Value(0)}, {Value(1.5), Value(inf), Value("2")}},
      {"whole of at least one", whole(1), {Value(1), Value(40)}, {Value(0), Value(2.5)}},
      {"colour", color(), {Value(Color(1, 0, 0))}, {Value(0xFF0000FF), Value("red")}},
      {"vector", vector(), {Value(Vec2{1, 2})}, {Value(1), Value(Vec2::X)}},
      {"member",
       member(EventTarget.type),
       {Value(EventTarget.OWNER)},
       {Value(Trigger.CLICK), Value("owner"), Value(0)}},
      {"non-empty text", non_empty_text(), {Value("a")}, {Value(""), Value(1)}},
      {"any text", any_text(), {Value(""), Value("a")}, {Value(1), Value(false)}},
      {"flag", flag(), {Value(false), Value(true)}, {Value(0), Value("true")}},
      {"expression object", expression_object(), {expr("items")}, {bind("items"), Value("items")}},
      {"text list",
       text_list(),
       {Value(list("A", "B")), Value(List{})},
       {Value(list("A", "")), Value(Record{{"a", "A"}}), Value("A")}},
      {"trigger",
       trigger(),
       {Value(Trigger.PRESS), Value("OnBackEvent")},
       {Value(""), Value(EventTarget.OWNER), bind("t")}},
      {"caption",
       text_or_key(),
       {Value("Play"), Value::tr_key("play"), bind("title")},
       {Value(1), Value(false), Value(List{})}},
      {"rows",
       body_rows(),
       {Value(control()), Value(List{}), Value(list(control(), control()))},
       {Value(Record{{"a", 1}}), Value("row")}},
      {"child parts",
       child_parts(),
       {Value(control()), Value(list(control(), Size({{"fill", 1}})))},
       {Value(Record{{"name", "x"}}), Value("x")}},
      {"state variables",
       state_variables(),
       {Value(Record{{"icon_color", Color(1, 1, 1)}}), Value(Record{})},
       {Value(list(1)), Value(1)}},
      {"builder",
       builder_fn(),
       {Value(BuilderRef{"hbox", &hbox})},
       {Value("hbox"), Value(control())}},
      {"either", number() | vector(), {Value(1), Value(Vec2{0, 1})}, {Value(Color(1, 1, 1))}},
      {"or live", number().or_live(), {Value(2), bind("n"), state_var("n")}, {Value("2")}},
  };
  for (const RuleCase& c : cases) {
    for (const Value& v : c.accepted) EXPECT_TRUE(c.rule.accepts(v)) << c.name << ": " << dump(v);
    for (const Value& v : c.refused) EXPECT_FALSE(c.rule.accepts(v)) << c.name << ": " << dump(v);
  }
}

// The wording goes into fault messages, so an exact match is required; or_live() appends its two
// kinds after a comma even when the rule is already an either-or.
TEST(PropChecksRule, WantsSayWhatIsAccepted) {
  EXPECT_EQ(whole(1).want(), "a whole number of at least 1");
  EXPECT_EQ(member(EventTarget.type).want(), "a member of EventTarget (OWNER, PARENT, ALL)");
  EXPECT_EQ((number() | vector()).or_live().want(),
            "a finite number or a 2D vector, a live binding or a state variable reference");
}

// when_holds passes over absent and false, when_present passes over absent only, and required
// passes over neither. False with a number rule therefore passes the first and fails the second,
// where it is checked as a value of the wrong kind. Zero is a real number and passes all three;
// text fails all three, which shows that whatever is not passed over does get checked.
TEST(PropChecksTruthRules, AbsentAndFalsePassOnlyWhereTheyMean) {
  const Checker check("Focus", Site::current());
  const struct {
    const char* label;
    Value value;
    bool when_holds, when_present, required;  // passes
  } cases[] = {
      {"absent", Value(), true, true, false},
      {"false", Value(false), true, false, false},
      {"zero", Value(0), true, true, true},
      {"text", Value("x"), false, false, false},
  };
  const Rule rule = number();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto passes = [](auto&& check_value) {
      try {
        check_value();
        return true;
      } catch (const std::invalid_argument&) {
        return false;
      }
    };
    EXPECT_EQ(passes([&] { check.when_holds("p", c.value, rule); }), c.when_holds);
    EXPECT_EQ(passes([&] { check.when_present("p", c.value, rule); }), c.when_present);
    EXPECT_EQ(passes([&] { check.required("p", c.value, rule); }), c.required);
  }
}

// An absent flag and a false one both read as not given. A 1 throws instead of counting as true,
// and a binding throws too, because given() must answer with a plain bool while the builder runs.
TEST(PropChecksTruthRules, AFlagIsGivenOnlyWhenSet) {
  const Record props{{"left", true}, {"right", false}, {"top", 1}};
  const Checker check("popup", props, Site::current());
  EXPECT_TRUE(check.given("left"));
  EXPECT_FALSE(check.given("right"));
  EXPECT_FALSE(check.given("bottom"));
  EXPECT_TRUE(RefusedNaming([&] { check.given("top"); }, {"popup: `top` must be a flag"}));
  const Record live{{"left", bind("view.left")}};
  EXPECT_TRUE(RefusedNaming([&] { Checker("popup", live, Site::current()).given("left"); },
                            {"popup: `left` must be a flag"}));
}

TEST(PropChecksTruthRules, ABoundRecordIsReadByPropName) {
  const Record props{{"border", "thick"}, {"caps", 2}};
  // With the record held by the checker, each call names only the prop and gets its value back; an
  // absent optional prop comes back as an absent value.
  const Checker check("textured_button", props, Site::current());
  EXPECT_EQ(check.required("caps", number()), Value(2));
  EXPECT_TRUE(check.when_present("left_cap", number()).is_absent());
  EXPECT_TRUE(RefusedNaming([&] { check.when_holds("border", number()); },
                            {"textured_button: `border`", "got text \"thick\""}));
}

TEST(PropChecksChains, FirstHoldingSkipsFalseFirstPresentStopsAtIt) {
  const Record props{{"left", false}, {"fill", 4}, {"center", 0}};
  // Both functions walk the keys in order. For left, fill, top with left false and fill 4,
  // first_holding skips the false and chooses fill, while first_present stops at left and returns
  // false. Zero holds, so center is chosen by both. When no key fits, the value comes back absent.
  const struct {
    std::string_view keys[3];
    std::string_view holding_key, present_key;
    Value holding, present;
  } cases[] = {
      {{"left", "fill", "top"}, "fill", "left", Value(4), Value(false)},
      {{"top", "center", "fill"}, "center", "center", Value(0), Value(0)},
      {{"top", "left", "bottom"}, "", "left", Value(), Value(false)},
      {{"top", "bottom", "right"}, "", "", Value(), Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys[0]) + ", " + std::string(c.keys[1]));
    const Chosen h = first_holding(props, {c.keys[0], c.keys[1], c.keys[2]});
    EXPECT_EQ(h.key, c.holding_key);
    EXPECT_EQ(h.value, c.holding);
    const Chosen p = first_present(props, {c.keys[0], c.keys[1], c.keys[2]});
    EXPECT_EQ(p.key, c.present_key);
    EXPECT_EQ(p.value, c.present);
  }
}

TEST(PropChecksChains, LinksMayComeFromAnywhereAndFallBack) {
  const Value fallback(1.0);
  const Value off(false);
  const Value none;
  // Here the links are pairs of name and value, not keys into one record, so a plain fallback can
  // close the chain: false and absent are skipped and 1.0 is chosen.
  const Chosen c = first_holding({{"x_value", off}, {"value", none}, {"", fallback}});
  EXPECT_EQ(c.key, "");
  EXPECT_EQ(c.value, Value(1.0));
  EXPECT_EQ(first_present({{"x_value", off}, {"", fallback}}).key, "x_value");
  const Record caps{{"left_cap", false}, {"caps", 3}};
  // left_cap is false and is skipped, so caps gives 3; the last argument counts only when no key
  // holds, as with right_cap next.
  EXPECT_EQ(first_holding_or(caps, {"left_cap", "caps"}, 0.0), Value(3));
  EXPECT_EQ(first_holding_or(caps, {"right_cap"}, 0.0), Value(0.0));
}

TEST(PropChecksSums, AddALengthNowOrAtRunTime) {
  const Checker check("builder", Site::current());
  struct Case {
    Value given;
    double amount;
    Value want;
  };
  // Absent and false count as zero, so false plus 3 is 3. A literal is summed at once, 4 and -1.5
  // giving 2.5. For a binding the sum is written into its expression, in parentheses so that the
  // bound expression stays one operand, with a negative amount turned into a subtraction. Adding 0
  // leaves the binding as it was.
  const Case cases[] = {
      {Value(), 2, Value(2)},
      {Value(false), 3, Value(3)},
      {Value(4), -1.5, Value(2.5)},
      {bind("view.inset"), 2, bind("(view.inset) + 2")},
      {bind("view.inset"), -1.5, bind("(view.inset) - 1.5")},
      {bind("view.inset"), 0, bind("view.inset")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plus(check, "left", c.given, c.amount), c.want) << dump(c.given) << " + " << c.amount;
  // Only a number or a binding can be added to, so a state variable is refused although it is live
  // too.
  EXPECT_TRUE(test::RefusedNaming([&] { return plus(check, "left", state_var("x"), 2); },
                                  {"builder", "`left`", "a finite number or a live binding"}));
  EXPECT_TRUE(test::RefusedNaming([&] { return plus(check, "left", Value("2"), 2); },
                                  {"`left`", "text \"2\""}));
}

}  // namespace
}  // namespace ui
