#include "client_ext/ui/stdlib/sound.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ui {
namespace {

TEST(SoundListenerBuilder, LookDirectionOnlyWhenGiven) {
  EXPECT_FALSE(SoundListener().data().has("look_direction"));
  EXPECT_EQ(SoundListener({{"look_direction", Vec2{0, 1}}}).get("look_direction"),
            Value(Vec2{0, 1}));
  EXPECT_EQ(SoundListener({{"look_direction", bind("camera.dir")}}).get("look_direction"),
            bind("camera.dir"));
  EXPECT_THROW(SoundListener({{"look_direction", 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui
