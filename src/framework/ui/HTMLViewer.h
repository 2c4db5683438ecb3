#pragma once
// Shows the program's own HTML pages (the manual): local files only. The
// one script it understands is the page zoom that the window rescaler
// sends, document.body.style.zoom="N%", which scales the text.
#include "framework/ui/Control.h"

class QTextBrowser;

class HTMLViewer : public RectControl
{
public:
    HTMLViewer(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("HTMLViewer"); }

    // Loads a file: URL or a local path; other addresses load nothing and
    // return false.
    bool LoadURL(const QString& url);
    void LoadPage(const QString& html);
    void ExecuteJavaScript(const QString& script);
    // The zoom in percent that the last zoom script set (100 at first).
    int ZoomPercent() const { return zoom; }

    virtual void Event_DocumentComplete(const QString& url);
    std::function<void(const QString&)> OnDocumentComplete;

private:
    QTextBrowser* browser() const;
    void ApplyZoom();

    int zoom = 100;
};
