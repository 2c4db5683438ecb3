#pragma once
// Drop shadows drawn with Qt: the silhouette of a picture's opaque pixels,
// blurred and filled with one colour.
#include "framework/core/Color.h"

#include <memory>

class Picture;

// A new picture, `blur` pixels larger than the source on every side, that
// holds only the source's shadow: the source's alpha blurred over about
// `blur` pixels, in `color` at `opacityPercent` (0 invisible, 100 opaque).
std::shared_ptr<Picture> PictureShadow(const Picture& source, const Color& color, double blur,
                                       double opacityPercent);
