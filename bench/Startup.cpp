// The program's start as the user waits for it: the application object,
// the preferences file, the register and the main window with its check
// face filled, from App::Event_Open until the event loop is idle; then the
// windows close. Also one character typed into the amount of a check
// shown from the register: the amount in words and the register cell
// follow it. And the start with a text block's content file of tens of
// thousands of short paragraphs of varied text, beside the fill alone of
// the QTextEdit the text block is: the same RTF through the same
// styled-text bridge. And the start with a register of 20,000
// rows and a letter of some 200 pages (and with that register and no
// letter), until the check face is first painted, beside a plain QTextEdit
// program given the same letter as HTML until it is first painted.
#include "BenchMain.h"
#include "FTLetter.h"
#include "FreshWidths.h"
#include "LongLetterStart.h"
#include "ProgramData.h"
#include "RatioReporter.h"
#include "VariedLetter.h"
#include "shell/App.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingTextField.h"
#include "checkface/TextBox.h"
#include "framework/ui/TextArea.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/app/Dialogs.h"
#include "framework/io/TextFile.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/Window.h"
#include "framework/Native.h"
#include "register/CheckRegister.h"
#include "register/RegisterModule.h"
#include "support/app/ScriptedDialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Three accounts, the current one with its texts on the check.
void WriteAccounts()
{
    Dictionary prefs;
    KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), prefs);
    prefs.Value(QStringLiteral("Accounts"), QStringLiteral("Savings\tBusiness"));
    KeyValueFile::Write(ModuleGlobals::PreferencesFile(), prefs);
    const FolderItem folder = ModuleGlobals::DataFolder();
    const QString bank = QStringLiteral("{\\rtf1\\ansi {\\b First Bank of Quillmark}\\par 12 Harbour Street}");
    for (const char* block : {"TextBox1", "TextBox2", "TextBox3", "TfBxBankNo"})
        TextFile::WriteAll(folder.Child(QStringLiteral("Default.%1.dat").arg(QLatin1String(block))), bank,
                           TextEncoding::MacRoman);
    TextFile::WriteAll(folder.Child(QStringLiteral("Default.MICRLIneBox.dat")),
                       QStringLiteral("111000025\t123456789012\n"), TextEncoding::MacRoman);
}

// The first text block's content: `paragraphs` short paragraphs, in the
// form the program writes a text block's content file in.
QByteArray TextBlockContent(int paragraphs)
{
    QTextDocument document;
    StyledText styled(&document);
    styled.SetRTFData(QString::fromLatin1(VariedLetter::ShortParagraphs(paragraphs)));
    return styled.RTFData().toLatin1();
}

void StartProgram(benchmark::State& state)
{
    ProgramData::Write(int(state.range(0)));
    if (state.range(1))
        WriteAccounts();
    const FolderItem block = ModuleGlobals::DataFolder().Child(QStringLiteral("Default.TextBox1.dat"));
    if (state.range(2))
        TextFile::WriteAll(block, QString::fromLatin1(TextBlockContent(int(state.range(2)))), TextEncoding::UTF8);
    DialogService::Install(std::make_shared<ScriptedDialogs>());
    for (auto _ : state) {
        App app;
        const WindowLayoutEditor* main = ProgramData::Start(app);
        state.PauseTiming();
        if (!main || main->TfDate->Text().isEmpty() || main->TfCheckNo->Text().isEmpty())
            state.SkipWithError("the check face was not filled");
        else if (main->TextBox1->TextArea1->Text().count(QLatin1Char('\n')) + 1 < state.range(2))
            state.SkipWithError("the text block did not take its content");
        ProgramData::EndProgram(app);
        state.ResumeTiming();
    }
    if (state.range(2))
        block.Delete();
    DialogService::Install(nullptr);
}

// The peer: the text block's QTextEdit filled as the text block fills it
// (the styled-text bridge). Never shown, it lays nothing out: the fill
// alone.
void QTextEditTakesTheParagraphs(benchmark::State& state)
{
    const QString content = QString::fromLatin1(TextBlockContent(int(state.range(0))));
    for (auto _ : state) {
        auto edit = std::make_unique<QTextEdit>();
        StyledText(edit->document()).SetRTFData(content);
        benchmark::DoNotOptimize(edit->document()->documentLayout()->documentSize());
        // Gone untimed, as the program's windows close untimed.
        state.PauseTiming();
        state.counters["paragraphs"] = edit->document()->blockCount();
        edit.reset();
        state.ResumeTiming();
    }
}

