#include "app/Messages.h"

#include "app/Translations.h"

namespace Messages {

#define QM_MESSAGE(name, text)                                                         \
    QString name()                                                                     \
    {                                                                                  \
        return Translations::Lookup(QStringLiteral("Messages." #name), QStringLiteral(text)); \
    }
#include "app/MessageTexts.inc"
#undef QM_MESSAGE

const QList<Text>& AllTexts()
{
    static const QList<Text> texts = {
#define QM_MESSAGE(name, text) {QStringLiteral("Messages." #name), QStringLiteral(text)},
#include "app/MessageTexts.inc"
#undef QM_MESSAGE
    };
    return texts;
}

} // namespace Messages
