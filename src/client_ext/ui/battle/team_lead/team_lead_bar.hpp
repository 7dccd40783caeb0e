// The team-lead bar: one player of the team-lead mode's standings, with avatar, place (the
// crown on the leader bar), clan tag, name and score.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::team_lead {

// A row of 290 x 30. Props, each a literal or a live binding, all in scope under their own
// names: `avatar` (sprite path in the battle atlas), `place`, `clan`, `name`, `score` (texts),
// `is_me`, `is_squadmate` (flags). A `place` given as the literal text "1" makes the leader bar:
// a crown in place of the place, a background coloured by the bar's state and a white name; on
// other bars the state colours the name. Two-call form.
Node team_lead_bar(const Record& props, const Site& site = Site::current());

}  // namespace ui::battle::team_lead
