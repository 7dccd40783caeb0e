/*
 * Checks how names declared on a control resolve from the controls beneath it, whether they stand
 * for literal or bound values, view models, flow data, world components or a control's own
 * component. The usual path is to open a small tree, read expressions with value(), change the
 * data, run rt.step(0) and check that reads or watches follow. The Exposure cases add the boundary
 * of a prototype instance, where a context from outside is seen only if it was declared with
 * expose_to_children.
 */
#include <gtest/gtest.h>

#include "runtime/instance/ui_runtime.hpp"
#include "tests/runtime/bindings/fixture.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::test {
namespace {

using Contexts = BindingsRuntime;

TEST_F(Contexts, InnerDeclarationHidesOuterForItsSubtreeOnly) {
  auto screen = open(control()({
      DBContext({{"title", "outer"}, {"count", 1}}),
      control()(
          {{"name", "inner"}, DBContext({{"title", "inner"}}), control()({{"name", "deep"}})}),
      control()({{"name", "sibling"}}),
  }));
  // Lookup goes name by name: from "deep", title stops at the inner context, while count is not
  // declared there and is found as 1 in the outer one.
  Control& inner = *screen->child("inner");
  struct Case {
    const Control* at;
    const char* expression;
    Value want;
  } cases[] = {
      {&inner, "title", Value("inner")},        {inner.child("deep"), "title", Value("inner")},
      {inner.child("deep"), "count", Value(1)}, {screen->child("sibling"), "title", Value("outer")},
      {screen.get(), "title", Value("outer")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(value(*c.at, c.expression), c.want) << c.at->path() << " " << c.expression;
}

TEST_F(Contexts, EmptyContextCompletedByASecondCallHoldsTheSecondCallsValues) {
  // The first call makes a context without values and the second fills it, so both names must
  // resolve as if given at once.
  auto screen = open(control()({DBContext()({{"show_hint", false}, {"open", 2}})}));
  EXPECT_EQ(value(*screen, "show_hint"), Value(false));
  EXPECT_EQ(value(*screen, "open + 1"), Value(3));
}

TEST_F(Contexts, BoundValuesAreLiveAliasesAndSelfNamedOnesReadTheOuterName) {
  DataTree& vm = data.view_model("awards_view");
  vm.set("selected", Value(Record{{"award", Value(Record{{"id", 7}})}}));
  auto screen = open(control()({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "awards_view"}}),
      DBContext({{"item", bind("view.selected")}}),
      control()(
          {{"name", "cell"}, DBContext({{"item", bind("item.award")}, {"shown", bind("view")}})}),
  }));
  // In the cell, item is bound to item.award, where the inner item means the outer declaration;
  // otherwise the name would refer to itself. So item.id goes through view.selected and award to
  // 7.
  Control& cell = *screen->child("cell");
  std::vector<Value> seen;
  // watch returns the present value and does not call back for it, which is why seen holds only
  // the 8 written afterwards.
  EXPECT_EQ(rt.watch(cell, bind("item.id"), [&](const Value& v) { seen.push_back(v); }), Value(7));
  vm.set("selected.award.id", 8);
  rt.step(0);
  EXPECT_EQ(seen, std::vector<Value>{Value(8)});
  EXPECT_EQ(value(cell, "shown.selected.award.id"), Value(8));
}

TEST_F(Contexts, ValuesFromStateVariablesFollowTheHolder) {
  // A context value may take a state variable; without a holder declaring it, it reads absent.
  auto screen = open(control()({DBContext({{"tint", state_var("color")}})}));
  EXPECT_TRUE(value(*screen, "tint").is_absent());
}

// The boundaries that a prototype instance beneath a control may cross: a screen injected into
// a mountpoint, a repeater cell, a child-factory child.
enum class Boundary { Mountpoint, RepeaterCell, FactoryChild };

// The flag is applied to the "near" context only; the "far" one further out is exposed in both
// variants.
struct ExposureCase {
  Boundary boundary;
  bool exposed;
};

class Exposure : public BindingsRuntime, public ::testing::WithParamInterface<ExposureCase> {
 protected:
  // The instance beneath the root's holder, made by the boundary under test.
  Control& instance_beneath(Control& holder) {
    // A mountpoint is filled by the test itself, which instantiates the cell with the holder as
    // its parent and then adopts it. The other two boundaries have made their child by the time
    // the screen is open, so it is only fetched.
    switch (GetParam().boundary) {
      case Boundary::Mountpoint:
        return rt.adopt(holder, rt.instantiate(kCell, &holder, "Injected"));
      case Boundary::RepeaterCell:
      case Boundary::FactoryChild:
        break;
    }
    EXPECT_EQ(holder.children().size(), 1u) << dump(holder.decl().node);
    return *holder.children().front();
  }

