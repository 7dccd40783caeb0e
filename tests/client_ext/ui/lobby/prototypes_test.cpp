// The lobby's item cells: the base cells' marks by what is supplied, each item cell's pieces in
// drawing order, and the geometry and pictures that the item cells' bodies hold.
#include "client_ext/ui/lobby/prototypes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client_ext/ui/battle/class_selection/class_button.hpp"
#include "client_ext/ui/battle/weapon/cell.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/character_cell-dark.hpp"
#include "client_ext/ui/shared/received_mark.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;

using Builder = Node (*)(const Record&, const Site&);

// The expected rectangles below are worked out from this size. The title area takes 24 points, so
// the body is 160 x 176 and starts at y 24. The values are doubles, which keeps quotients such as
// kWidth / (64 + 20) from being cut to whole numbers.
constexpr double kWidth = 160, kHeight = 200;

// A panel holding one 160 x 200 cell "cell" of `builder` made from `props`, with the panel
// model's `item` in scope as `item`.
struct Shown {
  // The builder's node is called again with the name "cell" and a fixed size, so paths can start
  // at "cell/" whichever builder is under test. `item` is bound to the view rather than copied in,
  // which lets a test replace it later and see bound props follow.
  Shown(Builder builder, const Record& props, const Record& item = {},
        Vec2 size = {kWidth, kHeight})
      : panel({DBContext({{"item", bind("view.item")}}),
               builder(props, Site::current())({
                   {"name", "cell"},
                   Size({{"hfixed", size.x}, {"vfixed", size.y}}),
               })}) {
    // The item goes into the view before the frame runs, so the first checks already see bindings
    // evaluated and the layout done. A test that sets a new item must call frame() again before it
    // reads anything.
    panel.view().set("item", Value(item));
    panel.frame();
  }
  std::vector<std::string> body() { return names(panel.get("cell/body")); }
  // Lists direct children in child order, with "" for a child that has no name. It is static so
  // that a test with a plain Panel can use it without building a Shown.
  static std::vector<std::string> names(const Control& c) {
    std::vector<std::string> out;
    for (const auto& kid : c.children()) out.push_back(kid->name());
    return out;
  }
  // Draw items without a sprite, such as plain colour fills and text, are left out. An empty
  // result therefore means that no picture is drawn, not that the control is missing.
  std::vector<std::string> sprites(std::string_view path) {
    std::vector<std::string> out;
    for (const draw::DrawItem& item : panel.items(path))
      if (item.sprite) out.push_back(item.sprite->path);
    return out;
  }
  // Where the control is drawn on screen, under its transform.
  Rect drawn_rect(std::string_view path) {
    const std::vector<draw::DrawItem> items = panel.items(path);
    // Without this check, front() on an empty vector would be undefined behaviour. The exception
    // fails the test and names the path instead.
    if (items.empty()) throw std::runtime_error("nothing drawn by " + std::string(path));
    const Rect r = items.front().rect;
    const draw::Affine t = items.front().transform;
    // Two opposite corners are transformed and then sorted, because mirroring swaps left and
    // right. A 32 wide piece at x 123 that is mirrored in place maps 123 to 155 and 155 to 123;
    // the minimum and the absolute difference give back x 123 and width 32. This describes shifts,
    // scales and mirrorings, but not a slanted turn, so the weapon picture is checked through its
    // transform.
    const Vec2 a = t.apply({r.x, r.y}), b = t.apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // The first value of the control's component of `kind`, field `key`, as JSON.
  std::string field(const Control& c, std::string_view kind, std::string_view key) {
    // The search stops at the first component of the kind, so a control holding several of one
    // kind needs its own loop, as the map cell's test has. The result "none" cannot be mistaken
    // for a string value, since JSON strings come back with their quotes.
    for (std::size_t i = 0; i < c.component_count(); ++i)
      if (c.component(i).kind_name() == kind)
        return to_json(panel.client.runtime().field(c, i, key));
    return "none";
  }
  std::string tag() { return field(panel.get("cell"), "AutotestTag", "key"); }
  // What the control's label shows now.
  std::string text(std::string_view path) {
    // Returns the first text item's string. The result is "" both when the control draws no text
    // and when the text it draws is empty.
    for (const draw::DrawItem& item : panel.items(path))
      if (item.kind == draw::ItemKind::Text) return item.text.text;
    return "";
  }
  // Evaluates a name as a binding from the control's own place in the tree, so it shows what the
  // surrounding scopes provide there rather than a field of the control.
  Value in_scope(const Control& c, std::string_view name) {
    return panel.client.runtime().eval(c, bind(std::string(name)));
  }
  Panel panel;
};

// Stands for whatever a caller passes as `body`. It fills its parent, so its rectangle also shows
// how much room the cell gives the caller.
Node caller_body() {
  return control()({{"name", "caller_body"}, Size({{"fill", 1}})});
}

TEST(LobbyBaseCells, MarksArePlacedByWhatIsSuppliedAndShownByTheirOwnRules) {
  struct Case {
    std::string what;
    Record props;
    // "none" means the control was not built, "hidden" that it is in the tree but invisible. The
    // two are kept apart because a supplied false still builds the mark, while a prop left out
    // does not.
    std::string received;  // "none", "hidden" or "shown"
    bool rarity;
    std::string level;  // the level mark's state, "" without one
    Value level_text;
  };
  // The level rows cover the boundaries. Level 0 builds the icon in its invisible state, 3 of 12
  // is incomplete, and 12 of 12 is complete. The same 12 without a maximum stays incomplete,
  // because there is nothing for it to reach.
  const std::vector<Case> cases{
      {"nothing", {}, "none", false, "", {}},
      {"received false", {{"received", false}}, "hidden", false, "", {}},
      {"received true", {{"received", true}}, "shown", false, "", {}},
      {"rarity", {{"rarity", Rarity.epic}}, "none", true, "", {}},
      {"level 0", {{"level", 0}}, "none", false, "invisible", {}},
      {"level at its maximum",
       {{"level", 12}, {"level_max", 12}},
       "none",
       false,
       "complete",
       Value("12")},
      {"level without maximum", {{"level", 12}}, "none", false, "incomplete", Value("12")},
      {"level below maximum",
       {{"level", 3}, {"level_max", 12}},
       "none",
       false,
       "incomplete",
       Value("3")},
  };
  for (const Case& c : cases) {
    // rarity_cell serves for the whole table because it takes the received, rarity and level props
    // together.
    Shown shown(&lobby::rarity_cell, c.props);
    Panel& p = shown.panel;
    // Presence is asked before visibility, so a mark that was never built is reported as "none"
    // and its visibility is not looked up.
    const std::string received =
        !p.has("cell/body/received_mark")
            ? "none"
            : (p.get("cell/body/received_mark").visible() ? "shown" : "hidden");
    EXPECT_EQ(received, c.received) << c.what;
    EXPECT_EQ(p.has("cell/body/rarity_bg"), c.rarity) << c.what;
    const std::string level =
        p.has("cell/body/state_icon") ? state_names(p.get("cell/body/state_icon")).front() : "";
    EXPECT_EQ(level, c.level) << c.what;
    if (!c.level.empty()) {
      EXPECT_EQ(p.get("cell/body/state_icon").visible(), c.level != "invisible") << c.what;
    }
    // Rows that leave level_text as a default Value have no number to show, so the label is
    // compared in the remaining rows.
    if (present(c.level_text)) {
      EXPECT_EQ(shown.text("state_icon/level_label"), c.level_text.text()) << c.what;
    }
  }
}

TEST(LobbyBaseCells, BoundMarksStayInTheTreeAndFollowTheirValues) {
  // A binding counts as a supplied prop even while it yields nothing. All three marks are
  // therefore built against the empty item, and the received and level marks start hidden. This is
  // what lets them appear later without the cell being rebuilt.
  Shown shown(&lobby::rarity_cell, {{"received", bind("item.received")},
                                    {"rarity", bind("item.rarity")},
                                    {"level", bind("item.level")},
                                    {"level_max", bind("item.levelMax")}});
  Panel& p = shown.panel;
  EXPECT_FALSE(p.get("received_mark").visible());
  EXPECT_FALSE(p.get("state_icon").visible());
  EXPECT_TRUE(p.has("rarity_bg"));
  // The whole item is replaced in one step, and the following frame evaluates the bindings again.
  // Level 5 with levelMax 5 reaches the maximum, so the state must become "complete".
  p.view().set(
      "item",
      Value(Record{{"received", true}, {"rarity", Rarity.rare}, {"level", 5}, {"levelMax", 5}}));
  p.frame();
  EXPECT_TRUE(p.get("received_mark").visible());
  EXPECT_EQ(state_names(p.get("state_icon")), std::vector<std::string>{"complete"});
  EXPECT_EQ(p.items("rarity_bg").at(0).color, Color::rgba(0x67C7FEFF));
}

TEST(LobbyBaseCells, RootsAreNamedByTheirKindUnlessTheCallerNamesThem) {
  // Pairs a base builder with its default root name and the parts of its frame from top to bottom.
  // titled_cell and rarity_cell both use the root name "tiled_cell", and lookups by path depend on
  // exactly that spelling.
  struct Case {
    Builder builder;
    std::string root;
    std::vector<std::string> parts;
  };
  for (const Case& c :
       {Case{&lobby::common_cell, "common_cell", {"upper_line", "body"}},
        Case{&lobby::titled_cell, "tiled_cell", {"upper_line", "title_panel", "body"}},
        Case{&lobby::rarity_cell, "tiled_cell", {"upper_line", "title_panel", "body"}}}) {
    const Node plain = c.builder({}, Site::current());
    EXPECT_EQ(plain.get("name"), Value(c.root));
    // Calling a node with more props gives a new node and leaves `plain` as it was. The panel
    // built from `plain` below relies on this, since it still finds the root under its default
    // name.
    const Node renamed = plain({{"name", "my_cell"}});
    EXPECT_EQ(renamed.get("name"), Value("my_cell"));
    Panel panel({plain({Size({{"fill", 1}})})});
    EXPECT_EQ(Shown::names(panel.get(c.root)), c.parts) << c.root;
    // A bare frame: nothing in the body.
    EXPECT_EQ(Shown::names(panel.get(c.root + "/body")), std::vector<std::string>{}) << c.root;
  }
}

TEST(LobbyBaseCells, TheTitleBarAndTheBodyShareTheCellAndTheMarkSitsInTheBodysCorner) {
  // The title is deliberately too long for the 150 points it gets, and the received mark and the
  // caller's body are supplied together. One cell thus shows that neither the text nor the mark
  // pushes the body out of place.
  Shown shown(&lobby::titled_cell,
              {{"title", "A title much too long for the twenty-two point bar of a small cell"},
               {"received", true},
               {"body", caller_body()}});
  Panel& p = shown.panel;
  // The three parts stack without gaps: the line takes y 0 to 2, the title bar 2 to 24, and the
  // body the remaining 176 points down to 200. The caller's body gets the same rectangle as the
  // cell's body.
  EXPECT_EQ(p.rect_of("cell/upper_line"), (Rect{0, 0, kWidth, 2}));
  EXPECT_EQ(p.rect_of("cell/title_panel"), (Rect{0, 2, kWidth, 22}));
  EXPECT_EQ(p.rect_of("cell/body"), (Rect{0, 24, kWidth, kHeight - 24}));
  EXPECT_EQ(p.rect_of("caller_body"), (Rect{0, 24, kWidth, kHeight - 24}));
  // The title has 5 points of margin on both sides. Vertically its centre is compared, not its
  // top, so the check does not depend on the height of the text: the bar's middle is 2 + 22 / 2 =
  // 13.
  const Rect title = p.rect_of("title_panel/title");
  EXPECT_EQ(title.x, 5);
  EXPECT_EQ(title.w, kWidth - 10);
  EXPECT_NEAR(title.y + title.h / 2, 13, 1e-9);
  const draw::DrawItem label = p.items("title_panel/title").at(0);
  EXPECT_FALSE(label.text.word_wrap);
  EXPECT_EQ(label.text.fitting, TextFitting.REDUCE);
  EXPECT_EQ(label.color, COLOR.WHITE);
  EXPECT_EQ(p.rect_of("title_panel/fill"), (Rect{0, 2, kWidth, 22}));
  EXPECT_EQ(p.items("title_panel/fill").at(0).color, COLOR.BLACK_ALPHA_05);
  const draw::DrawItem line = p.items("cell/upper_line").at(0);
  EXPECT_FALSE(line.sprite.has_value());
  EXPECT_EQ(line.color, COLOR.WHITE);
  // The mark is 48 points square and 5 from the body's top right corner, which puts it at x 160 -
  // 5 - 48 = 107 and y 29. It lies over the caller's body and takes no room from it.
  EXPECT_EQ(p.rect_of("received_mark"), (Rect{kWidth - 5 - 48, 24 + 5, 48, 48}));
  EXPECT_EQ(p.items("received_mark").at(0).color, COLOR.YELLOW);
}

// Every item cell given every prop any of them reads: which pieces its body holds, in drawing
// order. The caller's body is first or last of the cell's own pieces; only the skin cell shows
// the rarity and only the levelled kinds the level mark; every cell shows the received mark.
TEST(LobbyItemCells, EachBodyHoldsItsPiecesInDrawingOrder) {
  // One record goes to every builder, so a piece that is missing from a cell's list below is one
  // that the cell does not make from these props, not one that the test forgot to supply.
  const Record props{
      {"title", "Ranger"},
      {"received", true},
      {"rarity", Rarity.epic},
      {"level", 3},
      {"level_max", 12},
      {"rank", Record{{"progress", 0.5}, {"thumbnailPath", "/tests/rank.sprite"}}},
      {"thumbnail_sprite", "/tests/thumb.sprite"},
      {"holder_thumbnail_sprite", "/tests/holder.sprite"},
      {"holder_thumbnail_mask_sprite", "/tests/mask.sprite"},
      {"skin_texture", "/tests/texture.sprite"},
      {"holder_title", "AK Rifle"},
      {"content_thumbnail_sprite", "/tests/content.sprite"},
      {"count", "x2"},
      {"currency", "gold"},
      {"amount", "1,500"},
      {"locked", true},
      {"from_level", "1"},
      {"to_level", "2"},
      {"type", "weapon"},
      {"discount", "-25%"},
      {"fit_to_bg", true},
      {"body", caller_body()},
  };
  struct Case {
    std::string builder;
    Builder fn;
    // Compared as a whole, so an extra, missing or reordered child fails. Later names are drawn
    // over earlier ones, which is why received_mark ends every list.
    std::vector<std::string> body;
    bool tagged;
  };
  using L = std::vector<std::string>;
  // The character cell lists "thumbnail" twice because its frame background and its picture share
  // that name. The "" in the map and game mode rows is an unnamed child that comes before the
  // caller's body.
  const std::vector<Case> cases{
      {"character_cell", &lobby::character_cell,
       L{"thumbnail", "thumbnail", "left_corner", "right_corner", "rank_icon", "caller_body",
         "state_icon", "received_mark"},
       true},
      {"weapon_cell", &lobby::weapon_cell,
       L{"left_frame", "right_frame", "thumbnail_holder", "caller_body", "state_icon",
         "received_mark"},
       true},
      {"device_cell", &lobby::device_cell,
       L{"holder_thumbnail", "left_frame", "right_frame", "thumbnail", "holder_name", "caller_body",
         "state_icon", "received_mark"},
       false},
      {"equipment_cell", &lobby::equipment_cell,
       L{"thumbnail", "holder_name", "caller_body", "state_icon", "received_mark"}, false},
      {"skin_cell", &lobby::skin_cell, L{"rarity_bg", "skin", "caller_body", "received_mark"},
       false},
      {"avatar_cell", &lobby::avatar_cell,
       L{"left_corner", "right_corner", "avatar", "caller_body", "received_mark"}, false},
      {"chest_cell", &lobby::chest_cell,
       L{"left_corner", "right_corner", "thumbnail", "count", "caller_body", "received_mark"},
       false},
      {"map_cell", &lobby::map_cell, L{"", "caller_body", "received_mark"}, false},
      {"game_mode_cell", &lobby::game_mode_cell, L{"", "caller_body", "received_mark"}, false},
      {"currency_cell", &lobby::currency_cell,
       L{"left_corner", "right_corner", "thumbnail", "amount", "caller_body", "received_mark"},
       false},
      {"locked_cell", &lobby::locked_cell, L{"caller_body", "lock", "state_icon", "received_mark"},
       false},
      {"weapon_short_cell", &lobby::weapon_short_cell,
       L{"caller_body", "thumbnail", "lock", "state_icon", "received_mark"}, false},
      {"device_short_cell", &lobby::device_short_cell,
       L{"caller_body", "thumbnail", "holder_name", "lock", "state_icon", "received_mark"}, false},
      {"upgrade_cell", &lobby::upgrade_cell,
       L{"caller_body", "level_upgrade", "upgrade_icon", "received_mark"}, false},
      {"currency_short_cell", &lobby::currency_short_cell,
       L{"caller_body", "short_row", "received_mark"}, false},
      {"time_discount_short_cell", &lobby::time_discount_short_cell,
       L{"caller_body", "short_row", "discount", "received_mark"}, false},
  };
  for (const Case& c : cases) {
    // The item's name is "ranger" while the title prop is "Ranger". The difference in case shows
    // that the tag comes from the item in scope and not from the title.
    Shown shown(c.fn, props, {{"name", "ranger"}});
    EXPECT_EQ(shown.body(), c.body) << c.builder;
    EXPECT_EQ(shown.panel.get("cell").find_component("AutotestTag") != nullptr, c.tagged)
        << c.builder;
    if (c.tagged) {
      // The raw string includes the quotes because field() returns JSON text.
      EXPECT_EQ(shown.tag(), R"("ranger")") << c.builder;
    }
    EXPECT_EQ(shown.text("title_panel/title"), "Ranger") << c.builder;
    EXPECT_TRUE(shown.panel.get("received_mark").visible()) << c.builder;
  }
}

TEST(LobbyItemCells, WithoutPropsEachIsAFrameWithoutMarks) {
  const Builder builders[] = {&lobby::character_cell,      &lobby::weapon_cell,
                              &lobby::device_cell,         &lobby::equipment_cell,
                              &lobby::skin_cell,           &lobby::avatar_cell,
                              &lobby::chest_cell,          &lobby::map_cell,
                              &lobby::game_mode_cell,      &lobby::currency_cell,
                              &lobby::locked_cell,         &lobby::weapon_short_cell,
                              &lobby::device_short_cell,   &lobby::upgrade_cell,
                              &lobby::currency_short_cell, &lobby::time_discount_short_cell};
  // The index is printed with a failure because a function pointer says nothing readable. It is
  // the position in `builders`, counted from 0.
  for (std::size_t i = 0; i < std::size(builders); ++i) {
    // Building with no props and an empty item must also leave no diagnostics apart from missing
    // translations, so every builder has to cope with all of its props being absent.
    Shown shown(builders[i], {});
    EXPECT_FALSE(shown.panel.has("received_mark")) << i;
    EXPECT_FALSE(shown.panel.has("state_icon")) << i;
    EXPECT_FALSE(shown.panel.has("rank_icon")) << i;
    EXPECT_FALSE(shown.panel.has("rarity_bg")) << i;
    // The captions' keys are translated when shown; this client has no translations.
    for (const auto& d : shown.panel.client.runtime().diagnostics().all())
      if (d.message.find("no translation") == std::string::npos)
        ADD_FAILURE() << i << ": " << d.message;
  }
}

TEST(LobbyItemCells, TheCharacterCellClipsItsPictureInsideTheFrameAndRingsItsRank) {
  Shown shown(&lobby::character_cell,
              {{"thumbnail_sprite", "/tests/hero.sprite"}, {"rank", bind("item.rank")}},
              {{"name", "ranger"}});
  Panel& p = shown.panel;
  const Rect body{0, 24, kWidth, kHeight - 24};
  // The background and the picture are both named "thumbnail", so a path cannot tell them apart.
  // They are taken by position, which ties this test to the drawing order: background first,
  // picture over it.
  const Control& body_control = p.get("cell/body");
  const Control& background = *body_control.children()[0];
  const Control& picture = *body_control.children()[1];
  EXPECT_EQ(p.rect(background), body);
  EXPECT_EQ(p.rect(picture), (Rect{6, 30, kWidth - 12, kHeight - 36}));
  const draw::DrawItem bg = p.items(background).at(0);
  EXPECT_EQ(bg.sprite->path, lobby::CHARACTER_FRAME_BG_SPRITE);
  EXPECT_EQ(bg.color, COLOR.WHITE_ALPHA_05);
  const draw::DrawItem hero = p.items(picture).at(0);
  EXPECT_EQ(hero.sprite->path, "/tests/hero.sprite");
  EXPECT_EQ(hero.sprite->draw_mode, DrawMode.STRETCH_WIDTH);
  // Stretched to the width from the top: the square stand-in overflows the bottom, cut there.
  EXPECT_EQ(hero.sprite->box, (Rect{6, 30, kWidth - 12, kWidth - 12}));
  // The fatal form is needed here, because the next check indexes clips[0] and must not run on an
  // empty list. The clip is the picture's own rectangle, 148 x 164 at (6, 30), and keeps the
  // picture off the frame's edge.
  ASSERT_EQ(hero.clips.size(), 1u);
  EXPECT_EQ(hero.clips[0].rect, (Rect{6, 30, kWidth - 12, kHeight - 36}));
  // The corners at their natural size along the bottom, the right one mirrored in its place.
  EXPECT_EQ(shown.drawn_rect("left_corner"), (Rect{5, kHeight - 5 - 32, 32, 32}));
  // The rectangle alone cannot show mirroring, because drawn_rect sorts the corners. The negative
  // x scale checked next supplies that half.
  EXPECT_EQ(shown.drawn_rect("right_corner"), (Rect{kWidth - 5 - 32, kHeight - 5 - 32, 32, 32}));
  EXPECT_LT(p.items("right_corner").at(0).transform.xx, 0);
  // A bound rank that yields nothing keeps its icon, hidden.
  EXPECT_FALSE(p.get("rank_icon").visible());
  // set() replaces the whole item, so the name is given again along with the rank.
  p.view().set(
      "item",
      Value(Record{{"name", "ranger"},
                   {"rank", Record{{"progress", 0.25}, {"thumbnailPath", "/tests/rank.sprite"}}}}));
  p.frame();
  EXPECT_TRUE(p.get("rank_icon").visible());
  // The icon is 36 points square and 3 from the body's top right corner, at (121, 27).
  EXPECT_EQ(p.rect_of("rank_icon"), (Rect{kWidth - 3 - 36, 24 + 3, 36, 36}));
  EXPECT_EQ(shown.sprites("rank_icon/thumbnail"), std::vector<std::string>{"/tests/rank.sprite"});
  // The ring's sweep is the progress as a share of a full circle, in radians: 0.25 gives a quarter
  // turn, about 1.571.
  EXPECT_DOUBLE_EQ(p.items("rank_icon/fg_border").at(0).radial.sweep, 2 * M_PI * 0.25);

  // With no rank prop at all the icon is not built, unlike the bound rank above. The supplied
  // rarity also leaves no trace, as this cell does not show it.
  Shown unranked(&lobby::character_cell, {{"rarity", Rarity.epic}}, {{"name", "ranger"}});
  EXPECT_FALSE(unranked.panel.has("rank_icon"));
  EXPECT_FALSE(unranked.panel.has("rarity_bg"));
}

TEST(LobbyItemCells, TheWeaponCellTurnsItsPictureBelowTheCentreBetweenItsFrames) {
  Shown shown(&lobby::weapon_cell, {{"thumbnail_sprite", "/tests/rifle.sprite"}, {"level", 7}},
              {{"name", "rifle_ak"}});
  Panel& p = shown.panel;
  // The holder keeps the body's full height of 176 but is moved down by 10, so it runs from y 34
  // to 210, past the cell's bottom edge at 200.
  EXPECT_EQ(p.rect_of("thumbnail_holder"), (Rect{0, 34, kWidth, kHeight - 24}));
  EXPECT_EQ(p.rect_of("thumbnail_holder/thumbnail"), (Rect{0, 34, kWidth, kHeight - 24}));
  // For a pure rotation, xx is the cosine and yx the sine, so atan2 gives the angle back with its
  // sign. The expected 25 degrees are about 0.436 radians.
  const draw::Affine turn = p.items("thumbnail_holder/thumbnail").at(0).transform;
  EXPECT_NEAR(std::atan2(turn.yx, turn.xx), 25 * M_PI / 180, 1e-9);
  // Turned about its centre.
  const Vec2 centre = turn.apply({kWidth / 2, 34 + (kHeight - 24) / 2});
  // A rotation leaves only its pivot in place. The picture's centre (80, 122) mapping to itself
  // therefore proves that the turn is about the centre and not about a corner.
  EXPECT_NEAR(centre.x, kWidth / 2, 1e-9);
  EXPECT_NEAR(centre.y, 34 + (kHeight - 24) / 2, 1e-9);
  // Centred in the body and then moved down by 10: 24 + 72 + 10 = 106. With a height of 32 the
  // frames are centred at y 122, level with the turned picture.
  const double frames_y = 24 + (kHeight - 24 - 32) / 2 + 10;
  EXPECT_EQ(shown.drawn_rect("left_frame"), (Rect{10, frames_y, 32, 32}));
  EXPECT_EQ(shown.drawn_rect("right_frame"), (Rect{kWidth - 10 - 32, frames_y, 32, 32}));
  EXPECT_EQ(p.items("left_frame").at(0).color, COLOR.WHITE_ALPHA_05);
  // A level without a maximum shows on the plain level icon.
  EXPECT_EQ(state_names(p.get("state_icon")), std::vector<std::string>{"incomplete"});
}

TEST(LobbyItemCells, TheDeviceCellDrawsItsHolderStripAndPictureByItsDefaultsOrItsProps) {
  struct Case {
    Record props;
    std::string holder_material;
    Color holder_color;
    std::string material;
    double size;
  };
  const Record pictures{{"thumbnail_sprite", "/tests/scope.sprite"},
                        {"holder_thumbnail_sprite", "/tests/rifle.sprite"},
                        {"holder_title", "AK Rifle"}};
  // Works on a copy, so the first case still runs on the defaults. The two materials are the
  // defaults exchanged, which would expose a prop that reached the wrong picture.
  Record tuned = pictures;
  tuned.merge({{"holder_thumbnail_material", "/materials/ui/texture.mat"},
               {"holder_thumbnail_color", COLOR.RED},
               {"thumbnail_material", "/materials/ui/texture_a8.mat"},
               {"thumbnail_content_size", 0.5}});
  for (const Case& c : {Case{pictures, std::string(MATERIALS.TEXTURE_A8), Color::rgba(0xBBBBBBFF),
                             std::string(MATERIALS.TEXTURE), 64},
                        Case{tuned, std::string(MATERIALS.TEXTURE), COLOR.RED,
                             std::string(MATERIALS.TEXTURE_A8), 32}}) {
    Shown shown(&lobby::device_cell, c.props);
    Panel& p = shown.panel;
    // The strip spans the whole width, starts 25 points below the top of the body and is 30 high.
    // It has the same place in both cases, since the tuned props change its material and colour
    // but not its geometry.
    EXPECT_EQ(p.rect_of("holder_thumbnail"), (Rect{0, 24 + 25, kWidth, 30}));
    const draw::DrawItem strip = p.items("holder_thumbnail").at(0);
    EXPECT_EQ(strip.material, c.holder_material);
    EXPECT_EQ(strip.color, c.holder_color);
    EXPECT_EQ(strip.sprite->draw_mode, DrawMode.STRETCH_HEIGHT);
    // The size is expected to change around a fixed centre. At 64 the picture lies at (48, 90),
    // and with thumbnail_content_size 0.5 it is 32 wide at (64, 106); the centre is (80, 122) both
    // times.
    const Rect thumb = p.rect_of("cell/body/thumbnail");
    EXPECT_EQ(thumb,
              (Rect{(kWidth - c.size) / 2, 24 + (kHeight - 24 - c.size) / 2 + 10, c.size, c.size}));
    EXPECT_EQ(p.items("cell/body/thumbnail").at(0).material, c.material);
    // The width and height of the name depend on its text, so its horizontal centre and its bottom
    // edge, 5 above the cell's, are compared instead of a full rectangle.
    const Rect holder = p.rect_of("holder_name");
    EXPECT_NEAR(holder.x + holder.w / 2, kWidth / 2, 1e-9);
    EXPECT_EQ(holder.y + holder.h, kHeight - 5);
  }
}

TEST(LobbyItemCells, TheSkinFitsIntoItsFrameOnlyWhenAskedAtBuildTime) {
  const Record pictures{{"thumbnail_sprite", "/tests/camo.sprite"},
                        {"holder_thumbnail_sprite", "/tests/rifle.sprite"},
                        {"rarity", Rarity.legendary}};
  struct Case {
    std::string what;
    // Where the skin goes is decided while the cell is built, when a binding has no value yet. A
    // binding is therefore taken as a request to fit, even if it later yields nothing, while an
    // absent value and a plain false are not.
    Value fit;
    bool inside;
  };
  for (const Case& c :
       {Case{"missing", Value(), false}, Case{"false", Value(false), false},
        Case{"true", Value(true), true}, Case{"bound, yielding nothing", bind("item.fit"), true}}) {
    Record props = pictures;
    props.set("fit_to_bg", c.fit);
    Shown shown(&lobby::skin_cell, props);
    Panel& p = shown.panel;
    const Control& skin = p.get("skin_thumbnail");
    // The parent's name shows which of the two structures was built; the rectangle below then
    // confirms the size that results from it.
    EXPECT_EQ(skin.parent()->name(), c.inside ? "bg" : "skin") << c.what;
    // The frame stand-in is 32 points: a square 12 points across inside it.
    const Rect inside{(kWidth - 12) / 2, 24 + (kHeight - 24 - 12) / 2, 12, 12};
    // Without fitting, the skin covers the whole 160 x 176 body. Fitted, it is 12 points square
    // and centred in the body at (74, 106).
    const Rect over{0, 24, kWidth, kHeight - 24};
    EXPECT_EQ(p.rect_of("skin_thumbnail"), c.inside ? inside : over) << c.what;
    EXPECT_EQ(p.rect_of("skin_icon"), (Rect{5, 29, 48, 48})) << c.what;
    EXPECT_EQ(p.items("rarity_bg").at(0).color, Color::rgba(0xF0E808FF)) << c.what;
    // Sized by its parent, cached, the single-layer picture of a skin without a texture.
    EXPECT_EQ(shown.in_scope(skin, "size_policy"), Value("parent"));
    EXPECT_EQ(shown.in_scope(skin, "cache_textures"), Value(true));
    EXPECT_EQ(Shown::names(skin), std::vector<std::string>{"skin_thumbnail_singlelayer"});
  }
}

TEST(LobbyItemCells, TheChestCellLaysItsContentOverTheChestAndShowsTheCountAsGiven) {
  Shown shown(&lobby::chest_cell, {{"thumbnail_sprite", "/tests/chest.sprite"},
                                   {"content_thumbnail_sprite", "/tests/cards.sprite"},
                                   {"count", 3}});
  Panel& p = shown.panel;
  const Rect chest = p.rect_of("cell/body/thumbnail");
  EXPECT_EQ(chest, (Rect{15, 24 + 15, kWidth - 30, kHeight - 24 - 30}));
  // The content is placed in fractions of the chest, so it scales along with it. For the chest of
  // 130 x 146 at (15, 39) that gives x 47.5, y 55.06, width 65 and height 36.5.
  EXPECT_EQ(p.rect_of("content_thumbnail"),
            (Rect{15 + chest.w / 4, chest.y + 0.11 * chest.h, chest.w / 2, chest.h / 4}));
  // The count is passed as a number and appears as bare digits, with no "x" added. A caller who
  // wants "x2" passes that string.
  EXPECT_EQ(shown.text("cell/body/count"), "3");
  EXPECT_EQ(p.rect_of("cell/body/count").x, 10);
  EXPECT_EQ(p.rect_of("cell/body/count").y, 24 + 10);
}

TEST(LobbyItemCells, TheCurrencyAndUpgradeCellsPickTheirPicturesByState) {
  struct Case {
    Builder fn;
    std::string prop;
    Value value;
    std::string path;  // of the picture
    std::string state;
    std::string sprite;  // "" when none is drawn
  };
  // This variable shares its name with the namespace. `lobby::currency_cell` below still works,
  // because a name in front of :: is looked up among namespaces and types and ignores variables.
  const std::string lobby = "/client_ext/sprites/lobby/";
  // An absent currency falls back to silver, while an absent upgrade type has no fallback and
  // gives the state "". "challenge" and "gloves" keep their value as the state but draw nothing.
  // The file name need not repeat the state: vest uses upgrade_armor and helmet uses upgrade_helm.
  const std::vector<Case> cases{
      {&lobby::currency_cell, "currency", Value(), "cell/body/thumbnail", "silver",
       lobby + "currency-silver-chest.sprite"},
      {&lobby::currency_cell, "currency", Value("gold"), "cell/body/thumbnail", "gold",
       lobby + "currency-gold-chest.sprite"},
      {&lobby::currency_cell, "currency", Value("keys"), "cell/body/thumbnail", "keys",
       lobby + "currency-keys-chest.sprite"},
      {&lobby::currency_cell, "currency", Value("elite_keys"), "cell/body/thumbnail", "elite_keys",
       lobby + "currency-elite-keys-chest.sprite"},
      {&lobby::currency_cell, "currency", Value("challenge"), "cell/body/thumbnail", "challenge",
       ""},
      {&lobby::upgrade_cell, "type", Value("weapon"), "upgrade_icon", "weapon",
       lobby + "upgrade_weapon.sprite"},
      {&lobby::upgrade_cell, "type", Value("character"), "upgrade_icon", "character",
       lobby + "upgrade_character.sprite"},
      {&lobby::upgrade_cell, "type", Value("vest"), "upgrade_icon", "vest",
       lobby + "upgrade_armor.sprite"},
      {&lobby::upgrade_cell, "type", Value("helmet"), "upgrade_icon", "helmet",
       lobby + "upgrade_helm.sprite"},
      {&lobby::upgrade_cell, "type", Value(), "upgrade_icon", "", ""},
      {&lobby::upgrade_cell, "type", Value("gloves"), "upgrade_icon", "gloves", ""},
  };
  for (const Case& c : cases) {
    Record props;
    props.set(c.prop, c.value);
    Shown shown(c.fn, props);
    const std::string what = c.prop + " " + to_json(c.value);
    EXPECT_EQ(state_names(shown.panel.get(c.path)), std::vector<std::string>{c.state}) << what;
    // The full list is compared, so a leftover picture from another state would fail, as would any
    // picture in the rows that expect none.
    EXPECT_EQ(shown.sprites(c.path),
              c.sprite.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sprite})
        << what;
  }
}

