#pragma once
// One row of a list, packed: the texts of its cells, their check-box states
// and their types in one block of bytes, so that a list of hundreds of
// thousands of rows (a long register) costs about what its texts hold, not
// a string object for every cell. Every text comes back exactly as it was
// given: the texts are kept in UTF-8, or as the UTF-16 they are in a row
// that holds a lone surrogate (which UTF-8 cannot carry).
//
// A copy shares the bytes until one of the two changes (a list's snapshot
// copies no text).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <memory>

class ListboxRow
{
public:
    // `columns` empty cells, each unchecked and of its column's type, and
    // the first of them given their texts (those past the last column are
    // dropped).
    explicit ListboxRow(int columns, const QList<QStringView>& texts = {});

    int ColumnCount() const;
    QString Cell(int column) const;
    // The first cells' texts replaced by those given, from cell 0.
    void SetCells(const QList<QStringView>& texts);
    void SetCell(int column, QStringView text);
    unsigned char State(int column) const;
    void SetState(int column, unsigned char state);
    unsigned char Type(int column) const;
    void SetType(int column, unsigned char type);
    // Fewer or more columns: the cells beyond the new last one go, new ones
    // are empty.
    void SetColumnCount(int columns);

    QVariant Tag() const { return tag ? *tag : QVariant(); }
    void SetTag(const QVariant& value) { tag = std::make_shared<const QVariant>(value); }

private:
    // The bytes of a row of these cells, texts, states and types.
    static QByteArray Pack(const QList<QStringView>& texts, const unsigned char* states, const unsigned char* types);
    QList<QString> Texts() const;
    void Repack(const QList<QStringView>& texts);

    QByteArray bytes;
    // Most rows have no tag: a pointer, not a QVariant, for each.
    std::shared_ptr<const QVariant> tag;
};
