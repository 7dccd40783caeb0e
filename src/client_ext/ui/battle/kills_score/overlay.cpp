#include "client_ext/ui/battle/kills_score/overlay.hpp"

#include "client_ext/ui/battle/kills_score/kills_score.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::kills_score {

// The one pop-up has no timed release: it stays, hidden, until the next score takes it over.
Node overlay() {
  return control()({
      {"name", "kills_score_notifications"},
      Anchor({{"center", 0}}),
      EventRepeater(
          {{"world", "BattleWorld"},
           {"event_type", "ScoreNotificationEvent"},
           {"prototype_key", KILLS_SCORE_KEY},
           {"max_children", 1},
           {"recycle_controls", true},
           {"preload_controls_count", 1},
           {"field_map", Value(Record{{"score", "score"}, {"score_type", "score_type"}})}}),
  });
}

namespace {
const PrototypeRegistration registration{OVERLAY_KEY, &overlay};
}

}  // namespace ui::battle::kills_score
