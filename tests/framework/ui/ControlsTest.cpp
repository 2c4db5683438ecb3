/*
 * Drives the framework's controls inside a window and checks them from two sides: through their
 * own properties and through the Qt widget, document or palette that Native gives for them. Event
 * handlers often write to a log that is compared whole, so a missing event, an extra one and a
 * wrong order all fail. Changes come from code or from keys, clicks and drag events sent to the
 * widgets. Tests that type first show the window, wait until it is active and set the focus, since
 * keys depend on it.
 */
#include "framework/Native.h"
#include "framework/app/DragItem.h"
#include "framework/app/InputState.h"
#include "framework/app/TestApplication.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/ControlChanges.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/PagePanel.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/SegmentedControl.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "support/app/ScriptedInputState.h"

#include <QApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

using ControlsTest = ApplicationTest;

// Five controls cover the outcomes: a caption that wraps in a tall box, a check box and a radio
// button that grow on one line, a push button that grows about its centre, and one whose caption
// fits and whose box must not move at all.
TEST_F(ControlsTest, ACaptionTooLongForItsBoxWrapsWhenTheBoxIsTallEnoughElseTheBoxGrows)
{
    auto* window = Window::Create<Window>();
    const QString longCaption = QStringLiteral("Ajouter les chèques au registre");
    auto* tall = new CheckBox(window, QStringLiteral("CkbxPersonal"));
    tall->SetBounds(57, 358, 163, 39);
    tall->SetCaption(QStringLiteral("Format personnel « portefeuille »"));
    auto* low = new CheckBox(window, QStringLiteral("CkbxAdd"));
    low->SetBounds(31, 93, 120, 20);
    low->SetCaption(longCaption);
    auto* radio = new RadioButton(window, QStringLiteral("RbTop"));
    radio->SetBounds(10, 10, 60, 20);
    radio->SetCaption(longCaption);
    auto* button = new PushButton(window, QStringLiteral("PbDefaults"));
    button->SetBounds(181, 567, 80, 22);
    button->SetCaption(QStringLiteral("Valeurs par défaut"));
    auto* fits = new PushButton(window, QStringLiteral("PbOK"));
    fits->SetBounds(342, 567, 80, 22);
    fits->SetCaption(QStringLiteral("OK"));

    // Reads the text the Qt widget shows. It differs from Caption when a caption is wrapped: the
    // line break goes into the widget's text, while the program still reads back the caption it
    // set.
    const auto shown = [](RectControl* control) { return Native::Widget(*control)->property("text").toString(); };
    EXPECT_EQ(tall->Caption(), QStringLiteral("Format personnel « portefeuille »")) << "the caption as set";
    EXPECT_TRUE(shown(tall).contains(QLatin1Char('\n'))) << "wrapped inside a box of two lines";
    EXPECT_EQ(QRect(tall->Left(), tall->Top(), tall->Width(), tall->Height()), QRect(57, 358, 163, 39));
    for (RectControl* grown : std::initializer_list<RectControl*>{low, radio}) {
        EXPECT_EQ(shown(grown), longCaption) << "one line";
        EXPECT_LE(Native::Widget(*grown)->sizeHint().width(), grown->Width()) << "grown until it shows whole";
    }
    EXPECT_EQ(low->Left(), 31) << "a check box grows to the right";
    EXPECT_GT(button->Width(), 80);
    // The button was 80 wide at 181, so its centre is 181 + 40 = 221. Growing to the right alone
    // would move that centre.
    EXPECT_EQ(button->Left() + button->Width() / 2, 181 + 40) << "a push button grows about its centre";
    EXPECT_EQ(QRect(fits->Left(), fits->Top(), fits->Width(), fits->Height()), QRect(342, 567, 80, 22));

    // The fit is worked out again on a change of width, not just when the caption is set: 60 is
    // too narrow for the caption, so the box does not stay at 60.
    low->SetWidth(60);
    EXPECT_LE(Native::Widget(*low)->sizeHint().width(), low->Width()) << "a narrower box grows again";
    low->SetCaption(QStringLiteral("Add"));
    EXPECT_EQ(shown(low), QStringLiteral("Add"));
}

// A bevel button keeps the box its window gives it: a caption too wide or
// too high for the room inside its frame shows at the largest size that
// fits, and at its own size again once the box has room.
TEST_F(ControlsTest, ABevelButtonsCaptionTooBigForItsBoxShowsSmaller)
{
    auto* window = Window::Create<Window>();
    auto* bevel = new BevelButton(window, QStringLiteral("BvlRemoveRow"));
    bevel->SetTextSize(12);
    bevel->SetCaption(QStringLiteral("Supprimer la ligne Ctrl+R"));
    QWidget* widget = Native::Widget(*bevel);
    // The frame takes its width on both sides, so the room for the caption is the box less twice
    // the style's frame width.
    const int frame = 2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // One button goes through all the boxes in turn. The last row comes after three that shrink
    // the caption, so it shows that the size is worked out from the size set and not from the last
    // shrunken one.
    const struct { int width, height; bool whole; } boxes[] = {
        {400, 22, true},  // room to spare: its own size
        {120, 22, false}, // too narrow
        {400, 10, false}, // too low
        {60, 8, false},   // both
        {400, 24, true},  // room again
    };
    for (const auto& box : boxes) {
        bevel->SetBounds(20, 395, box.width, box.height);
        const QFontMetricsF metrics(widget->font());
        EXPECT_LE(metrics.horizontalAdvance(bevel->Caption()), box.width - frame) << box.width << " x " << box.height;
        EXPECT_LE(metrics.height(), box.height - frame) << box.width << " x " << box.height;
        if (box.whole)
            EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), 12) << "its own size where it fits";
        else
            EXPECT_LT(QFontInfo(widget->font()).pixelSize(), 12);
        EXPECT_EQ(QRect(bevel->Left(), bevel->Top(), bevel->Width(), bevel->Height()), QRect(20, 395, box.width, box.height))
            << "the box stays";
        // The smaller size is a matter of display: TextSize still answers the 12 that was set,
        // even while the widget's font is smaller.
        EXPECT_EQ(bevel->TextSize(), 12);
        EXPECT_EQ(bevel->Caption(), QStringLiteral("Supprimer la ligne Ctrl+R"));
    }
}

