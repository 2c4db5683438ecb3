#include "mainwindow/WriteThrough.h"

#include "app/Alerts.h"
#include "print/CheckFiles.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Ticks.h"
#include "framework/core/Timer.h"
#include "framework/ui/ControlChanges.h"
#include "layout/LayoutFile.h"
#include "letter/LetterFormattedText.h"
#include "letter/LetterInSlices.h"
#include "letter/LetterStorage.h"
#include "letter/winMain.h"
#include "mainwindow/MainWindowLetter.h"
#include "register/RegisterModule.h"
#include "app/AccountFiles.h"

#include <memory>

namespace WriteThrough {

namespace {

double Now()
{
    return Microseconds() / 1000.0;
}

// A kind of file that is written by itself, and says its failure once.
struct Kind
{
    bool failing = false;
    double retryAt = 0;

    bool Waiting(double now) const { return now < retryAt; }
    void Failed(double now, const QString& message)
    {
        retryAt = now + RetryAfterFailure;
        if (failing)
            return;
        failing = true;
        Alerts::Show(message);
    }
    void Succeeded() { failing = false; retryAt = 0; }
};

// What the layout and the content files are made from, told by counts:
// every control's place, size, font, text and print flag and the face's
// elements (ControlChanges), the preferences (the pictures, the signature
// boxes, the account), the face in use and the window.
struct LayoutSources
{
    quint64 controls = 0;
    quint64 preferences = 0;
    bool personal = false;
    const WindowLayoutEditor* main = nullptr;

