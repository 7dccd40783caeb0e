// Render settings that a control carries apart from its shapes: the material, render batch and
// pictures of a control drawn by a world facility (the aim reticle), and render layers.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A "Material" component: the shader material at the asset path `path` (required).
Node Material(const Record& props, const Site& site = Site::current());

// A "RenderBatch" component: the control's drawing goes into one batch. Reads no props.
Node RenderBatch(const Record& props = {}, const Site& site = Site::current());

// A "RenderLayer" component: the control's subtree is drawn as one layer, composited as a whole;
// layer redirects name such a control as their target. Reads no props.
Node RenderLayer(const Record& props = {}, const Site& site = Site::current());

// A "SpriteImage" component: the picture `sprite` (required; a sprite path or a live value) at
// `frame` (default 0) on the texture slot `sampler` (default Sampler.COLOR); `atlas`, `key` and
// `texcoord_set` (the texture-coordinate set the slot reads, a whole number) are handed on when
// present.
Node SpriteImage(const Record& props, const Site& site = Site::current());

// A "ShaderParameter" component: a 2D `value` (required; a vector or a live value) that the
// shape of its bundle hands its material on the texture-coordinate set `texcoord_set` (default
// 1), beside the picture on set 0.
Node ShaderParameter(const Record& props, const Site& site = Site::current());

}  // namespace ui
