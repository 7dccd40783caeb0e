/*
 * Fills the shared currency view from `item` by binding and registers the builder under its key.
 */
#include "client_ext/ui/lobby/awards/custom_event_progress.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node custom_event_progress() {
  // int() cuts the fraction before formatting, so 0.9 shows as "0".
  return currency({{"currency", "challenge"},
                   {"amount", bind(R"(format("{:n}", [int(item.progress)]))")},
                   {"spacing", 10}});
}

namespace {
const PrototypeRegistration registration{CUSTOM_EVENT_PROGRESS_KEY, &custom_event_progress};
}  // namespace

}  // namespace ui::lobby::awards
