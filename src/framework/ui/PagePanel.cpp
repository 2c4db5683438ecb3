/*
 * Keeps a list of captions, the number of the page showing and a list of controls tagged with page
 * numbers, and shows or hides those controls as the number moves. SetValue stores the number, lets
 * PagesChanged update what a subclass draws, runs ShowCurrent and then dispatches Event_Change.
 * Insert and Remove renumber the tagged controls first, so that the tags match the new page list.
 * TabPanel mirrors captions and number in a tab bar and feeds tab clicks back into SetValue.
 */
#include "framework/ui/PagePanel.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"
#include "framework/ui/Window.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

PagePanel::PagePanel(::Window* host, const QString& name, int index) : PagePanel(host, name, index, new QWidget) {}

PagePanel::PagePanel(::Window* host, const QString& name, int index, QWidget* widget)
    : RectControl(host, name, index, widget)
{
    // The controls on the pages are siblings of this widget, not its children, so it goes to the
    // bottom of the stack, where it cannot cover them.
    widget->lower();
}

void PagePanel::CheckPage(int page) const
{
    if (page < 0 || page >= PanelCount())
        throw OutOfBoundsException(QStringLiteral("Page %1 out of bounds").arg(page));
}

void PagePanel::Append(const QString& caption)
{
    Insert(PanelCount(), caption);
}

void PagePanel::Insert(int page, const QString& caption)
{
    // Unlike in CheckPage, page may equal PanelCount(): that appends.
    if (page < 0 || page > PanelCount())
        throw OutOfBoundsException(QStringLiteral("Page %1 out of bounds").arg(page));
    pages.insert(pages.begin() + page, caption);
    for (auto& [control, on] : placed)
        if (on >= page)
            ++on;
    PagesChanged();
    // The first page becomes current at once. Later, the page showing keeps showing under its new
    // number: with current 1, inserting at 1 makes it 2.
    if (current < 0)
        SetValue(0);
    else if (current >= page)
        SetValue(current + 1);
}

void PagePanel::Remove(int page)
{
    CheckPage(page);
    pages.erase(pages.begin() + page);
    for (auto& [control, on] : placed)
        if (on > page)
            --on;
    PagesChanged();
    // Removing the only page gives min(0, -1) = -1, which SetValue accepts only while the panel is
    // empty.
    SetValue(std::min(current, PanelCount() - 1));
    // SetValue returns early when the number is unchanged, but the controls were renumbered, so
    // their visibility is worked out again.
    ShowCurrent();
}

void PagePanel::SetValue(int page)
{
    if (page != -1 || PanelCount() > 0)
        CheckPage(page);
    if (page == current)
        return;
    current = page;
    PagesChanged();
    ShowCurrent();
    Dispatch([this] { Event_Change(); });
}

void PagePanel::AddToPage(RectControl* control, int page)
{
    CheckPage(page);
    placed.emplace_back(control, page);
    control->SetParent(this);
    ShowCurrent();
}

void PagePanel::SetVisible(bool value)
{
    RectControl::SetVisible(value);
    ShowCurrent();
}

void PagePanel::ShowCurrent()
{
    for (const auto& [control, page] : placed)
        Native::Widget(*control)->setVisible(Visible() && page == current && control->Visible());
}

void PagePanel::SetCaptionAt(int page, const QString& caption)
{
    CheckPage(page);
    pages[size_t(page)] = caption;
    PagesChanged();
}

void PagePanel::Event_Change()
{
    if (OnChange)
        OnChange();
}

void PagePanel::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const PagePanel*>(&design)) {
        for (const QString& caption : other->pages)
            Append(caption);
        OnChange = other->OnChange;
    }
}

TabPanel::TabPanel(::Window* host, const QString& name, int index) : PagePanel(host, name, index, new QFrame)
{
    auto* frame = static_cast<QFrame*>(Native::Widget(*this));
    frame->setFrameShape(QFrame::StyledPanel);
    tabs = new QTabBar(frame);
    tabs->setDrawBase(false);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs, 0, Qt::AlignTop | Qt::AlignHCenter);
    layout->addStretch(1);
    QObject::connect(tabs, &QTabBar::currentChanged, tabs, [this](int page) {
        if (page >= 0 && page != Value())
            SetValue(page);
    });
}

QString TabPanel::Caption(int page) const
{
    if (page < 0 || page >= PanelCount())
        throw OutOfBoundsException(QStringLiteral("Page %1 out of bounds").arg(page));
    return Captions()[size_t(page)];
}

void TabPanel::SetCaption(int page, const QString& caption)
{
    SetCaptionAt(page, caption);
}

void TabPanel::PagesChanged()
{
    // Adding, removing and selecting tabs would raise currentChanged and re-enter SetValue while
    // the bar is only partly in step.
    const QSignalBlocker quiet(tabs);
    while (tabs->count() > PanelCount())
        tabs->removeTab(tabs->count() - 1);
    while (tabs->count() < PanelCount())
        tabs->addTab(QString());
    for (int page = 0; page < PanelCount(); ++page)
        tabs->setTabText(page, Captions()[size_t(page)]);
    tabs->setCurrentIndex(Value());
}