    static LayoutSources Now(const WindowLayoutEditor* main)
    {
        return {ControlChanges::Count(), ModuleGlobals::Prefs ? ModuleGlobals::Prefs->Revision() : 0,
                ModuleGlobals::PersonalCheck, main};
    }
    bool operator==(const LayoutSources&) const = default;
};

struct State
{
    std::unique_ptr<Timer> timer;
    // Fires once on the next pass of the event loop, after the command
    // that committed a check has also queued it.
    std::unique_ptr<Timer> soon;
    Kind checks;
    Kind layout;
    Kind letter;
    // When the check files first differed from the disk; 0 when they agree.
    double checksChangedAt = 0;
    // What the layout and content files hold, and what it was made from.
    QString layoutWritten;
    LayoutSources layoutSeen;
    int looksUntilLayout = 3;
    int layoutCaptures = 0;
    // The letter editor's count of changes when last seen, when it last
    // moved, and since when the letter differs from its file; the writes
    // of it that have not ended yet.
    quint64 letterChanges = 0;
    double letterTypedAt = 0;
    double letterChangedAt = 0;
    int lettersWriting = 0;
};

State& S()
{
    static State state;
    return state;
}

WindowLayoutEditor* MainWindow()
{
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    return main && !main->IsClosed() ? main : nullptr;
}

void CollectBackgroundOutcome(double now)
{
    const BackgroundWriter::Outcome outcome = CheckFiles::Writer().TakeOutcome();
    if (!outcome.failures.isEmpty()) {
        // What the files hold is no longer known: all is written again.
        CheckFiles::Forget();
        S().checksChangedAt = now;
        S().checks.Failed(now, Alerts::FileErrorText(Alerts::ErrorAccessingFile, outcome.failures.first()));
    } else if (outcome.succeeded > 0) {
        S().checks.Succeeded();
    }
}

void LookAtCheckFiles(double now)
{
    State& s = S();
    if (s.checks.Waiting(now))
        return;
    const int changed = CheckFiles::Changed();
    if (changed == 0) {
        s.checksChangedAt = 0;
        return;
    }
    if (s.checksChangedAt == 0)
        s.checksChangedAt = now;
    if ((changed & CheckFiles::Register) && RegisterModule::BalanceWalkRunning() && now - s.checksChangedAt < WalkPatience)
        return;
    try {
        CheckFiles::Write(changed, false);
        s.checksChangedAt = 0;
    } catch (const IOException& failure) {
        s.checks.Failed(now, Alerts::FileErrorText(Alerts::ErrorAccessingFile, failure.Message));
    }
}

// Everything the layout file and the content files would hold.
QString LayoutAndContents(WindowLayoutEditor& main)
{
    QString all = KeyValueFile::Compose(LayoutModule::LayoutFileEntries(&main));
    for (const auto& [file, text] : main.Contents().FieldFiles())
        all += QLatin1Char('\n') + file.ShellPath() + QLatin1Char('\n') + text;
    return all;
}

void LookAtLayout(double now)
{
    State& s = S();
    // A drag moves an element many times a second: every third look
    // gathers the layout once for all of them, soon enough.
    if (--s.looksUntilLayout > 0 || s.layout.Waiting(now))
        return;
    s.looksUntilLayout = 3;
    WindowLayoutEditor* main = MainWindow();
    if (!main)
        return;
    // Nothing the files are made from changed since they were last made:
    // they hold it already.
    const LayoutSources sources = LayoutSources::Now(main);
    if (sources == s.layoutSeen)
        return;
    QString contents;
    try {
        contents = LayoutAndContents(*main);
    } catch (const RuntimeException&) {
        return; // a face being rebuilt: the next look sees it whole
    }
    ++s.layoutCaptures;
    if (contents == s.layoutWritten) {
        s.layoutSeen = sources;
        return;
    }
    QStringList said;
    bool saved = false;
    {
        Alerts::Collected collected;
        saved = Alerts::SaveOrShowError([main] {
            LayoutModule::SaveLayoutFile(AccountFiles::File(QStringLiteral(".tsv")), main);
            main->Contents().SaveFields();
        });
        said = collected.Messages();
    }
    if (saved && said.isEmpty()) {
        s.layoutWritten = contents;
        s.layoutSeen = sources;
        s.layout.Succeeded();
    } else {
        s.layout.Failed(now, said.value(0, Alerts::ErrorAccessingFile));
    }
}

void LookAtLetter(double now)
{
    State& s = S();
    const BackgroundWriter::Outcome outcome = LetterModule::DefaultLetterWriter().TakeOutcome();
    s.lettersWriting -= outcome.succeeded + int(outcome.failures.size());
    if (!outcome.failures.isEmpty()) {
        // Written again once the failure's wait is over.
        if (s.letterChangedAt == 0)
            s.letterChangedAt = now;
        s.letter.Failed(now, Alerts::FileErrorText(Alerts::ErrorAccessingFile, outcome.failures.first()));
    } else if (outcome.succeeded > 0 && s.letterChangedAt == 0 && s.lettersWriting == 0) {
        s.letter.Succeeded();
    }
    WindowLayoutEditor* main = MainWindow();
    if (!main)
        return;
    const quint64 changes = main->Letter().Editor().TextChanges;
    if (changes != s.letterChanges) {
        s.letterChanges = changes;
        s.letterTypedAt = now;
        if (s.letterChangedAt == 0)
            s.letterChangedAt = now;
    }
    // One write at a time: a long letter's next one starts when the last
    // has ended.
    if (s.letterChangedAt == 0 || s.letter.Waiting(now) || s.lettersWriting > 0)
        return;
    if (now - s.letterTypedAt < LetterPause && now - s.letterChangedAt < LetterLongest)
        return;
    LetterModule::WriteDefaultLetterInSlices({[] {
                                                   WindowLayoutEditor* main = MainWindow();
                                                   return main ? &main->Letter().Text() : nullptr;
                                               },
                                               [] {
                                                   WindowLayoutEditor* main = MainWindow();
                                                   return main ? main->Letter().Editor().TextChanges : 0;
                                               }});
    ++s.lettersWriting;
    s.letterChangedAt = 0;
}

} // namespace

void Start()
{
    // Nothing of an earlier run of the event loop (tests) carries over.
    CheckFiles::Writer().Wait();
    CheckFiles::Writer().TakeOutcome();
    LetterModule::WaitForDefaultLetter();
    LetterModule::DefaultLetterWriter().TakeOutcome();
    State& s = S();
    s = State();
    CheckFiles::Forget();
    CheckFiles::TakeAsWritten();
    if (WindowLayoutEditor* main = MainWindow()) {
        try {
            const LayoutSources sources = LayoutSources::Now(main);
            s.layoutWritten = LayoutAndContents(*main);
            s.layoutSeen = sources;
        } catch (const RuntimeException&) {
            // a face being rebuilt: the first look writes the layout
        }
        s.letterChanges = main->Letter().Editor().TextChanges;
    }
    s.timer = std::make_unique<Timer>();
    s.timer->AddActionHandler([](Timer&) { Look(); });
    s.timer->SetPeriod(Period);
    s.timer->SetMode(Timer::ModeMultiple);
    s.soon = std::make_unique<Timer>();
    s.soon->AddActionHandler([](Timer&) { LookAtCheckFiles(Now()); });
    s.soon->SetPeriod(0);
}

void Stop()
{
    S().timer.reset();
    S().soon.reset();
}

void End()
{
    Stop();
    CheckFiles::Writer().Wait();
    CheckFiles::Writer().TakeOutcome();
    LetterModule::WaitForDefaultLetter();
    LetterModule::DefaultLetterWriter().TakeOutcome();
}

bool Running()
{
    return S().timer != nullptr;
}

void Look()
{
    const double now = Now();
    CollectBackgroundOutcome(now);
    Alerts::SayLinksReplaced();
    LookAtCheckFiles(now);
    LookAtLayout(now);
    LookAtLetter(now);
}

int LayoutCaptures()
{
    return S().layoutCaptures;
}

void WriteCheckFilesSoon()
{
    if (Running())
        S().soon->SetMode(Timer::ModeSingle);
}

bool WriteCheckFilesNow()
{
    const double now = Now();
    CollectBackgroundOutcome(now);
    try {
        CheckFiles::Write(0, true);
        S().checksChangedAt = 0;
        S().checks.Succeeded();
        return true;
    } catch (const IOException& failure) {
        CheckFiles::Forget();
        S().checks.Failed(now, Alerts::FileErrorText(Alerts::ErrorAccessingFile, failure.Message));
        return false;
    }
}

} // namespace WriteThrough
