// The side-menu frame of the lobby screens. A screen's side menu is a `menu` of `button`s,
// `event_button`s and `spring`s:
//
//   sidemenu::menu({{"content", list(
//       DBComponentGroup({{"name", "flow"}, {"world_name", "Flow"},
//                         {"component_type", "FlowSingleComponent"}}),
//       sidemenu::event_button({{"icon", "/client_ext/sprites/lobby/shop.sprite"},
//                               {"text", bind(R"(tr("shop"))")},
//                               {"event", "lobby.shop"},
//                               {"selected", bind("flow.active_states.Shop")}}),
//       sidemenu::spring())}})
//
// The menu is 96 points wide plus the leading safe-area inset; its frame and backgrounds reach
// under the inset while icons and titles keep clear of it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::sidemenu {

inline constexpr std::string_view BUTTON_HOLDER = "lobby_sidemenu_btn_holder";
inline constexpr std::string_view DLC_HQ_PROGRESS = "lobby_dlc_hq_progress";
inline constexpr std::string_view DLC_PROGRESS = "lobby_dlc_progress";

// The framed column "menu" (tag "menu"): the top slot BUTTON_HOLDER, then the controls of
// `content` (its components go on the column), then the bottom slot of at least 55 points with
// the two download progress mountpoints under the lesson "dlc_download". A second call adds
// components to the outer row "sidemenu".
Node menu(const Record& props = {}, const Site& site = Site::current());

// A menu button 75 points high: `icon` over `text` (`font`, `fitting`, `text_padding` 5,
// `align`); the icon in the selected colour while `selected`, keeping it while pressed; the
// badge and glow while `badge`; shown while `visible` (true). Plays `sound_event` (TAB_SWITCH).
Node button(const Record& props = {}, const Site& site = Site::current());
// A `button` that also sends `event` with `event_data` on a click, before its sound.
Node event_button(const Record& props = {}, const Site& site = Site::current());
// A filler taking the column's free height, with the content band.
Node spring(const Record& props = {}, const Site& site = Site::current());
// A blank row "menu" 100 points wide plus the leading inset.
Node empty(const Record& props = {}, const Site& site = Site::current());
// A row "menu" only as wide as the leading inset.
Node hidden(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::sidemenu
