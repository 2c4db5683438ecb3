#include "formattedtext/model/FTPicture.h"
#include "framework/core/TextFunctions.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFUtilities.h"
#include "rtf/RTFWriter.h"
#include "framework/core/Base64.h"
#include "framework/core/XmlDocument.h"
#include "framework/core/XmlWriter.h"
#include "framework/gfx/Picture.h"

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

FTPicture::FTPicture(FTHost* parent, const XmlAttributes& attributes, bool assignId)
    : FTObject(parent, attributes, assignId)
{
    int width = FTXmlValues::readInt(attributes, u"w");
    int height = FTXmlValues::readInt(attributes, u"h");
    // Bounded as every picture read is.
    bool usable = width > 0 && height > 0 && !Picture::IsTooLarge(QSize(width, height));
    if (usable) {
        setPicture(pixelsFromHexData(width, height, attributes.Value(u"d")));
    } else {
        // A picture of no usable size still holds its character.
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        setPicture(blank);
        width = height = 1;
    }
    // The shown size as it was saved, whole points; a missing or unusable
    // one shows a point per pixel.
    double sw = FTXmlValues::readReal(attributes, u"sw");
    double sh = FTXmlValues::readReal(attributes, u"sh");
    int shownW = sw > 0 ? std::max(1, RoundToInt32(sw)) : width;
    int shownH = sh > 0 ? std::max(1, RoundToInt32(sh)) : height;
    setPictureSize(shownW, shownH);
}

std::shared_ptr<FTObject> FTPicture::clone() const
{
    // The copy holds the pixels as this one does: decoded, or the bytes
    // they are decoded from when first needed.
    auto c = std::make_shared<FTPicture>(parentControl, originalPicture, false, true);
    c->encoded = encoded;
    c->encodedSize = encodedSize;
    copy(*c);
    c->hasDisplay = hasDisplay;
    c->currentWidth = currentWidth;
    c->currentHeight = currentHeight;
    c->hasScaled = hasScaled;
    c->scaledW = scaledW;
    c->scaledH = scaledH;
    c->slope = slope;
    c->descent = descent;
    c->hexPictureCache = hexPictureCache;
    c->rtfPictData = rtfPictData;
    c->needsUpdate = needsUpdate;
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
    changeLook([&](FTLook& l) {
        if (which == 3) {
            l.underline = !l.underline;
        } else if (which == 4) {
            l.strikeThrough = !l.strikeThrough;
        } else if (which == 0) {
            l.underline = false;
            l.strikeThrough = false;
            l.textColor = Color::RGB(0, 0, 0);
        }
    });
}

double FTPicture::displayScale() const
{
    return parentControl ? parentControl->getDisplayScale() : 1.0;
}

int FTPicture::displayWidth() const
{
    return std::max(3, truncProduct(shownWidth() * displayScale()));
}

int FTPicture::displayHeight() const
{
    return std::max(3, truncProduct(shownHeight() * displayScale()));
}

void FTPicture::setPicture(const QImage& picture)
{
    originalPicture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    encoded = QByteArray();
    originalCopy.reset();
    shownCopy.reset();
    if (picture.isNull()) {
        hasDisplay = false;
        currentWidth = currentHeight = 0;
        resetScaled();
        slope = 1.0;
    } else {
        adjustDisplay(picture.width(), picture.height());
    }
    markForUpdate();
}

void FTPicture::keepEncodedOnly(const QByteArray& bytes)
{
    if (bytes.isEmpty() || originalPicture.isNull())
        return;
    encodedSize = originalPicture.size();
    // A copy of its own size: the reader's buffer may have room to spare.
    encoded = QByteArray(bytes.constData(), bytes.size());
    originalPicture = QImage();
    originalCopy.reset();
    shownCopy.reset();
}

