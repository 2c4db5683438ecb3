// Table rows. The letter editor has no tables: a row reads as one
// paragraph, its cells separated by one tab, aligned as its first cell.
// Writers end a cell's text in different ways (LibreOffice with \cell
// alone, pandoc with \par then \cell): a paragraph end inside a cell
// joins the cell's paragraphs with a blank, and a row's last cell adds no
// tab. A table nested in a cell reads in its row, each of its cells ending
// as a cell does (\nestcell).
#include "rtf/RTFReader.h"

void RTFReader::endCell()
{
    if (!rowAlignment)
        rowAlignment = paragraph.alignment;
    cellBreakOwed = false;
    ++cellTabsOwed;
}

void RTFReader::endRow()
{
    cellTabsOwed = 0;
    cellBreakOwed = false;
    rowOpen = false;
    inCell = false;
    if (rowAlignment)
        paragraph.alignment = *rowAlignment;
    rowAlignment.reset();
    raiseNewParagraph();
}

void RTFReader::beginContent()
{
    contentInParagraph = true;
    if (!labelDelivered && (listLabel || numbering || listNumber != 0)) {
        labelDelivered = true;
        deliverListLabel();
    }
    if (cellTabsOwed == 0 && !cellBreakOwed)
        return;
    const QString between = cellTabsOwed > 0 ? QString(cellTabsOwed, QLatin1Char('\t')) : QStringLiteral(" ");
    cellTabsOwed = 0;
    cellBreakOwed = false;
    if (!keepForNote(NoteEvent::Kind::Text, between))
        Event_TextSegment(between);
}
