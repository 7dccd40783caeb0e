/*
 * Checks two ability widgets in a HUD host: the button gauge with its state looks, ready effect,
 * charge ring and time-out badge, and the card's ring with its optional second ring. Gauges writes
 * the view model, opens the host, injects the fixture and runs a frame. A test then changes single
 * fields through set() and reads control states, state variables, rectangles or a freshly built
 * draw list. The injected gauges share one view model, so a single field can change several of
 * them at once.
 */
#include "client_ext/ui/shared/ability_progress.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/effects/particles.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"
#include "tests/fixtures/ability_gauges.hpp"
#include "tests/fixtures/hud_host.hpp"

namespace ui {
namespace {

namespace ap = shared::ability_progress;
using shared_test::states;

// The gauges injected into the HUD host's touch-control mountpoint, on `ability_view`.
class Gauges {
 public:
  explicit Gauges(const Record& view) {
    for (const auto& [k, v] : view.named()) s.set("view_models.ability_view." + k, v);
    s.open(fixtures::kHudHost, "Battle");
    s.inject(fixtures::kAbilityGauges, "touchscreen_mountpoint");
    s.frame(1);
    s.take_output();
  }
  void set(std::string_view field, const Value& v) {
    s.set("view_models.ability_view." + std::string(field), v);
    s.frame(0.1);
  }
  Value var(std::string_view query, std::string_view name) {
    return s.runtime().eval(s.get(query), state_var(std::string(name)));
  }
  std::optional<layout::Rect> rect(std::string_view query) {
    return input::input(s.runtime()).screen_rect(s.get(query));
  }
  draw::DrawList draw() {
    // The list is built anew on each call, so one taken before set() does not show the change. Its
    // items point back to their controls, which lets the tests climb from an item to its parents.
    Control& host = *s.screens().front();
    const draw::EngineGeometry geo(*s.scene().engine_of(host));
    return draw::build_draw_list(s.runtime(), host, geo);
  }
  // The drawn items of the control at `query`, in paint order.
  std::vector<draw::DrawItem> items_of(std::string_view query) {
    return shared_test::items_of(draw(), s.get(query));
  }
  Session s;
};

// One row of the look table: `member` goes into the view model, `state` is the single name the
// gauge must report, `color` is the icon's, `playing` tells whether the ready effect runs and
// `shaded` whether the shade is visible.
struct StateCase {
  Value member;
  std::string state;
  Color color;
  bool playing;
  bool shaded;
};

TEST(AbilityHud, EachButtonStateHasItsLook) {
  const StateCase cases[] = {
      {AbilityButtonState.NOT_READY, "not_ready", Color(0, 0, 0, 0.5), false, false},
      {AbilityButtonState.READY_TO_USE, "ready_to_use", Color(0.22, 0.22, 0.22, 1), true, false},
      {AbilityButtonState.READY_TO_USE_AUTO_CAST, "ready_to_use_auto_cast", Color(0, 0, 0, 0.25),
       false, false},
      {AbilityButtonState.IN_CAST, "in_cast", Color(0, 0, 0, 0.5), false, false},
      {AbilityButtonState.IN_USE, "in_use", Color(0, 0, 0, 0.25), false, true},
  };
  for (const StateCase& c : cases) {
    Gauges g(Record{{"state", c.member}});
    EXPECT_EQ(states(g.s, "gauge"), "[\"" + c.state + "\"]") << c.state;
    EXPECT_EQ(g.var("gauge/icon", "color"), Value(c.color)) << c.state;
    EXPECT_EQ(effects::particle_status(g.s.get("gauge/effect"))->playing, c.playing) << c.state;
    EXPECT_EQ(g.s.get("gauge/shade").visible(), c.shaded) << c.state;
  }
}

TEST(AbilityHud, AValueOutsideTheFiveLeavesTheStateNameEmpty) {
  for (const Value& odd : {Value(BattleState.BATTLE), Value(7), Value("ready")}) {
    // From the start, and after a state with a look of its own.
    for (const Value& first : {odd, Value(AbilityButtonState.IN_USE)}) {
      Gauges g(Record{{"state", first}});
      // When `first` is already odd this writes the same value again. When it is IN_USE, the shade
      // was showing and the icon had a colour, and both have to go.
      g.set("state", odd);
      EXPECT_EQ(states(g.s, "gauge"), R"([""])");
      EXPECT_FALSE(effects::particle_status(g.s.get("gauge/effect"))->playing);
      EXPECT_FALSE(g.s.get("gauge/shade").visible());
      EXPECT_FALSE(present(g.var("gauge/icon", "color")));
    }
  }
}

TEST(AbilityHud, WithoutAStateTheGaugeIsReadyToUse) {
  Session s;
  // The screen is built straight from hud() without props, so no binding supplies a state and the
  // default applies.
  s.client().open(control()({{"name", "screen"}, Size({{"fill", 1}}), ap::hud()}),
                  "tests.ability.default", "Battle");
  s.frame(0.1);
  EXPECT_EQ(states(s, "ability_progress"), R"(["ready_to_use"])");
}

TEST(AbilityHud, TheEffectPlaysInTheParticleLayerSizedByTheGauge) {
  Gauges g(Record{{"state", AbilityButtonState.READY_TO_USE}});
  EXPECT_EQ(g.s.describe(g.s.get("gauge/effect")).get("layer"), Value("particles_layer"));
  const draw::DrawList list = g.draw();
  std::vector<const draw::DrawItem*> effects;
  // Ends as the index of the last item, particles aside, that is drawn by the gauge or a control
  // beneath it; the loop climbs each item's parents to find out.
  std::size_t last_of_gauge = 0;
  const Control* gauge = &g.s.get("gauge");
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (list.items[i].kind == draw::ItemKind::Particles) effects.push_back(&list.items[i]);
    for (const Control* c = list.items[i].control; c; c = c->parent())
      if (c == gauge && list.items[i].kind != draw::ItemKind::Particles) last_of_gauge = i;
  }
  // Both gauges are ready; each effect lies above everything the gauges draw.
  ASSERT_EQ(effects.size(), 2u) << draw::describe(list);
  const draw::DrawItem& effect = *effects.front();
  EXPECT_EQ(effect.sprite->path, ap::READY_EFFECT);
  EXPECT_EQ(effect.size_name, ap::EFFECT_SIZE_NAME);
  EXPECT_EQ(effect.rect, *g.rect("gauge"));
  EXPECT_EQ(effect.rect.w, 120);
  // The pointer difference is the item's index in the list. Items are in paint order, so a higher
  // index means the effect is painted over the gauge.
  EXPECT_GT(&effect - list.items.data(), static_cast<std::ptrdiff_t>(last_of_gauge));
  EXPECT_TRUE(effects::particle_status(g.s.get("gauge/effect"))->stop_at_once);

