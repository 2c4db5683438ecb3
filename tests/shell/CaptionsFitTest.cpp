// Every window of the program, in English and in French, at the fonts the
// program draws with: no label, button, check box or radio button shows a
// text wider (or, wrapped, taller) than its control, so that nothing is cut.
#include "framework/Native.h"
#include "FaceTestSupport.h"

#include "app/Translations.h"
#include "checkface/MICRLineBox.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/ui/ContainerControl.h"
#include "print/WinBlankChecks.h"
#include "print/WindowPrintQueue.h"
#include "register/DatePicker.h"
#include "windows/Manual.h"
#include "letter/WindowMargins.h"
#include "windows/WindowPreferences.h"
#include "mainwindow/WinAddRemoveAccounts.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// What of a control's text does not show, measured on the widget as drawn;
// empty when all of it shows.
QString Cut(QWidget* widget)
{
    // Every limit below comes from the widget's present size, so its window must be open and laid
    // out before the call. The test opens each window before it walks it.
    const QSize box = widget->size();
    // A text with line breaks is as wide as its widest line: of "To" and "Pay to the order of" the
    // second alone decides. Measuring the whole string at once would add the lines up.
    const auto widest = [](const QString& text, const QFontMetricsF& metrics) {
        double width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return {};
        const QFontMetricsF metrics(label->font());
        // Wrapping breaks a text between words, so a single word wider than the box is cut even
        // where the height would do. That is why the words are measured before the height.
        if (label->wordWrap()) {
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > box.width())
                    return QStringLiteral("the word \"%1\" is wider than %2").arg(word).arg(box.width());
            if (label->heightForWidth(box.width()) > box.height())
                return QStringLiteral("wrapped, %1 high in %2").arg(label->heightForWidth(box.width())).arg(box.height());
            return {};
        }
        if (widest(text, metrics) > box.width())
            return QStringLiteral("%1 wide in %2").arg(widest(text, metrics)).arg(box.width());
        // Each line break adds one line spacing, and the last line adds the font's height. With
        // two breaks, a spacing of 15 and a height of 14 the text needs 44; a box 43 high still
        // passes by the one pixel of tolerance, one 42 high does not.
        if (text.count(QLatin1Char('\n')) * metrics.lineSpacing() + metrics.height() > box.height() + 1)
            return QStringLiteral("its lines are taller than %1").arg(box.height());
        return {};
    }
    // The size hint of these two counts the indicator and its gap as well as the text, which the
    // font metrics alone would miss. The width must fit exactly, the height may fall short by two
    // pixels.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        const QSize wanted = widget->sizeHint();
        if (wanted.width() > box.width() || wanted.height() > box.height() + 2)
            return QStringLiteral("wants %1 x %2 in %3 x %4")
                .arg(wanted.width()).arg(wanted.height()).arg(box.width()).arg(box.height());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The frame and the padding take part of a push button, so the text is held against the
        // contents rectangle the style gives for this button, not against the whole widget.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetricsF metrics(button->font());
        if (widest(button->text(), metrics) > room.width())
            return QStringLiteral("%1 wide in %2").arg(widest(button->text(), metrics)).arg(room.width());
        return {};
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (QFontMetricsF(group->font()).horizontalAdvance(group->title()) > box.width())
            return QStringLiteral("its title is wider than %1").arg(box.width());
    }
    return {};
}

// The texts cut in a window and in the containers it holds.
void CollectCuts(Window& window, const QString& where, QStringList& cuts, int& texts)
{
    for (int i = 0; i < window.ControlCount(); ++i) {
        // An embedded window has no text of its own to measure. Its container, if it has one, is
        // walked in its place, and the path grows by the host's name so that a report tells which
        // face or editor holds the cut.
        if (auto* host = dynamic_cast<EmbeddedWindowControl*>(window.Control(i))) {
            if (host->Container())
                CollectCuts(*host->Container(), where + QLatin1Char('/') + host->Name(), cuts, texts);
            continue;
        }
        auto* control = dynamic_cast<RectControl*>(window.Control(i));
        if (!control)
            continue;
        // Counts each control that reaches the measurement, with or without a text. The total
        // shows how far the walk came.
        ++texts;
        const QString cut = Cut(Native::Widget(*control));
        if (!cut.isEmpty())
            cuts << where + QLatin1Char('/') + control->Name() + QStringLiteral(": ") + cut;
    }
}

// The parameter is a language code. The language is set before the test body builds a window, so
// that captions are made in that language.
class CaptionsFit : public FaceTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        Translations::SetLanguage(QString::fromLatin1(GetParam()));
    }
    void TearDown() override
    {
        // The language is set through a static function and would outlast this test, so it is put
        // back before the next one starts.
        Translations::SetLanguage(QString());
        FaceTest::TearDown();
    }
};

TEST_P(CaptionsFit, NoWindowCutsAText)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    main->MICRLineBox1->ShowEditor();
    main->CCPersonalCheck->MICRLineBox1->ShowEditor();
    // One tab-separated record, with a seven-digit amount, is queued before the print queue's
    // window is asked for, so that the window has a check to show.
    ModuleGlobals::PrintQueue << QueueRecord::FromLine("123456789\t987654\t1001\t12/18/2026\tOak Hall\t1,234,567.89\tRent");

    float margins[4] = {0.5f, 0, 0.5f, 0};
    std::vector<Window*> windows{main,
                                 WindowPreferences::Instance(),
                                 Window::Create<WindowMargins>(margins[0], margins[1], margins[2], margins[3]),
                                 Manual::Instance(),
                                 Window::Create<WinBlankChecks>(),
                                 WindowPrintQueue::Instance(),
                                 Records::Instance(),
                                 Window::Create<WinAddRemoveAccounts>(),
                                 Window::Create<WinMovableLabelFontPicker>(),
                                 Window::Create<DatePicker>()};
    QStringList cuts;
    int controls = 0;
    for (Window* window : windows) {
        window->EnsureOpen();
        CollectCuts(*window, window->typeName(), cuts, controls);
    }
    // A walk that found no controls would report no cuts either, so this lower bound keeps the
    // next expectation from passing on nothing.
    EXPECT_GT(controls, 200) << "the walk reaches into the faces, their editors and the letter's bar";
    // The cuts are gathered over all the windows and shown together, one to a line, so that one
    // run lists them all.
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsFit, ::testing::Values("en", "fr"));

} // namespace
