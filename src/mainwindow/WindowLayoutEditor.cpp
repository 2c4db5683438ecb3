/*
 * Runs the main window, which is itself the standard check face, can embed the personal face and
 * holds the letter below the check. Instance() builds and opens the one window; Event_Open then
 * restores layout, face, position, fields and letter, and the first activation fits the window
 * again. Code that needs the face being edited goes through FaceInUse, while field contents and
 * check handling are passed on to contents and workflow. Event_CancelClose runs this in reverse:
 * it settles the typed check, stores everything and starts the quit.
 */
#include "mainwindow/WindowLayoutEditor.h"

#include "app/AccountFiles.h"
#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/MenuBars.h"
#include "app/Messages.h"
#include "app/LayoutPreferences.h"
#include "app/ModuleGlobals.h"
#include "checkface/CCPersCheck.h"
#include "checkface/CvsBadge.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "framework/app/Application.h"
#include "framework/app/Dialogs.h"
#include "framework/app/MessageDialog.h"
#include "framework/app/Screen.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Shapes.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"
#include "layout/LayoutFile.h"
#include "mainwindow/MainWindowLetter.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/QuitTimer.h"
#include "mainwindow/ToolbarCaptions.h"
#include "register/CheckRegister.h"

namespace {

// Returns a reference to the pointer, so that Instance(), the destructor and the close callback
// can change the one stored value.
WindowLayoutEditor*& SingleInstance()
{
    static WindowLayoutEditor* instance = nullptr;
    return instance;
}

bool HasKey(const QString& key)
{
    return ModuleGlobals::Prefs && ModuleGlobals::Prefs->HasKey(key);
}

// Uses Prefs without a test, so call it for a key that HasKey has just confirmed; HasKey also
// answers false when there are no preferences.
QString Pref(const QString& key)
{
    return ModuleGlobals::Prefs->Value(key);
}

} // namespace

WindowLayoutEditor::WindowLayoutEditor()
{
    SetTitle(Messages::StandardCheck());
    // Event_Open later puts another menu bar in its place.
    SetMenuBar(&MainMenuBar::Instance());
    SetWidth(918);
    SetHeight(720);
    SetMinWidth(64);
    SetMinHeight(64);
    SetMaxWidth(32000);
    SetMaxHeight(32000);
    SetFrame(FrameDocument);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(false);
    SetResizeable(false);
    SetHasBackColor(true);
    SetBackColor(Color::RGB(255, 255, 255));
    CreateElements();
}

// Must run before Event_Open, which fits and loads the letter without testing the pointer.
void WindowLayoutEditor::CreateLetterEditor()
{
    letter = std::make_unique<MainWindowLetter>(*this);
}

// Clears the shared pointer only when it refers to this object, so destroying any other instance
// leaves the current one registered.
WindowLayoutEditor::~WindowLayoutEditor()
{
    if (SingleInstance() == this)
        SingleInstance() = nullptr;
}

// An existing window is returned even during the quit, but none is built then, so the result can
// be null and callers have to test it, as UpdatePrintQueueBadge does.
WindowLayoutEditor* WindowLayoutEditor::Instance()
{
    WindowLayoutEditor*& instance = SingleInstance();
    if (!instance && !MainWindowServices::QuitForGood()) {
        // The pointer is set before EnsureOpen, so code that runs during opening and calls
        // Instance() gets this window and does not start a second one.
        instance = new WindowLayoutEditor;
        instance->SetForgetOnClose([] { SingleInstance() = nullptr; });
        instance->EnsureOpen();
    }
    return instance;
}

// For callers that must not bring the window into being: unlike Instance(), it just reports what
// is there.
WindowLayoutEditor* WindowLayoutEditor::Peek()
{
    return SingleInstance();
}

CheckFace& WindowLayoutEditor::FaceInUse()
{
    // Both tests are needed. PersonalCheck can be set while no container exists, as in Event_Open
    // before the embedding or after PersonalCheckClosed; the standard face answers then.
    if (ModuleGlobals::PersonalCheck && CCPersonalCheck)
        return *CCPersonalCheck;
    return *this;
}

// Does not set CCPersonalCheck itself; the caller stores the returned container, as Event_Open
// does.
CCPersCheck* WindowLayoutEditor::EmbedPersonalCheck()
{
    auto* container = new CCPersCheck;
    container->EmbedWithin(this, 0, 0);
    return container;
}

// Works on the container passed in, so it does not depend on CCPersonalCheck being assigned yet.
void WindowLayoutEditor::PersonalCheckOpened(CCPersCheck& container)
{
    contents.LoadFields(container);
    LayoutModule::ApplyLayout(container);
}

void WindowLayoutEditor::PersonalCheckClosed(CCPersCheck* container)
{
    // The helpers are told about the closing face before the pointer is cleared. A null container
    // skips them, and a container other than the current one leaves CCPersonalCheck as it is.
    if (container) {
        contents.FaceClosed(*container);
        workflow.FaceClosed(*container);
    }
    if (CCPersonalCheck == container)
        CCPersonalCheck = nullptr;
}

