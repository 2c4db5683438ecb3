#pragma once
// The two check faces' elements as tables: each element's name, kind, what
// it lies on, rectangle, caption, font, size and tab order, in the order
// the face makes them (the order of its control list, which is the order
// its elements stack in and print in). The faces are built from them
// (ElementBuilder) and the default element positions are read from them,
// so each position is written here only.
#include "checkface/ElementSpec.h"

#include <vector>

namespace FaceTables {

std::vector<ElementSpec> Standard();
std::vector<ElementSpec> Personal();

} // namespace FaceTables