TEST_F(ControlsTest, ValueChangesByCodeFireTheirEventOnce)
{
    auto* window = Window::Create<Window>();
    QStringList log;
    auto* check = new CheckBox(window, QStringLiteral("CkbxPersonal"));
    check->OnAction = [&] { log << QStringLiteral("check %1").arg(check->Value()); };
    auto* popup = new PopupMenu(window, QStringLiteral("PopAccounts"));
    popup->OnChange = [&] { log << QStringLiteral("popup %1").arg(popup->ListIndex()); };
    auto* scroll = new ScrollBar(window, QStringLiteral("SbV"));
    scroll->OnValueChanged = [&] { log << QStringLiteral("scroll %1").arg(scroll->Value()); };
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->OnTextChange = [&] { log << QStringLiteral("area ") + area->Text(); };
    auto* panel = new PagePanel(window, QStringLiteral("PpPages"));
    panel->OnChange = [&] { log << QStringLiteral("page %1").arg(panel->Value()); };
    panel->Append();
    panel->Append();
    // Events fired while the controls were set up, such as those of adding pages, are not what is
    // tested, so the log starts empty here.
    log.clear();

    check->SetValue(true);
    // The repeated calls set the value that already stands. They must add nothing to the log,
    // which is why it ends with one entry for each control.
    check->SetValue(true);
    popup->AddRows({QStringLiteral("Home"), QStringLiteral("Office")});
    popup->SetListIndex(1);
    popup->SetListIndex(1);
    scroll->SetValue(40);
    scroll->SetValue(40);
    area->SetText(QStringLiteral("one\rtwo"));
    // The carriage return set before was stored as a line feed, so this text equals the one the
    // area holds and fires no second TextChange.
    area->SetText(QStringLiteral("one\ntwo"));
    area->SelectAll();
    area->SetSelBold(true); // formatting alone is no text change
    panel->SetValue(1);
    panel->SetValue(1);
    EXPECT_EQ(log, (QStringList{"check 1", "popup 1", "scroll 40", "area one\ntwo", "page 1"}));
    EXPECT_EQ(popup->Text(), "Office");
    // With two rows the valid indices are 0 and 1. Both reading a row past the end and choosing
    // one throw, rather than being ignored.
    EXPECT_THROW(popup->List(2), OutOfBoundsException);
    EXPECT_THROW(popup->SetListIndex(5), OutOfBoundsException);
}

TEST_F(ControlsTest, AParentOnlyOrdersTheStacking)
{
    auto* window = Window::Create<Window>();
    auto* group = new GroupBox(window, QStringLiteral("GbPosition"));
    group->SetBounds(100, 100, 200, 100);
    auto* field = new TextField(window, QStringLiteral("TfInside"));
    field->SetBounds(110, 120, 80, 20);
    auto* label = new Label(window, QStringLiteral("LblAfter"));
    label->SetBounds(0, 0, 10, 10);
    field->SetParent(group);
    // Coordinates stay the window content's; the child lies above its parent.
    EXPECT_EQ(QPoint(field->Left(), field->Top()), QPoint(110, 120));
    // SetParent does not make the group the Qt parent of the field: both widgets stay children of
    // the window's content, which is why the field's coordinates do not become relative to the
    // group.
    EXPECT_EQ(Native::Widget(*field)->parentWidget(), Native::ContentWidget(*window));
    // Qt keeps sibling widgets in stacking order in the list of children, the topmost last, so a
    // greater index means that the widget lies above.
    const QObjectList order = Native::ContentWidget(*window)->children();
    EXPECT_GT(order.indexOf(Native::Widget(*field)), order.indexOf(Native::Widget(*group)));
    field->SetParent(nullptr);
    EXPECT_EQ(QPoint(field->Left(), field->Top()), QPoint(110, 120)) << "detaching moves nothing";
}

TEST_F(ControlsTest, RadioButtonsGroupByParent)
{
    auto* window = Window::Create<Window>();
    auto* group = new GroupBox(window, QStringLiteral("GbPosition"));
    std::vector<RadioButton*> inGroup;
    QList<int> actions;
    for (int i = 0; i < 3; ++i) {
        auto* button = new RadioButton(window, QStringLiteral("RbPosition"), i);
        button->SetParent(group);
        // The three buttons share the same handler code, and EventSender tells which of them fired
        // it. It is asked while the handler runs.
        button->OnAction = [&actions] { actions << Control::EventSender()->Index(); };
        inGroup.push_back(button);
    }
    auto* outside = new RadioButton(window, QStringLiteral("RbOther"));
    outside->SetValue(true);
    inGroup[0]->SetValue(true);
    // Choosing the third button clears the first. That clearing fires no action of its own, so the
    // log holds 0 and 2, one entry for each button turned on.
    inGroup[2]->SetValue(true);
    EXPECT_FALSE(inGroup[0]->Value());
    EXPECT_TRUE(inGroup[2]->Value());
    EXPECT_TRUE(outside->Value()) << "another parent is another group";
    EXPECT_EQ(actions, (QList<int>{0, 2})) << "array members report their own index";
}

