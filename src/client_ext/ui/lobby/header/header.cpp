/*
 * Offers the shared header with its `disabled` switch off as a prototype.
 */
#include "client_ext/ui/lobby/header/header.hpp"

#include "client_ext/ui/lobby/header/header_proto.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

// A wrapper is needed because a registered builder takes no arguments, while header takes props.
Node header_prototype() {
  return header({{"disabled", false}});
}

namespace {
const PrototypeRegistration registration{HEADER_KEY, &header_prototype};
}  // namespace

}  // namespace ui::lobby::header
