#pragma once
// The root of every object of the formatted-text model: it binds the object
// to the control that shows it and to the document it belongs to, and
// carries a value the host may attach. Both references are observers: the
// control owns the document and the document owns everything else.
#include <QVariant>

class FTDocument;
class FTHost;

class FTBase
{
public:
    FTBase() = default;
    // Binds to the control and to the control's current document.
    explicit FTBase(FTHost* parent);
    FTBase(FTHost* parent, FTDocument* document);
    FTBase(const FTBase& other);
    FTBase& operator=(const FTBase& other);
    virtual ~FTBase();

    // A consistency check of the object's own structure; nothing at this level.
    virtual void audit() {}
    // Copies the base part (the tag) into the target.
    virtual void copy(FTBase& target) const;
    // Moves the object to another control and that control's document.
    virtual void setParent(FTHost* parent);
    // The host's text for the tag, Base64 without line breaks; empty when
    // the host does not handle the event.
    QString getXMLTagData();

    // The value the host attached; null when none.
    QVariant getTag() const;
    void setTag(const QVariant& value);

    FTDocument* doc = nullptr;
    FTHost* parentControl = nullptr;

private:
    // This object carries the other's value, or none when it has none.
    void takeTag(const FTBase& other);

    // Whether the host attached a value. The values live in one table
    // apart: a long letter holds hundreds of thousands of objects and
    // hardly any carries one. The flag is the object's last byte, so that
    // the kinds put their own small members right after it.
    bool tagged = false;
};
