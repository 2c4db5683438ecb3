#include "formattedtext/model/FTParagraphStyle.h"

#include "formattedtext/model/FTParagraph.h"

FTParagraphStyle::FTParagraphStyle(FTParagraph& p)
{
    afterSpace = p.getAfterParagraphSpace();
    alignment = p.getAlignment();
    beforeSpace = p.getBeforeParagraphSpace();
    firstIndent = p.getFirstIndent();
    leftMargin = p.getLeftMargin();
    lineSpacing = p.getLineSpacing();
    rightMargin = p.getRightMargin();
    setBackgroundColor(p.getBackgroundColor());
}
