// Every key takes one road: typed into the control, forwarded by the
// completion list, or offered first to a custom object in resize mode, a
// key leaves the same text, caret, selection, view and events.
#include "FTInputSupport.h"

#include "formattedtext/control/FTAutoCompleteWindow.h"
#include "formattedtext/model/FTCustom.h"
#include "framework/ui/Listbox.h"

#include <QImage>

namespace {

// What a key leaves behind.
struct After
{
    QStringList texts;
    std::tuple<int, int> caret;
    std::vector<int> selection;
    int scroll = 0;
    int selectionChanges = 0;
    QStringList keyPresses;
    // The defaulted comparison takes in each member, so a field added here at once becomes part of
    // what two roads must agree on.
    bool operator==(const After&) const = default;
};

std::ostream& operator<<(std::ostream& out, const After& a)
{
    // value(0) gives an empty string for the empty After that forwardedByTheList returns when no
    // list opens. Selection and key presses print as counts alone, so two unequal values can read
    // alike in a failure message.
    return out << a.texts.size() << " paragraphs, the first \"" << a.texts.value(0).toStdString()
               << "\", caret " << std::get<0>(a.caret) << ","
               << std::get<1>(a.caret) << " selection " << a.selection.size() << " scroll " << a.scroll
               << " selection changes " << a.selectionChanges << " key presses " << a.keyPresses.size();
}

struct KeyCase
{
    // Both the label in failure messages and what keyNamed looks a row up by, so it has to be
    // unique in the table.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The completion list keeps Up and Down (they choose), Tab and Return
    // (they accept) and Escape for itself.
    bool forwarded;
};

const KeyCase Keys[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier, true},
    {"Right", Qt::Key_Right, Qt::NoModifier, true},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, true},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, true},
    {"Ctrl+Shift+Left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, true},
    {"Down", Qt::Key_Down, Qt::NoModifier, false},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, false},
    {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, false},
    {"Home", Qt::Key_Home, Qt::NoModifier, true},
    {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, true},
    {"End", Qt::Key_End, Qt::NoModifier, true},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, true},
    {"Ctrl+Shift+Home", Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, true},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, true},
    {"Shift+Page Down", Qt::Key_PageDown, Qt::ShiftModifier, true},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, true},
    {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, true},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
    {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, true},
    {"Return", Qt::Key_Return, Qt::NoModifier, false},
    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
    {"p", Qt::Key_P, Qt::NoModifier, true},
    {"Shift+p", Qt::Key_P, Qt::ShiftModifier, true},
    {"Ctrl+p", Qt::Key_P, Qt::ControlModifier, true},
    {"space", Qt::Key_Space, Qt::NoModifier, true},
};

// A custom object that claims every key or none, and keeps what it was offered.
class KeyItem : public FTCustom
{
public:
    // 30 and 20 match the image of plainPicture(), so a declining item and a plain picture can be
    // compared key by key.
    KeyItem(FTHost* host, bool claims) : FTCustom(host, 30, 20, true), claims(claims) {}
    bool KeyDown(const QString& key) override
    {
        // The key is kept before the answer is given, so a declined key counts as offered too.
        offered << key;
        return claims;
    }
    const bool claims;
    QStringList offered;
};

// Returns a reference into the static table, the first row whose name matches. A misspelt name
// throws, which fails the calling test instead of quietly testing another key.
const KeyCase& keyNamed(const char* name)
{
    for (const KeyCase& c : Keys)
        if (qstrcmp(c.name, name) == 0)
            return c;
    throw std::invalid_argument(name);
}

class FormattedTextKeyRoadTest : public FTInputTest
{
protected:
    void configure(FTInputWindow& w) override
    {
        FTInputTest::configure(w);
        w.ft->AutoComplete = true;
    }
    void SetUp() override
    {
        // The base set-up has to come first, since the lines after it use ft. Both handlers only
        // accumulate; reset() starts a new count.
        FTInputTest::SetUp();
        ft->setAutoCompleteOptions({QStringLiteral("apple"), QStringLiteral("apricot")});
        ft->OnSelectionChanged = [this] { ++selectionChanges; };
        ft->OnKeyPress = [this](QString& key) { keyPresses << key; };
    }

