/*
 * Checks a set of small shared widgets, all placed on one fixture screen: bonus labels, back
 * buttons, avatars, the expandable notification, a resource display, tabs and a combo box. Widgets
 * opens that screen over a given view model, and its set() changes one field and runs a frame, so
 * later reads see the result. Tests look at laid-out rectangles, state variables, painted items
 * and reported lines, depending on where the effect shows.
 */
#include "tests/fixtures/small_widgets.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/bonus_label.hpp"
#include "client_ext/ui/shared/expandable_notification.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

// The two paths differ, so a check on a painted item tells the picture from its frame.
const Value kAvatar =
    Record{{"icon", Record{{"spritePath", "/client_ext/sprites/avatars/fox.sprite"}}},
           {"frame", Record{{"spritePath", "/client_ext/sprites/avatars/gold.sprite"}}}};

class Widgets {
 public:
  // The device comes first so that the left inset is in force when the screen is opened and laid
  // out. Output up to the first frame is dropped.
  explicit Widgets(const Record& view = {}, double left_inset = 0) {
    Device d;
    d.safe_area = {left_inset, 0, 0, 0};
    s.set_device(d);
    // The translation deliberately differs from its key: a widget showing "+5%" used the literal,
    // one showing "+10%" looked it up.
    s.set("translations.+5%", Value("+10%"));
    s.set("translations.squad_game", Value("Squad game"));
    for (const auto& [k, v] : view.named()) s.set("view_models.widgets_view." + k, v);
    s.client().flow().add_state("Lobby");
    s.open(fixtures::kSmallWidgets, "Lobby");
    s.frame(0.1);
    s.take_output();
  }
  // `seconds` is the length of the frame that follows the change; tests of animations pass a
  // longer one to let them finish.
  void set(std::string_view field, const Value& v, double seconds = 0.05) {
    s.set("view_models.widgets_view." + std::string(field), v);
    s.frame(seconds);
  }
  layout::Rect rect(std::string_view query) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  // Taken from the engine that lays out the control's own screen. It maps layout coordinates to
  // screen ones, so it goes with that engine's rectangles, not with those from rect(), which are
  // already on screen.
  layout::Affine transform(std::string_view query) {
    Control& c = s.get(query);
    return s.scene().engine_of(c)->transform(c);
  }
  // The name is resolved at the queried control, so the query must point at or below the control
  // that sets the variable.
  Value var(std::string_view query, std::string_view name) {
    return s.runtime().eval(s.get(query), state_var(std::string(name)));
  }
  // Builds the draw list of the first screen and keeps what the control itself paints; its
  // children's items are not included.
  std::vector<draw::DrawItem> items_of(std::string_view query) {
    Control& screen = *s.screens().front();
    const draw::EngineGeometry geo(*s.scene().engine_of(screen));
    return shared_test::items_of(draw::build_draw_list(s.runtime(), screen, geo), s.get(query));
  }
  Session s;
};

TEST(BonusLabels, TheLabelReadsTheLiteralAndTheSquadBonusTheTranslation) {
  Widgets w;
  EXPECT_EQ(shown_text(w.s, "bonus_label/tag_body/tag_text"), Value("+5%"));
  EXPECT_EQ(shown_text(w.s, "squad_bonus/bonus"), Value("+10%"));
  EXPECT_EQ(shown_text(w.s, "squad_bonus/squad_game"), Value("Squad game"));
  // The slanted end adds 10 points to the body.
  EXPECT_EQ(w.rect("bonus_label").w, w.rect("bonus_label/tag_body").w + 10);
  EXPECT_EQ(w.rect("bonus_label").h, 24);
  // This label is built without the slanted end, so the control does not exist.
  EXPECT_EQ(w.s.find("account_bonus/tag_end"), nullptr);
}

TEST(BonusLabels, TheModeBonusShowsWhileBoundAndWidensWithItsText) {
  Widgets w(Record{{"has_bonus", true}, {"mode_bonus", "+5%"}, {"bonus_active", false}});
  EXPECT_TRUE(w.s.get("item_bonus").visible());
  EXPECT_FALSE(w.s.get("account_bonus").visible());
  // Measured before the text changes, since the wider body is judged against it.
  const double short_body = w.rect("item_bonus/tag_body").w;
  w.set("mode_bonus", Value("+25% for the weekend"));
  const layout::Rect body = w.rect("item_bonus/tag_body"),
                     text = w.rect("item_bonus/tag_body/tag_text");
  EXPECT_GT(body.w, short_body);
  // Text and icon keep 5 points from the body's two edges, however wide the text makes it.
  EXPECT_EQ(text.x, body.x + 5);
  EXPECT_EQ(w.rect("item_bonus/tag_body/xp_icon").right(), body.right() - 5);
  // The end stands left of the body here.
  EXPECT_EQ(w.rect("item_bonus/tag_end").right(), body.x);
  w.set("has_bonus", Value(false));
  EXPECT_FALSE(w.s.get("item_bonus").visible());
}

