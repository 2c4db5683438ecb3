#pragma once
// The framework's FileType: a kind of file that the open and save dialogs
// filter by. A dialog names a type by its Name; several types are named by
// their names joined with ";".
#include <QString>

class FileType
{
public:
    QString Name;
    QString Extensions;   // ".jpg;.jpeg", each with its point, joined by ";"
    QString MacType;      // four-character codes of the original platform
    QString MacCreator;
    QString UTI;
    QString MimeType;
    QString ConformsTo;
    bool Imported = false;
};
