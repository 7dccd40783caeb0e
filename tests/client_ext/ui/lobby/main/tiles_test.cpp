/*
 * Checks the tiles of the lobby's home screen for how they are drawn, how they share out their
 * space and what a click on them sends. Single tiles are mounted from a fixture sheet through
 * open_tiles, while the game mode tests open the home screen with home_test::open_home. In both
 * cases models are given as JSON before the mount and may be changed afterwards to see the open
 * tile follow. Drawing checks look up the items that belong to one control in a fresh draw list.
 */
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/lobby/main/shared_tiles.hpp"
#include "client_ext/ui/lobby/main/tile.hpp"
#include "client_ext/ui/lobby/main/titled_tile.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "tests/client_ext/ui/lobby/main/home_session.hpp"
#include "tests/fixtures/home_pieces.hpp"

namespace ui {
namespace {

using home_test::flow_line;
using home_test::Lines;
using shared_test::drawn;
using shared_test::items_of;
using shared_test::Laid;
using shared_test::sent;
using shared_test::shown;
using shared_test::sound_line;

// The JSON maps full model paths to values and is applied before the sheet opens; the default "{}"
// sets nothing. The output of opening is thrown away, so a later sent starts with the first click.
void open_tiles(Session& s, std::string_view json = "{}") {
  s.client().flow().add_state("Lobby");
  home_test::set_all(s, json);
  s.open(fixtures::kHomePieces, "Lobby");
  s.frame(0);
  s.take_output();
}

// Draws the whole scene on each call and keeps the items of the control "tile_bg" under the given
// tile, so the result always reflects the models at the time of the call.
std::vector<draw::DrawItem> background_of(Session& s, std::string_view tile) {
  return items_of(drawn(s), shared_test::descendant(s, tile, {"tile_bg"}));
}

// Tells a sprite that is given but false from one that is not given at all. A false sprite must
// not fall back to the blur, so a plain truth test on the value would choose the wrong branch. The
// false case accepts an empty list of items, as it rules out just the blur material.
TEST(HomeTile, AGivenSpriteEvenFalseDrawsAPictureElseTheSceneBlur) {
  Session s;
  open_tiles(s);
  const auto pictured = background_of(s, "pictured");
  ASSERT_EQ(pictured.size(), 1u);
  ASSERT_TRUE(pictured[0].sprite);
  EXPECT_EQ(pictured[0].sprite->path, "/client_ext/sprites/lobby/tile_bg.sprite");
  EXPECT_EQ(pictured[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(pictured[0].material, MATERIALS.TEXTURE);

  const auto given_false = background_of(s, "false_sprite");
  for (const draw::DrawItem& item : given_false)
    EXPECT_NE(item.material, MATERIALS.BLUR_3D) << "false still asks for a picture";

  const auto blurred = background_of(s, "blurred");
  ASSERT_EQ(blurred.size(), 1u);
  EXPECT_EQ(blurred[0].material, MATERIALS.BLUR_3D);
  EXPECT_EQ(blurred[0].color, COLOR.BLUR_HIGH);
  EXPECT_NE(s.get("blurred").find_component("Clip"), nullptr);
}

// The heights add up from the top: a stripe of 3, a bar of 23, then the body with what remains of
// 115, which is 89. The bar keeps its height even though its title is empty. The bar's and body's
// fills are checked apart from the blur, which must still be drawn behind them.
TEST(TitledTile, WithoutATitleItKeepsAnEmptyBarOverTheBodyAndShowsTheBlurThrough) {
  Session s;
  open_tiles(s);
  Laid laid(s);
  const layout::Rect tile = laid.must("untitled");
  const layout::Rect stripe = laid.must("untitled/stripe");
  const layout::Rect bar = laid.must("untitled/title_panel");
  const layout::Rect body = laid.must("untitled/body");
  EXPECT_DOUBLE_EQ(stripe.h, 3);
  EXPECT_DOUBLE_EQ(bar.y, tile.y + 3);
  EXPECT_DOUBLE_EQ(bar.h, 23);
  EXPECT_DOUBLE_EQ(body.y, bar.y + 23);
  EXPECT_DOUBLE_EQ(body.h, 115 - 26) << "the body takes the height left over";
  EXPECT_DOUBLE_EQ(body.w, 200);
  EXPECT_EQ(shared_test::shown_text(s, "untitled/title_panel/title"), Value(""));
  const draw::DrawList list = drawn(s);
  const auto bar_fill = items_of(list, s.get("untitled/title_panel/fill"));
  ASSERT_EQ(bar_fill.size(), 1u);
  EXPECT_EQ(bar_fill[0].color, shared::S.CELL_HEADER_NORMAL_COLOR);
  const auto body_fill = items_of(list, s.get("untitled/body/fill"));
  ASSERT_EQ(body_fill.size(), 1u);
  EXPECT_EQ(body_fill[0].color, shared::S.CELL_NORMAL_COLOR);
  EXPECT_EQ(background_of(s, "untitled")[0].material, MATERIALS.BLUR_3D);
}

// The titles are translation keys, not display texts: "mode_tdm" is looked up under translations
// and shown as "Deathmatch". The three thumbnails are what the cell layout below is computed from.
constexpr const char* kModes = R"({
  "view_models.active_game_modes_view.enabled": true,
  "view_models.active_game_modes_view.gameModes": [{"thumbnailPath": "/m/a.sprite"},
      {"thumbnailPath": "/m/b.sprite"}, {"thumbnailPath": "/m/c.sprite"}],
  "view_models.active_game_modes_view.gameModeTitle": "mode_tdm",
  "view_models.active_game_modes_view.gameTypeTitle": "type_rating",
  "view_models.active_game_modes_view.hasNewModes": true,
  "translations.mode_tdm": "Deathmatch", "translations.type_rating": "Rating",
  "translations.NEW": "NEW"})";

// Three situations are tried on one screen: enabled, disabled, and a view model without any
// fields. A click gets through in the first alone; in the others nothing is sent, not even the
// click sound.
TEST(GameModesTile, OpensTheSelectionWithAClickOnlyWhileTheButtonTakesInput) {
  Session s;
  home_test::open_home(s, kModes);
  s.click("select_mode_button");
  EXPECT_EQ(sent(s), (Lines{flow_line("lobby.show_game_mode_selection"), sound_line("click")}));
  EXPECT_EQ(shared_test::states(s, "active_game_modes_button"), R"(["normal"])");

  home_test::set_all(s, R"({"view_models.active_game_modes_view.enabled": false})");
  EXPECT_EQ(shared_test::states(s, "active_game_modes_button"), R"(["disabled"])");
  const auto drawn_title = items_of(drawn(s), s.get("active_game_modes_button/game_type_title"));
  ASSERT_EQ(drawn_title.size(), 1u);
  EXPECT_DOUBLE_EQ(drawn_title[0].color.a, 0.5) << "disabled draws at half alpha";
  s.click("select_mode_button");
  EXPECT_EQ(sent(s), Lines{});
  // Replaces the whole record, so "enabled" is now missing and not false. A missing flag has to
  // block the click as well.
  home_test::set_all(s, R"({"view_models.active_game_modes_view": {}})");
  s.click("select_mode_button");
  EXPECT_EQ(sent(s), Lines{}) << "no view model, no input";
}

TEST(ActiveGameModesButton, ShowsTheChosenModesTitlesAndRibbon) {
  Session s;
  home_test::open_home(s, kModes);
  Laid laid(s);
  const layout::Rect row = laid.must("active_game_modes_button/thumbnails");
  std::vector<layout::Rect> cells;
  for (const auto& cell : s.get("active_game_modes_button/thumbnails").children())
    cells.push_back(s.scene().rect(*cell).value_or(layout::Rect{}));
  ASSERT_EQ(cells.size(), 3u);
  // A cell may be narrower than 45 but is always 45 high, so a row short of width squeezes its
  // cells sideways. Neighbours stand 5 apart, within a small tolerance because positions come from
  // divided widths.
  for (std::size_t k = 0; k < cells.size(); ++k) {
    EXPECT_LE(cells[k].w, 45);
    EXPECT_GT(cells[k].w, 0);
    EXPECT_DOUBLE_EQ(cells[k].h, 45);
    if (k > 0) {
      EXPECT_NEAR(cells[k].x, cells[k - 1].x + cells[k - 1].w + 5, 1e-6);
    }
  }
  // The free space before the first cell and after the last must be equal and at least 5, which
  // keeps the group of cells centred in the row.
  const double before = cells.front().x - row.x;
  const double after = row.x + row.w - (cells.back().x + cells.back().w);
  EXPECT_GE(before, 5);
  EXPECT_NEAR(before, after, 1e-6) << "free width goes to both ends";
  EXPECT_EQ(shared_test::shown_text(s, "active_game_modes_button/game_mode_title"),
            Value("Deathmatch"));
  EXPECT_EQ(shared_test::shown_text(s, "active_game_modes_button/game_type_title"),
            Value("Rating"));
  EXPECT_TRUE(shown(s, "active_game_modes_button/new_ribbon/label_text"));

  // Clears the list, the mode title and the ribbon flag together. Each of these parts disappears
  // when its own data is empty or false, while the type title, which was not touched, has to
  // remain.
  home_test::set_all(s, R"({"view_models.active_game_modes_view.gameModes": [],
      "view_models.active_game_modes_view.gameModeTitle": "",
      "view_models.active_game_modes_view.hasNewModes": false})");
  EXPECT_FALSE(shown(s, "active_game_modes_button/thumbnails"));
  EXPECT_FALSE(shown(s, "active_game_modes_button/game_mode_title"));
  EXPECT_TRUE(shown(s, "active_game_modes_button/game_type_title")) << "the type line stays";
  EXPECT_FALSE(shown(s, "active_game_modes_button/new_ribbon/label_text"));
}

// The emote changes from "wave" to "dance" after the tile has opened, and the click must send
// "dance": the value is read from the model at the click and not captured at the mount. With a
// null emote the event still goes out, just without data. The sound line comes first here, ahead
// of the flow event.
TEST(EmoteButton, SendsTheEmoteBoundAtTheClickAndNoDataWithoutOne) {
  Session s;
  open_tiles(s, R"({"view_models.lobby_home_view.emote": "wave"})");
  home_test::set_all(s, R"({"view_models.lobby_home_view.emote": "dance"})");
  s.click("emote/emote_button");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("click"), flow_line("chat.send_emote_character", R"("dance")")}));
  s.set("view_models.lobby_home_view.emote", Value());
  s.frame(0);
  s.click("emote/emote_button");
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("chat.send_emote_character")}));
  Laid laid(s);
  const layout::Rect button = laid.must("emote/emote_button");
  const layout::Rect picture = laid.must("emote/emote_button/emote_thumbnail");
  // The picture of 45 starts 10 inside the button, which leaves 10 on its right as well: 10 + 45 +
  // 10 = 65.
  EXPECT_DOUBLE_EQ(button.w, 65);
  EXPECT_DOUBLE_EQ(picture.x, button.x + 10);
  EXPECT_DOUBLE_EQ(picture.w, 45);
}

TEST(PlayButtonTile, WithoutTheEmoteTheRowHoldsTheLessonsAndTheButtonAlone) {
  Session s;
  open_tiles(s, R"({"view_models.squad_view.inSquad": true})");
  // Being in a squad takes the emote holder out of the tree altogether. The check uses find and
  // expects null, so a holder that was merely hidden would fail it.
  EXPECT_EQ(s.find("race/emote_holder"), nullptr);
  Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("race/play_button_tile").h, 65);
  EXPECT_DOUBLE_EQ(laid.must("race/play_button_tile/play_tutorial_button/play_button").w, 290);
}

}  // namespace
}  // namespace ui