    // Three words and a prefix the list completes, then lines enough to
    // scroll a page; the caret after the prefix.
    void start()
    {
        // One control serves a whole loop of keys, so the list and the selection a previous key
        // may have left are cleared before the text is replaced.
        ft->hideAutoComplete();
        ft->deselectAll();
        QStringList lines{QStringLiteral("one two three ap")};
        for (int i = 0; i < 80; ++i)
            lines << QStringLiteral("line %1 of the letter").arg(i);
        ft->setText(lines.join(QLatin1Char('\r')));
        ft->finishComposition();
        // "one two three ap" is 16 characters long, so the caret stands at the paragraph's end,
        // right behind the prefix "ap" that starts at 14.
        ft->setInsertionPoint(0, 16, true);
        vScrollTo(0);
    }
    void vScrollTo(int y)
    {
        ft->vScrollTo(y);
        settle();
    }
    // Called after the letter is set up and just before the key, so that selection changes raised
    // by the set-up are not put down to the key.
    void reset()
    {
        selectionChanges = 0;
        keyPresses.clear();
    }
    After after()
    {
        ft->updateDraw(); // the deferred redraw, and its scroll to the caret
        return {texts(), caret(), selection(), window->vScroll->Value(), selectionChanges, keyPresses};
    }

    After typedIntoTheLetter(const KeyCase& c)
    {
        start();
        reset();
        key(c.key, c.modifiers);
        return after();
    }
    // Tab opens the list on the prefix "ap", and only then are the counters cleared, so the Tab
    // leaves no trace in the result. The key goes to the list box's own widget, not to the
    // control, and the state is read before the list is hidden.
    After forwardedByTheList(const KeyCase& c)
    {
        start();
        key(Qt::Key_Tab);
        // A function that returns a value cannot use ASSERT_TRUE, so the failure is recorded here
        // and the early return keeps the code below from using a list that did not open.
        EXPECT_TRUE(ft->isAutoCompleteVisible()) << c.name;
        if (!ft->isAutoCompleteVisible())
            return {};
        reset();
        QTest::keyClick(Native::Widget(*ft->getAutoCompleteWindow()->lbOption()), c.key, c.modifiers);
        After a = after();
        ft->hideAutoComplete();
        Flush();
        return a;
    }

    // The letter with a picture in resize mode in the middle of its first
    // word: an ordinary one, or a custom object that claims keys or not.
    FTPicture* withPicture(std::shared_ptr<FTPicture> picture)
    {
        start();
        // Offset 2 lies inside "one", between "on" and "e", so there is text on both sides of the
        // picture for a key to act on.
        ft->setInsertionPoint(0, 2, true);
        ft->insertObject(picture);
        settle();
        doc->setResizePicture(picture.get(), doc->getParagraph(0));
        return picture.get();
    }
    After typedOverAPicture(const KeyCase& c, std::shared_ptr<FTPicture> picture)
    {
        withPicture(std::move(picture));
        reset();
        key(c.key, c.modifiers);
        return after();
    }
    std::shared_ptr<FTPicture> plainPicture()
    {
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return std::make_shared<FTPicture>(ft, image, true);
    }

    int selectionChanges = 0;
    QStringList keyPresses;
};

TEST_F(FormattedTextKeyRoadTest, AKeyForwardedByTheCompletionListActsAsTheSameKeyTypedIntoTheLetter)
{
    // Each key starts twice from the same letter, first typed and then forwarded. Rows the list
    // keeps for itself are skipped, because there the two roads are meant to differ.
    for (const KeyCase& c : Keys) {
        if (!c.forwarded)
            continue;
        const After typed = typedIntoTheLetter(c);
        EXPECT_EQ(forwardedByTheList(c), typed) << c.name;
    }
    // The road acts: what a few keys leave is what they mean.
    EXPECT_EQ(typedIntoTheLetter(keyNamed("Ctrl+Left")).caret, std::make_tuple(0, 14)) << "Ctrl+Left, a word back";
    EXPECT_GT(typedIntoTheLetter(keyNamed("Page Down")).scroll, 0) << "Page Down scrolls, the deferred redraw keeps it";
    EXPECT_EQ(typedIntoTheLetter(keyNamed("Delete")).texts.front(), "one two three ap" "line 0 of the letter")
        << "Delete at a paragraph's end joins the next";
    EXPECT_EQ(typedIntoTheLetter(keyNamed("p")).keyPresses, QStringList({"p"})) << "a typed key raises KeyPress";
    EXPECT_TRUE(typedIntoTheLetter(keyNamed("Ctrl+p")).keyPresses.empty()) << "Ctrl+p is a shortcut";
}