  // Any other state finishes it at once: nothing is left to draw.
  g.set("state", Value(AbilityButtonState.IN_CAST));
  // Both gauges follow the same state, so no particle item may remain anywhere in the list.
  for (const draw::DrawItem& item : g.draw().items)
    EXPECT_NE(item.kind, draw::ItemKind::Particles) << draw::describe(item);
  g.set("state", Value(AbilityButtonState.READY_TO_USE));
  // The first start came with opening and the second with the return to ready.
  EXPECT_EQ(effects::particle_status(g.s.get("gauge/effect"))->starts, 2);
}

TEST(AbilityHud, TheChargeRingShrinksTheFill) {
  Gauges g(Record{{"show_charge", false}, {"charge", 0.25}, {"fill", 0.5}});
  EXPECT_FALSE(g.s.get("gauge/progress_bg").visible());
  EXPECT_FALSE(g.s.get("gauge/progress").visible());
  // Without the charge ring the fill takes the gauge's whole width of 120. With the ring it takes
  // 0.65 of that, which is 78, around the same centre.
  EXPECT_EQ(g.rect("gauge/ready_fill")->w, 120);

  g.set("show_charge", true);
  EXPECT_TRUE(g.s.get("gauge/progress_bg").visible());
  EXPECT_TRUE(g.s.get("gauge/progress").visible());
  const layout::Rect fill = *g.rect("gauge/ready_fill"), gauge = *g.rect("gauge");
  EXPECT_DOUBLE_EQ(fill.w, 0.65 * 120);
  EXPECT_DOUBLE_EQ(fill.x + fill.w / 2, gauge.x + gauge.w / 2);

  // The charge ring turns one way from the top, the yellow fill the other.
  const std::vector<draw::DrawItem> ring = g.items_of("gauge/progress");
  ASSERT_EQ(ring.size(), 1u);
  // Angles are in radians, with the top at minus a quarter turn. A charge of 0.25 gives a sweep of
  // a quarter turn and a fill of 0.5 gives minus half a turn, the sign carrying the direction.
  EXPECT_DOUBLE_EQ(ring[0].radial.start, -std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(ring[0].radial.sweep, 0.25 * 2 * std::numbers::pi);
  EXPECT_EQ(ring[0].sprite->path, ap::CHARGE_RING_SPRITE);
  const std::vector<draw::DrawItem> yellow = g.items_of("gauge/ready_fill");
  ASSERT_EQ(yellow.size(), 1u);
  EXPECT_DOUBLE_EQ(yellow[0].radial.sweep, -0.5 * 2 * std::numbers::pi);
  EXPECT_EQ(yellow[0].color, Color::rgba(0xFFE03FEE));
}

TEST(AbilityHud, TheTimeOutBadgeShowsWhileItHasText) {
  Gauges g(Record{{"timeout", ""}});
  Control& badge = *g.s.get("gauge/icon/ability_progress").parent();
  EXPECT_EQ(badge.name(), "icon");
  EXPECT_FALSE(badge.visible());
  g.set("timeout", Value("5"));
  ASSERT_TRUE(badge.visible());
  EXPECT_EQ(shared_test::shown_text(g.s, "gauge/icon/ability_progress"), Value("5"));
  const layout::Rect text = *g.rect("gauge/icon/ability_progress");
  const layout::Rect box = *input::input(g.s.runtime()).screen_rect(badge);
  EXPECT_DOUBLE_EQ(box.w, text.w + 50);
  EXPECT_DOUBLE_EQ(box.h, text.h + 50);
  // An absent value has to hide the badge just as the empty string did at the start.
  g.set("timeout", Value());
  EXPECT_FALSE(badge.visible());
}

TEST(AbilityHud, TheDarkSquareGoesOnlyWithBackgroundFalse) {
  Gauges g(Record{});
  EXPECT_NE(g.s.find("gauge/bg"), nullptr);
  EXPECT_EQ(g.s.find("bare_gauge/bg"), nullptr);
  EXPECT_EQ(g.rect("bare_gauge")->w, 80);
  // In "in_use" the shade covers the centre and the thumbnail darkens.
  g.set("state", Value(AbilityButtonState.IN_USE));
  // The share is the same 0.65 that the fill takes beside a charge ring: 52 of the bare gauge's
  // 80.
  EXPECT_DOUBLE_EQ(g.rect("bare_gauge/shade")->w, 0.65 * 80);
}

TEST(AbilityCard, TheSecondRingExistsWhenExtraProgressIsGivenAtAll) {
  // `extra` is 0 here, so what counts is that a value is given, not that it is above zero.
  Gauges g(Record{{"progress", 0.5}, {"extra", 0}});
  EXPECT_NE(g.s.find("card_ring/extra_progress"), nullptr);
  EXPECT_EQ(g.s.find("plain_ring/extra_progress"), nullptr);
}

TEST(AbilityCard, TheRingsShowTheChargeAndItsExtra) {
  Gauges g(Record{{"progress", 0.5}, {"extra", 0.2}});
  // Gives the first item's sweep in whole turns. A control that draws nothing yields -1, which
  // matches no expected share, so the check fails without reading an empty vector.
  const auto sweep = [&](std::string_view query) {
    const std::vector<draw::DrawItem> items = g.items_of(query);
    return items.empty() ? -1.0 : items.front().radial.sweep / (2 * std::numbers::pi);
  };
  EXPECT_DOUBLE_EQ(sweep("card_ring/progress"), 0.5);
  // The yellow ring reaches to 0.7 over its grey disc; the light grey one covers up to 0.5.
  const Control& extra = g.s.get("card_ring/extra_progress");
  std::vector<draw::DrawItem> under;
  for (const draw::DrawItem& item : g.draw().items)
    for (const Control* c = item.control; c; c = c->parent())
      if (c == &extra) under.push_back(item);
  ASSERT_EQ(under.size(), 2u);
  EXPECT_TRUE(under[0].radial.full_disc);
  EXPECT_EQ(under[0].color, Color(0.42, 0.42, 0.42, 1));
  // The arc runs to progress plus extra, 0.5 + 0.2 = 0.7. With the first 0.5 covered by the light
  // grey ring, 0.2 of a turn stays yellow.
  EXPECT_DOUBLE_EQ(under[1].radial.sweep / (2 * std::numbers::pi), 0.7);
  EXPECT_EQ(under[1].color, Color(0.95, 0.89, 0.29, 1));
  EXPECT_EQ(states(g.s, "card_ring"), R"(["in_progress"])");
  EXPECT_EQ(g.var("card_ring", "thumbnail"), Value(ap::PROGRESS_FRAME_SPRITE));
  // The frame is its sprite's own size; the rings fill 0.61 of it.
  EXPECT_EQ(g.rect("card_ring")->w, 64);
  EXPECT_DOUBLE_EQ(g.rect("card_ring/extra_progress")->w, 0.61 * 64);

  // `extra` stays at 0.2, so it is progress reaching 1 that turns the ring to "done" and swaps its
  // frame sprite.
  g.set("progress", Value(1));
  EXPECT_EQ(states(g.s, "card_ring"), R"(["done"])");
  EXPECT_EQ(g.var("card_ring", "thumbnail"), Value(ap::FULL_FRAME_SPRITE));
}

TEST(AbilityProgress, PropsOfTheWrongKindStopTheLoad) {
  // The calls sit inside lambdas so that the refusal happens within the helper, which is given the
  // builder's and the prop's names to look for. A string is refused as `state`, and a bare number
  // as `size`.
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return ap::hud({{"state", "ready"}});
      },
      {"ability_progress.hud", "`state`"}));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return ap::ui({{"size", 64}});
      },
      {"ability_progress.ui", "`size`"}));
}

}  // namespace
}  // namespace ui