void WindowLayoutEditor::SetOwnFieldsVisible(bool visible)
{
    TfAmount->SetVisible(visible);
    TfCheckNo->SetVisible(visible);
    TfDate->SetVisible(visible);
    TfFor->SetVisible(visible);
    TfPayee->SetVisible(visible);
    MICRLineBox1->SetVisible(visible);
}

void WindowLayoutEditor::ReturnInMemo()
{
    workflow.ReturnInMemo();
}

bool WindowLayoutEditor::TypedCheckSettled()
{
    return workflow.TypedCheckSettled();
}

void WindowLayoutEditor::updateLblCurrentCheck()
{
    // Shows the current row over the row count less one: row 3 in a register with RowCount 11
    // reads "3/10".
    LblCurrentCheck->SetText(QString::number(ModuleGlobals::CurrentCheckRow) + QStringLiteral("/")
                             + QString::number(CheckRegister::Current().RowCount() - 1));
}

void WindowLayoutEditor::NewTitleBar(RectControl& control)
{
    PlaceInTitleBar(control);
}

void WindowLayoutEditor::updateBadge()
{
    MainWindowModule::UpdatePrintQueueBadge(int(ModuleGlobals::PrintQueue.size()));
}

// Keeps the width of s rather than its number: "0123" is stored as "0000". Text whose value is 0,
// such as "000", is stored unchanged. The prepared string limits the zeros to 53.
void WindowLayoutEditor::CheckLeadingZeros(const QString& s)
{
    static const QString zeros(53, QLatin1Char('0'));
    ModuleGlobals::Prefs->Value(QStringLiteral("LeadingZeros"), Val(s) == 0 ? s : zeros.left(s.size()));
}

// Life cycle -----------------------------------------------------------------

void WindowLayoutEditor::Event_Open()
{
    // The account's layout file is read over the layout Vire.csv gave
    // before the face is laid out: the write-through keeps the file as the
    // elements stand, while Vire.csv takes their places only at the quit,
    // so after a kill the file is the newer. A place in it the check cannot
    // take is put back and named by the layout's application.
    contents.ReadLayout(AccountFiles::File(QStringLiteral(".tsv")), LayoutModule::LayoutRead::Over);
    // Without a stored choice PersonalCheck keeps its value. This has to come before the test
    // below that decides whether the personal face is embedded.
    if (const std::optional<bool> personal = ModuleGlobals::PersonalPreference(*ModuleGlobals::Prefs))
        ModuleGlobals::PersonalCheck = *personal;
    StackElements(RectWhite);
    picBoxes.push_back(PicBxSignature(0));
    LayoutModule::ApplyLayout(*this);

    NewTitleBar(*LblCurrentCheck);
    NewTitleBar(*CvsBadge1);

    ClearFocus();
    if (ModuleGlobals::PersonalCheck) {
        CCPersonalCheck = EmbedPersonalCheck();
        ShowFaceChoice(true, QStringLiteral("Personal Check"));
    } else {
        ShowFaceChoice(false, QStringLiteral("Standard Check"));
    }

    AddMenuHandlers();
    SetPictureCaptions();

    // Comes after ApplyLayout, so the stored height wins over the place the layout gave the line,
    // and before FitToWorkArea, which takes the top of the letter from this line on the standard
    // face.
    if (HasKey(QStringLiteral("StandardCheckHeight")))
        dlCuttingLine->SetTop(CuttingLineTop(QStringLiteral("StandardCheckHeight")));

    const ScreenInfo screen = Screen(0);
    // The stored place counts only when both keys exist; otherwise the window is centred. On a
    // screen 1440 wide, the width of 918 gives a left of 261.
    if (HasKey(QStringLiteral("MainWindowLeft")) && HasKey(QStringLiteral("MainWindowTop"))) {
        SetLeft(ToInt32(Val(Pref(QStringLiteral("MainWindowLeft")))));
        SetTop(ToInt32(Val(Pref(QStringLiteral("MainWindowTop")))));
    } else {
        SetLeft((screen.Width - Width()) / 2);
        SetTop((screen.Height - Height()) / 2);
    }

    contents.LoadFields();

    SetMenuBar(&MainMenuBarQuillmark::Instance());

    FitToWorkArea();
    letter->LoadKept();
    letter->TakeMargins();
}

void WindowLayoutEditor::Event_Paint(Graphics& g)
{
    (void)g;
    updateLblCurrentCheck();
}

