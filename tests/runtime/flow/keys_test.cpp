/*
 * Follows a key press from the client to the one control that answers it. Screens are built with
 * focus, back handlers, shortcuts, input switches and modal blockers, a key is pressed, and the
 * records sent show who took it; handlers therefore carry different event names. Three things
 * decide the receiver: which control has the focus, whether it and its ancestors are shown and
 * switched on, and whether a blocker lies above. Changes to bound data need a `step` before the
 * next key sees them.
 */
#include "runtime/flow/keys.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/events.hpp"
#include "client_ext/ui/stdlib/flow.hpp"
#include "client_ext/ui/stdlib/focus.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "runtime/flow/focus.hpp"
#include "runtime/values/enums.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LiveKeys = FlowTest;

// A screen with a back handler taking the focus automatically, and a mountpoint for dialogs.
Node lobby(const Record& back) {
  // The mountpoint is called `dialogs`, which is the name the tests pass to `inject`;
  // `dialog_holder` is just the control carrying it.
  return control()({{"name", "lobby"},
                    vm_in_scope(),
                    Focus({{"auto_focus", true}}),
                    EmitBackFlowEvent(back),
                    flow_view_holder({{"name", "dialogs"}})({{"name", "dialog_holder"}})});
}

// Sends `close_dialog`, a name the lobby never gets in these tests, so the log tells which of the
// two took a key.
Node dialog(const Value& visible = Value()) {
  return control()({{"name", "dialog"},
                    vm_in_scope(),
                    Visibility({{"visible", visible}}),
                    Focus({{"auto_focus", true}}),
                    EmitBackFlowEvent({{"name", "close_dialog"}})});
}

// `props` goes whole into the lobby's back handler, and `sent` is the single line that one press
// of `key` must give.
struct BackCase {
  const char* label;
  Record props;
  EnumValue key;
  const char* sent;
};

// Home has a parent state here, yet the event goes to Home alone, the state the screen was opened
// in. Data counts as given even when it is false, and bound data is printed as its value, "shop".
TEST_F(LiveKeys, EscAndBackEndInOneEventToTheOwnerWithDataOnlyWhenGiven) {
  const std::vector<BackCase> cases = {
      {"esc without data", {{"name", "back"}}, KeyCode.ESCAPE, "flow back>owner[Home]"},
      {"device back without data", {{"name", "back"}}, KeyCode.BACK, "flow back>owner[Home]"},
      {"esc with data",
       {{"name", "back"}, {"data", "from_menu"}},
       KeyCode.ESCAPE,
       "flow back>owner[Home] data=\"from_menu\""},
      {"false data is data",
       {{"name", "back"}, {"data", false}},
       KeyCode.BACK,
       "flow back>owner[Home] data=false"},
      {"bound data",
       {{"name", "back"}, {"data", bind("vm.tab")}},
       KeyCode.ESCAPE,
       "flow back>owner[Home] data=\"shop\""},
  };
  for (const BackCase& tc : cases) {
    Client fresh;
    add_view_in_scope(fresh.runtime());
    fresh.data().view_model("test_view").set("tab", "shop");
    fresh.flow().add_state("Lobby");
    fresh.flow().add_state("Home", "Lobby");
    fresh.open(lobby(tc.props), "tests.flow.lobby", "Home");
    EXPECT_TRUE(fresh.press_key(tc.key)) << tc.label;
    ASSERT_EQ(fresh.sent().size(), 1u) << tc.label;
    EXPECT_EQ(describe(fresh.sent()[0]), tc.sent) << tc.label;
  }
}

// The false results mean that nobody took the key. Letting go of Esc without a press sends nothing
// either, so the handler acts on the press.
TEST_F(LiveKeys, OtherKeysAndReleasesSendNothing) {
  client.open(lobby({{"name", "back"}}), "tests.flow.lobby", "Home");
  EXPECT_FALSE(client.press_key(KeyCode.TAB));
  EXPECT_FALSE(client.key(KeyCode.ESCAPE, false));
  EXPECT_TRUE(client.flow_events().empty());
}

