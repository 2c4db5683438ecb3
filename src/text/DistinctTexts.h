#pragma once
// Texts, each once without regard to case, in ascending order of their
// case-folded forms: what a suggestion list offers from a register column.
// They are packed, the characters of all in one block and, for each, where
// its characters lie, so that a column of hundreds of thousands of distinct
// texts costs about what they hold, not a string object for each. A copy
// shares the blocks until one of the two changes.
//
// Two texts are the same text when they are equal without regard to case
// (QString::compare with Qt::CaseInsensitive); of the two, the one held
// first stays.
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

class DistinctTexts
{
public:
    qsizetype size() const { return entries.size(); }
    bool isEmpty() const { return entries.isEmpty(); }
    QStringView at(qsizetype i) const;
    void clear();

    // Takes the text in at its place, unless it is empty or already held.
    void Add(QStringView text);

    // Takes many texts in, then sorts them once: what Add of each in turn
    // gives, without an insertion for each.
    class Gatherer;

private:
    struct Entry {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    // The text held at the place, its characters after all others.
    void Put(QStringView text, qsizetype place);

    QString chars;
    QList<Entry> entries;
};

class DistinctTexts::Gatherer
{
public:
    // Room made at once for about as many texts as expected.
    explicit Gatherer(qsizetype expected = 0);
    void Add(QStringView text);
    DistinctTexts Sorted();

private:
    void Grow();

    DistinctTexts texts;
    std::vector<std::uint32_t> hashes; // of each text taken, by index
    std::vector<std::uint32_t> places; // open addressing: index + 1, 0 for free
    std::u16string folded;             // the text being taken, folded
};
