// libFuzzer target: any pattern through the binding language's formatter, as `format` and
// `format_tr` meet it in data and translations, with arguments of every kind. A malformed
// pattern yields itself and a diagnostic; nothing throws.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/data/data_tree.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/values/record.hpp"

namespace {

using namespace ui;

// Eight bytes of the input as a number (the tail, when there are that many).
double number_from(std::string_view bytes) {
  double d = 0;
  if (bytes.size() >= sizeof d) std::memcpy(&d, bytes.data() + bytes.size() - sizeof d, sizeof d);
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view pattern(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto parsed = parse_pattern(pattern, error)) {
    std::string out;
    for (const FormatPiece& piece : parsed->pieces)
      if (piece.placeholder) append_number(out, number_from(pattern), piece.spec, " ");
  }

  static const ExprPtr format = compile("format(pattern, [a, b, c])");
  static const ExprPtr format_tr = compile("format_tr(key, [a, b, c])");
  DataTree tree("fuzz", Value(Record{{"pattern", Value(std::string(pattern))},
                                     {"key", Value::tr_key("p")},
                                     {"a", number_from(pattern)},
                                     {"b", Value("Жук")},
                                     {"c", std::numeric_limits<double>::infinity()}}));
  NodeScope scope(tree.root());
  Translations translations;
  translations.set("p", std::string(pattern));
  Diagnostics diagnostics;
  EvalEnv env;
  env.translations = &translations;
  env.diagnostics = &diagnostics;
  env.grouping_separator = "\xC2\xA0";
  for (const ExprPtr* e : {&format, &format_tr})
    if (!evaluate(**e, scope, env).is_text()) throw std::logic_error("format gave no text");
  return 0;
}