TEST(LobbyItemCells, BoundCurrencyAndTypeFollowTheirValues) {
  Shown currency(&lobby::currency_cell,
                 {{"currency", bind("item.currency")}, {"amount", bind("item.amount")}},
                 {{"currency", "gold"}, {"amount", "1,500"}});
  Panel& p = currency.panel;
  EXPECT_EQ(state_names(p.get("cell/body/thumbnail")), std::vector<std::string>{"gold"});
  EXPECT_EQ(currency.text("cell/body/amount"), "1,500");
  // Both bound props change with the one new item, and the picture must follow on the next frame
  // without the cell being built again.
  p.view().set("item", Value(Record{{"currency", "keys"}, {"amount", "3"}}));
  p.frame();
  EXPECT_EQ(currency.sprites("cell/body/thumbnail"),
            std::vector<std::string>{"/client_ext/sprites/lobby/currency-keys-chest.sprite"});
  const Rect amount = p.rect_of("cell/body/amount");
  EXPECT_EQ(amount.y + amount.h, kHeight - 5);
  // Centred in the body and then raised by 10, which leaves room for the amount underneath: x 48
  // and y 24 + 56 - 10 = 70.
  const Rect chest = p.rect_of("cell/body/thumbnail");
  EXPECT_EQ(chest, (Rect{(kWidth - 64) / 2, 24 + (kHeight - 24 - 64) / 2 - 10, 64, 64}));

  Shown upgrade(&lobby::upgrade_cell,
                {{"type", bind("item.type")}, {"from_level", "4"}, {"to_level", "5"}},
                {{"type", "vest"}});
  EXPECT_EQ(state_names(upgrade.panel.get("upgrade_icon")), std::vector<std::string>{"vest"});
  // The new item has no levels, and it needs none: from_level and to_level were given as plain
  // strings, so they do not depend on it.
  upgrade.panel.view().set("item", Value(Record{{"type", "helmet"}}));
  upgrade.panel.frame();
  EXPECT_EQ(state_names(upgrade.panel.get("upgrade_icon")), std::vector<std::string>{"helmet"});
  EXPECT_EQ(upgrade.panel.rect_of("level_upgrade").x, 2);
  EXPECT_EQ(upgrade.panel.rect_of("level_upgrade").y, 24 + 2);
  const Rect icon = upgrade.panel.rect_of("upgrade_icon");
  EXPECT_EQ(icon.x + icon.w, kWidth - 5);
}

