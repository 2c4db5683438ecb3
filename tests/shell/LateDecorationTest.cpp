// The real program under a window manager that tells the size of its
// decoration only once a window is active (icewm): the frame then grows
// above the place the window was given. The main window and the register
// still open with their title bars on the screen. Skipped where icewm is
// missing.
#include "RealProgramTestSupport.h"

#include <QRegularExpression>

namespace {

class LateDecorationTest : public RealProgramTest
{
protected:
    void TearDown() override
    {
        RealProgramTest::TearDown();
        if (wm.state() != QProcess::NotRunning) {
            wm.kill();
            wm.waitForFinished(Generous);
        }
    }
    void StartWindowManager()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("HOME", home.path());
        wm.setProcessEnvironment(env);
        wm.start("icewm", {});
        ASSERT_TRUE(wm.waitForStarted(Generous));
        // A window mapped before the manager is ready is taken over later,
        // undecorated at first.
        Xdotool({"search", "--sync", "--classname", "icewm"});
        QTest::qWait(1500);
    }
    // The window's content on the screen, as the window manager placed it.
    QPoint ContentOf(const QString& name)
    {
        const QString out = Xdotool({"search", "--sync", "--onlyvisible", "--name", name, "getwindowgeometry", "--shell"});
        const auto value = [&](const char* key) {
            return QRegularExpression(QStringLiteral("%1=(-?\\d+)").arg(QLatin1String(key))).match(out).captured(1).toInt();
        };
        return QPoint(value("X"), value("Y"));
    }

    QProcess wm;
};

TEST_F(LateDecorationTest, TheMainWindowAndTheRegisterOpenWithTheirTitleBarsOnTheScreen)
{
    if (QStandardPaths::findExecutable("icewm").isEmpty())
        GTEST_SKIP() << "needs icewm";
    StartWindowManager();
    Launch();
    // A title bar stands above the content: at the screen's top, the
    // content begins a title bar's height down.
    constexpr int TitleBar = 15;
    const QPoint main = ContentOf("Standard Check");
    EXPECT_GE(main.y(), TitleBar) << "the main window's title bar is above the screen";
    // The register's toolbar button, from the content's corner.
    Xdotool({"mousemove", QString::number(main.x() + 689), QString::number(main.y() + 45), "click", "1"});
    EXPECT_GE(ContentOf("^Register$").y(), TitleBar) << "the register's title bar is above the screen";
}

} // namespace
