#pragma once
// The framework's drag item: what a drag carries (text, a picture, a file,
// raw data by type, private raw data by type) and, for an item made by a
// control, the drag itself. Dropped items are made from the drop's data;
// private raw data is read only from drags of this process.
#include "framework/io/FolderItem.h"

#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class Picture;
class QMimeData;
class RectControl;

class DragItem
{
public:
    // An item that belongs to no control.
    DragItem();
    // An item dragged from a control, from the rectangle given in the
    // control's coordinates.
    DragItem(RectControl* source, int left, int top, int width, int height);
    virtual ~DragItem();

    QString Text;
    std::shared_ptr<::Picture> Picture;
    ::FolderItem FolderItem;
    int MouseCursor = 0;
    int DropLeft = 0;
    int DropTop = 0;

    virtual void AddItem(int left, int top, int width, int height);
    // Runs the drag and returns when it ends.
    virtual void Drag();
    virtual bool NextItem();
    virtual bool FolderItemAvailable();
    virtual bool PictureAvailable();
    virtual bool TextAvailable();
    virtual bool RawDataAvailable(const QString& type);
    virtual QString RawData(const QString& type);
    virtual void SetRawData(const QString& type, const QString& data);
    virtual QString PrivateRawData(const QString& type);
    virtual void SetPrivateRawData(const QString& type, const QString& data);

    // The item of a drop, read from its data; source is the control of this
    // process the drag started from, nil for a drag from elsewhere.
    static std::unique_ptr<DragItem> FromMimeData(const QMimeData& data, RectControl* source = nullptr);
    // The control of this process the drag started from (for a drop, as the
    // toolkit reports it); nil for a drag from another application.
    RectControl* Source() const { return source; }
    // The data a drag of this item carries.
    std::unique_ptr<QMimeData> ToMimeData() const;
    // Whether the item offers a type a control accepts ("text", "picture",
    // a file type or a raw type).
    bool Offers(const QString& acceptedType) const;

private:
    RectControl* source = nullptr;
    QRect dragRect;
    std::map<QString, QString> raw;       // keys lower-cased
    std::map<QString, QString> privateRaw; // keys lower-cased
    std::vector<QString> files;
    size_t fileIndex = 0;
};
