#include "tests/fixtures/upgrade_tiles.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/main/upgrade_stat_row.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::main {
namespace {

void open_tiles(Session& s, const char* view) {
  s.set("view_models.upgrades_view", parse_json(view));
  s.client().flow().add_state("Lobby");
  s.open(fixtures::kUpgradeTiles, "Lobby");
  s.frame(0);
  s.take_output();
}

TEST(UpgradeStatRow, ShowsNameValueAndGreenChangeOnOneBaseline) {
  Session s;
  open_tiles(s, R"({"stats": [{"title": "Damage", "value": "120", "delta": "+15"}]})");
  const Control& row = *s.get("stats").children().at(0);
  const auto part = [&](std::string_view name) -> const Control& {
    for (const auto& kid : row.children())
      if (kid->name() == name) return *kid;
    throw std::runtime_error("no " + std::string(name));
  };
  EXPECT_EQ(s.describe(part("title")).get("text"), Value("Damage"));
  EXPECT_EQ(s.describe(part("value")).get("text"), Value("120"));
  EXPECT_EQ(s.describe(part("delta")).get("text"), Value("+15"));
  s.scene().update();
  const layout::Rect r = *s.scene().rect(row);
  double widths = 0;
  for (const char* name : {"title", "value", "delta"}) {
    const layout::Rect p = *s.scene().rect(part(name));
    EXPECT_DOUBLE_EQ(p.y + p.h, r.y + r.h) << name << " on the row's bottom";
    widths += p.w;
  }
  EXPECT_DOUBLE_EQ(r.w, widths + 2 * 10) << "as wide as its texts and their gaps";
  const auto delta = shared_test::items_of(shared_test::drawn(s), part("delta"));
  ASSERT_EQ(delta.size(), 1u);
  EXPECT_EQ(delta[0].color, UPGRADE_DELTA_COLOR);
}

}  // namespace
}  // namespace ui::lobby::main