// Counts the paint events that reach the widgets of one window.
class PaintWatch : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            painted = true;
        return false;
    }
    // Runs the event loop until the window has been painted: the whole
    // window is painted in one pass of the loop.
    void Until(QWidget* shown)
    {
        window = shown;
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    QWidget* window = nullptr;
    bool painted = false;
};

// The program starts, with its register and its letter (or none), until
// the check face is on the screen.
void StartWithALongRegister(benchmark::State& state)
{
    ProgramData::Write(20000);
    const bool withLetter = state.range(0) != 0;
    const FolderItem letter = withLetter ? LongLetterStart::WriteLetter() : FolderItem();
    DialogService::Install(std::make_shared<ScriptedDialogs>());
    for (auto _ : state) {
        // A start meets the letter's words for the first time.
        forgetWordWidths(state, true);
        PaintWatch watch;
        App app;
        app.Register();
        app.Event_Open();
        WindowLayoutEditor* main = WindowLayoutEditor::Peek();
        if (!main) {
            state.SkipWithError("no main window");
            break;
        }
        watch.Until(Native::ContentWidget(*main)->window());
        state.PauseTiming();
        if (CheckRegister::Current().RowCount() != 20000)
            state.SkipWithError("the register was not loaded");
        ProgramData::EndProgram(app);
        state.ResumeTiming();
    }
    if (withLetter)
        letter.Delete();
    DialogService::Install(nullptr);
}

// The peer: a plain Qt program showing the same letter, lines as wide as
// the letter's, until it is first painted. Qt reads no RTF: it is given the
// letter as the HTML Qt writes of it (made before, untimed) by setHtml,
// Qt's own reader.
void QTextEditShowsTheLongLetter(benchmark::State& state)
{
    QString html;
    {
        const FolderItem letter = LongLetterStart::WriteLetter();
        html = LongLetterStart::Html(letter);
        letter.Delete();
    }
    for (auto _ : state) {
        PaintWatch watch;
        QTextEdit edit;
        edit.resize(1000, 900);
        edit.setLineWrapMode(QTextEdit::FixedPixelWidth);
        edit.setLineWrapColumnOrWidth(int(FTLetter::TextWidth));
        edit.setHtml(html);
        edit.show();
        watch.Until(&edit);
        state.PauseTiming();
        state.counters["paragraphs"] = edit.document()->blockCount();
        edit.close();
        state.ResumeTiming();
    }
}

void TypeIntoTheAmount(benchmark::State& state)
{
    ProgramData::Write(1000);
    DialogService::Install(std::make_shared<ScriptedDialogs>());
    {
        App app;
        WindowLayoutEditor* main = ProgramData::Start(app);
        const ListboxModel& table = CheckRegister::Current().Rows();
        ModuleGlobals::CurrentCheckRow = 500;
        main->Workflow().DisplayCheck();
        QString amount = QStringLiteral("1234.5");
        int typed = 0;
        for (auto _ : state) {
            // One more digit, or one less, as the user types and corrects.
            amount = typed++ % 2 ? amount.left(amount.size() - 1) : amount + QLatin1Char('6');
            main->TfAmount->SetText(amount);
            benchmark::DoNotOptimize(main->LblLetterAmount->Text());
        }
        if (table.Cell(500, 5) != QStringLiteral("-") + amount)
            state.SkipWithError("the register cell did not follow");
        ProgramData::EndProgram(app);
    }
    DialogService::Install(nullptr);
}

} // namespace

// Rows of the register, whether three accounts and the texts on the
// check are there, and the paragraphs of the first text block's content.
BENCHMARK(StartProgram)
    ->Args({5000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 40000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(QTextEditTakesTheParagraphs)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TypeIntoTheAmount)->Unit(benchmark::kMicrosecond);
// With the 200-page letter kept, and with no letter.
BENCHMARK(StartWithALongRegister)->ArgName("letter")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(QTextEditShowsTheLongLetter)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    RatioReporter reporter({
        {"start with a 40,000-paragraph text block, beside its fill", "StartProgram/1000/0/40000/real_time",
         "QTextEditTakesTheParagraphs/40000/iterations:3/real_time", 1.2, "", "the fill alone"},
        {"start, 20,000 rows and a 200-page letter, to first paint", "StartWithALongRegister/letter:1/iterations:5/real_time",
         "QTextEditShowsTheLongLetter/iterations:5/real_time", 1.0},
        {"start, 20,000 rows and no letter, to first paint", "StartWithALongRegister/letter:0/iterations:5/real_time",
         "QTextEditShowsTheLongLetter/iterations:5/real_time", 0.7, "", "Qt with the letter"},
    });
    return RunBenchmarks<QApplication>(argc, argv, &reporter);
}
