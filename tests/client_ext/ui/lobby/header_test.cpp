/*
 * Puts the lobby header and its buttons into a test session and checks their taps, layers and
 * covers. Most tests go through open_lobby, which mounts a header and the currency panel, then add
 * further buttons by injecting them into holders, and read the sent lines after a click. View
 * fields written before opening shape the first layout; fields written later need a frame before
 * they show. Whatever mounting sends has to be drained first, or it would mix with the lines of
 * the tap under test.
 */
#include "client_ext/ui/lobby/header/header.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/header/account_button.hpp"
#include "client_ext/ui/lobby/header/back_button.hpp"
#include "client_ext/ui/lobby/header/currency_panel.hpp"
#include "client_ext/ui/lobby/header/disabled_header.hpp"
#include "client_ext/ui/lobby/header/home_button.hpp"
#include "client_ext/ui/lobby/header/settings_button.hpp"
#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/news/title.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::sound_line;

// The flow state must exist before a screen is opened on it. `header` lets a test mount the
// disabled variant in the same place, so both can be compared under equal conditions. The final
// take_output drops whatever opening has sent.
void open_lobby(Session& s, std::string_view header = lobby::header::HEADER_KEY) {
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(header, "header_tab_mountpoint");
  s.inject(lobby::header::CURRENCY_PANEL_KEY, "lobby_currencies_holder");
  s.frame(0);
  s.take_output();
}

// Replaces the whole wallet and runs a frame, so that the new cells exist before a test clicks or
// measures them.
void wallet(Session& s, const char* json) {
  s.set("view_models.lobby_view.wallet", parse_json(json));
  s.frame(0);
}

// The offer does not depend on the currency: silver, keys and gold cells alike ask for the "gold"
// bundles. Without "canBuy" the plus is hidden and the tap sends nothing, not even a sound.
TEST(LobbyHeader, ACurrencyCellOpensTheGoldBundlesOnlyWhenItCanBeBought) {
  struct Case {
    const char* currency;
    bool can_buy;
  };
  for (const Case& c :
       {Case{"silver", true}, Case{"keys", true}, Case{"gold", true}, Case{"silver", false}}) {
    Session s;
    open_lobby(s);
    // The pointer from c_str() belongs to a temporary string, which lives until the call of wallet
    // ends; storing it in a variable first would leave it dangling.
    wallet(s, (std::string(R"([{"currency": ")") + c.currency +
               R"(", "amount": 1500.7, "canBuy": )" + (c.can_buy ? "true" : "false") + "}]")
                  .c_str());
    EXPECT_EQ(s.get("currency_btn/plus").visible(), c.can_buy) << c.currency;
    // The amount is rounded, not cut: 1500.7 shows as 1,501.
    EXPECT_EQ(shared_test::shown_text(s, "currency_btn/currency/text"), Value("1,501"));
    s.click(c.currency);
    const std::vector<std::string> expected =
        c.can_buy
            ? std::vector<
                  std::
                      string>{R"({"flow_event":{"name":"lobby.shop.bundles","data":{"category":"gold"},"target":"default","state":"Lobby"}})",
                              sound_line("click")}
            : std::vector<std::string>{};
    EXPECT_EQ(sent(s), expected) << c.currency << " " << c.can_buy;
  }
}

TEST(LobbyHeader, AnEmptyWalletLeavesNoCells) {
  Session s;
  open_lobby(s);
  wallet(s, "[]");
  shared_test::Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("currency_panel").w, 0);
}

// The shop rises only if a fitting lesson runs and one of the two environment names is "review";
// either one will do, as the first two cases show. The settings button needs just the lesson, so
// with "prod" in both it rises alone. "open_shop" raises neither, nor does having no lesson.
TEST(LobbyHeader, ShopAndSettingsRiseOverTheDimmingDuringTheBattleLessons) {
  struct Case {
    const char* option_env;
    const char* cdn_env;
    const char* lesson;
    bool shop_raised, settings_raised;
  };
  for (const Case& c : {Case{"review", "", "play_battle_1", true, true},
                        Case{"", "review", "open_characters_for_secondary_weapon", true, true},
                        Case{"prod", "prod", "play_battle_3", false, true},
                        Case{"review", "review", "open_shop", false, false},
                        Case{"review", "review", nullptr, false, false}}) {
    Session s;
    s.set("flow_data.GameOptionsModel.gs_env", Value(std::string(c.option_env)));
    s.set("flow_data.GsEnvModel.cdn_env_name", Value(std::string(c.cdn_env)));
    if (c.lesson)
      s.set(std::string("worlds.Flow.TutorialModelSingleComponent.lessons.") + c.lesson,
            Value(true));
    open_lobby(s);
    s.inject(lobby::header::SETTINGS_BUTTON_KEY, "lobby_home_holder");
    s.frame(0);
    // A control that is in no layer and one in a layer of another name both count as not raised.
    auto raised = [&](std::string_view q) {
      const auto at = layer_placement(s.runtime(), s.get(q));
      return at && at->layer->name() == "tutorial_layer";
    };
    EXPECT_EQ(raised("shop_button"), c.shop_raised) << c.option_env << c.cdn_env << c.lesson;
    EXPECT_EQ(raised("settings_button"), c.settings_raised) << c.lesson;
  }
}

