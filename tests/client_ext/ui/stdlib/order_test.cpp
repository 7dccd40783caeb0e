/*
 * MoveToLayer must hand its layer name and switches to the component unchanged, and must refuse a
 * bad record with a fault naming the builder and the declaring source file.
 */
#include "client_ext/ui/stdlib/order.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

TEST(LayerRedirect, SwitchesAreHandedOnAsGiven) {
  // Absent `enabled` leaves the redirect on; a false or bound switch must reach the runtime.
  const Value switches[] = {Value(), Value(false), Value(true), bind("popup_visible"),
                            state_var("redirected")};
  // One value goes into both switches, and has() is compared with present() so that an absent
  // switch leaves no field while false still leaves one.
  for (const Value& s : switches) {
    SCOPED_TRACE(dump_scalar(s));
    const Node n = MoveToLayer({{"layer", "popup_layer"}, {"enabled", s}, {"reset_clip_rect", s}});
    EXPECT_EQ(n.kind().name, "MoveToLayer");
    EXPECT_EQ(n.get("layer"), Value("popup_layer"));
    EXPECT_EQ(n.data().has("enabled"), present(s));
    EXPECT_EQ(n.get("enabled"), s);
    EXPECT_EQ(n.data().has("reset_clip_rect"), present(s));
    EXPECT_EQ(n.get("reset_clip_rect"), s);
  }
}

TEST(LayerRedirect, NeedsALayerName) {
  // The last two records have a good layer name, so they fail on a switch that is no flag.
  const Record bad[] = {
      {},
      {{"layer", ""}},
      {{"layer", 1}},
      {{"layer", "tutorial_layer"}, {"enabled", 1}},
      {{"layer", "tutorial_layer"}, {"reset_clip_rect", "no"}},
  };
  for (const Record& props : bad)
    EXPECT_TRUE(
        RefusedNaming([&] { return MoveToLayer(props); }, {"MoveToLayer", "order_test.cpp"}))
        << dump(Value(props));
}

}  // namespace
}  // namespace ui