  // Each variant must end with exactly one instance of kCell beneath the holder; the repeater gets
  // there through a list with a single element.
  Node holder() {
    switch (GetParam().boundary) {
      case Boundary::Mountpoint:
        return control()({{"name", "holder"}});
      case Boundary::RepeaterCell:
        return control()({{"name", "holder"},
                          DBContext({{"rows", Value(list(Value("only")))}}),
                          DBForEach({{"expression", expr("rows")}, {"prototype_key", kCell}})});
      case Boundary::FactoryChild:
        return control()(
            {{"name", "holder"},
             DBChildFactory({{"prototype_expression",
                              expr(std::string("prototype(\"") + std::string(kCell) + "\")")}})});
    }
    // Reached by none of the three Boundary values; it only gives the function a result on every
    // path.
    return control()();
  }
};

TEST_P(Exposure, ContextsCrossTheBoundaryOnlyWhenExposed) {
  const bool exposed = GetParam().exposed;
  auto screen = open(control()({
      DBContext({{"far", 1}, {"expose_to_children", true}}),
      control()(
          {{"name", "near"}, DBContext({{"hud", 2}, {"expose_to_children", exposed}}), holder()}),
  }));
  Control& beneath = instance_beneath(*screen->child("near")->child("holder"));
  ASSERT_TRUE(beneath.is_prototype_root());
  // Taken after the tree is built, so that only the reads below are counted. The hidden name must
  // be read once, since one report is expected.
  const std::size_t before = data.diagnostics().size();
  // "far" is looked up past "near", so an unexposed context on the way hides its own names but
  // does not end the search.
  EXPECT_EQ(value(beneath, "far"), Value(1)) << "exposed contexts cross any number of levels";
  if (exposed) {
    EXPECT_EQ(value(beneath, "hud"), Value(2));
  } else {
    EXPECT_TRUE(value(beneath, "hud").is_absent());
    EXPECT_EQ(diagnostics_with(before, "not exposed"), 1) << diagnostics_text();
  }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Exposure,
                         ::testing::Values(ExposureCase{Boundary::Mountpoint, true},
                                           ExposureCase{Boundary::Mountpoint, false},
                                           ExposureCase{Boundary::RepeaterCell, true},
                                           ExposureCase{Boundary::RepeaterCell, false},
                                           ExposureCase{Boundary::FactoryChild, true},
                                           ExposureCase{Boundary::FactoryChild, false}));

TEST_F(Contexts, WithinItsOwnInstanceACellSeesItsOwnValuesAndThePassedOnes) {
  // The rows context is not exposed, yet item and key reach the control inside the cell, because
  // the repeater passes them to the instance itself. The key is the position, counted from 0.
  auto screen =
      open(control()({DBContext({{"rows", Value(list(Value("a")))}}),
                      DBForEach({{"expression", expr("rows")}, {"prototype_key", kNestedCell}})}));
  ASSERT_EQ(screen->children().size(), 1u);
  Control& inner = *screen->children()[0]->child("inner");
  EXPECT_EQ(value(inner, "own"), Value("mine"));
  EXPECT_EQ(value(inner, "item"), Value("a"));
  EXPECT_EQ(value(inner, "key"), Value(0));
}

// A root that exposes its world contexts to what is injected beneath it, as the battle HUD root
// does for its layers.
TEST_F(Contexts, RootExposingWorldContextsReachesAnInstanceInjectedBeneathIt) {
  World& battle = data.world("BattleWorld");
  battle.single("HudConfigSingleComponent").set("show_controls", true);
  const EntityId me = battle.create_entity();
  battle.add_component(me, "PlayerComponent", Value(Record{{"hp_normalized", 0.5}}));
  battle.add_component(me, "SelfComponent");
  // This player lacks SelfComponent, so required_components leaves it out: player.length is 1 and
  // player[0] is the entity with 0.5.
  const EntityId other = battle.create_entity();
  battle.add_component(other, "PlayerComponent", Value(Record{{"hp_normalized", 0.9}}));
  // The DBContext here carries no values of its own. Its expose_to_children covers the hud and
  // player groups declared on the same control, and without it the injected layer could not read
  // them.
  auto root =
      open(control()({
               {"name", "hud_root"},
               DBComponentGroup({{"name", "hud"},
                                 {"component_type", "HudConfigSingleComponent"},
                                 {"world_name", "BattleWorld"}}),
               DBComponentGroup({{"name", "player"},
                                 {"component_type", "PlayerComponent"},
                                 {"world_name", "BattleWorld"},
                                 {"required_components", Value(list(Value("SelfComponent")))},
                                 {"numeric_indices", true}}),
               DBContext({{"expose_to_children", true}}),
               control()({{"name", "touchscreen_mountpoint"}}),
           }),
           "tests.hud_root", "HUD");
  Control& mount = *root->child("touchscreen_mountpoint");
  // The layer is instantiated with the mountpoint as parent and only then adopted; the reads start
  // one level further down, at its "inner" control.
  Control& layer = rt.adopt(mount, rt.instantiate(kNestedCell, &mount, "HUD"));
  Control& deep = *layer.child("inner");
  EXPECT_EQ(value(deep, "hud.show_controls"), Value(true));
  EXPECT_EQ(value(deep, "player[0].hp_normalized"), Value(0.5));
  EXPECT_EQ(value(deep, "player.length"), Value(1));
  std::vector<Value> seen;
  // A watch set inside the injected instance must also follow the world data behind the exposed
  // name, not just read it once.
  rt.watch(deep, bind("hud.show_controls"), [&](const Value& v) { seen.push_back(v); });
  battle.single("HudConfigSingleComponent").set("show_controls", false);
  rt.step(0);
  EXPECT_EQ(seen, std::vector<Value>{Value(false)});
}