TEST(LobbyItemCells, TheLockShowsOnlyWhileLockedAndAboveThePicture) {
  struct Case {
    Value locked;
    bool shown;
  };
  // The three cells share the lock's behaviour and its place. The lock is in the tree for an
  // absent value as well, merely hidden, so get() finds it in all nine combinations.
  for (Builder fn : {&lobby::locked_cell, &lobby::weapon_short_cell, &lobby::device_short_cell}) {
    for (const Case& c :
         {Case{Value(), false}, Case{Value(false), false}, Case{Value(true), true}}) {
      Record props{{"thumbnail_sprite", "/tests/rifle.sprite"}};
      props.set("locked", c.locked);
      Shown shown(fn, props);
      EXPECT_EQ(shown.panel.get("lock").visible(), c.shown) << to_json(c.locked);
      // drawn_rect throws when nothing is drawn, so the place is checked while the lock is
      // visible: 48 points square and 5 from the bottom right corner, at (107, 147).
      if (c.shown) {
        EXPECT_EQ(shown.drawn_rect("lock"), (Rect{kWidth - 5 - 48, kHeight - 5 - 48, 48, 48}));
      }
    }
  }
  Shown device(&lobby::device_short_cell, {{"holder_title", "AK Rifle"}, {"locked", true}});
  const Rect holder = device.panel.rect_of("holder_name");
  EXPECT_EQ(holder.x, 3);
  EXPECT_EQ(holder.y + holder.h, kHeight - 3);
}

