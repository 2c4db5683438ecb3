// The services each layer asks of the layers above it, as the started
// program provides them.
#include "ShellTestSupport.h"

#include "framework/io/TextFile.h"
#include "framework/ui/Listbox.h"
#include "register/Records.h"

using ServiceWiringTest = ShellTest;

TEST_F(ServiceWiringTest, TheRegisterWindowClosingForGoodWritesTheRegister)
{
    Start();
    Records* records = Records::Instance();
    records->Record->SetCell(0, 2, "Rent Co");
    app->QuitForGood = true;
    EXPECT_TRUE(records->Close());
    const FolderItem file = ModuleGlobals::DataFolder().Child("Default.csv");
    ASSERT_TRUE(file.Exists());
    EXPECT_TRUE(TextFile::ReadAll(file, TextEncoding::MacRoman).contains("\tRent Co\t"));
}
