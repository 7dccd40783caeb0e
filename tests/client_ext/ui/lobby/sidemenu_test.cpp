/*
 * Runs side menus inside an open lobby and checks colours, visibility, sizes, lesson conditions
 * and the exact lines sent to the host. Most tests go through open_menu(), which injects the
 * fixture menu and discards the output of opening, so a later sent() lists what the test itself
 * caused. Models and world values reach the controls through bindings, so a test sets them either
 * before opening or in the middle, followed by a frame where it then reads colours or the glow.
 */
#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/sidemenu/back_button.hpp"
#include "client_ext/ui/lobby/sidemenu/empty.hpp"
#include "client_ext/ui/lobby/sidemenu/hidden.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::sound_line;

// The fixture holds one item with each optional property bound or given (shop_item), one with just
// a text (plain_item) and one that is switched off (gone_item). The two components come first in
// the list and carry the names "flow" and "menu_view" that the bindings of shop_item start from.
Node fixture_menu() {
  namespace sm = lobby::sidemenu;
  return sm::menu(
      {{"content", list(DBComponentGroup({{"name", "flow"},
                                          {"world_name", "Flow"},
                                          {"component_type", "FlowSingleComponent"}}),
                        DBJavaScriptContext({{"name", "menu_view"}, {"model_name", "menu_view"}}),
                        sm::event_button({{"icon", "/client_ext/sprites/lobby/shop-btn.sprite"},
                                          {"text", "Shop"},
                                          {"event", "lobby.shop"},
                                          {"event_data", Record{{"from", "menu"}}},
                                          {"selected", bind("flow.active_states.Shop")},
                                          {"badge", bind("menu_view.shop_badge")}})({
                            {"name", "shop_item"},
                            AutotestTag("shop_item"),
                        }),
                        sm::button({{"text", "Plain"}})({{"name", "plain_item"}}),
                        sm::button({{"text", "Gone"}, {"visible", false}})({{"name", "gone_item"}}),
                        sm::spring())}});
}
const PrototypeRegistration r1{"tests.lobby.sidemenu_frame", &fixture_menu};

void open_menu(Session& s) {
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject("tests.lobby.sidemenu_frame", "lobby_sidemenu");
  s.frame(0);
  s.take_output();
}

// Finds the item's icon in the draw list by control address and returns its colour as JSON text,
// so colours compare as strings. An icon that isn't drawn gives "none", which would make two
// missing icons look equal; the EXPECT_NE checks in the test below rule that out.
std::string icon_color(Session& s, std::string_view item) {
  const draw::DrawList list = shared_test::drawn(s);
  for (const draw::DrawItem& d : list.items)
    if (d.control == &s.get(std::string(item) + "/content/icon")) return to_json(Value(d.color));
  return "none";
}

TEST(LobbySidemenu, SelectedStaysSelectedWhilePressed) {
  Session s;
  open_menu(s);
  const std::string normal = icon_color(s, "shop_item");
  s.press("shop_item");
  s.frame(0);
  const std::string pressed = icon_color(s, "shop_item");
  s.release("shop_item");
  // Nothing drains the output between press and release, so this list covers both. The event goes
  // out before the sound, and event_data arrives as the "data" field.
  EXPECT_EQ(
      sent(s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"lobby.shop","data":{"from":"menu"},"target":"default","state":"Lobby"}})",
          sound_line("tab_switch")}));
  // This path is what "selected" of shop_item is bound to; the frame after it lets the new colour
  // reach the draw list.
  s.set("flow.active_states.Shop", Value(true));
  s.frame(0);
  const std::string selected = icon_color(s, "shop_item");
  s.press("shop_item");
  s.frame(0);
  EXPECT_EQ(icon_color(s, "shop_item"), selected) << "still selected while pressed";
  s.release("shop_item");
  EXPECT_NE(normal, pressed);
  EXPECT_NE(normal, selected);
  EXPECT_NE(pressed, selected);
  // Read while the Shop state is still on and the button is released, so this is the title of a
  // selected item, whose icon has a different colour at that moment.
  const std::string title = [&] {
    for (const draw::DrawItem& d : shared_test::drawn(s).items)
      if (d.control == &s.get("shop_item/content/title")) return to_json(Value(d.color));
    return std::string("none");
  }();
  EXPECT_EQ(title, normal) << "the title keeps the normal colour";
  s.set("flow.active_states.Shop", Value(false));
  s.frame(0);
  EXPECT_EQ(icon_color(s, "shop_item"), normal);
}

TEST(LobbySidemenu, BadgeAndGlowFollowTheBadgeAndMissingPropsTakeDefaults) {
  Session s;
  open_menu(s);
  EXPECT_FALSE(s.get("shop_item/glow").visible());
  s.set("view_models.menu_view.shop_badge", Value(true));
  s.frame(0);
  EXPECT_TRUE(s.get("shop_item/glow").visible());
  EXPECT_TRUE(s.get("plain_item").visible());
  // plain_item sets neither "badge" nor "visible": the defaults are a shown button and a hidden
  // glow. The glow control exists in the tree all the same, so find() can be dereferenced.
  EXPECT_FALSE(s.find("plain_item/glow")->visible());
  EXPECT_FALSE(s.get("gone_item").visible());
  s.take_output();
  s.click("plain_item");
  // sm::button has no event of its own, unlike sm::event_button, so the sound is the whole output.
  EXPECT_EQ(sent(s), std::vector<std::string>{sound_line("tab_switch")}) << "no flow event";
}

