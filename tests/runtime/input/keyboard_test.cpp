/*
 * Follows the on-screen keyboard as a text field gains and loses focus, and the controls that make
 * room for it. The form's `want` flag asks for focus and its `on` flag switches the field's input,
 * so the tests steer both through data and settle before they look. told() turns the keyboard
 * changes recorded by the client into short lines and empties the record, so a bare call to it
 * discards earlier changes.
 */
#include "runtime/flow/focus.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

using input::Rect;

// The test device as a phone: the keyboard covers the bottom 0.4 of its 300 points.
class InputKeyboard : public InputTest {
 protected:
  // The base class has already built the scene for a plain device, so the platform is put in by
  // handing the scene a changed copy. `want` starts false so that a form opens without focus, and
  // `on` starts true so that its field takes input.
  explicit InputKeyboard(Value platform = Value(DevicePlatform.IOS)) {
    layout::Device d = device();
    d.platform = platform;
    scene.set_device(d);
    client.data().set_translation("send", "Send");
    client.data().view_model("form").set("on", true);
    client.data().view_model("form").set("want", false);
  }

  // A field 200 x 40 at the top, its settings given, focused while `form.want` holds; a button
  // beside it.
  Control& open_form(const Record& field_props) {
    Record field{{"text", bind_two_way("form.text")},
                 {"request_focus", bind("form.want")},
                 {"native_confirm_button_text", tr("send")},
                 {"native_return_key_type", ReturnKeyType.SEND}};
    field.merge(field_props);
    return open({DBJavaScriptContext({{"name", "form"}, {"model_name", "form"}}),
                 control()({{"name", "field"},
                            placed(0, 0, 200, 40),
                            kind_root("InputSwitch")({{"enabled", bind("form.on")}}),
                            TextField(field)}),
                 probe("other", 250, 0, 100, 40)});
  }

  void focus() {
    client.data().view_model("form").set("want", true);
    settle();
  }

  // The keyboard's changes as the client heard them: "shown field Send SEND hide 0,180,400,120",
  // "hidden".
  std::vector<std::string> told() {
    std::vector<std::string> out;
    for (const KeyboardRecord& r : client.keyboards()) {
      const KeyboardOut& k = r.keyboard;
      // A hidden record gives one bare word, so its other fields take no part in the comparison.
      if (!k.shown) {
        out.push_back("hidden");
        continue;
      }
      std::string line = "shown " + k.field + " " + k.confirm_label + " " + k.return_key +
                         (k.hide_on_confirm ? " hide " : " keep ");
      for (double v : {k.origin.x, k.origin.y, k.size.x, k.size.y}) line += format_number(v) + ",";
      line.pop_back();
      out.push_back(line);
    }
    // Without this the next call would return the same changes again.
    client.clear_records();
    return out;
  }
};

class DesktopKeyboard : public InputKeyboard {
 protected:
  // The platform goes through the base constructor, so the rest of the set-up is the same and a
  // different result can only come from the platform.
  DesktopKeyboard() : InputKeyboard(Value(DevicePlatform.WINDOWS)) {}
};

TEST_F(InputKeyboard, ComesUpWithTheFocusedFieldsSettingsAndGoesWithTheFocus) {
  open_form({});
  EXPECT_EQ(told(), std::vector<std::string>{});
  focus();
  // The keyboard is 0.4 of 300, or 120 points high, so its top is at 300 - 120 = 180 and it spans
  // the full width of 400.
  EXPECT_EQ(told(), std::vector<std::string>{"shown root/field Send SEND keep 0,180,400,120"});
  const input::KeyboardReport k = input::on_screen_keyboard(rt());
  EXPECT_EQ(k.field, &find("field"));
  EXPECT_EQ(k.rect, (Rect{0, 180, 400, 120}));
  // Its input switched off, the field takes no typing: no keyboard.
  client.data().view_model("form").set("on", false);
  settle();
  EXPECT_EQ(told(), std::vector<std::string>{"hidden"});
  // `want` has stayed true throughout, so switching the input back on is enough to raise the
  // keyboard again; no new request for focus is made.
  client.data().view_model("form").set("on", true);
  settle();
  EXPECT_EQ(told().size(), 1u);
  // Closed while the keyboard is up: it has to go with its field, and the report must not keep a
  // pointer to a control that is gone.
  client.close(*client.flow().top_level().front());
  settle();
  EXPECT_EQ(told(), std::vector<std::string>{"hidden"});
  EXPECT_EQ(input::on_screen_keyboard(rt()).field, nullptr);
}

