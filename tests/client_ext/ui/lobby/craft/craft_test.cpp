// The craft kit in an item page (tests/fixtures/craft_page.hpp): an upgrade block and a
// requirements block over one craft record of a view model; and the price button alone, as a
// screen that copies it sees it.
#include "client_ext/ui/lobby/craft/craft.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/craft/price_button.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/craft_page.hpp"

namespace ui {
namespace {

using shared_test::Laid;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;

constexpr std::string_view kPage = fixtures::kCraftPage;
constexpr std::string_view kSilentPage = fixtures::kSilentCraftPage;

// The two entries are opposites: silver shows its amount and no free label, gold the reverse, and
// their event data is an object in one and a string in the other. The denial reason is filled in
// although increaseDenied is false, so a test only has to flip that flag to see the requirements
// block with its texts.
constexpr const char* kCraft = R"({
  "buttonsVisible": true,
  "buttonHint": "Faster with gold", "buttonHintVisible": true,
  "buttonTimeLabel": "Ready in", "buttonTime": "2h 10m", "buttonTimeVisible": true,
  "increaseDenied": false,
  "increaseDeniedReason": {"message": "Level 10 needed", "messageDetails": "Win more battles"},
  "buttons": [
    {"currency": "silver", "amount": "1,500", "amountVisible": true, "freeVisible": false,
     "event": "craft.upgrade", "eventData": {"way": "silver"}},
    {"currency": "gold", "amount": "20", "amountVisible": false, "freeVisible": true,
     "event": "craft.upgrade_free", "eventData": "free"}
  ]
})";

// The translation, flow state and model are all in place before the page opens, and the output is
// emptied at the end so that later sent calls see only the test's own actions. A null craft_json
// leaves the record unset.
void open_page(Session& s, std::string_view key = kPage, const char* craft_json = kCraft) {
  s.set("translations.common_free", Value("Free"));
  s.client().flow().add_state("Warehouse");
  if (craft_json) s.set("view_models.item_page.craft", parse_json(craft_json, "craft"));
  s.set("view_models.item_page.enabled", Value(true));
  s.open(key, "Warehouse");
  s.frame(0);
  s.take_output();
}

