/*
 * Builds the tutorial's whole layer over the battle HUD: a column of goals, tips that point at
 * controls, and dialogs. Everything is created up front, and live flags of the `battle_tutorial`
 * component then decide what shows. The tables of goals and tips are turned into nodes by small
 * helpers, which call the public builders in the second half. Dialogs hand control back in two
 * ways: a continue button sends an action to the battle world, and the mode buttons emit a flow
 * event.
 */
#include "client_ext/ui/battle/tutorial/tutorial_overlay.hpp"

#include <string>

#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/tutorial/lesson_cell.hpp"
#include "client_ext/ui/battle/tutorial/lesson_line.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/tutorial_dialog.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::tutorial {

using namespace prop_checks;

namespace {

// Joins the two keyboard shortcuts of the continue button to the action that waits for them; both
// sides must use the same name.
constexpr std::string_view BACK_TRIGGER = "OnBackEvent";

constexpr std::string_view TEXT_BLOCK = "/client_ext/sprites/battle/tutorial/text_block.sprite";
constexpr std::string_view UPPER_SHADOW = "/client_ext/sprites/battle/tutorial/upper_shadow.sprite";
constexpr std::string_view MARK_BOX = "/client_ext/sprites/battle/tutorial/mark_box.sprite";
constexpr std::string_view MARK = "/client_ext/sprites/battle/tutorial/mark.sprite";
constexpr std::string_view TOOLTIP = "/client_ext/sprites/battle/tutorial/tooltip.sprite";
constexpr std::string_view TOOLTIP_ARROW =
    "/client_ext/sprites/battle/tutorial/tooltip_arrow.sprite";
constexpr std::string_view CONTROL_CURSOR =
    "/client_ext/sprites/battle/tutorial/control_cursor.sprite";
constexpr std::string_view FINGER = "/client_ext/sprites/battle/tutorial/finger.sprite";
constexpr std::string_view SHOOTING_AUTO =
    "/client_ext/sprites/battle/tutorial/shooting_auto.sprite";
constexpr std::string_view SHOOTING_MANUAL =
    "/client_ext/sprites/battle/tutorial/shooting_manual.sprite";
constexpr std::string_view PRIMES = "/client_ext/sprites/battle/tutorial/primes.sprite";
constexpr std::string_view LOGO = "/client_ext/sprites/shared/logo.sprite";

constexpr FontSpec kWelcomeFont{.face_set = FACE_SET_BATTLE, .size = 44, .bold = true};
// The alpha 0x99 is 153 of 255, or 60 percent.
const Color kContinueColor = Color::rgba(0xFFFFFF99);

// The bubble's size also enters the offsets in bubble_above() and the arrow's anchor in tooltip(),
// so those follow a change made here.
constexpr double kBubbleWidth = 350;
constexpr double kBubbleHeight = 75;
// A lower limit only: taller content makes the half dialog grow.
constexpr double kHalfDialogMinHeight = 420;

// What every tutorial text is drawn with; the plain descriptions keep the default material.
Record battle_text(const Value& shown, const FontSpec& font) {
  return {{"text", shown}, {"font", font}, {"material_path", MATERIALS.TEXTURE}};
}
Record battle_label(std::string_view key, const FontSpec& font) {
  return battle_text(tr(key), font);
}

// A centred text of the column `width` points wide, wrapping inside it.
Node column_text(Record props, double width) {
  // `props` is a copy, so the caller's record keeps its own setting.
  props.set("word_wrap", true);
  return text(props)({
      Size({{"hfixed", width}, {"vcontent", 1}}),
      Anchor({{"hcenter", 0}}),
      Align({{"align", Alignment.CENTER | Alignment.TOP}}),
  });
}

// `atlas` may be left out, as it is for the fire-mode pictures; the logo is looked up in the
// battle atlas.
Node picture(std::string_view name, std::string_view sprite, const Value& atlas = {}) {
  return texture_rect({{"sprite", sprite}, {"atlas", atlas}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
  });
}

Value flag_visibility(const Value& visible) {
  // Without a flag the node gets no Visibility component at all, which differs from a flag that is
  // false.
  return present(visible) ? Value(Visibility({{"visible", visible}})) : Value();
}

// "move_to_point" and "show_goal" give "battle_tutorial.move_to_point.show_goal". The first part
// is the name under which tutorial_overlay() binds the component.
std::string flag_path(std::string_view group, std::string_view name) {
  return "battle_tutorial." + std::string(group) + "." + std::string(name);
}

// ---- Goals column

Node check_mark(const Value& visible) {
  // Sits beyond the right edge of the goal's frame, and ignores the layout so that a finished goal
  // does not become wider or shift its text.
  return control()({
      {"name", "mark"},
      Size({{"content", 1}}),
      IgnoreLayout(),
      Anchor({{"right", -50}, {"vcenter", 0}}),
      Visibility({{"visible", visible}}),
      TextureRect({{"sprite", MARK_BOX}}),
      texture_rect({{"sprite", MARK}})({
          {"name", "tick"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

// One goal of the column. `group` is the member of `battle_tutorial` that holds its "show_goal"
// flag, while `lesson` indexes the lesson states for the tick; `title` and `description` are
// translation keys.
struct GoalEntry {
  std::string_view name;
  std::string_view group;
  std::string_view lesson;  // its member of BattleTutorialLesson
  std::string_view title;
  std::string_view description;  // empty: none
};

// The order here is the order from top to bottom in the column.
constexpr GoalEntry kGoals[] = {
    {"move_goal", "move_to_point", "MOVE_TO_POINT", "battle_tutorial_move_goal", ""},
    {"shoot_hip_goal", "shooting_hip_auto", "SHOOTING_HIP_AUTO", "battle_tutorial_shoot_hip_goal",
     "battle_tutorial_shoot_hip_goal_description"},
    {"shoot_ads_goal", "shooting_ads_auto", "SHOOTING_ADS_AUTO", "battle_tutorial_shoot_ads_goal",
     "battle_tutorial_shoot_ads_goal_description"},
    {"shoot_manual_goal", "shooting_ads_manual", "SHOOTING_ADS_MANUAL",
     "battle_tutorial_shoot_manual_goal", "battle_tutorial_shoot_manual_goal_description"},
    {"ability_goal", "ability_damage", "ABILITY_DAMAGE", "battle_tutorial_ability_goal",
     "battle_tutorial_ability_goal_description"},
};

Node goals_column() {
  List entries;
  for (const GoalEntry& g : kGoals) {
    // For the first goal this reads
    // `battle_tutorial.lessons_states[BattleTutorialLesson.MOVE_TO_POINT] ==
    // BattleTutorialLessonState.DONE`. The tick thus follows the lesson's state, and the goal's
    // visibility follows a separate flag.
    const std::string done = "battle_tutorial.lessons_states[BattleTutorialLesson." +
                             std::string(g.lesson) + "] == BattleTutorialLessonState.DONE";
    // An empty key becomes an absent value instead of going through tr(), and goal() then leaves
    // the description line out.
    entries.append(goal({{"title", tr(g.title)},
                         {"description", g.description.empty() ? Value() : tr(g.description)},
                         {"visible", bind(flag_path(g.group, "show_goal"))},
                         {"mark_visible", bind(done)}})({
        {"name", g.name},
        Anchor({{"hcenter", 0}}),
    }));
  }
  // Goals come and go with their flags, so the column's height changes; AnimateLayout spreads that
  // move over half a second. The shadow is the first child, to lie behind the goals, and ignores
  // the layout to cover the column without adding a row.
  return vbox({{"static_spacing", 30}, {"static_padding", 30}})({
      {"name", "goals"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      AnimateLayout({{"duration", 0.5}}),
      texture_rect({{"sprite", UPPER_SHADOW}, {"draw_mode", DrawMode.STRETCH_BOTH}})({
          {"name", "upper_shadow"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
      entries,
      lessons_progress({{"label", true}})({Anchor({{"hcenter", 0}})}),
  });
}

// Repeats the prototype `key` over the lesson states. Both rows of lessons_progress() use this
// expression and this spacing, which is what keeps bars and steps in line.
Node lesson_row(std::string_view name, std::string_view key) {
  return hbox({{"static_spacing", 8}})({
      {"name", name},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      DBForEach({{"expression", expr("battle_tutorial.lessons_states")}, {"prototype_key", key}}),
  });
}

// ---- Tool tips

// The bubble of a tip, `bottom` (15) points above the top edge of what it points at and
// `hcenter` (0) points right of its centre.
Node bubble_above(const Checker& check, const Record& props) {
  // Read as a plain number because it enters the sum below, so `bottom` cannot be a live binding.
  // With the default of 15 the top offset is -(75 + 15) = -90, and the bubble ends 15 points above
  // its target.
  const double bottom = or_default(check.when_holds("bottom", number()), 15).number();
  const Value hcenter = or_default(check.when_holds("hcenter", number()), 0);
  // The arrow props are passed on as they came; tooltip() checks them and fills in their defaults.
  return tooltip({{"text", check.required("text", text_or_key())},
                  {"arrow", props["arrow"]},
                  {"arrow_hcenter", props["arrow_hcenter"]}})({
      Anchor({{"top", -(kBubbleHeight + bottom)}, {"hcenter", hcenter}}),
  });
}

// One tip. `group` and `flag` form the path of its visibility flag and `text` is a translation
// key; the numbers are offsets in points for the bubble and its arrow.
struct ControlTip {
  std::string_view name;
  std::string_view ctrl;  // empty: a finger tip
  std::string_view text;
  std::string_view group;
  std::string_view flag;
  // Has no effect on a finger tip, since tip() passes it on for control tips only.
  bool highlight;
  bool arrow;
  double hcenter;
  // Counted from the bubble's centre. To keep the arrow over the target it must undo `hcenter`:
  // the reload bubble is moved by -40 and its arrow by 40.
  double arrow_hcenter;
  double bottom;
};

// The move and sprint tips share a control and a flag, so they appear together. The sprint bubble
// has a `bottom` of 115 and spans 190 to 115 points above the joypad, clear of the move bubble at
// 90 to 15. The cursor and the arrow are left to the move tip, so neither is doubled.
constexpr ControlTip kTips[] = {
    {"move_tip", "joypad", "battle_tutorial_joypad_tip", "move_to_point", "show_move_tips", true,
     true, 50, -50, 15},
    {"sprint_tip", "joypad", "battle_tutorial_sprint_tip", "move_to_point", "show_move_tips", false,
     false, 50, 0, 115},
    {"look_tip", "", "battle_tutorial_look_tip", "move_to_point", "show_look_tips", false, true, 0,
     0, 15},
    {"hip_fire_tip", "", "battle_tutorial_shoot_hip_tip", "shooting_hip_auto", "show_kill_tip",
     false, true, 0, 0, 15},
    {"reload_tip", "reload", "battle_tutorial_reload_tip", "reloading", "show_reload_tip", true,
     true, -40, 40, 15},
    {"aim_tip", "aim", "battle_tutorial_aim_tip", "shooting_ads_auto", "show_kill_tip", true, true,
     -70, 70, 15},
    {"fire_left_tip", "fire_left", "battle_tutorial_fire_left_tip", "shooting_ads_manual",
     "show_kill_tip", true, true, 120, -120, 15},
    {"fire_right_tip", "fire_right", "battle_tutorial_fire_right_tip", "shooting_ads_manual",
     "show_kill_tip", true, true, -60, 60, 15},
    {"ability_tip", "ability", "battle_tutorial_ability_tip", "ability_damage", "show_how_to_tip",
     true, true, 0, 0, 15},
    {"ability_fast_tip", "ability", "battle_tutorial_ability_fast_tip", "ability_damage",
     "show_how_to_fast_tip", true, true, 0, 0, 15},
};

Node tip(const ControlTip& t) {
  Record props{{"text", tr(t.text)},   {"visible", bind(flag_path(t.group, t.flag))},
               {"arrow", t.arrow},     {"arrow_hcenter", t.arrow_hcenter},
               {"hcenter", t.hcenter}, {"bottom", t.bottom}};
  // A finger tip has no control to take its place from, so its anchor is added here, 150 points
  // from the right and 50 from the bottom.
  if (t.ctrl.empty())
    return hand_tooltip(props)({
        {"name", t.name},
        Anchor({{"right", 150}, {"bottom", 50}}),
    });
  // Set after the branch because hand_tooltip() reads neither of these two props.
  props.set("ctrl", t.ctrl);
  props.set("highlight", t.highlight);
  return control_tooltip(props)({{"name", t.name}});
}

Node controls_tooltips() {
  List tips;
  for (const ControlTip& t : kTips) tips.append(tip(t));
  // Fills the overlay inside the safe area, so the tips' anchors count from the safe edges and not
  // from those of the screen.
  return control()({
      {"name", "controls_tooltips"},
      Anchor({{"fill", 0}}),
      SafeAreaAnchor({{"all", true}}),
      tips,
  });
}

// ---- Dialogs

Node continue_button() {
  const Record action{{"world_name", "BattleWorld"}, {"action", USER_INTERACTION_ACTION}};
  // A copy of the same action that differs in its trigger alone, so a key press and a press on the
  // button send the battle world the same thing.
  Record on_back = action;
  on_back.set("trigger", BACK_TRIGGER);
  // Fills the dialog, so a press need not hit the continue text. It needs continue_states() on the
  // dialog around it for `skip_visible`; while that is false the button is hidden.
  return button()({
      {"name", "continue"},
      Size({{"fill", 1}}),
      Visibility({{"visible", state_var("skip_visible")}}),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardShortcut")({{"key", KeyCode.ESCAPE}, {"on_press", BACK_TRIGGER}}),
      kind_root("KeyboardShortcut")({{"key", KeyCode.BACK}, {"on_press", BACK_TRIGGER}}),
      EmitExternalAction(action),
      EmitExternalAction(on_back),
  });
}

Node continue_states(const Value& skip_state) {
  // "visible" and "delay" set the same value; the wait comes from the transition alone, which
  // exists only from "hidden" to "delay". At speed 0.5 an animation of one second lasts two. A
  // dialog without a skip state stays "hidden" and offers no way to continue.
  return StateHolder({
      {"state", or_default(skip_state, "hidden")},
      // A fire introduction already flagged when the overlay loads waits its two seconds too.
      {"previous_state", "hidden"},
      StateList({
          {"hidden", StateEntry({{"skip_visible", false}})},
          {"visible", StateEntry({{"skip_visible", true}})},
          {"delay", StateEntry({{"skip_visible", true}})},
          StateTransition({{"from", "hidden"},
                           {"to", "delay"},
                           {"animation", DELAY_ANIMATION},
                           {"speed", 0.5}}),
      }),
  });
}

Node continue_line() {
  // The minimum of 30 points holds the row open while the text is hidden, so the content above
  // does not jump when the text appears.
  return control()({
      {"name", "continue_line"},
      Size({{"hmax_child", 1}, {"vmax_child", 1}, {"vmin", 30}}),
      Anchor({{"hcenter", 0}}),
      text(battle_label("battle_tutorial_press_to_continue", fonts.H3_BATTLE))({
          {"name", "continue_text"},
          Size({{"content", 1}}),
          Anchor({{"bottom", 0}, {"hcenter", 0}}),
          Colorize({{"color", kContinueColor}}),
          Visibility({{"visible", state_var("skip_visible")}}),
      }),
  });
}

// A column of a dialog's entries, full width, each centred.
Node dialog_content(std::string_view name, double spacing, const List& entries) {
  return vbox({{"static_spacing", spacing}})({
      {"name", name},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      entries,
  });
}

// Given `hmax`, the title wraps at that width; left out, as for the two welcome-font titles, it
// stays unwrapped.
Node framed_title(std::string_view key, const FontSpec& font, const Value& hmax = {}) {
  Record props = battle_label(key, font);
  props.set("size_by_content", true);
  props.set("hmax", hmax);
  return framed_text(props)({{"name", "title"}, Anchor({{"hcenter", 0}})});
}

// Shared by the introductions and the mode choice, so a change shows in both. The two texts are
// 400 points wide, which makes the block at least that wide.
Node fire_mode_block(std::string_view name, std::string_view title, std::string_view tip_key,
                     std::string_view sprite) {
  return vbox({{"static_spacing", 20}})({
      {"name", name},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}}),
      color_rect({{"color", COLOR.WHITE}})({
          {"name", "rule"},
          Size({{"hfixed", 75}, {"vfixed", 2}}),
          Anchor({{"hcenter", 0}}),
      }),
      column_text(battle_label(title, fonts.H2_BOLD_BATTLE), 400)({{"name", "title"}}),
      column_text(battle_label(tip_key, fonts.REGULAR_BATTLE), 400)({{"name", "tip"}}),
      picture("picture", sprite),
  });
}

Node mode_button(std::string_view name, const Node& block, bool autoshooting) {
  // The button takes the size of its block, so the whole description can be pressed. `data`
  // carries the chosen mode: true for automatic fire, false for manual.
  return button()({
      {"name", name},
      Size({{"max_child", 1}}),
      EmitFlowEvent({{"name", tutorial_dialog::AUTOSHOOTING_EVENT}, {"data", autoshooting}}),
      block,
  });
}

Node welcome() {
  return dialog_content(
      "welcome", 20,
      list(picture("logo", LOGO, BATTLE_ATLAS),
           framed_title("battle_tutorial_welcome_label", kWelcomeFont),
           column_text(battle_label("battle_tutorial_welcome_description", fonts.H3_BATTLE),
                       600)({{"name", "description"}})));
}

// `name` becomes the node's name and `title` is a translation key; the block brings its own
// heading below that title.
Node fire_introduction(std::string_view name, std::string_view title, const Node& block) {
  return dialog_content(name, 20, list(framed_title(title, fonts.H1_BOLD_BATTLE, 600), block));
}

// The two buttons are the way out of this dialog: dialogs() gives it no skip state, so its
// continue button never shows.
Node shooting_mode_choice() {
  return dialog_content(
      "select_mode", 20,
      list(framed_title("battle_tutorial_select_shoot_label", fonts.H1_BOLD_BATTLE, 600),
           column_text(
               {{"text", tr("battle_tutorial_select_shoot_description")}, {"font", fonts.REGULAR}},
               600)({{"name", "description"}}),
           hbox({{"static_spacing", 20}, {"dynamic_padding", true}})({
               {"name", "modes"},
               Size({{"hfill", 1}, {"vmax_child", 1}}),
               mode_button("auto_button", fire_mode_auto(), true),
               mode_button("manual_button", fire_mode_manual(), false),
           })));
}

Node ability_introduction() {
  // The layout counts the picture 60 points shorter than it is: one 300 points high would take
  // 240.
  return dialog_content(
      "ability_introduction", 30,
      list(framed_title("battle_tutorial_ability_label", fonts.H1_BOLD_BATTLE, 600),
           // The picture's lowest 60 points reach under the text below it.
           control()({
               {"name", "primes"},
               Size({{"content", 1}, {"vappend", -60}}),
               Anchor({{"hcenter", 0}}),
               TextureRect({{"sprite", PRIMES},
                            {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED},
                            {"align", Alignment.CENTER | Alignment.TOP}}),
           }),
           column_text(
               {{"text", tr("battle_tutorial_ability_description")}, {"font", fonts.REGULAR}},
               600)({{"name", "description"}}),
           column_text(
               {{"text", tr("battle_tutorial_ability_shock_description")}, {"font", fonts.REGULAR}},
               600)({{"name", "shock_description"}})));
}

// Shows the same progress rows as the goals column, here without the caption because no `label` is
// given.
Node congratulation() {
  return dialog_content(
      "congratulation", 20,
      list(picture("logo", LOGO, BATTLE_ATLAS),
           framed_title("battle_tutorial_congratulations_label", kWelcomeFont),
           lessons_progress()({Anchor({{"hcenter", 0}})}),
           column_text(
               battle_label("battle_tutorial_congratulations_complete_label", fonts.H3_BOLD_BATTLE),
               600)({{"name", "complete_label"}}),
           column_text(battle_label("battle_tutorial_congratulations_description", fonts.H3_BATTLE),
                       600)({{"name", "description"}})));
}

// "delay" while the flag is on, so that the continue button waits two seconds each time.
Value delayed_while(const std::string& flag_path) {
  // The parameter hides the helper function of the same name inside this body. When the flag
  // drops, the state returns to "hidden", which arms the delayed transition for the next time.
  return bind("if " + flag_path + R"( then "delay" else "hidden")");
}

// The dialogs exist from the start and are told apart by their flags alone. Should two flags be on
// together, the later entry lies over the earlier one.
List dialogs() {
  // Kept in a variable because it is used twice: the dialog's visibility and its delay must follow
  // the same flag, or the wait would not start when the dialog opens.
  const std::string hip_intro = flag_path("shooting_hip_auto", "show_introduce");
  // The manual-fire introduction follows the manual lesson's flag: the aimed automatic lesson
  // has no introduction of its own.
  const std::string manual_intro = flag_path("shooting_ads_manual", "show_introduce");
  return list(
      dialog({{"half", true},
              {"visible", bind(flag_path("move_to_point", "show_introduce"))},
              {"skip_state", "visible"},
              {"content", welcome()}})({{"name", "move_to_point"}}),
      dialog({{"visible", bind(hip_intro)},
              {"skip_state", delayed_while(hip_intro)},
              {"content", fire_introduction("hip_introduction", "battle_tutorial_shoot_hip_goal",
                                            fire_mode_auto())}})({{"name", "shooting_hip_auto"}}),
      dialog({{"visible", bind(manual_intro)},
              {"skip_state", delayed_while(manual_intro)},
              {"content", fire_introduction("manual_introduction", "battle_tutorial_shoot_ads_goal",
                                            fire_mode_manual())}})({{"name", "shooting_ads_auto"}}),
      dialog({{"visible", bind(flag_path("shooting_ads_manual", "show_select_mode"))},
              {"content", shooting_mode_choice()}})({{"name", "shooting_ads_manual"}}),
      dialog({{"half", true},
              {"visible", bind(flag_path("ability_damage", "show_introduce"))},
              {"skip_state", "visible"},
              {"content", ability_introduction()}})({{"name", "ability_damage"}}),
      dialog({{"half", true},
              {"visible", bind(flag_path("ability_damage", "show_congratulations"))},
              {"skip_state", "visible"},
              {"content", congratulation()}})({{"name", "congratulations"}}));
}

}  // namespace

// Puts a text background behind `content`. No size is set here, so the caller must add one in the
// second call, as goal() does with `max_child`.
Node frame(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("frame", props, site);
  const Value& visible = check.when_present("visible", flag().or_live());
  const Value& content = check.when_present("content", child_parts());
  // The background is centred and exceeds the frame by 40 points in width and 20 in height, so 300
  // x 60 becomes 340 x 80: 20 more on the left and right, 10 above and below. It ignores the
  // layout and precedes the content, which is therefore drawn over it.
  return control()({
      flag_visibility(visible),
      texture_nine_patch_rect({{"sprite", TEXT_BLOCK}, {"cap", 10}})({
          {"name", "text_block"},
          Size({{"fill", 1}, {"happend", 40}, {"vappend", 20}}),
          Anchor({{"center", 0}}),
          IgnoreLayout(),
      }),
      content,
  });
}

// Stacks the title and the optional description in a frame, with the tick beside them. `visible`
// goes to the frame, so it hides background, text and tick together.
Node goal(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("goal", props, site);
  const Value& title = check.required("title", text_or_key());
  const Value& description = check.when_holds("description", text_or_key());
  const Value& visible = check.when_present("visible", flag().or_live());
  const Value& mark_visible = check.when_present("mark_visible", flag().or_live());
  // The minimum of 300 points gives goals with short titles a common width.
  const Node lines = vbox()({
      {"name", "goal_lines"},
      Size({{"hmax_child", 1}, {"hmin", 300}, {"vchildren_sum", 1}}),
      Anchor({{"center", 0}}),
      text(battle_text(title, fonts.H3_BOLD_BATTLE))({
          {"name", "title"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
      }),
      fif(description, text(battle_text(description, fonts.SMALL_BATTLE))({
                           {"name", "description"},
                           // As wide as the column, which is as wide as its widest line.
                           Size({{"content", 1}, {"hmin_expression", "parent()"}}),
                           Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                       })),
  });
  // Without `mark_visible` no tick is built; with a binding it is built and its visibility follows
  // the lesson.
  return frame({{"visible", visible},
                {"content",
                 list(lines, present(mark_visible) ? Value(check_mark(mark_visible)) : Value())}})({
      Size({{"max_child", 1}}),
  });
}

Node lessons_progress(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("lessons_progress", props, site);
  const bool label = check.given("label");
  // The bars lie under the steps, centred on them. Five steps of 20 points with gaps of 8 are 132
  // wide; the four visible bars are 104 wide and start 14 points in. The first bar runs from 14 to
  // 34, its middle at 24, halfway between the steps at 0 to 20 and 28 to 48, whose icons are drawn
  // over its ends. The "progress" box takes its size from its last child, so the steps row must
  // stay last.
  return vbox({{"static_spacing", 10}})({
      {"name", "lessons_progress"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      control()({
          {"name", "progress"},
          Size({{"last_child", 1}}),
          Anchor({{"hcenter", 0}}),
          lesson_row("bars", LESSON_LINE_KEY)({Anchor({{"center", 0}})}),
          lesson_row("steps", LESSON_CELL_KEY),
      }),
      label ? Value(text({{"text", tr("battle_tutorial_progress_label")},
                          {"font", fonts.SMALL_BATTLE},
                          {"color", LESSON_YELLOW},
                          {"material_path", MATERIALS.TEXTURE}})({
                  {"name", "label"},
                  Size({{"content", 1}}),
                  Anchor({{"hcenter", 0}}),
              }))
            : Value(),
  });
}

// A bubble of fixed size; REDUCE shrinks a long translation to fit, since the box does not grow
// with its text.
Node tooltip(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("tooltip", props, site);
  const Value& visible = check.when_present("visible", flag().or_live());
  const bool arrow = check.given("arrow");
  const Value arrow_hcenter = or_default(check.when_holds("arrow_hcenter", number()), 0);
  Record label = battle_text(check.required("text", text_or_key()), fonts.H3_BATTLE);
  label.set("fitting", TextFitting.REDUCE);
  // The arrow starts at 75 - 2 = 73 points, so its top two points are tucked under the bubble and
  // no gap shows. The text is 20 points narrower than the bubble, which leaves 10 on each side.
  return control()({
      {"name", "tooltip"},
      Size({{"hfixed", kBubbleWidth}, {"vfixed", kBubbleHeight}}),
      flag_visibility(visible),
      // Drawn before the bubble, so that only what hangs below it shows.
      arrow ? Value(texture_rect({{"sprite", TOOLTIP_ARROW}})({
                  {"name", "arrow"},
                  Size({{"content", 1}}),
                  Anchor({{"top", kBubbleHeight - 2}, {"hcenter", arrow_hcenter}}),
              }))
            : Value(),
      texture_nine_patch_rect({{"sprite", TOOLTIP},
                               {"tile_mode", NinePatchTileMode.STRETCH},
                               {"stretch_factor", 99},
                               {"left_cap", 10},
                               {"right_cap", 10}})({
          {"name", "bubble"},
          Size({{"fill", 1}}),
      }),
      text(label)({
          {"name", "text"},
          Size({{"fill", 1}, {"happend", -20}}),
          Anchor({{"center", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// Lays an empty control of the same size and place over a HUD control and hangs the cursor and the
// bubble on it, so the tip follows the shared HUD layout instead of keeping coordinates of its
// own.
Node control_tooltip(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("control_tooltip", props, site);
  // Must be a literal text, because the layout is looked up by it while the node is built.
  const Value& ctrl = check.required("ctrl", non_empty_text());
  const Value& visible = check.when_present("visible", flag().or_live());
  const bool highlight = check.given("highlight");
  const std::string id(ctrl.text());
  // A `fill` of 2 makes the cursor twice the control's size: around a control of 100 points it is
  // 200 wide and reaches 50 beyond each side.
  return control()({
      Size({{"fixed_vec", hud_layout::size(id)}}),
      hud_layout::position(id),
      flag_visibility(visible),
      highlight ? Value(texture_rect({{"sprite", CONTROL_CURSOR}})({
                      {"name", "highlight"},
                      Size({{"fill", 2}}),
                      Anchor({{"center", 0}}),
                  }))
                : Value(),
      bubble_above(check, props),
  });
}

// Sets no anchor, so the caller has to place it. The root is as large as the finger picture, and
// the bubble is measured from that picture's top edge.
Node hand_tooltip(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("hand_tooltip", props, site);
  const Value& visible = check.when_present("visible", flag().or_live());
  return control()({
      Size({{"content", 1}}),
      TextureRect({{"sprite", FINGER}}),
      flag_visibility(visible),
      bubble_above(check, props),
  });
}

// `half` gives a band centred in height that grows with its content; without it the panel fills
// the screen. Both keep the column 100 points from the left and right.
Node dialog(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("dialog", props, site);
  const bool half = check.given("half");
  const Value& visible = check.when_present("visible", flag().or_live());
  const Value& skip_state = check.when_holds("skip_state", non_empty_text().or_live());
  const Value& content = check.when_present("content", child_parts());
  // A full dialog keeps the bottom inset clear too; a half one is centred away from it.
  const Node column = vbox({{"static_spacing", 20}, {"static_padding", 35}})({
      {"name", "column"},
      half ? Anchor({{"left", 100}, {"right", 100}})
           : Anchor({{"left", 100}, {"right", 100}, {"top", 0}, {"bottom", 0}}),
      SafeAreaAnchor({{"left", true}, {"right", true}, {"bottom", !half}}),
      half ? Value(Size({{"vchildren_sum", 1}, {"vmin", kHalfDialogMinHeight}})) : Value(),
      spring()({{"name", "top_space"}}),
      content,
      spring()({{"name", "bottom_space"}}),
      continue_line(),
  });
  // The state holder sits on the root because two separate descendants read `skip_visible`: the
  // button here and the continue text deep in the column. The button precedes the panel, so it
  // lies beneath it and does not cover the mode buttons.
  return modal_background()({
      flag_visibility(visible),
      continue_states(skip_state),
      continue_button(),
      control()({
          {"name", "panel"},
          half ? list(Size({{"hfill", 1}, {"vchildren_sum", 1}}), Anchor({{"vcenter", 0}}))
               : list(Size({{"fill", 1}})),
          Clip(),
          dialog_decor({{"atlas", BATTLE_ATLAS}, {"dots_inset", half ? 3 : 0}, {"corners", half}}),
          column,
      }),
  });
}

// Acts as a text() with a frame: three props are used up here and the others go to the text
// unchanged.
Node framed_text(const Record& props, const Site& site) {
  TraceScope trace(site);
  const Checker check("framed_text", props, site);
  const bool size_by_content = check.given("size_by_content");
  const Value& hmax = check.when_holds("hmax", number());
  const Value align = or_default(check.when_holds("align", member(Alignment.type).or_live()),
                                 Alignment.CENTER | Alignment.MIDDLE);
  // For framed_title() this leaves `text`, `font` and `material_path`; `size_by_content` and
  // `hmax` steer the sizing below, and `align` goes to its own component.
  Record label;
  for (const auto& [key, value] : props.named())
    if (key != "size_by_content" && key != "hmax" && key != "align") label.set(key, value);
  // A width limit turns wrapping on, replacing any `word_wrap` the caller passed.
  if (holds(hmax)) label.set("word_wrap", true);
  // With `size_by_content` the frame grows around the text. Without it the text fills the frame,
  // which then has no size of its own and relies on the caller's second call; `hmax` sets no limit
  // in that case.
  const Node sizing =
      size_by_content ? Size({{"content", 1}, {"hmax", hmax}}) : Size({{"fill", 1}});
  return frame({{"content", text(label)({
                                {"name", "text"},
                                sizing,
                                Anchor({{"center", 0}}),
                                Align({{"align", align}}),
                            })}})({
      size_by_content ? Value(Size({{"max_child", 1}})) : Value(),
  });
}

// The props record is accepted and ignored, which keeps the call shape of the other builders.
Node fire_mode_auto(const Record&, const Site& site) {
  TraceScope trace(site);
  return fire_mode_block("fire_mode_auto", "button_tutor_shooting_mode",
                         "battle_tutorial_fire_auto_tip", SHOOTING_AUTO);
}

Node fire_mode_manual(const Record&, const Site& site) {
  TraceScope trace(site);
  return fire_mode_block("fire_mode_manual", "button_tutor_shooting_mode2",
                         "battle_tutorial_fire_manual_tip", SHOOTING_MANUAL);
}

Node tutorial_overlay() {
  // The component is bound as `battle_tutorial` on the root because every flag path below starts
  // with that name. The dialogs are the last child, so an open one covers the goals and the tips.
  return control()({
      {"name", "tutorial_overlay"},
      Size({{"fill", 1}}),
      world_context("battle_tutorial", "BattleTutorialUISingleComponent"),
      world_context("hud", "HudConfigSingleComponent"),
      DBContext({{"expose_to_children", true}}),
      goals_column(),
      controls_tooltips(),
      dialogs(),
  });
}

namespace {
const PrototypeRegistration registration{TUTORIAL_OVERLAY_KEY, &tutorial_overlay};
}

}  // namespace ui::battle::tutorial
