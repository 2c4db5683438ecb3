#pragma once
// What poppler's tools read from a PDF file: the words of a page with their
// boxes (pdftotext -bbox, in points from the paper's top-left corner) and
// the page count (pdfinfo).
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace PdfText {

struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
};

inline QString Run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QList<Word> Words(const QString& pdf, int page = 1)
{
    const QString xhtml = Run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const auto m = it.next();
        words << Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()};
    }
    return words;
}

// The word right of each word that ends with `mark`, on the same line, the
// lines top to bottom (on a MICR line: the check number right of the on-us
// symbol); `marked` receives the marked words themselves.
inline QStringList WordsAfter(QList<Word> words, const QString& mark, QList<Word>* marked = nullptr)
{
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
    QStringList after;
    for (const Word& m : words) {
        if (!m.text.endsWith(mark))
            continue;
        if (marked)
            *marked << m;
        const Word* next = nullptr;
        for (const Word& w : words)
            if (std::abs(w.yMin - m.yMin) < 1 && w.xMin > m.xMax && (!next || w.xMin < next->xMin))
                next = &w;
        if (next)
            after << next->text;
    }
    return after;
}

// -1 when the file is no complete PDF.
inline int PageCount(const QString& pdf)
{
    int exitCode = 0;
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf}, &exitCode);
    if (exitCode != 0)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace PdfText
