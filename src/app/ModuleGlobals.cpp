#include "app/ModuleGlobals.h"

#include "framework/core/RuntimeException.h"

namespace ModuleGlobals {

std::shared_ptr<Dictionary> Prefs;
bool PersonalCheck = false;
QStringList AccountNames;
int CurrentCheckRow = 0;
int LastQueuedRow = 0;
DistinctTexts SuggestionList;

QList<QueueRecord> PrintQueue;
std::shared_ptr<PrinterSetup> PageSetup;
QString PageSetupString;
// The values the print commands keep for a printer of 300 dots per inch.
double PrintScale = 4.17;
double LayoutScale = 2.78;
std::shared_ptr<Graphics> PrinterGraphics;
bool TestPrintFlag = false;

QString Tab()
{
    return QString(QChar('\t'));
}

namespace {

Dictionary& RequirePrefs()
{
    if (!Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not loaded"));
    return *Prefs;
}

} // namespace

QString CurrentAccount()
{
    return RequirePrefs().Lookup(QStringLiteral("CurrentAccount"), QString());
}

void SetCurrentAccount(const QString& account)
{
    RequirePrefs().Value(QStringLiteral("CurrentAccount"), account);
}

void ReleaseGlobals()
{
    Prefs.reset();
    AccountNames.clear();
    SuggestionList.clear();
    PrintQueue.clear();
    PageSetup.reset();
    PageSetupString.clear();
    PrinterGraphics.reset();
}

} // namespace ModuleGlobals
