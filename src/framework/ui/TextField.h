#pragma once
// A one-line text entry. TextChange fires on every change of the text,
// typed or set by code (not for a text set to itself). The control answers
// the standard Edit items while it has the focus.
#include "framework/ui/TextEdit.h"

class QLineEdit;

class TextField : public TextEdit
{
public:
    TextField(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("TextField"); }

    QString Text() const;
    void SetText(const QString& value);
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    void SetSelText(const QString& value);
    void SelectAll();
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    QString CueText() const;
    void SetCueText(const QString& value);
    void SetLimitText(int value);
    bool Password() const;
    void SetPassword(bool value);
    void SetAlignment(int value);
    bool HasBorder() const;
    void SetHasBorder(bool value);
    // Where the field draws its line of text, in its own pixels: the left
    // end of the line and its baseline, as a left-aligned field shows a
    // text it need not scroll.
    QPoint TextOrigin() const;
    // The entry mask as designed; stored for the program, not enforced.
    QString Mask;
    // A change the user made to the text (typed, pasted, dropped, cut),
    // told with the text it replaced before TextChange reports it; the
    // handler may set the text anew.
    std::function<void(const QString& before)> OnUserEdit;

    void CopyFrom(const RectControl& design) override;

private:
    QLineEdit* edit() const;

    // The text as the last change left it.
    QString shown;
};
