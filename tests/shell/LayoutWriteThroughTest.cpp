// The write-through keeps the account's layout file and content files as
// the check stands: every value the layout holds, changed by code as a
// drag, a menu or a layout load changes it, reaches its file at the next
// looks; and while nothing of it changes, a look gathers nothing.
#include "FaceTestSupport.h"

#include "app/KeyValueFile.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "layout/LayoutKinds.h"
#include "mainwindow/MainWindowLetter.h"
#include "mainwindow/WriteThrough.h"
#include "letter/LetterFormattedText.h"

#include <functional>

namespace {

class LayoutWriteThroughTest : public FaceTest
{
protected:
    // Enough looks for the layout's turn to come (it comes every third).
    static void Looks()
    {
        for (int i = 0; i < 3; ++i)
            WriteThrough::Look();
    }
    static QString Entry(const QString& key)
    {
        Dictionary layout;
        KeyValueFile::ReadInto(DataFile(QStringLiteral("Default.tsv")), layout);
        return layout.Lookup(key, QStringLiteral("<absent>"));
    }
    static QString Content(const QString& suffix)
    {
        const FolderItem file = DataFile(QStringLiteral("Default") + suffix);
        return file.Exists() ? TextFile::ReadAllUTF8Else(file, TextEncoding::UTF8) : QString();
    }
};

QString Standard(const QString& rest)
{
    return QStringLiteral("WindowLayoutEditor\t") + rest;
}

} // namespace

