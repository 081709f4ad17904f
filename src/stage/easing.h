// Easing curves: each maps elapsed time, from 0 to 1, to progress, from 0 to 1.
#pragma once

namespace saporia {

enum class Ease { QuadOut, Linear, CubicInOut, ElasticInOut };

double eased(Ease ease, double time);

}  // namespace saporia