TEST_F(FormattedTextKeyRoadTest, ACustomObjectThatDeclinesAKeyLeavesItToTheControlAsAPictureDoes)
{
    // A new picture and a new letter for each run, since a key such as Delete or "p" may take the
    // picture out of the text.
    for (const KeyCase& c : Keys) {
        const After plain = typedOverAPicture(c, plainPicture());
        EXPECT_EQ(typedOverAPicture(c, FTCustom::make<KeyItem>(ft, false)), plain) << c.name;
    }
}

TEST_F(FormattedTextKeyRoadTest, ACustomObjectThatClaimsAKeyIsOfferedEveryKeyAndTheLetterStaysAsItWas)
{
    for (const KeyCase& c : Keys) {
        // Qt's codes for printable ASCII keys lie between these two bounds, while those of Left,
        // Home or Delete lie far above. Of the table's rows only Ctrl+p is skipped here; Ctrl+Left
        // still has to be offered.
        if (c.modifiers & Qt::ControlModifier && c.key >= Qt::Key_Space && c.key <= Qt::Key_AsciiTilde)
            continue; // a shortcut, for the menus
        if (c.key == Qt::Key_Return && c.modifiers & Qt::ControlModifier)
            continue;
        auto item = FTCustom::make<KeyItem>(ft, true);
        withPicture(item);
        reset();
        // The counters are not cleared between the two readings, so a selection change or KeyPress
        // raised by the claimed key would make them differ, even if the text stayed the same.
        const After before = after();
        key(c.key, c.modifiers);
        EXPECT_EQ(after(), before) << c.name;
        // Exactly one offer: a key that reached the object twice on its way would fail here.
        EXPECT_EQ(item->offered.size(), 1) << c.name;
    }
    // What it is offered is the framework's key string, Return from the
    // text system's new-line command included.
    auto item = FTCustom::make<KeyItem>(ft, true);
    // As the item claims each key, it stays in the letter in resize mode, and one item can collect
    // all five in order.
    withPicture(item);
    for (const Qt::Key k : {Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Return, Qt::Key_A})
        key(k);
    EXPECT_EQ(item->offered, QStringList({QString(QChar(28)), QString(QChar(12)), QString(QChar(127)),
                                          QStringLiteral("\r"), QStringLiteral("a")}));
}

TEST_F(FormattedTextKeyRoadTest, ReturnAndTheTextSystemsCommandsGoTheRoadOfTheirKeys)
{
    struct Case
    {
        const char* command;
        Qt::Key key;
    };
    const Case cases[] = {
        {"insertNewline:", Qt::Key_Return}, {"moveLeft:", Qt::Key_Left},    {"moveToEndOfLine:", Qt::Key_End},
        {"scrollPageDown:", Qt::Key_PageDown}, {"deleteBackward:", Qt::Key_Backspace},
        {"deleteForward:", Qt::Key_Delete},
    };
    for (const Case& c : cases) {
        // The command's name stands in as the label. The forwarded flag has no effect here, as
        // typedIntoTheLetter reads only the key and its modifiers.
        const After typed = typedIntoTheLetter({c.command, c.key, Qt::NoModifier, true});
        start();
        reset();
        EXPECT_TRUE(ft->callDoCommand(QString::fromLatin1(c.command))) << c.command;
        EXPECT_EQ(after(), typed) << c.command;
    }
    // Return at offset 16, the end of the first paragraph, leaves that paragraph whole and puts an
    // empty one after it.
    const After returned = typedIntoTheLetter({"Return", Qt::Key_Return, Qt::NoModifier, false});
    EXPECT_EQ(returned.texts.mid(0, 2), QStringList({"one two three ap", ""}));
    EXPECT_EQ(returned.keyPresses, QStringList({"\r"}));
}

} // namespace
