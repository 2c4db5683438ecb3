/*
 * Runs a compact editor without a formatting bar: ShowEditor swaps it in for the preview and
 * starts the press watch, and TimerHideEditor_Action stores the text and swaps back. While the
 * text changes, TextArea1_TextChange reapplies the underlining. The flag triggeredbymenu links the
 * menu's edit item to the release watch through OpensAnywhere.
 */
#include "checkface/TextFieldBox.h"

#include "app/Messages.h"
#include "checkface/ElementMenu.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/TextArea.h"

TextFieldBox::TextFieldBox() : TextBlock(84, 35)
{
    TextArea1 = new TextArea(this, QStringLiteral("TextArea1"));
    TextArea1->SetBounds(0, 0, 84, 35);
    TextArea1->LockRight = true;
    TextArea1->SetVisible(false);
    TextArea1->SetStyled(true);
    TextArea1->SetTextSize(12);
    TextArea1->SetScrollbarVertical(false);
    TextArea1->SetScrollbarHorizontal(false);
    TextArea1->SetAlignment(TextArea::AlignLeft);
    // Escape scrolls the text back to its start, as losing the focus does, so the first line is in
    // view again.
    TextArea1->OnKeyDown = [this](const QString& key) {
        if (key != QString(QChar(27)))
            return false;
        TextArea1->SetScrollPosition(0);
        return true;
    };
    TextArea1->OnTextChange = [this] { TextArea1_TextChange(); };
    TextArea1->OnLostFocus = [this] { TextArea1->SetScrollPosition(0); };

    MakeCycleTimers(500);
    MakeShowMe(0, 0, 84, 35);
}

void TextFieldBox::Event_Open()
{
    OpenBlock();
    if (OnOpen)
        OnOpen();
}

void TextFieldBox::Event_Close()
{
    CloseBlock();
}

void TextFieldBox::ShowMe_Paint(Graphics& g)
{
    // Text of fewer than two characters still shows the cue box.
    if (TextArea1->Text().size() >= 2) {
        PaintRendering(g);
        return;
    }
    // The cue box fills the preview, which takes presses all over.
    ShowMe->SetHitArea({});
    g.SetForeColor(Invisible ? Color::RGB(0x63, 0xC1, 0xFF, 0xB0) : Color::RGB(0xCC, 0xCC, 0xCC));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor(Color::RGB(255, 255, 255));
    g.SetTextSize(11);
    // A cue longer than the preview (a translation) wraps inside it.
    g.DrawString(CueText, 3, int(TextArea1->TextSize()), g.Width() - 3);
    g.DrawLine(3, 12, 40, 12);
}

bool TextFieldBox::ShowMe_ContextualMenuAction(MenuItem* hitItem)
{
    // The editor opens wherever the pointer is then released.
    if (ElementMenu::Is(hitItem, Messages::EditText()))
        triggeredbymenu = true;
    return TextBlock::ShowMe_ContextualMenuAction(hitItem);
}

void TextFieldBox::ShowEditor()
{
    TextArea1->SetVisible(true);
    ShowMe->SetVisible(false);
    MonitorClickOutside.Start();
}

// Drops the menu's permission once the base class has handled the close, so the next opening needs
// a release over the preview again.
void TextFieldBox::HideEditor()
{
    TextBlock::HideEditor();
    triggeredbymenu = false;
}

// Underlining works through the selection, so the user's caret and selection are saved first and
// restored at the end. Lines from the third on keep the underline they have.
void TextFieldBox::TextArea1_TextChange()
{
    const int selStart = TextArea1->SelStart();
    const int selLength = TextArea1->SelLength();
    const QString text = TextArea1->Text();
    if (!text.contains(EndOfLine())) {
        TextArea1->SetSelStart(0);
        TextArea1->SetSelLength(int(text.size()));
        TextArea1->SetSelUnderline(false);
    } else {
        // The ending found above guarantees at least two parts, so lines[1] exists, even if empty.
        // For "12-3" and "456", characters 0 to 3 are underlined, and the ending plus three
        // characters are cleared.
        const QStringList lines = text.split(EndOfLine());
        TextArea1->SetSelStart(0);
        TextArea1->SetSelLength(int(lines[0].size()));
        TextArea1->SetSelUnderline(true);
        // From the line ending through the last character of the second line.
        TextArea1->SetSelStart(int(lines[0].size()));
        TextArea1->SetSelLength(int(EndOfLine().size() + lines[1].size()));
        TextArea1->SetSelUnderline(false);
    }
    TextArea1->SetSelStart(selStart);
    TextArea1->SetSelLength(selLength);
    // ShowMe is created last in the constructor, so it may still be null when the text first
    // changes.
    if (ShowMe && ShowMe->Visible())
        ShowMe->Invalidate(true);
}

void TextFieldBox::TimerHideEditor_Action()
{
    StoreText();
    TextArea1->SetScrollPosition(0);
    TextArea1->SetVisible(false);
    ClearFocus();
    ShowMe->SetVisible(true);
    // Switches the timer off so that one close runs this action once.
    TimerHideEditor->SetMode(Timer::ModeOff);
}
