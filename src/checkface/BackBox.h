#pragma once
// The back picture of a check face: a picture dropped on it is kept in the
// data folder and drawn scaled to the box's width (faded when
// "FainterBackPicture" asks for it); Option with the mouse wheel slides it
// up and down, and the offset is kept in the preferences.
#include "checkface/PictureElement.h"

class BackBox : public PictureElement
{
public:
    BackBox(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("BackBox"); }

    int TopImage() const { return mTopImage; }
    void SetTopImage(int value);

    // The size at which the box shows its picture, from its top-left
    // corner moved down by TopImage (and cut at the box's edges); empty
    // without a picture.
    QSize ImageSize() const;

    // The preference keys: the face's class name, ".BackBox", then
    // ".image" or ".TopImage".
    QString PictureKey() const override;
    QString TopImageKey() const;

    void Event_Open() override;
    void Event_Paint(Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;

private:
    std::shared_ptr<Picture> FittedImage() const;

    int mTopImage = 0;
};