TEST_F(InputKeyboard, AConfirmHidesItWhenAskedUntilTheFieldIsPressedAgain) {
  struct Case {
    const char* what;
    bool hide;
    std::vector<std::string> after_confirm;
  };
  const Case cases[] = {
      {"hides on confirm", true, {"hidden"}},
      {"stays on confirm", false, {}},
  };
  for (const Case& c : cases) {
    // The case before left this true, and a form opened that way would ask for focus before
    // focus() is called.
    client.data().view_model("form").set("want", false);
    Control& screen = open_form({{"native_hide_on_confirm", c.hide}});
    focus();
    // Drops the "shown" line, so the next read holds only what the confirm caused.
    told();
    input::confirm_text(rt(), find("field"));
    settle();
    EXPECT_EQ(told(), c.after_confirm) << c.what;
    // The tap lands on the field. If the confirm hid the keyboard, this raises it again and makes
    // one record; if it stayed up, nothing changes and there is none.
    tap(100, 20);
    EXPECT_EQ(input::on_screen_keyboard(rt()).field, &find("field")) << c.what;
    EXPECT_EQ(told().size(), c.hide ? 1u : 0u) << c.what;
    client.close(screen);
    settle();
    told();
  }
}

TEST_F(InputKeyboard, APressOnAFieldTakesTheFocus) {
  open_form({});
  EXPECT_EQ(input::text_field_report(rt(), find("field"))->focused, false);
  // `want` is false here, so the focus comes from the press itself and not from the binding.
  tap(100, 20);
  EXPECT_TRUE(input::text_field_report(rt(), find("field"))->focused);
  EXPECT_EQ(told().size(), 1u);
  // A field taking no input takes no focus either.
  client.data().view_model("form").set("on", false);
  settle();
  // Switching the input off also hides the keyboard. That change is read away here so that it is
  // not taken for an effect of the tap.
  told();
  tap(100, 20);
  EXPECT_EQ(told(), std::vector<std::string>{});
}

TEST_F(DesktopKeyboard, NeverShowsOffATouchPlatform) {
  open_form({});
  focus();
  EXPECT_TRUE(input::text_field_report(rt(), find("field"))->focused);
  EXPECT_EQ(told(), std::vector<std::string>{});
  EXPECT_EQ(input::on_screen_keyboard(rt()).field, nullptr);
}

// The keyboard covers y 180 to 300 of the 300-point screen.
TEST_F(InputKeyboard, AvoidingControlsKeepClearOfItAndComeBackWhenItGoes) {
  struct Case {
    const char* what;
    Rect at;    // where the avoiding control is laid out
    Rect kept;  // where it stands while the keyboard shows
  };
  // With the keyboard's top at 180, the first pane runs from 60 to 300 and is cut to 180 - 60 =
  // 120 high. The second starts at 200, so it keeps its height of 60 and moves up to 180 - 60 =
  // 120. The third ends at 160 and needs no change.
  const Case cases[] = {
      {"reaching below the keyboard's top: cut there", {0, 60, 400, 240}, {0, 60, 400, 120}},
      {"wholly below it: moved up onto it", {50, 200, 100, 60}, {50, 120, 100, 60}},
      {"above it: untouched", {0, 60, 400, 100}, {0, 60, 400, 100}},
  };
  for (const Case& c : cases) {
    client.data().view_model("form").set("want", false);
    Control& screen = open({
        DBJavaScriptContext({{"name", "form"}, {"model_name", "form"}}),
        control()({{"name", "field"},
                   placed(0, 0, 200, 40),
                   TextField({{"text", bind_two_way("form.text")},
                              {"request_focus", bind("form.want")}})}),
        control()({{"name", "pane"},
                   placed(c.at.x, c.at.y, c.at.w, c.at.h),
                   KeyboardAvoidance(),
                   control()({{"name", "bottom_bar"},
                              Size({{"hfill", 1}, {"vfixed", 20}}),
                              Anchor({{"bottom", 0}})})}),
    });
    // Looks the control up and reads its rectangle anew on each call, so the same name gives its
    // place before, during and after the keyboard.
    const auto rect = [&](const char* name) { return scene.rect(find(name)).value_or(Rect{}); };
    EXPECT_EQ(rect("pane"), c.at) << c.what;
    focus();
    EXPECT_EQ(rect("pane"), c.kept) << c.what;
    // What it holds is laid out in what is left.
    EXPECT_EQ(rect("bottom_bar").bottom(), c.kept.bottom()) << c.what;
    // The request is withdrawn before the blur, so nothing still asks for focus when the field
    // loses it.
    client.data().view_model("form").set("want", false);
    blur(rt(), find("field"));
    settle();
    EXPECT_EQ(rect("pane"), c.at) << c.what;
    client.close(screen);
    settle();
  }
}

}  // namespace
}  // namespace ui::input_test