TEST(LobbyItemCells, TheMapCellMasksItsPictureBetweenTwoMirroredFrameHalves) {
  Shown shown(&lobby::map_cell, {{"thumbnail_sprite", "/tests/harbour.sprite"}});
  Panel& p = shown.panel;
  // The client has no translations, so the caption shows its key instead of a readable title.
  EXPECT_EQ(shown.text("map"), "map_title");
  EXPECT_EQ(p.rect_of("map").x, 5);
  EXPECT_EQ(p.rect_of("map").y, 24 + 5);
  // The frame takes what the caption leaves, and that depends on the caption's height. Its bottom
  // is therefore compared with the cell's, and the expected rectangles below are derived from the
  // measured frame.
  const Rect frame = p.rect_of("map_frame");
  EXPECT_EQ(frame.y + frame.h, kHeight);
  // 5 inside the area under the caption, half of it each side of its centre line.
  const Rect inside{5, frame.y + 5, kWidth - 10, frame.h - 10};
  // The inner width is 150, so the halves are 75 wide: the left one starts at x 5 and the right
  // one at x 80, and they meet without a gap or an overlap.
  const double half = inside.w / 2;
  EXPECT_EQ(shown.drawn_rect("left_frame"), (Rect{inside.x, inside.y, half, inside.h}));
  EXPECT_EQ(shown.drawn_rect("right_frame"), (Rect{inside.x + half, inside.y, half, inside.h}));
  EXPECT_EQ(p.items("left_frame").at(0).sprite->draw_mode, DrawMode.STRETCH_LONGER_SIDE);
  EXPECT_EQ(p.items("right_frame").at(0).sprite->draw_mode, DrawMode.FIT);
  EXPECT_LT(p.items("right_frame").at(0).transform.xx, 0);
  // One rectangle: the picture on the colour slot, the mask on the mask slot, under the mask
  // material.
  EXPECT_EQ(p.rect_of("map_frame/thumbnail"), inside);
  // A single draw item means that the picture and its mask are drawn together in one pass. Two
  // items would mean that the mask is painted over the picture instead of cutting it.
  const std::vector<draw::DrawItem> items = p.items("map_frame/thumbnail");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite->path, "/tests/harbour.sprite");
  EXPECT_EQ(items[0].material, MATERIALS.TEXTURE_MASK);
  const Control& thumbnail = p.get("map_frame/thumbnail");
  // The control carries two SpriteImage components and field() on Shown would report just the
  // first, so they are collected here by index. The order counts as well: the picture comes before
  // the mask, and the mask alone names a texcoord set.
  std::vector<std::string> slots;
  for (std::size_t i = 0; i < thumbnail.component_count(); ++i)
    if (thumbnail.component(i).kind_name() == "SpriteImage")
      slots.push_back(to_json(p.client.runtime().field(thumbnail, i, "sprite")) + " " +
                      to_json(p.client.runtime().field(thumbnail, i, "sampler")) + " " +
                      to_json(p.client.runtime().field(thumbnail, i, "texcoord_set")));
  EXPECT_EQ(
      slots,
      (std::vector<std::string>{
          R"("/tests/harbour.sprite" {"$enum":"Sampler.COLOR"} null)",
          R"("/client_ext/sprites/lobby/masks/skin-mask.sprite" {"$enum":"Sampler.MASK"} 1)"}));
  EXPECT_NE(thumbnail.find_component("RenderBatch"), nullptr);
}

