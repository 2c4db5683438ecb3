#pragma once
// The bank-number block: a small text block whose editor opens in place
// (from "Edit text" wherever the pointer is), hides nothing on its face and
// keeps the first line of the number underlined and the second not.
#include "checkface/TextBlock.h"

class TextFieldBox : public TextBlock
{
public:
    TextFieldBox();
    QString typeName() const override { return QStringLiteral("TextFieldBox"); }

    bool triggeredbymenu = false;

    void ShowEditor() override;
    void HideEditor() override;

    void Event_Open() override;
    void Event_Close() override;

    bool ShowMe_ContextualMenuAction(MenuItem* hitItem) override;
    // Underlines the first line and clears the underline from the end of
    // the first line through the end of the second.
    void TextArea1_TextChange();
    void TimerHideEditor_Action() override;

protected:
    void ShowMe_Paint(Graphics& g) override;
    bool OpensAnywhere() const override { return triggeredbymenu; }
    int BandHeight() const override { return Height(); }
};
