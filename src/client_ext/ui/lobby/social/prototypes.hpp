// The social lists' building blocks: a player's name, rating and online dot, and the collapsible
// section with its header and content. Screens use them as the record `social_prototypes`:
//
//   social_prototypes.section()({
//       Visibility({{"visible", bind("truthy(friends.clanFriends)")}}),
//       social_prototypes.section_header({{"text", tr("clan_friends_title")}}),
//       social_prototypes.section_content()({rows...}),
//   })
//
// Each takes one props record, read once when the prototype is built, and returns a control in
// the two-call form: the second call adds the caller's size, anchors, visibility and children.
// The player builders keep no data of their own: they copy their props (usually bound to a
// player record's fields) into a data context on their control.
#pragma once

#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view STATUS_DOT_SPRITE =
    "/client_ext/sprites/common/circle-solid-small.sprite";
inline constexpr std::string_view SECTION_DROP_ICON =
    "/client_ext/sprites/lobby/section-drop-icon.sprite";
inline constexpr std::string_view SECTION_TRANSITION =
    "/client_ext/ui/shared/section_transition.act";
inline constexpr Color ONLINE_COLOR = Color::rgba(0x71AB33FF);
inline constexpr Color OFFLINE_COLOR = Color::rgba(0xBF2827FF);

// "nickname": `name` while `loaded` is truthy, else tr "friend_name_pending"; `text_color`
// (white), `font` (REGULAR), shrunk to fit. The caller sizes and aligns it.
Node nickname(const Record& props = {}, const Site& site = Site::current());
// "rating": the rating currency row at `icon_scale` (0.7) in `font` (REGULAR), vertically
// centred; its amount " ... " until `loaded`, then " {:.0fn}" of a `rating` (-1) of 0 or more,
// else " - ".
Node rating(const Record& props = {}, const Site& site = Site::current());
// "nickname_with_rating": a column inset 2 points in its parent, its two lines half of its height
// each: `name` (H3, shrunk to fit; tr "friend_name_pending" while empty or missing) over the
// rating row (icon 0.7) of "{:.0fn}" of a `rating` (-1) of 0 or more, else tr
// "friend_rating_pending".
Node nickname_with_rating(const Record& props = {}, const Site& site = Site::current());
// "status": the online dot at its own size, vertically centred, in the state "online" (green)
// while `online` holds, else "offline" (red). The caller gives its size.
Node status(const Record& props = {}, const Site& site = Site::current());

// "section" (no props): a full-width column of its header and content, the dark box's content
// spacing apart, holding `open` (true at first, exposed to its children) and the state "open"
// (angle 0, progress 1) while `open` is truthy, else "closed" (angle pi, progress 0); each change
// plays SECTION_TRANSITION.
Node section(const Record& props = {}, const Site& site = Site::current());
// "section_header": a button, full width and 50 high, on the section background, whose click
// writes 0 into the section's `open` while it holds and 1 otherwise, without a sound. A row of the
// drop icon turned by the section's angle, `text` (H2, white, as wide as its text) and, at the
// end, the control `label` when given. `tag` is its autotest tag.
Node section_header(const Record& props = {}, const Site& site = Site::current());
// "section_content" (no props): full width, clipped, as high as its children times the section's
// progress, shown while `open` is truthy. The caller puts the section's list inside.
Node section_content(const Record& props = {}, const Site& site = Site::current());

#define UI_SOCIAL_PROTOTYPES_BUILDERS(M) \
  M(nickname_with_rating)                \
  M(nickname)                            \
  M(rating)                              \
  M(status)                              \
  M(section)                             \
  M(section_header)                      \
  M(section_content)

#define UI_SOCIAL_PROTOTYPES_FIELD(name) BuilderRef name{#name, &social::name};

struct SocialPrototypes {
  UI_SOCIAL_PROTOTYPES_BUILDERS(UI_SOCIAL_PROTOTYPES_FIELD)
  std::vector<BuilderRef> entries() const;
};

#undef UI_SOCIAL_PROTOTYPES_FIELD

}  // namespace ui::lobby::social

namespace ui {
inline constexpr lobby::social::SocialPrototypes social_prototypes{};
}  // namespace ui
