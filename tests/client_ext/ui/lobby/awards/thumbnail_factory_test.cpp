#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/lobby/awards/trimmed.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

namespace th = lobby::awards::thumbnail;
using awards_test::trimmed;

constexpr std::string_view kHost = "tests.lobby.award_thumbnails";
constexpr std::string_view kCell = "tests.lobby.award_thumbnail_cell";
constexpr std::string_view kAutoHost = "tests.lobby.auto_award_thumbnails";

// A row of 60-point thumbnails, one per record of `awards.items`, under the host settings of
// the view model "awards"; with the auto cell, each cell fills the whole row.
Node host(std::string_view cell_key) {
  return hbox()({
      {"name", "awards"},
      Size({{"hchildren_sum", 1}, {"vfixed", 60}}),
      DBJavaScriptContext({{"name", "awards"}, {"model_name", "awards"}}),
      DBContext({{"currency_amount_visible", bind("awards.amounts")},
                 {"currency_container_thumbnail", bind("awards.containers")},
                 {"trim_weapon", bind("awards.trim")},
                 {"expose_to_children", true}}),
      DBForEach({{"expression", expr("awards.items")}, {"prototype_key", cell_key}}),
  });
}
Node cell() {
  return control()({
      {"name", "cell"},
      Size({{"fixed", 60}}),
      DBContext({{"item", bind("item")}, {"expose_to_children", true}}),
      th::ThumbnailFactory({}),
  });
}
const PrototypeRegistration host_registration{kHost, +[] { return host(kCell); }};
const PrototypeRegistration auto_host_registration{kAutoHost, +[] { return host(th::AUTO_KEY); }};
const PrototypeRegistration cell_registration{kCell, &cell};

struct Shown {
  explicit Shown(const List& items, bool containers = false, bool trim = false,
                 std::string_view key = kHost) {
    s.set("view_models.awards.items", Value(items));
    s.set("view_models.awards.amounts", Value(true));
    s.set("view_models.awards.containers", Value(containers));
    s.set("view_models.awards.trim", Value(trim));
    s.open(key);
    s.frame(0);
    for (const std::string& line : shared_test::sent(s, true)) ADD_FAILURE() << line;
  }
  // The prototype each cell shows, in order.
  std::vector<std::string> chosen() {
    std::vector<std::string> out;
    for (const auto& c : s.get("awards").children())
      out.push_back(c->children().empty() ? "-" : c->children().front()->prototype_key());
    return out;
  }
  Session s;
};

Value award(Record fields) {
  return Value(std::move(fields));
}

TEST(ThumbnailFactory, ChoosesByKindGroupHolderAndTheHostsContainerSetting) {
  const List items{
      award({{"type", "Character"}}),
      award({{"type", "Currency"}, {"currency", "gold"}, {"from", 5}, {"to", 5}}),
      award({{"type", "Device"}, {"holderType", "Character"}}),
      award({{"type", "Device"}, {"holderType", "Weapon"}}),
      award({{"type", "Discount"}}),
      award({{"type", "CustomizedItem"},
             {"customizationView", Record{{"type", "Customization"}, {"group", "emotes"}}}}),
      award({{"type", "Customization"}, {"group", "skins"}}),
      award({{"type", "Customization"}, {"group", "holograms"}}),
      award({{"type", "Customization"}, {"group", "stickers"}}),
      award({{"type", "Avatar"}}),
      award({{"type", "Coupons"}, {"value", 3}}),
      award({{"type", "Weapon"}}),
      award({{"name", "no kind"}}),
  };
  Shown shown(items);
  EXPECT_EQ(shown.chosen(),
            (std::vector<std::string>{
                std::string(th::CHARACTER_KEY), std::string(th::CURRENCY_KEY),
                std::string(th::CHARACTER_DEVICE_KEY), std::string(th::DEVICE_KEY),
                std::string(th::DISCOUNT_KEY), std::string(th::CUSTOMIZED_ITEM_KEY),
                std::string(th::SKIN_KEY), std::string(th::EMOTE_KEY), "client_ext.ui.invisible",
                std::string(th::AVATAR_KEY), std::string(th::COUPONS_KEY),
                std::string(th::GENERIC_KEY), std::string(th::GENERIC_KEY)}));
  EXPECT_EQ(shown.s.get("customized_item_award").children().front()->prototype_key(), th::EMOTE_KEY)
      << "a customized item shows its customization by that one's kind";
  EXPECT_EQ(Shown(List{award({{"type", "Currency"}})}, true).chosen(),
            std::vector<std::string>{std::string(th::CURRENCY_CONTAINER_KEY)});
}

