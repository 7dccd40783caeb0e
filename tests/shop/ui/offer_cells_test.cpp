// The offer rows and their larger twins, opened as a list would repeat them (the award record as
// `item`), and the two factories that pick a row by the record's type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "shop/ui/offer_cell_auto.hpp"
#include "shop/ui/offer_chest_cell.hpp"
#include "shop/ui/offer_currency_cell.hpp"
#include "shop/ui/offer_customization_cell.hpp"
#include "shop/ui/offer_item_cell.hpp"
#include "shop/ui/offer_notification_card_cell.hpp"
#include "shop/ui/offer_notification_chest_cell.hpp"
#include "shop/ui/offer_notification_currency_cell.hpp"
#include "shop/ui/offer_notification_customization_cell.hpp"
#include "shop/ui/offer_notification_item_auto.hpp"
#include "shop/ui/offer_notification_item_cell.hpp"
#include "shop/ui/single_currency_cell.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::Laid;
using shared_test::shown_text;

// Opens each offer row on an award record and checks its text, icon and size, then checks which
// row each of the two factories makes for a record type. The small rows and their notification
// twins share the same tables, so where the two differ shows in neighbouring cases. open_row
// passes the record as `item` and runs one zero-length frame, after which the helpers can read
// texts, drawn sprites and rectangles.
void open_row(Session& s, std::string_view key, const std::string& item) {
  s.open(key, "Shop", parse_json(R"({"item": )" + item + "}", "scope"));
  s.frame(0);
}

// Reads the picture from what is actually drawn, not from the control's settings. It takes the
// first drawn item's sprite, so it suits controls that draw a single picture.
Value sprite_of(Session& s, std::string_view query) {
  const Value drawn = s.draw(query);
  const auto& items = drawn.get("items").record().positional();
  // Nothing drawn gives an empty Value, the same that a null `sprite` is turned into in the table.
  // Calling front() on the empty list would be undefined behaviour.
  return items.empty() ? Value() : items.front().get("sprite");
}

// Equal bounds collapse into one number, so 100 to 100 reads "100", and different ones make a
// range with separators, "1,000 - 5,000". Amounts are rounded to whole numbers: 2.4 and 2.6 become
// "2 - 3". A chest's count is left out at 1 and written as "2" for 2.0. A Customization puts the
// holder's title first, while a CustomizedItem shows its own title alone. The rating currency has
// no icon but keeps its text.
TEST(OfferRows, TextsAndIcons) {
  struct Case {
    std::string_view key;
    const char* item;
    const char* text;    // the row's text
    const char* sprite;  // its icon's picture; null: none drawn
  };
  const Case cases[] = {
      {shop::OFFER_CURRENCY_CELL_KEY, R"({"currency": "gold", "from": 100, "to": 100})", "100",
       "/client_ext/sprites/shared/currency-gold-small.sprite"},
      {shop::OFFER_CURRENCY_CELL_KEY, R"({"currency": "silver", "from": 1000, "to": 5000})",
       "1,000 - 5,000", "/client_ext/sprites/shared/currency-silver-small.sprite"},
      {shop::SINGLE_CURRENCY_CELL_KEY, R"({"currency": "elite_keys", "from": 3, "to": 3})", "3",
       "/client_ext/sprites/shared/currency-elite-keys.sprite"},
      {shop::OFFER_NOTIFICATION_CURRENCY_CELL_KEY,
       R"({"currency": "challenge", "from": 2.4, "to": 2.6})", "2 - 3",
       "/client_ext/sprites/shared/currency-challenge.sprite"},
      {shop::OFFER_CURRENCY_CELL_KEY, R"({"currency": "rating", "from": 5, "to": 5})", "5",
       nullptr},
      {shop::OFFER_CHEST_CELL_KEY,
       R"({"type": "Chest", "count": 1, "title": "Basic chest", "robotChest": "basic"})",
       "Basic chest", "/client_ext/sprites/shared/chest_basic.sprite"},
      {shop::OFFER_NOTIFICATION_CHEST_CELL_KEY,
       R"({"type": "Chest", "count": 2.0, "title": "Elite chest", "robotChest": "elite"})",
       "2 Elite chest", "/client_ext/sprites/shared/chest_elite.sprite"},
      {shop::OFFER_CUSTOMIZATION_CELL_KEY,
       R"({"type": "Customization", "holderTitle": "Ranger", "title": "Desert camo"})",
       "Ranger Desert camo", "/client_ext/sprites/shared/skin_icon.sprite"},
      {shop::OFFER_NOTIFICATION_CUSTOMIZATION_CELL_KEY,
       R"({"type": "CustomizedItem", "holderTitle": "Ranger", "title": "Desert ranger"})",
       "Desert ranger", "/client_ext/sprites/shared/skin_icon.sprite"},
      {shop::OFFER_ITEM_CELL_KEY,
       R"({"type": "Weapon", "title": "AK rifle", "thumbnailPath": "/tests/rifle.sprite"})",
       "AK rifle", "/tests/rifle.sprite"},
      {shop::OFFER_NOTIFICATION_ITEM_CELL_KEY,
       R"({"type": "Character", "title": "Scout", "thumbnailPath": "/tests/scout.sprite"})",
       "Scout", "/tests/scout.sprite"},
      {shop::OFFER_NOTIFICATION_CARD_CELL_KEY,
       R"({"type": "Cards", "count": 3, "title": "Rifle cards", "thumbnailPath": "/tests/c.sprite"})",
       "3 Rifle cards", "/tests/c.sprite"},
  };
  for (const Case& c : cases) {
    Session s;
    open_row(s, c.key, c.item);
    EXPECT_EQ(shown_text(s, "text"), Value(std::string(c.text))) << c.key << " " << c.item;
    // The comparison works in both directions: a null sprite requires that no picture is drawn, so
    // an unexpected icon fails as well.
    EXPECT_EQ(sprite_of(s, "icon"), c.sprite ? Value(std::string(c.sprite)) : Value()) << c.key << " " << c.item;
  }
}

