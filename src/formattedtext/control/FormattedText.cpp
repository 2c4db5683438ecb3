// The control as a whole: its defaults, its open and close sequences, its
// default text attributes and the queries it answers about itself.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTAutoCompleteWindow.h"
#include "formattedtext/control/FTInsertionPointTimer.h"
#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/control/FTCompositionTimer.h"
#include "formattedtext/control/FTUpdateTimer.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Picture.h"

FormattedText::FormattedText(::Window* host, const QString& name, int index) : TextInputCanvas(host, name, index)
{
    // The control's defaults where they differ from a headless host's.
    AllowPictures = false;
    BackgroundColor = Color::RGB(0xA0, 0xAD, 0xCD);
    registerEditMenuHandlers();
    // Names this control in the drags it starts.
    static int controls = 0;
    // Counting starts at 1, so the member's initial 0 is no control's identity.
    dragIdentity = ++controls;
}

FormattedText::~FormattedText()
{
    hideAutoComplete();
    // Event_Close leaves doc nil, so this disposes only of a document whose control is destroyed
    // without having been closed.
    if (doc) {
        doc->releaseThreads();
        doc->dispose();
    }
}

void FormattedText::Event_Open()
{
    setInhibitUpdates(true);
    tripleClickTime = 2 * FTUtilities::getDoubleClickTime();
    // Scrollbar values that change while the control is set up are not scrolls.
    inhibitScroll = true;
    adjustDisplayPicture();
    if (OnNewDocument)
        doc = OnNewDocument();
    // Reached with no handler set and also when the handler answers nil, so from here on doc is
    // there for the offsets and the undo manager.
    if (!doc)
        doc = std::make_shared<FTDocument>(this, BackgroundColor);
    anchorLeft = doc->newInsertionOffset(0, 0);
    anchorRight = doc->newInsertionOffset(0, 0);
    anchorOffset = doc->newInsertionOffset(0, 0);
    lastEndPosition = doc->newInsertionOffset(0, 0);
    undo = std::make_unique<FTUndoManager>(this, UndoLimit);
    openScrollbars();
    checkDisplayMode();
    adjustScrollbars();
    adjustScrollbarParameters();
    setUpAcceptDrops();
    // A document the host supplied is emptied too.
    doc->deleteAll();
    draw();
    inhibitScroll = false;
    doc->addDefaultTabStops(1, DefaultTabStop);
    setInhibitUpdates(false);
    // On a first open the three timers are still nil up to here, so the draw and scrollbar set-up
    // above run without them.
    insertionPointTimer = std::make_unique<FTInsertionPointTimer>(this);
    updateTimer = std::make_unique<FTUpdateTimer>(this);
    compositionTimer = std::make_unique<FTCompositionTimer>(this);
    blinkCaret(false);
    // Whatever the set-up recorded is dropped, so the user's first undo cannot step back into it.
    undo->clear();
    undo->startNewInsertion();
    // Set before raiseOpen, so the host's Open handler finds the control initialized and its
    // document composed.
    initialized = true;
    doc->markAllParagraphsDirty();
    doc->compose();
    doc->resetInsertionCaret();
    raiseOpen();
    resize();
}

void FormattedText::raiseOpen()
{
    if (OnOpen)
        OnOpen();
}

void FormattedText::Event_Close()
{
    if (!doc)
        return;
    doc->releaseThreads();
    // The host can still read the document here.
    if (OnClose)
        OnClose();
    // The timers go before the document is disposed of, so none of them can fire on a document
    // already torn down.
    insertionPointTimer.reset();
    updateTimer.reset();
    compositionTimer.reset();
    hideAutoComplete();
    doc->dispose();
    undo->dispose();
    // A nil doc makes a second close return at the top, and lets queries such as getWordCount
    // answer without a document.
    doc.reset();
    undo.reset();
    picDisplay.reset();
    styleBinding.reset();
    setVisibleCursorState(true);
}

void FormattedText::SetDefaultFont(const QString& value)
{
    DefaultFont = checkFontName(value);
}

void FormattedText::SetDefaultFontSize(int value)
{
    DefaultFontSize = value <= 0 ? 12 : value;
}

void FormattedText::SetDefaultTabStop(double value)
{
    DefaultTabStop = value > 0 ? value : 0.5;
    // Before the control opens there is no document: the value is only stored, and Event_Open adds
    // the tab stops from it.
    if (doc)
        doc->addDefaultTabStops(1, DefaultTabStop);
}

int FormattedText::getWordCount() const
{
    return doc ? doc->getWordCount() : 0;
}

QString FormattedText::getOptimizationData() const
{
    // Totals are divided by a million for display: a count of 3 with a total of 1500000 gives a
    // total time of 1.5 and an average of 0.5. The total is a double, so the average keeps its
    // fraction.
    auto line = [](const QString& label, int count, double total) {
        const QString pattern = QStringLiteral("0.000000000");
        return label + QString::number(count) + QStringLiteral(" Total time = ") + Format(total / 1000000, pattern)
            + QStringLiteral(" Average Time = ") + Format(total / count / 1000000, pattern) + EndOfLine();
    };
    return line(QStringLiteral("Key strokes = "), keyStrokesTotal, keyTimeTotal)
        + line(QStringLiteral("Updates = "), updateCallsTotal, updateTimeTotal);
}

std::shared_ptr<FTDocument> FormattedText::clone(FormattedText& target) const
{
    // Answers nil before the control opens and after it closes, so callers must check the result.
    return doc ? doc->clone(&target) : nullptr;
}
