#pragma once

// The course's drills draw with the same seeded draws as the generated callsigns; they live
// below both, in the callsigns library.
#include "callsigns/seeded_draw.h"

namespace tonewick::course {

using callsigns::cumulativeWeights;
using callsigns::freshSeed;
using callsigns::uniformIndex;
using callsigns::unitDraw;
using callsigns::weightedIndex;

} // namespace tonewick::course