TEST(ThumbnailFactory, CurrencyAmountsAreOneValueOrARangeAndShowOnlyWhereTheHostSaysSo) {
  Shown shown(
      List{award({{"type", "Currency"}, {"currency", "gold"}, {"from", 1500}, {"to", 1500}}),
           award({{"type", "Currency"}, {"currency", "silver"}, {"from", 100}, {"to", 2500}})});
  std::vector<std::string> amounts;
  for (const auto& c : shown.s.get("awards").children())
    amounts.push_back(
        to_json(shown.s.describe(*c->children().front()->child("amount")).get("text")));
  EXPECT_EQ(amounts, (std::vector<std::string>{R"("1,500")", R"("100 - 2,500")"}));
  EXPECT_TRUE(shown.s.get("currency_thumbnail/amount").visible());
  shown.s.set("view_models.awards.amounts", Value(false));
  shown.s.frame(0);
  EXPECT_FALSE(shown.s.get("currency_thumbnail/amount").visible());
}

TEST(ThumbnailFactory, OnlyAHostThatTrimsWeaponsTrimsThem) {
  const List items{
      award({{"type", "Weapon"}, {"thumbnailPath", "/w.sprite"}}),
      award({{"type", "Equipment"}, {"thumbnailPath", "/e.sprite"}}),
      award({{"type", "Customization"}, {"group", "skins"}, {"holderType", "Weapon"}}),
      award({{"type", "Customization"}, {"group", "skins"}, {"holderType", "Character"}})};
  for (bool trim : {false, true}) {
    Shown shown(items, false, trim);
    std::vector<bool> got;
    for (const auto& c : shown.s.get("awards").children()) {
      got.push_back(trimmed(shown.s, *c));
    }
    EXPECT_EQ(got, (std::vector<bool>{trim, false, trim, false})) << trim;
  }
}

TEST(AutoThumbnail, EachListCellChoosesByItsRecordsKindUnderTheHostsSettings) {
  const List items{
      award({{"type", "Character"}, {"thumbnailMediumPath", "/hero.sprite"}}),
      award({{"type", "Currency"}, {"currency", "gold"}, {"from", 5}, {"to", 5}}),
      award({{"type", "Weapon"}, {"thumbnailPath", "/rifle.sprite"}}),
  };
  Shown shown(items, false, true, kAutoHost);
  std::vector<std::string> cells;
  for (const auto& c : shown.s.get("awards").children())
    cells.push_back(c->prototype_key() + " " + c->name());
  EXPECT_EQ(cells, std::vector<std::string>(3, std::string(th::AUTO_KEY) + " auto_award"));
  EXPECT_EQ(shown.chosen(),
            (std::vector<std::string>{std::string(th::CHARACTER_KEY), std::string(th::CURRENCY_KEY),
                                      std::string(th::GENERIC_KEY)}));
  // The host's settings reach the chosen thumbnails through the cell.
  EXPECT_EQ(to_json(shared_test::shown_text(shown.s, "currency_thumbnail/amount")), R"("5")");
  EXPECT_TRUE(shown.s.get("currency_thumbnail/amount").visible());
  EXPECT_TRUE(trimmed(shown.s, *shown.s.get("awards").children().back()->children().front()));
  shown.s.set("view_models.awards.amounts", Value(false));
  shown.s.frame(0);
  EXPECT_FALSE(shown.s.get("currency_thumbnail/amount").visible());
}

}  // namespace
}  // namespace ui
