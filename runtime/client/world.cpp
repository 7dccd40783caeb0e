/*
 * Keeps a world's data as many small data trees and tells readers of entity groups when the
 * members change. Adding or removing a component or destroying an entity ends in
 * membership_changed, which has every group recompute its member list and, where that differs,
 * raises a counter leaf kept under the group's key in the membership tree. Group::record reads
 * that leaf for a group's readers, which is how a change reaches them. Groups hold plain pointers
 * to component trees owned by the entities, so code that adds or drops a component must refresh
 * them. Events are list trees that grow until cleared.
 */
#include "runtime/client/world.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/expr/format.hpp"
#include "runtime/values/record.hpp"

namespace ui {

struct World::Entity {
  std::map<std::string, std::unique_ptr<DataTree>, std::less<>> components;
};

World::World(std::string name)
    : name_(std::move(name)),
      membership_(std::make_unique<DataTree>(name_ + " groups")),
      transforms_(std::make_unique<DataTree>(name_ + " transforms")) {}

World::~World() = default;

DataTree& World::single(std::string_view type) {
  auto it = singles_.find(type);
  if (it == singles_.end())
    it =
        singles_
            .emplace(std::string(type), std::make_unique<DataTree>(name_ + "/" + std::string(type)))
            .first;
  return *it->second;
}

const DataTree* World::find_single(std::string_view type) const {
  auto it = singles_.find(type);
  return it == singles_.end() ? nullptr : it->second.get();
}

EntityId World::create_entity() {
  const EntityId id = next_id_++;
  entities_.emplace(id, std::make_unique<Entity>());
  return id;
}

void World::destroy_entity(EntityId id) {
  // Only an entity that existed can change a group; an unknown id does nothing.
  if (entities_.erase(id)) membership_changed();
}

DataTree& World::add_component(EntityId id, std::string_view type, const Value& fields) {
  auto e = entities_.find(id);
  if (e == entities_.end())
    throw std::invalid_argument("world \"" + name_ + "\" has no entity " + std::to_string(id));
  auto& comps = e->second->components;
  auto it = comps.find(type);
  if (it != comps.end()) {
    // The tree stays the same object, so groups and references to it stay valid and membership
    // need not be recomputed.
    it->second->set(Path{}, fields);
    return *it->second;
  }
  auto tree = std::make_unique<DataTree>(name_ + "/" + std::string(type) + "#" + std::to_string(id),
                                         fields);
  DataTree& ref = *tree;
  comps.emplace(std::string(type), std::move(tree));
  membership_changed();
  return ref;
}

void World::remove_component(EntityId id, std::string_view type) {
  auto e = entities_.find(id);
  if (e == entities_.end()) return;
  auto it = e->second->components.find(type);
  if (it == e->second->components.end()) return;
  e->second->components.erase(it);
  membership_changed();
}

const DataTree* World::find_component(EntityId id, std::string_view type) const {
  auto e = entities_.find(id);
  if (e == entities_.end()) return nullptr;
  auto it = e->second->components.find(type);
  return it == e->second->components.end() ? nullptr : it->second.get();
}

DataTree& World::component(EntityId id, std::string_view type) {
  auto e = entities_.find(id);
  if (e != entities_.end()) {
    auto it = e->second->components.find(type);
    if (it != e->second->components.end()) return *it->second;
  }
  throw std::invalid_argument("entity " + std::to_string(id) + " of world \"" + name_ +
                              "\" has no component " + std::string(type));
}

std::vector<EntityId> World::entities() const {
  std::vector<EntityId> out;
  for (const auto& [id, e] : entities_) out.push_back(id);
  return out;
}

// Finds the owner by comparing addresses across the components of all entities, so the cost grows
// with the world.
std::optional<World::ComponentOwner> World::owner_of(const DataTree& tree) const {
  for (const auto& [id, e] : entities_)
    for (const auto& [type, t] : e->components)
      if (t.get() == &tree) return ComponentOwner{id, type};
  return std::nullopt;
}

void World::set_callable(std::string_view type, std::string_view field, CallableFn fn) {
  single(type).set(Path{std::string(field)},
                   Value::callable(std::string(type) + "." + std::string(field), std::move(fn)));
}

void World::set_callable(EntityId id, std::string_view type, std::string_view field,
                         CallableFn fn) {
  component(id, type).set(
      Path{std::string(field)},
      Value::callable(std::string(type) + "." + std::string(field), std::move(fn)));
}

const World::Group& World::group(std::string_view type, std::span<const std::string> required,
                                 bool numeric_indices) {
  // Sorted and without repeats, so the same query in another order meets the same view: type
  // "Unit" with B, A, B gives the key "Unit+A+B", and "#" is added for numeric indices.
  std::vector<std::string> req(required.begin(), required.end());
  std::sort(req.begin(), req.end());
  req.erase(std::unique(req.begin(), req.end()), req.end());
  std::string key(type);
  for (const std::string& r : req) key += "+" + r;
  if (numeric_indices) key += "#";
  auto it = groups_.find(key);
  if (it == groups_.end()) {
    auto g =
        std::make_unique<Group>(*this, key, std::string(type), std::move(req), numeric_indices);
    // Filled before it is first handed out; the counter leaf must exist too, since record finds
    // nothing to read without it.
    g->refresh();
    membership_->set(Path{key}, Value(0));
    it = groups_.emplace(key, std::move(g)).first;
  }
  return *it->second;
}

void World::membership_changed() {
  for (auto& [key, g] : groups_) {
    if (!g->refresh()) continue;
    // Counts up by one so that the write is a change; setting an equal value would be announced to
    // no one.
    const DataNode* n = membership_->find(Path{key});
    const double v = n ? n->value().number() + 1 : 1;
    membership_->set(Path{key}, Value(v));
  }
}

void World::post_event(std::string_view type, const Value& data) {
  // push ignores an absent value, so an event without data is posted as an empty record in order
  // to appear in the list.
  events_tree(type).push(Path{}, data.is_absent() ? Value(Record{}) : data);
}

// Makes the tree on first request, so a reader can hold it before an event of the type was posted.
const DataTree& World::events(std::string_view type) {
  return events_tree(type);
}

DataTree& World::events_tree(std::string_view type) {
  auto it = events_.find(type);
  if (it == events_.end())
    it = events_
             .emplace(std::string(type),
                      std::make_unique<DataTree>(name_ + " events/" + std::string(type),
                                                 Value(Record{})))
             .first;
  return *it->second;
}

void World::clear_events(std::string_view type) {
  auto it = events_.find(type);
  // An empty list removes the events but keeps the tree and whoever listens to it.
  if (it != events_.end()) it->second->set(Path{}, Value(List{}));
}

void World::clear_all_events() {
  for (auto& [type, t] : events_) t->set(Path{}, Value(List{}));
}

// ---- groups ----

World::Group::Group(World& world, std::string key, std::string type,
                    std::vector<std::string> required, bool numeric_indices)
    : world_(&world),
      key_(std::move(key)),
      type_(std::move(type)),
      required_(std::move(required)),
      numeric_indices_(numeric_indices) {}

// Walks the entities by ascending id, which is creation order because ids are handed out counting
// up. Members are compared as id and tree address, so a change to a component's fields is no
// change of membership.
bool World::Group::refresh() {
  std::vector<std::pair<EntityId, const DataTree*>> next;
  for (const auto& [id, e] : world_->entities_) {
    auto it = e->components.find(type_);
    if (it == e->components.end()) continue;
    bool all = true;
    for (const std::string& r : required_)
      if (!e->components.count(r)) all = false;
    if (all) next.emplace_back(id, it->second.get());
  }
  if (next == members_) return false;
  members_ = std::move(next);
  return true;
}

void World::Group::record(ReadRecorder* rec) const {
  if (!rec) return;
  if (const DataNode* n = world_->membership_->find(Path{key_})) rec->read(*n);
}

const DataTree* World::Group::at(std::size_t position) const {
  return position < members_.size() ? members_[position].second : nullptr;
}

// Ids start at 1, so 0 stands for no entity.
EntityId World::Group::entity_at(std::size_t position) const {
  return position < members_.size() ? members_[position].first : 0;
}

Datum World::Group::member(std::string_view name, ReadRecorder* rec) const {
  record(rec);
  if (name == "length") return Datum(Value(members_.size()));
  if (name == "hasAny") return Datum(Value(!members_.empty()));
  return {};
}

Datum World::Group::element(const Value& key, ReadRecorder* rec, std::string& fault) const {
  if (key.is_absent()) return {};
  record(rec);
  if (!numeric_indices_) {
    fault = "the entities of " + type_ + " are addressed by position only with numeric indices";
    return {};
  }
  if (!key.is_number()) {
    fault = "an entity group is indexed by a number, not a " + std::string(kind_name(key.kind()));
    return {};
  }
  const double n = key.number();
  // With 3 members, positions 0 to 2 are found; 3 or -1 gives nothing without a fault, and 1.5
  // gives a fault.
  if (n != std::floor(n) || n < 0 || n >= static_cast<double>(members_.size())) {
    // No entity there yet (the local player before it spawned) is missing data.
    if (n != std::floor(n)) fault = "entity position " + number_text(n) + " is not a whole number";
    return {};
  }
  return Datum(static_cast<const DataView&>(members_[static_cast<std::size_t>(n)].second->root()));
}

Value World::Group::snapshot(ReadRecorder* rec) const {
  record(rec);
  List l;
  for (const auto& [id, tree] : members_) l.append(tree->root().snapshot(rec));
  return Value(std::move(l));
}

void World::Group::each(const std::function<void(const Value& key, const Datum& item)>& fn,
                        ReadRecorder* rec) const {
  record(rec);
  // The key is the entity's id here, whereas element takes a position.
  for (const auto& [id, tree] : members_)
    fn(Value(id), Datum(static_cast<const DataView&>(tree->root())));
}

// Covers who belongs to the group, not the fields of its members.
void World::Group::touch(ReadRecorder* rec) const {
  record(rec);
}

}  // namespace ui
