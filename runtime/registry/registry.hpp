// The module registry: prototype keys to the factories that build their declaration trees.
//
// A prototype module registers its factory at static-initialisation time under its key (the
// module path with dots). Nothing is built then: the tree is made on the first load of the key,
// once, and every later load returns the same tree. Keys are names, never file paths: an unknown
// key is an error, not a search.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/node.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

using PrototypeFactory = Node (*)();

class UnknownPrototype : public std::runtime_error {
 public:
  explicit UnknownPrototype(std::string key);
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

// Registers `factory` under `key`. A second registration of one key is a programming fault and
// stops the program at start-up with a message naming the key.
class PrototypeRegistration {
 public:
  PrototypeRegistration(std::string_view key, PrototypeFactory factory,
                        const Site& site = Site::current());
};

bool has_prototype(std::string_view key);
// The prototype's tree, built on first use. Throws UnknownPrototype for a key nobody registered;
// a factory that throws leaves the key unbuilt (the next load tries again) and the error passes on.
const Node& load_prototype(std::string_view key);
// Every registered key, sorted.
std::vector<std::string> prototype_keys();

}  // namespace ui
