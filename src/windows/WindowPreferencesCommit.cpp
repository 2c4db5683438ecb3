// The preferences window's three buttons: OK commits every setting of the
// window into the preferences and shows at once what the screen shows of
// them (the toolbar's check type, the cutting lines, and the default
// element positions when asked), Defaults puts the factory check geometry
// back into the controls, Cancel leaves without storing.
#include "windows/WindowPreferences.h"

#include "app/BundlePictures.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CCPersCheck.h"
#include "checkface/DottedLine.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/app/Beep.h"
#include "framework/app/MessageDialog.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Toolbar.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutApplication.h"
#include "mainwindow/ToolbarLayoutEditor.h"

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
// and a date is one cell of the register: one printable character.
bool IsDateSeparator(const QString& text)
{
    return text.size() == 1 && text[0].isPrint() && text[0] != u'\t';
}

// The toolbar's check-type item names the committed type; the face in use
// is not switched, and the item still switches from it to the other.
void ShowCheckType(WindowLayoutEditor& main, bool personal)
{
    ToolButton* item = main.ToolbarLayoutEditor1->ToolItemPersonal;
    item->SetCaption(personal ? Messages::ToolBarSizePersonal() : Messages::ToolBarSizeStandard());
    item->SetIcon(personal ? BundlePictures::chequeTypeWallet() : BundlePictures::chequeTypeStandard());
}

// Each face's cutting line one stored check height below its top.
void PlaceCuttingLines(WindowLayoutEditor& main)
{
    main.dlCuttingLine->SetTop(CheckFace::CuttingLineTop(QStringLiteral("StandardCheckHeight")));
    if (main.CCPersonalCheck)
        main.CCPersonalCheck->dlCuttingLine->SetTop(CheckFace::CuttingLineTop(QStringLiteral("PersonalCheckHeight")));
}

// The default element positions into the preferences, then onto the main
// window and the personal check in use; each application writes Vire.csv.
void ResetElementPositions(WindowLayoutEditor& main)
{
    ModuleGlobals::ResetControlPositions();
    ModuleGlobals::ApplyLayout(main);
    if (ModuleGlobals::PersonalCheck && main.CCPersonalCheck)
        ModuleGlobals::ApplyLayout(*main.CCPersonalCheck);
}

} // namespace

void WindowPreferences::BtnOK_Action()
{
    if (!CommitDateFormat())
        return;
    // The main window, whose menu opened this one.
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    Store(QStringLiteral("Personal"), CkbxPersonal->Value());
    if (main)
        ShowCheckType(*main, CkbxPersonal->Value());
    Store(QStringLiteral("StandardCheckHeight"), TfCheck_H->Text());
    Store(QStringLiteral("PersonalCheckHeight"), TfCheck_H_Personal->Text());
    Store(QStringLiteral("LeftPage"), TfLeft->Text());
    Store(QStringLiteral("TopPage"), TfTop->Text());
    Store(QStringLiteral("PrintCutLine"), CkxPrintCutLine->Value());
    if (main) {
        PlaceCuttingLines(*main);
        if (CkbxResetElementsPosition->Value())
            ResetElementPositions(*main);
    }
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
        Beep();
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
