// Diagnostics: faults that the system survives (an unknown translation key, an evaluation fault,
// an unresolved context) are recorded with what was wrong and where, never thrown.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace ui {

struct Diagnostic {
  std::string source;   // what raised it: an expression text, a builder, a prototype key
  std::string message;  // what was wrong
};

class Diagnostics {
 public:
  void add(std::string source, std::string message);
  std::vector<Diagnostic> all() const;
  std::size_t size() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Diagnostic> items_;
};

// Diagnostics raised while prototype modules load (load-time translation, for instance).
Diagnostics& load_diagnostics();

}  // namespace ui
