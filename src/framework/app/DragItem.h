#pragma once
// The framework's drag item: what a drag carries (text, a picture, files,
// raw data by type as bytes, private raw data by type) and, for an item made
// from a control or a window, the drag itself.
//
// A dropped item is made from the drop's data. A drop of several files is
// several items: Text, Picture, FolderItem and the raw data are those of
// the current item, and NextItem moves on to the next file. The text of a
// drop of files is only their list of names and is not offered as text.
// Private raw data is read only from drags of this process; RawData and
// RawDataAvailable see it too.
#include "framework/app/TransferData.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class Picture;
class QMimeData;
class QWidget;
class RectControl;
class Window;

class DragItem
{
public:
    // An item that belongs to no control.
    DragItem();
    // An item dragged from a control or from a window's content, from the
    // rectangle given in its coordinates: the drag shows what lies there.
    DragItem(RectControl* source, int left, int top, int width, int height);
    DragItem(::Window* source, int left, int top, int width, int height);
    virtual ~DragItem();

    QString Text;
    std::shared_ptr<::Picture> Picture;
    ::FolderItem FolderItem;
    int DropLeft = 0;
    int DropTop = 0;

    // One drag carries one item here; the rectangle grows to cover both.
    virtual void AddItem(int left, int top, int width, int height);
    // Runs the drag and returns when it ends.
    virtual void Drag();
    // Moves to the next item of a drop; false when there is none.
    virtual bool NextItem();
    virtual bool FolderItemAvailable();
    virtual bool PictureAvailable();
    virtual bool TextAvailable();
    // Rich text of another program (a browser's, an office suite's).
    virtual bool HTMLAvailable();
    virtual QString HTML();
    virtual bool RawDataAvailable(const QString& type);
    virtual QByteArray RawData(const QString& type);
    virtual void SetRawData(const QString& type, const QByteArray& data);
    virtual QByteArray PrivateRawData(const QString& type);
    virtual void SetPrivateRawData(const QString& type, const QByteArray& data);

    // The item of a drop, read from its data; source is the widget of this
    // process the drag started from as the toolkit reports it (nil for a
    // drag from another application).
    static std::unique_ptr<DragItem> FromMimeData(const QMimeData& data, QWidget* source = nullptr);
    // The control the drag started from; nil for a drag from another
    // application or from no control. What the drag's data claims about its
    // origin plays no part.
    RectControl* Source() const;
    // The data a drag of this item carries.
    std::unique_ptr<QMimeData> ToMimeData() const;
    // Whether the item offers a type a control accepts ("text", "html",
    // "picture", a file type or a raw type).
    bool Offers(const QString& acceptedType) const;

private:
    QPointer<QWidget> source;
    QRect dragRect;
    // Raw data of the current item, and the files of the later ones.
    TransferData data;
    std::vector<::FolderItem> laterFiles;
};
