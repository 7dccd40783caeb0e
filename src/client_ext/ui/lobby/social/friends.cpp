/*
 * Builds the friends page as a tree of nodes whose bindings, not C++ state, keep it up to date.
 * friends() puts the view models in scope once, and the nodes below it reach them by name inside
 * expression strings. Rows come from prototypes looked up by key, so this code never calls the row
 * builders. Typing goes straight into `search.query`, buttons send flow events without data, and
 * changes in the lists switch the sections, the scroll area and the empty message. Renaming a
 * context means changing the expressions here and in the rows too.
 */
#include "client_ext/ui/lobby/social/friends.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/bonus_label.hpp"
#include "client_ext/ui/lobby/social/friends_cell.hpp"
#include "client_ext/ui/lobby/social/friends_search_cell.hpp"
#include "client_ext/ui/lobby/social/prototypes.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/line_edit.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::social {

using dark::D;

namespace {

// Shared by the scroll area and the empty message so that their conditions stay exact opposites.
// Search results count as well as friends, so a player without friends still sees what a search
// found.
constexpr const char* kAnyListed = "truthy(friends.allFriends) || truthy(search.results)";

// Confirming in the field and clicking the button send the same event without data, so both depend
// on the two-way binding having put the text in `search.query`; a one-way binding would leave the
// search with an old query. A base width of 0 with grow 1 gives the field what the 200-point
// button leaves: of 800 points shared by the two, 600.
Node search_box() {
  return dark_theme.box()({
      {"name", "search_box"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      hbox({{"static_padding", D.BOX_BORDER_PADDING}, {"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "search_row"},
          Anchor({{"fill", 0}}),
          line_edit({{"text", bind_two_way("search.query")},
                     {"max_length", bind("search.queryMaxLength")},
                     {"hint_text", tr("friends_search_hint")},
                     {"hint_visible", bind("truthy(search.showHint)")},
                     {"native_confirm_button_text", tr("friends_search_button")},
                     {"native_hide_on_confirm", true},
                     {"confirm_event", FRIENDS_SEARCH_EVENT}})({
              {"name", "search_field"},
              AutotestTag("friends_search_field"),
              Size({{"hfixed", 0}, {"vfill", 1}}),
              LinearLayoutHint({{"grow", 1.0}}),
          }),
          std_button({{"text", tr("friends_search_button")}})({
              {"name", "search_button"},
              AutotestTag("search_button"),
              Size({{"hfixed", 200}, {"vfill", 1}}),
              EmitFlowEvent({{"name", FRIENDS_SEARCH_EVENT}}),
          }),
      }),
  });
}

// The invitation button keeps its 300 points while the search box, with base width 0 and grow 1,
// takes the rest, so a narrower page shrinks the search field and not the buttons.
Node top_row() {
  return hbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "top_row"},
      Size({{"hfill", 1}, {"vfixed", 60}}),
      search_box(),
      std_bordered_button({{"text", tr("friends_share_invite_button")}})({
          {"name", "invite_button"},
          AutotestTag("invite_friends_button"),
          Size({{"hfixed", 300}, {"vfill", 1}}),
          EmitFlowEvent({{"name", SHARE_INVITE_EVENT}}),
      }),
  });
}

// One collapsible group of rows, shown while its list is truthy.
Node friends_section(std::string_view name, std::string_view title, std::string_view tag,
                     std::string_view list_name, const Value& list_tag, std::string_view list,
                     std::string_view cell_key) {
  // `list` is the text of an expression used twice, as the visibility test and as the source of
  // the rows, so header and rows go together: "friends.clanFriends" gives the test
  // truthy(friends.clanFriends). `title` is a translation key. An empty `list_tag` puts an empty
  // Value in place of the list's autotest tag. The prototype under `cell_key` has to read its
  // record as `item`.
  return social_prototypes.section()({
      {"name", name},
      Visibility({{"visible", bind("truthy(" + std::string(list) + ")")}}),
      social_prototypes.section_header(
          {{"text", tr(Value(title))}, {"tag", tag}, {"label", bonus_label::label()}}),
      social_prototypes.section_content()({
          vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
              {"name", list_name},
              holds(list_tag) ? Value(AutotestTag(list_tag)) : Value(),
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              DBForEach({{"expression", expr(std::string(list))}, {"prototype_key", cell_key}}),
          }),
      }),
  });
}

