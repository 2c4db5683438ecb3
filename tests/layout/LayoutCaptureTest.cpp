/*
 * Checks which preference entries a capture of a check face leaves behind. Each test builds a face
 * through the fixture, moves or hides some of its elements, runs SaveLayoutToPrefs and looks
 * entries up under keys made of face type, element name and attribute. The preferences are one
 * shared dictionary, so what a test plants before the capture, or what an earlier capture left, is
 * still there to compare afterwards. The last test follows the walk over the face itself: which
 * names it takes up and what remains when it breaks off.
 */
#include "LayoutTestSupport.h"

#include "layout/LayoutCapture.h"

namespace {

TEST_F(LayoutTest, CaptureStoresEachListedKindsEntriesUnderTheFaceKeys)
{
    StandardFace* face = MakeStandard();
    face->TfDate->SetLeft(120);
    face->TfDate->SetInvisible(true);
    face->TfPayee->SetLeft(0);
    face->TfPayee->SetTop(-7);
    face->LblOrder->SetInvisible(false);
    face->MLExactly->SetTextFont(QStringLiteral("System"));
    // Captions start at text size 18, so LblOrder shows a whole size stored as 18 and this one a
    // fraction stored as 12.5.
    face->MLExactly->SetTextSize(12.5);
    face->MLExactly->SetBold(true);
    face->Signature->SetBounds(500, 200, 120, 60);
    face->Signature->Invisible = true;
    face->TextBox2->Invisible = true;
    face->MICRLineBox1->SetLeft(300);

    LayoutModule::SaveLayoutToPrefs(*face);

    // Attributes not set above come from the bounds SampleFace gives its elements: TfDate was
    // moved from left 457 to 120 but keeps its top of 40. Font keys repeat the element name inside
    // the attribute. A box with an index carries it as a suffix, so the signature box is
    // PicBxSignature-0 while PicBoxDollar has none.
    const std::pair<QString, const char*> stored[] = {
        {Std("TfDate", "left"), "120"},
        {Std("TfDate", "top"), "40"},
        {Std("TfDate", "invisible"), "True"},
        {Std("TfPayee", "left"), "0"},
        {Std("TfPayee", "top"), "-7"},
        {Std("TfPayee", "invisible"), "False"},
        {Std("LblOrder", "left"), "30"},
        {Std("LblOrder", "invisible"), "False"},
        {Std("LblOrder", "LblOrder.TextSize"), "18"},
        {Std("MLExactly", "MLExactly.TextFont"), "System"},
        {Std("MLExactly", "MLExactly.TextSize"), "12.5"},
        {Std("MLExactly", "MLExactly.Bold"), "True"},
        {Std("MLExactly", "MLExactly.Italic"), "False"},
        {Std("MLExactly", "MLExactly.Underline"), "False"},
        {Std("PicBxSignature-0", "left"), "500"},
        {Std("PicBxSignature-0", "top"), "200"},
        {Std("PicBxSignature-0", "width"), "120"},
        {Std("PicBxSignature-0", "height"), "60"},
        {Std("PicBxSignature-0", "invisible"), "True"},
        {Std("PicBoxDollar", "width"), "40"},
        {Std("PicBoxDollar", "invisible"), "False"},
        {Std("MovLineSignature", "top"), "300"},
        {Std("MovLineSignature", "invisible"), "False"},
        {Std("TfPlain", "left"), "700"},
        {Std("TfPlain", "top"), "20"},
        {Std("TextBox1", "left"), "30"},
        {Std("TextBox1", "top"), "-4"},
        {Std("TextBox2", "invisible"), "True"},
        {Std("TfBxBankNo", "top"), "24"},
        {Std("MICRLineBox1", "left"), "300"},
        {Std("MICRLineBox1", "invisible"), "False"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Pref(key), QString::fromLatin1(value)) << key.toStdString();

    // What no kind stores: the doubled-name-less font key, fields' sizes, the
    // plain text field's flag, blocks' sizes, and every unlisted control.
    for (const QString& key : {Std("MLExactly", ".TextFont"), Std("TfDate", "width"), Std("TfPlain", "invisible"),
                               Std("TextBox1", "width"), Std("LblCalendar", "left"), Std("dlCuttingLine", "top"),
                               Std("BackBox1", "left"), Std("ColorBackground", "left"),
                               Std("PicBxSignature", "left"), Std("PicBoxDollar-0", "left"),
                               QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"),
                               QStringLiteral("WindowLayoutEditor.PicBoxes.ubound")})
        EXPECT_FALSE(Prefs().HasKey(key)) << key.toStdString();
}

TEST_F(LayoutTest, CaptureOnlySetsKeysAndTwoCapturesLeaveTheSameEntries)
{
    StandardFace* face = MakeStandard();
    // No element bears this name, so the entry shows that a capture does not clear out keys it has
    // no element for.
    const QString gone = Std("TfGone", "left");
    Prefs().Value(gone, QStringLiteral("77"));
    Prefs().Value(Std("tfdate", "LEFT"), QStringLiteral("1"));

    LayoutModule::SaveLayoutToPrefs(*face);
    // A copy rather than a reference, since the second capture writes into the same dictionary.
    const Dictionary first = Prefs();
    LayoutModule::SaveLayoutToPrefs(*face);

    EXPECT_EQ(Pref(gone), "77");
    // A key in other capitals is the same entry, replaced in its place.
    EXPECT_EQ(Prefs().Keys(), first.Keys());
    EXPECT_EQ(Prefs().Values(), first.Values());
    EXPECT_EQ(Pref(Std("TfDate", "left")), "457");
    // The planted spelling survives; only the value changed, from 1 to the 457 the face starts
    // with.
    EXPECT_EQ(Prefs().Keys().count(Std("tfdate", "LEFT")), 1);
}

TEST_F(LayoutTest, EachFaceWritesUnderItsOwnTypeAndEverySignatureBoxUnderItsIndex)
{
    StandardFace* standard = MakeStandard();
    PersonalFace* personal = MakePersonal(standard);
    personal->TfDate->SetLeft(11);
    // Box 0 exists from the start, so these two become 1 and 2, and three boxes with five
    // attributes each give the fifteen keys checked below.
    personal->AddPictureBox();
    personal->AddPictureBox();
    personal->Box(2)->SetLeft(222);

    LayoutModule::SaveLayoutToPrefs(*personal);
    EXPECT_EQ(Pref(Pers("TfDate", "left")), "11");
    EXPECT_FALSE(Prefs().HasKey(Std("TfDate", "left")));
    for (int index : {0, 1, 2})
        for (const char* attribute : {"left", "top", "width", "height", "invisible"})
            EXPECT_TRUE(Prefs().HasKey(Pers(QStringLiteral("PicBxSignature-%1").arg(index), attribute)));
    EXPECT_EQ(Pref(Pers("PicBxSignature-2", "left")), "222");

    // The personal face is embedded in this one, yet its entries keep their own prefix and the
    // value 11 stored before.
    LayoutModule::SaveLayoutToPrefs(*standard);
    EXPECT_EQ(Pref(Std("TfDate", "left")), "457");
    EXPECT_EQ(Pref(Pers("TfDate", "left")), "11");
}

TEST_F(LayoutTest, HostsAreTakenByNameAndABlockOfAnotherClassEndsTheCapture)
{
    StandardFace* face = MakeStandard();
    // Named like the MICR line but with another digit: none of the tests holds.
    auto* other = new MICRLineBox();
    other->SetName(QStringLiteral("MICRLineBox2"));
    other->EmbedWithin(face, 10, 10, 100, 40);
    LayoutModule::SaveLayoutToPrefs(*face);
    EXPECT_FALSE(Prefs().HasKey(Std("MICRLineBox2", "left")));

    // A host whose name says "TextBox" but which holds a bank-number block.
    Prefs().Remove(Std("TextBox1", "left"));
    // The name matches in other capitals and in the middle of the word, so the capture takes this
    // for a text box and the cast fails.
    auto* wrong = new TextFieldBox();
    wrong->SetName(QStringLiteral("myTEXTBOX9"));
    wrong->EmbedWithin(face, 10, 10, 84, 35);
    // Created after the mismatched block, on a face that is already open, hence the explicit
    // OpenLateControl. Its missing entry shows that the walk had stopped by then.
    auto* after = new MovingTextField(face, QStringLiteral("TfAfter"));
    face->OpenLateControl(after);
    EXPECT_THROW(LayoutModule::SaveLayoutToPrefs(*face), IllegalCastException);
    // This key was removed above, so it can only come from the capture that threw: entries written
    // before the exception stay, with no rollback.
    EXPECT_TRUE(Prefs().HasKey(Std("TextBox1", "left")));
    EXPECT_FALSE(Prefs().HasKey(Std("myTEXTBOX9", "left")));
    EXPECT_FALSE(Prefs().HasKey(Std("TfAfter", "left")));
}

} // namespace
