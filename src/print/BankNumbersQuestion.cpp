/*
 * Checks the records of a run before printing: first whether their bank numbers fit the MICR line,
 * then whether one is missing. MICRLineMisfit finds the reason without showing it; the other
 * functions build on it and turn it into a message, a refusal or a question.
 */
#include "print/BankNumbersQuestion.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/MICRLineBox.h"
#include "framework/app/Dialogs.h"

#include <algorithm>

namespace PrintModule {

QString MICRLineMisfit(const MICRLineBox& line, const QList<QueueRecord>& records)
{
    if (line.Invisible)
        return QString();
    for (const QueueRecord& record : records) {
        // A run stops at a record that is none.
        if (!record.IsCheck())
            break;
        // A check without bank numbers prints no MICR line.
        if ((record.routing + record.account).isEmpty())
            continue;
        // The first misfit ends the search, so the user hears of one check even when several
        // overrun.
        QString misfit = MICRLineBox::Misfit(record.routing, record.account, record.check.NumberValue());
        if (!misfit.isEmpty())
            return misfit;
    }
    return QString();
}

bool MICRLinesFit(const MICRLineBox& line, const QList<QueueRecord>& records)
{
    const QString misfit = MICRLineMisfit(line, records);
    if (misfit.isEmpty())
        return true;
    Alerts::Show(misfit);
    return false;
}

bool QueueIfItPrints(const MICRLineBox& line, const QueueRecord& record)
{
    // Tested as a run of one record: a record that is no check, or has no bank numbers, gives no
    // misfit and is queued.
    if (const QString misfit = MICRLineMisfit(line, {record}); !misfit.isEmpty()) {
        Alerts::Show(Messages::MICRNotQueued().arg(misfit));
        return false;
    }
    ModuleGlobals::PrintQueue.append(record);
    return true;
}

bool BankNumbersConfirmed(const MICRLineBox& line, const QList<QueueRecord>& records)
{
    if (!MICRLinesFit(line, records))
        return false;
    if (line.Invisible)
        return true;
    // One blank number is enough: a routing number with an account of spaces counts as missing.
    const bool missing = std::any_of(records.begin(), records.end(), [](const QueueRecord& record) {
        // An unread line stops the run before it prints.
        return record.IsCheck() && (record.routing.trimmed().isEmpty() || record.account.trimmed().isEmpty());
    });
    if (!missing)
        return true;
    MessageRequest ask;
    ask.icon = 1;
    ask.message = Messages::NoBankNumbers();
    ask.cancelVisible = true;
    return DialogService::Current().ShowMessage(ask) == DialogService::ActionButton;
}

} // namespace PrintModule
