/*
 * Builds the preferences window and fills its controls from the stored preferences. The
 * constructor sets up the frame and creates the controls; the stored values come later, some
 * through a control's own open handler and the rest in Event_Open. Reads by key go through Pref,
 * PrefEquals and HasPref, which share ModuleGlobals::Prefs. The three date boxes pass through
 * DateBoxAction, which unchecks the other two and notes the order in DteFrmt, while the
 * crash-report choice is written straight back to the preferences.
 */
#include "windows/WindowPreferences.h"

#include "app/LayoutPreferences.h"
#include "app/BundlePictures.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/app/Keyboard.h"
#include "framework/ui/ImplicitInstance.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextField.h"

namespace {

QString Pref(const QString& key)
{
    // ModuleGlobals::Prefs must be set before this window opens, because the open handlers read
    // through it.
    return ModuleGlobals::Prefs->Value(key);
}

bool PrefEquals(const QString& key, QLatin1String word)
{
    // Case is ignored, so "true" and "TRUE" count as "True"; any other text gives false.
    return Pref(key).compare(word, Qt::CaseInsensitive) == 0;
}

bool HasPref(const QString& key)
{
    // Lets a caller tell a preference that was never stored from one stored as "False", so that a
    // box's starting state can stand.
    return ModuleGlobals::Prefs->HasKey(key);
}

// A thin rule: a one-unit rectangle, white inside a black border.
Rectangle* NewRule(Window* host, const QString& name, int left, int top, int width, int height)
{
    auto* rule = new Rectangle(host, name);
    rule->SetBounds(left, top, width, height);
    rule->SetFillColor(Color::RGB(255, 255, 255));
    rule->SetBorderColor(Color::RGB(0, 0, 0));
    rule->SetBorderWidth(1);
    return rule;
}

} // namespace

WindowPreferences::WindowPreferences()
{
    Layout();
    CreateControls();
}

WindowPreferences::~WindowPreferences()
{
    // Clears the shared instance, so that a later Instance call does not return this destroyed
    // window.
    ImplicitInstance<WindowPreferences>::Forget(this);
}

WindowPreferences* WindowPreferences::Instance()
{
    return ImplicitInstance<WindowPreferences>::Get();
}

void WindowPreferences::Layout()
{
    SetTitle(Messages::PreferencesTitle());
    // The frame first: a dialog's frame has no menu bar, so the sizes below
    // are the content's.
    SetFrame(FrameMovableModal);
    // The bounds in CreateControls are literals that rely on this size of 442 by 620, so they must
    // change with it.
    SetWidth(442);
    SetHeight(620);
    SetHasBackColor(true);
    SetBackColor(Color::FromInteger(0xE2FFF7));
}

