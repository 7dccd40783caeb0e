// An entity-component world of the client ("BattleWorld", "Flow", "BackgroundFxWorld").
//
// A world holds single components (one data tree per type), entities carrying components (one
// data tree per entity and type), entity groups (the entities that carry a type and every
// required type, in creation order) and events by type. Component fields may be callables: a C++
// function that bindings call with arguments (`hud.get_size(...)`).
//
// A group is a live view: bindings walk it, take its length, and with numeric indices address
// its entities by 0-based position. Its membership is a leaf of the world's own membership tree,
// bumped whenever an entity joins or leaves, so readers of the group are told.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui {

using EntityId = std::uint32_t;

class World {
 public:
  class Group;

  explicit World(std::string name);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const std::string& name() const { return name_; }

  // The single component of a type, made empty on first use.
  DataTree& single(std::string_view type);
  const DataTree* find_single(std::string_view type) const;

  // The world's transforms by name: {"position": [x, y, z], "yaw": degrees} each
  // (runtime/client/transforms.hpp). Handles look them up by name on every read.
  DataTree& transforms() { return *transforms_; }
  const DataTree& transforms() const { return *transforms_; }

  EntityId create_entity();
  void destroy_entity(EntityId id);
  // Adds (or replaces the fields of) a component on an entity.
  DataTree& add_component(EntityId id, std::string_view type,
                          const Value& fields = Value(Record{}));
  void remove_component(EntityId id, std::string_view type);
  const DataTree* find_component(EntityId id, std::string_view type) const;
  // The component's tree; throws std::invalid_argument when the entity lacks it.
  DataTree& component(EntityId id, std::string_view type);
  std::vector<EntityId> entities() const;
  // The entity and type whose component `tree` is; none for any other tree. Something that must
  // outlive a component keeps these rather than the tree, which goes with its entity.
  struct ComponentOwner {
    EntityId entity = 0;
    std::string type;
  };
  std::optional<ComponentOwner> owner_of(const DataTree& tree) const;

  // Registers a callable field: on the single component of `type` when `entity` is absent.
  void set_callable(std::string_view type, std::string_view field, CallableFn fn);
  void set_callable(EntityId id, std::string_view type, std::string_view field, CallableFn fn);

  // The entities that carry `type` and every type of `required`, as a live view owned by the
  // world. Asking twice for the same query gives the same view.
  const Group& group(std::string_view type, std::span<const std::string> required = {},
                     bool numeric_indices = false);

  // World events of a type, oldest first, as a list tree; they stay until cleared.
  void post_event(std::string_view type, const Value& data);
  const DataTree& events(std::string_view type);
  void clear_events(std::string_view type);
  void clear_all_events();

 private:
  struct Entity;
  void membership_changed();
  DataTree& events_tree(std::string_view type);

  std::string name_;
  std::map<std::string, std::unique_ptr<DataTree>, std::less<>> singles_;
  std::map<EntityId, std::unique_ptr<Entity>> entities_;
  EntityId next_id_ = 1;
  std::map<std::string, std::unique_ptr<Group>, std::less<>> groups_;
  std::unique_ptr<DataTree> membership_;
  std::unique_ptr<DataTree> transforms_;
  std::map<std::string, std::unique_ptr<DataTree>, std::less<>> events_;
  friend class Group;
};

class World::Group final : public DataView {
 public:
  Group(World& world, std::string key, std::string type, std::vector<std::string> required,
        bool numeric_indices);

  std::size_t size() const { return members_.size(); }
  // The component tree of the entity at a position.
  const DataTree* at(std::size_t position) const;
  EntityId entity_at(std::size_t position) const;

  Datum member(std::string_view name, ReadRecorder* rec) const override;
  Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const override;
  Value snapshot(ReadRecorder* rec) const override;
  bool is_list() const override { return true; }
  void each(const std::function<void(const Value& key, const Datum& item)>& fn,
            ReadRecorder* rec) const override;
  void touch(ReadRecorder* rec) const override;

 private:
  friend class World;
  // Recomputes the members; true when they changed.
  bool refresh();
  void record(ReadRecorder* rec) const;

  World* world_;
  std::string key_;
  std::string type_;
  std::vector<std::string> required_;
  bool numeric_indices_;
  std::vector<std::pair<EntityId, const DataTree*>> members_;
};

}  // namespace ui