TEST_F(ControlsTest, ArrayMembersCopyTheDesignMember)
{
    auto* window = Window::Create<Window>();
    auto* design = new Label(window, QStringLiteral("LblLine"), 0);
    design->SetBounds(10, 20, 80, 16);
    design->SetText(QStringLiteral("Pay"));
    design->SetTextSize(14);
    QList<int> opened;
    // The handler is set on the design member before the copy is made, and the copy must carry it:
    // the index logged is the new member's 1, not the design's 0.
    design->OnOpen = [&opened] { opened << Control::EventSender()->Index(); };
    Label* member = NewArrayMember(design, 1);
    EXPECT_EQ(member->Index(), 1);
    EXPECT_EQ(member->Name(), "LblLine");
    EXPECT_EQ(member->Text(), "Pay");
    EXPECT_EQ(QRect(member->Left(), member->Top(), member->Width(), member->Height()), QRect(10, 20, 80, 16));
    EXPECT_EQ(member->TextSize(), 14);
    EXPECT_EQ(opened, QList<int>{1}) << "a member made after the window opened opens at once";
    EXPECT_EQ(window->ControlCount(), 2);
}

// The one-line and the multi-line entry keep their shared properties in one
// place: colours on the widget, the limit, the alignment, the focus ring flag
// and the change events, all copied to an array member with the text.
template <class Entry>
void ExpectTheSharedEntryProperties()
{
    // Works on the design member first and copies it only after all its properties are set, so
    // what the member answers can only have come from the copy. Entry needs the properties and
    // events that TextField and TextArea have in common.
    auto* window = Window::Create<Window>();
    auto* design = new Entry(window, QStringLiteral("Entry"), 0);
    QStringList log;
    design->OnTextChange = [&] { log << QStringLiteral("text"); };
    design->OnSelChange = [&] { log << QStringLiteral("selection"); };
    design->SetTextColor(Color::RGB(200, 0, 0));
    design->SetBackColor(Color::RGB(255, 255, 200));
    design->SetLimitText(8);
    design->SetAlignment(TextEdit::AlignRight);
    design->UseFocusRing = false;
    design->SetText(QStringLiteral("Pay"));
    const QPalette palette = Native::Widget(*design)->palette();
    EXPECT_EQ(palette.color(QPalette::Text), QColor(200, 0, 0));
    EXPECT_EQ(palette.color(QPalette::Base), QColor(255, 255, 200));

    Entry* member = NewArrayMember(design, 1);
    EXPECT_EQ(member->TextColor(), Color::RGB(200, 0, 0));
    EXPECT_EQ(member->BackColor(), Color::RGB(255, 255, 200));
    EXPECT_EQ(Native::Widget(*member)->palette().color(QPalette::Base), QColor(255, 255, 200));
    EXPECT_EQ(member->LimitText(), 8);
    EXPECT_EQ(member->Alignment(), TextEdit::AlignRight);
    EXPECT_FALSE(member->UseFocusRing);
    EXPECT_EQ(member->Text(), "Pay");
    // Drops what setting up and copying logged. The two entries that follow come from handlers set
    // on the design member alone, so they also show that the handlers were copied.
    log.clear();
    // Five characters stay within the copied limit of 8, so nothing is cut. Setting the text logs
    // no selection change of its own; that entry comes from SelectAll.
    member->SetText(QStringLiteral("Payee"));
    member->SelectAll();
    EXPECT_EQ(log, (QStringList{"text", "selection"}));
}

TEST_F(ControlsTest, BothTextEntriesShareTheirPropertiesAndEvents)
{
    {
        // Names the entry type in a failure, since both runs report the same lines of the shared
        // template.
        SCOPED_TRACE("TextField");
        ExpectTheSharedEntryProperties<TextField>();
    }
    {
        SCOPED_TRACE("TextArea");
        ExpectTheSharedEntryProperties<TextArea>();
    }
}

TEST_F(ControlsTest, TextSizeIsInPixelsOnScreen)
{
    auto* window = Window::Create<Window>();
    auto* label = new Label(window, QStringLiteral("LblPayTo"));
    label->SetTextFont(QStringLiteral("DejaVu Sans"));
    label->SetTextSize(20);
    // The metrics are taken for the widget as paint device, so they are in its pixels and can be
    // compared with those of a font whose size is given in pixels.
    const QFontMetricsF metrics(Native::Widget(*label)->font(), Native::Widget(*label));
    QFont pixelFont(QStringLiteral("DejaVu Sans"));
    pixelFont.setPixelSize(20);
    EXPECT_NEAR(metrics.ascent(), QFontMetricsF(pixelFont).ascent(), 0.5);
}

