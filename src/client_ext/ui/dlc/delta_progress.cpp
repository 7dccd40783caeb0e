/*
 * Hands the wrapper its name and progress field, and registers the builder under
 * DELTA_PROGRESS_KEY during static initialization.
 */
#include "client_ext/ui/dlc/delta_progress.hpp"

#include "client_ext/ui/dlc/progress.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

Node delta_progress() {
  return dlc_progress_wrapper("dlc_delta_progress", "progress_delta");
}

namespace {
const PrototypeRegistration registration{DELTA_PROGRESS_KEY, &delta_progress};
}  // namespace

}  // namespace ui::dlc