TEST(CraftKit, BlocksFollowTheRecord) {
  struct Case {
    const char* what;
    // A path with a null value stores an empty Value in that one field, while a null path does the
    // same to the whole record.
    const char* path;  // under view_models.item_page.craft; null: the whole record removed
    const char* value;
    bool upgrade, hint, timer, requirements, message, details;
  };
  // Each row starts from kCraft and makes at most one change. The booleans follow the order of the
  // fields above: upgrade, hint, timer, requirements, message, details. In the refused row the
  // upgrade block stays on screen beside the requirements.
  const Case cases[] = {
      {"as given", "buttonsVisible", "true", true, true, true, false, false, false},
      {"no record", nullptr, nullptr, false, false, false, false, false, false},
      {"buttons hidden hide hint and timer with them", "buttonsVisible", "false", false, false,
       false, false, false, false},
      {"buttonsVisible missing counts as false", "buttonsVisible", nullptr, false, false, false,
       false, false, false},
      {"hint off", "buttonHintVisible", "false", true, false, true, false, false, false},
      {"timer off", "buttonTimeVisible", "false", true, true, false, false, false, false},
      {"refused", "increaseDenied", "true", true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    Session s;
    open_page(s);
    if (c.path)
      s.set(std::string("view_models.item_page.craft.") + c.path,
            c.value ? parse_json(c.value, "value") : Value());
    else
      s.set("view_models.item_page.craft", Value());
    // The change is made after the page was opened, so a frame has to run before the checks.
    s.frame(0);
    EXPECT_EQ(shown(s, "upgrade"), c.upgrade) << c.what;
    // The hint has its own flag, which stays true when buttonsVisible turns false. Joining the
    // check with that of the block makes the result mean that the hint can really be seen; the
    // timer is handled the same way.
    EXPECT_EQ(shown(s, "upgrade") && shown(s, "upgrade/hint"), c.hint) << c.what;
    EXPECT_EQ(shown(s, "upgrade") && shown(s, "upgrade/timer"), c.timer) << c.what;
    EXPECT_EQ(shown(s, "upgrade_requirements_info") && shown(s, "requirements_info"),
              c.requirements)
        << c.what;
    // The message lines are compared only where the block is expected, so the last two columns
    // have no effect in the other rows.
    if (c.requirements) {
      EXPECT_EQ(shown(s, "requirements_info/message"), c.message) << c.what;
      EXPECT_EQ(shown(s, "requirements_info/message_details"), c.details) << c.what;
    }
  }
}

TEST(CraftKit, ShowsTheRecordsTextsAndOneButtonPerEntry) {
  Session s;
  open_page(s);
  s.set("view_models.item_page.craft.increaseDenied", Value(true));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "upgrade/hint"), Value("Faster with gold"));
  EXPECT_EQ(shown_text(s, "upgrade/timer/label"), Value("Ready in"));
  EXPECT_EQ(shown_text(s, "craft_timer"), Value("2h 10m"));
  EXPECT_EQ(shown_text(s, "requirements_info/message"), Value("Level 10 needed"));
  EXPECT_EQ(shown_text(s, "requirements_info/message_details"), Value("Win more battles"));
  const Control& row = s.get("upgrade_buttons");
  // This has to be an ASSERT and not an EXPECT, since both children are indexed further down and a
  // shorter row would be read past its end.
  ASSERT_EQ(row.children().size(), 2u);

  // Within the 300 x 60 row the two buttons share the width after the 15-point gap.
  Laid laid(s);
  const layout::Rect r = laid.must("upgrade_buttons");
  EXPECT_EQ(r.w, 300);
  EXPECT_EQ(r.h, 60);
  EXPECT_EQ(laid.must("upgrade").w, 300);
  const layout::Rect first = *laid.rect("upgrade/buttons/price_button");
  // Worked out, 300 - 15 = 285 and half of that is 142.5, so two buttons and the gap fill the row
  // exactly.
  EXPECT_EQ(first.w, (300 - 15) / 2.0);
  EXPECT_EQ(first.h, 60);

  // The first entry shows its price only, the second the free label only.
  const Control& paid = *row.children()[0];
  const Control& free = *row.children()[1];
  // Both buttons hold children with the same names, so the search starts from one given button and
  // looks at its direct children only.
  const auto child = [](const Control& c, std::string_view name) -> const Control& {
    for (const auto& k : c.children())
      if (k->name() == name) return *k;
    // The lambda returns a reference and has nothing to refer to when the name is missing, so it
    // throws, and the test fails with that name in the message.
    throw std::runtime_error("no " + std::string(name));
  };
  EXPECT_TRUE(child(paid, "price").visible());
  EXPECT_FALSE(child(paid, "free_title").visible());
  EXPECT_FALSE(child(free, "price").visible());
  EXPECT_TRUE(child(free, "free_title").visible());
  EXPECT_EQ(s.describe(child(free, "free_title")).get("text"), Value("Free"));
}

TEST(CraftKit, RequirementsLinesShowOnlyWithText) {
  Session s;
  open_page(s);
  s.set("view_models.item_page.craft.increaseDenied", Value(true));
  // The two lines are judged separately: an empty message hides its own line and leaves the
  // details visible.
  s.set("view_models.item_page.craft.increaseDeniedReason",
        parse_json(R"({"message": "", "messageDetails": "Only details"})", "reason"));
  s.frame(0);
  EXPECT_FALSE(shown(s, "requirements_info/message"));
  EXPECT_TRUE(shown(s, "requirements_info/message_details"));
  s.set("view_models.item_page.craft.increaseDeniedReason", parse_json("{}", "reason"));
  s.frame(0);
  // The block itself follows increaseDenied, not the texts, so it remains even when the reason is
  // an empty object.
  EXPECT_TRUE(shown(s, "requirements_info"));
  EXPECT_FALSE(shown(s, "requirements_info/message"));
  EXPECT_FALSE(shown(s, "requirements_info/message_details"));
}

