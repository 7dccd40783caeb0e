// Rarity tints, rank rings, level badges, item-state signs, received marks and the skin
// thumbnail's choice of prototype.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lib/bars.hpp"
#include "client_ext/ui/shared/item_state.hpp"
#include "client_ext/ui/shared/level_mark.hpp"
#include "client_ext/ui/shared/level_upgrade.hpp"
#include "client_ext/ui/shared/rank_icon.hpp"
#include "client_ext/ui/shared/rarity_icon.hpp"
#include "client_ext/ui/shared/received_mark.hpp"
#include "client_ext/ui/shared/received_mark_mini.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer_circle.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_singlelayer.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;

// Gives the same rarity to the icon through a binding and to the highlight as a direct value, and
// expects both to end in the same colour. A rarity may come as an enum value or as its name: both
// forms of epic give one state and one colour.
TEST(RarityState, ColoursByRarityValueOrName) {
  struct Case {
    Value rarity;
    std::string state;
    Color color;
  };
  // A missing rarity and the enum's `count` both fall back to `unknown`, which is transparent.
  const Case cases[] = {
      {Value(), "unknown", COLOR.TRANSPARENT},
      {Value(Rarity.count), "unknown", COLOR.TRANSPARENT},
      {Value(Rarity.common), "common", Color::rgba(0xC8E1EBFF)},
      {Value(Rarity.uncommon), "uncommon", Color::rgba(0x78F66BFF)},
      {Value(Rarity.rare), "rare", Color::rgba(0x67C7FEFF)},
      {Value(Rarity.epic), "epic", Color::rgba(0xE699F9FF)},
      {Value("epic"), "epic", Color::rgba(0xE699F9FF)},
      {Value(Rarity.legendary), "legendary", Color::rgba(0xF0E808FF)},
  };
  for (const Case& c : cases) {
    Panel panel({rarity_icon({{"rarity", bind("view.rarity")}})(),
                 rarity_highlight({{"rarity", c.rarity}})({{"name", "highlight"}})});
    // For the missing rarity the view's field is left unset, so the binding itself has to cope
    // with finding nothing.
    if (present(c.rarity)) panel.view().set("rarity", c.rarity);
    panel.frame();
    const std::vector<draw::DrawItem> icon = panel.items("panel/rarity_bg");
    const std::vector<draw::DrawItem> highlight = panel.items("highlight");
    // One item is expected even for the transparent `unknown` state: it is still drawn, just with
    // no visible colour. A name outside the set behaves differently, as the next test shows.
    ASSERT_EQ(icon.size(), 1u) << c.state;
    ASSERT_EQ(highlight.size(), 1u) << c.state;
    EXPECT_EQ(state_names(panel.get("panel/rarity_bg")), std::vector<std::string>{c.state});
    EXPECT_EQ(icon[0].color, c.color) << c.state;
    EXPECT_EQ(highlight[0].color, c.color) << c.state;
    EXPECT_EQ(icon[0].sprite->path, RARITY_BG_SPRITE);
    EXPECT_EQ(highlight[0].sprite->path, RARITY_HIGHLIGHT_SPRITE);
    // The highlight fills the whole 200 by 100 panel.
    EXPECT_EQ(panel.rect_of("highlight"), (Rect{0, 0, 200, 100}));
  }
}

// An unrecognised name is kept as the control's state name instead of turning into `unknown`. The
// control is then not visible, and a diagnostic mentions the name so that the mistake can be
// found.
TEST(RarityState, AnUnknownNameDrawsNothingAndSaysSo) {
  Panel panel({rarity_icon({{"rarity", "mythic"}})()});
  EXPECT_FALSE(panel.get("panel/rarity_bg").visible());
  EXPECT_EQ(state_names(panel.get("panel/rarity_bg")), std::vector<std::string>{"mythic"});
  bool said = false;
  // It is enough that one message contains the name; the rest of the wording is left open.
  for (const auto& d : panel.client.runtime().diagnostics().all())
    said = said || d.message.find("mythic") != std::string::npos;
  EXPECT_TRUE(said);
}

