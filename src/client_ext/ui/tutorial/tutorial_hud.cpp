/*
 * Builds the tutorial's backdrop and hint texts as node trees that share one three-state holder.
 * `state_of` picks the caller's state or the default binding, `TutorialHudState` turns it into the
 * variables `tutorial_hud_visible`, `tutorial_hud_color` and `tutorial_hud_sprite`, and the parts
 * read them back through `state_var`. The four hint variants hand one private builder different
 * anchors, and `hud_hint` hangs the centre variant over a control. `battle_hint_state_rule` builds
 * no node: it returns binding text that a caller can bind and pass as `state`.
 */
#include "client_ext/ui/tutorial/tutorial_hud.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// Each hidden colour differs from its active partner (white for the root) in alpha alone, so going
// from one to the other changes opacity and not hue.
constexpr Color kRootHidden(1.0, 1.0, 1.0, 0.0);
constexpr Color kHintActive(1.0, 0.87, 0.0, 1.0);
constexpr Color kHintHidden(1.0, 0.87, 0.0, 0.0);
constexpr double kHintSize = 18;

Value default_state() {
  return bind(std::string(TUTORIAL_HUD_DEFAULT_STATE));
}

// A literal false counts as given: only absence takes the default state.
Value state_of(const Checker& check) {
  // The flag is accepted beside the three names so that a literal false passes the check and
  // reaches the presence test below instead of being treated as a wrong type.
  const Value& state =
      check.when_present("state", one_of({"disabled", "hidden", "active"}).or_live() | flag());
  return present(state) ? state : default_state();
}

// The states that the root and the hints share. `picture` is set only where one is given; in
// "disabled" the picture is the empty asset path, so nothing is drawn.
Node TutorialHudState(const Value& state, Color active, Color hidden, const Value& picture = {}) {
  // Transitions exist only between "hidden" and "active", so a change into or out of "disabled"
  // has no animation here. The hints leave `picture` empty because they never read
  // `tutorial_hud_sprite`; the backdrop in turn reads the colour and the sprite but not
  // `tutorial_hud_visible`.
  return StateHolder({
      {"state", state},
      StateList({
          {"disabled", StateEntry({{"tutorial_hud_visible", false},
                                   {"tutorial_hud_color", hidden},
                                   {"tutorial_hud_sprite", ""}})},
          {"hidden", StateEntry({{"tutorial_hud_visible", false},
                                 {"tutorial_hud_color", hidden},
                                 {"tutorial_hud_sprite", picture}})},
          {"active", StateEntry({{"tutorial_hud_visible", true},
                                 {"tutorial_hud_color", active},
                                 {"tutorial_hud_sprite", picture}})},
          StateTransition(
              {{"from", "hidden"}, {"to", "active"}, {"animation", HUD_APPEAR_ANIMATION}}),
          StateTransition(
              {{"from", "active"}, {"to", "hidden"}, {"animation", HUD_DISAPPEAR_ANIMATION}}),
      }),
  });
}

// The hint text, placed by `anchors` in the caller's holder.
Node hud_hint_text(std::string_view builder, const Record& props, const Site& site,
                   const Record& anchors) {
  // The checker gets the name and call site of the public variant, not of this shared helper, so
  // the caller's own function is the one it knows about.
  const Checker check(builder, props, site);
  const Value& hint = check.when_present("text", text_or_key() | flag());
  const Value& width = check.when_holds("width", number().or_live());
  const Value& hfill = check.when_holds("hfill", number().or_live());
  const Value size = or_default(check.when_holds("size", number().or_live()), kHintSize);
  // Checked here but its value is dropped: the variants have already put the offset into
  // `anchors`. The centre variant ignores it, yet still receives one when `hud_hint` passes its
  // own props on.
  check.when_holds("offset", number().or_live());
  // `width` wins over `hfill`: width 200 with hfill 1 gives a box 200 points wide, hfill alone
  // gives a share of the parent, and neither gives the text's own size. In the first two cases the
  // height still follows the content.
  const Value box = holds(width)   ? Value(Size({{"hfixed", width}, {"vcontent", 1}}))
                    : holds(hfill) ? Value(Size({{"hfill", hfill}, {"vcontent", 1}}))
                                   : Value(Size({{"content", 1}}));
  // The hint goes into the scope as `text` first, because both the autotest tag and the drawn text
  // bind to that name. A translated literal and a live binding therefore take the same path.
  return control()({
      {"name", "hint_text"},
      DBContext({{"text", present(hint) ? hint : Value("")}}),
      AutotestTag(bind("text")),
      TutorialHudState(state_of(check), kHintActive, kHintHidden),
      box,
      Anchor(anchors),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Colorize({{"color", state_var("tutorial_hud_color")}}),
      Visibility({{"visible", state_var("tutorial_hud_visible")}}),
      Text({{"text", bind("text")},
            {"font", font_spec(FACE_SET_BATTLE, size)},
            {"material_path", MATERIALS.TEXTURE}}),
  });
}