void WindowPreferences::CreateControls()
{
    const auto newBox = [this](const QString& name, int left, int top, int width, int height, const QString& caption) {
        auto* box = new CheckBox(this, name);
        box->SetBounds(left, top, width, height);
        box->SetCaption(caption);
        return box;
    };
    const auto newField = [this](const QString& name, int left, int top, int width) {
        auto* field = new TextField(this, name);
        field->SetBounds(left, top, width, 22);
        return field;
    };
    const auto newButton = [this](const QString& name, int left, int top, int width, int height, const QString& caption) {
        auto* button = new PushButton(this, name);
        button->SetBounds(left, top, width, height);
        button->SetCaption(caption);
        return button;
    };
    // The names of the four number fields are one control array.
    const auto newName = [this](int index, int left, int top, int width, int height, const QString& text) {
        // The index is both the slot in Label2 and the control's own index. The calls below use 3
        // down to 0; a repeated index would overwrite the earlier label's pointer.
        Label2[index] = new Label(this, QStringLiteral("Label2"), index);
        Label2[index]->SetBounds(left, top, width, height);
        // Only labels taller than one row wrap: those 57 and 61 high do, those 22 high do not.
        Label2[index]->SetMultiline(height > 22);
        Label2[index]->SetText(text);
    };

    CkBxMMDDYYYY = newBox(QStringLiteral("CkBxMMDDYYYY"), 23, 20, 193, 20, Messages::DateMMDDYYY());
    CkBxMMDDYYYY->OnAction = [this] { CkBxMMDDYYYY_Action(); };
    CkbxDDMMYYYY = newBox(QStringLiteral("CkbxDDMMYYYY"), 219, 20, 193, 20, Messages::DateDDMMYYY());
    CkbxDDMMYYYY->OnAction = [this] { CkbxDDMMYYYY_Action(); };
    CkBxYYYYMMDD = newBox(QStringLiteral("CkBxYYYYMMDD"), 25, 53, 181, 20, Messages::DateYYYYMMDD());
    CkBxYYYYMMDD->OnAction = [this] { CkBxYYYYMMDD_Action(); };

    TfDateSeparator = newField(QStringLiteral("TfDateSeparator"), 209, 52, 26);
    TfDateSeparator->SetAlignment(TextField::AlignCenter);
    // This text lasts until TfDateSeparator_Open puts the stored separator in its place.
    TfDateSeparator->SetText(QStringLiteral("/"));
    TfDateSeparator->OnOpen = [this] { TfDateSeparator_Open(); };

    LblDateSeparator = new Label(this, QStringLiteral("LblDateSeparator"));
    LblDateSeparator->SetBounds(242, 52, 135, 20);
    LblDateSeparator->SetText(Messages::DateSeparators());

    RectHorizontalSeparator1 = NewRule(this, QStringLiteral("RectHorizontalSeparator1"), 25, 105, 391, 1);
    newName(3, 23, 139, 267, 22, Messages::TopMargin());
    TfTop = newField(QStringLiteral("TfTop"), 298, 141, 80);
    newName(2, 23, 178, 266, 22, Messages::LeftMargin());
    TfLeft = newField(QStringLiteral("TfLeft"), 298, 180, 80);
    newName(1, 18, 226, 153, 57, Messages::HeightOfChecks());
    newName(0, 258, 226, 153, 61, Messages::HeightOfChecksPersonal());
    RectVerticalSeparator = NewRule(this, QStringLiteral("RectVerticalSeparator"), 219, 229, 1, 120);
    TfCheck_H = newField(QStringLiteral("TfCheck_H"), 57, 293, 80);
    TfCheck_H_Personal = newField(QStringLiteral("TfCheck_H_Personal"), 298, 293, 80);
    RectHorizontalSeparator = NewRule(this, QStringLiteral("RectHorizontalSeparator"), 25, 348, 391, 1);

    CkbxPersonal = newBox(QStringLiteral("CkbxPersonal"), 57, 358, 163, 39, Messages::PersonalSize());
    PbPrintTest = newButton(QStringLiteral("PbPrintTest"), 247, 358, 175, 39, Messages::PrintTestCaption());
    PbPrintTest->OnAction = [this] { PbPrintTest_Action(); };
    CkxPrintCutLine = newBox(QStringLiteral("CkxPrintCutLine"), 57, 411, 163, 20, Messages::PrintCuttingLine());
    CkxPrintCutLine->OnOpen = [this] { CkxPrintCutLine_Open(); };
    CkbxReportCrashes = newBox(QStringLiteral("CkbxReportCrashes"), 254, 411, 164, 20, QStringLiteral("Report Crashes"));
    CkbxReportCrashes->SetHelpTag(Messages::CrashReportsEncryptedOnly());
    CkbxReportCrashes->OnOpen = [this] { CkbxReportCrashes_Open(); };
    CkbxReportCrashes->OnAction = [this] { CkbxReportCrashes_Action(); };
    RectHorizontalSeparator2 = NewRule(this, QStringLiteral("RectHorizontalSeparator2"), 25, 447, 391, 1);

    CkbxSuggestContent = newBox(QStringLiteral("CkbxSuggestContent"), 58, 461, 358, 20,
                                QStringLiteral("Suggest earlier payees and memos while typing"));
    CkbxSuggestContent->OnOpen = [this] { CkbxSuggestContent_Open(); };

    Canvas1 = new Canvas(this, QStringLiteral("Canvas1"));
    Canvas1->SetBounds(25, 502, 19, 19);
    Canvas1->SetBackdrop(BundlePictures::caution());
    CkbxResetElementsPosition = newBox(QStringLiteral("CkbxResetElementsPosition"), 58, 502, 364, 20,
                                       Messages::ResetOriginalElementsPosition());

    // The white bar along the bottom, under the three buttons.
    RectWhiteBar = new Rectangle(this, QStringLiteral("RectWhiteBar"));
    // The bar reaches the window's bottom edge, 536 + 84 = 620, and spans its full width of 442.
    RectWhiteBar->SetBounds(0, 536, 442, 84);
    RectWhiteBar->SetFillColor(Color::RGB(255, 255, 255));
    RectWhiteBar->SetBorderWidth(0);
    BtnCancel = newButton(QStringLiteral("BtnCancel"), 20, 567, 80, 22, Messages::Cancel());
    BtnCancel->SetCancel(true);
    BtnCancel->OnAction = [this] { BtnCancel_Action(); };
    // Centred: 181 units lie on either side of its 80 in the 442 wide window.
    PbDefaults = newButton(QStringLiteral("PbDefaults"), 181, 567, 80, 22, Messages::Defaults());
    PbDefaults->OnAction = [this] { PbDefaults_Action(); };
    BtnOK = newButton(QStringLiteral("BtnOK"), 342, 567, 80, 22, QStringLiteral("OK"));
    BtnOK->SetDefault(true);
    BtnOK->OnAction = [this] { BtnOK_Action(); };
    // The buttons lie within the bar (567 to 589 inside 536 to 620), so they become its children;
    // this has to follow the creation of the bar and all three buttons.
    for (PushButton* button : {BtnCancel, PbDefaults, BtnOK})
        button->SetParent(RectWhiteBar);
}

