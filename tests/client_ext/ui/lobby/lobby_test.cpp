/*
 * Opens the lobby root in a test Session, fills its named holders with small fixture prototypes
 * and checks what comes out of the draw list, the layout rectangles and the sent lines. Most tests
 * follow one path: write view model values, open the screen, inject fixtures, run a frame, then
 * read. The checks cover paint order, the two blur layers that fade as one, how the columns divide
 * a 1280 by 720 screen, and taps reaching the page. The last test puts the content prototype into
 * the root and checks its safe area inset.
 */
#include "client_ext/ui/lobby/lobby.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/content.hpp"
#include "client_ext/ui/shared/popup_messages_mountpoint.hpp"
#include "client_ext/ui/shared/social/invite_dialog_mountpoint.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/lobby_shell.hpp"

namespace ui {
namespace {

using shared_test::drawn;
using shared_test::Laid;

// The flow state is added first because the screen is opened under that name. The zero-length
// frame brings the tree up to date without moving any fade forward.
void open_lobby(Session& s) {
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.frame(0);
}

// Index in paint order of the first item `name` draws, -1 when it draws none.
int painted_at(const draw::DrawList& list, std::string_view name) {
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (list.items[i].control->name() == name) return static_cast<int>(i);
  return -1;
}

TEST(LobbyRoot, LayersAndHoldersDrawInTheirFixedOrder) {
  Session s;
  // Both values are needed for the order check: without them the blur layers and the lesson layer
  // stay hidden and draw nothing.
  s.set("view_models.lobby_view.backSceneBlur", Value(true));
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("open_shop"));
  open_lobby(s);
  s.inject(fixtures::kShellBackdrop, "fullscreen_tab_mountpoint");
  s.inject(fixtures::kShellSidemenu, "lobby_sidemenu");
  s.inject(fixtures::kShellHeader, "header_tab_mountpoint");
  s.inject(fixtures::kShellPage, "content_tab_mountpoint");
  s.inject(fixtures::kShellDialog, shared::social::INVITE_DIALOG_MOUNTPOINT);
  s.inject(fixtures::kShellMessage, shared::POPUP_MESSAGES_MOUNTPOINT);
  s.frame(1);
  const draw::DrawList list = drawn(s);
  // Two layers share the blur name and painted_at reports the first, so this list places only the
  // earlier one.
  const std::vector<std::string> order = {
      "fixture_backdrop", "in_fullscreen", "back_scene_blur_layer", "fixture_sidemenu",
      "fixture_header",   "fixture_page",  "in_header_popup",       "in_popup",
      "dimming",          "in_tutorial",   "fixture_dialog",        "fixture_message"};
  // A name that draws nothing yields -1, which is never greater than `last`, so a missing layer
  // fails as well as a misplaced one. Starting at -1 still lets index 0 pass.
  int last = -1;
  for (const std::string& name : order) {
    const int at = painted_at(list, name);
    EXPECT_GT(at, last) << name << " is drawn after the one before it";
    last = at;
  }
}

TEST(LobbyRoot, BothBlurLayersFollowTheLobbyViewTogether) {
  Session s;
  open_lobby(s);
  s.frame(1);
  // Draws anew on each call and copies the items out, so `mid` keeps its colours while later
  // frames run.
  auto blur_items = [&] {
    std::vector<draw::DrawItem> out;
    for (const draw::DrawItem& item : drawn(s).items)
      if (item.control->name() == "back_scene_blur_layer") out.push_back(item);
    return out;
  };
  EXPECT_TRUE(blur_items().empty()) << "hidden without a wish for blur";

  s.set("view_models.lobby_view.backSceneBlur", Value(true));
  // A tenth of a second must land inside the fade; if the fade took less time, the alpha would
  // already be 1.
  s.frame(0.1);
  std::vector<draw::DrawItem> mid = blur_items();
  ASSERT_EQ(mid.size(), 2u) << "side menu and right column";
  EXPECT_GT(mid[0].color.a, 0.0);
  EXPECT_LT(mid[0].color.a, 1.0) << "fading in";
  EXPECT_DOUBLE_EQ(mid[0].color.a, mid[1].color.a);

  s.frame(1);
  std::vector<draw::DrawItem> full = blur_items();
  ASSERT_EQ(full.size(), 2u);
  for (const draw::DrawItem& item : full) {
    EXPECT_DOUBLE_EQ(item.color.a, 1.0);
    EXPECT_NEAR(item.color.r, 0.85, 1e-6);
    EXPECT_EQ(item.material, "/materials/ui/blur.mat");
  }

  s.set("view_models.lobby_view.backSceneBlur", Value(false));
  s.frame(1);
  EXPECT_TRUE(blur_items().empty()) << "hidden again after the fade";
}

TEST(LobbyRoot, OpeningWithBlurWantedFadesIn) {
  Session s;
  s.set("view_models.lobby_view.backSceneBlur", Value(true));
  open_lobby(s);
  s.frame(0.1);
  const draw::DrawList list = drawn(s);
  const int at = painted_at(list, "back_scene_blur_layer");
  // Stops here when the layer is absent, since -1 cast to an unsigned index would read far outside
  // the list.
  ASSERT_GE(at, 0);
  EXPECT_LT(list.items[static_cast<std::size_t>(at)].color.a, 1.0);
}

TEST(LobbyRoot, ColumnsShareTheScreen) {
  struct Case {
    std::string_view sidemenu;
    std::string_view header;
    // The content's corner equals the side menu's width and the header's height. An empty fixture
    // name leaves that holder empty, and it must then take no room.
    double content_x, content_y;
  };
  for (const Case& c :
       {Case{fixtures::kShellSidemenu, fixtures::kShellHeader, 96, 69},
        Case{{}, fixtures::kShellHeader, 0, 69},
        Case{fixtures::kShellSidemenu, fixtures::kShellTallHeader, 96, 100}, Case{{}, {}, 0, 0}}) {
    Session s;
    open_lobby(s);
    if (!c.sidemenu.empty()) s.inject(c.sidemenu, "lobby_sidemenu");
    if (!c.header.empty()) s.inject(c.header, "header_tab_mountpoint");
    s.inject(fixtures::kShellBackdrop, "content_tab_mountpoint");
    s.frame(0);
    Laid laid(s);
    const layout::Rect content = laid.must("content_tab_mountpoint");
    EXPECT_DOUBLE_EQ(content.x, c.content_x) << c.header;
    EXPECT_DOUBLE_EQ(content.y, c.content_y);
    // The content gets all that remains: with a 96 wide menu and a 69 high header that is 1184 by
    // 651.
    EXPECT_DOUBLE_EQ(content.w, 1280 - c.content_x);
    EXPECT_DOUBLE_EQ(content.h, 720 - c.content_y);
    EXPECT_DOUBLE_EQ(laid.must("fullscreen_tab_mountpoint").w, 1280);
  }
}

TEST(LobbyRoot, EmptyHoldersAndTheIdleLessonLayerLetTapsThrough) {
  Session s;
  open_lobby(s);
  s.inject(fixtures::kShellTapPage, "content_tab_mountpoint");
  s.frame(0);
  // Drops what opening produced, so that only the tap's own line is compared.
  s.take_output();
  EXPECT_FALSE(s.get("tutorial_layer").visible());
  s.click("content_tab_mountpoint/fixture_tap_page");
  EXPECT_EQ(shared_test::sent(s, true),
            std::vector<std::string>{shared_test::flow_line("page_tap", "default")});
}

TEST(LobbyContent, KeepsThePageClearOfTheTrailingInset) {
  Session s;
  Device d;
  // Only the 40 may be taken off the page, giving 1240. The 30 is there to show that the other
  // inset neither shifts nor narrows it.
  d.safe_area = {30, 0, 40, 0};
  s.set_device(d);
  open_lobby(s);
  // The content prototype goes in first because the page is then placed in a holder inside it.
  s.inject(lobby::CONTENT_KEY, "content_tab_mountpoint");
  s.inject(fixtures::kShellPage, lobby::LOBBY_CONTENT_MOUNTPOINT);
  s.frame(0);
  Laid laid(s);
  const layout::Rect page = laid.must("lobby_content");
  EXPECT_DOUBLE_EQ(page.x, 0);
  EXPECT_DOUBLE_EQ(page.w, 1280 - 40);
  EXPECT_DOUBLE_EQ(page.h, 720);
}

}  // namespace
}  // namespace ui