TEST(CraftKit, AnEmptyButtonListLeavesAnEmptyRow) {
  Session s;
  open_page(s);
  // The row keeps its 300 x 60 size without any buttons, so its size does not come from its
  // children, and the hint is still shown.
  s.set("view_models.item_page.craft.buttons", parse_json("[]", "buttons"));
  s.frame(0);
  EXPECT_TRUE(s.get("upgrade_buttons").children().empty());
  Laid laid(s);
  const layout::Rect r = laid.must("upgrade_buttons");
  EXPECT_EQ(r.w, 300);
  EXPECT_EQ(r.h, 60);
  EXPECT_TRUE(shown(s, "upgrade/hint"));
}

TEST(CraftKit, AButtonSendsItsEntrysEventWithTheBlocksSound) {
  Session s;
  open_page(s);
  // Both entries make a button, and this click reaches the first one: the event expected is the
  // silver entry's craft.upgrade, not the gold entry's craft.upgrade_free.
  s.click("upgrade_button");
  // The entry's eventData object arrives unchanged as the event's data, and the sound comes before
  // the event.
  EXPECT_EQ(sent(s), (std::vector<std::string>{
                         sound_line("click"),
                         R"({"flow_event":{"name":"craft.upgrade","data":{"way":"silver"},)"
                         R"("target":"default","state":"Warehouse"}})"}));
}

TEST(CraftKit, DisabledBlockDimsEveryButtonAndSendsNothing) {
  Session s;
  open_page(s);
  // Only the page's enabled flag changes and the craft record stays as it was, so the disabled
  // state has to reach the buttons from the page around them.
  s.set("view_models.item_page.enabled", Value(false));
  s.frame(0);
  const Control& row = s.get("upgrade_buttons");
  // The whole list of states is compared, so any other state next to disabled would fail the test.
  for (const auto& button : row.children())
    EXPECT_EQ(to_json(s.describe(*button).get("states")), R"(["disabled"])");
  // The icon colour is evaluated as a state variable on the price control. White at 0.3 alpha is
  // the dimmed form expected while the button is disabled.
  const Value icon =
      s.runtime().eval(s.get("upgrade/buttons/price_button/price"), state_var("icon_color"));
  EXPECT_EQ(icon, Value(Color(1, 1, 1, 0.3)));
  s.click("upgrade_button");
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

TEST(CraftKit, NoSoundWhenTheScopeNamesNone) {
  Session s;
  open_page(s, kSilentPage);
  // The record and the click are the same as on the page with sound, so the missing sound line is
  // the only difference in the result.
  s.click("upgrade_button");
  EXPECT_EQ(sent(s), (std::vector<std::string>{
                         R"({"flow_event":{"name":"craft.upgrade","data":{"way":"silver"},)"
                         R"("target":"default","state":"Warehouse"}})"}));
}

// The price button alone, as the clan form copies it: a scope of `enabled` and `item`, no sound.
TEST(PriceButton, AloneReadsItsScope) {
  struct Case {
    const char* what;
    bool enabled;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"enabled: the event, no sound",
       true,
       {R"({"flow_event":{"name":"clan.create","data":"","target":"default","state":"Clans"}})"}},
      {"disabled: nothing", false, {}},
  };
  for (const Case& c : cases) {
    Session s;
    s.client().flow().add_state("Clans");
    // The scope is handed straight to open as its third argument instead of being read from view
    // models, so enabled and item are all the data the button gets here.
    s.open(lobby::craft_kit::PRICE_BUTTON_KEY, "Clans",
           parse_json(std::string(R"({"enabled": )") + (c.enabled ? "true" : "false") +
                          R"(, "item": {"currency": "gold", "amount": "1,000",
                  "amountVisible": true, "freeVisible": false, "event": "clan.create",
                  "eventData": ""}})",
                      "scope"));
    s.frame(0);
    s.take_output();
    // These checks run for both rows: a disabled button still shows its price, and only the result
    // of the click differs.
    EXPECT_TRUE(shown(s, "price_button/price")) << c.what;
    EXPECT_FALSE(shown(s, "price_button/free_title")) << c.what;
    // The amount is already formatted text in the item and is shown as it stands.
    EXPECT_EQ(shown_text(s, "price_button/price/text"), Value("1,000")) << c.what;
    // The button is clicked by the tag upgrade_button, while the paths above reach its parts
    // through the name price_button.
    s.click("upgrade_button");
    EXPECT_EQ(sent(s), c.want) << c.what;
  }
}

}  // namespace
}  // namespace ui
