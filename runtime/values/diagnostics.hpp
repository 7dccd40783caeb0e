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
  // Adds the diagnostic unless an equal one is already recorded, for faults met again on every
  // frame (a label's text is read at each layout and draw). True when it was added.
  bool add_once(std::string source, std::string message);
  std::vector<Diagnostic> all() const;
  std::size_t size() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Diagnostic> items_;
};

// Diagnostics raised while prototype modules load.
Diagnostics& load_diagnostics();

}  // namespace ui