TEST(RoundProgress, LayersArePresentWithTheirProps) {
  struct Case {
    std::string what;
    Record props;
    std::vector<std::string> layers;
  };
  // A layer exists when its prop is given, whatever the value: `fg_color` set to false still
  // creates `fg_fill`. A border sprite creates both rings, with or without `progress`. The names
  // are listed in child order, background layers before foreground ones.
  const Case cases[] = {
      {"none", {}, {}},
      {"rings only",
       {{"border_sprite", "/client_ext/sprites/common/circle-thin.sprite"}, {"progress", 0.5}},
       {"bg_border", "fg_border"}},
      {"all, a false colour counting",
       {{"bg_color", COLOR.BLACK_ALPHA_05},
        {"fg_color", false},
        {"border_sprite", "/client_ext/sprites/common/circle-thin.sprite"}},
       {"bg_fill", "bg_border", "fg_fill", "fg_border"}},
  };
  for (const Case& c : cases) {
    Panel panel({bars.round_progress(c.props)({Size({{"fixed", 40}})})});
    std::vector<std::string> names;
    // `point` is the name the progress control has by itself, since the caller passes just a size.
    for (const auto& child : panel.get("point").children()) names.push_back(child->name());
    EXPECT_EQ(names, c.layers) << c.what;
  }
}

// The icon is a round progress with a picture added as its last child. No `fg_fill` appears among
// the layers, so progress is shown by the ring alone.
TEST(RankIcon, ARingThreePointsOutsideFilledByProgress) {
  Panel panel({rank_icon({{"progress", 0.25}, {"thumbnail_path", "/tests/rank.sprite"}})(
      {Anchor({{"left", 10}, {"top", 10}})})});
  EXPECT_EQ(panel.rect_of("rank_icon"), (Rect{10, 10, 36, 36}));
  const Control& icon = panel.get("rank_icon");
  std::vector<std::string> names;
  for (const auto& child : icon.children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"bg_fill", "bg_border", "fg_border", "thumbnail"}));
  EXPECT_EQ(panel.rect_of("rank_icon/bg_fill"), (Rect{10, 10, 36, 36}));
  // The ring reaches 3 points past the icon on each side: it starts at 10 - 3 = 7 and is 36 + 2 *
  // 3 = 42 wide.
  EXPECT_EQ(panel.rect_of("rank_icon/bg_border"), (Rect{7, 7, 42, 42}));
  EXPECT_EQ(panel.items("rank_icon/bg_fill")[0].color, Color::rgba(0x1A1C1E80));
  EXPECT_EQ(panel.items("rank_icon/bg_border")[0].color, Color::rgba(0x8C8C8CFF));
  const std::vector<draw::DrawItem> ring = panel.items("rank_icon/fg_border");
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_EQ(ring[0].color, COLOR.WHITE);
  EXPECT_EQ(ring[0].sprite->path, RANK_RING_SPRITE);
  // A quarter of the full turn, from the top.
  EXPECT_DOUBLE_EQ(ring[0].radial.sweep, 2 * std::numbers::pi * 0.25);
  // Angles are in radians and the y axis points down, so minus a quarter turn is the top of the
  // circle.
  EXPECT_DOUBLE_EQ(ring[0].radial.start, -std::numbers::pi / 2);
  EXPECT_TRUE(panel.items("rank_icon/bg_fill")[0].radial.full_disc);
  // The picture takes 0.8 of the icon's width, which is 28.8 points.
  EXPECT_EQ(panel.rect_of("rank_icon/thumbnail").w, 36 * 0.8);
}

// Compares a badge at its natural size with one at half size. The text control covers the badge
// exactly, so the number follows the badge wherever it is placed.
TEST(LevelMark, TheNumberSitsOnTheBadge) {
  Panel panel({level_mark({{"text", "12"}, {"text_color", COLOR.YELLOW}})(),
               level_mark({{"text", "3"}, {"size", Size({{"content", 0.5}})}})(
                   {{"name", "small"}, Anchor({{"top", 50}})})});
  EXPECT_EQ(panel.rect_of("panel/level_icon"), (Rect{0, 0, 48, 48}));
  EXPECT_EQ(panel.rect_of("panel/level_icon/level_text"), (Rect{0, 0, 48, 48}));
  const std::vector<draw::DrawItem> text = panel.items("panel/level_icon/level_text");
  EXPECT_EQ(text[0].text.text, "12");
  EXPECT_EQ(text[0].color, COLOR.YELLOW);
  EXPECT_EQ(text[0].text.font.size, fonts.SMALL.size);
  // A content factor of 0.5 takes the badge from 48 to 24 points.
  EXPECT_EQ(panel.rect_of("small"), (Rect{0, 50, 24, 24}));
  EXPECT_EQ(panel.items("small/level_text")[0].text.font.size, fonts.SMALL.size)
      << "the font keeps its size";
  // The number can also be found as `level`. Comparing addresses proves that this is the very
  // control reached by its path, not another one with equal text.
  EXPECT_EQ(panel.client.find("level"), &panel.get("panel/level_icon/level_text"));
}

