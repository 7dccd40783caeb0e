// The round icon: its look by round record, first match winning, and the marks of the latest
// round.
#include "client_ext/ui/battle/results/round_icon.hpp"

#include <gtest/gtest.h>

#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"

namespace ui::results_test {
namespace {

using namespace battle::results;

// Opens the round icon alone in a session, with a JSON record spliced in as its `item` argument,
// and reads back its state, drawn sprite and screen rectangles. The constructor runs one
// zero-length frame, so nothing is read before the icon has been through a frame. Each table row
// builds a new icon, so no state carries over from one record to the next.
struct Icon {
  explicit Icon(std::string_view record) {
    s.open(ROUND_ICON_KEY, "Battle", parse_json(R"({"item": )" + std::string(record) + "}"));
    s.frame(0);
  }
  std::string state() { return current_state(s.get("round_icon")).value_or(""); }
  // Searches the draw items for the one emitted by the control "icon" itself. An absent value
  // means that control drew nothing, which is how an unplayed round is recognised.
  Value sprite() {
    for (const Value& it : s.draw("icon").get("items").record().positional())
      if (it.get("control") == Value("icon")) return it.get("sprite");
    return {};
  }
  std::optional<layout::Rect> rect(std::string_view name) {
    s.scene();
    return input::input(s.runtime()).screen_rect(s.get(name));
  }
  Session s;
};

TEST(RoundIcon, StateByRecordFirstMatchWins) {
  struct Row {
    const char* record;
    const char* state;
    // The rows fix the order of the checks: `is_played` comes before the result, so an unplayed
    // win is still "none", and win comes before lose when both are set. A played round with
    // neither flag is a tie.
    const char* sprite;  // null: no icon
  } rows[] = {
      {R"({"is_played": false, "is_win": true})", "none", nullptr},
      {R"({})", "none", nullptr},
      {R"({"is_played": true, "is_win": true})", "win",
       "/client_ext/sprites/battle/round_win.sprite"},
      {R"({"is_played": true, "is_win": true, "is_lose": true})", "win",
       "/client_ext/sprites/battle/round_win.sprite"},
      {R"({"is_played": true, "is_lose": true})", "lose",
       "/client_ext/sprites/battle/round_lose.sprite"},
      {R"({"is_played": true})", "tie", "/client_ext/sprites/battle/round_tie.sprite"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.record);
    Icon icon(r.record);
    EXPECT_EQ(icon.state(), r.state);
    if (r.sprite) {
      EXPECT_EQ(icon.sprite(), Value(std::string_view(r.sprite)));
    } else {
      EXPECT_TRUE(icon.sprite().is_absent());
    }
  }
}

TEST(RoundIcon, BackgroundsAndFrame) {
  struct Row {
    const char* record;
    const char* colour;
  } rows[] = {
      {R"({"is_played": false})", "#00000059"},
      {R"({"is_played": true, "is_win": true})", "#639cf5ff"},
      {R"({"is_played": true, "is_lose": true})", "#d92e21ff"},
      {R"({"is_played": true})", "#dee3e8ff"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.record);
    Icon icon(r.record);
    const Value bg = icon.s.draw("background").get("items").record().positional().front();
    EXPECT_EQ(bg.get("color"), Value(std::string_view(r.colour)));
    // The fill is inset by 2 on each side of the 46-point frame: 2 + 42 + 2 = 46.
    EXPECT_EQ(bg.get("rect"), Value(list(2, 2, 42, 42)));
  }
  Icon icon(R"({"is_played": true})");
  const Value frame = icon.s.draw("frame").get("items").record().positional().front();
  EXPECT_EQ(frame.get("color"), Value("#2121218a"));
  EXPECT_EQ(frame.get("rect"), Value(list(0, 0, 46, 46)));
}

TEST(RoundIcon, LatestRoundMarksAboveAndBelowEvenUnplayed) {
  Icon plain(R"({"is_played": true, "is_win": true})");
  EXPECT_FALSE(plain.s.get("latest_top").visible());
  EXPECT_FALSE(plain.s.get("latest_bottom").visible());

  Icon latest(R"({"is_played": false, "is_latest": true})");
  EXPECT_TRUE(latest.sprite().is_absent());
  const std::optional<layout::Rect> top = latest.rect("latest_top");
  const std::optional<layout::Rect> bottom = latest.rect("latest_bottom");
  ASSERT_TRUE(top && bottom);
  // The top mark ends at -42 + 42 = 0, the icon's upper edge, and the bottom one starts at 46, its
  // lower edge, so neither overlaps the icon.
  EXPECT_EQ(*top, (layout::Rect{2, -42, 42, 42}));
  EXPECT_EQ(*bottom, (layout::Rect{2, 46, 42, 42}));
}

}  // namespace
}  // namespace ui::results_test
