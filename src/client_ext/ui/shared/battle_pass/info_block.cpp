/*
 * Puts a step row above a coin piece for both info blocks, which differ just in the step builder
 * they pass. It opens no trace scope but hands its caller's `site` on to the pieces.
 */
#include "client_ext/ui/shared/battle_pass/info_block.hpp"

#include "client_ext/ui/shared/battle_pass/common.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::shared::battle_pass {

Node info_block(const Record& props, StepBuilder step_builder, const Site& site) {
  const Record coins{
      {"challengeCoins", props["challengeCoins"]},
      {"currentStepCompletionChallengeCoins", props["currentStepCompletionChallengeCoins"]},
  };
  // `progress_thumbnail` reads the pictures as well as the coins, `progress` the coins alone,
  // hence two records.
  Record pictures = coins;
  pictures.merge({{"currentAwardThumbnail", props["currentAwardThumbnail"]},
                  {"currentItemThumbnail", props["currentItemThumbnail"]}});
  return vbox()({
      {"name", "info_button"},
      hbox()({
          {"name", "step_row"},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          LinearLayoutHint({{"grow", 1}}),
          step_builder({{"currentStep", props["currentStep"]}}, site),
      }),
      fifnn(props["currentAwardThumbnail"], progress_thumbnail(pictures, site),
            progress(coins, site)),
  });
}

}  // namespace ui::shared::battle_pass
