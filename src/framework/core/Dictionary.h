#pragma once
// The framework's Dictionary: String keys compared without regard to case
// (non-ASCII letters included), the first spelling of a key kept, and the
// entries kept in the order they were first added, so that anything written
// from a dictionary comes out the same every time. Each change gives it a
// new revision, never given before to any dictionary of the run, so that a
// reader can tell whether what it holds changed since it looked without
// reading it whole (a copy holds what its original held at that revision).
#include "framework/core/RuntimeException.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <concepts>
#include <utility>
#include <vector>

// The revisions every dictionary of the run takes its new ones from.
inline std::atomic<quint64> LastDictionaryRevision{0};

template <typename V>
class DictionaryOf
{
public:
    using Entry = std::pair<QString, V>;

    bool HasKey(const QString& key) const { return index.contains(Fold(key)); }

    // The value under the key; KeyNotFoundException when there is none.
    const V& Value(const QString& key) const
    {
        const auto found = index.constFind(Fold(key));
        if (found == index.cend())
            throw KeyNotFoundException(QStringLiteral("Key not found: ") + key);
        return entries[*found].second;
    }

    // Sets the value; a key already present keeps its first spelling and place.
    void Value(const QString& key, const V& value)
    {
        // One hash lookup: operator[] adds the key when it is new.
        const qsizetype before = index.size();
        qsizetype& position = index[Fold(key)];
        if (index.size() == before) {
            // Its own value written back is no change.
            if constexpr (std::equality_comparable<V>) {
                if (entries[position].second == value)
                    return;
            }
            entries[position].second = value;
            Changed();
            return;
        }
        position = qsizetype(entries.size());
        entries.emplace_back(key, value);
        Changed();
    }

    // The value under the key, or the default when there is none.
    V Lookup(const QString& key, const V& defaultValue) const
    {
        const auto found = index.constFind(Fold(key));
        return found == index.cend() ? defaultValue : entries[*found].second;
    }

    // Removes the entry; KeyNotFoundException when there is none.
    void Remove(const QString& key)
    {
        const auto found = index.constFind(Fold(key));
        if (found == index.cend())
            throw KeyNotFoundException(QStringLiteral("Key not found: ") + key);
        const qsizetype position = *found;
        Changed();
        entries.erase(entries.begin() + position);
        index.erase(found);
        for (auto it = index.begin(); it != index.end(); ++it)
            if (*it > position)
                --*it;
    }

    int Count() const { return int(entries.size()); }

    QStringList Keys() const
    {
        QStringList keys;
        keys.reserve(qsizetype(entries.size()));
        for (const Entry& entry : entries)
            keys.append(entry.first);
        return keys;
    }

    std::vector<V> Values() const
    {
        std::vector<V> values;
        values.reserve(entries.size());
        for (const Entry& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    // The key at a 0-based position in insertion order.
    const QString& Key(int position) const
    {
        if (position < 0 || position >= Count())
            throw OutOfBoundsException(QStringLiteral("Dictionary key index out of bounds"));
        return entries[size_t(position)].first;
    }

    void Clear()
    {
        if (!entries.empty())
            Changed();
        entries.clear();
        index.clear();
    }

    quint64 Revision() const { return revision; }

    typename std::vector<Entry>::const_iterator begin() const { return entries.cbegin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries.cend(); }

private:
    void Changed() { revision = ++LastDictionaryRevision; }

    // Qt's full case folding is slow and keys are nearly always ASCII, whose
    // folding is plain lower case.
    static QString Fold(const QString& key)
    {
        QString folded(key.size(), Qt::Uninitialized);
        QChar* out = folded.data();
        for (const QChar c : key) {
            const char16_t u = c.unicode();
            if (u >= 0x80)
                return key.toCaseFolded();
            *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        }
        return folded;
    }

    std::vector<Entry> entries;
    QHash<QString, qsizetype> index;
    quint64 revision = 0;
};

class Dictionary : public DictionaryOf<QString>
{
};
