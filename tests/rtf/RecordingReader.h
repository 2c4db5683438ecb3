#pragma once
// A reader that logs every event with the character or paragraph state it
// arrives with, so tests compare one list of lines per RTF text.
//   T:text {state}   a text segment      E:text {state}  an escaped character
//   P {paragraph}    a paragraph end     ~ _ -           the special symbols
//   pic:WxH          a picture           start / end     parsing begins / ends
// A state lists only what differs from plain text.
#include "QtPrinters.h"
#include "rtf/RTFReader.h"

#include <QStringList>

class RecordingReader : public RTFReader
{
public:
    QStringList log;
    std::vector<QImage> pictures;
    std::vector<RTFStyleAttributes> textStyles; // the state of every T: line

    static QStringList Read(const QByteArray& rtf)
    {
        RecordingReader reader;
        reader.parse(rtf);
        return reader.log;
    }

    static QString Describe(const RTFStyleAttributes& s)
    {
        QStringList parts;
        if (s.bold) parts << "b";
        if (s.italic) parts << "i";
        if (s.underline) parts << "ul";
        if (s.strikeThrough) parts << "strike";
        if (!s.font.font.isEmpty()) parts << "f=" + s.font.font;
        if (s.fontSize) parts << "fs=" + QString::number(s.fontSize);
        if (s.scriptLevel) parts << (s.scriptLevel > 0 ? "super" : "sub");
        if (s.useForegroundColor) parts << "cf=" + ColorText(s.textColor);
        if (s.useBackgroundColor) parts << "cb=" + ColorText(s.backgroundColor);
        if (s.characterStyle) parts << "cs=" + QString::number(s.characterStyle);
        if (!s.hyperlink.isEmpty()) parts << "link=" + s.hyperlink;
        return parts.isEmpty() ? QString() : " {" + parts.join(' ') + "}";
    }

    static QString Describe(const RTFParagraphAttributes& p)
    {
        using A = RTFUtilities::RTFAlignment;
        QStringList parts;
        if (p.alignment == A::Center) parts << "qc";
        if (p.alignment == A::Right) parts << "qr";
        if (p.alignment == A::Undefined) parts << "q?";
        if (p.leftMargin) parts << "li=" + QString::number(p.leftMargin);
        if (p.rightMargin) parts << "ri=" + QString::number(p.rightMargin);
        if (p.firstIndent) parts << "fi=" + QString::number(p.firstIndent);
        if (p.beforeSpace) parts << "sb=" + QString::number(p.beforeSpace);
        if (p.afterspace) parts << "sa=" + QString::number(p.afterspace);
        if (p.lineSpacing) parts << "sl=" + QString::number(p.lineSpacing);
        if (p.pageBreak) parts << "pb";
        if (p.rightToLeft) parts << "rtl";
        if (!(p.backgroundColor == Color::RGB(255, 255, 255))) parts << "bg=" + ColorText(p.backgroundColor);
        for (const int32_t stop : p.tabStops) parts << "tx=" + QString::number(stop);
        return parts.isEmpty() ? QString() : " {" + parts.join(' ') + "}";
    }

    static QString ColorText(const Color& c)
    {
        return QStringLiteral("%1,%2,%3").arg(c.Red).arg(c.Green).arg(c.Blue);
    }

protected:
    void Event_StartOfParsing() override { log << "start"; }
    void Event_TextSegment(const QString& text) override
    {
        log << "T:" + text + Describe(getCurrentStyle());
        textStyles.push_back(getCurrentStyle());
    }
    void Event_EscapedCharacter(const QString& text) override { log << "E:" + text + Describe(getCurrentStyle()); }
    void Event_NewParagraph() override { log << "P" + Describe(getCurrentParagraphAttributes()); }
    void Event_NonbreakingSpace() override { log << "~"; }
    void Event_NonbreakingHyphen() override { log << "_"; }
    void Event_HyphenationPoint() override { log << "-"; }
    void Event_AddPicture(const QImage& picture, const QSizeF& shown, const QByteArray&) override
    {
        QString entry = QStringLiteral("pic:%1x%2").arg(picture.width()).arg(picture.height());
        // The shown size only when it is not a point per pixel.
        if (shown != QSizeF(picture.size()))
            entry += QStringLiteral(" shown %1x%2").arg(shown.width()).arg(shown.height());
        log << entry;
        pictures.push_back(picture);
    }
    void Event_EndOfParsing(const RTFDocumentAttributes&) override { log << "end"; }
};
