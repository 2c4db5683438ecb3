#pragma once
// The root of every object of the formatted-text model: it binds the object
// to the control that shows it and to the document it belongs to, and
// carries a value the host may attach. Both references are observers: the
// control owns the document and the document owns everything else.
#include <QVariant>

#include <memory>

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
    virtual ~FTBase() = default;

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
    QVariant getTag() const { return tag ? *tag : QVariant(); }
    void setTag(const QVariant& value);

    FTDocument* doc = nullptr;
    FTHost* parentControl = nullptr;

private:
    // Kept apart: a long letter holds hundreds of thousands of objects and
    // hardly any carries a value.
    std::unique_ptr<QVariant> tag;
    static std::unique_ptr<QVariant> copyOf(const std::unique_ptr<QVariant>& value);
};
