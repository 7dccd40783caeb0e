// The chart's hint markers: where their boxes, lines and labels stand, and an empty range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/warehouse/chart/simple_chart_x_hint.hpp"
#include "client_ext/ui/lobby/warehouse/chart/simple_chart_y_hint.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using namespace lobby::warehouse::chart;

// A hint of the point (x, y) over a 400 x 200 area of x 0..10 and y 0..100, lines 2 wide.
void open_hint(Session& s, std::string_view key, double x, double y, bool lines = true,
               double x_max = 10) {
  s.set_device(Device{400, 200});
  s.open(key, {},
         parse_json(R"({"item": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                        R"(, "label": "p", "show_lines": )" + (lines ? "true" : "false") +
                        R"(}, "chart_x_min": 0, "chart_x_max": )" + std::to_string(x_max) +
                        R"(, "chart_y_min": 0, "chart_y_max": 100, "chart_hint_line_width": 2,
                            "chart_hint_line_color": [1, 0, 0, 1]})",
                    "scope"));
  s.frame(0);
}

layout::Rect rect(Session& s, std::string_view name) {
  return s.scene().rect(s.get(name)).value_or(layout::Rect{-1, -1, -1, -1});
}

TEST(ChartHint, BoxesStandByTheirFractionsOfTheArea) {
  struct Case {
    std::string_view key;
    double x, y;
    layout::Rect box, line;
  };
  const Case cases[] = {
      // At the maximum: the x hint at the right edge, as high as the area; the y hint at the top,
      // as long as the area is wide.
      {X_HINT_KEY, 10, 100, {400, 0, 2, 200}, {399, 0, 2, 200}},
      {Y_HINT_KEY, 10, 100, {0, 0, 400, 2}, {0, 0, 400, 2}},
      // In the middle: the x line a point either side of the point, the y line below it.
      {X_HINT_KEY, 5, 50, {200, 100, 2, 100}, {199, 100, 2, 100}},
      {Y_HINT_KEY, 5, 50, {0, 100, 200, 2}, {0, 100, 200, 2}},
      // Outside the range, unclamped.
      {Y_HINT_KEY, 20, 150, {0, -100, 800, 2}, {0, -100, 800, 2}},
  };
  for (const Case& c : cases) {
    Session s;
    open_hint(s, c.key, c.x, c.y);
    const std::string box = c.key == X_HINT_KEY ? "x_hint" : "y_hint";
    SCOPED_TRACE(box + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    const layout::Rect b = rect(s, box), l = rect(s, "line");
    EXPECT_EQ(std::vector<double>({b.x, b.y, b.w, b.h}),
              std::vector<double>({c.box.x, c.box.y, c.box.w, c.box.h}));
    EXPECT_EQ(std::vector<double>({l.x, l.y, l.w, l.h}),
              std::vector<double>({c.line.x, c.line.y, c.line.w, c.line.h}));
  }
}

TEST(ChartHint, LabelsHangFromTheAxesAndShowWithoutLines) {
  {
    Session s;
    open_hint(s, X_HINT_KEY, 0, 0, false);
    EXPECT_FALSE(s.get("line").visible());
    const layout::Rect label = rect(s, "label");
    EXPECT_DOUBLE_EQ(label.y + label.h, 200 + 22);
    EXPECT_DOUBLE_EQ(label.x + label.w / 2, 1) << "centred on the 2-point box at x 0";
    EXPECT_DOUBLE_EQ(rect(s, "x_hint").h, 0);
  }
  {
    Session s;
    open_hint(s, Y_HINT_KEY, 0, 0, false);
    EXPECT_FALSE(s.get("line").visible());
    const layout::Rect label = rect(s, "label");
    EXPECT_DOUBLE_EQ(label.x + label.w, -5);
    EXPECT_DOUBLE_EQ(label.y + label.h / 2, 200);
    EXPECT_DOUBLE_EQ(rect(s, "y_hint").w, 0);
  }
}

TEST(ChartHint, AnEmptyRangeHidesTheHintWithADiagnostic) {
  for (std::string_view key : {X_HINT_KEY, Y_HINT_KEY}) {
    Session s;
    open_hint(s, key, 5, 50, true, /*x_max=*/0);
    const std::string box = key == X_HINT_KEY ? "x_hint" : "y_hint";
    EXPECT_FALSE(s.get(box).visible()) << box;
    bool said = false;
    for (const std::string& line : shared_test::sent(s, true))
      said |= line.find("diagnostic") != std::string::npos &&
              line.find("chart_x_max - chart_x_min") != std::string::npos;
    EXPECT_TRUE(said) << box;
  }
}

}  // namespace
}  // namespace ui