TEST_F(ControlsTest, LabelTextStartsAtTheTopWithoutMargin)
{
    auto* window = Window::Create<Window>();
    auto* label = new Label(window, QStringLiteral("LblOrder"));
    label->SetBounds(0, 0, 60, 30);
    label->SetTextSize(20);
    label->SetText(QStringLiteral("H"));
    QImage image(60, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    Native::Widget(*label)->render(&image);
    int firstInk = -1;
    // Finds the topmost row with a dark pixel. The inner loop ends at the first one found, and the
    // condition on firstInk then ends the outer loop.
    for (int y = 0; y < image.height() && firstInk < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                firstInk = y;
                break;
            }
    const QFontMetrics metrics(Native::Widget(*label)->font());
    // The cap of an "H" lies one ascent minus the cap height below the top.
    EXPECT_NEAR(firstInk, metrics.ascent() - metrics.capHeight(), 1.5);
}

TEST_F(ControlsTest, LabelInASymbolFontShowsTheSymbolAndKeepsItsText)
{
    auto* window = Window::Create<Window>();
    auto* label = new Label(window, QStringLiteral("LblCalendar"));
    // The character is from Unicode's private use area, where a symbol font puts its own glyphs.
    // The label has to translate it to a standard character to show it without that font.
    label->SetText(QString(QChar(0xF0A6)));
    label->SetTextFont(QStringLiteral("Webdings"));
    auto* shown = static_cast<QLabel*>(Native::Widget(*label));

    EXPECT_EQ(label->Text(), QString(QChar(0xF0A6))) << "the program reads back what it set";
    EXPECT_EQ(shown->text(), QString(QChar(0x25A6))) << "the calendar grid symbol";
    EXPECT_TRUE(QFontMetrics(shown->font()).inFontUcs4(0x25A6)) << "drawn from a font that has it";

    // The translation depends on the font at the time and is not stored in the text, so going back
    // to a plain font brings the original character back to the widget.
    label->SetTextFont(QStringLiteral("System"));
    EXPECT_EQ(shown->text(), QString(QChar(0xF0A6))) << "a plain font shows the text as it is";
}

TEST_F(ControlsTest, PagePanelShowsOnlyTheControlsOfItsPage)
{
    auto* window = Window::Create<Window>();
    auto* tabs = new TabPanel(window, QStringLiteral("TpPrefs"));
    tabs->Append(QStringLiteral("General"));
    tabs->Append(QStringLiteral("Print"));
    auto* first = new TextField(window, QStringLiteral("TfA"));
    auto* second = new TextField(window, QStringLiteral("TfB"));
    tabs->AddToPage(first, 0);
    tabs->AddToPage(second, 1);
    // A widget in a window that is not shown is never visible, so the window must be shown before
    // isVisible can tell the pages apart. No page has been chosen by then, and the first one is
    // up.
    window->Show();
    EXPECT_TRUE(Native::Widget(*first)->isVisible());
    EXPECT_FALSE(Native::Widget(*second)->isVisible());
    tabs->SetValue(1);
    EXPECT_FALSE(Native::Widget(*first)->isVisible());
    EXPECT_TRUE(Native::Widget(*second)->isVisible());
    EXPECT_EQ(tabs->Caption(1), "Print");
    EXPECT_EQ(tabs->typeName(), "TabPanel");
    EXPECT_NE(dynamic_cast<PagePanel*>(tabs), nullptr) << "a tab panel is a page panel";
}

TEST_F(ControlsTest, SegmentsSizeToFitTheirWidths)
{
    auto* window = Window::Create<Window>();
    auto* segments = new SegmentedControl(window, QStringLiteral("SegView"));
    segments->SetHeight(24);
    // The widths 40 and 60 add up to the 100 that SizeToFit must give. The first segment starts
    // selected, so that the click has a selection to move.
    segments->Items() = {{QStringLiteral("A"), nullptr, true, true, 40, {}}, {QStringLiteral("B"), nullptr, false, true, 60, {}}};
    segments->SizeToFit();
    EXPECT_EQ(segments->Width(), 100);
    int pressed = -1;
    segments->OnAction = [&pressed](int item) { pressed = item; };
    window->Show();
    // The first segment covers x 0 to 39 and the second 40 to 99, so x 70 falls in the second. The
    // click goes to the child widget at that point, not to the control's own widget.
    QTest::mouseClick(Native::Widget(*segments)->childAt(70, 10), Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(segments->Items()[0].Selected);
    EXPECT_TRUE(segments->Items()[1].Selected);
}

TEST_F(ControlsTest, LineCoversItsPointsAndPen)
{
    auto* window = Window::Create<Window>();
    auto* line = new Line(window, QStringLiteral("MovLineSignature"));
    line->SetBorderWidth(2);
    line->SetPoints(30, 40, 130, 40);
    // The pen adds its width to both directions: 130 - 30 + 2 = 102 wide and 40 - 40 + 2 = 2 high.
    // A level line would otherwise have no height. X2 still answers the point that was set, not
    // the edge of the box.
    EXPECT_EQ(QRect(line->Left(), line->Top(), line->Width(), line->Height()), QRect(30, 40, 102, 2));
    EXPECT_EQ(line->X2(), 130);
}

TEST_F(ControlsTest, HTMLViewerLoadsLocalPagesAndTakesTheZoomScript)
{
    auto* window = Window::Create<Window>();
    auto* viewer = new HTMLViewer(window, QStringLiteral("Webviewer"));
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("manual.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Manual</p></body></html>");
    // Closing writes out what the file still buffers, so the viewer finds the whole page when it
    // loads it.
    page.close();
    EXPECT_TRUE(viewer->LoadURL(QUrl::fromLocalFile(page.fileName()).toString()));
    EXPECT_FALSE(viewer->LoadURL(QStringLiteral("http://example.com/")));
    viewer->ExecuteJavaScript(QStringLiteral("document.body.style.zoom=\"150%\""));
    EXPECT_EQ(viewer->ZoomPercent(), 150);
    // A script other than the zoom one changes nothing: the zoom stays at the 150 set before.
    viewer->ExecuteJavaScript(QStringLiteral("alert(1)"));
    EXPECT_EQ(viewer->ZoomPercent(), 150);
}

// A styled text area in a new window holding "bold plain", "bold" selected.
TextArea* StyledAreaWithFirstWordSelected()
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TextArea1"));
    area->SetStyled(true);
    area->SetText(QStringLiteral("bold plain"));
    area->SetSelStart(0);
    area->SetSelLength(4);
    return area;
}

// The area keeps its plain text from the changes the document reports: after
// every kind of change it reads as the document does, and TextChange comes
// once for each change of the text and never for formatting alone.
TEST_F(ControlsTest, TextAreaTextAndTextChangeFollowEveryKindOfChange)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->SetBounds(10, 10, 200, 100);
    area->SetStyled(true);
    int changes = 0;
    area->OnTextChange = [&] { ++changes; };
    window->Show();
    // Keys typed by the steps below depend on the focus, and a window that is not active may not
    // have it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    area->SetFocus();
    QTextDocument* document = Native::Document(*area);
    QWidget* keys = Native::Widget(*area);
    auto select = [&](int start, int length) {
        area->SetSelStart(start);
        area->SetSelLength(length);
    };
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in this order on one area, each starting from the text the last one left, so
    // moving or removing one shifts the positions the next ones use. For example, "first\nsecond"
    // is 5 + 1 + 6 = 12 long, which is why the second step puts the caret at 12.
    const std::vector<Step> steps{
        {"set by code", [&] { area->SetText(QStringLiteral("first\nsecond")); }},
        {"typed at the end", [&] { select(12, 0); QTest::keyClicks(keys, QStringLiteral(" line")); }},
        {"a paragraph typed", [&] { QTest::keyClick(keys, Qt::Key_Return); QTest::keyClicks(keys, "third"); }},
        {"a line break typed", [&] { QTest::keyClick(keys, Qt::Key_Return, Qt::ShiftModifier); }},
        {"backspace", [&] { QTest::keyClick(keys, Qt::Key_Backspace); QTest::keyClick(keys, Qt::Key_Backspace); }},
        {"delete at the start", [&] { select(0, 0); QTest::keyClick(keys, Qt::Key_Delete); }},
        {"bold, formatting only", [&] { select(0, 4); area->SetSelBold(true); }},
        {"a size, formatting only", [&] { select(2, 8); area->SetSelTextSize(20); }},
        {"alignment, formatting only", [&] { area->SetSelAlignment(TextArea::AlignCenter); }},
        {"same length typed over", [&] { select(0, 3); QTest::keyClicks(keys, "XYZ"); }},
        {"same text typed over", [&] { select(0, 1); QTest::keyClicks(keys, "X"); }},
        {"paragraphs pasted", [&] { select(3, 0); area->SetSelText(QStringLiteral("one\ntwo\n")); }},
        {"a fragment inserted", [&] {
             // This edit goes to the document directly and bypasses the area's own methods, so the
             // area can learn of it only from what the document reports.
             QTextCursor at(document);
             at.setPosition(5);
             at.insertFragment(QTextDocumentFragment::fromHtml("<p>html <b>para</b></p><p>graphs</p>"));
         }},
        {"removed across paragraphs", [&] { select(2, 9); area->SetSelText(QString()); }},
        {"undone", [&] { document->undo(); }},
        {"redone", [&] { document->redo(); }},
        {"appended", [&] { area->AppendText(QStringLiteral("\nend")); }},
        {"a no-break space read", [&] {
             // QTextDocument turns a no-break space into an ordinary one in its plain text. The
             // area's text has to do the same, or the two would differ after this step.
             area->SetRTFData("{\\rtf1 \\ansi {\\pard {\\fs24 no\\~break}\\par}{\\pard {\\fs24 two}\\par}}");
         }},
        {"plain text set", [&] { document->setPlainText(QStringLiteral("plain\ntext")); }},
        {"the same text set", [&] { area->SetText(QStringLiteral("plain\ntext")); }},
        {"emptied", [&] { area->SetText(QString()); }},
        {"typed into the empty area", [&] { QTest::keyClicks(keys, "again"); }},
    };
    QString before = document->toPlainText();
    for (const Step& step : steps) {
        const int changesBefore = changes;
        step.change();
        const QString now = document->toPlainText();
        EXPECT_EQ(area->Text(), now) << step.name;
        // Compares whether an event came with whether the text differs, so a step that leaves the
        // text as it was, such as typing X over X, must fire none. How many came is shown in the
        // message but not checked.
        EXPECT_EQ(changes > changesBefore, now != before) << step.name << ": " << changes - changesBefore;
        before = now;
    }
}

