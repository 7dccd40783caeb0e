/*
 * Checks a skeletal animation from its builders to the draw list. The Skeleton helper opens a
 * screen whose control "anim" takes its animation name and loop flag from a view model, then reads
 * back the effect's status or its draw items. An animation starts by itself when opened or, with
 * auto_start false, when a runner plays a file holding a `start` statement. The last two tests
 * need no screen: they check what the file parser and the builders refuse.
 */
#include "runtime/effects/skeletal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/skeletal.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

// A 100 x 50 control "anim" showing the skeleton of the view model "anim_view", with a button
// whose click plays `runner_file` on it when given.
Node skeletal_screen(const Record& extra, std::string_view runner_file = {}) {
  Record props{{"atlas", "/tests/hero.atlas"},
               {"skeleton", "/tests/hero.skel"},
               {"animation", bind("view.name")},
               {"loop", bind("view.loop")}};
  props.merge(extra);
  // With no runner file an absent Value stands in the runner's place, so a click finds nothing to
  // play. Wrapping the runner in Value gives both arms of the conditional the same type.
  return control()({
      {"name", "screen"},
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "anim_view"}}),
      control()({
          {"name", "anim"},
          Size({{"hfixed", 100}, {"vfixed", 50}}),
          Anchor({{"left", 10}, {"top", 20}}),
          Button(),
          runner_file.empty() ? Value()
                              : Value(ActionRunner({{"animation", std::string(runner_file)}})),
          SkeletalAnimation(props),
          SkeletalAnimationRenderer({{"materials", Record{{"normal", "/tests/normal.mat"},
                                                          {"additive", "/tests/add.mat"}}}}),
      }),
  });
}

class Skeleton {
 public:
  explicit Skeleton(const Record& props, std::string_view runner_file = {}) {
    // Gives the path its content in this session's runtime, so the runner can find it on a click.
    // The start stands at 0.2 s in a file of 0.5 s, and the waiting test chooses its frame times
    // around these figures.
    animations(s.runtime())
        .add("/tests/start.act", parse_animation("duration 0.5\nstart 0.2\n", "start"));
    // view.loop is left unset, so the `loop` of false in the first test comes from a missing
    // field.
    s.set("view_models.anim_view.name", Value("idle"));
    s.client().open(skeletal_screen(props, runner_file), "tests.effects.skeleton", "Main");
    // Settles the opened screen without moving time forward.
    s.frame(0);
  }
  // Dereferenced unchecked, so "anim" must carry a skeletal animation.
  effects::SkeletalStatus status() { return *effects::skeletal_status(s.runtime(), s.get("anim")); }
  std::vector<std::string> drawn() {
    Control& screen = *s.screens().front();
    const draw::EngineGeometry geo(*s.scene().engine_of(screen));
    std::vector<std::string> out;
    for (const draw::DrawItem& item : draw::build_draw_list(s.runtime(), screen, geo).items)
      if (item.kind == draw::ItemKind::Skeleton) out.push_back(draw::describe(item));
    return out;
  }
  Session s;
};

TEST(SkeletalAnimation, RecordsWhatItShowsAndStartsByItself) {
  Skeleton k({});
  const effects::SkeletalStatus st = k.status();
  EXPECT_EQ(st.atlas, "/tests/hero.atlas");
  EXPECT_EQ(st.skeleton, "/tests/hero.skel");
  EXPECT_EQ(st.animation, "idle");
  EXPECT_FALSE(st.loop);
  // The screen gives no scale, offset or sampler, so these values and the sampler below are the
  // defaults.
  EXPECT_EQ(st.scale, (Vec2{1, 1}));
  EXPECT_EQ(st.offset, (Vec2{0, 0}));
  EXPECT_TRUE(st.started);
  EXPECT_EQ(st.starts, 1);
  EXPECT_EQ(st.sampler, "Sampler.COLOR");
  ASSERT_EQ(st.materials.size(), 2u);
  // Materials keep the order in which the renderer was given them, with "normal" first.
  EXPECT_EQ(st.materials[1], (std::pair<std::string, std::string>{"additive", "/tests/add.mat"}));
  // Of the two materials the draw item names the normal one.
  EXPECT_EQ(k.drawn(), (std::vector<std::string>{"Skeleton screen/anim #ffffffff /tests/normal.mat "
                                                 "[10 20 100 50] sprite=/tests/hero.skel "
                                                 "atlas=/tests/hero.atlas"}));
  EXPECT_EQ(to_json(k.s.describe(k.s.get("anim")).get("skeletal_animation")),
            R"({"atlas":"/tests/hero.atlas","skeleton":"/tests/hero.skel","animation":"idle",)"
            R"("loop":false,"scale":[1,1],"offset":[0,0],"started":true,)"
            R"("sampler":"Sampler.COLOR","materials":{"normal":"/tests/normal.mat",)"
            R"("additive":"/tests/add.mat"}})");
}

