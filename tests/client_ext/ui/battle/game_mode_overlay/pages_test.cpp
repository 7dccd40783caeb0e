// The game mode description pages in the host the lobby gives them (no battle world, the
// description view model as `battle`) and over a running battle: every page stands without a
// fault with its listed parts, the capture point squares, the kill confirmed pair, the team-lead
// rows and the hard points that keep their places on any map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/styles.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"
#include "tests/fixtures/game_mode_pages.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::BattleSession;

// Page names in the tests are short: "duel" after this prefix gives the full prototype key.
constexpr std::string_view kPrefix = "client_ext.ui.battle.game_mode_overlay.";
// The pages are chosen through the view model and not through a battle component, so they can be
// shown with no battle data at all.
constexpr const char* kModule =
    "view_models.game_mode_description_view.game_mode_description_view_module";

// Every text is different, so a label that used the wrong key would show words that fail its
// check.
constexpr const char* kTranslations = R"({"translations": {
  "game_mode_deathmatch_ally_description": "Your team",
  "game_mode_deathmatch_enemy_description": "Their team",
  "game_mode_capture_point_neutral_description": "Free point",
  "game_mode_capture_point_ally_description": "Ours",
  "game_mode_capture_point_enemy_description": "Theirs",
  "capture_point_attack": "Attack", "capture_point_defend": "Defend",
  "game_mode_hard_point_random_description": "Appears at random",
  "game_mode_hard_point_lifetime_description": "Each point lives a while",
  "game_mode_kill_confirmed_ally_token_description": "Pick up to deny",
  "game_mode_kill_confirmed_enemy_token_description": "Pick up to score",
  "game_mode_kill_confirmed_score_description": "Tokens score",
  "game_mode_kill_confirmed_rounds_score_description": "Tokens win rounds"}})";

// Opens the lobby host with the texts loaded and no page chosen. A test that needs battle data
// writes it next and then calls show_page(), so the page is built with the data in place.
struct Pages : BattleSession {
  Pages() {
    load_client_fixture(parse_json(kTranslations, "translations"), session.data(), "texts");
    session.open(fixtures::kGameModePageHost, "Lobby");
  }
  // Writes the reference and runs a zero frame, after which page() can find the page under the
  // background.
  void show_page(std::string_view name) {
    session.set(kModule, prototype_ref(std::string(kPrefix) + std::string(name)));
    session.frame(0);
  }
  // Gives null while the background is empty, so callers check it before use.
  Control* page() {
    Control& bg = session.get("background");
    return bg.children().empty() ? nullptr : bg.children().front().get();
  }
  std::string diagnostics() {
    std::string out;
    for (const Diagnostic& d : session.data().diagnostics().all())
      out += d.source + ": " + d.message + "\n";
    return out;
  }
  // A control that does not exist and one that is hidden both give false.
  bool shown(std::string_view query) {
    Control* c = session.find(query);
    return c && c->visible();
  }
  // The reference is built through the JSON form that fixtures use. The key goes into the text as
  // it is, so it must hold no quotes or backslashes.
  static Value prototype_ref(std::string key) {
    return parse_json("{\"$prototype\": \"" + key + "\"}", "key");
  }
};

// An empty list means that nothing of that kind is checked for the page.
struct PageCase {
  const char* name;
  std::vector<std::string> shown;                            // controls on screen, by path
  std::vector<std::pair<std::string, std::string>> sprites;  // control, sprite file
  std::vector<std::pair<std::string, std::string>> texts;    // control, text
};

const std::string kFolder = "/client_ext/sprites/battle/game_mode_overlay/";

