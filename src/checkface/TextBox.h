#pragma once
// A free text block of the check face (bank name, address, free text). Its
// editor opens in place with a formatting bar above it (style toggles, a
// size list in points and a drop-down font list), pulls the block down
// into the window when its top lies above it and hides the face's elements
// in its editing zone; "Keep Editor Visible" shows the editor instead of
// the preview outside editing. The preview repaints when the editor's text
// or formats change.
#include "checkface/TextBlock.h"

#include <vector>

class BevelButton;
class CustomPopupMenu;
class Label;
class Listbox;
class RectControl;

class TextBox : public TextBlock
{
public:
    TextBox();
    ~TextBox() override;
    QString typeName() const override { return QStringLiteral("TextBox"); }

    int offset = 0;
    ::Window* Win = nullptr;
    bool keepTextAreaVisible = false;

    int myTop() const;
    void SetMyTop(int value);

    Label* CloseLabel;
    CustomPopupMenu* PopupMenu1;
    BevelButton* FontButton;
    BevelButton* BevelButtonBold;
    BevelButton* BevelButtonItalic;
    BevelButton* BevelButtonUnderline;
    Listbox* Listbox1;

    void ShowEditor() override;
    void ControlsVisible(bool visible);
    bool Intersect(const RectControl& c) const;

    void Event_Open() override;
    void Event_Activate() override;
    void Event_Close() override;

    // The editor's and the preview's contextual menus.
    bool ShowMe_ConstructContextualMenu(MenuItem& base) override;
    bool ShowMe_ContextualMenuAction(MenuItem* hitItem) override;
    bool TextArea1_ConstructContextualMenu(MenuItem& base);
    bool TextArea1_ContextualMenuAction(MenuItem* hitItem);
    // The editor loses the focus: in keep mode the text is stored at once.
    void TextArea1_LostFocus();
    void TimerHideEditor_Action() override;

    // The formatting bar.
    void PopupMenu1_Change();
    void FontButton_Action();
    bool Listbox1_CellClick(int row);
    bool Listbox1_KeyDown(const QString& key);

protected:
    void ShowMe_Paint(Graphics& g) override;
    int BandHeight() const override;

private:
    QString KeepKey() const;
    void FollowSelectionSize();
    void ToggleStyle(BevelButton* button, bool (TextArea::*get)() const, void (TextArea::*set)(bool));
    void SetBarVisible(bool visible);
    void Listbox1_Open();
    int ListHeight() const;

    // The face's elements the open editor hid, shown again when it closes.
    std::vector<RectControl*> hiddenByEditor;
};