// The back handler raises `OnBackEvent` on its control, and other emitters may listen to that
// name. The handler's own flow event comes first and the sound after it.
TEST_F(LiveKeys, EmittersOnTheBackTriggerOfTheSameControlFireAfterTheHandlerInOrder) {
  open_with({Focus({{"auto_focus", true}}), EmitBackFlowEvent({{"name", "close_dialog"}}),
             EmitSoundEvent({{"trigger", "OnBackEvent"}, {"name", "close"}})});
  client.press_key(KeyCode.ESCAPE);
  EXPECT_EQ(sent(), (std::vector<std::string>{"flow close_dialog>owner[Home]", "sound close"}));
}

// Same handler, but the control has no `Focus`, so the key never gets to it and is reported as not
// taken.
TEST_F(LiveKeys, WithoutFocusABackHandlerGetsNoKeys) {
  open_with({EmitBackFlowEvent({{"name", "back"}})});
  EXPECT_FALSE(client.press_key(KeyCode.ESCAPE));
  EXPECT_TRUE(client.flow_events().empty());
}

// Focus and key receiver can differ. The banner is opened last and holds the focus, but it has
// nothing that takes keys, so `key_receiver` still gives the lobby and Esc sends the lobby's
// event.
TEST_F(LiveKeys, AFocusedControlThatTakesNoKeysDoesNotStealThem) {
  Control& lobby_screen = client.open(lobby({{"name", "back"}}), "tests.flow.lobby", "Home");
  client.inject(control()({{"name", "banner"}, Focus({{"auto_focus", true}})}), "tests.flow.banner",
                "dialogs", "Home");
  EXPECT_EQ(client.focused()->name(), "banner");
  EXPECT_EQ(key_receiver(client.runtime()), &lobby_screen);
  client.press_key(KeyCode.ESCAPE);
  EXPECT_EQ(sent(), std::vector<std::string>{"flow back>owner[Home]"});
}

// Four presses walk the focus back and forth: dialog shown, dialog hidden, dialog shown again,
// dialog closed. The expected lines alternate between `close_dialog` and the lobby's event, one
// per press, which also shows that a key never reaches both.
TEST_F(LiveKeys, OneKeyReachesTheLatestFocusAndFocusReturnsWhenItHidesOrGoes) {
  vm().set("dialog_shown", true);
  client.flow().add_state("Home");
  client.flow().add_state("Dialog", "Home");
  client.open(lobby({{"name", "lobby.exit_game_dialog"}}), "tests.flow.lobby", "Home");
  Control& d =
      client.inject(dialog(bind("vm.dialog_shown")), "tests.flow.dialog", "dialogs", "Dialog");

  client.press_key(KeyCode.ESCAPE);
  vm().set("dialog_shown", false);
  // The hidden state reaches the focus only with a step; the next press must then go to the lobby.
  client.step(0.016);
  client.press_key(KeyCode.ESCAPE);
  vm().set("dialog_shown", true);  // shown again: auto focus takes the focus back
  client.step(0.016);
  client.press_key(KeyCode.BACK);
  // Closing needs no step here: the very next key goes to the lobby.
  client.close(d);
  client.press_key(KeyCode.BACK);
  EXPECT_EQ(sent(),
            (std::vector<std::string>{
                "flow close_dialog>owner[Dialog]", "flow lobby.exit_game_dialog>owner[Home]",
                "flow close_dialog>owner[Dialog]", "flow lobby.exit_game_dialog>owner[Home]"}));
}

// The panel is hidden, not the control holding the focus. Visibility counts along the whole chain
// of ancestors, so the focus must leave `inner` all the same.
TEST_F(LiveKeys, HidingAnAncestorHidesTheFocusHolder) {
  vm().set("panel", true);
  Control& screen =
      client.open(control()({{"name", "root"},
                             vm_in_scope(),
                             Focus({{"auto_focus", true}}),
                             EmitBackFlowEvent({{"name", "outer"}}),
                             control()({{"name", "panel"},
                                        Visibility({{"visible", bind("vm.panel")}}),
                                        control()({{"name", "inner"},
                                                   Focus({{"auto_focus", true}}),
                                                   EmitBackFlowEvent({{"name", "inner"}})})})}),
                  "tests.flow.nested", "Home");
  // The root is ready after its children, so it took the focus last.
  EXPECT_EQ(client.focused(), &screen);
  Control& inner = *screen.child("panel")->child("inner");
  // Moves the focus inwards by hand, as the automatic focus ended on the root.
  EXPECT_TRUE(request_focus(client.runtime(), inner));
  EXPECT_EQ(client.focused(), &inner);
  vm().set("panel", false);
  client.step(0.016);
  // The focus falls back to the screen that held it before, and a hidden control can't ask for it:
  // the next request returns false.
  EXPECT_EQ(client.focused(), &screen);
  EXPECT_FALSE(request_focus(client.runtime(), inner));
}

