// The animation manifests of the tutorial's transitions: each must be in the assets folder and
// read cleanly, and a fade-out must keep its control shown until it has faded.
#include <gtest/gtest.h>

#include <string>

#include "runtime/states/animation.hpp"

namespace ui {
namespace {

TEST(TutorialAnimationFiles, ArePresentAndWellFormed) {
  AnimationLibrary library;
  for (const char* path :
       {"/client_ext/ui/tutorial/popup_appear.act", "/client_ext/ui/tutorial/popup_disappear.act",
        "/client_ext/ui/tutorial/layer_appear.act", "/client_ext/ui/tutorial/layer_disappear.act",
        "/client_ext/ui/tutorial/hud_appear.act", "/client_ext/ui/tutorial/hud_disappear.act"}) {
    const AnimationLibrary::Lookup& found = library.find(path);
    ASSERT_TRUE(found.manifest) << path << ": " << found.error;
    EXPECT_GT(found.manifest->duration, 0) << path;
    EXPECT_FALSE(found.manifest->loop) << path;
  }
}

struct FadeOutCase {
  std::string path;
  std::string visibility;
};

TEST(TutorialAnimationFiles, FadingOutStaysShownToTheEnd) {
  const FadeOutCase cases[] = {
      {"/client_ext/ui/tutorial/popup_disappear.act", "popup_visible"},
      {"/client_ext/ui/tutorial/layer_disappear.act", "layer_visible"},
      {"/client_ext/ui/tutorial/hud_disappear.act", "tutorial_hud_visible"},
  };
  AnimationLibrary library;
  for (const FadeOutCase& c : cases) {
    const AnimationManifest& m = *library.find(c.path).manifest;
    EXPECT_EQ(m.sample(c.visibility, 0, Value(true), Value(false)), Value(true)) << c.path;
    EXPECT_EQ(m.sample(c.visibility, m.duration * 0.9, Value(true), Value(false)), Value(true))
        << c.path;
    EXPECT_EQ(m.sample(c.visibility, m.duration, Value(true), Value(false)), Value(false))
        << c.path;
  }
}

}  // namespace
}  // namespace ui