// Reads the raw prop: the calls below evaluate this as an argument, before `hud_hint_text` has
// checked the offset, so do no arithmetic on it here.
Value offset_of(const Record& props) {
  return or_default(props["offset"], 0);
}

}  // namespace

Node tutorial_hud_root(const Record& props, const Site& site) {
  TraceScope frame(site);
  // `state` is the one prop read here. The default state also needs `battle` in scope from
  // outside, while `tutorial` comes from the `tutorial_root` that carries the state holder.
  const Checker check("tutorial_hud_root", props, site);
  // The backdrop's tint would fade the whole HUD with it if the root carried it, so a control of
  // its own, beneath everything the caller adds, draws it.
  return tutorial_root({}, site)({
      TutorialHudState(state_of(check), COLOR.WHITE, kRootHidden, Value(TUTORIAL_HUD_PICTURE)),
      control()({
          {"name", "tutorial_hud_backdrop"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
          TextureRect({{"sprite", state_var("tutorial_hud_sprite")},
                       {"atlas", BATTLE_ATLAS},
                       {"draw_mode", DrawMode.STRETCH_BOTH},
                       {"color", state_var("tutorial_hud_color")}}),
      }),
  });
}

Node hud_hint_text_center(const Record& props, const Site& site) {
  TraceScope frame(site);
  return hud_hint_text("hud_hint_text_center", props, site, {{"hcenter", 0}});
}

// Pinning the right edge makes a longer text grow leftwards, away from the control it stands
// beside; the right variant mirrors this by pinning the left edge.
Node hud_hint_text_left(const Record& props, const Site& site) {
  TraceScope frame(site);
  return hud_hint_text("hud_hint_text_left", props, site,
                       {{"vcenter", 0}, {"right", offset_of(props)}});
}

Node hud_hint_text_right(const Record& props, const Site& site) {
  TraceScope frame(site);
  return hud_hint_text("hud_hint_text_right", props, site,
                       {{"vcenter", 0}, {"left", offset_of(props)}});
}

// With the bottom edge pinned, a hint that wraps to more lines grows upwards.
Node hud_hint_text_bottom(const Record& props, const Site& site) {
  TraceScope frame(site);
  return hud_hint_text("hud_hint_text_bottom", props, site,
                       {{"hcenter", 0}, {"bottom", offset_of(props)}});
}

Node hud_hint(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The holder takes no room: the hint hangs over the wrapped control's top edge.
  const auto holder = [&] {
    // The holder is 0 points high, so its bottom edge is also the top of what follows in the
    // column. An offset of 10 thus puts the hint's bottom edge 10 points above the control. The
    // offset is applied to this box; the centred text inside does not use it.
    return control()({
        Size({{"hfill", 1}, {"vfixed", 0}}),
        kind_root("DebugMarker")({{"recursive", true}, {"weight", 1}}),
        control()({
            AutotestTag("tutorial_hud"),
            Size({{"max_child", 1}}),
            Anchor({{"hcenter", 0}, {"bottom", offset_of(props)}}),
            hud_hint_text_center(props, site),
        }),
    });
  };
  // The holder must come before the caller's control in the column, or it would hang at the
  // control's bottom edge. It is built only when a text is present, so without one the other hint
  // props are not checked either.
  return vbox()({
      {"name", "hud_hint"},
      present(props["text"]) ? Value(holder()) : Value(),
  });
}

std::string battle_hint_state_rule(std::string_view control) {
  const bool fine =
      !control.empty() && control.find_first_not_of(
                              "abcdefghijklmnopqrstuvwxyz"
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
  // The name is spliced unquoted into binding text, so anything beyond these characters could
  // change the rule's meaning. Emptiness is tested separately because the character search finds
  // nothing wrong in an empty name.
  if (!fine)
    throw std::invalid_argument("a battle control name is letters, digits and underscores, got \"" +
                                std::string(control) + "\"");
  // For "jump" the inner test reads `battle_tutorial.hints.jump`. The inner if is parenthesised so
  // that its else stays apart from the outer one; the default rule, an if chain itself, can follow
  // bare because it comes last.
  return "if battle_tutorial.is_tutorial_battle then (if battle_tutorial.hints." +
         std::string(control) + " then \"active\" else \"hidden\") else " +
         std::string(TUTORIAL_HUD_DEFAULT_STATE);
}

}  // namespace ui
