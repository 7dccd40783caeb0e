// The content download ring: how far one content group has come, with the percentage, an error
// or a pause mark in its centre, red while the download does not run normally.
//
//   dlc_progress({{"progress", bind("dlc.progress")},
//                 {"progress_text", dlc_percentage("dlc.progress")},
//                 {"inactive_sprite", "/client_ext/sprites/shared/sidemenu-logo.sprite"}})
//
// The widget puts the flow data model `DlcGroupStatusModel` in scope as `dlc` (exposed to
// prototypes beneath it), which the owning flow state fills for the group it shows.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

inline constexpr std::string_view DLC_PROGRESS_ACTION_EVENT = "dlc.progress.action";
inline constexpr std::string_view DLC_GROUP_STATUS_MODEL = "DlcGroupStatusModel";

// The control "dlc_context", as large as its largest child. Props: `progress` (the fraction that
// fills the ring), `progress_text` (the text in its centre), `inactive_sprite` (a picture at its
// natural size shown while the ring is hidden; none without it), `visible` (replaces the rule
// that shows the ring while the group downloads, stands in error, or is paused or held back
// before it is complete). The ring (tag "dlc_progress") sends "dlc.progress.action" to the owner
// and plays SOUNDS.CLICK when tapped.
Node dlc_progress(const Record& props = {}, const Site& site = Site::current());

// The live text of a download percentage: the fraction at `fraction` (an expression) times 100,
// taken down to a whole number, as "{:.0f}%", so that it reads "100%" only once it is all there.
Value dlc_percentage(std::string_view fraction, const Site& site = Site::current());

// What each of the four ring prototypes is: the control `name`, as large as its largest child,
// holding the ring filled by the model's field `field` with its percentage, and
// `inactive_sprite` while the ring is hidden.
Node dlc_progress_wrapper(std::string_view name, std::string_view field,
                          const Value& inactive_sprite = {});

inline constexpr std::string_view SIDEMENU_LOGO_SPRITE =
    "/client_ext/sprites/shared/sidemenu-logo.sprite";

}  // namespace ui