TEST(SkeletalAnimation, LiveFieldsFollowTheirData) {
  Skeleton k({{"scale", Vec2{2, 0.5}}, {"offset", bind("view.offset")}});
  k.s.set("view_models.anim_view.name", Value("run"));
  k.s.set("view_models.anim_view.loop", Value(true));
  k.s.set("view_models.anim_view.offset", Value(Vec2{4, -3}));
  // No frame follows the writes above, so set() alone must carry them to the status. The scale is
  // a constant and the offset a binding, which covers both ways of giving a field.
  const effects::SkeletalStatus st = k.status();
  EXPECT_EQ(st.animation, "run");
  EXPECT_TRUE(st.loop);
  EXPECT_EQ(st.scale, (Vec2{2, 0.5}));
  EXPECT_EQ(st.offset, (Vec2{4, -3}));
  // A name the data no longer gives plays none.
  k.s.set("view_models.anim_view.name", Value());
  EXPECT_EQ(k.status().animation, "");
}

TEST(SkeletalAnimation, OneThatWaitsStartsWhenARunnersFileSaysSo) {
  Skeleton k({{"auto_start", false}}, "/tests/start.act");
  EXPECT_FALSE(k.status().started);
  EXPECT_TRUE(k.drawn().empty()) << "nothing drawn before it starts";
  k.s.click(k.s.get("anim"));
  // The file's clock starts with the click: 0.1 s is short of the start at 0.2 s, and the next
  // frame brings it to 0.25 s, past it.
  k.s.frame(0.1);
  EXPECT_FALSE(k.status().started) << "the file starts it at 0.2 s";
  k.s.frame(0.15);
  EXPECT_TRUE(k.status().started);
  EXPECT_EQ(k.drawn().size(), 1u);
  // A full second runs past the file's end at 0.5 s, so the second click begins a new run, whose
  // start is passed again within 0.3 s.
  k.s.frame(1);
  k.s.click(k.s.get("anim"));
  k.s.frame(0.3);
  EXPECT_EQ(k.status().starts, 2) << "each run of the file starts it again";
}

TEST(SkeletalAnimation, TheStartStatementKeepsWithinTheFile) {
  // Start times come out sorted whatever their order in the file: 0.5 then 0 gives {0, 0.5}.
  EXPECT_EQ(parse_animation("duration 1\nstart 0.5\nstart 0\n", "t").skeletal_starts,
            (std::vector<double>{0, 0.5}));
  // A start after the file's end (0.5 in a file of 0.2 s) is a format error, and so is one without
  // a time.
  EXPECT_THROW(parse_animation("duration 0.2\nstart 0.5\n", "late"), AnimationFormatError);
  EXPECT_THROW(parse_animation("start\n", "bare"), AnimationFormatError);
}

TEST(SkeletalAnimation, TheRendererNamesKnownBlendsOnly) {
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        // "normal" and "additive" are accepted on the screen above; "glow" is no known blend, and
        // the refusal names the property it stands in.
        return SkeletalAnimationRenderer({{"materials", Record{{"glow", "/a.mat"}}}});
      },
      {"SkeletalAnimationRenderer", "`materials`"}));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return SkeletalAnimation({{"atlas", "/a.atlas"}});
      },
      {"SkeletalAnimation", "`skeleton`"}));
}

}  // namespace
}  // namespace ui