// The label is drawn in a layer of its own but still placed by the button: its top must meet the
// button's bottom edge.
TEST(LobbyHeader, TheShopLabelHangsUnderTheButtonInTheHeaderPopupLayer) {
  Session s;
  s.set("view_models.lobby_view.bundlesLabel", Value("hot"));
  open_lobby(s);
  shared_test::Laid laid(s);
  const layout::Rect button = laid.must("shop_button");
  const layout::Rect label = laid.must("shop_btn/shop_label");
  EXPECT_DOUBLE_EQ(label.y, button.y + button.h);
  EXPECT_DOUBLE_EQ(label.h, 24);
  const auto at = layer_placement(s.runtime(), s.get("shop_btn/shop_label"));
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->layer->name(), "header_popup_layer");
}

// Passing true to sent also returns the session's remark that a tap did not reach its control.
// That tells a covered button from one that took the tap and had nothing to send.
TEST(LobbyHeader, TheDisabledHeaderSwallowsTapsOnItsRightGroup) {
  Session s;
  open_lobby(s, lobby::header::DISABLED_HEADER_KEY);
  s.inject(lobby::header::HOME_BUTTON_KEY, "lobby_home_holder");
  wallet(s, R"([{"currency": "silver", "amount": 1, "canBuy": true}])");
  // The home button and the wallet came after open_lobby had drained the output, so it is drained
  // once more.
  s.take_output();
  for (const char* q : {"silver", "shop_button", "home_button"}) {
    s.click(q);
    const std::vector<std::string> lines = sent(s, true);
    ASSERT_EQ(lines.size(), 1u) << q;
    EXPECT_NE(lines[0].find("did not reach it"), std::string::npos) << lines[0];
  }
  EXPECT_TRUE(s.get("right_group/cover").visible());
  EXPECT_TRUE(s.get("title_holder/cover").visible());
}

// Runs the same tap under both headers; the enabled one proves that the back button does work when
// nothing lies over it.
TEST(LobbyHeader, TheDisabledHeaderCoversTheTitlesBackButton) {
  for (std::string_view key : {lobby::header::HEADER_KEY, lobby::header::DISABLED_HEADER_KEY}) {
    Session s;
    open_lobby(s, key);
    s.inject(lobby::news::TITLE_KEY, "lobby_title_holder");
    s.inject(lobby::header::BACK_BUTTON_KEY, "lobby_back_holder");
    s.frame(0);
    s.take_output();
    s.click("back_button");
    const std::vector<std::string> lines = sent(s, true);
    if (key == lobby::header::HEADER_KEY) {
      EXPECT_EQ(lines,
                (std::vector<std::string>{sound_line("back"), flow_line("back", "default")}));
    } else {
      ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
      // The remark is itself a JSON string, so the quote after the cover's name appears with a
      // backslash, and the raw literal must contain it.
      EXPECT_NE(lines[0].find(R"(title_holder/cover\" takes it)"), std::string::npos) << lines[0];
    }
  }
}

// Two lessons are running but just one is the top lesson, and a single tap must still complete
// both. The navigation event has to come first; the order of the two completions is left open.
TEST(LobbyHeader, OneHomeTapCompletesEveryEnabledGoHomeLesson) {
  Session s;
  for (const char* l : {"go_home_perks", "go_home_progress"}) {
    s.set(std::string("view_models.funnel_view.lessons.") + l, Value(true));
    s.set(std::string("worlds.Flow.TutorialModelSingleComponent.lessons.") + l, Value(true));
  }
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("go_home_perks"));
  open_lobby(s);
  s.inject(lobby::header::HOME_BUTTON_KEY, "lobby_home_holder");
  s.frame(1);
  s.take_output();
  s.click("home_button");
  const std::vector<std::string> lines = sent(s, true);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), flow_line("lobby.home", "default")) << ::testing::PrintToString(lines);
  std::vector<std::string> completed;
  for (const std::string& l : lines)
    if (l.find("lesson_completed") != std::string::npos) completed.push_back(l);
  EXPECT_EQ(completed.size(), 2u) << ::testing::PrintToString(lines);
}

// The button is opened as a screen of its own, without a lobby around it. The subscription is then
// switched on while the screen is open, to show that sparkle and state follow the view.
TEST(LobbyHeader, TheAccountButtonSendsBothEventsAndSparklesWhileUnsubscribed) {
  Session s;
  s.set("view_models.lobby_view.subscription.enabled", Value(false));
  s.client().flow().add_state("Lobby");
  s.open(lobby::header::ACCOUNT_BUTTON_KEY, "Lobby");
  s.frame(0);
  s.take_output();
  EXPECT_EQ(to_json(s.describe(s.get("sparkle")).get("particles")),
            R"({"effect":"/battle/particles/ui/subscription.pfx","playing":true})");
  EXPECT_NE(shared_test::states(s, "account_btn").find("inactive"), std::string::npos);
  s.click("account_btn");
  EXPECT_EQ(
      sent(s),
      (std::vector<std::string>{
          flow_line("lobby.subscription.bonuses", "default"),
          R"({"flow_event":{"name":"analytics.banner_click","data":{"banner":{"path":"subscription"},"shape":"rectangular","size":"small"},"target":"default","state":"Lobby"}})",
          sound_line("click")}));
  s.set("view_models.lobby_view.subscription.enabled", Value(true));
  s.frame(0);
  EXPECT_EQ(to_json(s.describe(s.get("sparkle")).get("particles")),
            R"({"effect":"/battle/particles/ui/subscription.pfx","playing":false})");
  // The quotes are part of the search because "inactive" contains "active"; without them the old
  // state would match as well.
  EXPECT_NE(shared_test::states(s, "account_btn").find("\"active\""), std::string::npos);
}

}  // namespace
}  // namespace ui
