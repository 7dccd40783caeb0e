/*
 * Opens small control trees in a live client and checks where a control carrying MoveToLayer is
 * drawn. The layer is queried from both ends: layer_placement starts from the redirected control,
 * redirected_into from the layer that receives it. The redirect changes only the drawing place, so
 * controls are still looked up through the parents that declare them. Tests that change a bound vm
 * value step the client before they query again.
 */
#include "runtime/flow/layers.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/flow.hpp"
#include "client_ext/ui/stdlib/order.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LiveLayers = FlowTest;

// A root with a pop-up layer, a scroll-like body holding the redirected control, and a
// mountpoint for screens.
Node root_with(const Node& redirected) {
  // vm_in_scope lets bindings such as vm.on resolve in the tree below, and the holder's "screens"
  // is the mountpoint name that later inject calls use. The pop-up layer is a sibling of the body,
  // not an ancestor of the redirected control.
  return control()({{"name", "root"},
                    vm_in_scope(),
                    control()({{"name", "body"}, control()({{"name", "list"}, redirected})}),
                    flow_view_holder({{"name", "screens"}}),
                    control()({{"name", "popup_layer"}})});
}

Node tooltip(const Record& redirect) {
  // Callers pass only the switches under test, never a layer, so the merge meets no duplicate key.
  Record props{{"layer", "popup_layer"}};
  props.merge(redirect);
  return control()({{"name", "tooltip"}, MoveToLayer(props)});
}

// in_layer says whether a placement is expected at all. reset_clip_rect is compared only when
// there is one, so its value in the disabled rows has no effect.
struct SwitchCase {
  const char* label;
  Record redirect;
  bool in_layer;
  bool reset_clip_rect;
};

TEST_F(LiveLayers, TheRedirectIsOnUnlessSwitchedOffAndDropsClippingByDefault) {
  vm().set("on", true);
  vm().set("off", false);
  const std::vector<SwitchCase> cases = {
      {"no enabled", {}, true, true},
      {"enabled", {{"enabled", true}}, true, true},
      {"disabled", {{"enabled", false}}, false, false},
      {"bound on", {{"enabled", bind("vm.on")}}, true, true},
      {"bound off", {{"enabled", bind("vm.off")}}, false, false},
      {"keeps clipping", {{"reset_clip_rect", false}}, true, false},
  };
  for (const SwitchCase& tc : cases) {
    Control& root = client.open(root_with(tooltip(tc.redirect)), "tests.flow.root", "Home");
    const Control& tip = *root.child("body")->child("list")->child("tooltip");
    const auto placement = layer_placement(client.runtime(), tip);
    // A mismatch ends the whole test here, so later rows do not run.
    ASSERT_EQ(placement.has_value(), tc.in_layer) << tc.label;
    if (placement) {
      EXPECT_EQ(placement->layer, root.child("popup_layer")) << tc.label;
      EXPECT_EQ(placement->reset_clip_rect, tc.reset_clip_rect) << tc.label;
    }
    // The layer's own list has to agree with the placement: "bound on" gives one entry, "bound
    // off" gives none.
    EXPECT_EQ(redirected_into(client.runtime(), *root.child("popup_layer")).size(),
              tc.in_layer ? 1u : 0u)
        << tc.label;
    // Every row opens its tree with the same path and state, so the previous tree is closed first.
    client.close(root);
  }
}

TEST_F(LiveLayers, ABoundSwitchMovesTheControlInAndOut) {
  vm().set("popup", false);
  Control& root =
      client.open(root_with(tooltip({{"enabled", bind("vm.popup")}})), "tests.flow.root", "Home");
  const Control& tip = *root.child("body")->child("list")->child("tooltip");
  EXPECT_FALSE(layer_placement(client.runtime(), tip));
  vm().set("popup", true);
  // The step comes between the change and the query, so what is tested is the value as of the next
  // step, not an immediate effect.
  client.step(0.016);
  EXPECT_TRUE(layer_placement(client.runtime(), tip));
  // It stays where it was declared.
  EXPECT_EQ(tip.parent()->name(), "list");
}

