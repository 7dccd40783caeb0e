/*
 * Turns the choice of a thumbnail into one expression text, which the child factory evaluates
 * against the host's data; no record is examined in C++. The small helpers write its pieces, and
 * the `*_KEY` constants it names are the ones the thumbnail builders register under. The trim
 * helpers build their conditions as text in the same way.
 */
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::awards::thumbnail {

namespace {

// The key goes between quotes unescaped, so it must hold no double quote.
std::string proto(std::string_view key) {
  return "prototype(\"" + std::string(key) + "\")";
}

std::string kind_is(std::string_view type) {
  return "item.type == \"" + std::string(type) + "\"";
}

}  // namespace

Node ThumbnailFactory(const Record&, const Site& site) {
  TraceScope frame(site);
  // The inner choices stand in parentheses, which keeps each inner `else` apart from the outer
  // chain. A "Device" with `holderType` "Weapon" fails the "Character" test inside its parentheses
  // and gets DEVICE_KEY.
  const std::string chain =
      "if " + kind_is("Character") + " then " + proto(CHARACTER_KEY) + " else if " +
      kind_is("Currency") + " then (if truthy(currency_container_thumbnail) then " +
      proto(CURRENCY_CONTAINER_KEY) + " else " + proto(CURRENCY_KEY) + ")" + " else if " +
      kind_is("Device") + " then (if item.holderType == \"Character\" then " +
      proto(CHARACTER_DEVICE_KEY) + " else " + proto(DEVICE_KEY) + ")" + " else if " +
      kind_is("Discount") + " then " + proto(DISCOUNT_KEY) + " else if " +
      kind_is("CustomizedItem") + " then " + proto(CUSTOMIZED_ITEM_KEY) + " else if " +
      kind_is("Customization") + " then (if item.group == \"skins\" then " + proto(SKIN_KEY) +
      " else if item.group == \"emotes\" || item.group == \"holograms\" then " + proto(EMOTE_KEY) +
      " else " + proto("client_ext.ui.invisible") + ")" + " else if " + kind_is("Avatar") +
      " then " + proto(AVATAR_KEY) + " else if " + kind_is("Coupons") + " then " +
      proto(COUPONS_KEY) + " else " + proto(GENERIC_KEY);
  return DBChildFactory({{"prototype_expression", expr(chain)}});
}

// With a holder the text is a bare `||`, so a caller joining it to more conditions must wrap it.
// The customization's group is not tested: whatever its group, one held by a "Weapon" passes.
std::string is_weapon_award(std::string_view type, std::string_view holder_type) {
  const std::string weapon = std::string(type) + R"( == "Weapon")";
  if (holder_type.empty()) return weapon;
  return weapon + " || (" + std::string(type) + R"( == "Customization" && )" +
         std::string(holder_type) + R"( == "Weapon"))";
}

Value weapon_trim(std::string_view type, std::string_view holder_type, const Site& site) {
  // Without the parentheses `&&` would bind first, and a weapon's skin would be trimmed even with
  // `trim_weapon` false. The one-term form needs none.
  const std::string weapon = is_weapon_award(type, holder_type);
  return bind("truthy(trim_weapon) && " + (holder_type.empty() ? weapon : "(" + weapon + ")"),
              site);
}

}  // namespace ui::lobby::awards::thumbnail
