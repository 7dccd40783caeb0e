// The award cells and the factory that chooses them: the choice over every record preset, the
// item navigation data that a click on each clickable cell sends, and the texts the cells make
// of their records (counts, amounts, levels, random devices, event points).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/battle_pass/generic_preview.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/award_records.hpp"

namespace ui {
namespace {

namespace aw = lobby::awards;
using award_records::Award;
using award_records::Preset;
using award_records::presets;
using award_records::record;

// A session showing the prototype `key` as a host would: `item` (and `key`) in its scope.
struct Shown {
  // The flow state is added before the prototype is opened in it. Output from opening is dropped
  // at the end, so that a later click() returns just what the click sent.
  explicit Shown(std::string_view key, const Record& item, const Value& index = Value(0.0)) {
    s.client().flow().add_state("Lobby");
    s.open(key, "Lobby", Value(Record{{"item", Value(item)}, {"key", index}}));
    s.frame(0);
    s.take_output();
  }
  // The prototype of the cell that the auto award holder chose.
  std::string chosen() {
    const Control& holder = s.get("auto_award");
    // The chosen cell is the holder's last child; the holder also draws a background of its own.
    return holder.children().back()->prototype_key();
  }
  std::vector<std::string> click(std::string_view query) { return click(s.get(query)); }
  // Returns the lines sent since the output was last emptied, sounds included.
  std::vector<std::string> click(Control& c) {
    s.click(c);
    return shared_test::sent(s);
  }
  std::string text(std::string_view query) {
    const Value t = shared_test::shown_text(s, query);
    // Text comes back without quotes; any other value, such as null, comes back as JSON, so that a
    // failed comparison still prints something readable.
    return t.is_text() ? t.text() : to_json(t);
  }
  // The sprites the control and its subtree draw, in paint order.
  std::vector<std::string> sprites(std::string_view query) {
    std::vector<std::string> out;
    const Value drawn = s.draw(query);
    for (const Value& item : drawn.get("items").record().positional())
      if (item.get("sprite").is_text()) out.push_back(item.get("sprite").text());
    return out;
  }
  Session s;
};

// Builds the expected output line for a cell's navigation event. The state is "Lobby" because
// Shown opens its prototype there.
std::string navigation_line(const award_records::Navigation& nav) {
  return to_json(Value(Record{{"flow_event", Value(Record{{"name", std::string(nav.event)},
                                                          {"data", Value(nav.data)},
                                                          {"target", "default"},
                                                          {"state", "Lobby"}})}}));
}

TEST(AwardCellFactoryTest, ChoosesTheCellOfEveryPreset) {
  for (const Preset& p : presets()) {
    // Names the preset in the failure message, since all presets share the same check.
    SCOPED_TRACE(std::string(p.name));
    Shown shown(aw::AUTO_KEY, p.record);
    EXPECT_EQ(shown.chosen(), p.award_cell);
  }
}

// The kind is compared with its case: "character" finds no cell. A device gets its cell with an
// odd holder type or none, and skins and emotes go by their group whatever the holder. An unknown
// group, a missing group and an empty record end in the invisible prototype.
TEST(AwardCellFactoryTest, MatchesKindsAndHoldersExactly) {
  struct Case {
    Record item;
    std::string_view cell;
  };
  const Case cases[] = {
      {{{"type", "character"}}, "client_ext.ui.invisible"},
      {{{"type", "Device"}, {"holderType", "character"}}, aw::DEVICE_KEY},
      {{{"type", "Device"}}, aw::DEVICE_KEY},
      {{{"type", "Customization"}, {"group", "skins"}}, aw::CHARACTER_SKIN_KEY},
      {{{"type", "Customization"}, {"group", "skins"}, {"holderType", "weapon"}},
       aw::CHARACTER_SKIN_KEY},
      {{{"type", "Customization"}, {"group", "emotes"}, {"holderType", "Weapon"}},
       aw::CHARACTER_EMOTE_KEY},
      {{{"type", "Customization"}, {"group", "holograms"}}, "client_ext.ui.invisible"},
      {{{"type", "Customization"}}, "client_ext.ui.invisible"},
      {{}, "client_ext.ui.invisible"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(to_json(Value(c.item)));
    Shown shown(aw::AUTO_KEY, c.item);
    EXPECT_EQ(shown.chosen(), c.cell);
  }
}

TEST(AwardCellFactoryTest, HolderShowsOnlyItsBackgroundForAKindWithoutCell) {
  Shown shown(aw::AUTO_KEY, record(Award::Coupons));
  const Value drawn = shown.s.draw("auto_award").get("items");
  // One drawn item means that the cell itself adds nothing; its colour shows that it is the
  // holder's background.
  ASSERT_EQ(drawn.record().positional().size(), 1u);
  EXPECT_EQ(to_json(drawn.record().positional().front().get("color")), R"("#00000033")");
}

TEST(AwardCellsTest, ClickableCellsSendTheirNavigationDataWithoutSound) {
  for (const Preset& p : presets()) {
    // Presets without a cell have nothing to click. The factory test above covers them.
    if (p.award_cell == "client_ext.ui.invisible") continue;
    SCOPED_TRACE(std::string(p.name));
    Shown shown(p.award_cell, p.record);
    std::vector<std::string> expected;
    // A preset without navigation data leaves the list empty, so its cell must send nothing at
    // all. No sound line is added in either case.
    if (p.navigation) expected.push_back(navigation_line(*p.navigation));
    // The cell is opened directly here, not through the holder, so the newest screen is the cell
    // itself.
    EXPECT_EQ(shown.click(*shown.s.screens().back()), expected);
  }
}

// A click on a weapon must send the weapon's event alone, and a click on the character the
// character's, although both lie in the same extended holder.
TEST(AwardCellsTest, CharacterWeaponsStandBesideItAndSendTheirOwnNames) {
  Shown shown(aw::AWARDS_CHARACTER_EXT_KEY, record(Award::Character));
  shared_test::Laid laid(shown.s);
  // Twice the 235 that the holder measures below, where there is no weapons box beside the
  // character.
  EXPECT_EQ(laid.must("character_extended_holder").w, 470);
  ASSERT_EQ(shown.s.get("character_weapons_box").children().size(), 2u);
  EXPECT_EQ(laid.must("character_weapons_box/weapon_cell").h, 102.5);
  EXPECT_EQ(shown.click("character_weapons_box/weapon_cell"),
            std::vector<std::string>{navigation_line({"weapon", {{"weaponName", "rifle_ak"}}})});
  EXPECT_EQ(
      shown.click("character_box"),
      std::vector<std::string>{navigation_line({"character", {{"characterName", "ranger"}}})});

  // For this preset the weapons box is hidden and must give up its room too, or the holder would
  // stay 470 wide.
  Shown alone(aw::AWARDS_CHARACTER_EXT_KEY, record(Award::CharacterUnranked));
  shared_test::Laid alone_laid(alone.s);
  EXPECT_FALSE(shared_test::shown(alone.s, "character_weapons_box"));
  EXPECT_EQ(alone_laid.must("character_extended_holder").w, 235);
}

// The fraction is cut off, not rounded: 3.7 gives "x3", where rounding would give "x4".
TEST(AwardCellsTest, CountsKeepTheirWholePart) {
  for (double count : {3.0, 3.7}) {
    Shown chest(aw::CHEST_KEY, record(Award::Chest, {{"count", count}}));
    EXPECT_EQ(chest.text("count"), "x3");
    Shown cards(aw::CARDS_KEY, record(Award::Cards, {{"count", count}}));
    EXPECT_EQ(cards.text("count"), "x3");
  }
}

// Equal bounds show as one amount and different bounds as "100 - 300"; thousands get a comma, as
// in "1,500". The "challenge" row has no translation set and expects an empty title.
TEST(AwardCellsTest, CurrencyShowsOneAmountOrARangeUnderItsName) {
  struct Case {
    std::string_view currency;
    double from, to;
    std::string_view title, amount;
  };
  const Case cases[] = {
      {"gold", 500, 500, "Gold", "500"},     {"silver", 100, 300, "Silver", "100 - 300"},
      {"keys", 1500, 1500, "Keys", "1,500"}, {"elite_keys", 1, 2, "Elite keys", "1 - 2"},
      {"challenge", 5, 5, "", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.currency));
    Shown shown(aw::CURRENCY_KEY,
                record(Award::Currency,
                       {{"currency", std::string(c.currency)}, {"from", c.from}, {"to", c.to}}));
    // The titles are set after the cell has opened, so the cell must pick up a translation that
    // changes while it is shown.
    shown.s.set("translations.gold_title", Value("Gold"));
    shown.s.set("translations.silver_title", Value("Silver"));
    shown.s.set("translations.keys_title", Value("Keys"));
    shown.s.set("translations.elite_keys_title", Value("Elite keys"));
    EXPECT_EQ(shown.text("currency_cell/title_panel/title"), c.title);
    EXPECT_EQ(shown.text("amount"), c.amount);
  }
}

TEST(AwardCellsTest, RandomDevicesShowTheRandomLabelAndIcon) {
  for (Award a : {Award::RandomCharacterDevice, Award::RandomWeaponDevice}) {
    const Preset& p = award_records::preset(a);
    SCOPED_TRACE(std::string(p.name));
    Shown shown(p.award_cell, p.record);
    shown.s.set("translations.device_random_label", Value("Random device"));
    EXPECT_EQ(shown.text("title_panel/title"), "Random device");
    // Compares the full list of sprites, so a device picture drawn along with the random icon
    // would fail.
    EXPECT_EQ(shown.sprites("device_cell/body/thumbnail"),
              std::vector<std::string>{std::string(aw::RANDOM_ICON_SPRITE)});
  }
  // An ordinary device keeps its own title and picture, which shows that the random look depends
  // on the record.
  Shown plain(aw::DEVICE_KEY, record(Award::WeaponDevice));
  EXPECT_EQ(plain.text("title_panel/title"), "Scope x4");
  EXPECT_EQ(plain.sprites("device_cell/body/thumbnail"),
            std::vector<std::string>{"/client_ext/sprites/awards/scope_x4.sprite"});
}

TEST(AwardCellsTest, PartsLevelIsRoundedAndRandomItemsShowTheRandomLabel) {
  struct Case {
    double level;
    std::string_view shown;
  };
  // The level goes to the nearest whole number, unlike the counts above: 7.6 gives "8" and 7.4
  // gives "7".
  for (const Case& c : {Case{7, "7"}, Case{7.6, "8"}, Case{7.4, "7"}}) {
    Shown shown(aw::PARTS_KEY, record(Award::Parts, {{"level", c.level}}));
    EXPECT_EQ(shown.text("level_text"), c.shown);
  }
  // A random parts record takes its title from the same translation key as random devices and
  // draws the same icon.
  Shown random(aw::PARTS_KEY, record(Award::RandomParts));
  random.s.set("translations.device_random_label", Value("Random"));
  EXPECT_EQ(random.text("parts_cell/header/title"), "Random");
  EXPECT_EQ(random.sprites("parts_cell/body/thumbnail"),
            std::vector<std::string>{std::string(aw::RANDOM_ICON_SPRITE)});
  shared_test::Laid laid(random.s);
  EXPECT_EQ(laid.must("parts_cell").w, 250);
  EXPECT_EQ(laid.must("parts_cell").h, 100);
}

TEST(AwardCellsTest, CustomEntriesShowEventPointsForTheirTwoKindsOnly) {
  struct Case {
    std::string_view key;
    std::string_view chosen;
  };
  const Case cases[] = {
      {"BattlePass", aw::CUSTOM_EVENT_PROGRESS_KEY},
      {"QuestsEvent", aw::CUSTOM_EVENT_PROGRESS_KEY},
      {"Race", "client_ext.ui.invisible"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    // The entry's kind is not in the record: it arrives as the scope's key, which is text here
    // instead of the default number.
    Shown shown(aw::CUSTOM_KEY, {{"progress", 12.9}}, Value(std::string(c.key)));
    const Control& entry = shown.s.get("custom_award");
    // There must be exactly one child, so the front() below is valid and no second cell stands
    // beside the chosen one.
    ASSERT_EQ(entry.children().size(), 1u);
    EXPECT_EQ(entry.children().front()->prototype_key(), c.chosen);
    if (c.chosen == aw::CUSTOM_EVENT_PROGRESS_KEY) {
      // Points lose their fraction, so 12.9 shows as "12".
      EXPECT_EQ(shown.text("currency/text"), "12");
    }
  }
}

TEST(AwardPreviewTest, DrawsTheModelsAwardWithoutTheDiscountLesson) {
  Session s;
  // The preview takes its award from this view model, not from an item in its scope, so the model
  // is filled before the screen opens.
  s.set("view_models.generic_preview", Value(record(Award::Discount)));
  // The discount lesson is switched on, so the hidden state checked below comes from the preview
  // and not from a lesson that is off.
  s.set("worlds.Flow.TutorialModelSingleComponent.lessons.discounts", Value(true));
  s.open(lobby::battle_pass::GENERIC_PREVIEW_KEY);
  s.frame(1);
  const Control& preview = s.get("generic_preview");
  EXPECT_EQ(preview.children().back()->prototype_key(), aw::DISCOUNT_KEY);
  EXPECT_EQ(shared_test::states(s, "discount_tutorial"), R"(["hidden"])");
  shared_test::Laid laid(s);
  // The cell is centred on the point (640, 360): 522.5 + 235 / 2 = 640 and 257.5 + 205 / 2 = 360.
  EXPECT_EQ(laid.must("generic_preview"), (layout::Rect{522.5, 257.5, 235, 205}));
}

}  // namespace
}  // namespace ui