// A pop-up whose own state holder says whether it is raised.
TEST_F(LiveLayers, AStateVariableSwitchesTheRedirect) {
  vm().set("state", "closed");
  // The switch passes through two lookups: vm.state picks an entry of the StateList, and state_var
  // reads raised from that entry. With "closed", raised is false and there is no placement; with
  // "open" it is true and the control moves to the layer.
  Control& root =
      client.open(root_with(control()({
                      {"name", "tooltip"},
                      StateHolder({{"state", bind("vm.state")},
                                   StateList({{"closed", StateEntry({{"raised", false}})},
                                              {"open", StateEntry({{"raised", true}})}})}),
                      MoveToLayer({{"layer", "popup_layer"}, {"enabled", state_var("raised")}}),
                  })),
                  "tests.flow.root", "Home");
  const Control& tip = *root.child("body")->child("list")->child("tooltip");
  EXPECT_FALSE(layer_placement(client.runtime(), tip));
  vm().set("state", "open");
  client.step(0.016);
  EXPECT_TRUE(layer_placement(client.runtime(), tip));
  vm().set("state", "closed");
  client.step(0.016);
  EXPECT_FALSE(layer_placement(client.runtime(), tip));
}

TEST_F(LiveLayers, AMissingLayerDrawsInPlaceAndSaysSoOnce) {
  Control& root = client.open(
      control()({{"name", "root"},
                 control()({{"name", "x"}, MoveToLayer({{"layer", "particles_layer"}})})}),
      "tests.flow.root", "Home");
  const Control& x = *root.child("x");
  EXPECT_FALSE(layer_placement(client.runtime(), x));
  // The second query must again find nothing but add no diagnostic, which is why the count below
  // is 1 after two calls.
  EXPECT_FALSE(layer_placement(client.runtime(), x));
  EXPECT_EQ(diagnostics_mentioning("particles_layer"), 1u);
}

TEST_F(LiveLayers, TheNearestLayerOfTheNameWinsThenTheRoots) {
  Control& root =
      client.open(root_with(control()({{"name", "unused"}})), "tests.flow.root", "Home");
  // A screen with a layer of its own, and one without: both injected under the root.
  Control& own = client.inject(control()({{"name", "shop"},
                                          control()({{"name", "cell"}, tooltip({})}),
                                          control()({{"name", "popup_layer"}})}),
                               "tests.flow.shop", "screens", "Shop");
  // The bag has no popup_layer among its own controls, so the search has to go on past the screen
  // to the root. The shop's tooltip stops at the shop's layer, although the root has one of the
  // same name.
  Control& bare =
      client.inject(control()({{"name", "bag"}, tooltip({})}), "tests.flow.bag", "screens", "Bag");

  const auto in_own = layer_placement(client.runtime(), *own.child("cell")->child("tooltip"));
  ASSERT_TRUE(in_own);
  EXPECT_EQ(in_own->layer, own.child("popup_layer"));
  const auto in_root = layer_placement(client.runtime(), *bare.child("tooltip"));
  ASSERT_TRUE(in_root);
  EXPECT_EQ(in_root->layer, root.child("popup_layer"));
}

TEST_F(LiveLayers, ARedirectedControlGoesOutOfItsLayersListWithItsScreen) {
  Control& root =
      client.open(root_with(control()({{"name", "unused"}})), "tests.flow.root", "Home");
  // The control in the root's list has no redirect, so the bag's tooltip is the only entry the
  // layer can have.
  Control& bag =
      client.inject(control()({{"name", "bag"}, tooltip({})}), "tests.flow.bag", "screens", "Bag");
  const Control& layer = *root.child("popup_layer");
  EXPECT_EQ(redirected_into(client.runtime(), layer),
            std::vector<const Control*>{bag.child("tooltip")});
  client.close(bag);
  // The bag and its tooltip must not be used after the close; only the layer, which belongs to the
  // root, is still queried.
  EXPECT_TRUE(redirected_into(client.runtime(), layer).empty());
}

}  // namespace
}  // namespace ui::testing
