/*
 * Checks how animation text becomes a manifest, what value a manifest gives a variable at a time,
 * and how a library finds manifests by path. Two tables drive the parameterised suites: one
 * samples well-formed texts, the other matches the errors of malformed ones. The file tests write
 * real files under a temporary folder and read them through AnimationLibrary, which keeps what it
 * has read until its root is set again and prefers manifests added in code.
 */
#include "runtime/states/animation.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/runtime/states/fixture.hpp"

namespace ui {
namespace {

using states_test::near;

// One sampling: the variable goes from start to end under the manifest, and want is its value at
// the given time in seconds. The text in what also serves as the manifest's name when it is
// parsed.
struct SampleCase {
  const char* what;
  const char* manifest;
  const char* variable;
  Value start, end;
  double time;
  Value want;
};

class AnimationSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(AnimationSampling, PlacesTheVariableAtTheTime) {
  // Compared with near because interpolated numbers and colour channels need not come out exact.
  const SampleCase& c = GetParam();
  const AnimationManifest m = parse_animation(c.manifest, c.what);
  EXPECT_TRUE(near(m.sample(c.variable, c.time, c.start, c.end), c.want)) << c.what;
}

// The two colours differ only in alpha, so a fade between them is a change of one channel: halfway
// back from white to clear is an alpha of 0.5.
const Color kClear(1, 1, 1, 0);
const Color kWhite(1, 1, 1, 1);

// A plain key is a share of the way from start to end, and a key written with = is the value
// itself. From 0 to 10, a share of 1.5 at 0.5 s gives 15, and at 0.75 s the value is halfway back
// to the end, 12.5. A variable with keys of its own ignores the star keys. Flags, texts and values
// of different kinds cannot be blended, so without keys they take the end value at time 0.
INSTANTIATE_TEST_SUITE_P(
    Manifests, AnimationSampling,
    ::testing::Values(
        SampleCase{"no keys: linear, start", "duration 2", "x", 10, 20, 0, 10},
        SampleCase{"no keys: linear, a quarter", "duration 2", "x", 10, 20, 0.5, 12.5},
        SampleCase{"no keys: end at the duration", "duration 2", "x", 10, 20, 2, 20},
        SampleCase{"past the end stays at the end", "duration 2", "x", 10, 20, 5, 20},
        SampleCase{"empty manifest: default duration", "", "x", 0, 1,
                   AnimationManifest::kDefaultDuration / 2, 0.5},
        SampleCase{"share key overshoots", "duration 1\nkey 0.5 x 1.5", "x", 0, 10, 0.5, 15},
        SampleCase{"between a share key and the end", "duration 1\nkey 0.5 x 1.5", "x", 0, 10, 0.75,
                   12.5},
        SampleCase{"a key at 0 replaces the start", "duration 1\nkey 0 x 0.5", "x", 0, 10, 0, 5},
        SampleCase{"absolute key between equal ends", "duration 1\nkey 0.5 c =#FFFFFFFF", "c",
                   kClear, kClear, 0.5, kWhite},
        SampleCase{"fading back from an absolute key", "duration 1\nkey 0.5 c =#FFFFFFFF", "c",
                   kClear, kClear, 0.75, Color(1, 1, 1, 0.5)},
        SampleCase{"six-digit colour is opaque", "duration 1\nkey 0 c =#000000", "c", kClear,
                   kClear, 0, Color(0, 0, 0, 1)},
        SampleCase{"star keys serve variables without their own",
                   "duration 1\nkey 0.5 * 0\nkey 0.5 y 1", "x", 0, 10, 0.5, 0},
        SampleCase{"own keys win over star keys", "duration 1\nkey 0.5 * 0\nkey 0.5 y 1", "y", 0,
                   10, 0.5, 10},
        SampleCase{"colours move per channel", "duration 1", "c", Color(0, 0, 0, 0),
                   Color(1, 0.5, 0, 1), 0.5, Color(0.5, 0.25, 0, 0.5)},
        SampleCase{"vectors move per axis", "duration 1", "v", Vec2{0, 10}, Vec2{10, 0}, 0.25,
                   Vec2{2.5, 7.5}},
        SampleCase{"absolute vector key", "duration 1\nkey 0.5 v =(4, -4)", "v", Vec2{0, 0},
                   Vec2{0, 0}, 0.5, Vec2{4, -4}},
        SampleCase{"a flag switches at the start", "duration 1", "f", false, true, 0, true},
        SampleCase{"a text switches at the start", "duration 1", "t", "a", "b", 0.1, "b"},
        SampleCase{"different kinds switch at the start", "duration 1", "x", 1, Color(), 0,
                   Color()},
        SampleCase{"absent to a value switches at the start", "duration 1", "x", Value(), 3, 0, 3},
        SampleCase{"a flag held by an absolute key", "duration 1\nkey 0 f =true\nkey 1 f =false",
                   "f", true, false, 0.99, true},
        SampleCase{"a share key on a flag takes the nearer end", "duration 1\nkey 0 f 0", "f", true,
                   false, 0.5, true},
        SampleCase{"a quoted text with a hash", "duration 1\nkey 0 t =\"a # b\"", "t", "x", "y",
                   0.2, "a # b"},
        SampleCase{"comments and blank lines", "# expand\n\nduration 1 # one second\nkey 0.5 x 1",
                   "x", 0, 4, 0.25, 2}));

// The message is a fragment of the expected error. Where it begins with bad.act and a number, the
// reported line is checked as well.
struct BadCase {
  const char* manifest;
  const char* message;
};

class AnimationManifestErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimationManifestErrors, NamesTheLineAndTheFault) {
  try {
    // Parsing has to throw AnimationFormatError; an exception of another type is not caught here
    // and fails the case too.
    parse_animation(GetParam().manifest, "bad.act");
    FAIL() << "accepted: " << GetParam().manifest;
  } catch (const AnimationFormatError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Some texts are wrong only as a whole, though each line reads well by itself: a key at 2 s in a
// one-second file, a loop of zero length, or a show and a hide at the same time.
INSTANTIATE_TEST_SUITE_P(
    Manifests, AnimationManifestErrors,
    ::testing::Values(BadCase{"duration 1\nspin 3", "bad.act:2: unknown statement \"spin\""},
                      BadCase{"duration fast", "bad.act:1: a time must be a number"},
                      BadCase{"duration -1", "must not be negative"},
                      BadCase{"duration 1\nduration 2", "bad.act:2: a second duration"},
                      BadCase{"duration 1\nkey 2 x 1", "a key for x lies past the duration"},
                      BadCase{"duration 1\nsound 1.5 click", "the sound click lies past"},
                      BadCase{"key 0.1 x", "expected \"key TIME VARIABLE VALUE\""},
                      BadCase{"key 0.1 x 1\nkey 0.1 x 2", "bad.act:2: a second key for x"},
                      BadCase{"key 0 c =#FFF", "a colour is written"},
                      BadCase{"key 0 v =(1 2)", "a vector is written"},
                      BadCase{"key 0 t =\"open", "a text is not closed"},
                      BadCase{"key 0 x =nan", "a value must be a number"},
                      BadCase{"duration 0\nloop", "a looping animation needs a duration"},
                      BadCase{"loop extra", "expected \"loop\""},
                      BadCase{"show", "expected \"show TIME\""},
                      BadCase{"duration 1\nshow 0.5\nhide 0.5",
                              "bad.act:3: the control is shown or hidden a second time at 0.5"},
                      BadCase{"duration 1\nhide 2", "a show or hide lies past the duration"}));

// The hide is written first but must come out second, since entries are ordered by time and not by
// line. A hide at 1 s in a one-second file is accepted: only times past the duration are errors.
TEST(AnimationManifest, ShowAndHideInTimeOrder) {
  const AnimationManifest m = parse_animation("duration 1\nhide 1\nshow 0", "blink.act");
  ASSERT_EQ(m.visibility.size(), 2u);
  EXPECT_EQ(m.visibility[0].time, 0);
  EXPECT_TRUE(m.visibility[0].shown);
  EXPECT_EQ(m.visibility[1].time, 1);
  EXPECT_FALSE(m.visibility[1].shown);
}

// Gives each test an asset folder on disk that is removed with everything in it when the test
// ends, also after a failed assertion.
class AnimationFiles : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder. The
  // ui folder is made here because opening an output file does not create its parent folders.
  AnimationFiles()
      : root(std::filesystem::temp_directory_path() / ("ui_anim_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root / "ui");
  }
  ~AnimationFiles() override { std::filesystem::remove_all(root); }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is written out before a library reads it.
  void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  std::filesystem::path root;
};

TEST_F(AnimationFiles, ReadsManifestsUnderTheAssetPathOnce) {
  write("ui/expand.act", "duration 0.5\nsound 0 open");
  // Asset paths start with a slash but are taken below this root, so /ui/expand.act is the file
  // written above.
  AnimationLibrary lib(root.string());
  const auto& found = lib.find("/ui/expand.act");
  // A fatal check, because the manifest is dereferenced right after it.
  ASSERT_TRUE(found.manifest);
  EXPECT_EQ(found.manifest->duration, 0.5);
  ASSERT_EQ(found.manifest->sounds.size(), 1u);
  EXPECT_EQ(found.manifest->sounds[0].name, "open");
  // Read once: a later change of the file is not seen until the folder is set again.
  write("ui/expand.act", "duration 2");
  EXPECT_EQ(lib.find("/ui/expand.act").manifest->duration, 0.5);
  // Setting the same root again is enough to drop what was read, and the duration goes from 0.5 to
  // 2.
  lib.set_root(root.string());
  EXPECT_EQ(lib.find("/ui/expand.act").manifest->duration, 2);
}

TEST_F(AnimationFiles, MissingMalformedAndForeignPaths) {
  write("ui/broken.act", "duration 1\nwobble");
  AnimationLibrary lib(root.string());
  // A missing file has neither a manifest nor an error, while a malformed one has an error. That
  // difference is how a caller tells the two apart.
  const auto& missing = lib.find("/ui/none.act");
  EXPECT_FALSE(missing.manifest);
  EXPECT_TRUE(missing.error.empty());
  const auto& broken = lib.find("/ui/broken.act");
  EXPECT_FALSE(broken.manifest);
  EXPECT_NE(broken.error.find("broken.act:2"), std::string::npos) << broken.error;
  // A parent step, an empty path, an empty segment and a dot segment are refused for their form.
  // The last would otherwise lead to the broken file that exists, yet its error must speak of the
  // path and not of the contents.
  for (const char* path : {"/ui/../../etc/passwd", "", "/ui//x.act", "/ui/./broken.act"}) {
    const auto& foreign = lib.find(path);
    EXPECT_FALSE(foreign.manifest) << path;
    EXPECT_NE(foreign.error.find("not an animation asset path"), std::string::npos) << path;
  }
  EXPECT_FALSE(lib.find("/ui").manifest);  // a folder is no manifest
}

// The durations differ, 0.5 on disk and 3 in code, so the result tells which manifest was found.
TEST_F(AnimationFiles, AddedManifestsWinOverFiles) {
  write("ui/expand.act", "duration 0.5");
  AnimationLibrary lib(root.string());
  AnimationManifest m;
  m.duration = 3;
  lib.add("/ui/expand.act", m);
  EXPECT_EQ(lib.find("/ui/expand.act").manifest->duration, 3);
}

}  // namespace
}  // namespace ui
