#pragma once
// The localizable interface texts. Each accessor looks its text up in the
// current language's translation at every read (menus rebuild themselves
// from these and recognise a chosen entry by comparing with them again);
// a text a translation lacks reads as its English default.
#include <QList>
#include <QString>

namespace Messages {

#define QM_MESSAGE(name, text) QString name();
#include "app/MessageTexts.inc"
#undef QM_MESSAGE

struct Text
{
    QString key;            // "Messages." + name
    QString englishDefault;
};

// Every text in declaration order.
const QList<Text>& AllTexts();

} // namespace Messages
