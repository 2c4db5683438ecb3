#pragma once
// The letter editor offscreen: a window that carries it below a check's
// height as the main window does, with the preferences' defaults, scripted
// dialogs and counted alert sounds.
#include "../windows/WindowsTestSupport.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "letter/LetterFormattedText.h"
#include "letter/ccFormatting.h"
#include "letter/winMain.h"

class LetterHost : public Window
{
public:
    LetterHost()
    {
        SetWidth(918);
        SetHeight(720);
        letter = new winMain;
        letter->SetName(QStringLiteral("winMain1"));
        EmbeddedWindowControl* host = letter->EmbedWithin(this, 0, 378, 918, 342);
        host->LockRight = true;
        host->LockBottom = true;
    }
    winMain* letter = nullptr;
};

class LetterTest : public WindowsTest
{
protected:
    LetterHost* Open(bool show = true)
    {
        window = Window::Create<LetterHost>();
        letter = window->letter;
        ft = letter->ft1();
        bar = letter->ccFormatting1();
        if (show)
            ShowActive(*window);
        return window;
    }
    // The editor holds the text, all of it selected, and the bar acts on it.
    void SelectAllOf(const QString& text)
    {
        ft->setText(text);
        ft->selectAll();
        letter->UpdateInspector();
        ASSERT_EQ(bar->ft, ft);
    }
    QString Text() const { return ft->getDoc()->getText(); }

    LetterHost* window = nullptr;
    winMain* letter = nullptr;
    LetterFormattedText* ft = nullptr;
    ccFormatting* bar = nullptr;
};