TEST(BackButton, PressedItDarkensAndReleasedItPlaysBack) {
  Widgets w;
  EXPECT_EQ(w.var("side_back/back_btn", "icon_color"),
            Value(shared::S.HEADER_BUTTON_NORMAL_CONTENT_COLOR));
  // Pressing changes the colour and reports nothing; sound and flow event wait for the release, in
  // that order.
  w.s.press("side_back/back_btn");
  EXPECT_EQ(w.var("side_back/back_btn", "icon_color"), Value(Color::rgba(0xA7A900FF)));
  EXPECT_TRUE(sent(w.s).empty());
  w.s.release("side_back/back_btn");
  // The flow event is the caller's.
  EXPECT_EQ(sent(w.s),
            (std::vector<std::string>{
                sound_line("back"),
                R"({"flow_event":{"name":"back","target":"default","state":"Lobby"}})"}));
}

TEST(BackButton, OnlyTheDefaultModeClearsTheLeftInset) {
  // With an inset of 40, the side button's arrow starts 15 + 40 = 55 points in, while the header
  // button keeps 15 at both ends.
  Widgets w(Record{}, 40);
  EXPECT_EQ(w.rect("side_back/back_btn/arrow").x, w.rect("side_back").x + 15 + 40);
  EXPECT_EQ(w.rect("header_back/back_btn/arrow").x, w.rect("header_back").x + 15);
  EXPECT_EQ(w.rect("header_back/back_btn/arrow").right(), w.rect("header_back").right() - 15);
}

TEST(Avatar, TheDesignScalesToTheCallersSize) {
  Widgets w(Record{{"avatar", kAvatar}});
  const layout::Affine small = w.transform("small_avatar/avatar_design/avatar");
  // Laid out at the design size, shown scaled: on screen 49 x 132 / 150 points.
  Control& avatar = w.s.get("small_avatar/avatar_design/avatar");
  // The engine's rectangle is before scaling, hence 132. Multiplied by the scale 49 / 150 it gives
  // 43.12 points on screen.
  const layout::Rect picture = *w.s.scene().engine_of(avatar)->rect(avatar);
  EXPECT_EQ(picture.w, 132);
  EXPECT_NEAR(small.xx * picture.w, 49.0 * 132 / 150, 1e-9);
  EXPECT_NEAR(small.yy * picture.h, 49.0 * 132 / 150, 1e-9);
  EXPECT_NEAR(w.rect("small_avatar/avatar_design/avatar").w, 49.0 * 132 / 150, 1e-2);
  // Centred: the scaled picture's centre is the holder's.
  const layout::Rect holder = w.rect("small_avatar");
  // The centre goes through the affine map by hand: x' = xx * cx + xy * cy + x0. The result must
  // be the middle of the holder.
  const double cx = picture.x + picture.w / 2, cy = picture.y + picture.h / 2;
  EXPECT_NEAR(small.xx * cx + small.xy * cy + small.x0, holder.x + holder.w / 2, 1e-9);
  // The larger avatar is shown at the design size, so its scale is 1.
  EXPECT_NEAR(w.transform("big_avatar/avatar_design/avatar").xx, 1, 1e-12);
  ASSERT_EQ(w.items_of("small_avatar/avatar_design/frame").size(), 1u);
  EXPECT_EQ(w.items_of("small_avatar/avatar_design/frame")[0].sprite->path,
            "/client_ext/sprites/avatars/gold.sprite");
}

TEST(Avatar, WithoutAFrameThePictureStandsAlone) {
  Widgets w(
      Record{{"avatar",
              Record{{"icon", Record{{"spritePath", "/client_ext/sprites/avatars/fox.sprite"}}}}}});
  EXPECT_EQ(w.items_of("small_avatar/avatar_design/avatar").size(), 1u);
  // The frame control is still looked up by name; it just paints nothing.
  EXPECT_TRUE(w.items_of("small_avatar/avatar_design/frame").empty());
}

