// librsvg draws a shape that has an `opacity` of its own through a transparent layer the size of the whole picture,
// which for a background costs a frame's worth of memory and several milliseconds per shape. A shape that paints
// only its fill or only its stroke draws the same with that opacity folded into `fill-opacity` and
// `stroke-opacity`, so props are handed to it that way. Groups, uses and shapes that paint both keep their opacity,
// as do shapes in definitions, whose inherited paint is only known where they are used.
#pragma once

#include <string>

namespace saporia {

std::string withPaintOpacity(std::string svg);

}  // namespace saporia