TEST_F(ControlsTest, TextAreaLimitTextCutsWhatAChangeAddsBeyondTheLimit)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TAComments"));
    area->SetBounds(10, 10, 200, 100);
    QStringList changes;
    area->OnTextChange = [&] { changes << area->Text(); };
    area->SetLimitText(5);
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    area->SetFocus();
    // The limit is 5, so "f" and "g" are refused. The handler logs the text at each event, which
    // shows that the area never passed through a state with six characters.
    QTest::keyClicks(Native::Widget(*area), QStringLiteral("abcdefg"));
    EXPECT_EQ(area->Text(), "abcde");
    EXPECT_EQ(changes.last(), "abcde");
    EXPECT_FALSE(changes.contains("abcdef")) << "no TextChange for text over the limit";

    // Typed in the middle: the characters typed go, not those after the caret.
    area->SetText(QStringLiteral("abd"));
    area->SetSelStart(2);
    area->SetSelLength(0);
    // "abd" leaves room for two more characters: "c" and "X" go in at the caret, "Y" and "Z" are
    // refused, and the "d" after the caret stays, which gives "abcXd".
    QTest::keyClicks(Native::Widget(*area), QStringLiteral("cXYZ"));
    EXPECT_EQ(area->Text(), "abcXd");

    // Text set by code is held to the limit too; text longer already is kept.
    area->SetText(QStringLiteral("123456789"));
    EXPECT_EQ(area->Text(), "12345");
    // A limit of 0 means none, which lets the nine characters in. Setting the limit of 5
    // afterwards does not cut them.
    area->SetLimitText(0);
    area->SetText(QStringLiteral("123456789"));
    area->SetLimitText(5);
    area->SetSelStart(9);
    // Eight characters are still over the limit of 5, but a deletion adds nothing and so nothing
    // else is cut. The "x" typed next would add to a text that is too long already, and is refused
    // whole.
    QTest::keyClick(Native::Widget(*area), Qt::Key_Backspace);
    EXPECT_EQ(area->Text(), "12345678") << "deleting from a longer text keeps the rest";
    QTest::keyClicks(Native::Widget(*area), QStringLiteral("x"));
    EXPECT_EQ(area->Text(), "12345678");
}

