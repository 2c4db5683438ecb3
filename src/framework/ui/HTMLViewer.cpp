/*
 * Shows HTML in a QTextBrowser, from a local file or from a string. Both ways of loading set the
 * content, apply the zoom and then dispatch the completion event. The zoom is kept in the control,
 * so it carries over from page to page.
 */
#include "framework/ui/HTMLViewer.h"
#include "framework/Native.h"

#include "framework/ui/StandardEditItems.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

HTMLViewer::HTMLViewer(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new QTextBrowser)
{
    browser()->setOpenExternalLinks(false);
    browser()->setOpenLinks(true);
    AddEventSource(browser()->viewport(), MouseEvents);
    QTextBrowser* view = browser();
    // The page is read only, so these handlers copy, select all or do nothing.
    AddStandardEditHandlers(*this, {[] {}, [view] { view->copy(); }, [view] { view->copy(); }, [] {}, [] {},
                                    [view] { view->selectAll(); }});
}

QTextBrowser* HTMLViewer::browser() const
{
    return static_cast<QTextBrowser*>(Native::Widget(*this));
}

bool HTMLViewer::LoadURL(const QString& url)
{
    QUrl address(url);
    if (address.scheme().isEmpty())
        address = QUrl::fromLocalFile(url);
    // A refused address leaves the page on show as it was and raises no event.
    if (!address.isLocalFile() || !QFileInfo::exists(address.toLocalFile()))
        return false;
    browser()->setSource(address);
    ApplyZoom();
    // The handler gets the text the caller passed, not the file URL made from it; LoadPage passes
    // an empty string.
    Dispatch([this, url] { Event_DocumentComplete(url); });
    return true;
}

void HTMLViewer::LoadPage(const QString& html)
{
    browser()->setHtml(html);
    ApplyZoom();
    Dispatch([this] { Event_DocumentComplete(QString()); });
}

void HTMLViewer::ExecuteJavaScript(const QString& script)
{
    static const QRegularExpression zoomScript(
        QStringLiteral(R"(^\s*document\.body\.style\.zoom\s*=\s*"(\d+)%"\s*;?\s*$)"));
    const QRegularExpressionMatch match = zoomScript.match(script);
    if (!match.hasMatch())
        return; // no script engine: only the zoom is understood
    // A zoom of 0% becomes 1, which keeps the font size above zero.
    zoom = std::max(1, match.captured(1).toInt());
    ApplyZoom();
}

void HTMLViewer::ApplyZoom()
{
    // Starts from the control's own font, so zooms don't multiply: 12 points at 150% gives 18, and
    // a later 50% gives 6, not 9.
    QFont font = Font();
    font.setPointSizeF(font.pointSizeF() * zoom / 100.0);
    browser()->document()->setDefaultFont(font);
}

void HTMLViewer::Event_DocumentComplete(const QString& url)
{
    if (OnDocumentComplete)
        OnDocumentComplete(url);
}