const QImage& FTPicture::pixels() const
{
    // Decoded once; the bytes stay, the compact form the picture is written in.
    if (originalPicture.isNull() && !encoded.isEmpty()) {
        originalPicture = RTFUtilities::pictureFromData(encoded).convertToFormat(QImage::Format_ARGB32);
        // The bytes decoded once before; should memory fail them now, the
        // picture keeps its size, blank.
        if (originalPicture.size() != encodedSize) {
            originalPicture = QImage(encodedSize, QImage::Format_ARGB32);
            originalPicture.fill(Qt::white);
            encoded = QByteArray();
        }
    }
    return originalPicture;
}

QSize FTPicture::pixelSize() const
{
    return encoded.isEmpty() ? originalPicture.size() : encodedSize;
}

void FTPicture::replacePixels(const QImage& image)
{
    if (image.size() != pixelSize())
        return;
    originalPicture = image.convertToFormat(QImage::Format_ARGB32);
    encoded = QByteArray();
    originalCopy.reset();
    shownCopy.reset();
    markForUpdate();
}

void FTPicture::adjustDisplay(int pictureWidth, int pictureHeight)
{
    // Fitted at 72 units per inch whatever the zoom, so that a picture takes
    // the same room in the layout at every scale.
    int maxWidth = 0, maxHeight = 0;
    if (FTDocument* d = parentControl ? parentControl->getDoc() : doc) {
        maxWidth = toInt32(FTUtilities::scaleInches(d->getMarginWidth(), 1, 72));
        maxHeight = toInt32(FTUtilities::scaleInches(d->getMarginHeight(), 1, 72));
    }
    int width = pictureWidth;
    int height = pictureHeight;
    slope = pictureWidth > 0 ? double(pictureHeight) / pictureWidth : 1.0;
    checkDimensions(width, height, maxWidth, maxHeight, true);
    width = std::max(width, 3);
    height = std::max(height, 3);
    if (!hasDisplay || currentWidth != width || currentHeight != height) {
        hasDisplay = true;
        currentWidth = width;
        currentHeight = height;
        resetScaled();
    }
}

void FTPicture::resetScaled()
{
    hasScaled = false;
    scaledW = scaledH = 0;
}

void FTPicture::checkDimensions(int& width, int& height, int maxWidth, int maxHeight, bool keepAspect) const
{
    if (maxWidth <= 0 || maxHeight <= 0)
        return;
    if (keepAspect) {
        int ow = std::max(1, pixelSize().width()), oh = std::max(1, pixelSize().height());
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
    rtfPictData.clear(); // the RTF form carries the shown size
    if (width == currentWidth && height == currentHeight) {
        resetScaled();
        if (const QSize size = pixelSize(); !size.isEmpty())
            adjustDisplay(size.width(), size.height());
        return;
    }
    // Whole points, so that the size written and read back is the size shown.
    hasScaled = true;
    scaledW = std::max(3, width);
    scaledH = std::max(3, height);
    slope = width > 0 ? double(height) / width : 1.0;
}

void FTPicture::resetSize()
{
    setPictureSize(pixelSize().width(), pixelSize().height());
}

void FTPicture::scalePicture(double factor)
{
    if (!(factor > 0) || std::isinf(factor) || !hasDisplay)
        return;
    int w = std::max(1, truncProduct(factor * shownWidth()));
    int h = std::max(1, truncProduct(factor * shownHeight()));
    setPicture(pixels().scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void FTPicture::getCurrentSize(int& width, int& height)
{
    width = truncProduct(shownWidth());
    height = truncProduct(shownHeight());
}

int FTPicture::getPictureHeight() const
{
    return truncProduct(shownHeight() * displayScale());
}

bool FTPicture::isPointWithin(int x, int y)
{
    return x >= 0 && y >= 0 && x <= shownPixelWidth() && y <= shownPixelHeight();
}

void FTPicture::markForUpdate()
{
    if (inhibitUpdates)
        return;
    hexPictureCache.clear();
    rtfPictData.clear();
    needsUpdate = true;
    if (FTDocument* d = parentControl ? parentControl->getDoc() : doc)
        d->restartUpdateData();
}

void FTPicture::updateData(bool force)
{
    if (!force && !needsUpdate)
        return;
    if (force) {
        hexPictureCache.clear();
        rtfPictData.clear();
    }
    getPictureRTFData();
    getPictureHexData();
    needsUpdate = false;
}

// Points at the scale; the room below the picture follows the same scale,
// so that a line's height is the same at every zoom once drawn at scale 1.
double FTPicture::Ascent(double scale)
{
    return scale * (shownHeight() + descent);
}

double FTPicture::Height(double scale)
{
    return scale * (shownHeight() + 2 * descent);
}

double FTPicture::Width(double scale, double)
{
    return scale * shownWidth();
}

// ----- XML and RTF forms -----

QString FTPicture::getPictureHexData()
{
    if (hexPictureCache.isEmpty() && !pixels().isNull()) {
        const QImage& image = pixels();
        const int w = image.width(), h = image.height();
        QByteArray bytes(qsizetype(w) * h * 3, Qt::Uninitialized);
        char* out = bytes.data();
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
                *out++ = char(qRed(pixel));
                *out++ = char(qGreen(pixel));
                *out++ = char(qBlue(pixel));
            }
        hexPictureCache = QString::fromLatin1(EncodeBase64(bytes));
    }
    return hexPictureCache;
}

QImage FTPicture::pixelsFromHexData(int width, int height, QStringView data)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    const QByteArray bytes = FTXmlValues::decodeBase64(data);
    const int64_t exact = int64_t(width) * height * 3;
    // Data written for one more column and row than the picture holds is
    // read on that grid; any other data is read as far as it goes.
    const bool wider = bytes.size() != exact && bytes.size() >= int64_t(width + 1) * (height + 1) * 3;
    const int columns = wider ? width + 1 : width;
    const int rows = wider ? height + 1 : height;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    int64_t at = 0;
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y, at += 3) {
            if (at + 3 > bytes.size())
                return picture;
            if (x < width && y < height)
                reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = qRgb(in[at], in[at + 1], in[at + 2]);
        }
    return picture;
}

