/*
 * Turns a text or an existing key object into a translation key value, without looking up any
 * translation; other values throw.
 */
#include "client_ext/ui/stdlib/localization.hpp"

#include <string>

#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

Value tr(const Value& key, std::string_view context, const Site& site) {
  if (key.is_tr_key()) {
    const TrKeyData& k = key.tr_key();
    return Value::tr_key(k.key, context.empty() ? k.context : std::string(context));
  }
  // `refuse_entry` throws, so the return below sees texts alone.
  if (!key.is_text())
    prop_checks::Checker("tr", site)
        .refuse_entry("the key", key,
                      "a text or a translation key object (bound texts translate with the "
                      "binding language's tr)");
  return Value::tr_key(key.text(), std::string(context));
}

}  // namespace ui
