// The level-up table of the entity info dialog: the level cell's rules, the price hint, the
// rating spans' widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/warehouse/entity_info_dialog.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;

// The dialog over the discount info `info` (JSON, or empty for none) and `message`.
void open_dialog(Session& s, const std::string& info, const char* message = "Read this") {
  s.set("view_models.entity_info_dialog_view.title", Value("Scout"));
  s.set("view_models.entity_info_dialog_view.message", Value(std::string(message)));
  // With no info the field is left unset, so the dialog meets a missing discountInfo and not an
  // empty record.
  if (!info.empty())
    s.set("view_models.entity_info_dialog_view.discountInfo", parse_json(info, "info"));
  shared_test::open_dialog(s, lobby::warehouse::ENTITY_INFO_DIALOG_KEY, "Lobby");
}

// Builds one level record as JSON text. The fields are pasted in as they are, so they must be bare
// members without braces: level(3, "") gives {"level": 3}, and any fields follow after a comma.
std::string level(int n, const std::string& fields) {
  return R"({"level": )" + std::to_string(n) + (fields.empty() ? "" : ", " + fields) + "}";
}

TEST(LevelCell, TapsInfoIconAndReceivedMarkFollowReceivedAndUpgrading) {
  struct Case {
    const char* fields;
    bool takes_taps;
  };
  // A cell refuses taps only when it is received and not upgrading. Missing flags act like false,
  // so a level with no fields takes taps.
  const Case cases[] = {
      {R"("received": false, "upgrading": false)", true},
      {R"("received": true, "upgrading": false)", false},
      {R"("received": true, "upgrading": true)", true},
      {R"("received": false, "upgrading": true)", true},
      {"", true},
  };
  for (const Case& c : cases) {
    Session s;
    open_dialog(
        s, R"({"selectedLevel": 0, "levels": [)" + level(3, c.fields) + R"(], "ratings": []})");
    SCOPED_TRACE(c.fields);
    EXPECT_EQ(s.get("info_icon").visible(), c.takes_taps);
    EXPECT_EQ(s.get("received_mark").visible(), !c.takes_taps);
    // The cell is found by a name built from its level number, here 3, and the same number comes
    // back as the event's data.
    s.click("level_3");
    // The lines are kept in a variable because they are checked twice, and reading the output
    // empties it.
    const std::vector<std::string> lines = sent(s);
    // The emptiness check comes first because front() on an empty vector is undefined, and a
    // refused tap may send nothing at all.
    const bool sent_event =
        !lines.empty() && lines.front().find("select_level_discount_cell") != std::string::npos;
    EXPECT_EQ(sent_event, c.takes_taps);
    if (c.takes_taps) {
      EXPECT_EQ(
          lines,
          (std::vector<std::string>{
              R"({"flow_event":{"name":"select_level_discount_cell","data":3,"target":"default","state":"Lobby"}})",
              shared_test::sound_line("click")}));
    }
  }
}

TEST(LevelCell, ThePriceHintStandsOverTheSelectedLevelOnly) {
  Session s;
  open_dialog(s, R"({"selectedLevel": 2, "levels": [)" +
                     level(1, R"("priceBase": {"silver": "10"})") + ", " +
                     level(2, R"("hasDiscount": true, "priceBase": {"gold": "50", "time": "2h"},
                                 "priceWithDiscount": {"gold": "25"})") +
                     R"(], "ratings": []})");
  const Control& levels = s.get("levels");
  ASSERT_EQ(levels.children().size(), 2u);
  // Each cell has its own level_hint, so the search stays within the children of cell k. A hidden
  // hint is still a child and is found too. The lambda returns a reference, so with no hint it has
  // to throw.
  const auto hint_of = [&](std::size_t k) -> const Control& {
    for (const auto& kid : levels.children()[k]->children())
      if (kid->name() == "level_hint") return *kid;
    throw std::runtime_error("no hint");
  };
  EXPECT_FALSE(hint_of(0).visible());
  ASSERT_TRUE(hint_of(1).visible());
  const layout::Rect cell = *s.scene().rect(*levels.children()[1]);
  const layout::Rect hint = *s.scene().rect(hint_of(1));
  EXPECT_DOUBLE_EQ(hint.y + hint.h, cell.y) << "the hint's bottom edge on the cell's top";
  EXPECT_DOUBLE_EQ(hint.x + hint.w / 2, cell.x + cell.w / 2);
  // Two parts of 150 with 1 between them make 301.
  EXPECT_DOUBLE_EQ(hint.w, 150 + 1 + 150);
  // No level is numbered 9, so the selection matches no cell and both hints must be hidden.
  s.set("view_models.entity_info_dialog_view.discountInfo.selectedLevel", Value(9));
  s.frame(0);
  EXPECT_FALSE(hint_of(0).visible());
  EXPECT_FALSE(hint_of(1).visible());
}

TEST(RatingCell, ASpanIsAsWideAsTheLevelsItCovers) {
  // Five levels under spans of 1, 3 and 1 levels.
  std::string levels;
  for (int k = 1; k <= 5; ++k) levels += (k > 1 ? ", " : "") + level(k, "");
  Session s;
  open_dialog(s, R"({"selectedLevel": 0, "levels": [)" + levels +
                     R"(], "ratings": [{"levels": 1, "rating": 0}, {"levels": 3, "rating": 1500},
                                      {"levels": 1, "rating": 20}]})");
  const Control& row = s.get("ratings");
  ASSERT_EQ(row.children().size(), 3u);
  std::vector<double> widths;
  for (const auto& kid : row.children()) widths.push_back(s.scene().rect(*kid)->w);
  // A level is 50 wide with a gap of 2, so a span over three levels takes in the two gaps between
  // them: 3 * 50 + 2 * 2 = 154.
  EXPECT_EQ(widths, (std::vector<double>{50, 154, 50}));
  // The totals agree only if spans use the same gap as levels: 50 + 2 + 154 + 2 + 50 = 258, and 5
  // * 50 + 4 * 2 = 258.
  EXPECT_DOUBLE_EQ(s.scene().rect(row)->w, s.scene().rect(s.get("levels"))->w);
  // A rating of 0 leaves its span empty.
  EXPECT_FALSE(row.children()[0]->children().front()->visible());
  EXPECT_TRUE(row.children()[1]->children().front()->visible());
}

TEST(EntityInfoDialog, WithoutDiscountInfoOnlyTheTitleAndMessageShow) {
  Session s;
  open_dialog(s, "");
  EXPECT_TRUE(s.get("message").visible());
  EXPECT_FALSE(s.get("level_up_title").visible());
  EXPECT_FALSE(s.get("entity_discount_info").visible());
  // The message is cleared while the dialog is open, so this also checks that its visibility
  // follows the model after opening.
  s.set("view_models.entity_info_dialog_view.message", Value(""));
  s.frame(0);
  EXPECT_FALSE(s.get("message").visible());
  // With the message hidden, the text block must shrink to 40 and keep no room for it.
  EXPECT_DOUBLE_EQ(s.scene().rect(s.get("text_block"))->h, 40);
}

}  // namespace
}  // namespace ui
