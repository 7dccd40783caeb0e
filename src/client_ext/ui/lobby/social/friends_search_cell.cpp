/*
 * Builds a search result row from the friend row's shared panels and an invitation panel of its
 * own, all bound to the record `item`.
 */
#include "client_ext/ui/lobby/social/friends_search_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/social/friends_cell.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::social {

using dark::D;

namespace {

// Visibility is set on the button, not on the panel, so the 200 points and their background stay
// for friends and for the player's own entry, and the columns keep their places.
Node invite_panel() {
  return control()({
      {"name", "invite_panel"},
      Size({{"hfixed", 200}, {"vfill", 1}}),
      dark_theme.content_bg(),
      std_bordered_button({{"text", tr("invites_variant_friend_title")}})({
          {"name", "friend_invite_button"},
          AutotestTag("friend_invite_button"),
          Size({{"fill", 1}}),
          Visibility({{"visible", bind("!truthy(item.isFriend) && !truthy(item.isMe)")}}),
          EmitFlowEvent({{"name", FRIEND_INVITE_EVENT}, {"data", bind("item.id")}}),
      }),
  });
}

}  // namespace

// Declares no `popup_visible`, since none of these panels reads it; adding the friend row's menu
// here would need it.
Node friends_search_cell() {
  return hbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "friends_search_cell"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
      player_panel(false),
      rating_panel(),
      invite_panel(),
      squad_panel(),
  });
}

namespace {
const PrototypeRegistration registration{FRIENDS_SEARCH_CELL_KEY, &friends_search_cell};
}  // namespace

}  // namespace ui::lobby::social