TEST_F(LayoutWriteThroughTest, EveryValueTheLayoutHoldsReachesItsFileAfterAChangeByCode)
{
    WindowLayoutEditor* main = StartMain();
    ASSERT_NE(main, nullptr);
    WriteThrough::Stop(); // the test makes the looks itself
    Looks();

    // Each change as a drag, a menu, the font picker, a drop or a layout
    // load makes it, and the file and entry (or text) it must reach. Each
    // comes after the looks have written the one before.
    const struct {
        const char* change;
        std::function<void(WindowLayoutEditor&)> make;
        QString key;      // an entry of the layout file, or
        QString suffix;   // a content file, that holds
        QString expected; // this value (or this text)
    } cases[] = {
        {"a field dragged", [](auto& m) { m.TfDate->SetLeft(333); }, Standard("TfDate\tleft"), {}, "333"},
        {"a caption dragged", [](auto& m) { m.LblFor->SetTop(71); }, Standard("LblFor\ttop"), {}, "71"},
        {"a box placed and sized", [](auto& m) { m.PicBxSignature(0)->SetBounds(40, 50, 131, 60); },
         Standard("PicBxSignature-0\twidth"), {}, "131"},
        {"a box made taller", [](auto& m) { m.PicBxSignature(0)->SetHeight(66); },
         Standard("PicBxSignature-0\theight"), {}, "66"},
        {"a text block dragged", [](auto& m) { m.TextBox1->SetLeft(25); }, Standard("TextBox1\tleft"), {}, "25"},
        {"the MICR line placed", [](auto& m) { m.MICRLineBox1->PlaceAt(301); }, Standard("MICRLineBox1\ttop"), {},
         "301"},
        {"a field not printed", [](auto& m) { m.TfDate->SetInvisible(true); }, Standard("TfDate\tinvisible"), {},
         "True"},
        {"a caption not printed", [](auto& m) { m.LblFor->SetInvisible(true); }, Standard("LblFor\tinvisible"), {},
         "True"},
        {"a text block not printed", [](auto& m) { m.TextBox1->Invisible = true; },
         Standard("TextBox1\tinvisible"), {}, "True"},
        {"the MICR line not printed", [](auto& m) { m.MICRLineBox1->Invisible = true; },
         Standard("MICRLineBox1\tinvisible"), {}, "True"},
        {"the signature line not printed", [](auto& m) { m.MovLineSignature->Invisible = true; },
         Standard("MovLineSignature\tinvisible"), {}, "True"},
        {"a box not printed", [](auto& m) { m.PicBxSignature(0)->Invisible = true; },
         Standard("PicBxSignature-0\tinvisible"), {}, "True"},
        {"a caption's font", [](auto& m) { m.LblFor->SetTextFont("DejaVu Serif"); },
         Standard("LblFor\tLblFor.TextFont"), {}, "DejaVu Serif"},
        {"a caption's size", [](auto& m) { m.LblFor->SetTextSize(20); }, Standard("LblFor\tLblFor.TextSize"), {},
         "20"},
        {"a caption made bold", [](auto& m) { m.LblFor->SetBold(true); }, Standard("LblFor\tLblFor.Bold"), {},
         "True"},
        {"a caption made italic", [](auto& m) { m.LblFor->SetItalic(true); }, Standard("LblFor\tLblFor.Italic"), {},
         "True"},
        {"a caption underlined", [](auto& m) { m.LblFor->SetUnderline(true); },
         Standard("LblFor\tLblFor.Underline"), {}, "True"},
        {"a back picture dropped",
         [](auto&) {
             ModuleGlobals::Prefs->Value(LayoutKinds::BackPictureKey(QStringLiteral("WindowLayoutEditor")),
                                         QStringLiteral("/pictures/back.png"));
         },
         Standard("BackBox.image").replace('\t', '.'), {}, "/pictures/back.png"},
        {"a signature box added", [](auto& m) { m.AddPictureBox(); }, Standard("PicBoxes.ubound").replace('\t', '.'),
         {}, "1"},
        {"the added box dragged", [](auto& m) { m.PicBxSignature(1)->SetLeft(12); },
         Standard("PicBxSignature-1\tleft"), {}, "12"},
        {"a text block's text", [](auto& m) { m.TextBox1->TextArea1->SetText("Oak Bank"); }, {}, ".TextBox1.dat",
         "Oak Bank"},
        {"the account number", [](auto& m) { m.MICRLineBox1->TfAccountNo->SetText("777"); }, {},
         ".MICRLIneBox.dat", "\t777"},
        {"the personal face shown",
         [](auto& m) {
             ModuleGlobals::Prefs->Value(QStringLiteral("Personal"), QStringLiteral("True"));
             m.displayPersonal();
         },
         "Personal", {}, "True"},
        {"a field of the personal face dragged", [](auto& m) { m.CCPersonalCheck->TfDate->SetLeft(222); },
         "CCPersCheck\tTfDate\tleft", {}, "222"},
    };
    for (const auto& c : cases) {
        c.make(*main);
        Looks();
        if (c.suffix.isEmpty())
            EXPECT_EQ(Entry(c.key).toStdString(), c.expected.toStdString()) << c.change;
        else
            EXPECT_TRUE(Content(c.suffix).contains(c.expected)) << c.change << ": " << Content(c.suffix).toStdString();
    }
}

TEST_F(LayoutWriteThroughTest, WhileNothingOfTheLayoutChangesALookGathersNothing)
{
    WindowLayoutEditor* main = StartMain();
    ASSERT_NE(main, nullptr);
    // The program running idle, its caret blinking in the letter.
    main->Letter().Text().SetFocus();
    QTest::qWait(4 * WriteThrough::Period);
    const int captures = WriteThrough::LayoutCaptures();
    QTest::qWait(10 * WriteThrough::Period);
    for (int i = 0; i < 30; ++i)
        WriteThrough::Look();
    EXPECT_EQ(WriteThrough::LayoutCaptures(), captures);

    // A change is gathered once, and written.
    main->TfDate->SetLeft(301);
    QTest::qWait(4 * WriteThrough::Period);
    EXPECT_EQ(WriteThrough::LayoutCaptures(), captures + 1);
    EXPECT_EQ(Entry(Standard("TfDate\tleft")), "301");
}