// Both flags start false, so the field leaves the focus with the screen at first, and `field` has
// no automatic focus of its own.
TEST_F(LiveKeys, RequestFocusAndBlurFollowTheirBindings) {
  vm().set("want", false);
  vm().set("drop", false);
  Control& screen =
      client.open(control()({{"name", "root"},
                             vm_in_scope(),
                             Focus({{"auto_focus", true}}),
                             control()({{"name", "field"},
                                        Focus({{"request_focus", bind("vm.want")},
                                               {"request_blur", bind("vm.drop")}})})}),
                  "tests.flow.form", "Home");
  Control& field = *screen.child("field");
  EXPECT_EQ(client.focused(), &screen);
  vm().set("want", true);
  client.step(0.016);
  EXPECT_EQ(client.focused(), &field);
  // `want` is still true at this point, yet the focus goes back to the screen. A request therefore
  // acts when its binding turns true and doesn't hold the focus for as long as it stays so.
  vm().set("drop", true);
  client.step(0.016);
  EXPECT_EQ(client.focused(), &screen);
}

// Here the focus stays on the screen while the handler sits on a control deep inside it. The two
// send to different targets, `owner` for the inner handler and `default` for the screen's
// shortcut, so the log shows who answered. Once the inner one is switched off or hidden, the
// screen's shortcut takes over.
TEST_F(LiveKeys, AShownBackHandlerInsideTheFocusedScreenTakesItsKeyAlone) {
  // The screen's own Esc goes nowhere in particular; the button inside sends to the owner.
  vm().set("button", true);
  vm().set("button_on", true);
  client.open(
      control()(
          {{"name", "hud"},
           vm_in_scope(),
           Focus({{"auto_focus", true}}),
           kind_root("KeyboardShortcut")({{"key", KeyCode.ESCAPE}, {"on_press", "OnHudBack"}}),
           EmitFlowEvent({{"trigger", "OnHudBack"}, {"name", "hud.back"}}),
           control()({{"name", "group"},
                      Visibility({{"visible", bind("vm.button")}}),
                      control()({{"name", "service"},
                                 kind_root("InputSwitch")({{"enabled", bind("vm.button_on")}}),
                                 EmitBackFlowEvent({{"name", "service"}})})})}),
      "tests.flow.hud", "Home");
  // Clears the records first, so that each call returns just the lines of its own press.
  const auto esc = [&] {
    client.clear_records();
    client.press_key(KeyCode.ESCAPE);
    return sent();
  };
  EXPECT_EQ(esc(), std::vector<std::string>{"flow service>owner[Home]"});
  // Other keys still reach the screen, which has no use for them.
  EXPECT_FALSE(client.press_key(KeyCode.TAB));
  // Switches off the inner handler while leaving it visible.
  vm().set("button_on", false);
  client.step(0.016);
  EXPECT_EQ(esc(), std::vector<std::string>{"flow hud.back>default[Home]"});
  // Turns the switch on again before hiding the group, so that the hidden ancestor alone accounts
  // for the second fallback.
  vm().set("button_on", true);
  vm().set("button", false);
  client.step(0.016);
  EXPECT_EQ(esc(), std::vector<std::string>{"flow hud.back>default[Home]"});
}

// `enabled` is a plain flag or a binding to the model's flag. `on_ancestor` puts the switch on the
// dialog around the focused control instead of on the control itself.
struct SwitchCase {
  const char* label;
  Value enabled;
  bool on_ancestor;
  // What one Esc sends while the model's flag is true, then after it turns false.
  std::vector<std::string> sent_while_true;
  // Equal to the list above for rows with a plain flag, since the model doesn't touch those.
  std::vector<std::string> sent_while_false;
};

