/*
 * Keeps one process-wide table from prototype key to a slot with the factory, its registration
 * site and, once loaded, the built tree. Registration fills slots under the table's mutex; a load
 * looks its slot up under that mutex, releases it, then builds under the slot's own lock. A
 * factory can therefore load other keys while it runs.
 */
#include "runtime/registry/registry.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace ui {

namespace {

struct Slot {
  PrototypeFactory factory;
  Site site;
  // Recursive so that a factory loading its own key on the same thread gets as far as the
  // `building` check instead of blocking on itself.
  std::recursive_mutex build;
  std::optional<Node> tree;
  bool building = false;
};

struct Table {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Slot>, std::less<>> entries;
};

// Built on the first call, so registrations made by static initialisers find it whatever order
// their source files initialise in.
Table& table() {
  static Table t;
  return t;
}

// The pointer outlives the lock because slots live on the heap and no entry is ever erased.
Slot* find(std::string_view key) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.entries.find(key);
  return it == t.entries.end() ? nullptr : it->second.get();
}

}  // namespace

UnknownPrototype::UnknownPrototype(std::string key)
    : std::runtime_error("unknown prototype key \"" + key + "\""), key_(std::move(key)) {}

PrototypeRegistration::PrototypeRegistration(std::string_view key, PrototypeFactory factory,
                                             const Site& site) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto [it, inserted] = t.entries.try_emplace(std::string(key));
  if (!inserted) {
    std::fprintf(stderr, "prototype key \"%.*s\" registered twice (%s and %s)\n",
                 static_cast<int>(key.size()), key.data(),
                 repo_relative(it->second->site.file_name()), repo_relative(site.file_name()));
    std::abort();
  }
  // try_emplace left a null pointer here; it is filled before the lock is released, so no lookup
  // sees a key without a slot.
  it->second = std::make_unique<Slot>();
  it->second->factory = factory;
  it->second->site = site;
}

bool has_prototype(std::string_view key) {
  return find(key) != nullptr;
}

const Node& load_prototype(std::string_view key) {
  Slot* e = find(key);
  if (e == nullptr) throw UnknownPrototype(std::string(key));
  std::lock_guard lock(e->build);
  if (!e->tree) {
    // A module's factory never loads its own key; a cycle would be a programming fault that a
    // recursive mutex would turn into endless recursion.
    if (e->building)
      throw std::logic_error("prototype \"" + std::string(key) + "\" loads itself while loading");
    e->building = true;
    // Clears the flag on a throw as well; otherwise the retry after a failed build would be
    // reported as a self-load.
    struct Reset {
      bool& b;
      ~Reset() { b = false; }
    } reset{e->building};
    // The module's registration is the outermost frame of every trace made while it builds.
    TraceScope frame(e->site);
    e->tree = e->factory();
  }
  return *e->tree;
}

std::vector<std::string> prototype_keys() {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  std::vector<std::string> keys;
  keys.reserve(t.entries.size());
  for (const auto& [k, e] : t.entries) keys.push_back(k);
  return keys;
}

}  // namespace ui
