/*
 * Assembles the battle HUD as one tree on top of the tutorial HUD root. Input takes two steps: a
 * shortcut raises a local event, and an emitter listening for that event's name sends the flow
 * event. World contexts are bound on the root, so the visibility conditions, the layout lookups
 * and the child widgets can read them by name. Most children are built by their own modules, and a
 * second call on the returned node adds the condition under which this HUD shows them. The order
 * of the children is also the drawing order.
 */
#include "client_ext/ui/battle/hud.hpp"

#include <string>

#include "client_ext/ui/battle/achievement_notifications/overlay.hpp"
#include "client_ext/ui/battle/aim/aim.hpp"
#include "client_ext/ui/battle/aim/scope_overlay.hpp"
#include "client_ext/ui/battle/avatar_markers/overlay.hpp"
#include "client_ext/ui/battle/bomb/action_progress_overlay.hpp"
#include "client_ext/ui/battle/bomb/markers_overlay.hpp"
#include "client_ext/ui/battle/bomb/notifications_overlay.hpp"
#include "client_ext/ui/battle/capture_point_markers/overlay.hpp"
#include "client_ext/ui/battle/damage_notifications/overlay.hpp"
#include "client_ext/ui/battle/effects/panel.hpp"
#include "client_ext/ui/battle/feed/panel.hpp"
#include "client_ext/ui/battle/follow_cam/panel.hpp"
#include "client_ext/ui/battle/grenade_markers/overlay.hpp"
#include "client_ext/ui/battle/hud_button_base.hpp"
#include "client_ext/ui/battle/info/panel.hpp"
#include "client_ext/ui/battle/kill_notifications/overlay.hpp"
#include "client_ext/ui/battle/kills_score/overlay.hpp"
#include "client_ext/ui/battle/kills_score/panel.hpp"
#include "client_ext/ui/battle/network_status_indicator.hpp"
#include "client_ext/ui/battle/ping_markers/overlay.hpp"
#include "client_ext/ui/battle/service_button.hpp"
#include "client_ext/ui/battle/team_lead/notification_overlay.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_hud.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle {

namespace {

// For things that belong to the battle view itself: they appear after the first pick even when the
// controls are hidden.
constexpr std::string_view FIRST_PICK = "battle.player_first_pick";
// For the controls and what goes with them: hiding the controls removes these but leaves the
// markers and damage numbers, which test the pick alone.
constexpr std::string_view CONTROLS_AND_FIRST_PICK =
    "hud.show_controls && battle.player_first_pick";

// The tutorial battle teaches by its own means, and the flow may switch the intro's teaching off:
// neither shows the backdrop.
std::string tutorial_hud_state() {
  // The tutorial battle is tested first, so it gives "disabled" whatever the default state would
  // say. The default is pasted in as expression text after `else`, so that constant has to remain
  // a valid expression, not a bare state name.
  return "if battle_tutorial.is_tutorial_battle then \"disabled\" else " +
         std::string(TUTORIAL_HUD_DEFAULT_STATE);
}

// Added to an overlay through a further call, this hides the whole overlay with its children, so
// the overlays need not know about picks or controls.
Node visible_while(std::string_view expression) {
  return Visibility({{"visible", bind(std::string(expression))}});
}

// `on_press` and `on_release` are names of local events, not flow events; each needs an `event`
// with the same trigger text to reach the flow.
Node shortcut(EnumValue key, std::string_view on_press, std::string_view on_release = {}) {
  Record fields{{"key", key}, {"on_press", on_press}};
  // Without a release name the field is left out altogether instead of being set to an empty event
  // name. Of the shortcuts below only Tab passes one, because the statistics stay open just while
  // the key is held.
  if (!on_release.empty()) fields.set("on_release", on_release);
  return kind_root("KeyboardShortcut")(fields);
}

// Several shortcuts may share one trigger: Escape and Back both raise "OnBackEvent", so a single
// emitter turns either into "battle.service".
Node event(std::string_view trigger, std::string_view name) {
  return EmitFlowEvent({{"trigger", trigger}, {"name", name}});
}

Node mountpoint(std::string_view name) {
  // The name is given twice: once to the holder, as the name flow views are injected under, and
  // once as the control's own name. APPEND adds an injected view beside those already there
  // instead of replacing them.
  return flow_view_holder({{"name", name}, {"inject_mode", FlowViewInjectMode.APPEND}})({
      {"name", name},
  });
}

// Returns a node that is still open to additions, so each group adds its name and children in a
// further call. Full-screen layers such as "particles_layer" use the plain anchor instead and
// reach under notches and rounded corners.
Node fills_safe_area() {
  return control()({Anchor({{"fill", 0}}), SafeAreaAnchor({{"all", true}})});
}

}  // namespace