// Where no battle runs, every page stands with all its fixed parts, and lays out and draws
// without a diagnostic.
TEST(GameModePages, EveryPageStandsInTheLobbyWithItsParts) {
  // Paths give only as much of the tree as is needed to find the control. The victory line of
  // team_lead is expected in full here because it is not among the texts of kTranslations.
  const PageCase cases[] = {
      {"beacon",
       {"face_off/figure/marker", "face_off/figure/prime"},
       {{"face_off/objective", kFolder + "beacon.sprite"}},
       {}},
      {"duel", {"face_off/figure/marker"}, {{"face_off/objective", kFolder + "duel.sprite"}}, {}},
      {"deathmatch",
       {"deathmatch/ally/marker", "deathmatch/enemy/marker"},
       {{"deathmatch/ally/prime", kFolder + "prime.sprite"}},
       {{"ally/tooltip/hanger/pointer/label", "Your team"},
        {"enemy/tooltip/hanger/pointer/label", "Their team"}}},
      {"skirmish",
       {"skirmish/left_enemy/marker", "skirmish/right_enemy/marker"},
       {{"skirmish/flag", kFolder + "flag.sprite"}},
       {}},
      {"capture_point",
       {"capture_point/neutral/point_a", "ally_side/point_b", "enemy_side/point_c"},
       {},
       {{"neutral/tooltip/hanger/pointer/label", "Free point"},
        {"ally_side/tooltip/hanger/pointer/label", "Ours"},
        {"enemy_side/tooltip/hanger/pointer/label", "Theirs"},
        {"point_a/label", "A"},
        {"point_b/label", "B"},
        {"point_c/label", "C"}}},
      {"hard_point",
       {"hard_point/map/capture_point_marker", "lifetime_column/lifetime"},
       {},
       {{"capture_point_marker/tooltip/hanger/pointer/label", "Appears at random"},
        {"lifetime", "Each point lives a while"}}},
      {"kill_confirmed",
       {"tokens/ally_token", "tokens/enemy_token"},
       {{"tokens/ally_token", kFolder + "token-blue.sprite"},
        {"tokens/enemy_token", kFolder + "token-red.sprite"}},
       {{"kill_confirmed/description", "Tokens score"},
        {"tokens/tooltip/hanger/pointer/label", "Pick up to deny"}}},
      {"rounds_kill_confirmed",
       {"tokens/ally_token"},
       {},
       {{"kill_confirmed/description", "Tokens win rounds"}}},
      {"team_lead",
       {"team_lead/left_column/standings/leader_bar", "standings/second_bar",
        "ally_team_lead/team_lead_crown", "enemy_team_lead/team_lead_crown",
        "sample_scores/ally_score", "sample_scores/enemy_score"},
       {{"ally_team_lead/team_lead_picture", kFolder + "team_lead.sprite"}},
       {{"victory", "Побеждает команда первой заработавшая 1 000 очков."},
        {"enemy_pointer/hanger/pointer/label", "        "}}},
      {"gunfight_handgun_arena",
       {"picture"},
       {{"picture", kFolder + "gunfight_handgun_arena.sprite"}},
       {}},
      {"gunfight_handgun_rounds",
       {"picture"},
       {{"picture", kFolder + "gunfight_handgun_rounds.sprite"}},
       {}},
      {"sniper_arena", {"picture"}, {{"picture", kFolder + "sniper_arena.sprite"}}, {}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each page gets a new session, so neither controls nor diagnostics carry over from the page
    // before.
    Pages p;
    p.show_page(c.name);
    Control* page = p.page();
    // A null page must stop the test here, since the next line reads through the pointer.
    ASSERT_NE(page, nullptr);
    // The root of the instance must carry the key that was asked for, which proves the right page
    // was built and not just some page.
    EXPECT_EQ(page->instance_root().prototype_key(), std::string(kPrefix) + c.name);
    EXPECT_EQ(p.session.get("background").children().size(), 1u);
    for (const std::string& path : c.shown) EXPECT_TRUE(p.shown(path)) << path;
    for (const auto& [path, sprite] : c.sprites) EXPECT_EQ(p.sprite(p.get(path)), sprite) << path;
    for (const auto& [path, words] : c.texts) EXPECT_EQ(p.text(p.get(path)), words) << path;
    EXPECT_FALSE(p.items(p.get("background")).empty()) << "drawn";
    // Drawing the whole tree comes before the diagnostics are read, so a fault that appears only
    // while drawing is caught as well.
    p.session.draw("/");
    EXPECT_EQ(p.diagnostics(), "");
  }
}

// A point held by nobody shows no fill; the player's point is filled blue and says defend, the
// enemy's red and says attack; each subscript hangs 20 points below its square.
TEST(GameModePages, CapturePointSquares) {
  // All three squares stand on one page, so this test needs only one session and looks up each
  // square by its name.
  Pages p;
  p.show_page("capture_point");
  struct Row {
    const char* point;
    Color fill;
    const char* subscript;
  } rows[] = {
      {"point_a", COLOR.TRANSPARENT, "Attack"},
      {"point_b", S.CAPTURE_MARKER.CAPTURE_POINT_ALLY_COLOR, "Defend"},
      {"point_c", S.CAPTURE_MARKER.CAPTURE_POINT_ENEMY_COLOR, "Attack"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.point);
    Control& square = p.get(r.point);
    const layout::Rect box = p.must_rect(square);
    EXPECT_NEAR(box.w, 33.8, 1e-9);
    EXPECT_NEAR(box.h, 33.8, 1e-9);
    // The search is limited to this square, because each of the three has its own fill and
    // subscript under the same names.
    Control& fill = p.get(square, "fill");
    // A full fill is 4 points shorter than the square: 33.8 - 4 = 29.8.
    EXPECT_NEAR(p.must_rect(fill).h, 33.8 - 4, 1e-9) << "full progress";
    // The colour is read from the state variable and not from what is drawn, so the transparent
    // fill of the free point can be compared as well.
    EXPECT_EQ(p.session.runtime().eval(fill, state_var("fill_color")), Value(r.fill));
    Control& subscript = p.get(square, "subscript");
    EXPECT_EQ(p.text(subscript), r.subscript);
    const layout::Rect under = p.must_rect(subscript);
    // It is the lower edges that are 20 points apart, so the check holds whatever the height of
    // the subscript's text.
    EXPECT_NEAR(under.y + under.h, box.y + box.h + 20, 1e-9);
    EXPECT_NEAR(under.x + under.w / 2, box.x + box.w / 2, 1e-9);
  }
}

// Apart from the description, the two kill confirmed pages show the same.
TEST(GameModePages, TheKillConfirmedPairDiffersOnlyInItsDescription) {
  // The dumps are kept as strings outside the loop, because each session ends with its own round.
  std::string shown[2];
  const char* names[] = {"kill_confirmed", "rounds_kill_confirmed"};
  for (int i = 0; i < 2; ++i) {
    Pages p;
    p.show_page(names[i]);
    // The real descriptions are checked first, since the lines below overwrite them.
    EXPECT_EQ(p.text(p.get("kill_confirmed/description")),
              i == 0 ? "Tokens score" : "Tokens win rounds");
    // Both keys get the same word, so the one known difference drops out and the full dumps can be
    // compared as text.
    p.session.set("translations.game_mode_kill_confirmed_score_description", Value("same"));
    p.session.set("translations.game_mode_kill_confirmed_rounds_score_description", Value("same"));
    p.session.frame(0);
    shown[i] = to_json(p.session.show("kill_confirmed"));
  }
  EXPECT_EQ(shown[0], shown[1]);
}

// The test adds the field names to this to fill the rows, and leaves all of them unset for the
// lobby round.
constexpr const char* kTeamLeadInfo = "worlds.BattleWorld.TeamLeadInfoSingleComponent.";

// Over a battle the rows follow the team-lead state, the first always crowned and the second
// with its place; in the lobby they stand empty. The sample scores never change.
TEST(GameModePages, TeamLeadRows) {
  for (bool battle : {true, false}) {
    SCOPED_TRACE(battle ? "battle" : "lobby");
    Pages p;
    // The fields are written before the page is shown, so the rows are built with the names
    // already there.
    if (battle) {
      for (auto [field, value] : std::initializer_list<std::pair<const char*, Value>>{
               {"local_team_lead_score_str", Value("1200")},
               {"local_team_lead_name", Value("Rex")},
               {"local_second_line_place_str", Value("4")},
               {"local_second_line_name", Value("Kit")},
               {"local_second_line_score_str", Value("300")}})
        p.session.set(std::string(kTeamLeadInfo) + field, value);
    }
    p.show_page("team_lead");
    EXPECT_TRUE(p.shown("leader_bar/team_lead_place/team_lead_crown"));
    // The leader's place has a crown and no number control at all, not a hidden or empty one.
    EXPECT_EQ(p.session.find("leader_bar/team_lead_place/place"), nullptr);
    // The number control of the second row exists in the lobby too, only with an empty text.
    EXPECT_EQ(p.text(p.get("second_bar/team_lead_place/place")), battle ? "4" : "");
    EXPECT_EQ(p.text(p.get("leader_bar/name")), battle ? "Rex" : "");
    EXPECT_EQ(p.text(p.get("second_bar/name")), battle ? "Kit" : "");
    EXPECT_EQ(p.text(p.get("second_bar/personal_score")), battle ? "300" : "");
    const std::string scores = to_json(p.session.show("sample_scores"));
    // The samples stay 1000 and 90 although the battle data holds 1200 and 300, so they cannot
    // come from that data. The search text has no space after the colon and so relies on the
    // compact form of the dump.
    EXPECT_NE(scores.find("\"text\":\"1000\""), std::string::npos) << scores;
    EXPECT_NE(scores.find("\"text\":\"90\""), std::string::npos) << scores;
    EXPECT_EQ(p.diagnostics(), "");
  }
}

// The markers, their label and the text keep their places against the map, whatever its size.
TEST(GameModePages, HardPointsStandInFixedPlacesOnAnyMap) {
  // One map is square and the other is wider than it is high, so a place measured from the wrong
  // edge, or a fixed one where an edge should count, fails on at least one of them.
  struct Map {
    const char* sprite;
    double w, h;
  } maps[] = {{"/client_ext/sprites/battle/maps/quarry.sprite", 300, 300},
              {"/client_ext/sprites/battle/maps/canyon.sprite", 420, 320}};
  for (const Map& m : maps) {
    SCOPED_TRACE(m.sprite);
    Pages p;
    // Set before the page is shown, so the map takes its size from this picture at once.
    p.session.set("worlds.BattleWorld.MinimapSingleComponent.sprite_path",
                  Value(std::string(m.sprite)));
    p.show_page("hard_point");
    Control& map = p.get("hard_point/map");
    EXPECT_EQ(p.sprite(map), m.sprite);
    const layout::Rect r = p.must_rect(map);
    // The places below are worked out from the map's size, so a wrong size ends the test before it
    // can cause a row of misleading failures.
    ASSERT_NEAR(r.w, m.w, 1e-9);
    ASSERT_NEAR(r.h, m.h, 1e-9);
    // The three markers share one name, so they are gathered from the map's children in order
    // instead of being looked up one by one.
    std::vector<layout::Rect> markers;
    for (const auto& child : map.children())
      if (child->name() == "capture_point_marker") markers.push_back(p.must_rect(*child));
    ASSERT_EQ(markers.size(), 3u);
    // CAPTURE_MARKER_SIZE is half of a marker's side, hence the doubling.
    const double side = 2 * S.MINIMAP.CAPTURE_MARKER_SIZE;
    // The first marker is tied to the left and top edges, 15 and 55 points in.
    EXPECT_EQ(battle_test::rect_text(markers[0]),
              battle_test::rect_text(layout::Rect{r.x + 15, r.y + 55, side, side}));
    // The second is tied to the right edge: its own right side stays 25 points inside the map, so
    // it moves right by 120 when the width goes from 300 to 420.
    EXPECT_EQ(battle_test::rect_text(markers[1]),
              battle_test::rect_text(layout::Rect{r.x + r.w - 25 - side, r.y + 65, side, side}));
    // The third is centred across, and its lower side stays 55 points above the map's bottom.
    EXPECT_EQ(battle_test::rect_text(markers[2]),
              battle_test::rect_text(
                  layout::Rect{r.x + (r.w - side) / 2, r.y + r.h - 55 - side, side, side}));
    // The free point's grey lies under the chevron without fading it.
    EXPECT_EQ(p.color(p.get("capture_point_marker/inner/free_fill")),
              S.MINIMAP.CAPTURE_MARKER_FREE_COLOR);
    EXPECT_EQ(p.color(p.get("capture_point_marker/inner/shevron")), COLOR.WHITE);
    // The lookup gives the tooltip of the first marker, so its offset is measured from markers[0]:
    // 27 points to the left and 22 up.
    const layout::Rect tip = p.must_rect(p.get("capture_point_marker/tooltip"));
    EXPECT_NEAR(tip.x, markers[0].x - 27, 1e-9);
    EXPECT_NEAR(tip.y, markers[0].y - 22, 1e-9);
    const layout::Rect text = p.must_rect(p.get("lifetime"));
    // The text starts 15 points past the map's right edge, so it is 315 from the left of the 300
    // map and 435 from the left of the 420 one, while its width stays 350.
    EXPECT_NEAR(text.x, r.x + r.w + 15, 1e-9);
    EXPECT_NEAR(text.y, r.y + 15, 1e-9);
    EXPECT_NEAR(text.w, 350, 1e-9);
  }
}

}  // namespace
}  // namespace ui