void WindowLayoutEditor::FitToWorkArea()
{
    // The frame fills the screen's available height: what stands above the
    // content (title bar, menu bar, toolbar) and the frame's edge below it
    // are taken off.
    const ScreenInfo screen = Screen(0);
    // Measured before the window moves, because the frame and the content position must belong to
    // the same moment. With 80 above, 4 below and an available area of 875 from 25 down, the
    // content gets top 105 and height 791, and the frame ends at 900.
    const QRect frame = Bounds();
    const int above = Top() - frame.top();
    // The lower limit of 0 keeps a frame that ends above the content's bottom from adding height.
    const int below = std::max(0, frame.top() + frame.height() - (Top() + Height()));
    SetTop(screen.AvailableTop + above);
    SetHeight(screen.AvailableHeight - above - below);
    FitLetterBelowCheck();
}

void WindowLayoutEditor::FitLetterBelowCheck()
{
    // The personal face keeps a band under its check (Reset, "Keep
    // content"): the letter begins under the face.
    CheckFace& face = FaceInUse();
    // When there is no personal container, FaceInUse returns this window, so the comparison fails
    // and the null pointer is not used. The standard face ends at its cutting line instead.
    letter->FitBelowCheck(&face == CCPersonalCheck ? CCPersonalCheck->Height() : face.dlCuttingLine->Top());
}

void WindowLayoutEditor::Event_Activate()
{
    // A window manager adds its title bar once the window is shown: the
    // first activation fits the window again with the whole frame known.
    if (!fittedWithFrame) {
        // Later activations skip the fitting, so a window moved in the meantime stays where it is.
        fittedWithFrame = true;
        FitToWorkArea();
    }
    if (ModuleGlobals::PrintQueue.isEmpty())
        MainWindowModule::UpdatePrintQueueBadge(0);
    else
        updateBadge();
    updateLblCurrentCheck();
    AskReportConsent();
}

void WindowLayoutEditor::AskReportConsent()
{
    const auto& prefs = ModuleGlobals::Prefs;
    if (!prefs || prefs->HasKey(QStringLiteral("Reportcrashes")))
        return;
    MessageDialog ask;
    ask.Icon = MessageDialog::GraphicQuestion;
    ask.ActionButton.Caption = QStringLiteral("Report");
    // With Cancel hidden, the dialog offers just the two answers that the loop below accepts.
    ask.CancelButton.Visible = false;
    ask.AlternateActionButton.Visible = true;
    ask.AlternateActionButton.Caption = QStringLiteral("Don't Report");
    ask.Message = QStringLiteral(
        "To improve this application, we need technical informations in case of crash. These informations can "
        "be sent, without any personal details, to our servers. Please let us know your choice.");
    ask.Explanation = QStringLiteral("You can change this setting later in Preferences");
    // The question ends only with an answer, unless the program ends
    // meanwhile (a quit, a signal, the end of the session).
    const MessageDialogButton* answer = nullptr;
    while (answer != &ask.ActionButton && answer != &ask.AlternateActionButton) {
        // Tested before each showing, the first included. Leaving here stores no answer, so an
        // interrupted question is not taken for a refusal.
        if (MainWindowServices::QuitForGood() || IsClosed() || DialogService::Unattended())
            return;
        answer = ask.ShowModal();
    }
    prefs->Value(QStringLiteral("ReportCrashes"),
                 answer == &ask.ActionButton ? QStringLiteral("True") : QStringLiteral("False"));
}

// True keeps the window open, false lets it close. An unsettled check returns before anything is
// stored, so a refused close leaves preferences and files untouched.
bool WindowLayoutEditor::Event_CancelClose(bool appQuitting)
{
    (void)appQuitting;
    // Closing the window quits: a check typed on the face is settled first.
    if (!workflow.TypedCheckSettled())
        return true;
    // Without preferences the saving is skipped as a whole, but the quit still goes ahead.
    if (ModuleGlobals::Prefs) {
        if (CCPersonalCheck)
            LayoutModule::SaveLayoutToPrefs(*CCPersonalCheck);
        LayoutModule::SaveLayoutToPrefs(*this);
        ModuleGlobals::Prefs->Value(QStringLiteral("MainWindowLeft"), QString::number(Left()));
        ModuleGlobals::Prefs->Value(QStringLiteral("MainWindowTop"), QString::number(Top()));
        letter->Keep();
        LayoutModule::SaveLayoutFile(AccountFiles::File(QStringLiteral(".tsv")), this);
        Alerts::SaveOrShowError([this] { contents.SaveFields(); });
    }
    // Follows the saving, because once the application reports that it quits for good, Instance()
    // builds no window. QuitLater then stops the write-through and arms the timer that asks the
    // remaining windows to close.
    MainWindowServices::BeginQuitForGood();
    MainWindowModule::QuitLater();
    return false;
}

bool WindowLayoutEditor::Event_KeyDown(const QString& key)
{
    // Character 27 is Escape. It is handled here for the standard face alone; with the personal
    // check in use the key is reported as not handled.
    if (key == QString(QChar(27)) && !ModuleGlobals::PersonalCheck)
        return EscapePressed();
    return false;
}