TEST_F(ControlsTest, StyledTextAreaKeepsRunsInItsDocument)
{
    TextArea* area = StyledAreaWithFirstWordSelected();
    area->SetSelBold(true);
    area->SetSelTextSize(18);
    EXPECT_EQ(area->SelText(), "bold");
    // The caret is in "plain" now, beyond the run that was formatted. With nothing selected,
    // SelBold answers for the place of the caret, so it must be false here and true again at 1,
    // inside "bold".
    area->SetSelStart(6);
    area->SetSelLength(0);
    EXPECT_FALSE(area->SelBold());
    area->SetSelStart(1);
    EXPECT_TRUE(area->SelBold());
    EXPECT_NEAR(area->SelTextSize(), 18, 0.01);
    // The formatting is kept beside the text in the document and leaves no marks in its plain
    // text.
    EXPECT_EQ(Native::Document(*area)->toPlainText(), "bold plain");
}

TEST_F(ControlsTest, AFormatSetOnTheSelectionIsUndoneByOneUndo)
{
    TextArea* area = StyledAreaWithFirstWordSelected();
    // Setting the text may have left undo steps of its own, so the count is compared with the one
    // before and not with a fixed number.
    const int before = Native::Document(*area)->availableUndoSteps();
    area->SetSelBold(true);
    EXPECT_EQ(Native::Document(*area)->availableUndoSteps(), before + 1);
    Native::Document(*area)->undo();
    area->SetSelStart(1);
    EXPECT_FALSE(area->SelBold());
}

} // namespace

namespace {

TEST_F(ControlsTest, DropsReachOnlyControlsThatAcceptTheirKindAndDragEnterTrueRejects)
{
    auto* window = Window::Create<Window>();
    auto* canvas = new Canvas(window, QStringLiteral("PicBxSignature"));
    canvas->SetBounds(0, 0, 100, 100);
    QStringList log;
    bool reject = false;
    // The answer of the handler is inverted from what one might expect: true refuses the drag and
    // false lets it in.
    canvas->OnDragEnter = [&](DragItem&, int) {
        log << QStringLiteral("enter");
        return reject;
    };
    canvas->OnDropObject = [&](DragItem& item, int) {
        log << QStringLiteral("drop %1 at %2,%3")
                   .arg(QString::fromUtf8(item.RawData(QStringLiteral("FTDx"))))
                   .arg(item.DropLeft)
                   .arg(item.DropTop);
    };
    DragItem dragged;
    dragged.SetRawData(QStringLiteral("FTDx"), "<root/>");
    // A Qt drag event keeps a plain pointer to its data, so this object must outlive all the
    // events sent below.
    const std::unique_ptr<QMimeData> data = dragged.ToMimeData();

    QDragEnterEvent ignored(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Native::Widget(*canvas), &ignored);
    EXPECT_TRUE(log.isEmpty()) << "the canvas accepts no such drop yet";

    // Until this call the canvas did not even fire OnDragEnter. Accepting the kind comes first,
    // and the handler is then asked about each drag of that kind.
    canvas->AcceptRawDataDrop(QStringLiteral("FTDx"));
    reject = true;
    QDragEnterEvent rejected(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Native::Widget(*canvas), &rejected);
    EXPECT_FALSE(rejected.isAccepted());

    reject = false;
    QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Native::Widget(*canvas), &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    // The drop position in the widget becomes DropLeft and DropTop of the item the handler gets.
    QDropEvent drop(QPointF(12, 34), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Native::Widget(*canvas), &drop);
    // The two entries for entering come from the rejected drag and the accepted one. The first
    // drag, sent before the kind was accepted, has left no trace.
    EXPECT_EQ(log, (QStringList{"enter", "enter", "drop <root/> at 12,34"}));
}

TEST_F(ControlsTest, DragExitReceivesTheItemThatEntered)
{
    auto* window = Window::Create<Window>();
    auto* canvas = new Canvas(window, QStringLiteral("ft1"));
    canvas->SetBounds(0, 0, 100, 100);
    QStringList log;
    canvas->OnDragExit = [&](DragItem& item, int) {
        log << QStringLiteral("exit ") + QString::fromUtf8(item.RawData(QStringLiteral("FTDx")));
    };
    DragItem dragged;
    dragged.SetRawData(QStringLiteral("FTDx"), "<root/>");
    const std::unique_ptr<QMimeData> data = dragged.ToMimeData();
    const auto enterAndLeave = [&] {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Native::Widget(*canvas), &enter);
        // Qt's leave event carries no data, so the item passed to OnDragExit has to be remembered
        // from the enter event. The handler reads its raw data to prove that it is the same.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(Native::Widget(*canvas), &leave);
    };
    // The same pair of events is sent twice, before and after the kind is accepted, so that
    // acceptance is all that differs between no exit and one.
    enterAndLeave();
    EXPECT_TRUE(log.isEmpty()) << "a drag the control does not take does not leave it";
    canvas->AcceptRawDataDrop(QStringLiteral("FTDx"));
    enterAndLeave();
    EXPECT_EQ(log, QStringList{"exit <root/>"});
}

