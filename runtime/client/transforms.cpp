/*
 * Turns a field into a world transform in two steps: a handle is replaced by what its world holds
 * under that name, then the value reached is checked and read by read_world_transform.
 */
#include "runtime/client/transforms.hpp"

#include "runtime/values/dump.hpp"

namespace ui {

Value transform_handle(std::string world, std::string name) {
  return Value::handle(std::string(kTransformHandleType), std::move(world), std::move(name));
}

TransformRead read_transform(const ClientData& data, const Datum& field, ReadRecorder* rec) {
  TransformRead r;
  Datum target = field;
  if (!field.view && field.value.is_handle()) {
    const HandleData& h = field.value.handle();
    const World* world = data.find_world(h.world);
    if (h.type != kTransformHandleType || !world) {
      r.status = TransformRead::Status::Bad;
      r.fault = dump_scalar(field.value) + " is no handle to a world transform";
      return r;
    }
    // The read of a missing name is recorded too, so a transform made again under it is seen.
    target = world->transforms().root().member(h.name, rec);
    if (!target.view && target.value.is_absent()) {
      r.status = TransformRead::Status::Stale;
      r.fault = "the transform \"" + h.name + "\" of \"" + h.world + "\" is gone";
      return r;
    }
  }
  const Value v = to_value(target, rec);
  // An empty field keeps the status None with an empty fault, while a handle whose name finds
  // nothing has already returned Stale above.
  if (v.is_absent()) return r;
  if (const std::optional<WorldTransform> t = read_world_transform(v, &r.fault)) {
    r.status = TransformRead::Status::Ok;
    r.transform = *t;
  } else {
    // read_world_transform has already written its reason into r.fault.
    r.status = TransformRead::Status::Bad;
  }
  return r;
}

}  // namespace ui
