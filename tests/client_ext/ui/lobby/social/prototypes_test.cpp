// The social player builders and the collapsible section, on the fixture column.
#include "client_ext/ui/lobby/social/prototypes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/social_players.hpp"

namespace ui::lobby::social {
namespace {

using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::states;

// Opens the fixture column on a players_view model given as JSON text. Its keys rating, nick, both
// and online feed the different rows, so a test sets just the key it looks at, and the default
// "{}" leaves them all missing. The texts and the model are in place before the column opens.
void open_players(Session& s, const char* view = "{}") {
  s.set("translations.friend_name_pending", Value("Loading..."));
  s.set("translations.friend_rating_pending", Value("No rating"));
  s.set("view_models.players_view", parse_json(view, "players_view"));
  s.client().flow().add_state("Lobby");
  s.open(fixtures::kSocialPlayers, "Lobby");
  s.frame(0);
  s.take_output();
}

// The amount text inside the rating row of `row`.
Value amount(Session& s, std::string_view row) {
  return shown_text(s, std::string(row) + "/rating/currency/text");
}

TEST(SocialRating, TheAmountShowsPlaceholdersUntilLoadedAndForNoRating) {
  struct Case {
    const char* record;  // view.rating
    const char* shown;
  };
  // The loaded flag is looked at first: false or missing gives " ... " even with a rating of 1500.
  // Once loaded, a negative or missing rating gives " - ", while 0 counts as a rating. Fractions
  // are rounded and thousands get a comma, so 12345.6 becomes " 12,346".
  const Case cases[] = {
      {R"({"loaded": false, "rating": 1500})", " ... "},
      {R"({"rating": 1500})", " ... "},
      {R"({"loaded": true, "rating": 0})", " 0"},
      {R"({"loaded": true, "rating": 12345.6})", " 12,346"},
      {R"({"loaded": true, "rating": -1})", " - "},
      {R"({"loaded": true, "rating": -30})", " - "},
      {R"({"loaded": true})", " - "},
  };
  for (const Case& c : cases) {
    Session s;
    // The joined string is a temporary that lives until the end of this statement, so the pointer
    // stays valid for the whole call.
    open_players(s, (std::string(R"({"rating": )") + c.record + "}").c_str());
    EXPECT_EQ(amount(s, "rating_row"), Value(std::string(c.shown))) << c.record;
  }
  Session s;
  open_players(s);
  EXPECT_EQ(amount(s, "bare_rating"), Value(" ... ")) << "nothing given: not loaded";
}

TEST(SocialNickname, ShowsThePendingTextUntilLoadedThenTheNameEvenEmpty) {
  struct Case {
    const char* record;  // view.nick
    const char* shown;
  };
  // Here the flag alone decides: a loaded empty name stays empty and isn't replaced by the pending
  // text, unlike in the combined control tested further down.
  const Case cases[] = {
      {R"({"loaded": false, "name": "Ann"})", "Loading..."},
      {R"({"name": "Ann"})", "Loading..."},
      {R"({"loaded": true, "name": "Ann"})", "Ann"},
      {R"({"loaded": true, "name": ""})", ""},
      // A name is shown as it is, never read as a format.
      {R"({"loaded": true, "name": "{}{:.0f}"})", "{}{:.0f}"},
  };
  for (const Case& c : cases) {
    Session s;
    open_players(s, (std::string(R"({"nick": )") + c.record + "}").c_str());
    EXPECT_EQ(shown_text(s, "nick_row/nickname"), Value(std::string(c.shown))) << c.record;
  }
}

TEST(SocialNicknameWithRating, AnEmptyNameAndANegativeRatingArePending) {
  struct Case {
    const char* record;  // view.both
    const char* name;
    const char* rating;
  };
  // These records have no loaded flag, so the values themselves tell: an empty or missing name and
  // a negative or missing rating are pending. A rating of 0 is shown, and without the leading
  // space that the rating row puts in front.
  const Case cases[] = {
      {R"({"name": "Ann", "rating": 0})", "Ann", "0"},
      {R"({"name": "Ann", "rating": 2100})", "Ann", "2,100"},
      {R"({"name": "", "rating": -1})", "Loading...", "No rating"},
      {R"({})", "Loading...", "No rating"},
  };
  for (const Case& c : cases) {
    Session s;
    open_players(s, (std::string(R"({"both": )") + c.record + "}").c_str());
    EXPECT_EQ(shown_text(s, "nickname_with_rating/name"), Value(std::string(c.name))) << c.record;
    EXPECT_EQ(shown_text(s, "nickname_with_rating/rating_line/currency/text"),
              Value(std::string(c.rating)))
        << c.record;
  }
  Session s;
  open_players(s, R"({"both": {"name": "Ann", "rating": 5}})");
  shared_test::Laid laid(s);
  const layout::Rect box = laid.must("nickname_with_rating");
  // Name and rating line must each take half of the box, whatever height the column gives it.
  EXPECT_DOUBLE_EQ(laid.must("nickname_with_rating/name").h, box.h / 2) << "half each";
  EXPECT_DOUBLE_EQ(laid.must("rating_line").h, box.h / 2);
}

TEST(SocialStatus, GreenWhileOnlineRedOtherwiseMissingIncluded) {
  for (const auto& [online, state] :
       std::vector<std::pair<const char*, const char*>>{{R"({"online": true})", R"(["online"])"},
                                                        {R"({"online": false})", R"(["offline"])"},
                                                        {R"({})", R"(["offline"])"}}) {
    Session s;
    open_players(s, online);
    EXPECT_EQ(states(s, "status_row/status"), state) << online;
  }
  Session s;
  open_players(s, R"({"online": true})");
  // No frame follows, so the state must be right when it is next read. Each case above had its
  // value before opening; this one checks a change afterwards.
  s.set("view_models.players_view.online", Value(false));
  EXPECT_EQ(states(s, "status_row/status"), R"(["offline"])") << "follows at once";
}

// Follows one section through close, reopen and close. The state and the visibility of the content
// flip with the click itself, while heights and the arrow need frames to catch up, so the checks
// on geometry come after frame() and the others directly after the click.
TEST(SocialSection, HeaderClicksCloseAndReopenAtOnceWhileTheSlotAnimates) {
  Session s;
  open_players(s);
  EXPECT_EQ(states(s, "first"), R"(["open"])");
  s.click("first_header");
  EXPECT_EQ(states(s, "first"), R"(["closed"])");
  EXPECT_FALSE(shown(s, "first/section_content")) << "hidden as soon as it closes";
  EXPECT_EQ(sent(s), std::vector<std::string>{}) << "no event, no sound";
  s.frame(1);
  {
    shared_test::Laid laid(s);
    // 50 is the height of the header; the open content adds another 50, which must be gone by now.
    EXPECT_DOUBLE_EQ(laid.must("first").h, 50) << "the slot ran to nothing: the header alone";
    // For a plain rotation xx is the cosine of the angle, which is -1 at 180 degrees; the
    // tolerance allows for rounding.
    EXPECT_NEAR(laid.transform("first/section_header/header_row/drop_icon_box/drop_icon").xx, -1,
                1e-9)
        << "half a turn";
  }
  s.click("first_header");
  EXPECT_EQ(states(s, "first"), R"(["open"])");
  EXPECT_TRUE(shown(s, "first_row")) << "shown as soon as it opens";
  // A short step, meant to land inside the animation: the height must be above 0 and below 50. A
  // step of 1, as used before and after, runs it to the end.
  s.frame(0.05);
  {
    shared_test::Laid laid(s);
    const double h = laid.must("first/section_content").h;
    EXPECT_GT(h, 0);
    EXPECT_LT(h, 50) << "still growing";
  }
  s.frame(1);
  // Measured anew after the frame, since the height read above belongs to the middle of the
  // animation.
  shared_test::Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("first/section_content").h, 50) << "full height again";
  s.click("first_header");
  // Shows that the header toggles back and forth and doesn't stop working after one full round.
  EXPECT_EQ(states(s, "first"), R"(["closed"])") << "the third click closes it again";
}

TEST(SocialSection, TwoSectionsKeepTheirOwnFlag) {
  Session s;
  open_players(s);
  // Closing the second section must leave the first alone: with one flag shared by both, the first
  // would close as well.
  s.click("second_header");
  EXPECT_EQ(states(s, "first"), R"(["open"])");
  EXPECT_EQ(states(s, "second"), R"(["closed"])");
  EXPECT_TRUE(shown(s, "first_row"));
  EXPECT_FALSE(shown(s, "second_row"));
}

TEST(SocialSection, TheHeaderShowsItsTitleTagAndLabelAtTheRowsEnd) {
  Session s;
  open_players(s);
  EXPECT_EQ(shown_text(s, "first/section_header/header_row/text"), Value("Clan"));
  shared_test::Laid laid(s);
  const layout::Rect header = laid.must("first_header");
  EXPECT_DOUBLE_EQ(header.h, 50);
  const layout::Rect label = laid.must("first_label");
  // The label's right edge lies 20 inside the header's: in a header from 0 to 300 it would end at
  // 280.
  EXPECT_DOUBLE_EQ(label.x + label.w, header.x + header.w - 20) << "at the far end";
  // The label was given to the first section only, so in the second the control is absent, not
  // just hidden.
  EXPECT_EQ(s.find("second/section_header/header_row/first_label"), nullptr);
}

}  // namespace
}  // namespace ui::lobby::social
