#pragma once
// A multi-line text entry, plain or styled. In styled mode the control
// keeps its text with character and paragraph formats in a QTextDocument,
// which the RTF bridge reads and writes. TextChange fires when the text
// changes (typed or set by code), not for formatting alone. Line endings
// are the framework's EndOfLine. The control answers the standard Edit
// items while it has the focus.
#include "framework/ui/TextEdit.h"

#include <memory>
#include <optional>

class Graphics;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class StyledTextPrinter;
class TextAreaShownLines;

class TextArea : public TextEdit
{
public:
    TextArea(::Window* host, const QString& name, int index = NoIndex);
    ~TextArea() override;
    QString typeName() const override { return QStringLiteral("TextArea"); }

    QString Text() const;
    // Whether the text is empty, asked without copying it.
    bool IsEmpty() const;
    void SetText(const QString& value);
    void AppendText(const QString& value);
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    void SetSelText(const QString& value);
    void SelectAll();
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    bool Styled() const;
    void SetStyled(bool value);
    bool Multiline() const { return true; }
    void SetMultiline(bool) {}
    bool ScrollbarVertical() const;
    void SetScrollbarVertical(bool value);
    bool ScrollbarHorizontal() const;
    void SetScrollbarHorizontal(bool value);
    bool AcceptTabs() const;
    void SetAcceptTabs(bool value);
    // Text that is longer than the limit already is kept.
    void SetLimitText(int value);
    void SetAlignment(int value);
    bool HasBorder() const;
    void SetHasBorder(bool value);
    int ScrollPosition() const;
    void SetScrollPosition(int value);
    // The line (from 0) holding a character position, counting wrapped lines.
    int LineNumAtCharPos(int position) const;

    // Formats of the selection (styled mode): reading gives the format at
    // the selection's start, writing applies to the selection.
    bool SelBold() const;
    void SetSelBold(bool value);
    bool SelItalic() const;
    void SetSelItalic(bool value);
    bool SelUnderline() const;
    void SetSelUnderline(bool value);
    QString SelTextFont() const;
    void SetSelTextFont(const QString& value);
    double SelTextSize() const;
    void SetSelTextSize(double value);
    Color SelTextColor() const;
    void SetSelTextColor(const Color& value);
    int SelAlignment() const;
    void SetSelAlignment(int value);

    // The area's styled text (its RTFData, style runs and range styles).
    class StyledText StyledText() const;
    // The styled text as RTF (StyledText.RTFData): read, or replaced whole.
    // The RTF is made once for each state of the content: a long text is
    // not written out again each time it is asked for unchanged. RTF set in
    // the form RTFData gives (see StyledText::SetRTFData) is given back as
    // it came until the content changes, as the area holds just what it says.
    QString RTFData() const;
    void SetRTFData(const QString& rtf);
    // Prints the text as it stands now onto g, wrapped at `width` (in g's
    // units); run sizes are g's units too (dots on a printer), taken
    // sizeFactor times.
    std::unique_ptr<class StyledTextPrinter> StyledTextPrinter(Graphics& g, double width, double sizeFactor = 1) const;
    // Where the area draws its text, in its own pixels: the corner of its
    // first line inside the frame and the document's margin.
    QPoint TextOrigin() const;

    void CopyFrom(const RectControl& design) override;

    // Any change of the text or of its formats (undo and redo included),
    // where TextChange tells of the text alone: for whoever draws the area
    // elsewhere and must draw it again.
    std::function<void()> OnContentsChange;

protected:
    void ApplyFont() override;
    // Hidden or shown, the area draws into a picture through a copy of the
    // lines it shows (see TextAreaShownLines).
    QWidget& DrawnWidget() override;

private:
    friend struct Native;
    QTextEdit* edit() const;
    void MergeSelFormat(const QTextCharFormat& format);
    void TakeChange(int position, int removed, int added);
    void TextMaybeChanged();

    // The plain text, brought up to date from each change the document
    // reports, so that a key typed into a long text neither copies nor
    // compares the whole text to learn whether the text changed.
    QString plain;
    bool plainChanged = false;
    // The text as the last TextChange left it, kept while a limit holds.
    QString accepted;
    // The content's RTF while the content stays as it is; `rtfGiven` when
    // it is the RTF the content was set from (which owes nothing to the
    // area's font).
    mutable std::optional<QString> rtf;
    mutable bool rtfGiven = false;
    std::unique_ptr<TextAreaShownLines> shownLines;
};
