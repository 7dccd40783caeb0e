/*
 * SpriteImage must pass on the texture coordinate set only when one is given, and refuse a value
 * that is not a whole number.
 */
#include "client_ext/ui/stdlib/render.hpp"

#include <gtest/gtest.h>

#include "runtime/values/enums.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

// A mask picture on one rectangle beside the colour picture reads its own texture coordinates.
TEST(SpriteImage, HandsOnTheTextureCoordinateSetOnlyWhenGiven) {
  const Node mask =
      SpriteImage({{"sprite", "/m.sprite"}, {"sampler", Sampler.MASK}, {"texcoord_set", 1}});
  EXPECT_EQ(mask.get("texcoord_set"), Value(1));
  EXPECT_EQ(mask.get("sampler"), Value(Sampler.MASK));
  EXPECT_FALSE(present(SpriteImage({{"sprite", "/c.sprite"}}).get("texcoord_set")));
  // Zero is a set number like any other and is kept, unlike an absent one.
  EXPECT_EQ(SpriteImage({{"sprite", "/c.sprite"}, {"texcoord_set", 0}}).get("texcoord_set"),
            Value(0));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return SpriteImage({{"sprite", "/m.sprite"}, {"texcoord_set", 1.5}});
      },
      {"SpriteImage", "texcoord_set", "1.5"}));
  // False is refused too; for this prop it does not stand for absent.
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return SpriteImage({{"sprite", "/m.sprite"}, {"texcoord_set", false}});
      },
      {"SpriteImage", "texcoord_set"}));
}

}  // namespace
}  // namespace ui
