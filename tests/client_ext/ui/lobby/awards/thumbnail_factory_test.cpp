/*
 * Checks how an award record becomes a picture: which thumbnail prototype is chosen for it, what
 * that draws, and how the settings of the surrounding host change both. Small hosts registered
 * here repeat one cell per record of the view model "awards" and expose the amount, container and
 * trim settings to the factory inside each cell. Shown writes records and settings into a session,
 * opens a host and runs a frame; the tests then read the chosen prototype keys, the controls or
 * the draw list. Tests that need a nested or resizable host fill a plain Session themselves,
 * always before opening it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/awards/thumbnail/device.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/lobby/awards/trimmed.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/award_records.hpp"

namespace ui {
namespace {

namespace th = lobby::awards::thumbnail;
using award_records::Award;
using award_records::Preset;
using award_records::presets;
using award_records::record;
using award_records::records;
using awards_test::trimmed;
using layout::Rect;

// A host names its cell by key, so a cell's registration and the key passed to the host must stay
// the same string.
constexpr std::string_view kHost = "tests.lobby.award_thumbnails";
constexpr std::string_view kCell = "tests.lobby.award_thumbnail_cell";
constexpr std::string_view kAutoHost = "tests.lobby.auto_award_thumbnails";
constexpr std::string_view kTintedHost = "tests.lobby.tinted_award_thumbnails";
constexpr std::string_view kTintedCell = "tests.lobby.tinted_award_thumbnail_cell";
constexpr std::string_view kNestedHosts = "tests.lobby.nested_award_thumbnail_hosts";
constexpr std::string_view kSizedHost = "tests.lobby.sized_award_thumbnail";

// The three values a host can declare, each either a binding or a constant. `expose_to_children`
// is needed because the factory that reads them sits further down, inside the cells.
Node settings(const Value& amounts, const Value& containers, const Value& trim) {
  return DBContext({{"currency_amount_visible", amounts},
                    {"currency_container_thumbnail", containers},
                    {"trim_weapon", trim},
                    {"expose_to_children", true}});
}

// A row of 60-point thumbnails, one per record of `awards.items`, under the host settings of
// the view model "awards"; with the auto cell, each cell fills the whole row.
Node host(std::string_view cell_key) {
  return hbox()({
      {"name", "awards"},
      Size({{"hchildren_sum", 1}, {"vfixed", 60}}),
      DBJavaScriptContext({{"name", "awards"}, {"model_name", "awards"}}),
      settings(bind("awards.amounts"), bind("awards.containers"), bind("awards.trim")),
      DBForEach({{"expression", expr("awards.items")}, {"prototype_key", cell_key}}),
  });
}
// `extra` is placed between the host and the factory, so a context given there is nearer to the
// factory than the host's own settings, and a tint given there covers the thumbnail. Left at its
// default it adds nothing.
Node cell(const Value& extra = {}) {
  return control()({
      {"name", "cell"},
      Size({{"fixed", 60}}),
      DBContext({{"item", bind("item")}, {"expose_to_children", true}}),
      extra,
      th::ThumbnailFactory({}),
  });
}

// Three rows of one cell per record of `awards.items` inside a host that shows pack pictures
// without amounts (as a quests event does): "outer_settings" adds nothing, "own_settings"
// declares all three values again (as a quest award does), "partial_settings" declares only the
// amount (as a bundle page does).
Node nested_hosts() {
  const auto row = [](std::string_view name, std::string_view cell_key) {
    return hbox()({
        {"name", name},
        Size({{"hchildren_sum", 1}, {"vfixed", 60}}),
        DBForEach({{"expression", expr("awards.items")}, {"prototype_key", cell_key}}),
    });
  };
  // The outer values are the reverse of what own_settings declares for amounts and containers, so
  // a value taken from the wrong level changes the visible result.
  return vbox()({
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "awards"}, {"model_name", "awards"}}),
      settings(Value(false), Value(true), Value(false)),
      row("outer_settings", kCell),
      row("own_settings", "tests.lobby.own_settings_cell"),
      row("partial_settings", "tests.lobby.partial_settings_cell"),
  });
}

// One thumbnail of `awards.item` as large as `awards.size`.
Node sized_host() {
  // The size is bound to the model, so one registration serves each size a test wants.
  return control()({
      {"name", "host"},
      Size({{"fixed", bind("awards.size")}}),
      DBJavaScriptContext({{"name", "awards"}, {"model_name", "awards"}}),
      DBContext({{"item", bind("awards.item")}, {"expose_to_children", true}}),
      th::ThumbnailFactory({}),
  });
}

const PrototypeRegistration host_registration{kHost, +[] { return host(kCell); }};
const PrototypeRegistration auto_host_registration{kAutoHost, +[] { return host(th::AUTO_KEY); }};
const PrototypeRegistration tinted_host_registration{kTintedHost,
                                                     +[] { return host(kTintedCell); }};
const PrototypeRegistration cell_registration{kCell, +[] { return cell(); }};
const PrototypeRegistration tinted_cell_registration{
    kTintedCell, +[] {
      // Red at about half opacity, so the test sees whether the alpha is carried over as well as
      // the colour.
      return cell(Colorize({{"color", rgba(0xFF000080)}}));
    }};
// Declares all three values, so nothing is left to be taken from the host around it.
const PrototypeRegistration own_cell_registration{
    "tests.lobby.own_settings_cell",
    +[] { return cell(settings(Value(true), Value(false), Value(false))); }};
const PrototypeRegistration partial_cell_registration{
    "tests.lobby.partial_settings_cell", +[] {
      // The container and trim values are left out, not set to false; only then does the lookup go
      // on to the host outside.
      return cell(DBContext({{"currency_amount_visible", true}, {"expose_to_children", true}}));
    }};
const PrototypeRegistration nested_registration{kNestedHosts, &nested_hosts};
const PrototypeRegistration sized_registration{kSizedHost, &sized_host};

// A drawn item's rectangle on screen, under its transform.
Rect on_screen(const draw::DrawItem& item) {
  // Maps two opposite corners and takes minimum and absolute difference, so a mirrored item still
  // has a positive size. The result is exact for moves and scales; under a rotation two corners
  // would not span the item.
  const Rect r = item.rect;
  const Vec2 a = item.transform.apply({r.x, r.y}), b = item.transform.apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Opens a host over the given records, with settings that default to amounts shown, no containers
// and no trimming. Settings are model values, so a test can change them later and run a frame.
struct Shown {
  explicit Shown(const Value& items, bool containers = false, bool trim = false,
                 std::string_view key = kHost, bool amounts = true) {
    s.set("view_models.awards.items", items);
    s.set("view_models.awards.amounts", Value(amounts));
    s.set("view_models.awards.containers", Value(containers));
    s.set("view_models.awards.trim", Value(trim));
    s.open(key);
    s.frame(0);
    // A line returned here fails the test but does not stop it, so the checks that follow still
    // report what was shown.
    for (const std::string& line : shared_test::sent(s, true)) ADD_FAILURE() << line;
  }
  // The prototype each cell shows, in order.
  std::vector<std::string> chosen() {
    std::vector<std::string> out;
    for (const auto& c : s.get("awards").children())
      out.push_back(c->children().empty() ? "-" : c->children().front()->prototype_key());
    return out;
  }
  std::vector<draw::DrawItem> items(const Control& c) {
    return shared_test::items_of(shared_test::drawn(s), c);
  }
  // What the control and its subtree draw, in paint order.
  std::vector<draw::DrawItem> items_in(const Control& c) {
    std::vector<draw::DrawItem> out;
    for (const draw::DrawItem& item : shared_test::drawn(s).items)
      for (const Control* at = item.control; at; at = at->parent())
        if (at == &c) {
          out.push_back(item);
          break;
        }
    return out;
  }
  // The sprite paths the control and its subtree draw, in paint order.
  std::vector<std::string> sprites(const Control& c) {
    std::vector<std::string> out;
    for (const draw::DrawItem& item : items_in(c))
      if (item.sprite && !item.sprite->white_fill()) out.push_back(item.sprite->path);
    return out;
  }
  Session s;
};

Value award(Record fields) {
  return Value(std::move(fields));
}

TEST(ThumbnailFactory, ChoosesByKindGroupHolderAndTheHostsContainerSetting) {
  List items;
  // Every preset goes into one list, and the expected keys are built from the same presets in the
  // same order, so a new preset is covered without a change here. The containers setting only
  // decides which of its two expected keys applies.
  for (const Preset& p : presets()) items.append(Value(p.record));
  for (bool containers : {false, true}) {
    Shown shown(items, containers);
    std::vector<std::string> want;
    for (const Preset& p : presets())
      want.push_back(std::string(containers ? p.container_thumbnail : p.thumbnail));
    EXPECT_EQ(shown.chosen(), want) << "containers " << containers;
  }
}

// A customized item shows its customization by that one's own kind; without one, the generic
// picture of an empty record.
TEST(ThumbnailFactory, ACustomizedItemShowsItsCustomizationsThumbnail) {
  struct Case {
    Award award;
    std::string_view inner;
    std::vector<std::string> sprites;
  };
  // The bare case has no customization to show and must fall back to the generic thumbnail, which
  // draws no sprite. The skin case is checked by its prototype only: its empty sprite list is not
  // compared.
  for (const Case& c :
       {Case{Award::CustomizedEmote, th::EMOTE_KEY, {"/client_ext/sprites/awards/wave.sprite"}},
        Case{Award::CustomizedSkin, th::SKIN_KEY, {}},
        Case{Award::CustomizedBare, th::GENERIC_KEY, {}}}) {
    Shown shown(List{Value(record(c.award))});
    const Control& outer = shown.s.get("customized_item_award");
    // Stops the test on a wrong count, since the next line takes the first child.
    ASSERT_EQ(outer.children().size(), 1u) << c.inner;
    EXPECT_EQ(outer.children().front()->prototype_key(), c.inner);
    if (c.award != Award::CustomizedSkin) {
      EXPECT_EQ(shown.sprites(outer), c.sprites) << c.inner;
    }
  }
}

// The random icon stands for a weapon's device only: a character's device keeps its picture.
TEST(ThumbnailFactory, ARandomDeviceShowsTheRandomIconOnlyUnderAWeapon) {
  Shown shown(
      records({Award::RandomWeaponDevice, Award::RandomCharacterDevice, Award::WeaponDevice}));
  const auto& cells = shown.s.get("awards").children();
  // Sprites are in paint order, so the holder strip lies beneath and the random icon on top of it.
  // The fixed weapon device has its own picture in the icon's place, and the character's device
  // has one sprite and no strip.
  EXPECT_EQ(shown.sprites(*cells[0]),
            (std::vector<std::string>{"/client_ext/sprites/awards/random_scope_holder.sprite",
                                      std::string(th::RANDOM_ICON_SPRITE)}));
  EXPECT_EQ(shown.sprites(*cells[1]),
            std::vector<std::string>{"/client_ext/sprites/awards/random_jetpack.sprite"});
  EXPECT_EQ(shown.sprites(*cells[2]),
            (std::vector<std::string>{"/client_ext/sprites/awards/scope_x4_holder.sprite",
                                      "/client_ext/sprites/awards/scope_x4.sprite"}));
  // The strip is drawn with the alpha-only material, so its grey comes from the item's colour and
  // not from the sprite.
  const draw::DrawItem strip = shown.items(shown.s.get("device_thumbnail/holder_thumbnail")).at(0);
  EXPECT_EQ(strip.material, MATERIALS.TEXTURE_A8);
  EXPECT_EQ(strip.color, Color::rgba(0xBBBBBBFF));
}

// The container variant draws the record's pack picture, the other the currency's icon; either
// shows the amount only where the host says so.
TEST(ThumbnailFactory, TheContainerVariantShowsThePackAndEitherTheAmountWhereTheHostSaysSo) {
  // All four combinations are run, because the two settings must not affect each other: containers
  // picks the picture, amounts only the visibility of the number.
  for (bool containers : {false, true}) {
    for (bool amounts : {false, true}) {
      Shown shown(records({Award::Currency}), containers, false, kHost, amounts);
      const Control& cell = *shown.s.get("awards").children().front();
      const std::string what =
          std::string(containers ? "pack" : "icon") + (amounts ? " with amount" : "");
      EXPECT_EQ(shown.sprites(cell),
                std::vector<std::string>{
                    containers ? "/client_ext/sprites/awards/gold.sprite"
                               : "/client_ext/sprites/shared/currency-gold-small.sprite"})
          << what;
      const Control& amount = *cell.children().front()->child("amount");
      EXPECT_EQ(amount.visible(), amounts) << what;
      // The text is there whether or not it is shown; the setting hides the control and leaves its
      // value alone. 1500 is written with a thousands separator.
      EXPECT_EQ(to_json(shown.s.describe(amount).get("text")), R"("1,500")") << what;
    }
  }
}

// The value declared nearest above the factory counts, value by value: a cell that declares its
// own settings inside a host that declares others shows by its own, and takes the host's for a
// value it leaves unset.
TEST(ThumbnailFactory, TheNearestHostSettingCountsValueByValue) {
  Session s;
  // Only the records are set, as the settings of this host are constants in the prototype.
  s.set("view_models.awards.items", records({Award::Currency}));
  s.open(kNestedHosts);
  s.frame(0);
  for (const std::string& line : shared_test::sent(s, true)) ADD_FAILURE() << line;
  const Control& own = *s.get("own_settings").children().front();
  const Control& partial = *s.get("partial_settings").children().front();
  ASSERT_EQ(own.children().size(), 1u);
  ASSERT_EQ(partial.children().size(), 1u);
  // This cell's own "no containers" beats the host's "containers", so the plain currency icon
  // shows, and its own amount setting makes the number visible.
  EXPECT_EQ(own.children().front()->prototype_key(), th::CURRENCY_KEY);
  EXPECT_TRUE(own.children().front()->child("amount")->visible());
  // Mixed result: the pack picture comes from the host, because the cell does not declare that
  // value, while the visible amount comes from the cell.
  EXPECT_EQ(partial.children().front()->prototype_key(), th::CURRENCY_CONTAINER_KEY);
  EXPECT_TRUE(partial.children().front()->child("amount")->visible());
  // The outer host alone: its own values.
  const Control& outer = *s.get("outer_settings").children().front();
  EXPECT_EQ(outer.children().front()->prototype_key(), th::CURRENCY_CONTAINER_KEY);
  EXPECT_FALSE(outer.children().front()->child("amount")->visible());
}

// The currency pictures take the host's tint whole: a red host draws a red icon and pack.
TEST(ThumbnailFactory, CurrencyPicturesMultiplyTheHostsTint) {
  for (bool containers : {false, true}) {
    Shown shown(records({Award::Currency}), containers, false, kTintedHost);
    const Control& cell = *shown.s.get("awards").children().front();
    std::vector<draw::DrawItem> pictures;
    for (const draw::DrawItem& item : shown.items_in(cell))
      if (item.sprite) pictures.push_back(item);
    // Exactly one picture is expected, so an extra sprite drawn beside it would be caught as well.
    ASSERT_EQ(pictures.size(), 1u) << containers;
    // The drawn colour equals the host's tint exactly, alpha 0x80 included, so the picture must
    // bring no tint of its own into the product.
    EXPECT_EQ(pictures[0].color, Color::rgba(0xFF000080)) << containers;
  }
}

// The value stands on the coupon at the same place whatever the host's size.
TEST(ThumbnailFactory, ACouponsValueStaysAtItsPlaceOnTheCoupon) {
  for (double size : {60.0, 150.0}) {
    Session s;
    s.set("view_models.awards.size", Value(size));
    s.set("view_models.awards.item", Value(record(Award::Coupons)));
    s.open(kSizedHost);
    s.frame(0);
    // Both items are taken from one draw list, so their rectangles belong to the same frame.
    const draw::DrawList list = shared_test::drawn(s);
    const draw::DrawItem coupon = shared_test::items_of(list, s.get("coupon")).at(0);
    const draw::DrawItem value = shared_test::items_of(list, s.get("coupon/value")).at(0);
    EXPECT_EQ(value.text.text, "1,200");
    const Rect c = on_screen(coupon), v = on_screen(value);
    EXPECT_NEAR(c.w, size, 1e-9) << "scaled to fit the host";
    // The centre of the value is measured as a fraction of the coupon's drawn size. At 60 points
    // it lies 11.1 from the left edge, at 150 points 27.75, and both are 0.185 of the width. A
    // value placed in fixed points would pass for one size at most.
    EXPECT_NEAR((v.x + v.w / 2 - c.x) / c.w, 0.185, 1e-9) << size;
    EXPECT_NEAR((v.y + v.h / 2 - c.y) / c.h, 0.65, 1e-9) << size;
  }
}

TEST(ThumbnailFactory, CurrencyAmountsAreOneValueOrARangeAndShowOnlyWhereTheHostSaysSo) {
  // Equal ends give a single number, "1,500"; different ends give both, "100 - 2,500", each with
  // its own separator.
  Shown shown(
      List{award({{"type", "Currency"}, {"currency", "gold"}, {"from", 1500}, {"to", 1500}}),
           award({{"type", "Currency"}, {"currency", "silver"}, {"from", 100}, {"to", 2500}})});
  std::vector<std::string> amounts;
  for (const auto& c : shown.s.get("awards").children())
    amounts.push_back(
        to_json(shown.s.describe(*c->children().front()->child("amount")).get("text")));
  EXPECT_EQ(amounts, (std::vector<std::string>{R"("1,500")", R"("100 - 2,500")"}));
  EXPECT_TRUE(shown.s.get("currency_thumbnail/amount").visible());
  // Hides the amounts on the open screen, which shows that the setting is followed at run time and
  // not just read when the cell is built.
  shown.s.set("view_models.awards.amounts", Value(false));
  shown.s.frame(0);
  EXPECT_FALSE(shown.s.get("currency_thumbnail/amount").visible());
}

TEST(ThumbnailFactory, OnlyAHostThatTrimsWeaponsTrimsThem) {
  // Two of the four records are about weapons, the weapon itself and the skin held by a weapon.
  // The equipment and the character's skin are there to show that the setting does not touch them.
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
    // With trimming off the expected list is all false; with it on, only the first and third
    // become true.
    EXPECT_EQ(got, (std::vector<bool>{trim, false, trim, false})) << trim;
  }
}

TEST(AutoThumbnail, EachListCellChoosesByItsRecordsKindUnderTheHostsSettings) {
  const List items{
      award({{"type", "Character"}, {"thumbnailMediumPath", "/hero.sprite"}}),
      award({{"type", "Currency"}, {"currency", "gold"}, {"from", 5}, {"to", 5}}),
      award({{"type", "Weapon"}, {"thumbnailPath", "/rifle.sprite"}}),
  };
  // Here the list's cell is the auto thumbnail itself, without the wrapper the other hosts use.
  // Trimming is switched on for the weapon, and amounts are on by default.
  Shown shown(items, false, true, kAutoHost);
  std::vector<std::string> cells;
  for (const auto& c : shown.s.get("awards").children())
    cells.push_back(c->prototype_key() + " " + c->name());
  // All three cells have the same key and name although their records differ, because the choice
  // is made one level down, in the cell's child that `chosen` reads.
  EXPECT_EQ(cells, std::vector<std::string>(3, std::string(th::AUTO_KEY) + " auto_award"));
  EXPECT_EQ(shown.chosen(),
            (std::vector<std::string>{std::string(th::CHARACTER_KEY), std::string(th::CURRENCY_KEY),
                                      std::string(th::GENERIC_KEY)}));
  // The host's settings reach the chosen thumbnails through the cell.
  EXPECT_EQ(to_json(shared_test::shown_text(shown.s, "currency_thumbnail/amount")), R"("5")");
  EXPECT_TRUE(shown.s.get("currency_thumbnail/amount").visible());
  // The weapon is the last record, so back() is its cell and front() the generic thumbnail chosen
  // inside it.
  EXPECT_TRUE(trimmed(shown.s, *shown.s.get("awards").children().back()->children().front()));
  shown.s.set("view_models.awards.amounts", Value(false));
  shown.s.frame(0);
  EXPECT_FALSE(shown.s.get("currency_thumbnail/amount").visible());
}

}  // namespace
}  // namespace ui
