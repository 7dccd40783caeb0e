/*
 * Builds the home page's node tree and registers it under HOME_KEY. home() lays down three layers
 * in turn: the scene preview, the row of tiles and columns, and the group pinned to the bottom.
 * The helpers are plain functions that return nodes and keep no state; what changes at run time
 * arrives through bindings to the contexts home() declares, so their subtrees depend on standing
 * beneath that root. home() does not declare `funnel` or `tutorial`, which the lesson bindings
 * also read. Taps leave as named flow events, and the race, piggy bank and chat widgets are
 * injected into named holders.
 */
#include "client_ext/ui/lobby/main/home.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/lobby/bonus_label.hpp"
#include "client_ext/ui/lobby/main/battle_pass_tile.hpp"
#include "client_ext/ui/lobby/main/bundles_tile/tile.hpp"
#include "client_ext/ui/lobby/main/events_tile/banner.hpp"
#include "client_ext/ui/lobby/main/events_tile/tile.hpp"
#include "client_ext/ui/lobby/main/marker.hpp"
#include "client_ext/ui/lobby/main/shared_tiles.hpp"
#include "client_ext/ui/lobby/main/titled_tile.hpp"
#include "client_ext/ui/lobby/main/trophy_road_tile.hpp"
#include "client_ext/ui/lobby/social/squad_create_button.hpp"
#include "client_ext/ui/shared/battle_pass/coming_soon_info_button.hpp"
#include "client_ext/ui/shared/matchmaking/widget.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/lesson.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

using dark::D;

namespace {

constexpr std::string_view kFirstPurchaseFrame =
    "/client_ext/sprites/lobby/bundles-tile-frame.sprite";
constexpr double kDevRowWidth = 300;
// Sets the height of the whole row as well, since the row and the control around the button both
// take the height of their tallest child.
constexpr double kDevButtonHeight = 54;

// Each caller passes the constant that also names the control around the holder, so the two names
// stay equal. The surrounding control carries the size and, for the race, the visibility; the
// holder carries none.
Node append_holder(std::string_view name) {
  return FlowViewHolder({{"name", name}, {"inject_mode", FlowViewInjectMode.APPEND}});
}

// A tap on the scene asks for another weapon; a drag past the interception's threshold takes the
// touch from that button and turns the camera instead.
Node characters_preview() {
  // The input kinds sit on the parent and the button is a child filling the same area, which is
  // what lets one touch begin on the button and still become a drag. The world name must match the
  // one tiles_row() links to the screen region and the one the markers project through
  // (LOBBY_SCENE_WORLD, the same string), or a drag would act on a world other than the one on
  // screen.
  return control()({
      {"name", "characters_preview"},
      Size({{"fill", 1}}),
      kind_root("PointerInput")(),
      kind_root("CameraLookInput")({{"world_name", BACKGROUND_FX_WORLD},
                                    {"look_action", "rotate"},
                                    {"end_action", "end_rotate"}}),
      kind_root("DragInterception")(),
      button()({
          {"name", "preview_holder_button"},
          AutotestTag("preview_holder_button"),
          Size({{"fill", 1}}),
          EmitFlowEvent({{"name", SWITCH_WEAPON_EVENT}}),
      }),
  });
}

// The overlay covers the same area as the preview and follows it, so the markers lie above the
// scene. It builds one MARKER_KEY prototype for each entry of `view.characters`: three entries
// give three markers, free slots included, because marker() itself chooses between the player and
// the empty content. Outside a squad the overlay is hidden as a whole.
Node preview_holder() {
  return control()({
      {"name", "preview_holder"},
      Size({{"fill", 1}}),
      characters_preview(),
      control()({
          {"name", "markers_overlay"},
          AutotestTag("squad_markers"),
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("truthy(squad.inSquad)")}}),
          DBForEach({{"prototype_key", MARKER_KEY}, {"expression", expr("view.characters")}}),
      }),
  });
}

