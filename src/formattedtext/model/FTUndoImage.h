#pragma once
// A picture's size changed ("Image Resize"): the sizes at scale 1 before and
// after. startPosition is the position just after the picture.
#include "formattedtext/model/FTUndoBase.h"

class FTPicture;

class FTUndoImage : public FTUndoBase
{
public:
    FTUndoImage(FTUndoManager* manager, const QString& name, const FTInsertionOffset& position, int oldWidth,
                int oldHeight, int newWidth, int newHeight);

    // Gives the picture the size and selects it; resize mode ends.
    virtual void changePictureSize(int width, int height);
    void undo() override { changePictureSize(oldWidth, oldHeight); }
    void redo() override { changePictureSize(newWidth, newHeight); }
    // The picture still stands just before the position.
    bool fits(bool undoing) const override;

    int newHeight = 0;
    int newWidth = 0;
    int oldHeight = 0;
    int oldWidth = 0;

private:
    FTPicture* picture() const;
};
