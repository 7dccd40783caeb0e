// The battle menu: which buttons show for players and developers, what each sends, and the
// frame's own ways out.
#include "client_ext/ui/battle/menu/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/menu/button.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::sound_line;

// shown_buttons() reports names in this order, so the expected lists below must keep it too. A
// button missing from this array goes unnoticed by the visibility test, even when it shows.
constexpr const char* kButtons[] = {"switch_team_button", "settings_button", "skip_tutorial_button",
                                    "leave_button", "return_button"};

// Opens the dialog in a session of its own. The developer flag, the tutorial state and the
// translations are written first, so the dialog finds them from its first evaluation. Without a
// second argument the tutorial state is a null Value, which stands for no tutorial.
struct Menu {
  explicit Menu(bool developer, const Value& tutorial_state = Value()) {
    s.set("worlds.BattleWorld.HudConfigSingleComponent.show_dev_buttons", developer);
    s.set("worlds.BattleWorld.BattleTutorialSingleComponent.tutorial_state", tutorial_state);
    // Each translation is its key behind "tr:", so a test can tell a translated text
    // ("tr:common_settings") from one written into the dialog ("Switch team").
    for (const char* key : {"common_settings", "skip_tutorial_button",
                            "button_battle_menu_leave_battle", "return_to_battle"})
      s.set(std::string("translations.") + key, Value(std::string("tr:") + key));
    shared_test::open_dialog(s, battle::menu::DIALOG_KEY, "Battle");
  }
  std::vector<std::string> shown_buttons() {
    std::vector<std::string> out;
    // Visibility is asked of the control itself, so a button that does not show is expected to be
    // hidden, not absent from the tree.
    for (const char* b : kButtons)
      if (s.get(b).visible()) out.push_back(b);
    return out;
  }
  Session s;
};

// The tagged form parses to an enum value. The plain string "IN_PROGRESS" is a different value,
// and one case below relies on that to keep the skip button hidden.
Value in_progress() {
  return parse_json(R"({"$enum": "BattleTutorialState.IN_PROGRESS"})");
}

TEST(BattleMenu, DeveloperButtonsShowForDevelopersTheSkipOnlyInATutorialInProgress) {
  struct Case {
    const char* label;
    bool developer;
    Value state;
    std::vector<std::string> buttons;
  };
  const std::vector<std::string> player{"settings_button", "return_button"};
  const std::vector<std::string> developer{"switch_team_button", "settings_button", "leave_button",
                                           "return_button"};
  // The two inputs are crossed: a tutorial in progress adds nothing for a player, and a developer
  // gets the skip button for that one state, not for null, FINISHED or the bare string.
  const Case cases[] = {
      {"a player", false, Value(), player},
      {"a player in a tutorial in progress", false, in_progress(), player},
      {"a developer outside a tutorial", true, Value(), developer},
      {"a developer after the tutorial", true,
       parse_json(R"({"$enum": "BattleTutorialState.FINISHED"})"), developer},
      {"the state's name is not the state", true, Value("IN_PROGRESS"), developer},
      {"a developer in a tutorial in progress",
       true,
       in_progress(),
       {"switch_team_button", "settings_button", "skip_tutorial_button", "leave_button",
        "return_button"}},
  };
  for (const Case& c : cases) {
    Menu m(c.developer, c.state);
    EXPECT_EQ(m.shown_buttons(), c.buttons) << c.label;
  }
}

TEST(BattleMenu, EachButtonSendsItsActionAndEventToTheDefaultTarget) {
  const std::string click = sound_line("click");
  const std::string close_default = flow_line("close_dialog", "default", "Battle");
  struct Case {
    const char* button;
    std::vector<std::string> lines;
  };
  // The lists are in sending order: the click sound, then the world action if there is one, then
  // the flow event. Switching team also closes the dialog, while skipping the tutorial sends no
  // close event.
  const Case cases[] = {
      {"switch_team_button",
       {click,
        R"({"world_action":{"world":"BattleWorld","action":"switch_team","process_once":true}})",
        close_default}},
      {"settings_button", {click, flow_line("menu.options", "default", "Battle")}},
      {"skip_tutorial_button",
       {click,
        R"({"world_action":{"world":"BattleWorld","action":"battle_tutorial_skip","process_once":true}})"}},
      {"leave_button", {click, flow_line("menu.leave", "default", "Battle")}},
      {"return_button", {click, close_default}},
  };
  for (const Case& c : cases) {
    // Of the combinations tested above, only a developer in a tutorial in progress sees all five
    // buttons, so this setup lets every one be clicked. A new menu per case keeps one click's
    // lines out of the next.
    Menu m(true, in_progress());
    m.s.click(c.button);
    EXPECT_EQ(sent(m.s), c.lines) << c.button;
  }
}

