// The game mode card and the description factory on small data: which parts a card holds by the
// props it was given, its column geometry and description shadow, and the page the factory puts
// under its holder as the reference in the data changes.
#include "client_ext/ui/battle/game_mode_overlay/game_mode.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/game_mode_overlay/description_factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"
#include "tests/fixtures/game_mode_card.hpp"

namespace ui {
namespace {

using battle::game_mode_overlay::description_factory;
using battle::game_mode_overlay::game_mode;
using battle_test::BattleSession;

// Cards::set puts this before a bare field name, so the tests in this part name only the field.
constexpr const char* kBattle = "worlds.BattleWorld.BattleStateInfoSingleComponent.";

// Lets each test write battle fields and place any node in a host that can read them. Fields may
// be written before or after place(), since both end with a frame of zero length.
struct Cards : BattleSession {
  // The component group named "battle" is what lets bindings such as battle.game_mode_title inside
  // the body reach the fields that set() writes. The body therefore has to sit in this host.
  Control& place(Node body) {
    Control& c = session.client().open(
        control()({
            {"name", "host"},
            Anchor({{"fill", 0}}),
            DBComponentGroup({{"name", "battle"},
                              {"world_name", "BattleWorld"},
                              {"component_type", "BattleStateInfoSingleComponent"}}),
            body,
        }),
        "tests.game_mode.host", "Battle");
    session.frame(0);
    return c;
  }
  // Takes a bare field name and runs a frame, unlike session.set, which takes a full path and
  // leaves the frame to the caller.
  void set(std::string_view field, const Value& v) {
    session.set(std::string(kBattle) + std::string(field), v);
    session.frame(0);
  }
  // Names come in child order, so comparing the list checks the order of the parts as well as
  // their presence.
  std::vector<std::string> parts(std::string_view card) {
    std::vector<std::string> out;
    for (const auto& c : get(card).children()) out.push_back(c->name());
    return out;
  }
};

// What counts is that a prop was given, not what it holds. A binding to an empty string and a
// literal false each still make their part, and only a prop left out removes it.
TEST(GameModeCard, HoldsThePartsWhosePropsWereGiven) {
  using Parts = std::vector<std::string>;
  struct Row {
    const char* name;
    Record props;
    Parts parts;
  } rows[] = {
      {"description only",
       {{"description", bind("tr(battle.game_mode_description)")}},
       Parts{"description"}},
      {"three bindings to empty fields",
       {{"thumbnail", bind("battle.game_mode_thumbnail_path")},
        {"title", bind("tr(battle.game_mode_title)")},
        {"description", bind("tr(battle.game_mode_description)")}},
       Parts{"thumbnail", "title", "description"}},
      {"false counts as given", {{"title", false}}, Parts{"title"}},
      {"literal thumbnail and title",
       {{"thumbnail", "/t.sprite"}, {"title", "Mode"}},
       Parts{"thumbnail", "title"}},
      {"nothing", {}, Parts{}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Cards s;
    // The fields are emptied so that the bound rows resolve to nothing and would lose their parts
    // if a card judged by value.
    s.set("game_mode_title", Value(""));
    s.set("game_mode_description", Value(""));
    s.set("game_mode_thumbnail_path", Value(""));
    s.place(game_mode(r.props));
    EXPECT_EQ(s.parts("game_mode"), r.parts);
    // The width does not depend on the content: even a card with no parts is 420 wide.
    EXPECT_EQ(s.must_rect(s.get("game_mode")).w, 420);
  }
}

// A 420-point column: the thumbnail at its natural size in the middle, the title bar as high as
// its text plus 5, then the description across the width, 10 points apart.
TEST(GameModeCard, StacksItsPartsInAFixedWidthColumn) {
  // The card is placed at (100, 50) and not at the origin, so an expected value that forgot the
  // offset would not match.
  Cards s;
  s.set("game_mode_thumbnail_path", Value("/client_ext/sprites/battle/game_modes/skirmish.sprite"));
  // The field holds a translation key and not the words. The tr() in the binding looks the key up
  // under "translations", which is filled two lines below.
  s.set("game_mode_title", Value("game_mode_skirmish"));
  s.set("game_mode_description", Value("game_mode_skirmish_description"));
  s.session.set("translations.game_mode_skirmish", Value("Skirmish"));
  s.session.set("translations.game_mode_skirmish_description", Value("Win three rounds"));
  // The second pair of parentheses adds components to the card's node, here the position that the
  // numbers below start from.
  s.place(game_mode({{"thumbnail", bind("battle.game_mode_thumbnail_path")},
                     {"title", bind("tr(battle.game_mode_title)")},
                     {"description", bind("tr(battle.game_mode_description)")}})(
      {Position({{"position", Vec2{100, 50}}})}));

  const layout::Rect card = s.must_rect(s.get("game_mode"));
  const layout::Rect thumb = s.must_rect(s.get("game_mode/thumbnail"));
  const layout::Rect bar = s.must_rect(s.get("game_mode/title"));
  const layout::Rect title = s.must_rect(s.get("game_mode/title/text"));
  const layout::Rect desc = s.must_rect(s.get("game_mode/description"));
  EXPECT_EQ(thumb.w, 64);
  EXPECT_EQ(thumb.h, 64);
  // The thumbnail is centred in the column: 100 + (420 - 64) / 2 gives x 278.
  EXPECT_EQ(thumb.x, 100 + (420 - 64) / 2.0);
  EXPECT_EQ(thumb.y, 50);
  // The thumbnail ends at 50 + 64 = 114 and the gap is 10, so the bar starts at 124.
  EXPECT_EQ(bar.y, 50 + 64 + 10);
  EXPECT_EQ(bar.x, 100);
  EXPECT_EQ(bar.w, 420);
  EXPECT_DOUBLE_EQ(bar.h, title.h + 5);
  // The 5 extra points of the bar are split evenly, with 2.5 above the text and 2.5 below.
  EXPECT_DOUBLE_EQ(title.y, bar.y + 2.5);
  EXPECT_EQ(desc.w, 420);
  EXPECT_DOUBLE_EQ(desc.y, bar.y + bar.h + 10);
  // The card ends exactly at the foot of the description, with no gap after the last part.
  EXPECT_DOUBLE_EQ(card.h, desc.y + desc.h - 50);

  EXPECT_EQ(s.color(s.get("game_mode/title")), Color::rgba(0xFDF752FF));
  const auto title_text = s.items(s.get("game_mode/title/text"));
  // The size is asserted first because the checks below read the first item.
  ASSERT_EQ(title_text.size(), 1u);
  EXPECT_EQ(title_text[0].text.text, "Skirmish");
  EXPECT_EQ(title_text[0].color, COLOR.BLACK);
  EXPECT_EQ(s.text(s.get("game_mode/description")), "Win three rounds");

  // The texts follow the keys live.
  s.set("game_mode_title", Value("game_mode_duel"));
  s.session.set("translations.game_mode_duel", Value("Duel"));
  // session.set runs no frame of its own, so without this one the title would not yet show the new
  // translation.
  s.session.frame(0);
  EXPECT_EQ(s.items(s.get("game_mode/title/text"))[0].text.text, "Duel");
}

// The case without a shadow leaves the prop out altogether, so it tests the default and not an
// explicit false.
TEST(GameModeCard, TheDescriptionCastsAShadowOnlyWhenAsked) {
  for (bool shadow : {false, true}) {
    SCOPED_TRACE(shadow ? "shadow" : "no shadow");
    Cards s;
    Record props{{"description", "Text"}};
    if (shadow) props.set("shadow", true);
    s.place(game_mode(props));
    const auto items = s.items(s.get("game_mode/description"));
    ASSERT_EQ(items.size(), 1u);
    const Color want = shadow ? COLOR.BLACK_ALPHA_05 : COLOR.TRANSPARENT;
    // A text item with no shadow colour and one with a transparent colour both count as no shadow.
    EXPECT_EQ(items[0].text.shadow_color.value_or(COLOR.TRANSPARENT), want);
  }
}

// The refusal comes while the node is being built, before any session is opened, so a wrong prop
// fails at the call that made it.
TEST(GameModeCard, RefusesAPropOfTheWrongKind) {
  EXPECT_THROW(game_mode({{"title", Value(Color(1, 1, 1))}}), std::invalid_argument);
  EXPECT_THROW(description_factory({{"x", 1}}), std::invalid_argument);
}

// The factory's holder carries the page the reference names, and nothing for an empty reference
// or one that names no prototype.
TEST(DescriptionFactory, ShowsThePageTheReferenceNames) {
  // One session goes through the whole chain of references, so each step also proves that the page
  // before it was taken away.
  Cards s;
  s.set("game_mode_description_view_module",
        Value::proto_ref(std::string(fixtures::kGameModePageA)));
  s.place(control()({{"name", "holder"}, Size({{"fixed", 300}}), description_factory({})}));
  // Reads the holder anew on each call and returns the prototype keys of what stands in it, so an
  // empty list means no page.
  const auto keys = [&s] {
    std::vector<std::string> out;
    for (Control* c : s.cells("holder")) out.push_back(c->prototype_key());
    return out;
  };
  using Keys = std::vector<std::string>;
  EXPECT_EQ(keys(), Keys{std::string(fixtures::kGameModePageA)});

  s.set("game_mode_description_view_module",
        Value::proto_ref(std::string(fixtures::kGameModePageB)));
  // The list holds page B alone, so the new page replaces page A and is not added next to it.
  EXPECT_EQ(keys(), Keys{std::string(fixtures::kGameModePageB)});
  EXPECT_EQ(s.text(s.get("holder/page")), "page B");

  s.set("game_mode_description_view_module", Value::proto_ref(""));
  EXPECT_EQ(keys(), Keys{});

  // Cleared so that the count below covers the unknown reference alone.
  s.session.data().diagnostics().clear();
  s.set("game_mode_description_view_module", Value::proto_ref("tests.no_such_page"));
  EXPECT_EQ(keys(), Keys{});
  // An unknown name leaves the holder empty and is reported once, without an exception.
  EXPECT_EQ(s.session.data().diagnostics().size(), 1u);

  s.set("game_mode_description_view_module", Value());
  EXPECT_EQ(keys(), Keys{});
  // After an empty, an unknown and a null reference, a good one must still bring its page back.
  s.set("game_mode_description_view_module",
        Value::proto_ref(std::string(fixtures::kGameModePageA)));
  EXPECT_EQ(keys(), Keys{std::string(fixtures::kGameModePageA)});
}

// A page laid out inside its host sees the host's rectangle.
TEST(DescriptionFactory, ThePageLiesInsideTheBackgroundPicture) {
  Cards s;
  s.set("game_mode_description_view_module",
        Value::proto_ref(std::string(fixtures::kGameModePageA)));
  s.place(control()({{"name", "wrap"}, Anchor({{"fill", 0}}), fixtures::game_mode_card()}));
  const layout::Rect bg = s.must_rect(s.get("background"));
  const layout::Rect page = s.must_rect(s.get("background/page"));
  // Across, the page only has to stay within the background's edges. Down, its middle must match
  // the background's middle.
  EXPECT_GE(page.x, bg.x);
  EXPECT_LE(page.x + page.w, bg.x + bg.w);
  EXPECT_DOUBLE_EQ(page.y + page.h / 2, bg.y + bg.h / 2);
}

}  // namespace
}  // namespace ui
