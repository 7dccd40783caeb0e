/*
 * Offers the shared header with its `disabled` switch on as a prototype of its own.
 */
#include "client_ext/ui/lobby/header/disabled_header.hpp"

#include "client_ext/ui/lobby/header/header_proto.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

// Differs from header_prototype in this flag alone, so layout changes belong in the shared header.
Node disabled_header() {
  return header({{"disabled", true}});
}

namespace {
const PrototypeRegistration registration{DISABLED_HEADER_KEY, &disabled_header};
}  // namespace

}  // namespace ui::lobby::header
