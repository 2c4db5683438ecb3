#include "letter/winMain.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTDocument.h"
#include "framework/app/Dialogs.h"
#include "framework/app/MouseCursors.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/PushButton.h"
#include "letter/LetterFormattedText.h"
#include "letter/WindowMargins.h"
#include "letter/ccFormatting.h"
#include "letter/clsInspectorData.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr int RefreshDelay = 2000;

void SetUpScrollbar(FTScrollbar& bar, int left, int top, int width, int height, int tabIndex)
{
    bar.SetBounds(left, top, width, height);
    bar.SetMinimum(0);
    bar.SetMaximum(100);
    bar.SetValue(0);
    bar.SetLineStep(1);
    bar.SetPageStep(20);
    bar.SetLiveScroll(true);
    bar.SetTabIndex(tabIndex);
}

double PrefNumber(const char* key)
{
    return Val(ModuleGlobals::Prefs->Value(QString::fromLatin1(key)));
}

} // namespace

winMain::winMain()
{
    SetWidth(918);
    SetHeight(408);
    SetHasBackColor(false);
    CreateControls();
    AddMenuHandlers();
}

winMain::~winMain() = default;

void winMain::CreateControls()
{
    mFt1 = new LetterFormattedText(this, QStringLiteral("ft1"));
    mFt1->SetBounds(2, 25, 914, 382);
    mFt1->LockRight = true;
    mFt1->LockBottom = true;
    mFt1->SetTabIndex(1);
    mFt1->Mode = 0;
    mFt1->PageWidth = 8.5;
    mFt1->PageHeight = 11.0;
    mFt1->LeftMargin = 0.4;
    mFt1->RightMargin = 0.4;
    mFt1->TopMargin = 0.5;
    mFt1->BottomMargin = 1.0;
    mFt1->EditViewMargin = 0.06;
    mFt1->EditViewPrintMargin = 0.5;
    mFt1->SetDefaultFont(QStringLiteral("Arial"));
    mFt1->SetDefaultFontSize(12);
    mFt1->SetDefaultTabStop(0.5);
    mFt1->DisplayAlignment = 1;
    mFt1->UndoLimit = 128;
    mFt1->AllowPictures = true;
    mFt1->DragAndDrop = true;
    mFt1->AllowBackgroundUpdates = true;
    mFt1->ShowMarginGuides = true;
    mFt1->DrawControlBorder = true;
    mFt1->HScrollbarAutoHide = true;
    mFt1->VScrollbarAutoHide = false;
    mFt1->BackgroundColor = Color::RGB(0xA0, 0xAD, 0xCD);
    mFt1->BorderColor = Color::RGB(0xA0, 0xA0, 0xA0);
    mFt1->MarginGuideColor = Color::RGB(0xCA, 0xCA, 0xCA);
    mFt1->defaultHyperLinkColorDisabled = Color::RGB(0xCC, 0xCC, 0xCC);
    // The page margins of the preferences, given before the editor opens
    // so that its first pages show them.
    mFt1->LeftMargin = PrefNumber("FTMarginLeft");
    mFt1->RightMargin = PrefNumber("FTMarginRight");
    mFt1->TopMargin = PrefNumber("FTMarginTop");
    mFt1->BottomMargin = PrefNumber("FTMarginBottom");

    mFt1->OnOpen = [this] { ft1_Open(); };
    mFt1->OnGetHorizontalScrollbar = [this] { return mHScroll; };
    mFt1->OnGetVerticalScrollbar = [this] { return mVScroll; };
    mFt1->OnInsertionPointChanged = [this](const FTInsertionOffset&, const FTInsertionOffset&) {
        UpdateInspector();
    };
    mFt1->OnKeyDown = [this](const QString&) {
        RestartTimer();
        return false;
    };
    mFt1->OnTextChanged = [this] {
        ContentsChanged = true;
        ++TextChanges;
        RestartTimer();
    };
    mFt1->OnSelectionChanged = [this] { RestartTimer(); };
    mFt1->OnHyperlinkClick = [this](const QString& link) { ft1_HyperlinkClick(link); };

    mVScroll = new FTScrollbar(this, QStringLiteral("vScroll"));
    SetUpScrollbar(*mVScroll, 662, 161, 16, 100, 0);
    mVScroll->SetParent(mFt1);

    mTimer1.SetPeriod(RefreshDelay);
    mTimer1.SetMode(Timer::ModeMultiple);
    mTimer1.AddActionHandler([this](Timer&) { Timer1_Action(); });

    mFormatting = new ccFormatting;
    mFormatting->SetName(QStringLiteral("ccFormatting1"));
    mFormatting->EmbedWithin(this, 20, 3, 878, 342);

    mPushButton1 = new PushButton(this, QStringLiteral("PushButton1"));
    mPushButton1->SetBounds(711, 3, 187, 20);
    mPushButton1->SetCaption(Messages::PrintMargins());
    mPushButton1->OnAction = [this] { PushButton1_Action(); };

    mHScroll = new FTScrollbar(this, QStringLiteral("hScroll"));
    SetUpScrollbar(*mHScroll, 209, 327, 123, 16, 2);
}

