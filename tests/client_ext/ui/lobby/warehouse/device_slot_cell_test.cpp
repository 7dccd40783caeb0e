// The device slot cell: its look by selection and equipment, its icon by kind, its lesson.
#include "client_ext/ui/lobby/warehouse/device_slot_cell.hpp"

#include <gtest/gtest.h>

#include <string>

#include "runtime/draw/draw_list.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/warehouse_lists.hpp"

namespace ui {
namespace {

using lobby::warehouse::DEVICE_SLOT_CELL_KEY;
using shared_test::sent;

// One cell of `slot` (JSON) under the slots record `slots` (JSON), with the lesson's gate and
// flag as given.
void open_cell(Session& s, const std::string& slot, const std::string& slots, bool gate = true,
               bool flagged = true) {
  // The flow state is added before the screen is opened under it, because the events expected
  // later carry its name. The cell gets its data straight from the scope given here, not from a
  // view model.
  s.client().flow().add_state("Lobby");
  s.open(DEVICE_SLOT_CELL_KEY, "Lobby",
         Value(Record{
             {"item", parse_json(slot, "slot")},
             {"weaponDeviceSlots", parse_json(slots, "slots")},
             {"funnel", Value(Record{{"upgradeDevicesLessonEnabled", Value(gate)}})},
             {"tutorial", parse_json(std::string(R"({"lessons": {"upgrade_weapon_devices": )") +
                                         (flagged ? "true" : "false") + "}}",
                                     "tutorial")}}));
  // A whole second passes, so that a short transition started by opening is over before colours
  // and states are read. The output is dropped afterwards, so it includes nothing from opening.
  s.frame(1);
  s.take_output();
}

// Gives the control's effective colour as JSON text. The expected colours go through the same
// to_json, so both sides are written alike and a failure prints readable values.
std::string colour(Session& s, std::string_view name) {
  const Color c = draw::effective_color(s.runtime(), s.get(name));
  return to_json(Value(c));
}

TEST(DeviceSlotCell, LookFollowsSelectionAndEquipment) {
  struct Case {
    const char* slot;
    const char* selected;
    const char* state;
    Color selection;
    Color icon;
  };
  // Selection alone picks the background. Equipment changes the icon's colour and the state's
  // name: an equipped scope keeps section_bg while selected, but its icon turns from 0xECF9FFFF to
  // 0xF5D500FF.
  const Color normal_bg = Color::rgba(0x7AC5FF1A), section_bg = Color::rgba(0x0090FF33);
  const Case cases[] = {
      {R"({"name": "scope"})", "scope", "selected", section_bg, Color::rgba(0xECF9FFFF)},
      {R"({"name": "scope"})", "stock", "normal", normal_bg, Color(1, 1, 1, 0.5)},
      {R"({"name": "scope", "equipedDevice": {"uid": 1}})", "scope", "selected_equipped",
       section_bg, Color::rgba(0xF5D500FF)},
      {R"({"name": "scope", "equipedDevice": {"uid": 1}})", "grip", "normal_equipped", normal_bg,
       Color::rgba(0xA5A63CFF)},
      // A device that is not there (null, false, "") counts as none.
      {R"({"name": "scope", "equipedDevice": null})", "scope", "selected", section_bg,
       Color::rgba(0xECF9FFFF)},
      {R"({"name": "scope", "equipedDevice": ""})", "stock", "normal", normal_bg,
       Color(1, 1, 1, 0.5)},
  };
  for (const Case& c : cases) {
    Session s;
    open_cell(s, c.slot, std::string(R"({"selectedSlotName": ")") + c.selected + R"("})");
    SCOPED_TRACE(std::string(c.slot) + " selected " + c.selected);
    // The states come back as a JSON array in text form, so the state selected is compared as
    // ["selected"].
    EXPECT_EQ(shared_test::states(s, "device_slot_button"), "[\"" + std::string(c.state) + "\"]");
    EXPECT_EQ(colour(s, "selection"), to_json(Value(c.selection)));
    EXPECT_EQ(colour(s, "slot_icon"), to_json(Value(c.icon)));
  }
}

TEST(DeviceSlotCell, EachKindHasItsIconAndAnUnknownOneNone) {
  for (const char* kind :
       {"scope", "stock", "barrel", "magazine", "underbarrel_front", "underbarrel_rear", "grip"}) {
    Session s;
    open_cell(s, std::string(R"({"name": ")") + kind + R"("})", R"({"selectedSlotName": ""})");
    const draw::DrawList list = shared_test::drawn(s);
    std::string sprite;
    // The sprite stays empty when nothing drawn for the icon carries one, which is how a kind
    // without an icon is recognised. If several items had a sprite, the last would be kept.
    for (const draw::DrawItem& item : shared_test::items_of(list, s.get("slot_icon")))
      if (item.sprite) sprite = item.sprite->path;
    // The expected path comes from device_slot_icon itself, so this checks that the cell draws
    // what the lookup gives, without fixing the path of any kind.
    EXPECT_EQ(sprite, lobby::warehouse::device_slot_icon(kind)) << kind;
  }
  EXPECT_EQ(lobby::warehouse::device_slot_icon("grip"), "");
}

TEST(DeviceSlotCell, TheLessonShowsOnlyOnTheNamedSlotWhileGatedAndFlagged) {
  struct Case {
    const char* slot;
    const char* tutorial_slot;
    bool gate, flagged;
    const char* state;
  };
  // The state depends on the flag and on the slot's name matching the tutorial's. The gate does
  // not hide the lesson: with the gate off and the flag on, the barrel cell is still active, and
  // only the lesson's enabled value changes.
  const Case cases[] = {
      {"barrel", "barrel", true, true, "active"},  {"scope", "barrel", true, true, "hidden"},
      {"barrel", "barrel", true, false, "hidden"}, {"barrel", "", true, true, "hidden"},
      {"barrel", "barrel", false, true, "active"},
  };
  for (const Case& c : cases) {
    Session s;
    open_cell(s, std::string(R"({"name": ")") + c.slot + R"("})",
              std::string(R"({"selectedSlotName": "scope", "tutorialSlotName": ")") +
                  c.tutorial_slot + R"("})",
              c.gate, c.flagged);
    SCOPED_TRACE(std::string(c.slot) + " / " + c.tutorial_slot);
    EXPECT_EQ(shared_test::states(s, "device_slot_tutorial_cell"),
              "[\"" + std::string(c.state) + "\"]");
    // The lesson is enabled only by its gate and a named slot.
    const Value lesson = s.describe(s.get("device_slot_tutorial_cell")).get("lesson");
    // Both sides say "disabled". With the gate off the right side is true, so enabled must be
    // exactly false. For the scope cell while the barrel is named, the gate and the name are both
    // present, so the lesson must not be disabled although its state is hidden. The dereference
    // reads the name's first character, which is zero only for an empty name.
    EXPECT_EQ(lesson.get("enabled") == Value(false), !(c.gate && *c.tutorial_slot))
        << to_json(lesson);
  }
}

// A cell takes its width from its row, so the tap is tried in the row the fixtures give it.
TEST(DeviceSlotCell, ATapAsksForTheSlotEvenWhenItIsSelected) {
  // Here the slots record sits in the view model the fixture row reads, and not in a scope as in
  // open_cell.
  Session s;
  s.set("view_models.weapon_device_slots_view",
        parse_json(R"({"selectedSlotName": "scope", "tutorialSlotName": "",
                       "slots": [{"name": "scope"}, {"name": "stock"}]})",
                   "slots"));
  s.client().flow().add_state("Lobby");
  s.open(fixtures::kDeviceSlotRow, "Lobby");
  s.frame(1);
  s.take_output();
  EXPECT_DOUBLE_EQ(s.scene().rect(s.get("scope"))->w, s.scene().rect(s.get("stock"))->w)
      << "the cells share the row";
  // The scope is selected from the start and nothing writes the selection back, so both taps meet
  // the same state and must send the same two lines. Each sent(s) has to empty the output, or the
  // second pass would see four.
  for (int k = 0; k < 2; ++k) {
    s.click("scope");
    EXPECT_EQ(
        sent(s),
        (std::vector<std::string>{
            R"({"flow_event":{"name":"select_device_slot","data":"scope","target":"default","state":"Lobby"}})",
            shared_test::sound_line("switch_device_slot")}));
  }
}

}  // namespace
}  // namespace ui
