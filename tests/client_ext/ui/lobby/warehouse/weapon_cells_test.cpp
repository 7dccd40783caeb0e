// The weapon, weapon device and weapons list cells around the common weapon widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/warehouse/weapon_cell.hpp"
#include "client_ext/ui/lobby/warehouse/weapon_device_cell.hpp"
#include "client_ext/ui/lobby/warehouse/weapons_cell.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using namespace lobby::warehouse;
using shared_test::sent;

// The widget's looks that selection and equipment decide.
struct Marks {
  bool selected;
  bool equipped;
};

// Selection is read by comparing the widget's whole state list with ["selected"], so a widget that
// carried a further state beside it would count as not selected. Equipment is read from the
// visibility of its mark, independently of the states.
Marks marks(Session& s) {
  return {shared_test::states(s, "common_weapon_widget") == R"(["selected"])",
          s.get("equipped_mark").visible()};
}

// The flow state is added before the screen is opened in it. The zero-length frame brings the
// screen up to date without letting time pass, and the output so far is thrown away so that a
// later sent() holds only what the test itself causes.
void open(Session& s, std::string_view key, const std::string& scope) {
  s.client().flow().add_state("Lobby");
  s.open(key, "Lobby", parse_json(scope, "scope"));
  s.frame(0);
  s.take_output();
}

TEST(WeaponCell, SelectedByTheListsWeaponAndEquippedByTheSlotFlag) {
  struct Case {
    const char* scope;
    Marks want;
  };
  // A uid of 0 is an ordinary uid: with 0 on both sides the cell is selected, while a scope
  // without a weapon selects nothing.
  const Case cases[] = {
      {R"({"item": {"uid": 1, "equippedInCurrentSlot": true}, "weapon": {"uid": 1}})",
       {true, true}},
      {R"({"item": {"uid": 1, "equippedInCurrentSlot": false}, "weapon": {"uid": 2}})",
       {false, false}},
      // No equipped flag: not equipped; no weapon selected: none selected.
      {R"({"item": {"uid": 1}})", {false, false}},
      {R"({"item": {"uid": 0}, "weapon": {"uid": 0}})", {true, false}},
  };
  for (const Case& c : cases) {
    Session s;
    open(s, WEAPON_CELL_KEY, c.scope);
    const Marks got = marks(s);
    EXPECT_EQ(got.selected, c.want.selected) << c.scope;
    EXPECT_EQ(got.equipped, c.want.equipped) << c.scope;
  }
}

TEST(WeaponDeviceCell, ComparesItsUidWithTheSelectedSlotsTwoDevices) {
  struct Case {
    const char* slot;
    Marks want;
  };
  // The item's uid is 5 throughout, so selectedDeviceUid 6 with equipedDeviceUid 5 gives equipped
  // but not selected, and swapping the two numbers swaps the marks. An empty slot matches neither.
  const Case cases[] = {
      {R"({"equipedDeviceUid": 5, "selectedDeviceUid": 5})", {true, true}},
      {R"({"equipedDeviceUid": 5, "selectedDeviceUid": 6})", {false, true}},
      {R"({"equipedDeviceUid": 6, "selectedDeviceUid": 5})", {true, false}},
      {R"({})", {false, false}},
  };
  for (const Case& c : cases) {
    Session s;
    open(s, WEAPON_DEVICE_CELL_KEY,
         std::string(R"({"item": {"uid": 5, "name": "scope_x4", "level": 3, "locked": true,
                                  "premium": true}, "weaponDeviceSlots": {"selectedSlot": )") +
             c.slot + "}}");
    const Marks got = marks(s);
    EXPECT_EQ(got.selected, c.want.selected) << c.slot;
    EXPECT_EQ(got.equipped, c.want.equipped) << c.slot;
    // Devices show no level, lock or premium whatever the record says.
    EXPECT_EQ(s.find("level_mark"), nullptr);
    // The level mark is not built at all, whereas the premium icon is part of the widget and
    // merely stays hidden.
    EXPECT_FALSE(s.get("premium_icon").visible());
  }
}

TEST(WarehouseCells, ATapAnywhereOnTheWidgetReachesTheCell) {
  struct Case {
    std::string_view key;
    const char* tag;
    const char* event;
    const char* sound;
  };
  // The first two cells send the item's uid, 7, as the event's data; the weapons cell sends a
  // record holding the item's name instead.
  const Case cases[] = {
      {WEAPON_CELL_KEY, "rifle",
       R"({"flow_event":{"name":"select_weapon","data":7,"target":"default","state":"Lobby"}})",
       "select_weapon"},
      {WEAPON_DEVICE_CELL_KEY, "device_rifle",
       R"({"flow_event":{"name":"select_device","data":7,"target":"default","state":"Lobby"}})",
       "select_device"},
      {WEAPONS_CELL_KEY, "weapon_widget_button",
       R"({"flow_event":{"name":"weapon","data":{"weaponName":"rifle"},"target":"default","state":"Lobby"}})",
       "click"},
  };
  for (const Case& c : cases) {
    // The empty entry clicks the cell by its own tag; the others click a part inside the widget,
    // which must lead to the same event.
    for (const char* where : {"", "title", "thumbnail"}) {
      Session s;
      open(s, c.key, R"({"item": {"uid": 7, "name": "rifle", "title": "Rifle", "level": 2}})");
      if (*where)
        s.click(s.get(where));
      else
        s.click(c.tag);
      // The whole output is compared, so a tap handled by both the part and the cell would fail
      // here with a second event.
      EXPECT_EQ(sent(s), (std::vector<std::string>{c.event, shared_test::sound_line(c.sound)}))
          << c.key << " " << where;
    }
  }
}

}  // namespace
}  // namespace ui