// Keeping the formatting bar in step ---------------------------------------------

void winMain::RestartTimer()
{
    mTimer1.SetMode(Timer::ModeSingle);
    mTimer1.Reset();
}

void winMain::Timer1_Action()
{
    mTimer1.SetMode(Timer::ModeOff);
    UpdateInspector();
}

void winMain::UpdateInspector()
{
    clsInspectorData data;
    if (mFt1->MouseCursor() == Cursors::Wait)
        return;
    try {
        data.bBold = mFt1->selectionBold(false);
        data.bItalic = mFt1->selectionItalic(false);
        data.bUnderline = mFt1->selectionUnderline(false);
        data.bStrikethrough = mFt1->selectionStrikethrough(false);
        data.iFontSize = mFt1->selectionFontSize();
        // The queries tell whether the colour is the same all through the
        // selection; the snapshot records whether it is not.
        bool uniform = false;
        data.cFontColor = mFt1->selectionFontColor(uniform);
        data.bMultipleFontColor = !uniform;
        data.cFontBackColor = mFt1->selectionBackgroundColor(uniform);
        data.bMultipleFontBackColor = !uniform;
        data.sFontName = mFt1->selectionFontName();
        data.iAlignment = mFt1->selectionAlignment();
        data.dLineSpacing = mFt1->selectionLineSpacing();
        data.oControl = mFt1;
        mFormatting->UpdateData(data);
    } catch (const std::exception&) {
        // The next trigger tries again.
    }
}

void winMain::SetFont(const QString& name)
{
    mFt1->changeFont(name);
}

// Events -----------------------------------------------------------------------------

bool winMain::HasUnfiledChanges() const
{
    // An empty letter has nothing to lose.
    return TextChanges != filedChanges && mFt1->getDoc() && mFt1->getDoc()->getLength() > 0;
}

void winMain::ft1_Open()
{
    ContentsChanged = false;
    mFt1->setScale(1.4, true);
}

void winMain::ft1_HyperlinkClick(const QString& link)
{
    // Only web and mail addresses leave the program; a link in a letter
    // never starts a local file or another scheme's handler.
    const QString scheme = QUrl(link.trimmed()).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        ShowURL(link.trimmed());
}

void winMain::PushButton1_Action()
{
    auto* margins = new WindowMargins(mFt1->myLeftMargin, mFt1->myTopMargin, mFt1->myRightMargin,
                                      mFt1->myBottomMargin);
    margins->EnsureOpen();
    // Centred on the main window that carries the letter.
    if (::Window* main = Host() ? Host()->TrueWindow() : nullptr) {
        margins->SetLeft(int(main->Left() + (main->Width() - margins->Width()) / 2.0));
        margins->SetTop(int(main->Top() + (main->Height() - margins->Height()) / 2.0));
    }
    margins->ShowModal();
}

void winMain::FitEditor()
{
    mFt1->SetBounds(2, 25, std::max(0, Width() - 4), std::max(0, Height() - 26));
}

void winMain::Event_Open()
{
    FitEditor();
    mFt1->SetFocus();
    CreateDocument();
}

void winMain::Event_Resizing()
{
    mFt1->resize();
}

void winMain::Event_Resized()
{
    FitEditor();
    mFt1->resize();
}

void winMain::Event_Paint(Graphics& g)
{
    g.SetForeColor(Color::RGB(0x99, 0x99, 0x99));
    g.DrawLine(0, 0, Width(), 0);
}
