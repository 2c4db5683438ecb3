#include "formattedtext/model/FTBase.h"

#include "formattedtext/model/FTHost.h"
#include "framework/core/RuntimeException.h"

FTBase::FTBase(FTHost* parent)
{
    setParent(parent);
}

FTBase::FTBase(FTHost* parent, FTDocument* document) : doc(document), parentControl(parent) {}

FTBase::FTBase(const FTBase& other)
    : doc(other.doc), parentControl(other.parentControl), tag(copyOf(other.tag))
{
}

FTBase& FTBase::operator=(const FTBase& other)
{
    doc = other.doc;
    parentControl = other.parentControl;
    tag = copyOf(other.tag);
    return *this;
}

std::unique_ptr<QVariant> FTBase::copyOf(const std::unique_ptr<QVariant>& value)
{
    return value ? std::make_unique<QVariant>(*value) : nullptr;
}

void FTBase::copy(FTBase& target) const
{
    target.tag = copyOf(tag);
}

void FTBase::setTag(const QVariant& value)
{
    tag = value.isNull() ? nullptr : std::make_unique<QVariant>(value);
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
