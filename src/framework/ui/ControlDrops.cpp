/*
 * Records the types a control takes as tagged strings and turns on Qt's drops for its widget. A
 * dragged item is acceptable once it offers one of them, so a control without types accepts
 * nothing.
 */
#include "framework/app/DragItem.h"
#include "framework/ui/Control.h"

#include <QWidget>

#include <algorithm>

namespace {

void Accept(std::vector<QString>& types, QWidget* widget, const QString& type)
{
    if (std::find(types.begin(), types.end(), type) == types.end())
        types.push_back(type);
    widget->setAcceptDrops(true);
}

} // namespace

void RectControl::AcceptTextDrop()
{
    Accept(acceptedTypes, widget, QStringLiteral("text"));
}

void RectControl::AcceptHTMLDrop()
{
    Accept(acceptedTypes, widget, QStringLiteral("html"));
}

void RectControl::AcceptPictureDrop()
{
    Accept(acceptedTypes, widget, QStringLiteral("picture"));
}

void RectControl::AcceptFileDrop(const QString& fileType)
{
    // Lowercased so that "PDF" and "pdf" are kept once, as "file:pdf".
    Accept(acceptedTypes, widget, QStringLiteral("file:") + fileType.toLower());
}

void RectControl::AcceptRawDataDrop(const QString& type)
{
    Accept(acceptedTypes, widget, QStringLiteral("raw:") + type.toLower());
}

bool RectControl::AcceptsDrop(const DragItem& item) const
{
    return std::any_of(acceptedTypes.begin(), acceptedTypes.end(),
                       [&item](const QString& type) { return item.Offers(type); });
}