// Opening ---------------------------------------------------------------------

void WindowPreferences::CkxPrintCutLine_Open()
{
    // With no stored choice the box keeps the state it was created with.
    if (HasPref(QStringLiteral("PrintCutLine")))
        CkxPrintCutLine->SetValue(PrefEquals(QStringLiteral("PrintCutLine"), QLatin1String("True")));
}

void WindowPreferences::TfDateSeparator_Open()
{
    TfDateSeparator->SetText(Pref(QStringLiteral("DateSeparators")));
}

void WindowPreferences::CkbxSuggestContent_Open()
{
    // Set without the HasPref test that the cutting-line and crash-report boxes make: anything but
    // "True" leaves this box unchecked.
    CkbxSuggestContent->SetValue(PrefEquals(QStringLiteral("SuggestContent"), QLatin1String("True")));
}

void WindowPreferences::CkbxReportCrashes_Open()
{
    if (HasPref(QStringLiteral("ReportCrashes")))
        CkbxReportCrashes->SetValue(PrefEquals(QStringLiteral("ReportCrashes"), QLatin1String("True")));
}

void WindowPreferences::Event_Open()
{
    // A dialog of fixed size: a title bar and a close button only.
    SetResizeable(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);

    // The four number fields take the stored text as it is, with no parsing or reformatting here.
    TfCheck_H->SetText(Pref(QStringLiteral("StandardCheckHeight")));
    TfCheck_H_Personal->SetText(Pref(QStringLiteral("PersonalCheckHeight")));
    TfTop->SetText(Pref(QStringLiteral("TopPage")));
    TfLeft->SetText(Pref(QStringLiteral("LeftPage")));
    // PersonalPreference gives an optional; when it holds no value, the box is left as it was
    // created.
    if (const std::optional<bool> personal = ModuleGlobals::PersonalPreference(*ModuleGlobals::Prefs))
        CkbxPersonal->SetValue(*personal);

    // A stored order that is none of the three checks no box, which is a state the date boxes
    // allow.
    const QString order = Pref(QStringLiteral("DateFormat"));
    if (order.compare(QLatin1String("MDY"), Qt::CaseInsensitive) == 0)
        CkBxMMDDYYYY->SetValue(true);
    else if (order.compare(QLatin1String("DMY"), Qt::CaseInsensitive) == 0)
        CkbxDDMMYYYY->SetValue(true);
    else if (order.compare(QLatin1String("YMD"), Qt::CaseInsensitive) == 0)
        CkBxYYYYMMDD->SetValue(true);

    // The window itself, not one of its fields, holds the keyboard.
    ClearFocus();
}

// The crash-report choice is stored at once ---------------------------------

void WindowPreferences::CkbxReportCrashes_Action()
{
    // These are the words PrefEquals looks for when the window opens again, so writer and reader
    // must change together.
    ModuleGlobals::Prefs->Value(QStringLiteral("ReportCrashes"),
                                CkbxReportCrashes->Value() ? QStringLiteral("True") : QStringLiteral("False"));
}

// The date boxes act as radio buttons that may all be unchecked ---------------

void WindowPreferences::DateBoxAction(CheckBox* box, CheckBox* first, CheckBox* second, const QString& order)
{
    // A box just unchecked ends here: the other two and DteFrmt stay as they are. The test also
    // stops any action that clearing a box below might set off, since that box is then unchecked.
    if (!box->Value())
        return;
    first->SetValue(false);
    second->SetValue(false);
    // Checking day-month-year while month-day-year is on clears the latter and leaves "DMY" here.
    DteFrmt = order;
}

void WindowPreferences::CkBxMMDDYYYY_Action()
{
    // The first box is the one acted on, the next two are the ones to clear; the order of those
    // two does not matter.
    DateBoxAction(CkBxMMDDYYYY, CkbxDDMMYYYY, CkBxYYYYMMDD, QStringLiteral("MDY"));
}

void WindowPreferences::CkbxDDMMYYYY_Action()
{
    DateBoxAction(CkbxDDMMYYYY, CkBxMMDDYYYY, CkBxYYYYMMDD, QStringLiteral("DMY"));
}

void WindowPreferences::CkBxYYYYMMDD_Action()
{
    DateBoxAction(CkBxYYYYMMDD, CkbxDDMMYYYY, CkBxMMDDYYYY, QStringLiteral("YMD"));
}

// Closing shortcut -------------------------------------------------------------

bool WindowPreferences::Event_KeyDown(const QString& key)
{
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0 && Keyboard::AsyncCommandKey()) {
        // The method returns right after Close and touches no member, so it does not depend on the
        // window outliving the call.
        Close();
        return true;
    }
    return false;
}
