#pragma once
// A snapshot of the letter editor's selection formatting, which the
// formatting bar shows; oControl names the editor it describes.
#include "framework/core/Color.h"

#include <QString>

class FormattedText;

class clsInspectorData
{
public:
    QString sFontName;
    int iFontSize = 0;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    bool bStrikethrough = false;
    // 1 left, 2 centre, 3 right; 0 mixed.
    int iAlignment = 0;
    Color cFontColor = Color::RGB(0, 0, 0);
    Color cFontBackColor = Color::RGB(0, 0, 0);
    double dLineSpacing = 0;
    bool bMultipleFontColor = false;
    bool bMultipleFontBackColor = false;
    bool bMultipleParagraphColor = false;
    FormattedText* oControl = nullptr;
};
