#pragma once
// A stack of pages of which one (Value) shows. Controls are put on a page
// with AddToPage: they stay direct children of the window's content and
// are shown only while their page is the current one (and the panel
// shows). Change fires whenever Value changes, by the user or by code.
// A TabPanel is a PagePanel with a tab per page.
#include "framework/ui/Control.h"

#include <QStringList>

#include <vector>

class PagePanel : public RectControl
{
public:
    PagePanel(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("PagePanel"); }

    int PanelCount() const { return int(pages.size()); }
    void Append(const QString& caption = QString());
    void Insert(int page, const QString& caption = QString());
    void Remove(int page);
    int Value() const { return current; }
    void SetValue(int page);
    // Puts a control on a page (it is hidden while another page shows).
    void AddToPage(RectControl* control, int page);
    void SetVisible(bool value) override;

    virtual void Event_Change();
    std::function<void()> OnChange;

    void CopyFrom(const RectControl& design) override;

protected:
    PagePanel(::Window* host, const QString& name, int index, QWidget* widget);
    // Subclasses show the page change (the tab bar follows Value).
    virtual void PagesChanged() {}
    const std::vector<QString>& Captions() const { return pages; }
    void SetCaptionAt(int page, const QString& caption);

private:
    void ShowCurrent();
    void CheckPage(int page) const;

    std::vector<QString> pages;
    std::vector<std::pair<RectControl*, int>> placed;
    int current = -1;
};

class QTabBar;

class TabPanel : public PagePanel
{
public:
    TabPanel(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("TabPanel"); }

    QString Caption(int page) const;
    void SetCaption(int page, const QString& caption);
    // 1: TextSize in pixels (the only unit here).
    int TextUnit = 0;

protected:
    void PagesChanged() override;

private:
    QTabBar* tabs;
};
