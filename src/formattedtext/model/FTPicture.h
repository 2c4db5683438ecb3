#pragma once
// An inline picture: one character position. The model half keeps the
// original picture and the sizes it shows at; drawing uses them later.
#include "formattedtext/model/FTObject.h"
#include "framework/io/FolderItem.h"

#include <QImage>

class Picture;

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
    // The point (display pixels from the picture's top-left corner) lies on
    // the shown picture, edges included.
    bool isPointWithin(int x, int y);
    bool isResizeMode() const { return resizeMode; }
    // Entering or leaving resize mode shows the handles.
    void setResizeMode(bool on);

    // Resizing with the mouse. Handles: 5 the middle of the right edge, 7 the
    // middle of the bottom edge, 8 the bottom-right corner, 0 none.
    int isPointInHandle(int x, int y);
    void setDrawHandles(bool value) { drawHandles = value; }
    void setDrawBorder(bool value) { drawBorder = value; }
    // Sets the control's pointer when it shows another one, and remembers it.
    void setCursor(int cursor);
    int getCurrentCursor() const { return currentCursor; }
    // The change of size that keeps the proportions for a pointer at (x, y)
    // from the picture's top-left corner.
    void findDeltas(int x, int y, int& dx, int& dy);
    // One step of a drag on a handle; the anchor is the picture's top-left
    // corner on its page, the mouse point is in display coordinates.
    void resizePictureMouseDrag(int handle, int anchorX, int anchorY, int mouseX, int mouseY, bool keepAspect);
    // The scaled copy is drawn again from the display picture (during a
    // drag); callResized also renews the cached saved forms.
    void callResize();
    void callResized();
    // Hooks for items that react to the control; a picture does nothing.
    void callMouseMovement(int, int) {}
    bool callMouseWheel(int, int, int, int) { return false; }
    // The shown picture (the scaled copy when there is one) at the display scale.
    std::shared_ptr<Picture> getPicture();

    // The file the picture was inserted from; nil when none was given.
    FolderItem associatedFolderItem;
    void markForUpdate();
    void updateData(bool force);
    bool needsDataUpdate() const { return needsUpdate; }

    int displayWidth() const { return displayW; }
    int displayHeight() const { return displayH; }
    double shownWidth() const { return currentWidth * scaledWidthFactor; }
    double shownHeight() const { return currentHeight * scaledHeightFactor; }

protected:
    void PaintBackground(Graphics& g, int x, int y, int left, int right, double lineTop, double lineHeight,
                         bool printing, double scale) override;
    void PaintForeground(Graphics& g, int x, int y, int left, int right, double beforeSpace, double afterSpace,
                         bool printing, double scale) override;
    double Ascent(double scale) override;
    double Height(double scale) override;
    double Width(double scale, double x) override;
    double PartialWidth(int, int, double scale, double x) override { return Width(scale, x); }
    // The display copies follow the new scale; the size in points stays.
    void ScaleChanged() override;

private:
    double displayScale() const;
    // The shown size in display pixels.
    int shownPixelWidth() const { return hasScaled ? scaledW : displayW; }
    int shownPixelHeight() const { return hasScaled ? scaledH : displayH; }
    // The original as a framework picture, made once per picture.
    const Picture& drawingOriginal();
    void paintHandles(Graphics& g, int x, int top, int baseline, int w, int h);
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
    bool drawHandles = false;
    bool drawBorder = true;
    Color borderColor = Color::RGB(0, 0, 0);
    int currentCursor = -1;
    // Drawing copies: the original as a picture, and the shown picture
    // rendered once at the size it is drawn at.
    std::shared_ptr<Picture> originalCopy;
    std::shared_ptr<Picture> shownCopy;
    bool needsUpdate = false;
    bool inhibitUpdates = false;
};