// The same record is measured in a row and in its larger twin where both exist: a gold icon is 24
// by 24 in the one and 35 by 35 in the other. Customization icons are not square, so width and
// height are checked apart.
TEST(OfferRows, IconSizes) {
  struct Case {
    std::string_view key;
    const char* item;
    double w, h;
  };
  const Case cases[] = {
      // The sprite's own size without a fixed icon.
      {shop::OFFER_CURRENCY_CELL_KEY, R"({"currency": "gold", "from": 1, "to": 1})", 24, 24},
      {shop::OFFER_NOTIFICATION_CURRENCY_CELL_KEY, R"({"currency": "gold", "from": 1, "to": 1})",
       35, 35},
      {shop::OFFER_CHEST_CELL_KEY, R"({"count": 1, "title": "c", "robotChest": "basic"})", 30, 30},
      {shop::OFFER_NOTIFICATION_CHEST_CELL_KEY,
       R"({"count": 1, "title": "c", "robotChest": "basic"})", 35, 35},
      {shop::OFFER_CUSTOMIZATION_CELL_KEY, R"({"type": "Customization", "title": "t"})", 30, 20},
      {shop::OFFER_NOTIFICATION_CUSTOMIZATION_CELL_KEY,
       R"({"type": "Customization", "title": "t"})", 35, 32},
  };
  for (const Case& c : cases) {
    Session s;
    open_row(s, c.key, c.item);
    // The rectangles are read after open_row has run its frame, since the layout has to be settled
    // first.
    Laid laid(s);
    const layout::Rect r = laid.must("icon");
    EXPECT_EQ(r.w, c.w) << c.key;
    EXPECT_EQ(r.h, c.h) << c.key;
  }
}

// The currency row is 0.9 of its taller part high and as wide as its parts with 10 points between.
TEST(OfferRows, TheCurrencyRowsShape) {
  Session s;
  // The bounds are equal, so the text is the short "100" and the row consists of just the icon's
  // holder, the gap and that text.
  open_row(s, shop::OFFER_NOTIFICATION_CURRENCY_CELL_KEY,
           R"({"currency": "gold", "from": 100, "to": 100})");
  Laid laid(s);
  const layout::Rect row = laid.must("currency");
  const layout::Rect icon = laid.must("icon_holder");
  const layout::Rect text = laid.must("text");
  // The holder is measured here, not the icon inside it, because the holder is what takes up room
  // in the row.
  EXPECT_EQ(row.w, icon.w + 10 + text.w);
  // If the taller part is 40 high, the row is 36, so that part reaches beyond the row. The factor
  // 0.9 has no exact binary form, hence the comparison with a small tolerance instead of
  // EXPECT_EQ.
  EXPECT_DOUBLE_EQ(row.h, 0.9 * std::max(icon.h, text.h));
}

// The bundle cells' factory knows characters, weapons and currencies. The dialog's factory also
// knows customizations, cards and chests, so a chest is hidden in the one and a chest_cell in the
// other. "Device" stands for a type that neither routes: both then make the hidden prototype named
// "invisible".
TEST(OfferFactories, RouteByType) {
  struct Case {
    const char* type;
    const char* bundle_row;  // the row the bundle cells' factory makes
    const char* dialog_row;  // the row the offer dialog's factory makes
  };
  const Case cases[] = {
      {"Character", "item_cell", "item_cell"},
      {"Weapon", "item_cell", "item_cell"},
      {"Currency", "currency", "currency"},
      {"Customization", "invisible", "customization_cell"},
      {"CustomizedItem", "invisible", "customization_cell"},
      {"Cards", "invisible", "card_cell"},
      {"Chest", "invisible", "chest_cell"},
      {"Device", "invisible", "invisible"},
  };
  for (const Case& c : cases) {
    // One record carries the fields of several row kinds, so the same text works whichever row the
    // type leads to. Just the type changes between cases.
    const std::string item =
        std::string(R"({"type": ")") + c.type +
        R"(", "title": "t", "count": 1, "currency": "gold", "from": 1, "to": 1})";
    for (const auto& [key, want] :
         {std::pair{shop::OFFER_CELL_AUTO_KEY, c.bundle_row},
          std::pair{shop::OFFER_NOTIFICATION_ITEM_AUTO_KEY, c.dialog_row}}) {
      Session s;
      open_row(s, key, item);
      const Control& cell = *s.screens().back();
      // A type without a row still gives one child, the hidden one, so the count is the same for
      // each case and children()[0] can be read.
      ASSERT_EQ(cell.children().size(), 1u) << c.type << " " << key;
      EXPECT_EQ(cell.children()[0]->name(), want) << c.type << " " << key;
      // `want` is a const char*, so comparing it directly with the literal would compare
      // addresses. The string_view makes it a comparison of the characters.
      EXPECT_EQ(cell.children()[0]->visible(), std::string_view(want) != "invisible")
          << c.type << " " << key;
    }
  }
}

}  // namespace
}  // namespace ui
