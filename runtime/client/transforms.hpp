// Handles to world transforms, and reading a field that holds a transform or a handle.
//
// A world transform is {"position": [x, y, z], "yaw": degrees} (runtime/client/projector.hpp).
// Each world keeps transforms by name (World::transforms); a field that places something at a
// world object holds either a transform or a handle to a named one (`transform_handle`, written
// {"$transform": NAME} in JSON). A handle holds no address, only the world and the name: each
// read looks the transform up, so while no transform has that name the handle is stale, and
// reading it says so instead of reaching freed data.
#pragma once

#include <string>
#include <string_view>

#include "runtime/client/client_data.hpp"
#include "runtime/client/projector.hpp"
#include "runtime/data/datum.hpp"

namespace ui {

inline constexpr std::string_view kTransformHandleType = "transform";
// The world a handle written without one points into.
inline constexpr std::string_view kTransformDefaultWorld = "BattleWorld";

Value transform_handle(std::string world, std::string name);

struct TransformRead {
  enum class Status {
    None,   // the field holds nothing: nothing to place
    Ok,     // `transform` holds it
    Stale,  // a handle whose transform is gone
    Bad,    // neither a transform nor a handle, or a misshapen one; `fault` says what
  };
  Status status = Status::None;
  WorldTransform transform;
  std::string fault;
  bool ok() const { return status == Status::Ok; }
};

// Reads a transform field (a transform value or a handle), recording what it read, so that a
// moved, removed or re-made transform tells the reader.
TransformRead read_transform(const ClientData& data, const Datum& field, ReadRecorder* rec);

}  // namespace ui
