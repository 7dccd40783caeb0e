/*
 * Registers the news screen's title, a lobby text title whose caption is the translation of
 * "news", looked up through a binding.
 */
#include "client_ext/ui/lobby/news/title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::news {

Node title() {
  return lobby::title::text_title({{"text", bind(R"(tr("news"))")}});
}

namespace {
const PrototypeRegistration registration{TITLE_KEY, &title};
}  // namespace

}  // namespace ui::lobby::news
