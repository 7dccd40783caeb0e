// The slot cells of a character's page: the armour cell's marks and lesson, the weapon slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/warehouse/character_armor_slot_cell.hpp"
#include "client_ext/ui/lobby/warehouse/character_weapon_slot_cell.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using namespace lobby::warehouse;
using shared_test::sent;

// Opens one cell with its scope under the Lobby state, lets a second pass for transitions to end,
// and drops the output so that a tap's lines stand alone.
void open(Session& s, std::string_view key, const std::string& scope) {
  s.client().flow().add_state("Lobby");
  s.open(key, "Lobby", parse_json(scope, "scope"));
  s.frame(1);
  s.take_output();
}

// The armour is pasted in as raw JSON, so it must be a complete value such as {"hasNew": true},
// while the slot is a plain name that gets its quotes here. The gate and the flag land in separate
// records, funnel and tutorial.
std::string armor_scope(const char* slot, const char* armor, bool gate = true, bool flag = true) {
  return std::string(R"({"item": {"name": ")") + slot +
         R"(", "characterName": "scout", "armor": )" + armor +
         R"(}, "funnel": {"upgradeHelmetLessonEnabled": )" + (gate ? "true" : "false") +
         R"(}, "tutorial": {"lessons": {"upgrade_helmet": )" + (flag ? "true" : "false") + "}}}";
}

TEST(ArmorSlotCell, TheNewMarkHasThreeLooks) {
  struct Case {
    const char* armor;
    bool glowing, plain, badge;
  };
  // A missing hasNew is not the same as false: false shows the static highlight, while a missing
  // one shows neither highlight nor badge.
  const Case cases[] = {
      {R"({"hasNew": true})", true, false, true},
      {R"({"hasNew": false})", false, true, false},
      {R"({})", false, false, false},
  };
  for (const Case& c : cases) {
    Session s;
    open(s, ARMOR_SLOT_CELL_KEY, armor_scope("body", c.armor));
    const Control& body = shared_test::descendant(s, "armor_cell", {"body"});
    // The body's children: thumbnail, glowing highlight, static highlight, underline, level.
    EXPECT_EQ(body.children()[1]->visible(), c.glowing) << c.armor;
    // These parts are picked by place, so adding or reordering children of the body means changing
    // the indices here.
    EXPECT_EQ(body.children()[2]->visible(), c.plain) << c.armor;
    EXPECT_EQ(
        shared_test::descendant(s, "armor_cell", {"header", "badges"}).children()[0]->visible(),
        c.badge)
        << c.armor;
  }
}

TEST(ArmorSlotCell, OnlyTheHelmetSlotShowsItsLesson) {
  struct Case {
    const char* slot;
    bool flag;
    const char* state;
  };
  // The gate is on in every case, so the state turns on the slot and the flag alone: head with the
  // flag is active, and body and legs stay hidden even with it.
  const Case cases[] = {{"head", true, "active"},
                        {"head", false, "hidden"},
                        {"body", true, "hidden"},
                        {"legs", true, "hidden"}};
  for (const Case& c : cases) {
    Session s;
    open(s, ARMOR_SLOT_CELL_KEY, armor_scope(c.slot, "{}", true, c.flag));
    EXPECT_EQ(shared_test::states(s, "armor_tutorial_cell"), "[\"" + std::string(c.state) + "\"]")
        << c.slot;
  }
}

TEST(SlotCells, TheArmourTapIsSilentAndTheWeaponTapClicks) {
  {
    Session s;
    open(s, ARMOR_SLOT_CELL_KEY, armor_scope("body", "{}"));
    s.click("body");
    // The whole list is compared, so the single line also proves that no sound was sent. The event
    // is compared as text, so the order of its data's keys counts too: characterName comes first
    // here, slotName first for the weapon.
    EXPECT_EQ(
        sent(s),
        (std::vector<std::string>{
            R"({"flow_event":{"name":"armor","data":{"characterName":"scout","slotName":"body"},"target":"default","state":"Lobby"}})"}));
  }
  {
    Session s;
    open(s, WEAPON_SLOT_CELL_KEY,
         R"({"item": {"name": "primary", "characterName": "scout", "hasWeapon": true,
                      "weapon": {"title": "Rifle", "level": 3, "maxLevel": 10}}})");
    EXPECT_TRUE(s.get("level_mark").visible());
    // The control takes its name from the item, so the tap goes to primary.
    s.click("primary");
    EXPECT_EQ(
        sent(s),
        (std::vector<std::string>{
            R"({"flow_event":{"name":"weapon","data":{"slotName":"primary","characterName":"scout"},"target":"default","state":"Lobby"}})",
            shared_test::sound_line("click")}));
  }
}

// The weapon record still holds a level and a maximum, so it is hasWeapon being false that hides
// the mark, not missing data.
TEST(WeaponSlotCell, AnEmptySlotShowsNoLevel) {
  Session s;
  open(
      s, WEAPON_SLOT_CELL_KEY,
      R"({"item": {"name": "primary", "hasWeapon": false, "weapon": {"level": 3, "maxLevel": 10}}})");
  EXPECT_FALSE(s.get("level_mark").visible());
}

}  // namespace
}  // namespace ui
