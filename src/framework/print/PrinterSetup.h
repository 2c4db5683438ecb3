#pragma once
// The framework's page setup: the printer, the page layout and the
// resolution a print job draws at. All sizes are in dots at the setup's
// resolution; PageLeft and PageTop are negative (the paper's corner lies
// that far above and left of the printable area, where a printer Graphics
// has its origin): a Letter page at 72 dpi with quarter-inch margins has
// PageLeft = PageTop = -18, PageWidth 612, PageHeight 792, Width 576 and
// Height 756.
//
// Qt prints at one resolution for both directions: HorizontalResolution and
// VerticalResolution are the same, the printer's highest limited by the
// smaller of the two maxima (-1: no limit). A new setup's maxima are 72.
#include <QString>

#include <memory>

class QPageLayout;

class PrinterSetup
{
public:
    // The print backend's default printer and page layout.
    PrinterSetup();
    ~PrinterSetup();
    PrinterSetup(const PrinterSetup& other);
    PrinterSetup& operator=(const PrinterSetup& other);

    // Shows the page-setup dialog; true when the user confirmed it, and
    // only then does the setup take the user's choices.
    bool PageSetupDialog();

    // Our own one-line text form of the printer name, page layout and
    // resolution limits; setting it restores them. Fields that do not parse
    // are left as they were.
    QString SetupString() const;
    void SetSetupString(const QString& text);

    int MaxHorizontalResolution() const;
    void SetMaxHorizontalResolution(int dotsPerInch);
    int MaxVerticalResolution() const;
    void SetMaxVerticalResolution(int dotsPerInch);
    int HorizontalResolution() const;
    int VerticalResolution() const;

    // The printable area.
    int Width() const;
    int Height() const;
    // The paper.
    int PageLeft() const;
    int PageTop() const;
    int PageWidth() const;
    int PageHeight() const;
    // The paper's name as the page-setup dialog lists it ("Letter", "A4",
    // a custom size's dimensions), and its size in points whatever the
    // resolution (a paper's dots are rounded).
    QString PaperName() const;
    double PaperWidthPoints() const;
    double PaperHeightPoints() const;

    bool Landscape() const;
    void SetLandscape(bool landscape);

    // Framework use.
    QString PrinterName() const;
    void SetPrinterName(const QString& name);
    QPageLayout PageLayout() const;
    void SetPageLayout(const QPageLayout& layout);

private:
    struct State;
    std::unique_ptr<State> state;
};
