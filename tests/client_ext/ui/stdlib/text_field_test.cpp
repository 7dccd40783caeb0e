#include "client_ext/ui/stdlib/text_field.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

const char* const kFieldProps[] = {"text",
                                   "font",
                                   "color",
                                   "max_length",
                                   "multiline",
                                   "auto_focus",
                                   "request_focus",
                                   "editing",
                                   "native_confirm_button_text",
                                   "native_hide_on_confirm",
                                   "native_return_key_type"};

TEST(TextField, HandsOnPresentPropsAndRaisesConfirm) {
  struct Case {
    const char* name;
    Record props;
  };
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"two-way text with a limit",
       {{"text", bind_two_way("chat_view.message")}, {"max_length", 5}}},
      {"false flags stay", {{"multiline", false}, {"auto_focus", false}, {"editing", false}}},
      {"native keyboard",
       {{"text", bind_two_way("search_view.query")},
        {"native_confirm_button_text", Value::tr_key("SEARCH")},
        {"native_hide_on_confirm", true},
        {"native_return_key_type", ReturnKeyType.SEARCH},
        {"request_focus", bind("search_view.focus")},
        {"font", Record{{"size", 17}}},
        {"color", rgba(0xFFFFFFFF)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Node f = TextField(c.props);
    EXPECT_EQ(f.kind().name, "TextField");
    for (const char* k : kFieldProps) EXPECT_EQ(f.get(k), c.props[k]) << k << "\n" << dump(f);
    EXPECT_EQ(f.get("confirm_trigger"), Value(Trigger.CONFIRM));
    EXPECT_EQ(f.data().named().size(), c.props.named().size() + 1) << dump(f);
  }
}

TEST(TextFieldLoadErrors, NameBuilderPropAndValue) {
  struct Case {
    const char* name;
    Record props;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"fractional length", {{"max_length", 2.5}}, "TextField: `max_length`"},
      {"zero length", {{"max_length", 0}}, "TextField: `max_length`"},
      {"length as text", {{"max_length", "5"}}, "TextField: `max_length`"},
      {"return key as text",
       {{"native_return_key_type", "send"}},
       "TextField: `native_return_key_type` must be a member of ReturnKeyType"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(RefusedNaming([&] { return TextField(c.props); }, {c.message})) << c.name;
  EXPECT_NO_THROW(TextField({{"max_length", bind("limits.name")}}));
}

}  // namespace
}  // namespace ui
