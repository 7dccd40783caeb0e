/*
 * Chooses an award cell by assembling one long conditional expression over the `item` in scope,
 * whose branches name prototypes by key. It also holds the helpers that cells share for clicks and
 * for items drawn at random.
 */
#include "client_ext/ui/lobby/awards/awards_factory.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::awards {

namespace {

// The key is pasted between quotes without escaping, so it must contain none itself.
std::string proto(std::string_view key) {
  return "prototype(\"" + std::string(key) + "\")";
}

std::string kind_is(std::string_view type) {
  return "item.type == \"" + std::string(type) + "\"";
}

// The kinds that name their cell alone, in the order the choice tests them.
struct Plain {
  std::string_view type;
  std::string_view key;
};
// The loop in AwardsFactory turns each entry into one more branch, so a kind needing no further
// test is added here alone.
constexpr Plain kPlainAfterDevice[] = {
    {"Equipment", EQUIPMENT_KEY},
    {"Parts", PARTS_KEY},
    {"Discount", DISCOUNT_KEY},
    {"Cards", CARDS_KEY},
    {"Currency", CURRENCY_KEY},
    {"Chest", CHEST_KEY},
    {"Map", MAP_KEY},
    {"GameMode", GAME_MODE_KEY},
    {"Avatar", AVATAR_KEY},
};

}  // namespace

// For `type` "Device" with `holderType` "Weapon" the tests for Character and Weapon fail, the
// Device branch is entered, and its inner test falls to DEVICE_KEY.
Node AwardsFactory(const Record&, const Site& site) {
  TraceScope frame(site);
  // Every comparison is exact: a holder "character" in lower case is no character.
  std::string chain = "if " + kind_is("Character") + " then " + proto(CHARACTER_KEY) + " else if " +
                      kind_is("Weapon") + " then " + proto(WEAPON_KEY) + " else if " +
                      kind_is("Device") + " then (if item.holderType == \"Character\" then " +
                      proto(CHARACTER_DEVICE_KEY) + " else " + proto(DEVICE_KEY) + ")";
  for (const Plain& p : kPlainAfterDevice)
    chain += " else if " + kind_is(p.type) + " then " + proto(p.key);
  // The parentheses end the inner choice, so that the "else if" after it continues the outer
  // chain.
  chain += " else if " + kind_is("Customization") +
           " && item.group == \"skins\" then (if item.holderType == \"Weapon\" then " +
           proto(WEAPON_SKIN_KEY) + " else " + proto(CHARACTER_SKIN_KEY) + ")" + " else if " +
           kind_is("Customization") + " && item.group == \"emotes\" then " +
           proto(CHARACTER_EMOTE_KEY) + " else " + proto("client_ext.ui.invisible");
  return DBChildFactory({{"prototype_expression", expr(chain)}});
}

// Returned as a list that a cell places among its own children. `data` is the text of a record
// expression, such as "{weaponName: item.name}".
List navigation(std::string_view event, std::string_view data, const Site& site) {
  TraceScope frame(site);
  return list(Button({{"event_mode", ButtonEventMode.ON_RELEASE}}),
              kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
              EmitFlowEvent({{"name", std::string(event)}, {"data", bind(std::string(data))}}));
}

// These two names are the ones a cell passes to random_or as `random_name`, so both sides must
// change together.
Node random_item_scope(const Site& site) {
  TraceScope frame(site);
  return DBContext({{"random_title", tr("device_random_label")},
                    {"random_thumbnail", std::string(RANDOM_ICON_SPRITE)}});
}

// With "item.random", "random_title" and "item.title" the binding reads: if truthy(item.random)
// then random_title else item.title.
Value random_or(std::string_view random_flag, std::string_view random_name, std::string_view shown,
                const Site& site) {
  return bind("if truthy(" + std::string(random_flag) + ") then " + std::string(random_name) +
                  " else " + std::string(shown),
              site);
}

}  // namespace ui::lobby::awards
