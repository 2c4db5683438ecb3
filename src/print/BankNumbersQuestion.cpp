#include "print/BankNumbersQuestion.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckFace.h"
#include "checkface/MICRLineBox.h"
#include "framework/app/Dialogs.h"
#include "framework/ui/TextField.h"
#include "text/Check.h"

#include <algorithm>

namespace ModuleGlobals {

QString MICRRecord(const CheckFace& face)
{
    const MICRLineBox& line = *face.MICRLineBox1;
    return QStringList{line.TfRoutingNo->Text(), line.TfAccountNo->Text(), face.TheCheck().number}.join(Tab());
}

QString MICRLineMisfit(const MICRLineBox& line, const QStringList& records)
{
    if (line.Invisible)
        return QString();
    for (const QString& record : records) {
        // A run stops at a record that is none.
        if (!record.contains(Tab()))
            break;
        QStringList fields = record.split(Tab());
        while (fields.size() < 3)
            fields << QString();
        // A check without bank numbers prints no MICR line.
        if ((fields[0] + fields[1]).isEmpty())
            continue;
        const QString misfit = MICRLineBox::Misfit(fields[0], fields[1], Check{.number = fields[2]}.NumberValue());
        if (!misfit.isEmpty())
            return misfit;
    }
    return QString();
}

bool MICRLinesFit(const MICRLineBox& line, const QStringList& records)
{
    const QString misfit = MICRLineMisfit(line, records);
    if (misfit.isEmpty())
        return true;
    Alerts::Show(misfit);
    return false;
}

bool BankNumbersConfirmed(const MICRLineBox& line, const QStringList& records)
{
    if (!MICRLinesFit(line, records))
        return false;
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
