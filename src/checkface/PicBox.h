#pragma once
// A picture box of the check face: the signature pictures and any further
// picture the user adds. A dropped picture or picture file is kept in the
// data folder, shown fitted into the box and stored under the box's picture
// key. Option-drag moves the box, Option-drag on the bottom-right corner
// resizes it (never below 24 × 24, never past the margins a move keeps),
// the "×" corner empties it, and boxes the user added carry a red close
// dot that removes them. A left press that does none of this goes on to
// the field beneath the box.
#include "checkface/PictureElement.h"
#include "checkface/PrintedElement.h"

#include <vector>

class PicBox : public PictureElement, public PrintedElement
{
public:
    static constexpr int MinimumSize = 24;

    PicBox(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("PicBox"); }

    bool noDropNoFrame = false;
    bool CloseButton = false;
    std::vector<PicBox*>* picBoxesArray = nullptr;
    bool CloseButtonClicked = false;

    // "WindowLayoutEditor.PicBxSignature" for a signature box of its face,
    // "PicBox" for a box without an owner (the dollar boxes).
    QString BoxTypeName() const;
    // The box's picture key: type name, "-", element index, ".image".
    QString PictureKey() const override;
    // The owner's count of added boxes: its type name + ".PicBoxes.ubound".
    QString CountKey() const;

    // The box's picture fitted into its place from its top-left corner,
    // proportions kept.
    void PrintOn(CheckPrintContext& c) override;

    void Event_Open() override;
    void Event_Paint(Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
    void Event_Close() override;
    void Event_MouseEnter() override {}
    void Event_MouseExit() override {}

    // Moves the box within its margins, or resizes it within them (never
    // below the minimum size).
    void TimerFollowMouse_Action() override;

private:
    void CloseBox();
    // Removes this box from its owner's list and closes the gap it leaves:
    // the later boxes and their preference entries move down one index, the
    // last index's entries go, and the count drops by one.
    void RemoveFromOwner();
};
