// The builders of the training room screens: the parts of a room's row (name, player count,
// nickname, online status, ready mark, icons), the collapsible section with its header and
// content, and the large pictured button. Screens use them as the record
// `training_prototypes`:
//
//   training_prototypes.section()({
//       training_prototypes.section_header({{"text", tr("training_room_players")}}),
//       training_prototypes.section_content()({rows...}),
//   })
//
// Each takes one props record, read once when the prototype is built (a prop may be live unless
// said otherwise), and returns a control in the two-call form.
#pragma once

#include <numbers>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::training {

inline constexpr std::string_view POPULATION_SPRITE =
    "/client_ext/sprites/lobby/population_small.sprite";
inline constexpr std::string_view STATUS_DOT_SPRITE =
    "/client_ext/sprites/common/circle-solid-small.sprite";
inline constexpr std::string_view READY_SPRITE = "/client_ext/sprites/lobby/marker-ready.sprite";
inline constexpr std::string_view NOT_READY_SPRITE =
    "/client_ext/sprites/lobby/marker-not-ready.sprite";
inline constexpr std::string_view SECTION_DROP_ICON =
    "/client_ext/sprites/lobby/section-drop-icon.sprite";
inline constexpr std::string_view SECTION_TRANSITION =
    "/client_ext/ui/shared/section_transition.act";

// Texts: `text_color` (COLOR.WHITE) and `font` (REGULAR), shrunk to fit.
// "room_name": as high as its parent and as wide as `name`, left aligned, vertically centred.
Node room_name(const Record& props = {}, const Site& site = Site::current());
// "room_size": a row 80 wide, as high as its parent, 5 apart: the population icon fitted in
// 30 x 30, vertically centred, then `value` centred in the rest.
Node room_size(const Record& props = {}, const Site& site = Site::current());
// "nickname": the text `name`; the caller sizes it.
Node nickname(const Record& props = {}, const Site& site = Site::current());

// Pictures.
// "enabled_icon": as high as its parent and as wide as `sprite`, which shows centred at its
// natural size while `enabled` holds (always when not given).
Node enabled_icon(const Record& props = {}, const Site& site = Site::current());
// "icon": `icon` fitted, 50 wide and the share `size` (1) of the parent's height, vertically
// centred.
Node icon(const Record& props = {}, const Site& site = Site::current());
// "status": 30 wide, as high as its parent, the status dot centred, in the state "online"
// (green) while `online` holds, else "offline" (red).
Node status(const Record& props = {}, const Site& site = Site::current());
// "ready_icon": 50 wide, as high as its parent, the ready mark centred at its natural size: the
// state "on" while `ready` holds, else "off" with the not-ready mark.
Node ready_icon(const Record& props = {}, const Site& site = Site::current());

// The collapsible section (props ignored): a full-width column of its rows, the dark box's
// content spacing apart, holding the data context `open` (true at first, exposed to its
// children) and the state "open" (angle 0, progress 1) while `open` is truthy, else "closed"
// (angle pi, progress 0); each change plays SECTION_TRANSITION. The caller adds a header and a
// content.
Node section(const Record& props = {}, const Site& site = Site::current());
// The header "section_header": a button, full width, 50 high, on the section background, whose
// tap writes 0 into the section's `open` while it is open and 1 otherwise; in a row 20 in from
// its edges and 15 apart, the drop icon turned by the section's angle and `text` (H2, white).
Node section_header(const Record& props = {}, const Site& site = Site::current());
// The content "section_content" (props ignored): full width, clipped, as high as its rows times
// the section's progress, hidden while `open` is not truthy. The caller adds the rows.
Node section_content(const Record& props = {}, const Site& site = Site::current());

// "active_button": a button, full width, as high as its column (5 apart, 5 from its ends) of
// `sprite` fitted in 45 x 45 and `title` (H3_BOLD, dark accent, shrunk to fit), fading to half
// alpha while pressed. The caller adds its event.
Node active_button(const Record& props = {}, const Site& site = Site::current());

#define UI_TRAINING_PROTOTYPES_BUILDERS(M) \
  M(room_name)                             \
  M(room_size)                             \
  M(nickname)                              \
  M(enabled_icon)                          \
  M(icon)                                  \
  M(status)                                \
  M(ready_icon)                            \
  M(section)                               \
  M(section_header)                        \
  M(section_content)                       \
  M(active_button)

#define UI_TRAINING_PROTOTYPES_FIELD(name) BuilderRef name{#name, &training::name};

struct TrainingPrototypes {
  UI_TRAINING_PROTOTYPES_BUILDERS(UI_TRAINING_PROTOTYPES_FIELD)
  std::vector<BuilderRef> entries() const;
};

#undef UI_TRAINING_PROTOTYPES_FIELD

}  // namespace ui::lobby::training

namespace ui {
inline constexpr lobby::training::TrainingPrototypes training_prototypes{};
}  // namespace ui
