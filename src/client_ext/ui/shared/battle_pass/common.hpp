// The pieces of the battle-pass info blocks: the current step and the coins towards the next
// one. Each puts the props it reads into a data context under their own names:
//   currentStep                          the step number
//   challengeCoins                       the coins gathered in the step
//   currentStepCompletionChallengeCoins  the coins that complete it (0: the bars stay empty)
//   currentAwardThumbnail                the next award's picture
//   currentItemThumbnail                 the item drawn inside that picture
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::battle_pass {

inline constexpr std::string_view STAGE_SPRITE =
    "/client_ext/sprites/shared/challenge-awards-stage.sprite";
inline constexpr std::string_view COIN_SPRITE =
    "/client_ext/sprites/shared/currency-challenge.sprite";
inline constexpr std::string_view SMALL_COIN_SPRITE =
    "/client_ext/sprites/shared/currency-challenge-small.sprite";

// The step number on its badge, "stage", beside the caption "battle_pass_step".
Node step(const Record& props = {}, const Site& site = Site::current());
// The step number in large print, "stage", with the caption in small print on its baseline.
Node step_small(const Record& props = {}, const Site& site = Site::current());
// The coin icon beside the column "stage_progress": "coins" ("150 / 300") over the flat bar.
Node progress(const Record& props = {}, const Site& site = Site::current());
// The column "stage_progress": the coins with the award picture "award_thumbnail" (holding
// "item_thumbnail") over the big bar.
Node progress_thumbnail(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::battle_pass
