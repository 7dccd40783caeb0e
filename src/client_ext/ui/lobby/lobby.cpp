#include "client_ext/ui/lobby/lobby.hpp"

#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/lobby/back_scene_blur.hpp"
#include "client_ext/ui/shared/matchmaking/panel_mountpoint.hpp"
#include "client_ext/ui/shared/popup_messages_mountpoint.hpp"
#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/shared/social/invite_dialog_mountpoint.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby {

namespace {

Node stack_holder(std::string_view name) {
  return FlowViewHolder({{"name", name}, {"inject_mode", FlowViewInjectMode.STACK}});
}

// Under everything else and outside the row's layout, so that a backdrop covers the whole row
// and lies behind the blur.
Node fullscreen_tab() {
  return hbox()({
      {"name", FULLSCREEN_TAB_MOUNTPOINT},
      Size({{"fill", 1}}),
      IgnoreLayout(),
      stack_holder(FULLSCREEN_TAB_MOUNTPOINT),
  });
}

// The blur comes first so that the injected side menu lies over it.
Node sidemenu_column() {
  return hbox()({
      {"name", "sidemenu"},
      Size({{"hmax_child", 1}, {"vfill", 1}}),
      stack_holder(SIDEMENU_MOUNTPOINT),
      back_scene_blur::layer(),
  });
}

Node right_column() {
  return vbox()({
      {"name", "right_column"},
      // The weight alone gives the width: the column takes what the side menu leaves.
      Size({{"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      back_scene_blur::layer(),
      hbox()({
          {"name", HEADER_TAB_MOUNTPOINT},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          stack_holder(HEADER_TAB_MOUNTPOINT),
      }),
      hbox()({
          {"name", CONTENT_TAB_MOUNTPOINT},
          Size({{"hfill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          stack_holder(CONTENT_TAB_MOUNTPOINT),
      }),
      // Last in the column: a label hanging from the header is drawn over the content page.
      control()({
          {"name", HEADER_POPUP_LAYER},
          IgnoreLayout(),
      }),
  });
}

}  // namespace

Node lobby() {
  return tutorial_root()({
      {"name", "lobby_root"},
      funnel_root()({
          {"name", "lobby_entry"},
          AutotestTag("lobby_entry"),
          Size({{"fill", 1}}),
          hbox()({
              {"name", "main_row"},
              Size({{"fill", 1}}),
              back_scene_blur::State(),
              AutotestTag("lobby"),
              fullscreen_tab(),
              sidemenu_column(),
              right_column(),
          }),
          shared::matchmaking::panel_mountpoint({}),
          popups::overlay({}),
          tutorial_layer({}),
          shared::social::invite_dialog_mountpoint({}),
          shared::popup_messages_mountpoint({}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{LOBBY_KEY, &lobby};
}  // namespace

}  // namespace ui::lobby
