#include "formattedtext/model/FTBase.h"

#include "formattedtext/model/FTHost.h"
#include "framework/core/RuntimeException.h"

FTBase::FTBase(FTHost* parent)
{
    setParent(parent);
}

FTBase::FTBase(FTHost* parent, FTDocument* document) : doc(document), parentControl(parent) {}

void FTBase::copy(FTBase& target) const
{
    target.tag = tag;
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
