/*
 * Assembles the side menu as one list: two data contexts, a spring that pushes the buttons down,
 * then the buttons from top to bottom. menu_button() turns a description into a sidemenu button,
 * and lesson_popup() wraps a button, or another wrapper, in a tutorial bubble. A click leaves as a
 * flow event, and a lesson completes on that same event name, so the name given to the button and
 * the one given to its lesson must stay equal.
 */
#include "client_ext/ui/lobby/main/menu.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

using dark::D;

namespace {

// Filled by position, with five string_views in a row, so two swapped arguments still compile. The
// views do not own their text; the callers pass literals, which outlive the call. An empty Value
// in `badge` or `visible` means that the button sets no such binding, as for the leaderboard.
struct MenuButton {
  std::string_view name;
  std::string_view tag;
  std::string_view icon;
  std::string_view text;
  std::string_view event;
  Value badge;
  Value visible;
};

Node menu_button(const MenuButton& b) {
  return sidemenu::event_button({{"icon", b.icon},
                                 {"text", tr(Value(std::string(b.text)))},
                                 {"fitting", TextFitting.REDUCE},
                                 {"event", b.event},
                                 {"badge", b.badge},
                                 {"visible", b.visible}})({
      {"name", b.name},
      AutotestTag(b.tag),
  });
}

// `enabled` is either a literal flag or a live binding, and lesson_popup() treats the two
// differently. An empty `completion_mode` names no mode, as in social().
struct Lesson {
  std::string_view name;
  std::string_view wrapper;
  Value enabled;
  std::string_view completion_event;
  Value completion_mode;
  std::string_view text;
};

// The bubble shows while the tutorial flags the lesson; a lesson declared switched off never
// shows it, so the button it wraps is never raised for it.
Node lesson_popup(const Lesson& l, const Node& inner) {
  // `is_flag()` comes first because `flag()` has meaning only for a literal. Value(false) gives
  // "hidden" at once, while a binding goes on to lesson_popup_state(), even if it later evaluates
  // to false.
  const Value state =
      l.enabled.is_flag() && !l.enabled.flag() ? Value("hidden") : lesson_popup_state(l.name);
  return tutorial_popup_right({{"lesson", l.name},
                               {"completion_event", l.completion_event},
                               {"completion_mode", l.completion_mode},
                               {"enabled", l.enabled},
                               {"state", state},
                               {"text", tr(Value(std::string(l.text)))},
                               {"width", 512}})({
      {"name", l.wrapper},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      // What a bubble wraps fills the wrapper's row.
      inner({LinearLayoutHint({{"grow", 1.0}})}),
  });
}

// With this mode a lesson is completed by its event while it is enabled, whether or not its bubble
// is up.
Value when_enabled() {
  return Value(LessonCompletionMode.WHEN_ENABLED);
}

// The three character lessons share the button and its event, so one click completes whichever
// of them are enabled, their bubbles showing or not.
Node characters() {
  const Node button =
      menu_button({"characters_sidemenu_button", "characters_button",
                   "/client_ext/sprites/lobby/characters-btn.sprite", "prime_agent_title",
                   "lobby.characters", bind("lobby.hasNewInCharacters"), Value()});
  // Fixes the event and the completion mode for all three lessons, so that they cannot drift
  // apart.
  const auto lesson = [](std::string_view name, std::string_view wrapper, const Value& enabled,
                         std::string_view text, const Node& inner) {
    return lesson_popup({name, wrapper, enabled, "lobby.characters", when_enabled(), text}, inner);
  };
  // Reads from the inside out: the secondary weapon lesson wraps the button, the primary weapon
  // lesson wraps that, and the general one is outermost. Each level needs its own wrapper name.
  // The innermost flag is read directly from `funnel`, not from `funnel.lessons` like the other
  // two.
  return lesson("open_characters", "characters_sidemenu_tutorial_button",
                bind("funnel.lessons.open_characters"), "tutor_open_characters",
                lesson("open_characters_for_primary_weapon",
                       "characters_for_primary_weapon_sidemenu_tutorial_button",
                       bind("funnel.lessons.open_characters_for_primary_weapon"),
                       "tutor_open_characters_for_primary_weapon",
                       lesson("open_characters_for_secondary_weapon",
                              "characters_for_secondary_weapon_sidemenu_tutorial_button",
                              bind("funnel.upgradeSecondaryWeaponLessonEnabled"),
                              "tutor_open_characters_for_secondary_weapon", button)));
}

// The literal false keeps the bubble in its "hidden" state; the button inside works like the
// others.
Node supply() {
  return lesson_popup(
      {"open_trophey_market", "trophy_market_sidemenu_tutorial_button", Value(false),
       "lobby.cellar", when_enabled(), "tutor_open_cellar"},
      menu_button({"cellar", "cellar", "/client_ext/sprites/lobby/supply-btn.sprite", "supply",
                   "lobby.cellar", bind("lobby.hasNewInCellar"), Value()}));
}

// The badge joins two sources, the lobby's own flag and unread clan messages, so it relies on both
// contexts that menu() declares.
Node social() {
  return lesson_popup(
      {"open_friends", "social_sidemenu_tutorial_button", bind("funnel.lessons.open_friends"),
       "lobby.social", Value(), "tutor_open_friends"},
      menu_button({"social_sidemenu_button", "social_button",
                   "/client_ext/sprites/lobby/social-btn.sprite", "clans_title", "lobby.social",
                   bind("lobby.hasNewInSocial || new_chat_message_view.hasNewMessagesByType.clan"),
                   Value()}));
}

// The news button keeps its room while hidden, so that the buttons above it stay where they are.
Node news() {
  return control()({
      {"name", "news_slot"},
      Size({{"hfill", 1}, {"vfixed", D.SIDEMENU_BUTTON_HEIGHT}}),
      menu_button({"news_sidemenu_button", "news", "/client_ext/sprites/lobby/news-btn.sprite",
                   "news", "lobby.news", Value(), bind("lobby.mainNews.ready")}),
  });
}

}  // namespace

// The contexts come before the buttons that bind to them. The model "lobby_home_view" is called
// `lobby` here but `view` in home(), so a binding copied from one to the other has to be renamed.
Node menu() {
  return sidemenu::menu(
      {{"content",
        list(DBJavaScriptContext({{"name", "lobby"}, {"model_name", "lobby_home_view"}}),
             DBJavaScriptContext(
                 {{"name", "new_chat_message_view"}, {"model_name", "new_chat_message_view"}}),
             sidemenu::spring(), characters(),
             menu_button({"weapons_sidemenu_button", "weapons_button",
                          "/client_ext/sprites/lobby/arsenal-btn.sprite", "arsenal_title",
                          "lobby.weapons", bind("lobby.hasNewInWeapons"), Value()}),
             supply(),
             menu_button({"events", "events", "/client_ext/sprites/lobby/events-btn.sprite",
                          "events_title", "lobby.events", bind("lobby.hasNewEvents"), Value()}),
             social(),
             menu_button({"leaderboard_sidemenu_button", "leaderboard",
                          "/client_ext/sprites/lobby/leaderboard-btn.sprite", "leaderboard",
                          "lobby.leaderboard", Value(), Value()}),
             news())}});
}

namespace {
// Ties MENU_KEY to the function's address during static initialisation, without needing a built
// menu.
const PrototypeRegistration registration{MENU_KEY, &menu};
}  // namespace

}  // namespace ui::lobby::main
