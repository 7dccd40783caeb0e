/*
 * Builds the title by handing the translated caption to the lobby header's shared text title, and
 * registers the builder under TITLE_KEY.
 */
#include "client_ext/ui/lobby/leaderboard/title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::leaderboard {

Node title() {
  return lobby::title::text_title({{"text", tr("leaderboard")}});
}

namespace {
const PrototypeRegistration registration{TITLE_KEY, &title};
}  // namespace

}  // namespace ui::lobby::leaderboard