TEST(LobbyItemCells, TheGameModeAndAvatarCellsFitTheirPicturesInTheBody) {
  Shown mode(&lobby::game_mode_cell, {{"thumbnail_sprite", "/tests/mode.sprite"}});
  // The area below the caption is measured, and the picture must sit 15 points inside it on all
  // sides. Its height is not written out because it depends on the caption.
  const Rect rest = mode.panel.rect_of("cell/body/thumbnail");
  EXPECT_EQ(rest.y + rest.h, kHeight);
  EXPECT_EQ(mode.panel.rect_of("thumbnail/thumbnail"),
            (Rect{15, rest.y + 15, kWidth - 30, rest.h - 30}));
  EXPECT_EQ(mode.text("game_mode"), "game_mode_title");

  Shown avatar(&lobby::avatar_cell, {{"thumbnail_sprite", "/tests/skull.sprite"}});
  Panel& p = avatar.panel;
  // As large as its frame and 20 more, scaled to fit the body about its centre.
  EXPECT_EQ(p.rect_of("avatar").w, 64 + 20);
  // rect_of gives the layout size before scaling, 84 here, so the size on screen has to come from
  // drawn_rect, which applies the transform.
  const Rect picture = avatar.drawn_rect("avatar/thumbnail");
  // The width is the tighter limit: 160 / 84 is about 1.905, against 176 / 84, about 2.095, for
  // the height. The picture of 92 points thus becomes about 175 wide and reaches a little past the
  // cell on both sides.
  const double scale = kWidth / (64 + 20);
  EXPECT_NEAR(picture.w, 92 * scale, 1e-9);
  EXPECT_NEAR(picture.x + picture.w / 2, kWidth / 2, 1e-9);
  EXPECT_NEAR(picture.y + picture.h / 2, 24 + (kHeight - 24) / 2, 1e-9);
  EXPECT_EQ(avatar.sprites("avatar/frame"),
            std::vector<std::string>{std::string(lobby::AVATAR_FRAME_SPRITE)});
}

