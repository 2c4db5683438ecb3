// Completing the word before the caret: Tab asks for the completions of
// the prefix (the word characters and full stops before the caret in its
// paragraph) from the host or from the control's own sorted word list; one
// is typed at once, several are offered in a list beside the caret, none
// types the tab after all.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTAutoCompleteWindow.h"
#include "formattedtext/model/FTCodePoints.h"
#include "framework/core/RegEx.h"

#include <algorithm>

namespace {

bool startsWith(const QString& entry, const QString& prefix)
{
    return entry.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

} // namespace

bool FormattedText::getAutoCompleteOptions(QString& prefix, std::vector<QString>& options)
{
    if (!doc)
        return false;
    FTInsertionPoint& caret = doc->getInsertionPoint();
    if (OnAutoCompleteOptions && OnAutoCompleteOptions(caret, prefix, options))
        return !options.empty(); // the host's options, as the host gave them
    options.clear();
    prefix = getAutoCompletePrefix(caret, QStringLiteral("\\w"), QStringLiteral("."));
    if (prefix.isEmpty())
        return false;
    int at = PrefixBinarySearch(m_arsAutoCompleteOption, prefix);
    if (at < 0)
        return false;
    const ushort last = prefix.at(prefix.size() - 1).unicode();
    const bool capitals = last >= 65 && last <= 90;
    for (; at < int(m_arsAutoCompleteOption.size()) && startsWith(m_arsAutoCompleteOption[size_t(at)], prefix); ++at) {
        const QString& entry = m_arsAutoCompleteOption[size_t(at)];
        if (entry.compare(prefix, Qt::CaseInsensitive) != 0)
            options.push_back(capitals ? entry.toUpper() : entry.toLower());
    }
    return !options.empty();
}

QString FormattedText::getAutoCompletePrefix(FTInsertionPoint& caret, const QString& wordPattern, const QString& extra)
{
    FTParagraph* paragraph = caret.getCurrentParagraph();
    if (!paragraph)
        return QString();
    const FTText text = FTCodePoints::fromQString(paragraph->getText(true));
    if (text.empty())
        return QString();
    const int end = std::min(caret.getOffset().offset, int(text.size()));
    RegEx word;
    word.SetSearchPattern(wordPattern);
    const char32_t extraCharacter = extra.isEmpty() ? 0 : extra.at(0).unicode();
    int start = end;
    while (start > 0) {
        const char32_t c = text[size_t(start - 1)];
        // A picture (code 0) ends the prefix.
        if (c == 0 || (c != extraCharacter && !word.Search(FTCodePoints::toQString(&c, 1))))
            break;
        --start;
    }
    return FTCodePoints::toQString(text.data() + start, end - start);
}

int FormattedText::PrefixBinarySearch(const std::vector<QString>& list, const QString& prefix)
{
    if (list.empty())
        return -1;
    int low = 0, high = int(list.size()) - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (list[size_t(mid)].left(prefix.size()).compare(prefix, Qt::CaseInsensitive) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return startsWith(list[size_t(low)], prefix) ? low : -1;
}

void FormattedText::setAutoCompleteOptions(std::vector<QString> options)
{
    std::sort(options.begin(), options.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_arsAutoCompleteOption = std::move(options);
}

void FormattedText::handleAutoCompleteKey()
{
    QString prefix;
    std::vector<QString> options;
    getAutoCompleteOptions(prefix, options);
    if (options.empty())
        insertTab(1);
    else if (options.size() == 1)
        insertText(options.front().mid(prefix.size()));
    else
        showAutoComplete(prefix, options);
}

void FormattedText::showAutoComplete(const QString& prefix, const std::vector<QString>& options)
{
    m_bAutoCompleteVisible = true;
    if (!m_wAutoComplete) {
        m_wAutoComplete = Window::Create<FTAutoCompleteWindow>(this);
        m_wAutoComplete->SetVisible(false);
    }
    m_wAutoComplete->Display(prefix, options);
    // It shows beside the caret at the caret's next drawing.
    redrawSoon(true);
}

void FormattedText::hideAutoComplete()
{
    if (!m_bAutoCompleteVisible || !m_wAutoComplete)
        return;
    FTAutoCompleteWindow* window = m_wAutoComplete;
    m_wAutoComplete = nullptr;
    m_bAutoCompleteVisible = false;
    window->Close();
    // The keyboard comes back to the control's window.
    if (::Window* own = TrueWindow())
        own->Activate();
}

void FormattedText::PositionAutoCompleteWindow(int x, int y)
{
    if (!AutoComplete || !m_bAutoCompleteVisible || !m_wAutoComplete)
        return;
    const QPoint caret = caretPointInControl(x, y);
    const QPoint screen = LocalToGlobal(caret.x(), caret.y());
    // Ten points right of the caret, level with it.
    if (m_wAutoComplete->Left() != screen.x() + 10)
        m_wAutoComplete->SetLeft(screen.x() + 10);
    if (m_wAutoComplete->Top() != screen.y())
        m_wAutoComplete->SetTop(screen.y());
    if (!m_wAutoComplete->Visible()) {
        m_wAutoComplete->SetVisible(true);
        m_wAutoComplete->Show();
    }
}
