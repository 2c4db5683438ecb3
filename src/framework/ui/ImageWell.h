/*
 * Holds the picture by shared pointer, so that a copied control shows the same object as its
 * design, and lets its painting widget read it directly.
 */
#pragma once
// A control that shows a picture, centred in its bounds.
#include "framework/ui/Control.h"

class Picture;

class ImageWell : public RectControl
{
public:
    ImageWell(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("ImageWell"); }

    std::shared_ptr<Picture> Image() const { return image; }
    void SetImage(std::shared_ptr<Picture> value);
    void CopyFrom(const RectControl& design) override;

private:
    friend class ImageWellWidget;
    // Null while no picture is set.
    std::shared_ptr<Picture> image;
};
