#pragma once
// An inline picture: one character position. The model half keeps the
// original picture and the size it shows at, in points. Every size here is
// independent of the zoom: the picture is fitted into the text area at 72
// units per inch, and drawing scales what it shows.
#include "formattedtext/model/FTObject.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QImage>

class XmlDocument;
class XmlElement;
class Picture;

class FTPicture : public FTObject
{
public:
    FTPicture(FTHost* parent, const QImage& picture, bool assignId, bool inhibitUpdates = false);
    // A picture read from the attributes of its element of the XML form.
    FTPicture(FTHost* parent, const XmlAttributes& attributes, bool assignId);

    Kind kind() const override { return Kind::Picture; }
    std::shared_ptr<FTObject> clone() const override;
    int32_t getLength() const override { return hasDisplay ? 1 : 0; }
    bool isResizable() const override { return true; }
    int32_t seekEndPosition(int32_t, int32_t, bool) override { return 0; }
    void changeStyle(int which, bool on) override;
    void dump(QStringList& lines) const override;
    void getXML(XmlWriter& writer) override;
    void getRTF(RTFWriter& writer) override;

    void setPicture(const QImage& picture);
    // Lets the pixels go, to be decoded again from `encoded`, the bytes they
    // were read from (RTFUtilities::pictureFromData), when first needed: a
    // long letter's pictures hold no pixels until they are drawn or copied.
    // PNG and JPEG bytes are written to RTF as they stand.
    void keepEncodedOnly(const QByteArray& encoded);
    const QImage& getOriginalPicture() const { return pixels(); }
    // Shows the picture at the given size in points; the size it was fitted
    // to drops the scaled size again.
    void setPictureSize(int width, int height);
    // One point per pixel of the original.
    virtual void resetSize();
    // Makes the shown copy `factor` times its size the new original; a
    // factor of zero, a negative or an infinite one leaves the picture as it is.
    void scalePicture(double factor);
    // Fits a size into a box; with keepAspect both sides end inside the box.
    void checkDimensions(int& width, int& height, int maxWidth, int maxHeight, bool keepAspect) const;
    // The shown size in points (no descent).
    void getCurrentSize(int& width, int& height);
    // The shown height in display pixels, without descent.
    int getPictureHeight() const;
    // The room the line keeps below the picture's baseline, in points.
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
    virtual void callResize();
    virtual void callResized();
    // Hooks for items that react to the control (custom items); a picture
    // does nothing. Focus comes and goes with resize mode.
    virtual void callMouseMovement(int, int) {}
    virtual bool callMouseWheel(int, int, int, int) { return false; }
    // A key while the item is in resize mode; true: the item took it.
    virtual bool callKeyDown(const QString&) { return false; }
    virtual void callGotFocus() {}
    virtual void callLostFocus() {}
    // An item may write its own forms: an element (nil: the picture's own)
    // and RTF (false: the picture's own group).
    virtual std::shared_ptr<XmlElement> callSaveXML(XmlDocument&) { return nullptr; }
    virtual bool callSaveRTF(RTFWriter&) { return false; }
    // The shown picture (the scaled copy when there is one) at the display scale.
    std::shared_ptr<Picture> getPicture();

    // The file the picture was inserted from; nil when none was given.
    FolderItem associatedFolderItem;

    // The cached XML and RTF forms of the pixels must be made again.
    void markForUpdate();
    // Rebuilds the cached forms when asked to or when they are stale.
    void updateData(bool force);
    bool needsDataUpdate() const { return needsUpdate; }

    // The size fitted into the text area, and the size shown (points).
    int fittedWidth() const { return currentWidth; }
    int fittedHeight() const { return currentHeight; }
    double shownWidth() const { return hasScaled ? scaledW : currentWidth; }
    double shownHeight() const { return hasScaled ? scaledH : currentHeight; }
    double getScaledWidthFactor() const { return currentWidth > 0 ? shownWidth() / currentWidth : 1.0; }
    double getScaledHeightFactor() const { return currentHeight > 0 ? shownHeight() / currentHeight : 1.0; }
    bool isScaled() const { return hasScaled; }
    // The shown size in display pixels at the control's scale.
    int displayWidth() const;
    int displayHeight() const;

protected:
    void PaintBackground(Graphics& g, int x, int y, int left, int right, double lineTop, double lineHeight,
                         bool printing, double scale) override;
    void PaintForeground(Graphics& g, int x, int y, int left, int right, double beforeSpace, double afterSpace,
                         bool printing, double scale) override;
    double Ascent(double scale) override;
    double Height(double scale) override;
    double Width(double scale, double x) override;
    double PartialWidth(int, int, double scale, double x) override { return Width(scale, x); }

    // New pixels of the same size for the original (an item that paints its
    // own picture); the sizes shown stay.
    void replacePixels(const QImage& image);

private:
    double displayScale() const;
    // The shown size in display pixels.
    int shownPixelWidth() const { return displayWidth(); }
    int shownPixelHeight() const { return displayHeight(); }
    // The original as a framework picture, made once per picture.
    const Picture& drawingOriginal();
    void paintHandles(Graphics& g, int x, int top, int baseline, int w, int h);
    void adjustDisplay(int pictureWidth, int pictureHeight);
    void resetScaled();
    // The XML form of the pixels: red, green and blue of every pixel, column
    // by column, in Base64.
    QString getPictureHexData();
    // The pixels of the XML form; what the data lacks stays white.
    static QImage pixelsFromHexData(int width, int height, QStringView data);
    QByteArray getPictureRTFData();

    // The original's pixels, decoded from `encoded` when first asked for
    // (by drawing or copying, on the control's thread: composing reads the
    // shown size alone, and writing RTF the bytes).
    const QImage& pixels() const;
    QSize pixelSize() const;
    mutable QImage originalPicture;
    mutable QByteArray encoded;
    QSize encodedSize;
    bool hasDisplay = false;
    int32_t currentWidth = 0;
    int32_t currentHeight = 0;
    bool hasScaled = false;
    int32_t scaledW = 0;
    int32_t scaledH = 0;
    double descent = 0;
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
    QString hexPictureCache;
    QByteArray rtfPictData;
};
