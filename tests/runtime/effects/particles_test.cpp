/*
 * Checks that a particle effect plays, finishes and is drawn as its `state` property says. A flag
 * in the view model picks the state of a StateHolder, that state sets the variable "fx", and the
 * effect reads it through state_var(). The Effect helper opens such a screen in its own session
 * and reads the result from the effect's status or from the draw list. The last test stays with
 * the builder and opens nothing.
 */
#include "runtime/effects/particles.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

// A 60-point control "fx" whose effect follows the state variable of a holder on the view
// model's `on` flag.
Node effect_screen(const Record& effect_props) {
  // The tests that open this screen share the effect path and add only the properties they are
  // about.
  Record props{{"effect", "/tests/sparks.pfx"}};
  props.merge(effect_props);
  // `on` is tested before `odd`, so "odd" can be reached only while `on` is false. Its entry
  // leaves "fx" unset, which gives a third case beside PLAYING and FINISHED.
  return control()({
      {"name", "screen"},
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "fx_view"}}),
      StateHolder({
          {"state", bind(R"(if view.on then "on" else if view.odd then "odd" else "off")")},
          StateList({
              {"on", StateEntry({{"fx", ParticleState.PLAYING}})},
              {"off", StateEntry({{"fx", ParticleState.FINISHED}})},
              {"odd", StateEntry({})},
          }),
      }),
      control()({
          {"name", "fx"},
          Size({{"fixed", 60}}),
          Anchor({{"left", 10}, {"top", 20}}),
          ParticleEffect(props),
      }),
  });
}

class Effect {
 public:
  explicit Effect(const Record& props, bool on = false) {
    // Written before the screen opens, so an effect asked to start with `on` true finds it on its
    // first evaluation.
    s.set("view_models.fx_view.on", Value(on));
    s.client().open(effect_screen(props), "tests.effects.fx", "Main");
    s.frame(0.1);
  }
  // Dereferenced unchecked, so "fx" must carry a particle effect. The result is a copy: call again
  // after a change.
  const effects::ParticleStatus status() { return *effects::particle_status(s.get("fx")); }
  // Builds the draw list anew on each call and keeps only the particle items, in drawing order.
  std::vector<draw::DrawItem> particles() {
    Control& screen = *s.screens().front();
    const draw::EngineGeometry geo(*s.scene().engine_of(screen));
    std::vector<draw::DrawItem> out;
    for (const draw::DrawItem& item : draw::build_draw_list(s.runtime(), screen, geo).items)
      if (item.kind == draw::ItemKind::Particles) out.push_back(item);
    return out;
  }
  Session s;
};

TEST(ParticleState, ThePlayingMemberStartsTheEffectAndAnyOtherValueFinishesIt) {
  Effect e(Record{{"state", state_var("fx")}});
  EXPECT_FALSE(e.status().playing);
  e.s.set("view_models.fx_view.on", Value(true));
  EXPECT_TRUE(e.status().playing);
  EXPECT_EQ(e.status().starts, 1);
  // A state that sets no particle state is no reason to play.
  e.s.set("view_models.fx_view.on", Value(false));
  e.s.set("view_models.fx_view.odd", Value(true));
  EXPECT_FALSE(e.status().playing);
  e.s.set("view_models.fx_view.odd", Value(false));
  e.s.set("view_models.fx_view.on", Value(true));
  // The starts are one from the first "on" and one from this last one; passing through "odd" and
  // back to "off" added none.
  EXPECT_EQ(e.status().starts, 2);
}

TEST(ParticleState, AStopAtOnceAndANamedSizeAreKeptAsGiven) {
  // Here `state` is a fixed member instead of a state variable, and the options left out read back
  // as false and an empty name.
  Effect plain(Record{{"state", ParticleState.PLAYING}});
  EXPECT_FALSE(plain.status().stop_at_once);
  EXPECT_EQ(plain.status().size_name, "");
  Effect sized(
      Record{{"state", state_var("fx")}, {"stop_at_once", true}, {"size_name", "size_fx"}});
  EXPECT_TRUE(sized.status().stop_at_once);
  EXPECT_EQ(sized.status().size_name, "size_fx");
}

TEST(ParticleState, APlayingEffectIsDrawnOverItsControl) {
  Effect e(Record{{"state", state_var("fx")}, {"size_name", "size_fx"}}, true);
  const std::vector<draw::DrawItem> items = e.particles();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite->path, "/tests/sparks.pfx");
  // Left 10 and top 20 come from the anchor, the 60 by 60 from the control's fixed size.
  EXPECT_EQ(items[0].rect, (draw::Rect{10, 20, 60, 60}));
  EXPECT_EQ(
      draw::describe(items[0]),
      "Particles screen/fx #ffffffff [10 20 60 60] sprite=/tests/sparks.pfx size_name=size_fx");
  EXPECT_EQ(to_json(e.s.describe(e.s.get("fx")).get("particles")),
            R"({"effect":"/tests/sparks.pfx","playing":true})");
  // Finishing takes the effect out of the draw list without a frame in between, although
  // stop_at_once is not given.
  e.s.set("view_models.fx_view.on", Value(false));
  EXPECT_TRUE(e.particles().empty());
}

TEST(ParticleState, TheBuilderTakesAFlagOrAStateNotBoth) {
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return ParticleEffect(
            {{"effect", "/a.pfx"}, {"playing", true}, {"state", ParticleState.PLAYING}});
      },
      {"ParticleEffect", "not both"}));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        // The text "playing" is not a member of ParticleState, so it is refused even though it
        // looks like one.
        return ParticleEffect({{"effect", "/a.pfx"}, {"state", "playing"}});
      },
      {"ParticleEffect", "`state`"}));
}

}  // namespace
}  // namespace ui
