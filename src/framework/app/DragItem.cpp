/*
 * Carries data both ways between Qt's mime data and the fields a program reads and sets. Text,
 * picture and current file live in public members, while HTML and raw data stay in a TransferData;
 * ToMimeData joins the two for an outgoing drag, and FromMimeData splits them for a drop. Later
 * files of a drop wait in a queue that NextItem takes from the front.
 */
#include "framework/app/DragItem.h"
#include "framework/Native.h"

#include "framework/gfx/Picture.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"

#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

DragItem::DragItem() = default;

DragItem::DragItem(RectControl* source, int left, int top, int width, int height)
    : source(source ? Native::Widget(*source) : nullptr), dragRect(left, top, width, height)
{
}

DragItem::DragItem(::Window* source, int left, int top, int width, int height)
    : source(source ? Native::ContentWidget(*source) : nullptr), dragRect(left, top, width, height)
{
}

DragItem::~DragItem() = default;

void DragItem::AddItem(int left, int top, int width, int height)
{
    // The union also spans the gap between the two: (0, 0, 10, 10) with (20, 0, 10, 10) gives (0,
    // 0, 30, 10).
    dragRect = dragRect.united(QRect(left, top, width, height));
}

void DragItem::Drag()
{
    if (!source)
        return;
    auto* drag = new QDrag(source.data());
    drag->setMimeData(ToMimeData().release());
    // The drag shows what lies in its rectangle, held where it was taken.
    const QRect shown = dragRect.intersected(source->rect());
    if (!shown.isEmpty()) {
        drag->setPixmap(source->grab(shown));
        // With the pointer at (30, 25) in the source and the shown part starting at (10, 20), the
        // picture is held at (20, 5).
        drag->setHotSpot(source->mapFromGlobal(QCursor::pos()) - shown.topLeft());
    }
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

// A drop of files a, b and c makes a current and queues b and c: two calls return true, the third
// returns false and leaves c current.
bool DragItem::NextItem()
{
    if (laterFiles.empty())
        return false;
    FolderItem = laterFiles.front();
    laterFiles.erase(laterFiles.begin());
    // What came with the drop belongs to its first item, so text, picture, HTML and raw data go.
    Text.clear();
    Picture.reset();
    data = TransferData();
    return true;
}

bool DragItem::FolderItemAvailable()
{
    return !FolderItem.IsNull();
}

bool DragItem::PictureAvailable()
{
    return Picture != nullptr;
}

bool DragItem::TextAvailable()
{
    return !Text.isEmpty();
}

bool DragItem::HTMLAvailable()
{
    return data.hasHTML;
}

QString DragItem::HTML()
{
    return data.html;
}

bool DragItem::RawDataAvailable(const QString& type)
{
    return data.HasRaw(type);
}

QByteArray DragItem::RawData(const QString& type)
{
    return data.Raw(type);
}

void DragItem::SetRawData(const QString& type, const QByteArray& bytes)
{
    data.raw.Value(type, bytes);
}

QByteArray DragItem::PrivateRawData(const QString& type)
{
    return data.privateRaw.Lookup(type, QByteArray());
}

void DragItem::SetPrivateRawData(const QString& type, const QByteArray& bytes)
{
    data.privateRaw.Value(type, bytes);
}

std::unique_ptr<QMimeData> DragItem::ToMimeData() const
{
    // Works on a copy, so that the item itself is unchanged and can be converted again.
    TransferData carried = data;
    carried.hasText = !Text.isEmpty();
    carried.text = Text;
    carried.picture = Picture;
    if (!FolderItem.IsNull())
        carried.files.push_back(FolderItem);
    carried.files.insert(carried.files.end(), laterFiles.begin(), laterFiles.end());
    return carried.ToMimeData();
}

RectControl* DragItem::Source() const
{
    // The guarded pointer turns null when the widget is destroyed, so a source that is gone gives
    // nil.
    return source ? RectControl::FromWidget(source.data()) : nullptr;
}

std::unique_ptr<DragItem> DragItem::FromMimeData(const QMimeData& mime, QWidget* sourceWidget)
{
    auto item = std::make_unique<DragItem>();
    item->source = sourceWidget;
    TransferData& data = item->data;
    data = TransferData::FromMimeData(mime);
    // The text of a drop of files lists their names; the files are the items.
    if (data.files.empty())
        item->Text = data.text;
    item->Picture = data.picture;
    if (!data.files.empty()) {
        item->FolderItem = data.files.front();
        item->laterFiles.assign(data.files.begin() + 1, data.files.end());
    }
    // These now live in the item's own members; left here, the files would be added a second time
    // by ToMimeData.
    data.hasText = false;
    data.text.clear();
    data.picture.reset();
    data.files.clear();
    return item;
}

bool DragItem::Offers(const QString& acceptedType) const
{
    const QString type = acceptedType.toLower();
    if (type == QLatin1String("text"))
        return !Text.isEmpty();
    if (type == QLatin1String("html"))
        return data.hasHTML;
    if (type == QLatin1String("picture"))
        return Picture != nullptr;
    if (type.startsWith(QLatin1String("file:")))
        return !FolderItem.IsNull();
    if (type.startsWith(QLatin1String("raw:")))
        return data.HasRaw(type.mid(4));
    return false;
}
