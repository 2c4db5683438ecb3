#pragma once
// Text areas: the common geometry, then the size of their text. A styled
// text of two or more style runs is rescaled run by run from the sizes the
// previous pass left, by the ratio of the window sums, each run rounded to
// a whole size; a text of at most one run, and a plain text, take the
// scaled text size of their record. Texts above 15000 characters keep
// their sizes. The user's selection and the control's visibility are the
// same after the step as before it, also when the step fails.
#include "rescale/RescaleContext.h"

class TextArea;

namespace Springlay {

constexpr int StyledTextLengthLimit = 15000;

void RescaleTextArea(const RescaleContext& ctx, TextArea& area);

} // namespace Springlay
