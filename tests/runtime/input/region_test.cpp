// Screen region links: the rectangle a world lays its scene out by, told again on each change.
#include <sstream>

#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class ScreenRegions : public InputTest {
 protected:
  // The regions told since the last call: "world control x y w h", or "world control none".
  std::vector<std::string> told() {
    // The client's list is read by index, not drained, so seen_ marks where the last call stopped.
    // A test that skips a call to told() gets the older entries mixed into its next comparison.
    const auto& all = client.screen_regions();
    std::vector<std::string> out;
    for (std::size_t k = seen_; k < all.size(); ++k) {
      const ScreenRegionOut& r = all[k].region;
      std::ostringstream line;
      line << r.world << " " << r.control;
      if (r.has_rect)
        line << " " << r.origin.x << " " << r.origin.y << " " << r.size.x << " " << r.size.y;
      else
        line << " none";
      out.push_back(line.str());
    }
    seen_ = all.size();
    return out;
  }
  DataTree& model() { return client.data().view_model("m"); }
  // Starts at 0, so the first call also returns what was told while the screen was opening.
  std::size_t seen_ = 0;
};

using Told = std::vector<std::string>;

// Width, visibility and, if a binding is passed, the world come from model "m", so a test can
// change one at a time. The height stays 100 and the corner at 20, 30, which gives the "20 30 w
// 100" of the expected lines.
Node linked(const Value& world) {
  return control()({
      {"name", "area"},
      DBJavaScriptContext({{"name", "m"}, {"model_name", "m"}}),
      Size({{"hfixed", bind("m.w")}, {"vfixed", 100}}),
      Anchor({{"left", 20}, {"top", 30}}),
      Visibility({{"visible", bind("truthy(m.shown)")}}),
      kind_root("ScreenRegionLink")({{"world_name", world}}),
  });
}

TEST_F(ScreenRegions, ALinkTellsItsWorldWhereItLiesEachTimeThatChanges) {
  model().set("w", 200);
  model().set("shown", true);
  Control& screen = open({linked(Value("BackgroundFxWorld"))});
  // Read before any settle(): opening the screen is enough for the first telling.
  EXPECT_EQ(told(), Told{"BackgroundFxWorld area 20 30 200 100"});
  settle();
  EXPECT_EQ(told(), Told{}) << "nothing new while nothing moved";
  model().set("w", 250);
  settle();
  EXPECT_EQ(told(), Told{"BackgroundFxWorld area 20 30 250 100"});
  model().set("shown", false);
  settle();
  EXPECT_EQ(told(), Told{"BackgroundFxWorld area none"}) << "a hidden region holds nothing";
  model().set("shown", true);
  settle();
  EXPECT_EQ(told(), Told{"BackgroundFxWorld area 20 30 250 100"});
  // The region is still visible here, so the "none" that follows comes from closing alone.
  client.close(screen);
  settle();
  EXPECT_EQ(told(), Told{"BackgroundFxWorld area none"}) << "nor one that is gone";
}

TEST_F(ScreenRegions, ALinkWithoutAWorldTellsNobodyUntilItHasOne) {
  model().set("w", 200);
  model().set("shown", true);
  open({linked(bind("m.world"))});
  // The width changes while no world is named. The later line must say 120, not the 200 of the
  // opening, so the rectangle told is the current one.
  model().set("w", 120);
  settle();
  EXPECT_EQ(told(), Told{});
  model().set("world", "BackgroundFxWorld");
  settle();
  EXPECT_EQ(told(), Told{"BackgroundFxWorld area 20 30 120 100"}) << "nothing moved, yet told";
}

}  // namespace
}  // namespace ui::input_test
