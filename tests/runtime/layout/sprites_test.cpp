/*
 * Checks the table of sprite sizes: how its text is parsed, what an unlisted path gets, which
 * lines are refused, and that engines share one copy of the shipped manifest. Parsing either
 * yields a complete table or throws a ManifestError, and a file that can't be opened ends in the
 * same error type.
 */
#include "runtime/layout/sprites.hpp"

#include <gtest/gtest.h>

#include "tests/runtime/layout/fixture.hpp"

namespace ui::layout {
namespace {

// The default holds for the whole table wherever its line stands. Only lists() tells a listed path
// from one that merely gets the default, since size() answers for both.
TEST(SpriteSizes, ReadsPathsAndTheDefault) {
  const SpriteSizes s =
      SpriteSizes::parse("# comment\n\n/a.sprite 10 20\ndefault 8 9\n/b.sprite 1.5 2\n");
  EXPECT_EQ(s.size("/a.sprite"), (Vec2{10, 20}));
  EXPECT_EQ(s.size("/b.sprite"), (Vec2{1.5, 2}));
  EXPECT_EQ(s.size("/c.sprite"), (Vec2{8, 9}));
  EXPECT_EQ(s.size(""), (Vec2{8, 9}));
  EXPECT_TRUE(s.lists("/a.sprite"));
  EXPECT_FALSE(s.lists("/c.sprite"));
}

TEST(SpriteSizes, WithoutADefaultLineUnlistedPathsTakeTheBuiltInSize) {
  EXPECT_EQ(SpriteSizes::parse("/a.sprite 1 1").size("/x"), SpriteSizes::kDefaultSize);
}

struct BadManifest {
  const char* text;
  // A piece of text that the error message must contain, either the place of the line or the
  // reason.
  const char* says;
};

class Manifest : public ::testing::TestWithParam<BadManifest> {};

TEST_P(Manifest, RefusesBadLinesNamingThem) {
  try {
    // The second argument is the name used in messages. Lines are counted from 1 and blank ones
    // count too, so the bad second line is reported as sizes.txt:2.
    SpriteSizes::parse(GetParam().text, "sizes.txt");
    FAIL() << "accepted " << GetParam().text;
  } catch (const ManifestError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, Manifest,
                         ::testing::Values(BadManifest{"/a.sprite 10", "sizes.txt:1"},
                                           BadManifest{"\n/a.sprite ten 10", "sizes.txt:2"},
                                           BadManifest{"/a.sprite 1 1\n/a.sprite 2 2",
                                                       "listed twice"},
                                           BadManifest{"/a.sprite -1 1", "negative"},
                                           BadManifest{"/a.sprite 1 1 1", "after the height"}));

TEST(SpriteSizes, TheShippedManifestCoversTheWhiteFillImage) {
  const SpriteSizes s = SpriteSizes::shipped();
  EXPECT_TRUE(s.lists("/client_ext/sprites/battle/white-fill.sprite"));
  EXPECT_TRUE(s.lists("/client_ext/sprites/shared/box-standard.sprite"));
  // A lower bound, so adding sprites to the manifest doesn't break the test.
  EXPECT_GT(s.count(), 100u);
}

TEST(SpriteSizes, EveryEngineSharesOneReadingOfTheShippedManifest) {
  const auto first = SpriteSizes::shared_shipped();
  // Compares pointers, not contents: a second reading with equal sizes would fail here.
  EXPECT_EQ(first, SpriteSizes::shared_shipped());
  EXPECT_EQ(first->count(), SpriteSizes::shipped().count());
  ClientData data;
  ui::testing::RecordingPort port;
  UiRuntime rt(data, port);
  auto root = rt.instantiate(control()({Size({{"fill", 1}})}), "t.root", nullptr, "T");
  const Engine a(rt, Device{}, *root), b(rt, Device{}, *root);
  EXPECT_EQ(&a.sprites(), first.get());
  EXPECT_EQ(&b.sprites(), first.get());
  rt.destroy(std::move(root));
}

TEST(SpriteSizes, AMissingFileIsAnError) {
  EXPECT_THROW(SpriteSizes::load("/nonexistent/sizes.txt"), ManifestError);
}

}  // namespace
}  // namespace ui::layout
