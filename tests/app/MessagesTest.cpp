// The interface texts: English defaults, the French table, the fallback.
#include "app/Messages.h"
#include "app/Translations.h"

#include <QSet>

#include <iterator>
#include <gtest/gtest.h>

namespace {

// Fixture of the tests that read texts. Each test picks its language in its own body, and the
// fixture only clears that choice afterwards, so a new test here should call SetLanguage before it
// reads a text and needs no clean-up of its own. GoogleTest makes a new fixture object for each
// test, but the language is not kept in that object and would not go away with it.
class MessagesTest : public ::testing::Test
{
protected:
    // GoogleTest runs this after each test, also when an expectation has failed or an ASSERT has
    // left the body early. Without it the last language set, "fr" for instance, would stay in
    // force for the next test of the same run, and results would depend on the order of the tests.
    void TearDown() override { Translations::SetLanguage(QString()); }
};

// Every text: its accessor, its name and its English default.
struct MessageCase
{
    // The address of the accessor, not the text it returns. The table is filled once, before a
    // test has set a language, while the call c.text() inside a test gives the text of the
    // language in force at that moment.
    QString (*text)();
    // The accessor's name, spelled exactly as in the code. With "Messages." in front it is the key
    // of the text: "KeepIt" stands for "Messages.KeepIt". It also labels a failure, where the
    // function pointer would tell the reader nothing.
    const char* name;
    // UTF-8 bytes, since some defaults hold curly quotation marks. The text is compared character
    // for character, so the two blanks inside BackBoxHelp and the TAB that ends Proceed are part
    // of what is expected.
    const char* english;
};

// Two tests walk this table, one for the English defaults and one for the French texts, so a new
// text needs an accessor, a row here and a French entry that all agree. Without the row the counts
// differ in the English test; without the French entry the French test names the key's row. Long
// texts are written as adjacent literals, which the compiler joins with nothing between them, so
// each piece must carry the blank that separates it from the next.
const MessageCase AllMessages[] = {
        {&Messages::ToolBarHelp, "ToolBarHelp", "Help"},
        {&Messages::ToolBarHelpHelp, "ToolBarHelpHelp", "Click here for Help and Manual"},
        {&Messages::ToolBarBankDefault, "ToolBarBankDefault", "Default"},
        {&Messages::ToolBarBankHelp, "ToolBarBankHelp", "Here you can add or select the current bank account"},
        {&Messages::AccountsDefault, "AccountsDefault", "Default account"},
        {&Messages::AccountsAddRemove, "AccountsAddRemove", "Add/Remove an account"},
        {&Messages::BlankTypeOfPaper, "BlankTypeOfPaper", "Type of paper"},
        {&Messages::ToolBarPositionHelp, "ToolBarPositionHelp", "You can choose where printing will occur : top, middle or bottom of the check, or all three."},
        {&Messages::BlankOneCheckTop, "BlankOneCheckTop", "Top"},
        {&Messages::BlankOneCheckMiddle, "BlankOneCheckMiddle", "Middle"},
        {&Messages::BlankOneCheckBottom, "BlankOneCheckBottom", "Bottom"},
        {&Messages::BlankThreeChecks, "BlankThreeChecks", "3/page"},
        {&Messages::ThreePerPageWarning, "ThreePerPageWarning", "Important : you cannot print three per page immediately (only one check). Use Print Later (the clock icon) to gather three checks, then when you have three checks or more, click Print (the printer icon)."},
        {&Messages::ToolBarBorders, "ToolBarBorders", "Borders"},
        {&Messages::ToolBarBordersHelp, "ToolBarBordersHelp", "Borders work only for standard checks, and are convenient with normal paper"},
        {&Messages::ToolBarSizeStandard, "ToolBarSizeStandard", "Standard"},
        {&Messages::ToolBarSizePersonal, "ToolBarSizePersonal", "Personal"},
        {&Messages::ToolBarSizeHelp, "ToolBarSizeHelp", "Personal checks are smaller and have a stub on the left hand side. This option toggles between Personal and Standard."},
        {&Messages::ToolBarRegister, "ToolBarRegister", "Register"},
        {&Messages::ToolBarRegisterHelp, "ToolBarRegisterHelp", "The Register lets you see all the transactions and reconcile them"},
        {&Messages::ToolBarPrintLater, "ToolBarPrintLater", "Print later"},
        {&Messages::ToolBarPrintLaterHelp, "ToolBarPrintLaterHelp", "When you click here, your check is stored until you click \"Print\" later so you can print all of them in a row."},
        {&Messages::ToolBarPrintBlankChecks, "ToolBarPrintBlankChecks", "Blank checks"},
        {&Messages::ToolBarPrint, "ToolBarPrint", "Print"},
        {&Messages::ToolBarPrintHelp, "ToolBarPrintHelp", "Click here to print"},
        {&Messages::AboutQuillmark, "AboutQuillmark", "About Quillmark"},
        {&Messages::AboutVellumarMnu, "AboutVellumarMnu", "About Vellumar"},
        {&Messages::PreferencesTitleQuillmark, "PreferencesTitleQuillmark", "Quillmark Preferences"},
        {&Messages::PreferencesTitle, "PreferencesTitle", "Vellumar Preferences"},
        {&Messages::NewLetter, "NewLetter", "New Letter"},
        {&Messages::OpenLetter, "OpenLetter", "Open Letter"},
        {&Messages::SaveLetter, "SaveLetter", "Save Letter"},
        {&Messages::LoadTemplate, "LoadTemplate", "Load template letter"},
        {&Messages::LoadRecords, "LoadRecords", "Load Records"},
        {&Messages::BackUpRecords, "BackUpRecords", "Back Up Records"},
        {&Messages::InsertRowMenu, "InsertRowMenu", "Insert Row"},
        {&Messages::RemoveRowMenu, "RemoveRowMenu", "Remove Row"},
        {&Messages::AddPictureBox, "AddPictureBox", "Add Picture Box"},
        {&Messages::RemoveBackPicture, "RemoveBackPicture", "Remove Back Picture"},
        {&Messages::MakePicturesWhiteTransparent, "MakePicturesWhiteTransparent", "Make Pictures White Transparent"},
        {&Messages::KeepPicturesWhiteOpaque, "KeepPicturesWhiteOpaque", "Keep Pictures White Opaque"},
        {&Messages::FainterBackPicture, "FainterBackPicture", "Lighter back picture"},
        {&Messages::FainterBackPictureNot, "FainterBackPictureNot", "Back picture normal"},
        {&Messages::Window, "Window", "Window"},
        {&Messages::Check, "Check", "Check"},
        {&Messages::RegisterMnu, "RegisterMnu", "Register"},
        {&Messages::HelpManual, "HelpManual", "Help/Manual"},
        {&Messages::ManagePrintQueue, "ManagePrintQueue", "Manage Print Queue"},
        {&Messages::StandardCheck, "StandardCheck", "Standard Check"},
        {&Messages::PersonalSize, "PersonalSize", "Personal \"Wallet Size\""},
        {&Messages::DoubleClickToChangeText, "DoubleClickToChangeText", "Double Click to change text"},
        {&Messages::Calendar, "Calendar", "Calendar"},
        {&Messages::DontClearNew, "DontClearNew", "Keep content"},
        {&Messages::BackBoxHelp, "BackBoxHelp", "Drag a picture file over to add it.  You can remove the wallpaper in the Edit menu."},
        {&Messages::MovableLabelHelp, "MovableLabelHelp", "To move, hold Alt or Ctrl+Shift while dragging. Right click for printing options."},
        {&Messages::PicBoxHelp, "PicBoxHelp", "Drag a picture file over to add it. Click X on the upper right corner to remove it. To move the box, hold Alt or Ctrl+Shift while dragging the mouse. To change size, hold the small square on the bottom right with the mouse while holding Alt or Ctrl+Shift. Right clic for printing options."},
        {&Messages::DollarBoxTakesNoPicture, "DollarBoxTakesNoPicture",
         "The dollar box takes no picture: it shows the box the amount is written in. Drop the picture on the "
         "signature box, on a picture box added with Edit > Add Picture Box, or elsewhere on the check to make it the "
         "back picture."},
        {&Messages::TextBoxHelp, "TextBoxHelp", "Double click to edit content, type Tab when finished. To move, hold Alt or Ctrl+Shift while dragging. Right click for printing options."},
        {&Messages::RoutingNumber, "RoutingNumber", "Routing Number"},
        {&Messages::DoubleClickToEnterBankNumbers, "DoubleClickToEnterBankNumbers", "Double click to enter routing and account No."},
        {&Messages::AccountNumber, "AccountNumber", "Account Number"},
        {&Messages::NoComma, "NoComma", "Do not type commas, they will be added automatically when you go to another field."},
        {&Messages::PleaseFillUpTheCheck, "PleaseFillUpTheCheck", "Please fill up the check."},
        {&Messages::CheckNumberCannotAdvance, "CheckNumberCannotAdvance",
         "Check number %1 is the largest a check can carry: no number can follow it. Type the number of the next check "
         "yourself."},
        {&Messages::CheckNumberAtTheTopUsed, "CheckNumberAtTheTopUsed",
         "Check number %1 is already in the register, and no number can follow it: type another number for this check."},
        {&Messages::NoBankNumbers, "NoBankNumbers",
         "The checks to print have no routing and account numbers: they will print without a MICR line, and a bank "
         "may refuse them. Print them all the same?"},
        {&Messages::RoutingCheckDigit, "RoutingCheckDigit",
         "The routing number does not pass the check-digit test of its ninth digit. Keep it all the same?"},
        {&Messages::RoutingLength, "RoutingLength",
         "A routing number is exactly 9 digits long, and this one is not: checks with it will not print. Keep it all "
         "the same?"},
        {&Messages::MICRTransitMisfit, "MICRTransitMisfit",
         "Printing stopped: the routing number %1 does not fit the transit field of the MICR line, which holds exactly "
         "9 digits."},
        {&Messages::MICRNotQueued, "MICRNotQueued", "%1 The check is in the register, but it was not queued for printing."},
        {&Messages::MICROnUsMisfit, "MICROnUsMisfit",
         "Printing stopped: the account number %1, the on-us symbol and the check number %2 take %3 places in the "
         "on-us field of the MICR line, which holds 19."},
        {&Messages::AccountTooLong, "AccountTooLong",
         "An account number takes at most %1 characters in the MICR line, blanks not counted: with the pasted text it "
         "would take %2. The account number was left as it was."},
        {&Messages::KeepIt, "KeepIt", "Keep"},
        {&Messages::CorrectIt, "CorrectIt", "Correct"},
        {&Messages::NoLandscapePlease, "NoLandscapePlease", "Checks cannot be printer sideways. Please set the page to print Portrait (vertical page)."},
        {&Messages::CheckOffThePaperDown, "CheckOffThePaperDown",
         "The check would print partly off the paper: a check %1 points high takes the page from %2 to %3 points down, and the paper (%4) is %5 points high. It was not printed: change the check position, or the check height or the top margin in the preferences."},
        {&Messages::CheckOffThePaperAcross, "CheckOffThePaperAcross",
         "The check would print partly off the paper: with a left margin of %1 points, its fields and MICR line take the page from %2 to %3 points across, and the paper (%4) is %5 points wide. It was not printed: change the left margin in the preferences, or move the fields."},
        {&Messages::FewerChecksAPage, "FewerChecksAPage",
         "Three checks %1 points high do not fit on a page of the paper (%2), which is %3 points high: a page takes %4. Print %4 a page?"},
        {&Messages::WillNotPrint, "WillNotPrint", "Do not print"},
        {&Messages::WillPrint, "WillPrint", "Will print"},
        {&Messages::WillRemovePicture, "WillRemovePicture", "Delete the picture inside the box"},
        {&Messages::WillRemovePictureBox, "WillRemovePictureBox", "Remove the picture box from the check"},
        {&Messages::PickFont, "PickFont", "Pick font and size"},
        {&Messages::NoRoomForCaption, "NoRoomForCaption",
         "“%1” has no room for its whole text at %2 points in this font: it would run into what stands beside or "
         "below it, or off the check. Choose a smaller size, or first move what stands in its way."},
        {&Messages::EditText, "EditText", "Edit text"},
        {&Messages::KeepEditorVisible, "KeepEditorVisible", "Keep Editor Visible"},
        {&Messages::ShowControls, "ShowControls", "Show Controls"},
        {&Messages::HideEditor, "HideEditor", "Hide Editor"},
        {&Messages::ResetOriginalPosition, "ResetOriginalPosition", "Reset original position"},
        {&Messages::BlankPrintBlankChecks, "BlankPrintBlankChecks", "Print Blank Checks"},
        {&Messages::BlankNumberOfChecks, "BlankNumberOfChecks", "Number of checks to print"},
        {&Messages::BlankNumberToStartAt, "BlankNumberToStartAt", "Check number to start"},
        {&Messages::BlankNumberUsed, "BlankNumberUsed",
         "Check number %1 was already used in this account, whose next number is %2. Print a blank check numbered %1 "
         "all the same?"},
        {&Messages::BlankNumbersUsed, "BlankNumbersUsed",
         "Check numbers %1 were already used in this account, whose next number is %2. Print blank checks with "
         "these numbers all the same?"},
        {&Messages::BlankNumberRange, "BlankNumberRange", "%1 to %2"},
        {&Messages::BlankNumberBelowNext, "BlankNumberBelowNext",
         "Check number %1 is below this account's next number, %2, but the register holds no check with that number. "
         "Print a blank check numbered %1 all the same?"},
        {&Messages::BlankNumbersBelowNext, "BlankNumbersBelowNext",
         "Check numbers %1 to %2 are below this account's next number, %3, but the register holds no check with these "
         "numbers. Print blank checks with them all the same?"},
        {&Messages::AddToRegister, "AddToRegister", "Add checks to register"},
        {&Messages::AddRemoveAccountsHelp, "AddRemoveAccountsHelp", "To add an account, enter its name below the list, then press the + button, Tab key or Enter key. To remove it, select it in the list and click \"-\"."},
        {&Messages::CurrentBank, "CurrentBank", "Current Bank :"},
        {&Messages::Remove, "Remove", "Remove"},
        {&Messages::ReallyRemove, "ReallyRemove", "Removing the account will also remove all its records"},
        {&Messages::ReallyRemoveExplanation, "ReallyRemoveExplanation", "Are you sure ?"},
        {&Messages::Cancel, "Cancel", "Cancel"},
        {&Messages::HeightOfChecks, "HeightOfChecks", "Height of Checks in 1/72 inches"},
        {&Messages::HeightOfChecksPersonal, "HeightOfChecksPersonal", "Height of Personal \"Wallet\" Checks in 1/72 inches"},
        {&Messages::TopMargin, "TopMargin", "Top Margin in 1/72th an inch"},
        {&Messages::LeftMargin, "LeftMargin", "Left Margin in 1/72th an inch"},
        {&Messages::PrintTestCaption, "PrintTestCaption", "Print Test"},
        {&Messages::Defaults, "Defaults", "Defaults"},
        {&Messages::PrintCuttingLine, "PrintCuttingLine", "Print Cutting Line"},
        {&Messages::ResetOriginalElementsPosition, "ResetOriginalElementsPosition", "Reset original elements position"},
        {&Messages::LayoutOutOfRange, "LayoutOutOfRange", "The layout held positions or sizes out of range. The elements concerned were put back in their original places, at their original sizes."},
        {&Messages::DateMMDDYYY, "DateMMDDYYY", "Date MMDDYYYY"},
        {&Messages::DateDDMMYYY, "DateDDMMYYY", "Date DDMMYYYY"},
        {&Messages::DateYYYYMMDD, "DateYYYYMMDD", "Date YYYYMMDD"},
        {&Messages::DateSeparators, "DateSeparators", "Date Separator"},
        {&Messages::CommaSeparator, "CommaSeparator", "Comma Separator"},
        {&Messages::NewDateFormat, "NewDateFormat", "New Date format will be active only from now on, after relaunch of the app."},
        {&Messages::AnythingPrior, "AnythingPrior", "Anything prior will remain as is. Do you want to proceed ?"},
        {&Messages::Proceed, "Proceed", "Proceed\t"},
        {&Messages::DontProceed, "DontProceed", "Don't Proceed\t"},
        {&Messages::InsertRow, "InsertRow", "Insert Row Ctrl+I"},
        {&Messages::RemoveRow, "RemoveRow", "Remove Row Ctrl+R"},
        {&Messages::DeleteAll, "DeleteAll", "Delete All"},
        {&Messages::PrintMargins, "PrintMargins", "Print Margins"},
        {&Messages::NotAnRTFLetter, "NotAnRTFLetter", "\"%1\" is not an RTF letter."},
        {&Messages::NotAnRTFLetterSetAside, "NotAnRTFLetterSetAside", "\"%1\" is not an RTF letter. It was kept as \"%2\", and the letter begins empty."},
        {&Messages::LetterHasUnsavedChanges, "LetterHasUnsavedChanges", "The letter has changes that are in no file of yours. Save them first?"},
        {&Messages::LetterUnsavedExplanation, "LetterUnsavedExplanation", "If you do not save them, they are lost."},
        {&Messages::SaveButton, "SaveButton", "Save"},
        {&Messages::DiscardButton, "DiscardButton", "Don't Save"},
        {&Messages::CheckNotInTheRegister, "CheckNotInTheRegister",
         "The check on the face is not in the register yet. Record it first?"},
        {&Messages::CheckNotInTheRegisterExplanation, "CheckNotInTheRegisterExplanation",
         "Record it enters it in the register, as Return in the memo does; Discard clears it from the face."},
        {&Messages::RecordItButton, "RecordItButton", "Record it"},
        {&Messages::DiscardCheckButton, "DiscardCheckButton", "Discard"},
        {&Messages::WebSite, "WebSite", "Web Site"},
        {&Messages::ContactSupport, "ContactSupport", "Contact Support"},
        {&Messages::SaveBackImages, "SaveBackImages", "Save Back Images"},
        {&Messages::SendToBrowser, "SendToBrowser", "Send to browser"},
        {&Messages::IndexQM, "IndexQM", "indexQM.html"},
        {&Messages::IndexVL, "IndexVL", "indexVL.html"},
        {&Messages::Langue, "Langue", ""},
        {&Messages::CrashReportSettingsLink, "CrashReportSettingsLink",
         "Quillmark does not read or change \u201c%1\u201d: it is a link to another file. No crash report is sent until "
         "it is replaced by a file of its own."},
        {&Messages::CrashReportSettingsUnreadable, "CrashReportSettingsUnreadable",
         "Quillmark cannot read \u201c%1\u201d, so no crash report is sent until it is replaced by a file of its own."},
        {&Messages::LockNotUsable, "LockNotUsable",
         "Quillmark cannot tell whether it is already running for this data folder: \u201c%1\u201d is in the way. If Quillmark is not running, remove \u201c%1\u201d and start Quillmark again."},
        {&Messages::AlreadyRunning, "AlreadyRunning",
         "Quillmark is already running for this data folder, but its window could not be brought forward. Switch to it, or quit it before starting Quillmark again."},
        {&Messages::ChecksCompletedAtStart, "ChecksCompletedAtStart",
         "Quillmark stopped last time before the checks it was saving had all reached the disk. They have been written now, so that the register, the print queue and the check numbers agree."},
        {&Messages::CrashReportsEncryptedOnly, "CrashReportsEncryptedOnly",
         "Reports are sent only over an encrypted connection (TLS) to a mail server whose certificate checks out; a server without one is sent nothing."},
        {&Messages::NotARegisterFile, "NotARegisterFile", "%1 is not a register file: none of its lines holds the eight cells of a register row."},
        {&Messages::NotARegisterBackup, "NotARegisterBackup", "%1 is not a register backup: none of its lines after the first holds the thirteen fields of a register row."},
        {&Messages::RegisterLinesKeptAside, "RegisterLinesKeptAside", "Lines of %1 that could not be read: %2. The other rows are loaded, and the file as it was is kept as %3."},
        {&Messages::RegisterLinesLeftOut, "RegisterLinesLeftOut", "Lines of %1 that could not be read: %2. The other rows are loaded without them."},
        {&Messages::AccountNamesReplaced, "AccountNamesReplaced", "Some account names could not name the account's files (a character such as / or \\, a name that leads out of the data folder, or one too long for a file name). Each is offered under a safe name:"},
        {&Messages::AccountNameReplaced, "AccountNameReplaced", "\"%1\" is now \"%2\""},
        {&Messages::JournalKeptAside, "JournalKeptAside", "%1 is no record of checks being saved that Quillmark can read. It is kept as %2, and no file was changed."},
        {&Messages::LinkReplacedByFile, "LinkReplacedByFile", "\u201c%1\u201d was a link to \u201c%2\u201d. Quillmark writes nothing through a link: what it wrote is now in \u201c%1\u201d, a file of its own, and \u201c%2\u201d is no longer updated."},
        {&Messages::ChangedFileKeptAside, "ChangedFileKeptAside", "%1 had changed since Quillmark began saving it. It is kept as %2, and the checks being saved were written in its place."},
        {&Messages::SettingsLinesLeftOut, "SettingsLinesLeftOut", "Lines of %1 that could not be read: %2. The other settings are read, and the file as it is will be kept as a .bak file before it is written again."},
        {&Messages::NumbersBroughtWithinRange, "NumbersBroughtWithinRange", "Settings of %1 held numbers out of the range their use can take, and were brought within it: %2. The file as it is will be kept as a .bak file before it is written again."},
        {&Messages::DateSeparatorRefused, "DateSeparatorRefused", "A date separator cannot hold a TAB or a line end: a date is a cell of the register, whose lines hold their cells between TABs."},
        {&Messages::LayoutEntriesPutBack, "LayoutEntriesPutBack", "Entries of %1 held places or sizes the check cannot take: %2. The elements concerned were put back in their original places, at their original sizes. The file as it is will be kept as a .bak file before it is written again."},
        {&Messages::LayoutEntriesKeptAside, "LayoutEntriesKeptAside", "Entries of %1 held places or sizes the check cannot take: %2. The check keeps the layout it has, and the file as it is will be kept as a .bak file before it is written again."},
        {&Messages::LetterPicturesTooLarge, "LetterPicturesTooLarge", "Pictures of \u201c%1\u201d larger than the %2 million pixels a picture may have were left out (%3). The rest of the letter is read."},
};

// Checks the table and Messages::AllTexts() against each other. Equal counts, unique keys and
// every name of the table found among the keys mean together that neither side holds a text the
// other lacks, as long as the table names no text twice. The defaults themselves are then compared
// through the accessors.
TEST_F(MessagesTest, WithoutATranslationEveryTextIsItsEnglishDefault)
{
    // The test counts on there being no translation table for "xx", so that each accessor has to
    // fall back on its default.
    Translations::SetLanguage("xx");
    // The table above holds every text once: a text added takes its row there.
    const auto count = qsizetype(std::size(AllMessages));
    // std::size gives an unsigned number; count was cast to a signed one, so that it compares with
    // the sizes of Qt containers without mixing signs.
    EXPECT_EQ(Messages::AllTexts().size(), count);
    // A set drops repeats, which is what the next check relies on: two texts sharing a key would
    // leave it one smaller than count. The same set then serves to look up each name of the table.
    QSet<QString> keys;
    for (const Messages::Text& text : Messages::AllTexts())
        keys.insert(text.key);
    // A shared key would give two accessors the same translation, since a table is read by key
    // alone.
    EXPECT_EQ(keys.size(), count) << "keys are unique";
    for (const MessageCase& c : AllMessages) {
        const QString key = QStringLiteral("Messages.") + QLatin1String(c.name);
        // Markers such as %1 are compared unfilled. A marker may stand more than once:
        // BlankNumberUsed has %1 twice and %2 once, and as QString::arg replaces every occurrence
        // of the lowest marker, the two arguments 105 and 110 fill all three places. A default
        // that changes its markers therefore affects the code that fills it, and its French entry
        // too.
        EXPECT_EQ(c.text(), QString::fromUtf8(c.english)) << c.name;
        // Ties the accessor's name to its key. Renaming an accessor without its key, or the
        // reverse, fails here, and c.name tells which row is meant.
        EXPECT_TRUE(keys.contains(key)) << c.name;
    }
}

// Each text is fetched in two ways, straight from the table under the key made from its name and
// through its accessor, and the two must agree. If BlankOneCheckTop looked up the key of
// BlankOneCheckMiddle, for example, it would return a French text, but not the one stored under
// its own name.
TEST_F(MessagesTest, FrenchTableTranslatesEveryTextUnderItsOwnKey)
{
    Translations::SetLanguage("fr");
    // Only EXPECT is used in the loop, so a single run lists every text that lacks a translation
    // instead of stopping at the first.
    for (const MessageCase& c : AllMessages) {
        const QString key = QStringLiteral("Messages.") + QLatin1String(c.name);
        // Lookup returns its second argument when the key is absent, so an absent entry shows
        // itself as this marker. The escape ends before the m, which is no hex digit: the marker
        // is one control character followed by "missing", something no interface text would hold.
        // The English default would not do as a marker, because a French text may rightly be the
        // same as the English one.
        const QString french = Translations::Lookup(key, QStringLiteral("\x01missing"));
        EXPECT_NE(french, QStringLiteral("\x01missing")) << c.name;
        // An accessor that uses another key, or that does not consult the table at all, returns
        // something other than the entry just read.
        EXPECT_EQ(c.text(), french) << c.name;
    }
    // From here on known French values are compared, where the loop compares the accessors only
    // with the table itself. "Chèque standard" also shows that accented letters come through the
    // table unharmed.
    EXPECT_EQ(Messages::Langue(), "FR");
    EXPECT_EQ(Messages::StandardCheck(), QStringLiteral("Chèque standard"));
    // The English defaults of Proceed and DontProceed end in a TAB, and the French texts have to
    // keep it. A translation with the TAB trimmed off would satisfy the loop above, since table
    // and accessor would still agree, and is caught only here.
    EXPECT_TRUE(Messages::Proceed().endsWith('\t'));
    EXPECT_TRUE(Messages::DontProceed().endsWith('\t'));
}

// These texts have keys under "ModuleDatePicker." and no row in the table above, so the loop over
// AllMessages does not reach them. They are read with Lookup directly. Each entry packs a whole
// list into one string, and the two lists use different separators.
TEST_F(MessagesTest, FrenchTableCarriesTheDatePickerTexts)
{
    Translations::SetLanguage("fr");
    // With an empty default, a missing entry would split into a list of one empty string, which
    // differs from the seven names expected.
    const QString weekDays = Translations::Lookup("ModuleDatePicker.WeekDays", QString());
    // The days stand between TABs and begin with Sunday. The comparison covers number, order and
    // spelling at once, so a list that began with "Lu" would fail although it held the same seven
    // names.
    EXPECT_EQ(weekDays.split('\t'), QStringList({"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"}));
    const QString months = Translations::Lookup("ModuleDatePicker.MonthNames", QString());
    // The months stand between commas, not TABs. A stray comma at the end would count as a
    // thirteenth, empty name, because split keeps empty parts.
    EXPECT_EQ(months.split(',').size(), 12);
    // Positions count from 0, so 7 is the eighth month, August. This one name checks both the
    // order of the list and an accented letter.
    EXPECT_EQ(months.split(',').at(7), QStringLiteral("Août"));
}

// Covers two ways back to a default: a key that the French table lacks, and a change from French
// to English.
TEST_F(MessagesTest, KeyMissingFromATableReadsAsItsDefault)
{
    Translations::SetLanguage("fr");
    // The text comes back exactly as the caller gave it, so a forgotten translation appears as
    // readable text and not as a key or a blank.
    EXPECT_EQ(Translations::Lookup("DatePicker.NotInTheTable", "fallback"), "fallback");
    // Changes the language within the same test, straight after French, for which the test above
    // expects Langue to be "FR". The new choice must take effect on the next call, with nothing
    // left over from the French table.
    Translations::SetLanguage("en");
    // Qt treats a null QString and an empty one as equal, so the accessor may return either.
    EXPECT_EQ(Messages::Langue(), QString());
}

// Two entries with the same text would leave a handler unable to tell which one was chosen. A new
// entry in one of these menus has to be added to its list here too, or its text is not compared
// with the others. Entries are compared only within their own menu: the same text in two different
// menus does no harm.
TEST_F(MessagesTest, EntriesOfOneMenuDifferInEveryLanguage)
{
    // Menu handlers recognise the chosen entry by its text.
    const auto menus = [] {
        // The lists are built inside a lambda so that each call reads the texts anew. Built once
        // before the loop, they would keep the texts of whatever language was in force then, and
        // both rounds would check the same strings.
        return QList<QStringList>{
            {Messages::WillNotPrint(), Messages::WillPrint(), Messages::WillRemovePicture(),
             Messages::WillRemovePictureBox(), Messages::PickFont(), Messages::EditText(),
             Messages::KeepEditorVisible(), Messages::ShowControls(), Messages::HideEditor(),
             Messages::ResetOriginalPosition()},
            {Messages::AccountsDefault(), Messages::AccountsAddRemove()},
            {Messages::BlankOneCheckTop(), Messages::BlankOneCheckMiddle(),
             Messages::BlankOneCheckBottom(), Messages::BlankThreeChecks()},
        };
    };
    // Both languages are needed, because two texts that differ in English can fall together in
    // translation. A further language with a table of its own has to be added to this list to be
    // checked.
    for (const char* language : {"en", "fr"}) {
        // Must come before menus() is called, as the accessors answer in the language set last.
        Translations::SetLanguage(language);
        // The set keeps one copy of each text, so its size falls below the list's as soon as two
        // entries are equal. The first menu has ten entries: if PickFont and EditText read the
        // same, the set would hold nine. The message gives the language, not the pair of entries
        // that collide.
        for (const QStringList& menu : menus())
            EXPECT_EQ(QSet<QString>(menu.begin(), menu.end()).size(), menu.size()) << language;
    }
}

} // namespace