void FTPicture::getXML(XmlWriter& writer)
{
    XmlDocument document;
    if (auto element = callSaveXML(document)) {
        // A host's item writes its own element, which carries what every
        // item carries beside its own.
        getBaseXML(*element);
        element->Write(writer);
        return;
    }
    writer.StartElement(QStringLiteral("FTPicture"));
    writer.WriteAttribute(u"d", getPictureHexData());
    writer.WriteAttribute(u"w", QString::number(pixelSize().width()));
    writer.WriteAttribute(u"h", QString::number(pixelSize().height()));
    writer.WriteAttribute(u"sw", FTNumeric::formatReal(shownWidth()));
    writer.WriteAttribute(u"sh", FTNumeric::formatReal(shownHeight()));
    getBaseXML(writer);
    writer.EndElement();
}

QByteArray FTPicture::getPictureRTFData()
{
    // The bytes it was read from, written as they stand when they are PNG
    // or JPEG: neither decoded nor kept again in the RTF's form, which a
    // letter's pictures would otherwise hold from their first save on.
    const int32_t goalWidth = RTFUtilities::inchesToTwips(shownWidth() / 72.0);
    const int32_t goalHeight = RTFUtilities::inchesToTwips(shownHeight() / 72.0);
    if (!encoded.isEmpty())
        // The size the bytes hold, which a picture scaled down as it was
        // read does not show.
        if (QByteArray group = RTFUtilities::encodedPictureToRTF(encoded, Picture::StoredSize(encoded), goalWidth, goalHeight);
            !group.isEmpty())
            return group;
    if (rtfPictData.isEmpty() && !pixels().isNull()) {
        // The pixels as they are, with the size they show at as the
        // picture's goal size, so that other programs show it the same.
        rtfPictData = RTFUtilities::pictureToRTF(pixels(), goalWidth, goalHeight);
    }
    return rtfPictData;
}

void FTPicture::getRTF(RTFWriter& writer)
{
    if (callSaveRTF(writer))
        return;
    writer.startGroup();
    FTObject::getRTF(writer);
    writer.setPicture(getPictureRTFData());
    writer.endGroup();
}
