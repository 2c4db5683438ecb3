#include "formattedtext/model/FTPicture.h"
#include "framework/core/TextFunctions.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"

#include <algorithm>
#include <cmath>

using FTNumeric::toInt32;
using FTNumeric::truncProduct;

FTPicture::FTPicture(FTHost* parent, const QImage& picture, bool assignId, bool inhibit)
    : FTObject(parent, assignId)
{
    inhibitUpdates = inhibit;
    setPicture(picture);
    inhibitUpdates = false;
}

std::shared_ptr<FTObject> FTPicture::clone() const
{
    auto c = std::make_shared<FTPicture>(parentControl, originalPicture, false, true);
    copy(*c);
    c->displayW = displayW;
    c->displayH = displayH;
    c->hasDisplay = hasDisplay;
    c->hasScaled = hasScaled;
    c->scaledW = scaledW;
    c->scaledH = scaledH;
    c->currentWidth = currentWidth;
    c->currentHeight = currentHeight;
    c->scaledWidthFactor = scaledWidthFactor;
    c->scaledHeightFactor = scaledHeightFactor;
    c->slope = slope;
    c->descent = descent;
    return c;
}

void FTPicture::dump(QStringList& lines) const
{
    lines << QStringLiteral("Picture") << QString();
    FTObject::dump(lines);
    lines << QString();
}

void FTPicture::changeStyle(int which, bool)
{
    if (which == 3) {
        underline = !underline;
    } else if (which == 4) {
        strikeThrough = !strikeThrough;
    } else if (which == 0) {
        underline = false;
        strikeThrough = false;
        textColor = Color::RGB(0, 0, 0);
    }
}

double FTPicture::displayScale() const
{
    return parentControl ? parentControl->getDisplayScale() : 1.0;
}

void FTPicture::setPicture(const QImage& picture)
{
    originalPicture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    originalCopy.reset();
    shownCopy.reset();
    if (picture.isNull()) {
        hasDisplay = false;
        displayW = displayH = 0;
        resetScaled();
        slope = 1.0;
    } else {
        adjustDisplay(picture.width(), picture.height());
    }
    markForUpdate();
    double s = displayScale();
    currentWidth = truncProduct(displayW / s);
    currentHeight = truncProduct(displayH / s);
}

void FTPicture::adjustDisplay(int pictureWidth, int pictureHeight)
{
    double s = displayScale();
    int maxWidth = 0, maxHeight = 0;
    if (FTDocument* d = parentControl ? parentControl->getDoc() : doc) {
        maxWidth = toInt32(FTUtilities::scaleInches(d->getMarginWidth(), s, 72));
        maxHeight = toInt32(FTUtilities::scaleInches(d->getMarginHeight(), s, 72));
    }
    int width = truncProduct(pictureWidth * s);
    int height = truncProduct(pictureHeight * s);
    slope = pictureWidth > 0 ? double(pictureHeight) / pictureWidth : 1.0;
    checkDimensions(width, height, maxWidth, maxHeight, true);
    width = std::max(width, 3);
    height = std::max(height, 3);
    if (!hasDisplay || displayW != width || displayH != height) {
        hasDisplay = true;
        displayW = width;
        displayH = height;
        resetScaled();
    }
}

void FTPicture::resetScaled()
{
    hasScaled = false;
    scaledW = scaledH = 0;
    scaledWidthFactor = 1.0;
    scaledHeightFactor = 1.0;
}

void FTPicture::checkDimensions(int& width, int& height, int maxWidth, int maxHeight, bool keepAspect) const
{
    if (maxWidth <= 0 || maxHeight <= 0)
        return;
    if (keepAspect) {
        int ow = std::max(1, originalPicture.width()), oh = std::max(1, originalPicture.height());
        if (width < 3 || height < 3) {
            if (height < width) {
                width = 3;
                height = truncProduct(double(oh) * 3 / ow);
            } else {
                height = 3;
                width = truncProduct(double(ow) * 3 / oh);
            }
            return;
        }
        // Both sides end inside the box, keeping the proportions.
        if (width >= maxWidth) {
            width = maxWidth;
            height = RoundToInt32(slope * maxWidth);
        }
        if (height >= maxHeight) {
            height = maxHeight;
            width = RoundToInt32(maxHeight / slope);
        }
        return;
    }
    width = width < 3 ? 3 : std::min(width, maxWidth);
    height = height < 3 ? 3 : std::min(height, maxHeight);
}

void FTPicture::setPictureSize(int width, int height)
{
    double s = displayScale();
    if (double(displayW) == s * width && double(displayH) == s * height) {
        resetScaled();
        if (!originalPicture.isNull())
            adjustDisplay(originalPicture.width(), originalPicture.height());
        return;
    }
    hasScaled = true;
    scaledW = std::max(3, truncProduct(s * width));
    scaledH = std::max(3, truncProduct(s * height));
    scaledWidthFactor = displayW > 0 ? double(scaledW) / displayW : 1.0;
    scaledHeightFactor = displayH > 0 ? double(scaledH) / displayH : 1.0;
    slope = width > 0 ? double(height) / width : 1.0;
}

void FTPicture::resetSize()
{
    setPictureSize(originalPicture.width(), originalPicture.height());
}

void FTPicture::scalePicture(double factor)
{
    if (!(factor > 0) || std::isinf(factor) || !hasDisplay)
        return;
    int w = std::max(1, truncProduct(factor * displayW));
    int h = std::max(1, truncProduct(factor * displayH));
    setPicture(originalPicture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void FTPicture::getCurrentSize(int& width, int& height)
{
    width = truncProduct(shownWidth());
    height = truncProduct(shownHeight());
}

int FTPicture::getPictureHeight() const
{
    return truncProduct(currentHeight * scaledHeightFactor * displayScale());
}

bool FTPicture::isPointWithin(int x, int y)
{
    return x >= 0 && y >= 0 && x <= shownPixelWidth() && y <= shownPixelHeight();
}

void FTPicture::markForUpdate()
{
    if (inhibitUpdates)
        return;
    needsUpdate = true;
    if (FTDocument* d = parentControl ? parentControl->getDoc() : doc)
        d->restartUpdateData();
}

void FTPicture::updateData(bool force)
{
    if (force || needsUpdate)
        needsUpdate = false;
}

void FTPicture::ScaleChanged()
{
    if (!hasDisplay)
        return;
    double s = displayScale();
    displayW = std::max(3, truncProduct(s * currentWidth));
    displayH = std::max(3, truncProduct(s * currentHeight));
    if (hasScaled) {
        scaledW = std::max(3, truncProduct(s * currentWidth * scaledWidthFactor));
        scaledH = std::max(3, truncProduct(s * currentHeight * scaledHeightFactor));
    }
}

double FTPicture::Ascent(double scale)
{
    return scale * shownHeight() + descent;
}

double FTPicture::Height(double scale)
{
    return scale * shownHeight() + 2 * descent;
}

double FTPicture::Width(double scale, double)
{
    return scale * shownWidth();
}
