// Drawing and text constants: how a picture fills its shape, which texture slot a sprite feeds,
// how text fits its control, what a native keyboard's return key reads.
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

// How an image fills a shape. UNTEXTURED shapes draw their colour alone.
#define UI_DRAW_MODE_MEMBERS(M)                                                                    \
  M(UNTEXTURED, 0)                                                                                 \
  M(STRETCH_CENTER, 1)                                                                             \
  M(STRETCH_LONGER_SIDE, 2)                                                                        \
  M(STRETCH_SHORTER_SIDE, 3) M(STRETCH_BOTH, 4) M(STRETCH_WIDTH, 5) M(STRETCH_HEIGHT, 6) M(FIT, 7) \
      M(FILL, 8) M(NATURAL_SIZE_ALIGNED, 9)
UI_DEFINE_ENUM(DrawMode, false, UI_DRAW_MODE_MEMBERS);

// The texture slot a sprite image feeds.
#define UI_SAMPLER_MEMBERS(M) M(COLOR, 0) M(MASK, 1)
UI_DEFINE_ENUM(Sampler, false, UI_SAMPLER_MEMBERS);

// How a sprite's picture is downsampled before drawing: not at all, or by a fixed multiplier
// (`downsampling_multiplier`, a 2D vector).
#define UI_DOWNSAMPLING_MODE_MEMBERS(M) M(NONE, 0) M(FIXED, 1)
UI_DEFINE_ENUM(DownsamplingMode, false, UI_DOWNSAMPLING_MODE_MEMBERS);

// How a radial shape fills its sweep: a solid sector, a ring of `border` width, or
// `sectors_count` separate sectors.
#define UI_RADIAL_FORM_MODE_MEMBERS(M) M(SOLID, 0) M(RING, 1) M(SECTORS, 2)
UI_DEFINE_ENUM(RadialFormMode, false, UI_RADIAL_FORM_MODE_MEMBERS);

// How a polygon's points are joined into triangles.
#define UI_POLYGON_INDICES_MODE_MEMBERS(M) M(FAN, 0) M(STRIP, 1) M(TRIANGLES, 2)
UI_DEFINE_ENUM(PolygonIndicesMode, false, UI_POLYGON_INDICES_MODE_MEMBERS);

// How a text label fits its control: shrink the font until the text fits, or grow it to fill.
#define UI_TEXT_FITTING_MEMBERS(M) M(REDUCE, 0) M(FILL, 1)
UI_DEFINE_ENUM(TextFitting, false, UI_TEXT_FITTING_MEMBERS);

// Whether a particle effect emits (PLAYING) or has stopped (FINISHED).
#define UI_PARTICLE_STATE_MEMBERS(M) M(FINISHED, 0) M(PLAYING, 1)
UI_DEFINE_ENUM(ParticleState, false, UI_PARTICLE_STATE_MEMBERS);

// The label of the return key on a native on-screen keyboard.
#define UI_RETURN_KEY_TYPE_MEMBERS(M) M(SEND, 0) M(SEARCH, 1)
UI_DEFINE_ENUM(ReturnKeyType, false, UI_RETURN_KEY_TYPE_MEMBERS);

}  // namespace ui
