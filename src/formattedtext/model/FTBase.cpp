#include "formattedtext/model/FTBase.h"

#include "formattedtext/model/FTHost.h"
#include "framework/core/RuntimeException.h"

#include <mutex>
#include <unordered_map>

FTBase::FTBase(FTHost* parent)
{
    setParent(parent);
}

FTBase::FTBase(FTHost* parent, FTDocument* document) : doc(document), parentControl(parent) {}

namespace {

// The values hosts attached, by object. Items are copied on the composing
// threads too (a line's trimmed edge), hence the lock; an object without a
// value never takes it.
struct Tags
{
    std::mutex lock;
    std::unordered_map<const FTBase*, QVariant> values;
};

Tags& tags()
{
    // Never destroyed: objects may outlive the end of main.
    static Tags* const table = new Tags;
    return *table;
}

} // namespace

FTBase::FTBase(const FTBase& other) : doc(other.doc), parentControl(other.parentControl)
{
    takeTag(other);
}

FTBase& FTBase::operator=(const FTBase& other)
{
    doc = other.doc;
    parentControl = other.parentControl;
    if (this != &other)
        takeTag(other);
    return *this;
}

FTBase::~FTBase()
{
    if (tagged)
        setTag(QVariant());
}

void FTBase::copy(FTBase& target) const
{
    target.takeTag(*this);
}

void FTBase::takeTag(const FTBase& other)
{
    if (tagged || other.tagged)
        setTag(other.getTag());
}

QVariant FTBase::getTag() const
{
    if (!tagged)
        return QVariant();
    Tags& t = tags();
    std::lock_guard guard(t.lock);
    return t.values.at(this);
}

void FTBase::setTag(const QVariant& value)
{
    if (!tagged && value.isNull())
        return;
    Tags& t = tags();
    std::lock_guard guard(t.lock);
    tagged = !value.isNull();
    if (tagged)
        t.values.insert_or_assign(this, value);
    else
        t.values.erase(this);
}

void FTBase::setParent(FTHost* parent)
{
    parentControl = parent;
    if (!parent)
        throw NilObjectException(QStringLiteral("FTBase.setParent: no control"));
    doc = parent->getDoc();
}

QString FTBase::getXMLTagData()
{
    if (!parentControl)
        return QString();
    QString text = parentControl->callXmlEncodeTag(this);
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(text.toUtf8().toBase64());
}
