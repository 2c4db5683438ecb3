#pragma once
// What the check face's two picture elements, the back picture and the
// picture boxes, share: a picture dropped on the element is kept in the data
// folder and stored under the element's picture key, the "×" corner empties
// it, and the contextual menu offers the print items and "Remove picture".
#include "checkface/MovableElement.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlChanges.h"

class Picture;

class PictureElement : public MovableElement<Canvas>
{
public:
    using MovableElement::MovableElement;

    std::shared_ptr<Picture> Image;
    // The file the picture was last kept in.
    QString imagePath;
    // "Do not print"; the layout keeps it, so each change is counted.
    CountedFlag Invisible;
    ::Window* Win = nullptr;

    // The preference under which the element keeps its picture's file.
    virtual QString PictureKey() const = 0;

    void Event_Open() override;
    void Event_DropObject(DragItem& item, int action) override;
    void Event_MouseUp(int x, int y) override;
    // The print items and "Remove picture".
    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;

protected:
    // Whether a press falls on the bottom-right corner that resizes.
    bool OnResizeCorner(int x, int y) const;
    // A press on the "×" corner empties the element: answers whether it did.
    bool EmptiedByCorner(int x, int y);
    // "Remove picture" chosen: the element empties; answers whether it was.
    bool RemovePictureChosen(const MenuItem* hitItem);
};
