/*
 * Checks the lobby dialog that describes a game mode: how it closes, which page it shows and how
 * its layers are coloured. The open helper fills the view model, enters the Lobby state, opens the
 * dialog and drops the output of opening. The tests then click and compare what was sent, swap the
 * page in the model and run a frame, or read colours from the draw list.
 */
#include "client_ext/ui/lobby/game_mode_selection/game_mode_description.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/game_mode_overlay/hard_point.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using namespace lobby::game_mode_selection;
using shared_test::sent;
using shared_test::sound_line;

const std::string kClose =
    R"({"flow_event":{"name":"close_dialog","target":"owner","state":"Lobby"}})";

// The page argument is pasted into the model as raw JSON, so it must be a complete object. The
// title in the model is a translation key, which is why the card reads Capture.
void open(Session& s, const std::string& page) {
  s.set("view_models.game_mode_description_view", parse_json(R"({
      "game_mode_thumbnail_path": "/client_ext/sprites/modes/capture.sprite",
      "game_mode_title": "capture_title", "game_mode_description": "capture_description",
      "game_mode_description_view_module": )" + page + "}"));
  s.set("translations.capture_title", Value("Capture"));
  s.client().flow().add_state("Lobby");
  s.open(GAME_MODE_DESCRIPTION_KEY, "Lobby");
  s.frame(0);
  s.take_output();
}

TEST(LobbyGameModeDescription, EveryWayOutIsOneCloseRequestWithItsSoundAndEscIsNone) {
  // The card and the content are in the list too, so a click on the description itself also closes
  // the dialog.
  for (const char* q : {"close_handler_overlay", "close_btn", "card_block", "content"}) {
    Session s;
    open(s, R"({"$prototype": "client_ext.ui.empty"})");
    s.click(q);
    EXPECT_EQ(sent(s), (std::vector<std::string>{kClose, sound_line("close")})) << q;
    s.key("Esc");
    s.key("Back");
    EXPECT_EQ(sent(s), std::vector<std::string>{}) << "Esc and Back send nothing";
  }
}

TEST(LobbyGameModeDescription, TheViewModelChoosesTheCardAndThePage) {
  Session s;
  open(s, R"({"$prototype": "client_ext.ui.battle.game_mode_overlay.hard_point"})");
  const Control& holder = shared_test::descendant(s, "content", {"page_background"});
  // The next check indexes the first child, so an empty holder has to stop the test here.
  ASSERT_EQ(holder.children().size(), 1u);
  EXPECT_EQ(holder.children()[0]->prototype_key(), battle::game_mode_overlay::HARD_POINT_KEY)
      << "a page that reads the battle world opens in the lobby too";
  EXPECT_EQ(shared_test::shown_text(s, "card_block/game_mode/title/text"), Value("Capture"));
  // The holder reference taken earlier is read again after this change: the holder stays and only
  // its child goes.
  s.set("view_models.game_mode_description_view.game_mode_description_view_module",
        parse_json(R"({"$prototype": ""})"));
  s.frame(0);
  EXPECT_TRUE(holder.children().empty()) << "the empty reference makes no page";
}

// The backdrop's dark lies beneath the frame and the page's picture without fading them.
TEST(LobbyGameModeDescription, TheBackdropDimsTheScreenButNotTheFrameOrThePicture) {
  Session s;
  open(s, R"({"$prototype": "client_ext.ui.empty"})");
  const draw::DrawList list = shared_test::drawn(s);
  // This gives the colour of the first item a control draws, or a default Color if it draws none,
  // since front must not be called on an empty list.
  const auto colour = [&](const Control& c) {
    const auto items = shared_test::items_of(list, c);
    return items.empty() ? Color() : items.front().color;
  };
  // The last byte is the alpha: E6 is 230 of 255, so the backdrop is black at about 90 percent.
  // White on the other two means their pictures are drawn untinted.
  EXPECT_EQ(colour(s.get("game_mode_overlay_dialog/backdrop")), Color::rgba(0x000000E6));
  EXPECT_EQ(colour(shared_test::descendant(s, "content", {"page_background"})), COLOR.WHITE);
  EXPECT_EQ(colour(s.get("frame_top_left")), COLOR.WHITE);
}

}  // namespace
}  // namespace ui
