// Off-screen placeholders of repeater cells in a scroll area.

#include "runtime/bindings/placeholders.hpp"

#include "runtime/registry/registry.hpp"
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

constexpr std::string_view kCell = "tests.placeholders.cell";
constexpr std::string_view kPlaceholder = "tests.placeholders.placeholder";

// The cell and the placeholder name each other's key, so either can be swapped for the other. The
// label shows position and title, such as "11:t11", which tells whether a swapped-in cell sees the
// right element.
Node cell() {
  return control()({
      {"name", "cell"},
      Size({{"hfixed", 50}, {"vfixed", 40}}),
      OffscreenPlaceholder({{"prototype_key", kPlaceholder}}),
      text({{"text", bind(R"(format("{}:{}", [at, tile.title]))")}})({{"name", "label"}}),
  });
}

// It has the same size as the cell, so a swap leaves the row's width and the places of the other
// tiles unchanged.
Node placeholder() {
  return control()({
      {"name", "placeholder"},
      Size({{"hfixed", 50}, {"vfixed", 40}}),
      CreateOnDemand({{"prototype_key", kCell}}),
  });
}

const PrototypeRegistration cell_registration{kCell, &cell};
const PrototypeRegistration placeholder_registration{kPlaceholder, &placeholder};

class Placeholders : public InputTest {
 protected:
  // A 200-point strip over `n` tiles of 50 points, made as `first` (the cell or placeholder).
  void open_strip(int n, std::string_view first) {
    List tiles;
    for (int k = 0; k < n; ++k)
      tiles.append(Value(Record{{"title", Value("t" + std::to_string(k))}}));
    client.data().view_model("v").set("tiles", Value(std::move(tiles)));
    open({DBJavaScriptContext({{"name", "v"}, {"model_name", "v"}}),
          hscroll()({{"name", "strip"},
                     placed(0, 0, 200, 40),
                     Clip(),
                     scroll_content()({hbox()({{"name", "row"},
                                               Size({{"hchildren_sum", 1}, {"vfixed", 40}}),
                                               DBForEach({{"expression", expr("v.tiles")},
                                                          {"prototype_key", first},
                                                          {"item_context_param", "tile"},
                                                          {"key_context_param", "at"}})})})})});
    frame();
  }
  Control& row() { return find("row"); }
  // Which tiles are full cells now, by position.
  std::vector<int> full() {
    // A tile's prototype key tells what it is at the moment; placeholders hold a place in the row
    // too, so positions stay those of the elements.
    std::vector<int> out;
    for (std::size_t k = 0; k < row().children().size(); ++k)
      if (row().children()[k]->prototype_key() == kCell) out.push_back(static_cast<int>(k));
    return out;
  }
  // Looks only at direct children. A missing child or Text component gives "?", and a value that
  // is not text is dumped, so a wrong tile shows up as a readable mismatch.
  std::string text_of(const Control& tile, std::string_view name) {
    for (const auto& k : tile.children())
      if (k->name() == name)
        for (std::size_t i = 0; i < k->component_count(); ++i)
          if (k->component(i).kind_name() == "Text") {
            const Value v = rt().field(*k, i, "text");
            return v.is_text() ? v.text() : dump(v);
          }
    return "?";
  }
  void scroll_x(double x) {
    input::scroll_to(rt(), find("strip"), {x, 0});
    frame();
  }
};

TEST_F(Placeholders, OnlyTilesInTheViewportAreFullCellsWhicheverKindTheRepeaterMakes) {
  for (std::string_view first : {kPlaceholder, kCell}) {
    open_strip(20, first);
    // The strip is 200 points wide and a tile 50, so tiles 0 to 3 fill it. Tile 4 starts exactly
    // at the edge, at 200, and does not count as in view.
    EXPECT_EQ(full(), (std::vector<int>{0, 1, 2, 3})) << first;
    EXPECT_EQ(row().children().size(), 20u);
    EXPECT_DOUBLE_EQ(scene.rect(row())->w, 1000) << "every tile keeps its width";
    // open_strip keeps no reference to its screen, so the screen is closed through the flow before
    // the next kind is opened.
    client.close(*client.flow().top_level().front());
    settle();
  }
}

TEST_F(Placeholders, ScrollingMakesTheCellsComingIntoViewAndDropsThoseLeavingIt) {
  open_strip(20, kPlaceholder);
  scroll_x(520);
  // The view now runs from 520 to 720. Tile 10 (500 to 550) and tile 14 (700 to 750) are each
  // partly in it, which makes five full cells instead of four.
  EXPECT_EQ(full(), (std::vector<int>{10, 11, 12, 13, 14}));
  // The scene's rectangle leaves the scroll out: tile 12 lies at 12 * 50 = 600 whatever the
  // offset.
  EXPECT_DOUBLE_EQ(scene.rect(*row().children()[12])->x, 600);
  scroll_x(0);
  EXPECT_EQ(full(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Placeholders, ACellMadeInAPlaceholdersPlaceSeesItsElementUnderTheRenamedNames) {
  open_strip(20, kPlaceholder);
  scroll_x(500);
  Control& tile = *row().children()[11];
  EXPECT_EQ(text_of(tile, "label"), "11:t11");
  // Changes the title in the model alone; the swapped-in cell must follow it through its binding,
  // as a cell made by the repeater does.
  client.data().view_model("v").set(Path{"tiles", "11", "title"}, Value("renamed"));
  frame();
  EXPECT_EQ(text_of(*row().children()[11], "label"), "11:renamed");
  // Elements that go keep their cells' places: the placeholder after them moves up.
  List fewer;
  for (int k = 0; k < 3; ++k)
    fewer.append(Value(Record{{"title", Value("n" + std::to_string(k))}}));
  client.data().view_model("v").set("tiles", Value(std::move(fewer)));
  scroll_x(0);
  // The three tiles left take 150 of the 200 points, so all of them are in view.
  EXPECT_EQ(full(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(text_of(*row().children()[2], "label"), "2:n2");
}

TEST_F(Placeholders, ARuleOnAControlNoRepeaterMadeSaysSoOnceAndStays) {
  open({control()(
      {{"name", "lone"}, placed(0, 0, 50, 40), CreateOnDemand({{"prototype_key", kCell}})})});
  // Two frames give the rule two chances to complain, while the count below allows one message.
  frame();
  frame();
  std::size_t said = 0;
  for (const std::string& d : diagnostics())
    if (d.find("only a repeater's cell can be swapped") != std::string::npos) ++said;
  EXPECT_EQ(said, 1u);
  EXPECT_TRUE(find("lone").children().empty());
}

}  // namespace
}  // namespace ui::input_test
