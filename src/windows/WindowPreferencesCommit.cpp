// The preferences window's three buttons: OK commits every setting of the
// window into the preferences and shows at once what the screen shows of
// them (the toolbar's check type, the cutting lines, and the default
// element positions when asked), Defaults puts the factory check geometry
// back into the controls, Cancel leaves without storing.
#include "windows/WindowPreferences.h"

#include "app/Alerts.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/app/MessageDialog.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/TextField.h"
#include "windows/PreferencesServices.h"

namespace {

void Store(const QString& key, const QString& typed)
{
    ModuleGlobals::Prefs->Value(key, KeyValueFile::SingleLine(typed));
}

void Store(const QString& key, bool checked)
{
    ModuleGlobals::Prefs->Value(key, checked ? QStringLiteral("True") : QStringLiteral("False"));
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A separator stands between the parts of every date the program writes,
// and a date is one cell of the register: any text (none, one character or
// several) but a TAB or a line end, which would split the register's line.
bool IsDateSeparator(const QString& text)
{
    return !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
}

} // namespace

void WindowPreferences::BtnOK_Action()
{
    if (!CommitDateFormat())
        return;
    Store(QStringLiteral("Personal"), CkbxPersonal->Value());
    Store(QStringLiteral("StandardCheckHeight"), TfCheck_H->Text());
    Store(QStringLiteral("PersonalCheckHeight"), TfCheck_H_Personal->Text());
    Store(QStringLiteral("LeftPage"), TfLeft->Text());
    Store(QStringLiteral("TopPage"), TfTop->Text());
    Store(QStringLiteral("PrintCutLine"), CkxPrintCutLine->Value());
    PreferencesServices::CheckSettingsCommitted(CkbxPersonal->Value(), CkbxResetElementsPosition->Value());
    Store(QStringLiteral("SuggestContent"), CkbxSuggestContent->Value());
    Close();
}

bool WindowPreferences::CommitDateFormat()
{
    const auto& prefs = *ModuleGlobals::Prefs;
    const QString separator = TfDateSeparator->Text();
    // No box checked (a stored order the window does not know) is no change.
    const bool orderChanged = !DteFrmt.isEmpty() && !SameText(prefs.Value(QStringLiteral("DateFormat")), DteFrmt);
    const bool separatorChanged = !SameText(prefs.Value(QStringLiteral("DateSeparators")), separator);
    if (!orderChanged && !separatorChanged)
        return true;
    if (separatorChanged && !IsDateSeparator(separator)) {
        Alerts::Show(Messages::DateSeparatorRefused());
        TfDateSeparator->SetFocus();
        TfDateSeparator->SelectAll();
        return false;
    }

    MessageDialog confirm;
    confirm.Icon = MessageDialog::GraphicCaution;
    confirm.Message = Messages::NewDateFormat();
    confirm.Explanation = Messages::AnythingPrior();
    confirm.ActionButton.Caption = Messages::Proceed();
    confirm.AlternateActionButton.Visible = true;
    confirm.AlternateActionButton.Caption = Messages::DontProceed();
    confirm.CancelButton.Visible = false;
    if (confirm.ShowModal() == &confirm.ActionButton) {
        if (!DteFrmt.isEmpty())
            Store(QStringLiteral("DateFormat"), DteFrmt);
        Store(QStringLiteral("DateSeparators"), separator);
    }
    return true;
}

void WindowPreferences::PbDefaults_Action()
{
    TfCheck_H->SetText(QStringLiteral("252"));
    TfCheck_H_Personal->SetText(QStringLiteral("204"));
    TfTop->SetText(QStringLiteral("0"));
    TfLeft->SetText(QStringLiteral("0"));
    CkbxPersonal->SetValue(false);
    CkxPrintCutLine->SetValue(false);
}

void WindowPreferences::BtnCancel_Action()
{
    Close();
}