// The row holds a badge, an arrow and a badge, with no gaps: the arrow starts at 48, the second
// badge at 48 + 64 = 112, and the row ends at 160.
TEST(LevelUpgrade, FromArrowTo) {
  Panel panel({level_upgrade({{"from_level", "4"}, {"to_level", "5"}})({{"name", "up"}})});
  const Control& row = panel.get("up");
  ASSERT_EQ(row.children().size(), 3u);
  EXPECT_EQ(panel.rect(*row.children()[1])->x, 48);
  EXPECT_EQ(panel.rect(*row.children()[2])->x, 48 + 64);
  EXPECT_EQ(panel.rect_of("up").w, 48 + 64 + 48);
  // The badges are reached by position, and the first child of each is its number.
  EXPECT_EQ(panel.items(*row.children()[2]->children()[0])[0].text.text, "5");
  // The numbers use the regular font here, whereas a level mark on its own uses the small one.
  EXPECT_EQ(panel.items(*row.children()[0]->children()[0])[0].text.font.size, fonts.REGULAR.size);
}

// One row of the sign's table. `color` is the number's colour and is compared just when `text` is
// not empty, so in the other rows its value has no effect.
struct ItemCase {
  std::string what;
  Record props;
  std::string state;
  std::string sprite;  // "" hidden
  std::string text;    // "" no number shown
  Color color;
};

// A lock wins over a check mark, and a check mark wins over the level. Without either, the level
// decides: reaching `level_max` gives `complete`, and a level with no maximum stays `incomplete`.
TEST(ItemState, TheSignFollowsLockCheckAndLevel) {
  const std::string lobby = "/client_ext/sprites/lobby/";
  const std::string shared = "/client_ext/sprites/shared/";
  // The big variant changes the level's sprite but not the check mark's, which stays the small
  // one. At 7 of 7 the number also changes colour, to the accent. The last but one row passes no
  // props, so the level is absent and the sign is hidden.
  const ItemCase cases[] = {
      {"locked and checked",
       {{"locked", true}, {"checked", true}, {"level", 3}},
       "locked",
       lobby + "item-locked-small.sprite",
       "",
       COLOR.WHITE},
      {"checked",
       {{"checked", true}},
       "checked",
       lobby + "item-checked-small.sprite",
       "",
       COLOR.WHITE},
      {"checked, big",
       {{"checked", true}, {"variant", "big"}},
       "checked",
       lobby + "item-checked-small.sprite",
       "",
       COLOR.WHITE},
      {"level 7 alone",
       {{"level", 7}},
       "incomplete",
       shared + "item-level-small.sprite",
       "7",
       COLOR.WHITE},
      {"level 7 of 7",
       {{"level", 7}, {"level_max", 7}},
       "complete",
       shared + "item-max-level-small.sprite",
       "7",
       D.ACCENT_BRIGHT},
      {"level 0", {}, "invisible", "", "", COLOR.TRANSPARENT},
      {"big variant",
       {{"level", 2}, {"level_max", 5}, {"variant", "big"}},
       "incomplete",
       shared + "item-level-big.sprite",
       "2",
       COLOR.WHITE},
  };
  for (const ItemCase& c : cases) {
    Panel panel({item_state(c.props)()});
    panel.frame();
    EXPECT_EQ(state_names(panel.get("state_icon")), std::vector<std::string>{c.state}) << c.what;
    EXPECT_EQ(panel.get("state_icon").visible(), !c.sprite.empty()) << c.what;
    // A hidden sign has no sprite or number to look at, so the checks stop here; reading the first
    // drawn item would be out of range.
    if (c.sprite.empty()) continue;
    EXPECT_EQ(panel.items("state_icon")[0].sprite->path, c.sprite) << c.what;
    EXPECT_EQ(panel.get("state_icon/level_label").visible(), !c.text.empty()) << c.what;
    // The same holds for the label: locked and checked signs show no number, so there is no text
    // item to compare.
    if (c.text.empty()) continue;
    const std::vector<draw::DrawItem> label = panel.items("state_icon/level_label");
    EXPECT_EQ(label[0].text.text, c.text) << c.what;
    EXPECT_EQ(label[0].color, c.color) << c.what;
  }
}

