#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/stats/dialog.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle_test::HudSession;

struct StatsTable : HudSession {
  void player(std::string_view side, double place, std::string name, bool connected, bool afk,
              bool alive) {
    World& w = session.data().world("BattleWorld");
    const EntityId id = w.create_entity();
    w.add_component(id, side, Value(Record{}));
    w.add_component(id, "PlayerInfoComponent",
                    Value(Record{{"place", place},
                                 {"player_name", name},
                                 {"is_connected", connected},
                                 {"is_afk", afk},
                                 {"is_alive", alive},
                                 {"deaths", 2},
                                 {"kills", 5},
                                 {"experience", 1200}}));
  }
  void open_table() { open(battle::stats::DIALOG_KEY); }
  // The texts of a row's eight cells, joined by "|".
  std::string row(const Control& r) {
    std::string out;
    for (const auto& cell : r.children())
      if (cell->name() == "label")
        out += (out.empty() ? "" : "|") + session.describe(*cell).get("text").text();
    return out;
  }
  // The children of a control that lie over its background.
  std::vector<Control*> parts(std::string_view query) {
    std::vector<Control*> out;
    for (Control* c : children(query))
      if (c->name() != "background") out.push_back(c);
    return out;
  }
  std::vector<std::string> rows(std::string_view column) {
    std::vector<std::string> out;
    for (const Control* r : children(std::string(column) + "/players")) out.push_back(row(*r));
    return out;
  }
};

// Rows sorted by place, with the words for each flag; a team without players shows its header
// and an empty list.
TEST(StatsTable, RowsByPlaceWithTheirFlagWords) {
  StatsTable t;
  t.player("TeammateComponent", 2, "Kit", false, true, false);
  t.player("TeammateComponent", 1, "Rex", true, false, true);
  t.open_table();
  const auto columns = t.parts("stats");
  ASSERT_EQ(columns.size(), 2u);
  const std::string header = "Place|Name|Online|Afk|Alive|Deaths|Kills|Exp";
  for (Control* column : columns) EXPECT_EQ(t.row(*column->child("header")), header);
  const auto& ally = *columns[0];
  std::vector<std::string> rows;
  for (const auto& r : ally.child("players")->children()) rows.push_back(t.row(*r));
  EXPECT_EQ(rows, (std::vector<std::string>{"1|Rex|on|playing|alive|2|5|1200",
                                            "2|Kit|off|afk|dead|2|5|1200"}));
  EXPECT_TRUE(columns[1]->child("players")->children().empty());
}

// The two columns share the table's width; in a row the cells take their weights' shares.
TEST(StatsTable, ColumnsShareTheWidthAndCellsTheirWeights) {
  StatsTable t;
  t.player("EnemyComponent", 1, "Ada", true, false, true);
  t.open_table();
  const auto columns = t.parts("stats");
  const auto a = t.rect(*columns[0]);
  const auto b = t.rect(*columns[1]);
  ASSERT_TRUE(a && b);
  EXPECT_DOUBLE_EQ(a->w, b->w);
  const Control& row = *columns[1]->child("players")->children().at(0);
  const auto place = t.rect(*row.children()[0]);
  const auto name = t.rect(*row.children()[1]);
  ASSERT_TRUE(place && name);
  EXPECT_NEAR(name->w / place->w, 4, 1e-6);
}

// The translucent backgrounds lie beneath the texts without fading them: every text is white.
TEST(StatsTable, TextsAreWhiteOverTheTranslucentBackgrounds) {
  StatsTable t;
  t.player("TeammateComponent", 1, "Rex", true, false, true);
  t.open_table();
  std::size_t texts = 0;
  for (const Value& item : t.session.draw("stats").get("items").record().positional()) {
    if (item.get("kind") != Value("Text")) continue;
    ++texts;
    EXPECT_EQ(item.get("color"), Value("#ffffffff")) << to_json(item);
  }
  EXPECT_EQ(texts, 3u * 8u) << "two headers and one row";
}

}  // namespace
}  // namespace ui
