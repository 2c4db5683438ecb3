#pragma once
// The letter editor's formatting bar: one strip of controls that shows a
// snapshot of the editor's selection formatting (UpdateData) and applies
// the user's font, size, colours, styles, alignment and line spacing to
// the editor the last snapshot named. It never reads the editor itself;
// while it shows a snapshot (bUpdating) its own change events do nothing,
// so showing never changes the document. The room below the strip is
// where the font list drops down over the editor.
#include "framework/ui/ContainerControl.h"

class CanvasButton;
class ColorCanvas;
class FormattedText;
class Label;
class Listbox;
class SegmentedControl;
class clsInspectorData;
class cPMNumbersOnly;

class ccFormatting : public ContainerControl
{
public:
    ccFormatting();
    QString typeName() const override { return QStringLiteral("ccFormatting"); }

    // The editor the commands act on; set only by UpdateData.
    FormattedText* ft = nullptr;
    bool bUpdating = false;

    cPMNumbersOnly* cmbFontSize = nullptr;
    ColorCanvas* colorText = nullptr;
    ColorCanvas* colorTextBackground = nullptr;
    Label* StaticText2 = nullptr;
    Label* StaticText1 = nullptr;
    cPMNumbersOnly* cmbLineSpacing = nullptr;
    SegmentedControl* segStyle = nullptr;
    SegmentedControl* segAlignment = nullptr;
    Listbox* Listbox1 = nullptr;
    CanvasButton* CanvasButton1 = nullptr;
    Canvas* SegCvsStyle = nullptr;
    Canvas* CvsLineSpacing = nullptr;

    // Shows the snapshot, then makes its editor the target.
    void UpdateData(const clsInspectorData& data);

    // Commands: nothing without a target or while a snapshot is shown.
    void SetBold();
    void SetItalic();
    void SetUnderline();
    void SetStrikethrough();
    void SetFont(const QString& name);
    // 3 to 72 points; any other size only beeps.
    void SetFontSize(int size);
    void SetFontColor(const Color& colour);
    void SetFontBackColor(const Color& colour);
    // 1 left, 2 centre, 3 right; anything else does nothing.
    void SetAlignment(int alignment);
    // 0.25 to 10; any other spacing only beeps.
    void SetLineSpacing(double spacing);
    void SetParagraphBackColor(const Color& colour);

    // Control handlers.
    bool cmbFontSize_KeyDown(const QString& key);
    bool cmbLineSpacing_KeyDown(const QString& key);
    void Listbox1_Open();
    bool Listbox1_CellClick(int row);
    bool Listbox1_CellTextPaint(Graphics& g, int row, int x, int y);
    bool Listbox1_KeyDown(const QString& key);
    void CanvasButton1_Action();
    void SegCvsStyle_Paint(Graphics& g);
    void CvsLineSpacing_Paint(Graphics& g);

    // Shows or hides the font list. A container lets no press through to
    // the editor beneath it, so the bar covers only its strip while the
    // list is hidden and grows over the editor while the list shows.
    void ShowFontList(bool show);
    void Event_Open() override;

private:
    void CreateControls();
    // Live commands need a target and no snapshot in progress.
    FormattedText* Target() const;
};
