/*
 * Builds the manual window at a fixed design size, wires its controls to methods and rescales them
 * when the window is resized. The constructor runs Layout and then CreateControls; Event_Open
 * hands the design size to Springlay1, and Event_Resizing lets it place the controls before OK
 * gets its width. The page in the viewer and the one sent to the browser come from the same
 * address. The web buttons go through ProductAddresses.
 */
#include "windows/Manual.h"

#include "app/Alerts.h"
#include "app/FileTypes.h"
#include "app/Messages.h"
#include "app/ResourcesFolder.h"
#include "framework/app/Dialogs.h"
#include "framework/app/Keyboard.h"
#include "framework/ui/ImplicitInstance.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "rescale/Springlay.h"
#include "windows/ProductAddresses.h"

#include <algorithm>

namespace {

// The bounds in CreateControls are literals worked out for this size (OK ends at 791 + 123 = 914,
// 20 short of 934), so a change here means changing them too.
constexpr int kDesignWidth = 934;
constexpr int kDesignHeight = 602;
// The gap the design leaves between the OK button and the window's right edge.
constexpr int kDesignRightGap = 20;

BevelButton* NewButton(Window* host, const QString& name, int left, int width, const QString& caption)
{
    auto* button = new BevelButton(host, name);
    // All buttons made here share one top and height, which keeps them in a row.
    button->SetBounds(left, 554, width, 22);
    button->SetButtonType(BevelButton::TypeNormal);
    button->SetCaptionAlign(BevelButton::CaptionCenter);
    button->SetTextColor(Color::RGB(0, 0, 0));
    button->SetCaption(caption);
    return button;
}

} // namespace

Manual::Manual()
{
    Layout();
    CreateControls();
}

Manual::~Manual()
{
    // Drops the shared instance, so that Instance does not hand out a destroyed window.
    ImplicitInstance<Manual>::Forget(this);
}

Manual* Manual::Instance()
{
    return ImplicitInstance<Manual>::Get();
}

QString Manual::ManualPageAddress()
{
    return ResourcesFolder().Child(Messages::IndexQM()).URLPath();
}

void Manual::Layout()
{
    SetTitle(Messages::HelpManual());
    SetWidth(kDesignWidth);
    SetHeight(kDesignHeight);
    // The window may get narrower than the design but not lower: the minimum height is the design
    // height.
    SetMinWidth(632);
    SetMinHeight(kDesignHeight);
    SetMaxWidth(32000);
    SetMaxHeight(32000);
    SetFrame(FrameDocument);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(false);
    SetResizeable(true);
    SetHasBackColor(true);
    SetBackColor(Color::FromInteger(0xE4E4E4));
}

void Manual::CreateControls()
{
    PbOK = new PushButton(this, QStringLiteral("PbOK"));
    PbOK->SetBounds(791, 554, 123, 20);
    PbOK->SetCaption(QStringLiteral("OK"));
    PbOK->SetDefault(true);
    PbOK->OnAction = [this] { PbOK_Action(); };

    Webviewer = new HTMLViewer(this, QStringLiteral("Webviewer"));
    Webviewer->SetBounds(0, 100, 934, 426);
    Webviewer->LockRight = true;
    Webviewer->LockBottom = true;
    Webviewer->OnOpen = [this] { Webviewer_Open(); };

    LblMICRFonts = new Label(this, QStringLiteral("LblMICRFonts"));
    // From the margin the buttons below keep, not the window's edge.
    LblMICRFonts->SetBounds(20, 34, 894, 54);
    LblMICRFonts->SetTextFont(QStringLiteral("Arial Black"));
    LblMICRFonts->SetTextSize(20);
    LblMICRFonts->SetTextColor(Color::FromInteger(0x058C00));
    LblMICRFonts->SetTransparent(true);
    LblMICRFonts->SetMultiline(true);
    LblMICRFonts->SetTextAlign(Label::AlignLeft);
    LblMICRFonts->SetText(ProductAddresses::WebSiteName());

    Springlay1 = new Springlay::Springlay;
    Springlay1->SetName(QStringLiteral("Springlay1"));
    // Placed at -32 with a width of 20, it ends left of the window's edge and stays out of sight.
    Springlay1->EmbedWithin(this, -32, 10, 20, 20);

    BvlContact = NewButton(this, QStringLiteral("BvlContact"), 162, 191, Messages::ContactSupport());
    BvlContact->OnAction = [this] { BvlContact_Action(); };
    BvlWebSite = NewButton(this, QStringLiteral("BvlWebSite"), 20, 123, Messages::WebSite());
    BvlWebSite->OnAction = [this] { BvlWebSite_Action(); };
    BvlSaveBackImages = NewButton(this, QStringLiteral("BvlSaveBackImages"), 372, 191, Messages::SaveBackImages());
    BvlSaveBackImages->OnAction = [this] { BvlSaveBackImages_Action(); };
    BvlSendToBrowser = NewButton(this, QStringLiteral("BvlSendToBrowser"), 582, 191, Messages::SendToBrowser());
    BvlSendToBrowser->OnAction = [this] { BvlSendToBrowser_Action(); };
}

void Manual::PbOK_Action()
{
    Close();
}

void Manual::Webviewer_Open()
{
    Webviewer->LoadURL(ManualPageAddress());
}

void Manual::BvlContact_Action()
{
    ProductAddresses::Open(ProductAddresses::SupportForm());
}

void Manual::BvlWebSite_Action()
{
    ProductAddresses::Open(ProductAddresses::WebSite());
}

void Manual::BvlSaveBackImages_Action()
{
    const FolderItem source = ResourcesFolder().Child(QStringLiteral("BackImages.zip"));
    const FolderItem destination = GetSaveFolderItem({ZipFileTypes::ApplicationZip()}, QStringLiteral("Backimages.zip"));
    // A null item means no destination was chosen; the method ends with no copy and no alert.
    if (destination.IsNull())
        return;
    // The copy goes through a temporary file: a failed copy leaves what
    // the destination held before.
    if (!source.CopyFileTo(destination))
        Alerts::Show(QStringLiteral("Error accessing file."));
}

void Manual::BvlSendToBrowser_Action()
{
    ShowURL(ManualPageAddress());
}

void Manual::Event_Open()
{
    Springlay1->Init(this, kDesignWidth, kDesignHeight);
}

void Manual::Event_Resizing()
{
    // This comes first, because the OK width below is worked out from the places and widths it
    // leaves behind.
    Springlay1->SizAll(this, false, false);
    // OK takes the width of Contact Support as far as the window leaves it
    // room: its right edge keeps the design's gap to the window's edge.
    const int rightGap = RoundToInt32(double(kDesignRightGap) * Width() / kDesignWidth);
    // At the design width the room is 934 - 20 - 791 = 123, less than the 191 of Contact Support,
    // so OK is 123 wide.
    PbOK->SetWidth(std::min(BvlContact->Width(), Width() - rightGap - PbOK->Left()));
}

bool Manual::Event_KeyDown(const QString& key)
{
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0 && Keyboard::AsyncCommandKey()) {
        // Closing destroys the window, so no member is touched after this call.
        Close();
        return true;
    }
    return false;
}
