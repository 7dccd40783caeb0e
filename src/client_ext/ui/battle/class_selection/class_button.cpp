/*
 * Builds the class card of the selection dialog and registers the cell around it. `class_button`
 * turns the `item` entry into bound props, and `character_cell` uses them to stack the clickable
 * face above the charge area. Both wrap content in nested pairs of lesson pop-ups whose states
 * differ in the side alone, so at most one bubble of a pair is active. The charge area and the
 * bubbles also bind to scope names directly, so `item` and `selected_class_id` must be in scope
 * even for a caller that passes its own props.
 */
#include "client_ext/ui/battle/class_selection/class_button.hpp"

#include <string>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/ability_progress.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::class_selection {

using namespace prop_checks;

namespace {

constexpr double kFaceHeight = 135;
constexpr double kLessonWidth = 512;
constexpr FontSpec kChargeFont{.face_set = FACE_SET_BATTLE, .size = 18};

// A bare fragment that is spliced into longer expressions between `&&` terms, so an `||` added
// here would need parentheses.
constexpr std::string_view kIsSelected = "item.descriptor_index == selected_class_id";

// Each entry defines all three variables, because the face's background, tint and emitted event
// read them whatever the state. A disabled card still reacts to a click but sends the locked
// event, which lets listeners tell the two cases apart.
Node face_states(const Record& props) {
  const auto entry = [](std::string_view event, Color background, Color tint) {
    return StateEntry({{"event", event}, {"background", background}, {"tint", tint}});
  };
  return StateHolder({
      {"state", props["state"]},
      StateList({
          {"selected", entry(CLASS_SELECTED_EVENT, COLOR.WHITE, COLOR.WHITE)},
          {"normal", entry(CLASS_SELECTED_EVENT, Color(1, 1, 1, 0.3), COLOR.WHITE)},
          {"disabled",
           entry(LOCKED_CLASS_SELECTED_EVENT, Color(1, 1, 1, 0.15), Color(1, 1, 1, 0.3))},
      }),
  });
}

// The picture is half again as large as its holder, so that the face's clip leaves the enlarged
// upper middle of it.
Node class_picture(const Record& props) {
  // The holder is 133 high, the face's 135 less 2 at the top. At 1.5 times that the picture is
  // 199.5 high, and since it is aligned to the top, the lower 66.5 is what the clip removes.
  return control()({
      {"name", "class_picture_holder"},
      Anchor({{"left", 0}, {"right", 0}, {"bottom", 0}, {"top", 2}}),
      texture_rect({{"sprite", props["thumbnail"]},
                    {"atlas", BATTLE_ATLAS},
                    {"draw_mode", DrawMode.FILL},
                    {"color_inherit", ColorInherit.PARENT_ALPHA}})({
          {"name", "class_picture"},
          Size({{"fill", 1.5}}),
          Anchor({{"hcenter", 0}, {"top", 0}}),
      }),
  });
}

Node ability_ring(const Record& props) {
  return shared::ability_progress::ui({{"progress", props["progress"]},
                                       {"extra_progress", props["extra_progress"]},
                                       {"thumbnail", props["ability_thumbnail"]}})({
      Anchor({{"hcenter", 0}, {"bottom", -5}}),
      Visibility({{"visible", props["ability_progress_visible"]}}),
      Colorize({{"color_inherit", ColorInherit.PARENT_ALPHA}}),
  });
}

// The background lies on a control of its own: a shape's tint on the face itself would be handed
// to the content, which takes the state's tint alone.
Node face(const Record& props) {
  // The state holder sits on the face because the background and the button, which are siblings,
  // both read from it. The tint is applied to the button, so dimming a disabled card reaches the
  // picture and the ring but leaves the background to its own colour.
  return control()({
      {"name", "face"},
      Size({{"hfill", 1}, {"vfixed", kFaceHeight}}),
      Clip(),
      face_states(props),
      battle_color_rect({{"color", state_var("background")}})({
          {"name", "background"},
          Anchor({{"fill", 0}}),
      }),
      button({{"event_mode", ButtonEventMode.ON_RELEASE}})({
          {"name", "content"},
          Anchor({{"fill", 0}}),
          Colorize({{"color", state_var("tint")}}),
          EmitFlowEvent({{"name", state_var("event")}, {"data", props["action_digital_value"]}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
          class_picture(props),
          ability_ring(props),
      }),
  });
}

// A lesson bubble of this card, up while the tutorial flags `lesson` on the selected card and
// the card's range picks its side (`right`: a card of low range).
Value bubble_state(std::string_view lesson, bool right) {
  // `lesson` is pasted in as a member name, so it has to be valid as one. For the ability lesson
  // on the right the result is: if truthy(tutorial.lessons.class_use_ability) &&
  // item.descriptor_index == selected_class_id && item.is_low_range == true then "active" else
  // "hidden".
  return bind("if truthy(tutorial.lessons." + std::string(lesson) + ") && " +
              std::string(kIsSelected) + " && item.is_low_range == " + (right ? "true" : "false") +
              R"( then "active" else "hidden")");
}

// The lesson is enabled by the same prop that shows the charge button, so the bubble does not
// point at a hidden button. It completes on the event that a click on that button emits.
Record reserve_lesson(const Record& props, bool right) {
  return {{"lesson", USE_RESERVE_LESSON},
          {"completion_event", RESERVE_ACTIVATED_EVENT},
          {"enabled", props["charge_button_visible"]},
          {"state", bubble_state(USE_RESERVE_LESSON, right)},
          {"text", tr("tutor_prime_ability_reserv")},
          {"width", kLessonWidth}};
}

Node charge_button(const Record& props) {
  // The action's digital value is the same prop that the face sends as event data, so both name
  // the same class. The width follows the widest child but does not drop below 130.
  return text_button({{"text", tr("class_selection_charge_button")},
                      {"font", kChargeFont},
                      {"color", COLOR.BLACK},
                      {"material_path", MATERIALS.TEXTURE},
                      {"normal_color", COLOR.WHITE},
                      {"pressed_color", COLOR.WHITE_ALPHA_05},
                      {"text_autosize", true}})({
      {"name", "charge_button"},
      Size({{"hmax_child", 1}, {"hmin", 130}, {"vfixed", 30}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", props["charge_button_visible"]}}),
      EmitExternalAction({{"action", props["refill_action_name"]},
                          {"world_name", "BattleWorld"},
                          {"process_once", true},
                          {"digital", props["action_digital_value"]}}),
      EmitFlowEvent({{"name", RESERVE_ACTIVATED_EVENT}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

Node charge_area(const Record& props) {
  // The outer pop-up serves cards that are not low range and the inner one those that are. Both
  // are sized by their largest child, so they take the charge button's size.
  return tutorial_popup_bottom_left(reserve_lesson(props, false))({
      {"name", "charge_area"},
      AutotestTag("charge_btn"),
      Size({{"max_child", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", bind(std::string(kIsSelected))}}),
      tutorial_popup_bottom_right(reserve_lesson(props, true))({
          Size({{"max_child", 1}}),
          charge_button(props),
      }),
  });
}

// Completes on CLASS_SELECTED_EVENT, which a click on the face sends in the selected and normal
// states; a disabled card sends the locked event and leaves the lesson open.
Record ability_lesson(bool right) {
  return {{"lesson", USE_ABILITY_LESSON},
          {"completion_event", CLASS_SELECTED_EVENT},
          {"enabled", bind("funnel.abilityDialogLessonEnabled")},
          {"state", bubble_state(USE_ABILITY_LESSON, right)},
          {"text", tr("tutor_prime_ability")},
          {"width", kLessonWidth}};
}

}  // namespace

Node character_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Both props may be missing, and live values are let through, since a binding has no value to
  // compare yet. The state names accepted here must stay equal to the entries of `face_states`.
  const Checker check("character_cell", props, site);
  check.when_holds("state", one_of({"selected", "normal", "disabled"}).or_live());
  check.when_holds("refill_action_name", non_empty_text().or_live());
  return vbox()({
      {"name", "character_cell"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      face(props),
      charge_area(props),
  });
}

Node class_button() {
  // With a fixed width of 0, the cell's width comes entirely from its grow share: 1200 of free row
  // width gives 200 per card. The state tests `enabled` first, so a locked class looks disabled
  // even while it is selected. The charge button needs an available reserve, progress below 1, the
  // selected card and at least 0.05 of extra progress: a reserve of 0.05 shows it, 0.04 does not.
  return tutorial_popup_top_left(ability_lesson(false))({
      {"name", "class_cell"},
      LinearLayoutHint({{"grow", 1.0 / 6}}),
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      AutotestTag(bind("item.name")),
      DBContext({{"selected_class_id", bind("classes.selected_class_avatar.descriptor_index")}}),
      Visibility({{"visible", bind("item.accessible")}}),
      tutorial_popup_top_right(ability_lesson(true))({
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          character_cell({
              {"state", bind(R"(if item.enabled == false then "disabled" else if )" +
                             std::string(kIsSelected) + R"( then "selected" else "normal")")},
              {"thumbnail", bind("item.thumbnail_path")},
              {"ability_thumbnail", bind("item.ability_thumbnail_path")},
              {"progress", bind("item.progress")},
              {"extra_progress", bind("item.extra_progress")},
              {"refill_action_name", REFILL_ABILITY_ACTION},
              {"action_digital_value", bind("item.descriptor_index")},
              {"ability_progress_visible",
               bind("truthy(funnel.abilityReserveVisible) && truthy(item.enabled)")},
              {"charge_button_visible",
               bind("truthy(item.is_reserve_available) && item.progress < 1.0 && " +
                    std::string(kIsSelected) + " && item.extra_progress >= 0.05")},
          }),
      }),
  });
}

namespace {
// The dialog's class row names its cells by CLASS_BUTTON_KEY, so it depends on this registration.
const PrototypeRegistration registration{CLASS_BUTTON_KEY, &class_button};
}  // namespace

}  // namespace ui::battle::class_selection
