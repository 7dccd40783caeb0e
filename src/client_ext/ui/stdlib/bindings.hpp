// Data binding builders: the components that put data in scope for a control and its subtree
// (data contexts, component exposure, world components, flow data and view models) and the
// data-driven children and actions (repeaters, child factories, set-value actions).
//
// Every builder yields one component node whose fields are the props it reads, under their own
// names. Props are handed on as given: nothing is defaulted except the set-value action's trigger,
// so the runtime's own defaults apply to whatever a caller leaves out. Lists (component filters,
// field paths) stay lists. Input that cannot mean anything (a context name that no binding could
// read, a text where an expression object belongs, a flattened path) is refused at load with
// std::invalid_argument naming the builder, the prop and the call site.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Named values in scope: the whole record is the context. Every named entry but
// `expose_to_children` is a value (literal or live binding); `expose_to_children` (flag) makes the
// control's contexts visible inside prototypes instantiated beneath it. A second call on the
// result adds or replaces values.
Node DBContext(const Record& props = {}, const Site& site = Site::current());

// The control's own component of type `component_type`, in scope under `name`.
Node DBExpose(const Record& props, const Site& site = Site::current());

// The components of type `component_type` in the world `world_name`, under `name`; optional
// `required_components` (list of type names) and `numeric_indices` (flag).
Node DBComponentGroup(const Record& props, const Site& site = Site::current());

// The flow data model of type `data_type`, under `name`.
Node DBFlowData(const Record& props, const Site& site = Site::current());

// The view model named `model_name`, under `name`. The whole record is handed on.
Node DBJavaScriptContext(const Record& props, const Site& site = Site::current());

// One child of `prototype_key` per element of the list that the expression object `expression`
// yields. Every prop is handed on only when present.
Node DBForEach(const Record& props, const Site& site = Site::current());

// Off-screen placeholders of a repeater's cells (runtime/bindings/placeholders.hpp), each with
// the required `prototype_key` (a key, or live) of what stands in: on a full cell's root,
// `OffscreenPlaceholder` names the bare placeholder it becomes once it leaves the screen; on a
// placeholder's root, `CreateOnDemand` names the cell it becomes once it comes into view.
Node OffscreenPlaceholder(const Record& props, const Site& site = Site::current());
Node CreateOnDemand(const Record& props, const Site& site = Site::current());

// One child whose prototype the expression object `prototype_expression` chooses.
Node DBChildFactory(const Record& props, const Site& site = Site::current());

// On `trigger` (click unless given), evaluates `value_expression` and writes the result into the
// data-context value that `property_expression` names.
Node DBSetValue(const Record& props, const Site& site = Site::current());

}  // namespace ui
