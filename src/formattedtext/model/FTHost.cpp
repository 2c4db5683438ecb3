#include "formattedtext/model/FTHost.h"

QString FTHost::checkFontName(const QString& name)
{
    QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Arial");
    return trimmed;
}