// The area tests `friends.allFriends` while the friend sections test their own lists, so the view
// model has to keep the three in step: with `allFriends` truthy and both groups falsy the area
// would show no friend section. Search results have their own row prototype, as their rows offer
// an invitation where friends have a menu. The scrollbar is a sibling of the scrolled content, not
// part of it.
Node friends_list() {
  return vscroll()({
      {"name", "friends_list"},
      Size({{"fill", 1}}),
      Clip(),
      Visibility({{"visible", bind(kAnyListed)}}),
      scroll_content()({
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING},
                         {"static_padding", D.BOX_BORDER_PADDING}}),
          friends_section("search_section", "friends_search_results_title", "search_friends",
                          "search_friends", Value("search_friends_list"), "search.results",
                          FRIENDS_SEARCH_CELL_KEY),
          friends_section("clan_section", "clan_friends_title", "clan_friends", "clan_friends",
                          Value(), "friends.clanFriends", FRIENDS_CELL_KEY),
          friends_section("personal_section", "friends_title", "personal_friends",
                          "personal_friends", Value(), "friends.personalFriends", FRIENDS_CELL_KEY),
      }),
      dark_theme.scrollbar(),
  });
}

// The parentheses make the negation cover the whole condition. Without them it would apply to the
// first test alone, and with no friends but some search results the message would show together
// with the list.
Node no_friends_message() {
  return vbox({{"static_spacing", 10}})({
      {"name", "no_friends_message"},
      AutotestTag("no_friends_message"),
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Anchor({{"vcenter", 0}}),
      Visibility({{"visible", bind("!(" + std::string(kAnyListed) + ")")}}),
      text({{"text", tr("no_friends")}, {"font", fonts.H3}, {"color", COLOR.WHITE}})({
          {"name", "no_friends_text"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      bonus_label::squad_bonus(),
  });
}

// Holds both the list and the message, of which one is visible at a time. With base height 0 and
// grow 1 the box takes what the two 60-point rows and the gaps leave: on a page 720 high, 600 less
// two spacings.
Node list_box() {
  return dark_theme.box()({
      {"name", "list_box"},
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1.0}}),
      dark_theme.box_content_border_bg(),
      friends_list(),
      no_friends_message(),
  });
}

// The spring takes the free width and so pushes the description and the button to the right. The
// button gets no `text` because its caption is built here, beside the icon; the caption reads the
// state variable `text_color`, which nothing in this function sets, so it relies on the button
// around it.
Node bottom_row() {
  return hbox({{"static_spacing", 20}})({
      {"name", "bottom_row"},
      Size({{"hfill", 1}, {"vfixed", 60}}),
      spring(),
      text({{"text", tr("friends_social_networks_description")},
            {"font", fonts.REGULAR},
            {"color", COLOR.LIGHT_GRAY},
            {"shadow_color", COLOR.BLACK_ALPHA_05},
            {"word_wrap", true}})({
          {"name", "description"},
          Size({{"hcontent", 1}, {"vcontent", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      std_bordered_button({})({
          {"name", "discord_button"},
          AutotestTag("social_discord"),
          Size({{"hfixed", 300}, {"vfill", 1}}),
          EmitFlowEvent({{"name", DISCORD_EVENT}}),
          hbox({{"static_spacing", 10}})({
              {"name", "discord_content"},
              Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
              Anchor({{"center", 0}}),
              texture_rect({{"sprite", DISCORD_ICON}})({
                  {"name", "discord_icon"},
                  Size({{"content", 1}}),
                  Anchor({{"vcenter", 0}}),
              }),
              text({{"text", "DISCORD"}, {"font", fonts.H3}, {"color", state_var("text_color")}})({
                  {"name", "discord_text"},
                  Size({{"content", 1}}),
                  Anchor({{"vcenter", 0}}),
              }),
          }),
      }),
  });
}

}  // namespace

// The contexts belong on this root because the search field, the sections and the rows all read
// them; `squad` is not used by the page itself but is there for the rows' squad buttons.
// `expose_to_children` is what lets the rows, built from their own prototypes, see them.
Node friends() {
  return vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "friends_view"},
      AutotestTag("friends_view"),
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "friends"}, {"model_name", "friends_view"}}),
      DBJavaScriptContext({{"name", "search"}, {"model_name", "friends_search_view"}}),
      DBJavaScriptContext({{"name", "squad"}, {"model_name", "squad_view"}}),
      DBContext({{"expose_to_children", true}}),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      kind_root("PointerInput")(),
      EmitBackFlowEvent({{"name", "back"}}),
      top_row(),
      list_box(),
      bottom_row(),
  });
}

namespace {
// Constructed during static initialisation, it ties the key to the builder, so the page can be
// made by key without a direct call.
const PrototypeRegistration registration{FRIENDS_KEY, &friends};
}  // namespace

}  // namespace ui::lobby::social