// The lobby beneath has a back handler too. An empty list therefore says two things: the
// switched-off receiver raised nothing, and the key did not fall through to the lobby, which would
// have shown as "flow back>owner[Home]".
TEST_F(LiveKeys, ASwitchedOffReceiverRaisesNothingAndSwallowsTheKey) {
  const std::vector<std::string> closes = {"flow close_dialog>owner[Dialog]"};
  const std::vector<SwitchCase> cases = {
      {"switch on", true, false, closes, closes},
      {"switch off", false, false, {}, {}},
      {"ancestor switched off", false, true, {}, {}},
      {"bound switch turning off", bind("vm.enabled"), false, closes, {}},
      {"bound ancestor switch turning off", bind("vm.enabled"), true, closes, {}},
  };
  for (const SwitchCase& tc : cases) {
    Client fresh;
    add_view_in_scope(fresh.runtime());
    DataTree& model = fresh.data().view_model("test_view");
    model.set("enabled", true);
    fresh.flow().add_state("Home");
    fresh.flow().add_state("Dialog", "Home");
    fresh.open(lobby({{"name", "back"}}), "tests.flow.lobby", "Home");
    // Built once per row and placed in exactly one of two spots, on the holder or on the dialog;
    // the other spot gets an absent value.
    const Value input_switch = kind_root("InputSwitch")({{"enabled", tc.enabled}});
    Node holder = control()({{"name", "holder"},
                             Focus({{"auto_focus", true}}),
                             EmitBackFlowEvent({{"name", "close_dialog"}}),
                             tc.on_ancestor ? Value() : input_switch});
    fresh.inject(
        control()(
            {{"name", "dialog"}, vm_in_scope(), tc.on_ancestor ? input_switch : Value(), holder}),
        "tests.flow.dialog", "dialogs", "Dialog");
    // Guards the setup: being switched off must not keep the holder from taking the focus, or an
    // empty result would prove nothing about the switch.
    ASSERT_EQ(fresh.focused()->name(), "holder") << tc.label;

    const auto esc = [&] {
      std::vector<std::string> out;
      // Remembers how many records there were, so only those of this press are returned and
      // earlier ones may stay.
      const std::size_t before = fresh.sent().size();
      fresh.press_key(KeyCode.ESCAPE);
      for (std::size_t i = before; i < fresh.sent().size(); ++i)
        out.push_back(describe(fresh.sent()[i]));
      return out;
    };
    EXPECT_EQ(esc(), tc.sent_while_true) << tc.label;
    model.set("enabled", false);
    // Lets the bound switch follow the model before Esc is pressed again.
    fresh.step(0.016);
    EXPECT_EQ(esc(), tc.sent_while_false) << tc.label;
  }
}

// Three flags make up a row: where the blocking screen is placed, whether it can answer the key,
// and whether it is shown. `sent` is the result of one key press, although the test presses two.
struct BlockerCase {
  const char* label;
  bool injected;      // into the lobby's mountpoint, else a top-level screen of its own
  bool with_handler;  // the blocking screen has a back handler of its own
  bool shown;         // the blocking screen is shown
  std::vector<std::string> sent;
};

