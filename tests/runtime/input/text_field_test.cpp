/*
 * Drives text fields through typing, pasting, confirming and the Enter key, and checks the result
 * in the bound model, in the field's own report, and in the recorded sounds, flow events and
 * diagnostics. The fixture opens a control named nick whose text is bound two ways to form.nick,
 * where form stands for the login model. Tests that depend on the starting text write it to the
 * model before the screen opens. After an input they call settle before they read the model.
 */
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class InputTextFields : public InputTest {
 protected:
  // The caller's props are merged into the default binding, so a case names only what it adds,
  // such as max_length. The event and the sound sit beside the field so that both triggers leave
  // something to count.
  Control& open_field(const Record& props) {
    Record p{{"text", bind_two_way("form.nick")}};
    p.merge(props);
    return open(
        {DBJavaScriptContext({{"name", "form"}, {"model_name", "login"}}),
         control()({{"name", "nick"},
                    placed(0, 0, 200, 40),
                    TextField(p),
                    EmitFlowEvent({{"trigger", Trigger.CONFIRM}, {"name", "done"}}),
                    EmitSoundEvent({{"trigger", Trigger.VALUE_CHANGED}, {"name", "changed"}})})});
  }
  Value nick() { return client.data().view_model("login").get("nick"); }
};

TEST_F(InputTextFields, TypingAndPastingStopAtMaxLengthInCodePoints) {
  struct Case {
    const char* what;
    Record props;
    std::vector<std::pair<bool, std::string>> inputs;  // paste at the end, else replace
    std::string want;
  };
  // The limit counts code points, not bytes: five Cyrillic letters take ten bytes in UTF-8. In the
  // paste case "ab" and "цдеф" make six code points, so only the last one is lost.
  const Case cases[] = {
      {"typed Cyrillic is cut to five code points",
       {{"max_length", 5}},
       {{false, "Привет, мир"}},
       "Приве"},
      {"pasting past the limit keeps the start",
       {{"max_length", 5}},
       {{false, "ab"}, {true, "цдеф"}},
       "abцде"},
      {"no limit", {}, {{false, "ab"}, {true, "cd"}}, "abcd"},
      {"a single-line field drops line breaks", {}, {{false, "a\nb"}}, "ab"},
      {"a multiline field keeps them", {{"multiline", true}}, {{false, "a\nb"}}, "a\nb"},
  };
  for (const Case& c : cases) {
    // The model outlives each screen, so the text left by the case before has to be cleared first.
    client.data().view_model("login").set("nick", "");
    Control& screen = open_field(c.props);
    for (const auto& [paste, text] : c.inputs) {
      if (paste)
        input::insert_text(rt(), find("nick"), text);
      else
        input::set_text(rt(), find("nick"), text);
      settle();
    }
    EXPECT_EQ(nick(), Value(c.want)) << c.what;
    EXPECT_EQ(input::text_field_report(rt(), find("nick"))->text, c.want) << c.what;
    // Without this the field of the last case, also named nick, would still be open at the next
    // lookup.
    client.close(screen);
    settle();
  }
}

// A limit from data that is none takes the whole text and says why, once per typing.
TEST_F(InputTextFields, ALimitThatIsNoNumberOfCodePointsIsToldAndCutsNothing) {
  // The boolean must not pass for the number 1, which would cut the text to "a".
  for (const Value& limit : {Value(-3), Value("five"), Value(true)}) {
    SCOPED_TRACE(dump_scalar(limit));
    client.data().view_model("login").set("nick", "");
    client.data().view_model("login").set("limit", limit);
    // Taken before the screen opens, so a report made while opening would count towards the single
    // one allowed.
    const std::size_t before = diagnostics().size();
    Control& screen = open_field({{"max_length", bind("form.limit")}});
    input::set_text(rt(), find("nick"), "abcdefgh");
    settle();
    EXPECT_EQ(nick(), Value("abcdefgh"));
    const std::vector<std::string> told = diagnostics();
    ASSERT_EQ(told.size(), before + 1);
    EXPECT_NE(told.back().find("`max_length` is a number of code points, at least 0, not " +
                               dump_scalar(limit)),
              std::string::npos)
        << told.back();
    client.close(screen);
    settle();
  }
}

TEST_F(InputTextFields, ValueChangesOnlyWhenTheTextDoes) {
  client.data().view_model("login").set("nick", "");
  open_field({});
  heard();
  input::set_text(rt(), find("nick"), "abc");
  settle();
  input::set_text(rt(), find("nick"), "abc");
  settle();
  EXPECT_EQ(heard(), Strings{"changed"});
}

TEST_F(InputTextFields, ConfirmRaisesItsTriggerAndEnterConfirmsTheFocusedField) {
  open_field({{"auto_focus", true}, {"native_return_key_type", ReturnKeyType.SEARCH}});
  // Enter is sent without naming a field, so the rest means nothing unless auto_focus took hold.
  ASSERT_TRUE(input::text_field_report(rt(), find("nick"))->focused);
  EXPECT_EQ(input::text_field_report(rt(), find("nick"))->native_return_key_type,
            Value(ReturnKeyType.SEARCH));
  input::confirm_text(rt(), find("nick"));
  settle();
  EXPECT_TRUE(input::text_field_key(rt(), KeyCode.ENTER, true));
  settle();
  // One event comes from confirm_text and one from Enter.
  ASSERT_EQ(client.flow_events().size(), 2u);
  EXPECT_EQ(client.flow_events()[1].name, "done");
}

TEST_F(InputTextFields, AFieldWithoutATwoWayTargetKeepsWhatIsTyped) {
  open({control()({{"name", "nick"},
                   placed(0, 0, 200, 40),
                   TextField({{"text", "start"}, {"max_length", 3}})})});
  // Five code points stand against a limit of three: the initial text is shown whole, and only
  // typing is cut.
  EXPECT_EQ(input::text_field_report(rt(), find("nick"))->text, "start");
  input::set_text(rt(), find("nick"), "abcd");
  EXPECT_EQ(input::text_field_report(rt(), find("nick"))->text, "abc");
}

// A model value longer than the field's limit was put there by the client: the field shows it
// whole and never writes it back cut, whatever is inserted; typing over it is cut as any typing.
TEST_F(InputTextFields, ALongerModelValueShowsWholeAndIsNeverWrittenBackShorter) {
  client.data().view_model("login").set("nick", "Владимир");
  open_field({{"max_length", 5}});
  heard();
  EXPECT_EQ(input::text_field_report(rt(), find("nick"))->text, "Владимир");
  // Eight code points already exceed the limit of five, so there is no room for the x: no write,
  // no sound.
  input::insert_text(rt(), find("nick"), "x");
  settle();
  EXPECT_EQ(nick(), Value("Владимир"));
  EXPECT_TRUE(client.model_writes().empty());
  EXPECT_EQ(heard(), Strings{});
  input::set_text(rt(), find("nick"), "Владимир");
  settle();
  EXPECT_EQ(nick(), Value("Влади"));
}

}  // namespace
}  // namespace ui::input_test