TEST(LobbyItemCells, TheShortCellsRowTheirMiddlePieceBetweenTwoFrames) {
  // A wide, low cell leaves spare room beside the three pieces, and the centring check needs that:
  // the row's left piece must start beyond x 10.
  constexpr double w = 300, h = 100;
  Shown currency(&lobby::currency_short_cell, {{"currency", "gold"}, {"amount", "1,500"}}, {},
                 {w, h});
  Panel& p = currency.panel;
  EXPECT_EQ(Shown::names(p.get("short_row")),
            (std::vector<std::string>{"left_frame", "currency", "right_frame"}));
  // The row is inset by 10 within the body: 280 wide from x 10, and 56 high from y 34 to 90.
  EXPECT_EQ(p.rect_of("short_row"), (Rect{10, 34, w - 20, h - 44}));
  const Rect left = p.rect_of("short_row/left_frame"), middle = p.rect_of("short_row/currency"),
             right = p.rect_of("short_row/right_frame");
  EXPECT_EQ(left.h, h - 44);
  // The pieces are 20 points apart. Their widths are read from the layout, so the check holds for
  // any width of the amount's text.
  EXPECT_EQ(middle.x, left.x + left.w + 20);
  EXPECT_EQ(right.x, middle.x + middle.w + 20);
  EXPECT_GT(left.x, 10);
  // The row is centred when the space left of the first frame equals the space right of the last
  // one, both measured from the row's own edges at 10 and 290.
  EXPECT_NEAR(left.x - 10, w - 10 - (right.x + right.w), 1e-9) << "centred";
  EXPECT_LT(p.items("short_row/right_frame").at(0).transform.xx, 0);
  EXPECT_EQ(currency.drawn_rect("short_row/right_frame"), right) << "turned over in its place";
  EXPECT_EQ(currency.text("currency/text"), "1,500");

  Shown time(&lobby::time_discount_short_cell, {{"discount", "-25%"}}, {}, {w, h});
  EXPECT_EQ(Shown::names(time.panel.get("short_row")),
            (std::vector<std::string>{"left_frame", "time_discount_icon", "right_frame"}));
  const Rect discount = time.panel.rect_of("cell/body/discount");
  EXPECT_EQ(discount.x, 5);
  EXPECT_EQ(discount.y + discount.h, h - 5);
}