TEST(LobbySidemenu, TheFrameWidensByTheLeadingInset) {
  struct Case {
    std::string_view key;
    double width;
  };
  for (double inset : {0.0, 40.0}) {
    for (const Case& c :
         {Case{"tests.lobby.sidemenu_frame", 96}, Case{lobby::sidemenu::EMPTY_KEY, 100},
          Case{lobby::sidemenu::HIDDEN_KEY, 0}}) {
      // Each pair of inset and menu gets a fresh session, since the safe area is set before the
      // lobby opens.
      Session s;
      Device d;
      d.safe_area = {inset, 0, 0, 0};
      s.set_device(d);
      s.client().flow().add_state("Lobby");
      s.open(lobby::LOBBY_KEY, "Lobby");
      s.inject(c.key, "lobby_sidemenu");
      s.frame(0);
      Laid laid(s);
      // With an inset of 40 the widths are 136, 140 and 40: even the hidden menu keeps the inset
      // clear.
      EXPECT_DOUBLE_EQ(laid.must("sidemenu").w, c.width + inset) << c.key << " " << inset;
      // The right column starts exactly where the side menu ends, so a wider menu pushes it along
      // instead of covering it.
      EXPECT_DOUBLE_EQ(laid.must("right_column").x, c.width + inset);
    }
  }
}

TEST(LobbySidemenu, TheBottomSlotTakesTheRestButNeverLessThan55) {
  Session s;
  open_menu(s);
  Laid laid(s);
  const layout::Rect slot = laid.must("bottom_slot");
  EXPECT_GE(slot.h, 55);
  // The slot must reach down to 718, 2 short of the bottom, whatever height the items and the
  // spring above it take.
  EXPECT_NEAR(slot.y + slot.h, 720 - 2, 1e-9);
}

TEST(LobbySidemenu, TheDownloadLessonDependsOnThePlatform) {
  struct Case {
    Value platform;
    bool high_quality, preview, tier;
    bool enabled;
  };
  const Value other("linux");
  // On Android the lesson is on until high_quality is complete. On linux it needs favorite_preview
  // complete and current_tier not, so (true, true) and (false, false) both turn it off. The
  // Windows row has the same flags as the linux row that is off, yet expects on, which shows that
  // the platform picks the rule.
  for (const Case& c :
       {Case{Value(DevicePlatform.ANDROID), false, false, false, true},
        Case{Value(DevicePlatform.ANDROID), true, false, false, false},
        Case{Value(DevicePlatform.WINDOWS), false, true, true, true},
        Case{other, false, true, false, true}, Case{other, false, true, true, false},
        Case{other, false, false, false, false}}) {
    Session s;
    s.set("worlds.Flow.DeviceInfoSingleComponent.device_info.platform", c.platform);
    s.set("worlds.Flow.DlcSingleComponent.completed_groups.high_quality", Value(c.high_quality));
    s.set("worlds.Flow.DlcSingleComponent.completed_groups.favorite_preview", Value(c.preview));
    s.set("worlds.Flow.DlcSingleComponent.completed_groups.current_tier", Value(c.tier));
    open_menu(s);
    // The lesson is read from the description of the control, so the test sees the evaluated
    // condition and not the inputs set above.
    const Value lesson = s.describe(s.get("dlc_download")).get("lesson");
    EXPECT_EQ(lesson.get("enabled"), Value(c.enabled))
        << to_json(c.platform) << c.high_quality << c.preview << c.tier << to_json(lesson);
  }
}

TEST(LobbySidemenu, TheBackButtonSendsBackAndLeavesTheBattlePassLesson) {
  Session s;
  s.set("worlds.Flow.TutorialModelSingleComponent.lessons.battle_pass_play", Value(true));
  // The lesson needs its own flag and the top place; both are set before opening so that its popup
  // is up when the button arrives.
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("battle_pass_play"));
  open_menu(s);
  // The holder is part of the menu that open_menu() has just injected, so this injection has to
  // come second.
  s.inject(lobby::sidemenu::BACK_BUTTON_KEY, "lobby_sidemenu_btn_holder");
  s.frame(1);
  s.take_output();
  EXPECT_TRUE(s.get("battle_pass_play/tutorial_popup").visible());
  s.click("back_button");
  // The comparison is exact: a line that completes the lesson would be one entry too many and fail
  // here.
  EXPECT_EQ(sent(s), (std::vector<std::string>{sound_line("back"), flow_line("back", "default")}));
  s.key("Esc");
  // Esc sends the same event to "owner" instead of "default", and without a sound.
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("back", "owner")});
  Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("battle_pass_play").h, 64);
}

}  // namespace
}  // namespace ui
