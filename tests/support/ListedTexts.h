#pragma once
// Distinct texts as a list, to compare with what a test expects.
#include "text/DistinctTexts.h"

#include <QStringList>

inline QStringList Listed(const DistinctTexts& texts)
{
    QStringList list;
    for (qsizetype i = 0; i < texts.size(); ++i)
        list << texts.at(i).toString();
    return list;
}
