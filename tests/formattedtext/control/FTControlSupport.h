#pragma once
// A window hosting a formatted-text control with its two scrollbars, as the
// letter editor hosts it, and helpers that look at what the control shows.
// Layout uses the fixed-pitch measurer (a 12-point character is 6 units
// wide, ascent 12, height 15) so that positions are exact.
#include "framework/Native.h"
#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/control/FormattedText.h"
#include "formattedtext/model/FTFixedPitchMeasurer.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/app/TestApplication.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The control with its protected operations open to the tests.
class FTProbe : public FormattedText
{
public:
    using FormattedText::FormattedText;
    using FormattedText::constrainToDisplay;
    using FormattedText::findAnchorPosition;
    using FormattedText::findInsertionReferences;
    using FormattedText::setHandleCursor;
    using FormattedText::setMousePointer;
    using FormattedText::setVisibleCursorState;
    using FormattedText::setSelectStyleBinding;
    bool pointerShown() const { return cursorVisible; }
};

// The window of the tests: the control 10, 10 with its scrollbars inside
// its right and bottom edges; the host's handlers log what they see.
template <class ControlType>
class FTHostWindowOf : public Window
{
public:
    explicit FTHostWindowOf(bool withScrollbars = true, int width = 600, int height = 400)
    {
        SetWidth(width + 40);
        SetHeight(height + 40);
        if (withScrollbars) {
            hScroll = new FTScrollbar(this, QStringLiteral("hScroll"));
            hScroll->SetBounds(10, 10 + height - 15, width - 15, 15);
            vScroll = new FTScrollbar(this, QStringLiteral("vScroll"));
            vScroll->SetBounds(10 + width - 15, 10, 15, height - 15);
            for (FTScrollbar* bar : {hScroll, vScroll}) {
                bar->SetMinimum(0);
                bar->SetLineStep(1);
            }
        }
        ft = new ControlType(this, QStringLiteral("ft1"));
        ft->SetBounds(10, 10, width, height);
        ft->OnGetHorizontalScrollbar = [this] {
            log << QStringLiteral("GetHorizontalScrollbar");
            return hScroll;
        };
        ft->OnGetVerticalScrollbar = [this] {
            log << QStringLiteral("GetVerticalScrollbar");
            return vScroll;
        };
        ft->OnOpen = [this] { log << QStringLiteral("Open"); };
        ft->OnTextChanged = [this] { ++textChanges; };
        ft->OnScrollChanged = [this](int v, int h) { scrolls.push_back({v, h}); };
    }

    ControlType* ft = nullptr;
    FTScrollbar* hScroll = nullptr;
    FTScrollbar* vScroll = nullptr;
    QStringList log;
    int textChanges = 0;
    std::vector<std::pair<int, int>> scrolls;
};

using FTHostWindow = FTHostWindowOf<FormattedText>;
using FTProbeWindow = FTHostWindowOf<FTProbe>;

class FTControlTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        FTUtilities::setMeasurer(std::make_shared<FTFixedPitchMeasurer>());
    }
    void TearDown() override
    {
        ApplicationTest::TearDown();
        FTUtilities::setMeasurer(nullptr);
    }

    // Opens a host window; `configure` sets design values before the open.
    template <class W = FTHostWindow>
    W* open(const std::function<void(W&)>& configure = {}, bool withScrollbars = true, int width = 600,
            int height = 400)
    {
        auto* window = new W(withScrollbars, width, height);
        if (configure)
            configure(*window);
        window->EnsureOpen();
        return window;
    }

    // One paragraph per line of text, composed and drawn.
    static void setLines(FormattedText& ft, int lines, const QString& line = QStringLiteral("line of text"))
    {
        QStringList all;
        for (int i = 0; i < lines; ++i)
            all << line;
        ft.setText(all.join(QLatin1Char('\r')));
        ft.finishComposition();
    }

    static Color displayPixel(FormattedText& ft, int x, int y)
    {
        return ft.getDisplayPicture()->RGBSurface().Pixel(x, y);
    }

    // Saves the control as it shows on screen when QM_SHOT_DIR names a
    // folder (for looking at it); tests never depend on it.
    static void shot(FormattedText& ft, const QString& name)
    {
        const QByteArray dir = qgetenv("QM_SHOT_DIR");
        if (dir.isEmpty())
            return;
        Native::Widget(ft)->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    }
};