TEST_F(ControlsTest, MouseXAndYAreRelativeToTheControlAndHandlesDiffer)
{
    auto* window = Window::Create<Window>();
    auto* canvas = new Canvas(window, QStringLiteral("ft1"));
    canvas->SetBounds(30, 40, 100, 100);
    auto* other = new Canvas(window, QStringLiteral("ft2"));
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*window)));
    auto pointer = std::make_shared<ScriptedInputState>();
    // The scripted pointer is given in screen coordinates, as a real one would be. The control has
    // to take off its own place and the window's to get back to 7 and 9.
    pointer->mouse = Native::Widget(*canvas)->mapToGlobal(QPoint(7, 9));
    InputState::Install(pointer);
    EXPECT_EQ(canvas->MouseX(), 7);
    EXPECT_EQ(canvas->MouseY(), 9);
    // The installed input state is shared beyond this test, so the scripted one is taken out again
    // before it can affect another.
    InputState::Install(nullptr);
    EXPECT_NE(canvas->Handle(), other->Handle());
    // A handle differs between controls but stays the same when one control is asked twice.
    EXPECT_EQ(canvas->Handle(), canvas->Handle());
}

} // namespace

namespace {

TEST_F(ControlsTest, ComboBoxTellsRowChoicesFromTextChanges)
{
    auto* window = Window::Create<Window>();
    auto* size = new ComboBox(window, QStringLiteral("cmbFontSize"));
    size->AddRows({QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")});
    QStringList log;
    size->OnChange = [&] { log << QStringLiteral("change %1").arg(size->ListIndex()); };
    size->OnTextChanged = [&] { log << QStringLiteral("text ") + size->Text(); };
    size->SetListIndex(1);
    // The chosen row already put "8" into the box, so this sets the text as it stands and logs
    // nothing. The "11" after it matches no row and fires the text event alone.
    size->SetText(QStringLiteral("8"));
    size->SetText(QStringLiteral("11"));
    EXPECT_EQ(log, (QStringList{"text 8", "change 1", "text 11"})) << "choosing a row changes the text too";
    EXPECT_EQ(size->ListCount(), 3) << "typed text adds no row";

    bool tabConsumed = false;
    // A Tab reaches the handler as the character 9. Returning true consumes the key, which keeps
    // Qt from moving the focus to the next control.
    size->OnKeyDown = [&](const QString& key) {
        tabConsumed = key == QString(QChar(9));
        return tabConsumed;
    };
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    size->SetFocus();
    // The keys go to whichever widget has the focus inside the combo box, which need not be the
    // box's own widget.
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(tabConsumed);
    EXPECT_EQ(QApplication::focusWidget(), editor) << "a consumed Tab stays in the box";
}

} // namespace

namespace {

TEST_F(ControlsTest, RowEditsKeepTheChosenRow)
{
    auto* window = Window::Create<Window>();
    auto* popup = new PopupMenu(window, QStringLiteral("PopPosition"));
    popup->AddRows({QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")});
    EXPECT_EQ(popup->ListIndex(), -1) << "added rows are not chosen";
    popup->SetListIndex(1);
    // The row goes in above the chosen one, so the index moves from 1 to 2 to keep "Middle"
    // chosen. Keeping the index at 1 would have switched the choice to "Top".
    popup->InsertRow(0, QStringLiteral("All three"));
    EXPECT_EQ(popup->ListIndex(), 2);
    EXPECT_EQ(popup->Text(), "Middle");
    popup->SetRowTag(2, 42);
    EXPECT_EQ(popup->RowTag(2).toInt(), 42);
    popup->DeleteAllRows();
    EXPECT_EQ(popup->ListCount(), 0);
    // With no rows left there is nothing to choose, and the index returns to -1, the value it had
    // before a row was chosen.
    EXPECT_EQ(popup->ListIndex(), -1);
}

TEST_F(ControlsTest, ScrollBarsStandUprightWhenTallerThanWide)
{
    auto* window = Window::Create<Window>();
    auto* bar = new ScrollBar(window, QStringLiteral("vScrollbar"));
    const auto orientation = [bar] { return static_cast<QScrollBar*>(Native::Widget(*bar))->orientation(); };
    EXPECT_EQ(orientation(), Qt::Vertical) << "a new bar";
    bar->SetBounds(0, 0, 200, 15);
    EXPECT_EQ(orientation(), Qt::Horizontal);
    // The bar is 15 by 15 now. Neither side is longer, so the orientation it had stays; the same
    // holds for 0 by 0 below, and the upright box after that turns it.
    bar->SetWidth(15);
    EXPECT_EQ(orientation(), Qt::Horizontal) << "a square bar keeps its orientation";
    bar->SetBounds(0, 0, 0, 0);
    EXPECT_EQ(orientation(), Qt::Horizontal) << "so does a bar of no size";
    bar->SetBounds(0, 0, 15, 200);
    EXPECT_EQ(orientation(), Qt::Vertical);
    bar->SetMaximum(10);
    // The maximum is 10, so 50 is cut to 10 rather than refused.
    bar->SetValue(50);
    EXPECT_EQ(bar->Value(), 10) << "the value stays within its range";
}

TEST_F(ControlsTest, LiveScrollReportsTheThumbWhileItIsDragged)
{
    auto* window = Window::Create<Window>();
    auto* bar = new ScrollBar(window, QStringLiteral("vScroll"));
    bar->SetBounds(10, 10, 16, 300);
    bar->SetMaximum(1000);
    bar->SetPageStep(100);
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*window)));
    auto* widget = static_cast<QScrollBar*>(Native::Widget(*bar));
    // The style needs the bar's range, position and steps to tell where the thumb is, so the
    // option is filled with the widget's own values. A press anywhere else on the bar would page
    // or jump instead of starting a drag.
    QStyleOptionSlider option;
    option.initFrom(widget);
    option.orientation = Qt::Vertical;
    option.minimum = widget->minimum();
    option.maximum = widget->maximum();
    option.sliderPosition = widget->sliderPosition();
    option.sliderValue = widget->value();
    option.singleStep = widget->singleStep();
    option.pageStep = widget->pageStep();
    const QPoint thumb =
        widget->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, widget).center();

    for (bool live : {false, true}) {
        SCOPED_TRACE(live);
        // Brings the thumb back to where its place was measured, since the first round has dragged
        // it away. No handler is set at this point, so the reset is not logged.
        bar->SetValue(0);
        bar->SetLiveScroll(live);
        EXPECT_EQ(bar->LiveScroll(), live);
        QList<int> values;
        bar->OnValueChanged = [&] { values << bar->Value(); };
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, thumb);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(widget, thumb + QPoint(0, 20 * step));
        // Four moves of 20 pixels each give four values when the scrolling is live, and none
        // before the release when it is not.
        EXPECT_EQ(values.size(), live ? 4 : 0) << "while the thumb moves";
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, thumb + QPoint(0, 80));
        // Taking the last value of an empty list is not allowed, so an empty one has to end the
        // test here.
        ASSERT_FALSE(values.isEmpty());
        EXPECT_GT(values.last(), 0);
        EXPECT_EQ(bar->Value(), values.last());
        // The handler refers to the list of this round, which ends with the loop body. Left in
        // place, it would write to a dead list when the next round sets the value to 0.
        bar->OnValueChanged = nullptr;
    }
}

