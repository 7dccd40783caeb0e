// The awards list: which rows a record shows and in what order, how the tiles of a row space
// and wrap, the custom entries by event kind, the rows' tags, and the discount lesson on the
// first discount of a list that asks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/awards/awards.hpp"
#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/award_records.hpp"

namespace ui {
namespace {

namespace aw = lobby::awards;
using award_records::Award;
using award_records::record;
using award_records::records;

// The two keys differ in one thing: the list under kList binds `discount_tutorial`, the one under
// kPlainList has no such property at all. That lets the lesson be tested against a property that
// is false and against one that is missing.
constexpr std::string_view kList = "tests.lobby.awards_list";
constexpr std::string_view kPlainList = "tests.lobby.plain_awards_list";

// The list of `view.awards` of the view model "awards_view" under the tutorial's root and
// layer, with `discount_tutorial` bound to `view.discount_tutorial` or left out.
Node host(bool with_lesson) {
  // Without the lesson the property is never set, rather than set to false, so the list has to
  // cope with its absence.
  Record props{{"awards", bind("view.awards")}};
  if (with_lesson) props.set("discount_tutorial", bind("view.discount_tutorial"));
  return tutorial_root()({
      {"name", "host"},
      control()({
          {"name", "page"},
          Size({{"fill", 1}}),
          DBJavaScriptContext({{"name", "view"}, {"model_name", "awards_view"}}),
          aw::awards(props)({{"name", "list"}}),
      }),
      tutorial_layer(),
  });
}

// The unary plus turns the captureless lambda into a plain function pointer. Being namespace-scope
// constants, both prototypes are registered before a test body opens them by key.
const PrototypeRegistration list_registration{kList, +[] { return host(true); }};
const PrototypeRegistration plain_registration{kPlainList, +[] { return host(false); }};

// shown_rows reports names in this order, not in screen order, so the order on screen has to be
// checked by the rows' y positions. RowsCarryTheirTags compares tags by index into this array, so
// a name moved here moves its expected tag too.
constexpr std::string_view kRowNames[] = {"discounts",  "characters", "skins", "weapons",
                                          "equipment",  "devices",    "parts", "chests",
                                          "currencies", "avatars",    "custom"};

// Opens one list over the given awards. The view model is filled before the screen opens, so the
// first frame already sees the records and the lesson switch. An absent awards value is allowed
// and leaves every row hidden.
struct Listed {
  explicit Listed(const Value& awards, std::string_view key = kList, bool lesson = true) {
    s.set("view_models.awards_view.awards", awards);
    s.set("view_models.awards_view.discount_tutorial", Value(lesson));
    s.client().flow().add_state("Lobby");
    s.open(key, "Lobby");
    s.frame(0);
    s.take_output();
  }
  const Control& row(std::string_view name) { return shared_test::descendant(s, "list", {name}); }
  std::vector<std::string> shown_rows() {
    std::vector<std::string> out;
    for (std::string_view name : kRowNames)
      if (row(name).visible()) out.push_back(std::string(name));
    return out;
  }
  // A control the scene has no rectangle for yields a default one instead of reading an empty
  // optional.
  layout::Rect rect(const Control& c) { return s.scene().rect(c).value_or(layout::Rect{}); }
  Session s;
};

// Builds the record the list reads: each list under its own name, plus the flag that shows its
// row. For "chests" the flag starts as "haschests", and raising the character at index 3 gives
// "hasChests". A name must not be empty, since that index is its first letter.
Record awards_of(std::initializer_list<std::pair<std::string_view, Value>> lists) {
  Record r;
  for (const auto& [name, list] : lists) {
    r.set(name, list);
    std::string flag = "has" + std::string(name);
    flag[3] = static_cast<char>(std::toupper(flag[3]));
    r.set(flag, Value(true));
  }
  return r;
}

TEST(AwardsListTest, ShowsTheFlaggedRowsInKindOrderWithoutRoomForHiddenOnes) {
  // The lists are given in the reverse of their kind order, so the order of the record's fields
  // cannot produce the expected result by accident.
  Listed l(Value(awards_of({{"currencies", records({Award::Currency, Award::CurrencyRange})},
                            {"chests", records({Award::Chest})},
                            {"discounts", records({Award::Discount})}})));
  l.s.frame(0);
  EXPECT_EQ(l.shown_rows(), (std::vector<std::string>{"discounts", "chests", "currencies"}));
  const layout::Rect discounts = l.rect(l.row("discounts")), chests = l.rect(l.row("chests")),
                     currencies = l.rect(l.row("currencies"));
  EXPECT_EQ(discounts.y, 0);
  // A row is 205 high with 20 between rows, so chests start at 225 and currencies at 450. The
  // hidden rows that lie between them in kind order would push these numbers up if they kept a
  // height or even just their gap.
  EXPECT_EQ(chests.y, 205 + 20);
  EXPECT_EQ(currencies.y, 2 * (205 + 20));
  // Three rows and the two gaps between them make 655; nothing is added before the first row or
  // after the last.
  EXPECT_EQ(l.rect(l.s.get("list")).h, 3 * 205 + 2 * 20);
  const auto& tiles = l.row("currencies").children();
  ASSERT_EQ(tiles.size(), 2u);
  // Tiles of this row are 235 wide with 20 between them, so the pair takes 490 and starts at 395.
  EXPECT_EQ(l.rect(*tiles[1]).x - l.rect(*tiles[0]).x, 235 + 20);
  // Centred: the two tiles and their gap in the middle of 1280 points.
  EXPECT_EQ(l.rect(*tiles[0]).x, (1280 - 490) / 2.0);
}

TEST(AwardsListTest, ARowShowsByItsFlagAlone) {
  // Weapons have a flag but an empty list, avatars a record but no flag. Only the flagged row
  // shows, and it shows without tiles.
  Record r = awards_of({{"weapons", Value(List{})}});
  r.set("avatars", records({Award::Avatar}));
  Listed l{Value(r)};
  EXPECT_EQ(l.shown_rows(), std::vector<std::string>{"weapons"});
  EXPECT_TRUE(l.row("weapons").children().empty());

  Listed none{Value()};
  EXPECT_TRUE(none.shown_rows().empty());
}

TEST(AwardsListTest, TilesWrapOntoCentredLines) {
  Listed l(Value(awards_of({{"parts", records({Award::Parts, Award::Parts, Award::Parts,
                                               Award::Parts, Award::Parts, Award::Parts})}})));
  l.s.frame(0);
  const auto& tiles = l.row("parts").children();
  ASSERT_EQ(tiles.size(), 6u);
  // Five of 235 with 5 between them fit in 1280; the sixth starts a line of its own.
  const double line = 5 * 235 + 4 * 5;
  EXPECT_EQ(l.rect(*tiles[0]).x, (1280 - line) / 2);
  EXPECT_EQ(l.rect(*tiles[4]).y, 0);
  EXPECT_EQ(l.rect(*tiles[5]).y, 205 + 5);
  EXPECT_EQ(l.rect(*tiles[5]).x, (1280 - 235) / 2.0);
  // The row grows with its lines: two of 205 and one gap of 5 make 415.
  EXPECT_EQ(l.rect(l.row("parts")).h, 2 * 205 + 5);
}

TEST(AwardsListTest, CustomEntriesAreKeyedByEventKind) {
  Record r;
  // Three entries cover the cases: two kinds that have a progress view and one, "Race", that has
  // none. The fraction 12.9 tells cutting off from rounding, as the expected text is "12" and not
  // "13".
  r.set("custom", Value(Record{{"BattlePass", Value(Record{{"progress", 40}})},
                               {"Race", Value(Record{{"progress", 3}})},
                               {"QuestsEvent", Value(Record{{"progress", 12.9}})}}));
  Listed l{Value(r)};
  EXPECT_EQ(l.shown_rows(), std::vector<std::string>{"custom"});
  std::vector<std::string> chosen, keys, texts;
  for (const auto& entry : l.row("custom").children()) {
    // The entry's first child is the prototype chosen for its kind. An unknown kind still has one,
    // the invisible prototype, so front() is valid for each entry here.
    chosen.push_back(entry->children().front()->prototype_key());
    keys.push_back(to_json(l.s.runtime().eval(*entry, bind("key"))));
    const Control& chose = *entry->children().front();
    // Texts are gathered from visible choices only, which is why three entries give two texts.
    if (chose.visible())
      for (const auto& part : chose.children())
        if (part->name() == "text") texts.push_back(l.s.describe(*part).get("text").text());
  }
  EXPECT_EQ(keys, (std::vector<std::string>{R"("BattlePass")", R"("Race")", R"("QuestsEvent")"}));
  EXPECT_EQ(chosen, (std::vector<std::string>{std::string(aw::CUSTOM_EVENT_PROGRESS_KEY),
                                              "client_ext.ui.invisible",
                                              std::string(aw::CUSTOM_EVENT_PROGRESS_KEY)}));
  EXPECT_EQ(texts, (std::vector<std::string>{"40", "12"}));
}

TEST(AwardsListTest, RowsCarryTheirTags) {
  Listed l{Value()};
  std::vector<std::string> tags;
  for (std::string_view name : kRowNames) {
    const Value tag = l.s.describe(l.row(name)).get("tag");
    // A row without a text tag is recorded as an empty string, so the positions stay in step with
    // kRowNames.
    tags.push_back(tag.is_text() ? tag.text() : "");
  }
  // The tag "equipment" stands at index 5 and so belongs to the devices row; the equipment row
  // itself has none. Hidden rows can still be described, so no awards are needed.
  EXPECT_EQ(tags, (std::vector<std::string>{"", "", "", "", "", "equipment", "", "chests", "reward",
                                            "reward", "reward"}));
}

// The lesson shows on the first discount only, and only where the list asks for it.
struct Lesson {
  // Two discounts are listed, so that there is a second one which must stay quiet while the first
  // shows the lesson.
  explicit Lesson(std::string_view key = kList, bool asked = true)
      : l(Value(awards_of({{"discounts", records({Award::Discount, Award::TimeDiscount})}})), key,
          asked) {}
  // The lesson's states and layer are read from the tile's last child, not from the tile itself.
  // An index past the tiles throws through at().
  const Control& cell(std::size_t i) {
    return *l.row("discounts").children().at(i)->children().back();
  }
  std::string state(std::size_t i) { return to_json(l.s.describe(cell(i)).get("states")); }
  Value layer(std::size_t i) { return l.s.describe(cell(i)).get("layer"); }
  std::string anchor(std::size_t i) { return find_anchor(cell(i)); }
  // Searches depth first and stops at the first anchor. The id is returned as JSON, so an anchor
  // with an empty id gives two quote characters, while a subtree with no anchor gives a truly
  // empty string. The tests rely on that to see that an idle anchor exists but has no name.
  std::string find_anchor(const Control& c) {
    for (std::size_t k = 0; k < c.component_count(); ++k)
      if (c.component(k).kind_name() == "ScrollAnchor")
        return to_json(l.s.runtime().field(c, k, "id"));
    for (const auto& kid : c.children()) {
      const std::string found = find_anchor(*kid);
      if (!found.empty()) return found;
    }
    return "";
  }
  Listed l;
};

TEST(DiscountLessonTest, OnlyTheFirstDiscountOfAListThatAsksShowsIt) {
  Lesson lesson;
  // This is the lesson's own flag. It has to be on together with the list's `discount_tutorial`
  // for the pop-up to show.
  lesson.l.s.set("worlds.Flow.TutorialModelSingleComponent.lessons.discounts", Value(true));
  lesson.l.s.frame(1);
  EXPECT_EQ(lesson.state(0), R"(["active"])");
  EXPECT_EQ(lesson.anchor(0), R"("discount")");
  EXPECT_EQ(to_json(lesson.layer(0)), R"("tutorial_layer")");
  EXPECT_EQ(lesson.state(1), R"(["hidden"])");
  EXPECT_EQ(lesson.anchor(1), R"("")");
  EXPECT_TRUE(lesson.layer(1).is_absent());

  // The flag clears: the pop-up goes and the cell comes back into its list.
  lesson.l.s.set("worlds.Flow.TutorialModelSingleComponent.lessons.discounts", Value(false));
  // State and anchor are already back to idle in this frame. The layer is checked only after a
  // further frame(2), by which time the cell has left it.
  lesson.l.s.frame(0);
  EXPECT_EQ(lesson.state(0), R"(["hidden"])");
  EXPECT_EQ(lesson.anchor(0), R"("")");
  lesson.l.s.frame(2);
  EXPECT_TRUE(lesson.layer(0).is_absent());

  Lesson off(kList, false);
  off.l.s.set("worlds.Flow.TutorialModelSingleComponent.lessons.discounts", Value(true));
  off.l.s.frame(1);
  EXPECT_EQ(off.state(0), R"(["hidden"])");
  // The view model still says true here, but this list never binds the value, so the lesson stays
  // hidden just as it does when the value is false.
  Lesson left_out(kPlainList);
  left_out.l.s.set("worlds.Flow.TutorialModelSingleComponent.lessons.discounts", Value(true));
  left_out.l.s.frame(1);
  EXPECT_EQ(left_out.state(0), R"(["hidden"])");
  EXPECT_EQ(left_out.anchor(0), R"("")");
}

}  // namespace
}  // namespace ui