// The lesson wrapper has no visibility of its own; the binding on the tile inside it does the
// hiding. The lesson completes on the event name "lobby.events", which the side menu's events
// button sends too, so the name has to be changed in both places.
Node events_tile() {
  return tutorial_popup_right({{"lesson", "open_quests_event"},
                               {"completion_event", "lobby.events"},
                               {"enabled", bind("truthy(funnel.questsEventsLessonsEnabled)")},
                               {"state", lesson_popup_state("open_quests_event")},
                               {"text", bind(R"(tr("tutor_open_quests_event"))")},
                               {"width", 512},
                               {"arrow_offset", -50}})({
      {"name", "events_lesson"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      events_tile::tile({{"view", bind("view.tileEvent")},
                         {"visible", bind("truthy(view.tileEvent) && falsy(view.hasActiveRace)")}}),
  });
}

// The name serves twice, as the widget's name and as the member looked up under `view.tiles`:
// "bundles" binds `view.tiles.bundles`. It therefore has to be spelled exactly as the view model
// spells it. The std::string copy is needed because `+` does not join a literal and a string_view.
Node bundles_tile(std::string_view name) {
  return bundles_tile::tile(
      {{"widget_name", name}, {"view", bind("view.tiles." + std::string(name))}})({
      Size({{"hfill", 1}, {"vfixed", HOME_TILE_HEIGHT}}),
  });
}

// Exactly one of the slot's children shows: a running race takes the slot, else the featured
// event's tile, else the banner that says there is none.
Node events_slot() {
  // The three conditions have to stay disjoint and cover every case. With a featured event and a
  // running race, the tile and the banner both fail on `hasActiveRace` and the mountpoint alone
  // shows. The box takes the height of its tallest child instead of the sum, which is enough only
  // while no two children show together.
  return vbox()({
      {"name", "events_slot"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      events_tile(),
      events_tile::banner(
          {{"visible", bind("falsy(view.tileEvent) && falsy(view.hasActiveRace)")}}),
      control()({
          {"name", EXPERIENCE_RACE_WIDGET_MOUNTPOINT},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          Visibility({{"visible", bind("truthy(view.hasActiveRace)")}}),
          append_holder(EXPERIENCE_RACE_WIDGET_MOUNTPOINT),
      }),
  });
}

// The column has a fixed width, and its children stack from the top in the order given. With all
// four showing, the fixed parts take 110 + 110 + 80 for the tiles and 3 * 10 for the gaps, so 330
// plus the height of the events slot, padding not counted.
Node tiles_column() {
  return vbox({{"static_spacing", 10},
               {"static_padding", D.HOME_CONTENT_PADDING},
               {"dynamic_padding", true},
               {"trailing_safe_area_padding", true}})({
      {"name", "tiles_column"},
      Size({{"hfixed", D.TILE_ROW_WIDTH}, {"vfill", 1}}),
      bundles_tile("life_time_offers"),
      bundles_tile("bundles"),
      events_slot(),
      control()({
          {"name", PIGGY_BANK_WIDGET_MOUNTPOINT},
          Size({{"hfill", 1}, {"vfixed", HOME_PIGGY_BANK_HEIGHT}}),
          append_holder(PIGGY_BANK_WIDGET_MOUNTPOINT),
      }),
  });
}

// The two children test the same event count in opposite ways, so one of them shows: two events
// give two stacked tiles, none gives the "combat_pass" tile at its fixed height. Both have a fixed
// width of 0 and a grow weight of 1, so whichever shows takes the full width. The lesson's
// `enabled` repeats the count test, which keeps the bubble from pointing at the coming-soon tile.
Node battle_pass_block() {
  return tutorial_popup_top_left(
      {{"lesson", "open_battle_pass"},
       {"completion_event", "lobby.battle_pass"},
       {"enabled",
        bind("truthy(funnel.battlePassLessonsEnabled) && view.activeBattlePass.events.length > 0")},
       {"state", lesson_popup_state("open_battle_pass")},
       {"text", bind(R"(tr("tutor_open_battle_pass"))")},
       {"width", 512}})({
      {"name", "battle_pass_block"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      hbox()({
          {"name", "battle_pass"},
          AutotestTag("battle_pass"),
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          vbox()({
              {"name", "battle_pass_tiles"},
              Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
              LinearLayoutHint({{"grow", 1.0}}),
              Visibility({{"visible", bind("view.activeBattlePass.events.length > 0")}}),
              DBForEach({{"prototype_key", BATTLE_PASS_TILE_KEY},
                         {"expression", expr("view.activeBattlePass.events")}}),
          }),
          titled_tile({{"title", tr("combat_pass")},
                       {"body", shared::battle_pass::coming_soon_info_button()({
                                    Size({{"fill", 1}}),
                                })}})({
              {"name", "combat_pass"},
              Size({{"hfixed", 0}, {"vfixed", HOME_COMBAT_PASS_HEIGHT}}),
              LinearLayoutHint({{"grow", 1.0}}),
              Visibility({{"visible", bind("falsy(view.activeBattlePass.events.length > 0)")}}),
          }),
      }),
  });
}

// One tap sends two flow events, the shop opening at the "gold" category and the analytics click,
// which identifies the banner by its thumbnail. The children are layered by order: background,
// thumbnail, frame, title. The clip is inset by the border padding, so a thumbnail larger than the
// area does not paint over the border, and the frame's nine-patch has its centre switched off, or
// it would cover the thumbnail.
Node first_purchase_tile() {
  return button()({
      {"name", "first_purchase_bonus_tile"},
      AutotestTag("first_purchase_bonus_tile"),
      Size({{"hfill", 1}, {"vfixed", HOME_FIRST_PURCHASE_HEIGHT}}),
      Visibility({{"visible", bind("truthy(view.firstPurchaseBonus.available)")}}),
      EmitFlowEvent({{"name", "lobby.shop.bundles"}, {"data", bind(R"({category: "gold"})")}}),
      EmitFlowEvent({{"name", "analytics.banner_click"},
                     {"data", bind(R"({banner: view.firstPurchaseBonus.thumbnail, )"
                                   R"(shape: "rectangular", size: "small"})")}}),
      dark::box()({
          Size({{"fill", 1}}),
          IgnoreLayout(),
          dark::box_content_border_bg(),
      }),
      control()({
          {"name", "thumbnail_clip"},
          Anchor({{"left", D.BOX_BORDER_PADDING},
                  {"right", D.BOX_BORDER_PADDING},
                  {"top", D.BOX_BORDER_PADDING},
                  {"bottom", D.BOX_BORDER_PADDING}}),
          Clip(),
          texture_rect({{"sprite", bind("view.firstPurchaseBonus.thumbnail")},
                        {"draw_mode", DrawMode.FILL},
                        {"align", Alignment.TOP | Alignment.CENTER}})({
              {"name", "thumbnail"},
              Size({{"fill", 1}}),
          }),
      }),
      control()({
          {"name", "frame"},
          Size({{"fill", 1}}),
          TextureNinePatchRect({{"sprite", kFirstPurchaseFrame},
                                {"cap", 50},
                                {"center_enabled", false},
                                {"tile_mode", NinePatchTileMode.CONTINUOUS}}),
      }),
      text({{"text", bind("tr(view.firstPurchaseBonus.title)")},
            {"font", fonts.REGULAR},
            {"fitting", TextFitting.REDUCE},
            {"shadow_color", Color(0, 0, 0, 0.5)}})({
          {"name", "title"},
          Anchor({{"left", 8}, {"right", 8}, {"top", 5}, {"bottom", 5}}),
          Align({{"align", Alignment.BOTTOM | Alignment.LEFT}}),
      }),
  });
}

// The badge has two independent grounds, unread squad messages and a new squad, so it goes away
// only once both are gone. It ignores the layout and is anchored to the top right corner, so its
// coming and going does not move the button's content.
Node create_squad_button() {
  return social::squad_create_button()({
      AutotestTag("create_squad_button"),
      EmitFlowEvent({{"name", "lobby.squad"}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      badge({{"visible", bind("truthy(new_chat_message_view.hasNewMessagesByType.squad) || "
                              "truthy(squad.isNew)")}})({
          {"name", "badge"},
          IgnoreLayout(),
          Anchor({{"top", 5}, {"right", 5}}),
      }),
  });
}

// During a search the widget takes the game modes tile's place; leaving goes through the play
// button, so the widget offers no leave button of its own.
Node matchmaking_widget() {
  // While the lesson's flag is set, the widget is moved to the tutorial layer. The lesson name is
  // written twice, in TutorialLesson and inside the binding that enables the move, and the two
  // must be changed together.
  return shared::matchmaking::widget({{"matchmaking", bind("matchmaking")}})({
      Visibility({{"visible", bind("truthy(matchmaking.active)")}}),
      TutorialLesson({{"lesson_name", "play_battle_matchmaking"}}),
      MoveToLayer({{"layer", TUTORIAL_LAYER},
                   {"enabled", bind("truthy(tutorial.lessons.play_battle_matchmaking)")}}),
  });
}

// The spacer and the first spring together make the top margin, at most HOME_CONTENT_PADDING. If
// that padding were 40, the spring could grow to 14 above the fixed 26; on a short screen the
// spring gives way first and the 26 under the shop label remains. This needs a padding of at least
// HOME_SHOP_LABEL_GAP, or the spring's maximum turns negative. "column_spring" has no such cap and
// takes the spare height, pushing the squad, game mode and play buttons to the bottom.
Node right_column() {
  return vbox({{"static_spacing", 10}, {"trailing_safe_area_padding", true}})({
      {"name", "right_column"},
      Size({{"hfixed", HOME_RIGHT_COLUMN_WIDTH}, {"vfill", 1}}),
      Anchor({{"right", 0}}),
      vspacer({{"length", HOME_SHOP_LABEL_GAP}}),
      spring()({Size({{"vfixed", 0}, {"vmax", D.HOME_CONTENT_PADDING - HOME_SHOP_LABEL_GAP}})}),
      battle_pass_block(),
      first_purchase_tile(),
      bundles_tile("roulettes"),
      spring()({{"name", "column_spring"}}),
      create_squad_button(),
      game_modes_tile()({
          Visibility({{"visible", bind("falsy(matchmaking.active)")}}),
      }),
      matchmaking_widget(),
      play_button_tile({{"with_emote", true}}),
      spring()({Size({{"vfixed", 0}, {"vmax", D.HOME_CONTENT_PADDING}})}),
  });
}

// The middle control grows to whatever width is left after the two spacers and the fixed tiles
// column. The scene's region is linked to that control and not to the full screen, so the scene
// follows the free area when those widths change. The right column lies over the region's right
// edge and takes no width from it.
Node tiles_row() {
  return hbox()({
      {"name", "tiles_row"},
      AutotestTag("tiles_column"),
      Size({{"fill", 1}}),
      hspacer({{"length", D.TILE_SIDEMENU_PADDING}}),
      tiles_column(),
      control()({
          {"name", "home_content"},
          Size({{"hfixed", 0}, {"vfill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          control()({
              {"name", "characters_preview_bg"},
              Size({{"fill", 1}}),
              kind_root("ScreenRegionLink")({{"world_name", BACKGROUND_FX_WORLD}}),
          }),
          right_column(),
      }),
      hspacer({{"length", D.HOME_CONTENT_PADDING}}),
  });
}

// The label reads its colour from the state variable `text_color`, so the pressed text states and
// the switch that drives them have to stay on the button. The box ignores the layout and comes
// before the text, which puts it behind the label at the button's full size.
Node dev_button(std::string_view text_value, std::string_view event, std::string_view tag) {
  return button()({
      {"name", "dev_button"},
      AutotestTag(tag),
      Size({{"hfill", 1}, {"vfixed", kDevButtonHeight}}),
      pressed_text_states(),
      ButtonStateSwitch(),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      EmitFlowEvent({{"name", event}}),
      dark::box_with_sidelines()({
          Size({{"fill", 1}}),
          IgnoreLayout(),
          dark::box_content_border_bg(),
      }),
      text({{"text", text_value}, {"font", fonts.SMALL_BOLD}, {"color", state_var("text_color")}})({
          {"name", "text"},
          Size({{"fill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// The row fetches the game options itself, as home() declares no `options`, and hides unless
// `dev_mode` is truthy. Its one child grows to the full width of 300; a second child with the same
// weight would leave each (300 - 5) / 2 = 147.5.
Node dev_row() {
  return hbox({{"static_spacing", 5}})({
      {"name", "dev_row"},
      Size({{"hfixed", kDevRowWidth}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}}),
      Visibility({{"visible", bind("truthy(options.dev_mode)")}}),
      control()({
          {"name", "dev_menu"},
          Size({{"hfixed", 0}, {"vmax_child", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          dev_button("DEV MENU", "game.dev", "dev_menu_dutton"),
      }),
  });
}

// The group is taken out of the layout and anchored to the bottom centre. SUM adds the safe area's
// inset to the offset: with an inset of 30 it sits 20 + 30 = 50 above the screen's edge. Its
// height is the sum of its children, so it grows upwards.
Node bottom_group() {
  return vbox({{"static_spacing", 5}})({
      {"name", "bottom_group"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      IgnoreLayout(),
      Anchor({{"hcenter", 0}, {"bottom", HOME_BOTTOM_GROUP_OFFSET}}),
      SafeAreaAnchor({{"bottom", SafeAreaOperation.SUM}}),
      dev_row(),
      bonus_label::bonus_title({{"text", bind("view.activeExperienceBonus.name")},
                                {"visible", bind("truthy(view.activeExperienceBonus)")}})({
          Anchor({{"hcenter", 0}}),
      }),
      control()({
          {"name", GLOBAL_CHAT_WIDGET_MOUNTPOINT},
          Size({{"max_child", 1}}),
          Anchor({{"hcenter", 0}}),
          append_holder(GLOBAL_CHAT_WIDGET_MOUNTPOINT),
      }),
  });
}

}  // namespace

Node home() {
  // The home does not place the trophy road tile; the lists that do find it built with the home
  // rather than building it on their first open.
  load_prototype(TROPHY_ROAD_TILE_KEY);
  // DBContext with `expose_to_children` is what hands the contexts declared above it to the
  // subtrees; without it the `view`, `squad` and `matchmaking` bindings in the helpers would have
  // nothing to read. The order of the last three children is the stacking order, so the preview
  // has to come first to stay beneath the tiles.
  return control()({
      {"name", "home"},
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_home_view"}}),
      DBJavaScriptContext({{"name", "squad"}, {"model_name", "squad_view"}}),
      DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}}),
      DBJavaScriptContext(
          {{"name", "new_chat_message_view"}, {"model_name", "new_chat_message_view"}}),
      DBComponentGroup(
          {{"name", "dlc"}, {"world_name", "Flow"}, {"component_type", "DlcSingleComponent"}}),
      DBContext({{"expose_to_children", true}}),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      EmitBackFlowEvent({{"name", EXIT_GAME_DIALOG_EVENT}}),
      preview_holder(),
      tiles_row(),
      bottom_group(),
  });
}

namespace {
// Constructed during static initialisation. It is given the function's address and not a built
// tree, so home() need not run at that point.
const PrototypeRegistration registration{HOME_KEY, &home};
}  // namespace

}  // namespace ui::lobby::main
