#include "print/BankNumbersQuestion.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/MICRLineBox.h"
#include "framework/app/Dialogs.h"

#include <algorithm>

namespace ModuleGlobals {

bool BankNumbersConfirmed(const MICRLineBox& line, const QStringList& records)
{
    if (line.Invisible)
        return true;
    const bool missing = std::any_of(records.begin(), records.end(), [](const QString& record) {
        // A record without its fields stops the run before it prints.
        const QStringList fields = record.split(Tab());
        return fields.size() > 1 && (fields[0].trimmed().isEmpty() || fields[1].trimmed().isEmpty());
    });
    if (!missing)
        return true;
    MessageRequest ask;
    ask.icon = 1;
    ask.message = Messages::NoBankNumbers();
    ask.cancelVisible = true;
    return DialogService::Current().ShowMessage(ask) == DialogService::ActionButton;
}

} // namespace ModuleGlobals