// What a control holds is counted at each change, whoever makes it (code,
// the keyboard, a container placed), and a value set again as it stands
// is no change: a reader of the count sees every change, and none while
// nothing changes.
TEST_F(ControlsTest, EveryChangeOfWhatAControlHoldsIsCountedAndTheSameValueAgainIsNot)
{
    auto* window = Window::Create<Window>();
    auto* label = new Label(window, QStringLiteral("LblFor"));
    label->SetBounds(10, 20, 60, 16);
    auto* field = new TextField(window, QStringLiteral("TfPayee"));
    field->SetBounds(10, 40, 100, 20);
    auto* area = new TextArea(window, QStringLiteral("TextArea1"));
    area->SetBounds(10, 70, 100, 60);
    // A container is made without a window and gets its window and its box from EmbedWithin,
    // unlike the controls above, which get their window when they are made.
    auto* block = new ContainerControl();
    block->EmbedWithin(window, 120, 20, 80, 40);
    window->Show();
    // The two flags start different on purpose: flag is set to true by the cases, then other is
    // turned false and assigned to it, so that the assignment really changes the value.
    CountedFlag flag;
    CountedFlag other(true);
    // The cases run in order on the same controls. One marked "as it stands" repeats the value an
    // earlier case set, so it counts as no change only while that earlier case comes before it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool counted;
    } cases[] = {
        {"Left", [&] { label->SetLeft(11); }, true},
        {"Left as it stands", [&] { label->SetLeft(11); }, false},
        {"Top", [&] { label->SetTop(21); }, true},
        {"Width", [&] { label->SetWidth(61); }, true},
        {"Height", [&] { label->SetHeight(17); }, true},
        {"Bounds", [&] { label->SetBounds(12, 22, 62, 18); }, true},
        {"Bounds as they stand", [&] { label->SetBounds(12, 22, 62, 18); }, false},
        {"a container's Left", [&] { block->SetLeft(130); }, true},
        {"a container's Top", [&] { block->SetTop(30); }, true},
        {"a container's size", [&] { block->SetWidth(90); }, true},
        {"a container's Left as it stands", [&] { block->SetLeft(130); }, false},
        {"TextFont", [&] { label->SetTextFont(QStringLiteral("DejaVu Serif")); }, true},
        {"TextFont as it stands", [&] { label->SetTextFont(QStringLiteral("DejaVu Serif")); }, false},
        {"TextSize", [&] { label->SetTextSize(20); }, true},
        {"Bold", [&] { label->SetBold(true); }, true},
        {"Italic", [&] { label->SetItalic(true); }, true},
        {"Underline", [&] { label->SetUnderline(true); }, true},
        {"a field's text by code", [&] { field->SetText(QStringLiteral("Oak")); }, true},
        {"a field's text typed", [&] { QTest::keyClicks(Native::Widget(*field), QStringLiteral("s")); }, true},
        {"an area's text", [&] { area->SetText(QStringLiteral("Oak Bank")); }, true},
        {"an area's text made bold", [&] {
             // Bold is merged in through the document's own cursor, past the area's methods. It
             // counts as a change here, although formatting alone fires no TextChange.
             QTextCursor cursor(Native::Document(*area));
             cursor.select(QTextCursor::Document);
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             cursor.mergeCharFormat(bold);
         }, true},
        {"a control added", [&] { new Label(window, QStringLiteral("LblTo")); }, true},
        {"an index", [&] { label->SetIndex(3); }, true},
        {"an index as it stands", [&] { label->SetIndex(3); }, false},
        {"a control taken", [&] { window->RemoveControl(window->Control(window->ControlCount() - 1)); }, true},
        {"a flag", [&] { flag = true; }, true},
        {"a flag as it stands", [&] { flag = true; }, false},
        {"a flag from another", [&] { other = false; flag = other; }, true},
    };
    for (const auto& c : cases) {
        const quint64 before = ControlChanges::Count();
        c.make();
        // Checks only whether the count moved, not by how much, so one change may be counted more
        // than once.
        EXPECT_EQ(ControlChanges::Count() != before, c.counted) << c.change;
    }
}

} // namespace
