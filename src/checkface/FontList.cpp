/*
 * Fills a list with the font families and sorts it before tagging, so each tag matches its row's
 * name.
 */
#include "checkface/FontList.h"

#include "framework/gfx/Fonts.h"
#include "framework/ui/Listbox.h"

void FontList::Fill(Listbox& list)
{
    list.SetDefaultRowHeight(int(list.TextSize() * 2));
    for (const QString& family : Fonts::Families())
        list.AddRow(family);
    list.SetSortedColumn(0);
    list.Sort();
    for (int row = 0; row < list.ListCount(); ++row)
        list.SetRowTag(row, list.Cell(row, 0));
}