TEST(ExpandableNotification, ItUnrollsWhenShownAndHidesAfterRollingUp) {
  Widgets w(Record{{"band_state", "hidden"}});
  EXPECT_FALSE(w.s.get("band").visible());
  // Emptied here so that the list checked at the end holds just the transitions this test sets
  // off.
  clear_transition_log(w.s.runtime());
  // A full second lets the unrolling finish before the width is measured.
  w.set("band_state", Value("visible"), 1);
  ASSERT_TRUE(w.s.get("band").visible());
  const double full = w.rect("band").w;
  // 8-point ends and 8 points of padding at each end around the content.
  EXPECT_EQ(full, w.rect("band_text").w + 2 * 8 + 2 * 8);
  EXPECT_EQ(w.var("band/content", "color"), Value(COLOR.WHITE));
  // The band's dark lies beneath the content without fading it.
  const auto dark = w.items_of("band/background");
  ASSERT_EQ(dark.size(), 1u);
  EXPECT_EQ(dark[0].color, Color(0, 0, 0, 0.2));
  const auto text = w.items_of("band_text");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].color.a, 1);
  // After 0.1 seconds the band is still rolling up, so it must stay visible although its state is
  // already "hidden". The next frame of one second completes the animation, and then it goes.
  w.set("band_state", Value("hidden"), 0.1);
  EXPECT_TRUE(w.s.get("band").visible());
  w.s.frame(1);
  EXPECT_FALSE(w.s.get("band").visible());
  // The log must name the expand animation first and the collapse one second, with nothing else in
  // between.
  std::vector<std::string> files;
  for (const TransitionRecord& r : transition_log(w.s.runtime())) files.push_back(r.file);
  EXPECT_EQ(files, (std::vector<std::string>{std::string(EXPAND_ANIMATION),
                                             std::string(COLLAPSE_ANIMATION)}));
}

TEST(Resources, TheIconFollowsTheResource) {
  Widgets w(Record{{"currency", "gold"}});
  ASSERT_EQ(w.items_of("wallet/icon").size(), 1u);
  EXPECT_EQ(w.items_of("wallet/icon")[0].sprite->path,
            "/client_ext/sprites/shared/currency-gold-small.sprite");
  // The same control must switch to another sprite without the screen being reopened.
  w.set("currency", Value("rating"));
  EXPECT_EQ(w.items_of("wallet/icon")[0].sprite->path,
            "/client_ext/sprites/shared/rating-icon.sprite");
  EXPECT_EQ(shown_text(w.s, "wallet/text"), Value("1,200"));
}

TEST(TabButton, ItLooksSelectedWhileBoundAndFiresItsClick) {
  Widgets w(Record{{"tab", "list"}});
  // Selection comes from the bound `tab` field: "list" gives this tab the accent colour and the
  // underline, and the other tab has none.
  EXPECT_EQ(w.var("list_tab/tab_bg", "tab_fill_color"), Value(dark::D.BOX_BRIGHT_BG));
  EXPECT_EQ(w.var("list_tab/tab_bg", "tab_content_color"), Value(dark::D.ACCENT_BRIGHT));
  EXPECT_TRUE(w.s.get("list_tab/tab_bg/tab_underline").visible());
  EXPECT_FALSE(w.s.get("search_tab/tab_bg/tab_underline").visible());
  EXPECT_EQ(shown_text(w.s, "list_tab/tab_bg/tab_content/tab_text"), Value("List"));
  // Insets keep the box clear above and below; the two tabs share the row.
  EXPECT_EQ(w.rect("list_tab/tab_bg").h, 50 - 6);
  EXPECT_EQ(w.rect("list_tab").w, w.rect("search_tab").w);
  w.s.press("search_tab");
  EXPECT_EQ(w.var("search_tab", "tab_press_color"), Value(COLOR.WHITE_ALPHA_05));
  w.s.release("search_tab");
  // A single line is expected, so this tab's click reports no sound.
  EXPECT_EQ(sent(w.s),
            std::vector<std::string>{
                R"({"flow_event":{"name":"clans.search","target":"default","state":"Lobby"}})"});
  // The test moves the selection by writing the model itself; the colours of both tabs must
  // follow.
  w.set("tab", Value("search"));
  EXPECT_EQ(w.var("search_tab/tab_bg", "tab_content_color"), Value(dark::D.ACCENT_BRIGHT));
  EXPECT_EQ(w.var("list_tab/tab_bg", "tab_content_color"), Value(dark::D.ACCENT_REGULAR));
}

TEST(ComboBox, ItShowsTheCaptionAndAsksForTheChoices) {
  Widgets w(Record{{"country", Record{{"nativeName", "Deutschland"}, {"code", "DE"}}}});
  EXPECT_EQ(shown_text(w.s, "country/combo_content/caption"), Value("Deutschland"));
  w.s.click("country");
  // The caption shows nativeName, but the event carries the code. Here the flow event precedes the
  // sound, the reverse of the back button, and the comparison depends on that order.
  EXPECT_EQ(
      sent(w.s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"clan.select_country","data":"DE","target":"default","state":"Lobby"}})",
          sound_line("click")}));
}

}  // namespace
}  // namespace ui
