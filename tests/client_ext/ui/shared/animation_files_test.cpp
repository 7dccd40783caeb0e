// The animation manifests that the shared screens' transitions name: each must be in the assets
// folder and read cleanly, or the screen silently plays the default instead.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runtime/states/animation.hpp"

namespace ui {
namespace {

struct ManifestCase {
  std::string path;
  bool loops;
};

TEST(SharedAnimationFiles, ArePresentAndWellFormed) {
  const ManifestCase cases[] = {
      {"/client_ext/ui/shared/dialog_expand.act", false},
      {"/client_ext/ui/shared/dialog_collapse.act", false},
      {"/client_ext/ui/shared/dialog_fade_in.act", false},
      {"/client_ext/ui/shared/dialog_fade_out.act", false},
      {"/client_ext/ui/shared/matchmaking/animation.act", false},
      {"/client_ext/ui/shared/matchmaking/button_transition.act", false},
      {"/client_ext/ui/shared/loading/animation.act", true},
      {"/client_ext/ui/shared/waiting.act", true},
      {"/client_ext/ui/shared/timer/animate.act", true},
      {"/client_ext/ui/shared/scrollbar_appear.act", false},
      {"/client_ext/ui/shared/scrollbar_disappear.act", false},
      {"/client_ext/ui/shared/highlight_glow.act", false},
      {"/client_ext/ui/shared/expandable_notification_expand.act", false},
      {"/client_ext/ui/shared/expandable_notification_collapse.act", false},
  };
  AnimationLibrary library;
  for (const ManifestCase& c : cases) {
    const AnimationLibrary::Lookup& found = library.find(c.path);
    ASSERT_TRUE(found.manifest) << c.path << ": " << found.error;
    EXPECT_GT(found.manifest->duration, 0) << c.path;
    EXPECT_EQ(found.manifest->loop, c.loops) << c.path;
  }
}

// A dialog that expands ends exactly open, and one that collapses exactly closed.
TEST(SharedAnimationFiles, DialogBodyEndsAtItsState) {
  AnimationLibrary library;
  const auto& expand = *library.find("/client_ext/ui/shared/dialog_expand.act").manifest;
  const auto& collapse = *library.find("/client_ext/ui/shared/dialog_collapse.act").manifest;
  EXPECT_EQ(expand.sample("size_factor", expand.duration, Value(0.0), Value(1.0)), Value(1.0));
  EXPECT_EQ(expand.sample("size_factor", 0, Value(0.0), Value(1.0)), Value(0.0));
  EXPECT_EQ(collapse.sample("size_factor", collapse.duration, Value(1.0), Value(0.0)), Value(0.0));
}

}  // namespace
}  // namespace ui
