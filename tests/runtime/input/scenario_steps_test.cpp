// The pointer steps of scenarios (drag, wheel, taps at points) driving a scroll list.
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/scenario.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {
namespace {

// A 200 x 100 list at the corner of a 400 x 300 screen: ten 50-point rows, each a button that
// plays its own name on click.
Node scroll_list() {
  Record rows;
  // Row i covers content from 50 * i to 50 * i + 50, so ten rows fill the 500 points given to
  // scroll_content exactly. Change the count or the height and that size must follow.
  for (int i = 0; i < 10; ++i) {
    const std::string name = "row" + std::to_string(i);
    rows.append(button()({{"name", name},
                          Size({{"hfill", 1}, {"vfixed", 50}}),
                          Anchor({{"top", 50.0 * i}}),
                          EmitSoundEvent({{"name", name}})}));
  }
  return control()({
      {"name", "screen"},
      Size({{"hfixed", 400}, {"vfixed", 300}}),
      vscroll({{"drag_threshold", 0.25}})({
          {"name", "list"},
          Size({{"hfixed", 200}, {"vfixed", 100}}),
          Clip(),
          scroll_content()({Size({{"hfill", 1}, {"vfixed", 500}}), Value(rows)}),
      }),
  });
}

// Registers the builder under a name during static initialization. The scenario text in run()
// opens the screen by this same string, so the two must stay equal.
const PrototypeRegistration registration{"tests.input.scroll_list", &scroll_list};

// The steps are pasted into the JSON text as they stand, so they must form a whole JSON array.
// Each call makes its own Session, so a scroll left by one case can't shift the taps of the next.
std::vector<std::string> run(std::string_view steps) {
  const Scenario sc = read_scenario(parse_json(
      R"({"device": {"width": 400, "height": 300}, "open": "tests.input.scroll_list", "steps": )" +
          std::string(steps) + "}",
      "scenario"));
  Session session;
  std::vector<std::string> out;
  run_scenario(sc, session, [&](const Value& line) { out.push_back(to_json(line)); });
  return out;
}

TEST(InputScenarioSteps, DriveAScrollList) {
  struct Case {
    const char* what;
    const char* steps;
    std::vector<std::string> out;
  };
  // Expected rows follow from tap height plus scroll position. After the drag of 100, a tap at 25
  // meets content 125, inside row2 (100 to 150). After a wheel turn of 150, a tap at 10 meets 160,
  // inside row3 (150 to 200). Row0's middle, 25, then lies at 25 - 150 = -125, the height named in
  // the diagnostic.
  const Case cases[] = {
      {"a tap on a row clicks it", R"([{"click": "row0"}])", {R"({"sound":"row0"})"}},
      {"a tap at a point", R"([{"click": {"at": [100, 75]}}])", {R"({"sound":"row1"})"}},
      {"a drag scrolls instead of clicking; the row now under the finger clicks",
       R"([{"drag": "row0", "by": [0, -100], "seconds": 1, "steps": 5}, {"frame": 1}, {"click": {"at": [100, 25]}}])",
       {R"({"sound":"row2"})"}},
      {"a wheel turn over the list scrolls it",
       R"([{"wheel": "list", "by": [0, 150]}, {"click": {"at": [100, 10]}}])",
       {R"({"sound":"row3"})"}},
      {"a row scrolled out of the clip receives nothing",
       R"([{"wheel": "list", "by": [0, 150]}, {"click": "row0"}])",
       {R"({"diagnostic":"driver: a click on \"screen/list/scroll_content/row0\" at (100, -125) did not reach it: nothing takes a touch there"})"}},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.steps), c.out) << c.what;
}

}  // namespace
}  // namespace ui