// A blocker cuts off what lies beneath it, whether it is mounted inside the lobby or opened as a
// screen of its own. If it has no handler the key is lost, not passed down; if it is hidden, the
// lobby answers as if it weren't there.
TEST_F(LiveKeys, KeysReachNoReceiverThatAModalBlockerCovers) {
  const std::vector<std::string> lobby_back = {"flow back>owner[Home]"};
  const std::vector<std::string> closes = {"flow close_dialog>owner[Dialog]"};
  const std::vector<BlockerCase> cases = {
      {"a dialog that cannot be closed swallows the key", true, false, true, {}},
      {"a loading screen over the lobby swallows it", false, false, true, {}},
      {"a dialog's own handler takes it", true, true, true, closes},
      {"the top screen's own handler takes it", false, true, true, closes},
      {"a hidden blocker covers nothing", true, false, false, lobby_back},
  };
  for (const BlockerCase& tc : cases) {
    Client fresh;
    add_view_in_scope(fresh.runtime());
    fresh.flow().add_state("Home");
    fresh.flow().add_state("Dialog", "Home");
    Control& home = fresh.open(lobby({{"name", "back"}}), "tests.flow.lobby", "Home");
    // The handler is a child of the blocking screen, so a blocker must leave controls inside its
    // own screen reachable.
    const Node handler = control()({{"name", "dialog_keys"},
                                    Focus({{"auto_focus", true}}),
                                    EmitBackFlowEvent({{"name", "close_dialog"}})});
    // Visibility sits on the same control as the blocker, which is how a row can hide both
    // together.
    const Node blocking = control()({{"name", "blocking"},
                                     vm_in_scope(),
                                     Visibility({{"visible", tc.shown}}),
                                     kind_root("ModalInputBlocker")(),
                                     tc.with_handler ? Value(handler) : Value()});
    if (tc.injected)
      fresh.inject(blocking, "tests.flow.blocking", "dialogs", "Dialog");
    else
      fresh.open(blocking, "tests.flow.blocking", "Dialog");
    // The lobby taking the focus again changes nothing: it lies beneath the blocker.
    request_focus(fresh.runtime(), home);
    fresh.press_key(KeyCode.ESCAPE);
    fresh.press_key(KeyCode.BACK);
    std::vector<std::string> sent;
    for (const SentRecord& r : fresh.sent()) sent.push_back(describe(r));
    // Two keys are pressed, Esc and then Back, so the row's list is taken twice. One
    // `close_dialog` line becomes two, and an empty list stays empty.
    std::vector<std::string> want = tc.sent;
    want.insert(want.end(), tc.sent.begin(), tc.sent.end());  // once per key
    EXPECT_EQ(sent, want) << tc.label;
  }
}

// The flags describe two controls of a fixed chain: screen, dialog, panel, field. The screen and
// the panel are the same in every row.
struct ClimbCase {
  const char* label;
  bool field_esc;      // the focused field has an Esc shortcut of its own
  bool field_off;      // the field's own input switch is off
  bool dialog_esc;     // the dialog around it has one
  bool dialog_blocks;  // the dialog carries a modal input blocker
  bool dialog_off;     // the dialog's input switch is off
  EnumValue key;
  std::vector<std::string> sent;
};