// The battle's cells of the same names live in their own areas: loading every module leaves each
// builder its own.
TEST(LobbyItemCells, TheBattlesCellsOfTheSameNamesStayTheirOwn) {
  // All the builders share one panel and one item, so a clash between modules would show up as one
  // cell having another's structure. The distinct root names keep the lookups apart.
  Panel panel({
      DBContext({{"item", Record{{"name", "rifle_ak"}, {"layout_id", "weapon_1"}}}}),
      lobby::character_cell({})({{"name", "lobby_character"}}),
      lobby::weapon_cell({})({{"name", "lobby_weapon"}}),
      character_cell_dark::character_cell({{"event", "character"}})({{"name", "dark_character"}}),
      battle::class_selection::character_cell(
          {{"state", "normal"}, {"refill_action_name", "refill_ability"}})(
          {{"name", "class_card"}}),
      battle::weapon::weapon_cell({{"normal_color", COLOR.WHITE},
                                   {"selected_color", COLOR.YELLOW},
                                   {"selection_color", COLOR.BLACK_ALPHA_05}})(
          {{"name", "battle_weapon"}}),
  });
  // The title panel tells a lobby cell from its namesakes: the lobby character has one, and the
  // dark, class selection and battle weapon cells must not. The class card is also recognised by
  // its own face/content.
  EXPECT_TRUE(panel.has("lobby_character/title_panel"));
  EXPECT_TRUE(panel.has("lobby_weapon/body/thumbnail_holder"));
  EXPECT_FALSE(panel.has("dark_character/title_panel"));
  EXPECT_FALSE(panel.has("battle_weapon/title_panel"));
  EXPECT_TRUE(panel.has("class_card/face/content"));
  EXPECT_FALSE(panel.has("class_card/title_panel"));
  EXPECT_TRUE(panel.get("dark_character").find_component("Button") != nullptr);
}

}  // namespace
}  // namespace ui
