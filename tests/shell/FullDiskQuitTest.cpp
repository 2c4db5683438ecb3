// A quit on a disk that is full: every file the program writes at quit (the
// register, the preferences, the print queue) stays as it was, and the user
// is told, once per save that failed (the register, the preferences and the
// queue are one save: they are written together).
#include "ShellTestSupport.h"

#include "framework/io/FullDisk.h"
#include "framework/io/TextFile.h"
#include "register/RegisterModule.h"
#include "support/QueueLines.h"

namespace {

class FullDiskQuitTest : public ShellTest
{
protected:
    FolderItem DataFile(const QString& name) const { return ModuleGlobals::DataFolder().Child(name); }

    // A started program with a register file, preferences and one queued
    // check, and a new entry in the register since the start.
    void StartWithChanges()
    {
        WritePreferences({{"Marker", "as it was"}});
        TextFile::WriteAll(DataFile("Default.csv"), "03/01/17\t\t\tBeginning balance\t0\t0.00\t100.00\t\n",
                           TextEncoding::MacRoman);
        Start();
        ModuleGlobals::PrintQueue = QueueLines::Records({"1\t2\t3\t1/2/26\tAnn\t10.00\tRent"});
        ModuleGlobals::Prefs->Value("Marker", "changed");
        RegisterModule::AddCheckToRegister(RegisterRow::CheckFields{"03/02/17", "101", "Acme", "Paper", "12.50", {}});
        before = Snapshot();
    }

    // Every file of the data folder with its contents.
    QMap<QString, QByteArray> Snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const FolderItem& file : ModuleGlobals::DataFolder().Children())
            if (!file.Directory() && !file.Name().startsWith('.'))
                files.insert(file.Name(), TextFile::ReadBytes(file));
        return files;
    }

    void QuitAndExpectEveryFileAsItWas()
    {
        ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
        ASSERT_TRUE(WaitForQuit());
        const QStringList expected =
            QStringList{"Error accessing file.", "Error accessing the layout."} + QStringList(2, "Error accessing file.");
        EXPECT_EQ(alerts, expected) << alerts.join("|").toStdString() << "\n"
            << "the letter, the layout file, the account's content files, and once the register, the preferences "
               "and the queue, which are written together";
        const QMap<QString, QByteArray> after = Snapshot();
        EXPECT_EQ(after.keys(), before.keys()) << "no file added, none removed, no temporary file left";
        for (const QString& name : before.keys())
            EXPECT_TRUE(after.value(name) == before.value(name)) << name.toStdString() << " was changed";
    }

    QMap<QString, QByteArray> before;
};

} // namespace

TEST_F(FullDiskQuitTest, AQuitOverTheFileSizeLimitLeavesEveryFileAsItWas)
{
    StartWithChanges();
    FullDisk full(0);
    ASSERT_TRUE(full.Limited());
    QuitAndExpectEveryFileAsItWas();
}

TEST_F(FullDiskQuitTest, AQuitOnARealFullDiskLeavesEveryFileAsItWas)
{
    SmallDisk disk(ModuleGlobals::DataFolder());
    if (!disk.Mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here (needs the right to mount)";
    StartWithChanges();
    ASSERT_TRUE(disk.Fill());
    QuitAndExpectEveryFileAsItWas();
}