// A focused control without a shortcut for the key hands it up to the first ancestor with one,
// and no further.
TEST_F(LiveKeys, AKeyTheFocusedControlLacksGoesUpToTheFirstAncestorWithAShortcut) {
  // The three handlers differ in name but share the owner state, so the name alone tells where the
  // climb ended.
  const std::vector<std::string> dialog_back = {"flow dialog.back>owner[Home]"};
  const std::vector<std::string> screen_back = {"flow screen.back>owner[Home]"};
  // Rows to compare: without a shortcut on the dialog Esc climbs to the screen, but adding a modal
  // blocker to that dialog stops it there with nothing sent. A switch turned off also acts
  // differently by place: on the field, its own Esc is passed over and the dialog answers; on the
  // dialog, the key is swallowed and the screen gets nothing.
  const std::vector<ClimbCase> cases = {
      {"the dialog takes the field's Esc", false, false, true, false, false, KeyCode.ESCAPE,
       dialog_back},
      {"the field's own Esc is the only one",
       true,
       false,
       true,
       false,
       false,
       KeyCode.ESCAPE,
       {"flow field.back>owner[Home]"}},
      {"past a dialog without one, up to the screen", false, false, false, false, false,
       KeyCode.ESCAPE, screen_back},
      {"the nearer of two wins", false, false, true, false, false, KeyCode.BACK, dialog_back},
      {"a modal dialog without one keeps it", false, false, false, true, false, KeyCode.ESCAPE, {}},
      {"a modal dialog with one takes it", false, false, true, true, false, KeyCode.ESCAPE,
       dialog_back},
      {"a switched-off dialog swallows it", false, false, true, false, true, KeyCode.ESCAPE, {}},
      {"a field taking no input still hands it up", false, true, true, false, false, KeyCode.ESCAPE,
       dialog_back},
      {"the panel between takes its own key",
       false,
       false,
       true,
       false,
       false,
       KeyCode.TAB,
       {"flow panel.tab>owner[Home]"}},
      {"a key nobody has goes nowhere", false, false, true, false, false, KeyCode.SPACE, {}},
  };
  for (const ClimbCase& tc : cases) {
    Client fresh;
    add_view_in_scope(fresh.runtime());
    fresh.flow().add_state("Home");
    // One switched-off input switch serves both the field and the dialog; a row without it puts an
    // absent value in its place.
    const Value off = kind_root("InputSwitch")({{"enabled", false}});
    // The field takes keyboard input in every row, while its Esc handler and its switch vary.
    const Node field =
        control()({{"name", "field"},
                   Focus({{"auto_focus", true}}),
                   kind_root("KeyboardInput")(),
                   tc.field_off ? off : Value(),
                   tc.field_esc ? Value(EmitBackFlowEvent({{"name", "field.back"}})) : Value()});
    // Sits between field and dialog with a shortcut for Tab alone. Esc and Back must pass it by,
    // so a control with some shortcut doesn't stop a key that it has none for.
    const Node panel = control()(
        {{"name", "panel"},
         kind_root("KeyboardShortcut")({{"key", KeyCode.TAB}, {"on_press", "OnPanelTab"}}),
         EmitFlowEventToSelf({{"trigger", "OnPanelTab"}, {"name", "panel.tab"}}),
         field});
    const Node dialog =
        control()({{"name", "dialog"},
                   tc.dialog_blocks ? Value(kind_root("ModalInputBlocker")()) : Value(),
                   tc.dialog_off ? off : Value(),
                   tc.dialog_esc ? Value(EmitBackFlowEvent({{"name", "dialog.back"}})) : Value(),
                   panel});
    // The screen has a back handler but no `Focus`, so here only the climb from the field can
    // bring it a key.
    fresh.open(control()({{"name", "screen"},
                          vm_in_scope(),
                          EmitBackFlowEvent({{"name", "screen.back"}}),
                          dialog}),
               "tests.flow.climb", "Home");
    // The climb must start at the field; with the focus elsewhere the rows would test something
    // else.
    ASSERT_EQ(fresh.focused()->name(), "field") << tc.label;
    fresh.press_key(tc.key);
    std::vector<std::string> sent;
    for (const SentRecord& r : fresh.sent()) sent.push_back(describe(r));
    EXPECT_EQ(sent, tc.sent) << tc.label;
  }
}

// The holder's shortcut names an event for the release only, and the focused field inside it has
// no shortcut. The press must still be taken by the holder, silently, so that the release finds
// its way to the same control.
TEST_F(LiveKeys, AnAncestorThatTookAPressTakesItsRelease) {
  open_with({control()(
      {{"name", "holder"},
       kind_root("KeyboardShortcut")({{"key", KeyCode.SPACE}, {"on_release", "OnHolderUp"}}),
       EmitFlowEventToSelf({{"trigger", "OnHolderUp"}, {"name", "holder.up"}}),
       control()(
           {{"name", "field"}, Focus({{"auto_focus", true}}), kind_root("KeyboardInput")()})})});
  client.key(KeyCode.SPACE, true);
  // An empty list here shows that the press alone sends nothing.
  EXPECT_EQ(sent(), std::vector<std::string>{});
  client.key(KeyCode.SPACE, false);
  EXPECT_EQ(sent(), std::vector<std::string>{"flow holder.up>owner[Home]"});
}

// A plain `TEST`, as the lookup needs no client. "Esc" and "escape" give the same code, so a short
// name and a member name both work, in different letter cases. An unknown name such as "F13", or
// empty text, gives no code.
TEST(LiveKeyNames, ScriptNamesAndMemberNamesMapToKeyCodes) {
  const std::vector<std::pair<const char*, std::optional<EnumValue>>> cases = {
      {"Esc", KeyCode.ESCAPE}, {"escape", KeyCode.ESCAPE}, {"Back", KeyCode.BACK},
      {"Tab", KeyCode.TAB},    {"Enter", KeyCode.ENTER},   {"KP_Plus", KeyCode.KP_PLUS},
      {"F13", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(key_code(name), code) << name;
}

}  // namespace
}  // namespace ui::testing
