/*
 * Builds the ring for `progress` with no inactive picture, and registers it under
 * TOTAL_PROGRESS_KEY.
 */
#include "client_ext/ui/dlc/total_progress.hpp"

#include "client_ext/ui/dlc/progress.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

Node total_progress() {
  return dlc_progress_wrapper("dlc_total_progress", "progress");
}

namespace {
const PrototypeRegistration registration{TOTAL_PROGRESS_KEY, &total_progress};
}  // namespace

}  // namespace ui::dlc