Node hud() {
  // Names given to `world_context` are the words the binding texts use: renaming "battle" here
  // breaks `battle.player_first_pick` and `battle.respawn_allowed`, and the compiler cannot
  // notice, as they are only strings. The root's visibility applies on top of every child's own,
  // so groups without a condition, such as "info", still vanish with the HUD state. When adding a
  // child, choose its place by what it must cover: the pop-up mountpoint comes after the aim and
  // the score holder but before the feed and info panels. `hud_button_base` is passed as a
  // function, not as a built button, so the service button can call it with its own props.
  return tutorial_hud_root({{"state", bind(tutorial_hud_state())}})({
      {"name", "hud"},
      Focus({{"auto_focus", true}}),
      InputForwarder({{"world", "BattleWorld"}, {"default", true}}),
      kind_root("PointerInput")({}),
      kind_root("KeyboardInput")({}),
      shortcut(KeyCode.ESCAPE, "OnBackEvent"),
      shortcut(KeyCode.BACK, "OnBackEvent"),
      shortcut(KeyCode.TAB, "OnStatsShowEvent", "OnStatsCloseEvent"),
      shortcut(KeyCode.KP_PLUS, "inc_size"),
      shortcut(KeyCode.KP_MINUS, "dec_size"),
      event("OnBackEvent", "battle.service"),
      event("OnStatsShowEvent", "battle.show_stat"),
      event("OnStatsCloseEvent", "battle.hide_stat"),
      event("inc_size", "inc_size"),
      event("dec_size", "dec_size"),
      world_context("battle", "BattleStateInfoSingleComponent"),
      world_context("battle_tutorial", "BattleTutorialUISingleComponent"),
      world_context("hud", "HudConfigSingleComponent"),
      world_context("flow", "FlowSingleComponent", "Flow"),
      world_context("follow_cam", "FollowCamInfoSingleComponent"),
      world_context("voice_chat", "VoiceChatSingleComponent", "Flow"),
      DBContext({{"expose_to_children", true}}),
      visible_while("truthy(flow.active_states.HUD)"),

      aim::scope_overlay(),
      avatar_markers::overlay()({visible_while(FIRST_PICK)}),
      ping_markers::overlay()({visible_while(FIRST_PICK)}),
      grenade_markers::overlay()({visible_while(FIRST_PICK)}),
      bomb::markers_overlay()({visible_while(FIRST_PICK)}),
      mountpoint("touchscreen_mountpoint")({
          Anchor({{"fill", 0}}),
          SafeAreaAnchor({{"all", true}}),
          visible_while(CONTROLS_AND_FIRST_PICK),
      }),
      damage_notifications::overlay()({visible_while(FIRST_PICK)}),
      aim::aim()({visible_while(CONTROLS_AND_FIRST_PICK)}),
      achievement_notifications::overlay()({visible_while(CONTROLS_AND_FIRST_PICK)}),
      control()({
          {"name", "score_overlay_holder"},
          Size({{"fill", 1}}),
          DBChildFactory({{"prototype_expression",
                           expr("if battle.respawn_allowed then prototype(\"" +
                                std::string(kills_score::OVERLAY_KEY) + "\") else prototype(\"" +
                                std::string(kill_notifications::OVERLAY_KEY) + "\")")}}),
      }),
      fills_safe_area()({
          {"name", "safe_area_group"},
          network_status_indicator(),
          kills_score::panel(),
          effects::panel()({visible_while(CONTROLS_AND_FIRST_PICK)}),
      }),
      bomb::notifications_overlay(),
      mountpoint("hud_popup_mountpoint")({
          Size({{"fill", 1}}),
          AutotestTag("choose_prime_screen"),
      }),
      fills_safe_area()({
          {"name", "info"},
          feed::panel(),
          info::panel(),
          bomb::action_progress_overlay(),
      }),
      fills_safe_area()({
          {"name", "follow_cam_group"},
          visible_while("follow_cam.active"),
          service_button(&hud_button_base),
          follow_cam::panel(),
      }),
      capture_point_markers::overlay()({visible_while(FIRST_PICK)}),
      team_lead::notification_overlay(),
      control()({
          {"name", "particles_layer"},
          Anchor({{"fill", 0}}),
          RenderLayer({}),
      }),
  });
}

namespace {
// Makes the HUD available by HUD_KEY; registration happens during static initialisation, before
// any lookup by key at run time.
const PrototypeRegistration registration{HUD_KEY, &hud};
}  // namespace

}  // namespace ui::battle