// The bound level lets the font and the place be worked out from a value that arrives after the
// panel is built. The maximum of 200 is above each tested level, so none of them counts as
// complete.
TEST(ItemState, TheNumbersFontAndPlaceFollowItsDigits) {
  struct Case {
    double level;
    double font_size;
    double centre_shift;
  };
  // One digit stands unshifted, and two or more move half a point to the left. The font shrinks at
  // three digits: 12 still has the regular size, while 100 gets the tiny one.
  const Case cases[] = {
      {9, fonts.REGULAR.size, 0}, {12, fonts.REGULAR.size, -0.5}, {100, fonts.TINY.size, -0.5}};
  for (const Case& c : cases) {
    Panel panel({item_state({{"level", bind("view.level")}, {"level_max", 200}})()});
    panel.view().set("level", c.level);
    panel.frame();
    const std::vector<draw::DrawItem> label = panel.items("state_icon/level_label");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text.font.size, c.font_size) << c.level;
    EXPECT_EQ(panel.rect_of("state_icon/level_label").x, c.centre_shift) << c.level;
  }
  Panel scaled({item_state({{"checked", true}, {"scale", 0.6}})()});
  scaled.frame();
  // The scale applies to the sign's 64 points, giving 38.4.
  EXPECT_EQ(scaled.rect_of("state_icon").w, 64 * 0.6);
  EXPECT_FALSE(scaled.get("state_icon/level_label").visible());
}

// Each mark already has its look and name, and the caller merges further properties by calling it
// again, such as an anchor or a new name.
TEST(ReceivedMarks, AreFinishedControlsPlacedByTheirCallers) {
  Panel panel({received_mark()({})({Anchor({{"top", 5}, {"right", 5}})}),
               received_mark_mini()({})({{"name", "mini"}})});
  // The right edge is 5 points from the panel's 200, so x is 200 - 5 - 48 = 147.
  EXPECT_EQ(panel.rect_of("panel/received_mark"), (Rect{147, 5, 48, 48}));
  const std::vector<draw::DrawItem> mark = panel.items("panel/received_mark");
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].color, COLOR.YELLOW);
  EXPECT_EQ(mark[0].sprite->path, RECEIVED_MARK_SPRITE);
  EXPECT_EQ(panel.items("mini")[0].color, COLOR.WHITE);
  // The small mark carries the same default name as the large one, so a screen using both has to
  // rename one to tell them apart, as `mini` is here.
  EXPECT_EQ(received_mark_mini().get("name"), Value("received_mark"));
}

// The two pictures are bound, so the choice of prototype has to be made again while the control is
// alive. The second step changes just `skin` and the third just `mask`, and each switches the
// prototype, which shows that both take part in the choice.
TEST(SkinThumbnail, ChoosesItsPrototypeAsThePicturesChange) {
  Panel panel({skin_thumbnail({{"thumbnail_sprite", "/tests/item.sprite"},
                               {"holder_thumbnail_sprite", "/tests/holder.sprite"},
                               {"holder_thumbnail_mask_sprite", bind("view.mask")},
                               {"skin_texture", bind("view.skin")},
                               {"cache_textures", true}})({Size({{"fill", 1}})})});
  // The holder keeps its name while its child is swapped, so the prototype in use is read from the
  // first child. An empty string stands for a holder without children, which makes the comparison
  // fail instead of reading past the end.
  const auto drawn_by = [&] {
    const Control& holder = panel.get("skin_thumbnail");
    return holder.children().empty() ? std::string() : holder.children()[0]->prototype_key();
  };
  panel.view().set("skin", "");
  panel.view().set("mask", "/tests/mask.sprite");
  panel.frame();
  EXPECT_EQ(drawn_by(), SKIN_THUMBNAIL_SINGLELAYER_KEY);
  panel.view().set("skin", "/tests/skin.sprite");
  // The child is checked after a frame, which gives the holder the chance to swap it.
  panel.frame();
  EXPECT_EQ(drawn_by(), SKIN_THUMBNAIL_MULTILAYER_KEY);
  panel.view().set("mask", "");
  panel.frame();
  EXPECT_EQ(drawn_by(), SKIN_THUMBNAIL_MULTILAYER_CIRCLE_KEY);
}

}  // namespace
}  // namespace ui