TEST_F(Contexts, WorldContextsAreTheSingleComponentOrElseTheEntitiesCarryingTheType) {
  World& battle = data.world("BattleWorld");
  auto screen = open(control()({DBComponentGroup({{"name", "effects"},
                                                  {"component_type", "EffectInfoComponent"},
                                                  {"world_name", "BattleWorld"}})}));
  // With neither a single component nor an entity of this type, the group is an empty collection,
  // so its length is 0 and not absent.
  EXPECT_EQ(value(*screen, "effects.length"), Value(0));
  std::vector<Value> seen;
  rt.watch(*screen, bind("effects.length"), [&](const Value& v) { seen.push_back(v); });
  const EntityId e = battle.create_entity();
  battle.add_component(e, "EffectInfoComponent", Value(Record{{"start_time_ms", 5}}));
  rt.step(0);
  EXPECT_EQ(seen, std::vector<Value>{Value(1)});
  // Without numeric indices the entities are walked, not addressed by position.
  const std::size_t before = data.diagnostics().size();
  // The entity exists by now, so the absent result comes from addressing it by position, and the
  // single report says so.
  EXPECT_TRUE(value(*screen, "effects[0].start_time_ms").is_absent());
  EXPECT_EQ(diagnostics_with(before, "numeric indices"), 1) << diagnostics_text();
}

TEST_F(Contexts, FlowDataAndViewModelsAreBoundByTheirNames) {
  data.flow_data("GameOptionsModel").set("sound_on", true);
  data.view_model("dialog_close_view").set("state", "normal");
  // This model belongs to the flow state "ConfirmDialog" alone. The same tree opened under "Home"
  // finds no such model and falls back to the shared one.
  data.view_model(screen_view_model_name("ConfirmDialog", "dialog_close_view"))
      .set("state", "collapsed");
  const Node tree = control()({
      DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}}),
      DBJavaScriptContext({{"name", "dialog"}, {"model_name", "dialog_close_view"}}),
  });
  auto shared = open(tree, "tests.screen", "Home");
  auto own = open(tree, "tests.screen", "ConfirmDialog");
  EXPECT_EQ(value(*shared, "options.sound_on"), Value(true));
  EXPECT_EQ(value(*shared, "dialog.state"), Value("normal"));
  EXPECT_EQ(value(*own, "dialog.state"), Value("collapsed")) << "a flow state's own model wins";
}

TEST_F(Contexts, ExposedComponentReadsTheControlsOwnComponent) {
  data.view_model("marker_view").set("visible", true);
  // kind_root gives the control a ScreenTracker and DBExpose publishes it as "marker", so the
  // arrow reads its parent's component. left_snap is a literal, while on_screen is bound and must
  // follow the view model after a step.
  auto screen = open(control()({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "marker_view"}}),
      kind_root("ScreenTracker")({{"on_screen", bind("view.visible")}, {"left_snap", 0.25}}),
      DBExpose({{"name", "marker"}, {"component_type", "ScreenTracker"}}),
      control()({{"name", "arrow"}}),
  }));
  Control& arrow = *screen->child("arrow");
  EXPECT_EQ(value(arrow, "marker.left_snap"), Value(0.25));
  EXPECT_EQ(value(arrow, "marker.on_screen"), Value(true));
  data.view_model("marker_view").set("visible", false);
  rt.step(0);
  EXPECT_EQ(value(arrow, "marker.on_screen"), Value(false));

  // Counted before opening, because the missing component is reported while the tree is set up.
  // The count is checked before marker.on_screen is read, so nothing from that read can enter it.
  const std::size_t before = data.diagnostics().size();
  auto bare =
      open(control()({DBExpose({{"name", "marker"}, {"component_type", "ScreenTracker"}})}));
  EXPECT_EQ(diagnostics_with(before, "no component of type \"ScreenTracker\""), 1);
  EXPECT_TRUE(value(*bare, "marker.on_screen").is_absent());
}

}  // namespace
}  // namespace ui::test
