#include "client_ext/ui/stdlib/localization.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/client/translations.hpp"
#include "runtime/values/diagnostics.hpp"

namespace ui {
namespace {

std::string where(const Site& site) {
  return std::string(repo_relative(site.file_name())) + ":" + std::to_string(site.line());
}

std::string lookup(const std::string& key, std::string_view context, const Site& site) {
  if (auto text = host_translations().find(key, context)) return *std::move(text);
  load_diagnostics().add("tr", "no translation of \"" + key + "\" in context \"" +
                                   std::string(context) + "\" (at " + where(site) + ")");
  return key;
}

}  // namespace

std::string tr(const Value& key, std::string_view context, const Site& site) {
  if (key.is_tr_key()) {
    const TrKeyData& k = key.tr_key();
    return lookup(k.key, context.empty() ? std::string_view(k.context) : context, site);
  }
  if (!key.is_text())
    prop_checks::Checker("tr", site)
        .refuse_entry("the key", key,
                      "a text or a translation key object (bound texts translate with the "
                      "binding language's tr)");
  return lookup(key.text(), context, site);
}

}  // namespace ui
