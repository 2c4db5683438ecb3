// Font names as the program uses them: "System", aliases, symbol fonts and
// the MICR font shipped with the program.
#include "framework/gfx/Fonts.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, SystemIsAFontOfHelveticasMetrics)
{
    for (const char* name : {"System", "system", "SmallSystem", "", "  System "})
        EXPECT_EQ(Fonts::Family(QLatin1String(name)), QStringLiteral("Liberation Sans")) << name;
    EXPECT_GT(Fonts::SystemTextSize(), 6);
    // The designed boxes hold their texts at Helvetica's widths: the bold
    // "Pay to:" of the standard check, 18 points in a box 60 wide, is the
    // narrowest of them.
    QFont bold(Fonts::Family(QStringLiteral("System")));
    bold.setPixelSize(18);
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Liberation Sans"));
    EXPECT_LE(QFontMetricsF(bold).horizontalAdvance(QStringLiteral("Pay to:")), 60.0);
}

TEST(Fonts, PlatformFamiliesMapToInstalledOnes)
{
    struct Case
    {
        const char* name;
        const char* family;
    };
    for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"arial narrow", "Liberation Sans Narrow"},
                          Case{"Times New Roman", "Liberation Serif"}, Case{"Courier", "Liberation Mono"},
                          Case{"LucidaGrande", "DejaVu Sans"}, Case{"DejaVu Serif", "DejaVu Serif"}}) {
        const QString family = Fonts::Family(QLatin1String(c.name));
        EXPECT_EQ(QFontInfo(QFont(family)).family(), QLatin1String(c.family)) << c.name;
    }
}

TEST(Fonts, TheMicrFontIsRegistered)
{
    Fonts::RegisterApplicationFonts();
    EXPECT_TRUE(Fonts::Families().contains(QStringLiteral("zZxkcq")));
    EXPECT_EQ(QFontInfo(Fonts::MakeFont(QStringLiteral("zZxkcq"), 12, false, false, false, 72)).family(),
              QStringLiteral("zZxkcq"));
}

TEST(Fonts, FamiliesAreSortedWithoutCase)
{
    const QStringList families = Fonts::Families();
    ASSERT_FALSE(families.isEmpty());
    for (int i = 1; i < families.size(); ++i)
        EXPECT_LE(families[i - 1].compare(families[i], Qt::CaseInsensitive), 0);
}

TEST(Fonts, SymbolFontsBecomeUnicodeSymbols)
{
    struct Case
    {
        const char* font;
        char16_t in;
        char16_t out;
    };
    for (const Case& c : {Case{"Webdings", 0xF0A6, 0x25A6}, Case{"Wingdings", 0xF0FE, 0x2611},
                          Case{"Wingdings", 0xF0A8, 0x2610}, Case{"wingdings", 0xFE, 0x2611},
                          Case{"Wingdings 3", 0xF074, 0x25C0}, Case{"Wingdings 3", 0xF075, 0x25B6},
                          // the bullets of Word's letters
                          Case{"Symbol", 0xF0B7, 0x2022}, Case{"Wingdings", 0xF0A7, 0x25AA},
                          Case{"Wingdings", 0xF0D8, 0x27A2}}) {
        const Fonts::DrawnText drawn = Fonts::ForDrawing(QLatin1String(c.font), QString(QChar(c.in)));
        EXPECT_EQ(drawn.text, QString(QChar(c.out))) << c.font;
        EXPECT_TRUE(QFontMetricsF(QFont(drawn.family)).inFont(QChar(c.out))) << c.font;
    }
    const Fonts::DrawnText plain = Fonts::ForDrawing(QStringLiteral("Arial"), QString(QChar(0xF0FE)));
    EXPECT_EQ(plain.family, QStringLiteral("Arial"));
    EXPECT_EQ(plain.text, QString(QChar(0xF0FE)));
}

TEST(Fonts, MakeFontScalesDeviceUnitsToPoints)
{
    const QFont screen = Fonts::MakeFont(QStringLiteral("Arial"), 18, true, false, true, 96);
    EXPECT_DOUBLE_EQ(screen.pointSizeF(), 18 * 72.0 / 96);
    EXPECT_TRUE(screen.bold());
    EXPECT_TRUE(screen.underline());
    EXPECT_FALSE(screen.italic());
    const QFont printer = Fonts::MakeFont(QStringLiteral("Arial"), 18 * 2.78, false, false, false, 200);
    EXPECT_NEAR(printer.pointSizeF(), 18 * 2.78 * 72 / 200, 1e-9);
}

// The program's font is the application's at the platform's interface
// size, and Qt's own dialogs scale the application's font by its point
// size: the page setup of every print run draws its sample page at a
// quarter of it, which a font sized in pixels alone made -0.25 points.
TEST(Fonts, TheApplicationsFontScalesInQtsOwnDialogs)
{
    const QFont before = QGuiApplication::font();
    const int pixels = QFontInfo(before).pixelSize();
    Fonts::UseSystemFontForTheApplication();
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), Fonts::SystemFamily());
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).pixelSize(), pixels) << "the interface size stays";

    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    {
        QPrinter printer;
        QPageSetupDialog dialog(&printer);
        dialog.resize(600, 600);
        dialog.grab();
    }
    qInstallMessageHandler(previous);
    QGuiApplication::setFont(before);
    EXPECT_TRUE(warnings.filter(QStringLiteral("Point size")).isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
