#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::awards::thumbnail {

namespace {

std::string proto(std::string_view key) {
  return "prototype(\"" + std::string(key) + "\")";
}

std::string kind_is(std::string_view type) {
  return "item.type == \"" + std::string(type) + "\"";
}

}  // namespace

Node ThumbnailFactory(const Record&, const Site& site) {
  TraceScope frame(site);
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

}  // namespace ui::lobby::awards::thumbnail
