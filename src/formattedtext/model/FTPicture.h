#pragma once
// An inline picture: one character position. The model half keeps the
// original picture and the sizes it shows at; drawing uses them later.
#include "formattedtext/model/FTObject.h"

#include <QImage>

class FTPicture : public FTObject
{
public:
    FTPicture(FTHost* parent, const QImage& picture, bool assignId, bool inhibitUpdates = false);

    Kind kind() const override { return Kind::Picture; }
    std::shared_ptr<FTObject> clone() const override;
    int32_t getLength() const override { return hasDisplay ? 1 : 0; }
    bool isResizable() const override { return true; }
    int32_t seekEndPosition(int32_t, int32_t) override { return 0; }
    void changeStyle(int which, bool on) override;
    void dump(QStringList& lines) const override;

    void setPicture(const QImage& picture);
    const QImage& getOriginalPicture() const { return originalPicture; }
    // Shows the picture at the given size in points.
    void setPictureSize(int width, int height);
    // One point per pixel of the original.
    void resetSize();
    // Makes the display copy `factor` times its size the new original; a
    // factor of zero, a negative or an infinite one leaves the picture as it is.
    void scalePicture(double factor);
    // Fits a size into a box; with keepAspect both sides end inside the box.
    void checkDimensions(int& width, int& height, int maxWidth, int maxHeight, bool keepAspect) const;
    // The shown size in points (no descent).
    void getCurrentSize(int& width, int& height);
    // The shown height in display pixels, without descent.
    int getPictureHeight() const;
    void setDescent(double value) { descent = value; }
    double getDescent() const { return descent; }
    bool isPointWithin(int x, int y);
    bool isResizeMode() const { return resizeMode; }
    void setResizeMode(bool on) { resizeMode = on; }
    void markForUpdate();
    void updateData(bool force);
    bool needsDataUpdate() const { return needsUpdate; }

    int displayWidth() const { return displayW; }
    int displayHeight() const { return displayH; }
    double shownWidth() const { return currentWidth * scaledWidthFactor; }
    double shownHeight() const { return currentHeight * scaledHeightFactor; }

protected:
    double Ascent(double scale) override;
    double Height(double scale) override;
    double Width(double scale, double x) override;
    double PartialWidth(int, int, double scale, double x) override { return Width(scale, x); }
    // The display copies follow the new scale; the size in points stays.
    void ScaleChanged() override;

private:
    double displayScale() const;
    void adjustDisplay(int pictureWidth, int pictureHeight);
    void resetScaled();

    QImage originalPicture;
    bool hasDisplay = false;
    int displayW = 0;
    int displayH = 0;
    bool hasScaled = false;
    int scaledW = 0;
    int scaledH = 0;
    int32_t currentWidth = 0;
    int32_t currentHeight = 0;
    double descent = 0;
    double scaledWidthFactor = 1.0;
    double scaledHeightFactor = 1.0;
    double slope = 1.0;
    bool resizeMode = false;
    bool needsUpdate = false;
    bool inhibitUpdates = false;
};