TEST(BattleMenu, TheFramesWaysOutAskTheOwnerToClose) {
  // The frame addresses its close event to "owner", whereas the return button sends the same event
  // to "default".
  const std::string close_owner = flow_line("close_dialog", "owner", "Battle");
  {
    Menu m(false);
    // A click near the screen's top left corner, on no named control. Here the close event comes
    // before the sound, the reverse of the buttons' order.
    m.s.click(Vec2{20, 20});
    EXPECT_EQ(sent(m.s), (std::vector<std::string>{close_owner, sound_line("close")}));
  }
  {
    Menu m(false);
    m.s.click("close_btn");
    EXPECT_EQ(sent(m.s), (std::vector<std::string>{close_owner, sound_line("close")}));
  }
  Menu m(false);
  // Esc closes without a sound, so the list holds the flow event alone.
  m.s.key("Esc");
  EXPECT_EQ(sent(m.s), std::vector<std::string>{close_owner});
}

TEST(BattleMenu, TitleAndTextsAsWrittenOrTranslated) {
  // The switch team button shows for developers only, hence the developer menu.
  Menu m(true, in_progress());
  EXPECT_EQ(shared_test::shown_text(m.s, "upperbar/title"), Value("BATTLE MENU"));
  EXPECT_EQ(shared_test::shown_text(m.s, "switch_team_button/label"), Value("Switch team"));
  EXPECT_EQ(shared_test::shown_text(m.s, "settings_button/label"), Value("tr:common_settings"));
  EXPECT_EQ(shared_test::shown_text(m.s, "return_button/label"), Value("tr:return_to_battle"));
}

TEST(BattleMenu, HalfTheScreenWideWithButtonsAtFourFifthsOfTheColumn) {
  Menu m(false);
  shared_test::Laid laid(m.s);
  const layout::Rect body = laid.must("notification_window");
  const layout::Rect box = laid.must("box");
  const layout::Rect button = laid.must("settings_button");
  // Half of a 1280-point-wide screen.
  EXPECT_DOUBLE_EQ(body.w, 640);
  EXPECT_DOUBLE_EQ(button.h, 50);
  // The width is a product with 0.8, which has no exact binary form, so it is compared with a
  // tolerance.
  EXPECT_NEAR(button.w, 0.8 * box.w, 1e-9);
  EXPECT_NEAR(button.x + button.w / 2, box.x + box.w / 2, 1e-9);
}

// Builds the button outside the dialog, once with every property and once with just a text, to
// separate what is passed on from what is default.
TEST(MenuButton, SendsWhatItIsGivenAndPlaysItsSound) {
  Session s;
  s.client().flow().add_state("Battle");
  s.client().open(
      control()({
          {"name", "screen"},
          Anchor({{"fill", 0}}),
          vbox()({
              Size({{"fill", 1}}),
              battle::menu::menu_button({{"text", "Both"},
                                         {"sound_event_name", "play"},
                                         {"action_name", "jump"},
                                         {"action_digital_value", 2},
                                         {"action_analog_value", 0.5},
                                         {"flow_event_name", "jumped"}})({{"name", "both"}}),
              battle::menu::menu_button({{"text", "Nothing"}})({{"name", "nothing"}}),
          }),
      }),
      "tests.menu_buttons", "Battle");
  s.frame(0);
  s.click("both");
  // "digital" and "analog" are in the action because they were given; the dialog's own actions
  // above carry neither. The given sound "play" replaces the default "click".
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{sound_line("play"),
                                      R"({"world_action":{"world":"BattleWorld","action":"jump",)"
                                      R"("process_once":true,"digital":2,"analog":0.5}})",
                                      flow_line("jumped", "default", "Battle")}));
  s.click("nothing");
  // Only the second click's line is expected, so this relies on sent() having handed over the
  // first button's three lines already.
  EXPECT_EQ(sent(s), std::vector<std::string>{sound_line("click")});
}

}  // namespace
}  // namespace ui
