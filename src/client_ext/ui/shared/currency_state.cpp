/*
 * Maps a currency kind to a sprite path through a state holder: the paths are all joined when the
 * node is built, and the state then selects among them.
 */
#include "client_ext/ui/shared/currency_state.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace {

constexpr std::string_view kSprites = "/client_ext/sprites/shared/";

// Plain joining, so `kSprites` must keep its final slash: "currency-gold-large" gives
// "/client_ext/sprites/shared/currency-gold-large.sprite".
Value sprite(std::string_view name) {
  return Value(std::string(kSprites) + std::string(name) + ".sprite");
}

}  // namespace

Node CurrencyState(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("CurrencyState", props, site);
  const Value& kind = check.when_holds("currency", non_empty_text().or_live());
  // Live values are not accepted here, unlike for the kind, because the text is needed at once to
  // form the paths.
  const std::string variant(
      or_default(check.when_holds("variant", non_empty_text()), Value("small")).text());
  // The entry names repeat `CURRENCY_KINDS` by hand; a new kind has to be added in both places.
  return StateHolder({
      {"state", or_default(kind, Value("silver"))},
      StateList({
          {"silver", StateEntry({{"sprite", sprite("currency-silver-" + variant)}})},
          {"gold", StateEntry({{"sprite", sprite("currency-gold-" + variant)}})},
          {"keys", StateEntry({{"sprite", sprite("currency-keys")}})},
          {"elite_keys", StateEntry({{"sprite", sprite("currency-elite-keys")}})},
          {"challenge", StateEntry({{"sprite", sprite("currency-challenge")}})},
          {"rating", StateEntry({{"sprite", sprite("rating-icon")}})},
      }),
  });
}

}  // namespace ui
