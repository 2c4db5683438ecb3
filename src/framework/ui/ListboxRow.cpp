/*
 * Packs one row into a single byte array and reads it back by offsets worked out from the column
 * count at its front. Pack alone lays out a whole block; Cell, State and Type pick single values
 * out of it. A changed text moves the texts behind it, so SetCell, SetCells and SetColumnCount
 * take the texts out and pack the row anew, while SetState and SetType overwrite one byte in
 * place. Column indexes are not checked here: the caller passes ones that exist.
 */
#include "framework/ui/ListboxRow.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <vector>

// The bytes: the number of columns (4 bytes), the form of the texts (1:
// UTF-8 or UTF-16), where each cell's text ends (4 bytes a cell, counted
// from the first text), each cell's state and type (1 byte each), and the
// texts one after another.
namespace {

enum Form : char { Utf8 = 0, Utf16 = 1 };

constexpr qsizetype FormAt = 4;
constexpr qsizetype EndsAt = 5;

// Where the end of the column's text is written.
qsizetype EndAt(qsizetype column)
{
    // With two columns the ends lie at bytes 5 and 9, the states at 13 and 14, the types at 15 and
    // 16, and the texts start at 17.
    return EndsAt + 4 * column;
}
qsizetype StatesAt(qsizetype columns)
{
    return EndAt(columns);
}
qsizetype TypesAt(qsizetype columns)
{
    return StatesAt(columns) + columns;
}
qsizetype TextAt(qsizetype columns)
{
    return TypesAt(columns) + columns;
}

quint32 ReadNumber(const char* at)
{
    // Copied byte by byte, since the ends start at byte 5 and so lie on no 4-byte boundary.
    quint32 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
void WriteNumber(char* at, qsizetype value)
{
    const auto number = quint32(value);
    std::memcpy(at, &number, sizeof number);
}

// A text UTF-8 gives back as it was: no lone surrogate, and no byte-order
// mark at its start, which a reader of UTF-8 may take for a mark and drop.
bool FitsUtf8(QStringView text)
{
    return text.isValidUtf16() && !text.startsWith(QChar(0xFEFF));
}

// The length of a valid UTF-16 text in UTF-8.
qsizetype Utf8Length(QStringView text)
{
    // Must agree with what the encoder in Pack writes, because the block is allocated to exactly
    // this length: "aé€" counts 1 + 2 + 3 = 6.
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            length += 1;
        } else if (c < 0x800) {
            length += 2;
        } else if (QChar::isHighSurrogate(c)) {
            // A surrogate pair is one character of 4 bytes; its low half is skipped here.
            length += 4;
            ++i;
        } else {
            length += 3;
        }
    }
    return length;
}

} // namespace

ListboxRow::ListboxRow(int columns, const QList<QStringView>& texts)
{
    // Cells without a text stay null views, which Pack stores as empty; a negative column count
    // makes a row of no cells.
    QList<QStringView> cells(std::max(columns, 0));
    std::copy_n(texts.begin(), std::min(texts.size(), cells.size()), cells.begin());
    bytes = Pack(cells, nullptr, nullptr);
}

// Null `states` or `types` stand for all zero: unchecked, and the column's type.
QByteArray ListboxRow::Pack(const QList<QStringView>& texts, const unsigned char* states, const unsigned char* types)
{
    const qsizetype columns = texts.size();
    // One text that does not fit turns the whole row to UTF-16, as the form is kept once for the
    // row.
    const bool utf8 = std::all_of(texts.begin(), texts.end(), FitsUtf8);
    qsizetype length = 0;
    for (const QStringView text : texts)
        length += utf8 ? Utf8Length(text) : text.size() * qsizetype(sizeof(char16_t));
    QByteArray packed(TextAt(columns) + length, Qt::Uninitialized);
    char* out = packed.data();
    WriteNumber(out, columns);
    out[FormAt] = utf8 ? Utf8 : Utf16;
    for (qsizetype c = 0; c < columns; ++c) {
        out[StatesAt(columns) + c] = char(states ? states[c] : 0);
        out[TypesAt(columns) + c] = char(types ? types[c] : 0);
    }
    char* const first = out + TextAt(columns);
    char* at = first;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    for (qsizetype c = 0; c < columns; ++c) {
        if (utf8) {
            at = encoder.appendToBuffer(at, texts[c]);
        } else {
            const qsizetype size = texts[c].size() * qsizetype(sizeof(char16_t));
            // An empty view may hold a null pointer, which memcpy must not be given even for 0
            // bytes.
            if (size > 0)
                std::memcpy(at, texts[c].utf16(), size_t(size));
            at += size;
        }
        // Ends count from the first text: "ab", "" and "c" in UTF-8 give 2, 2 and 3.
        WriteNumber(out + EndAt(c), at - first);
    }
    return packed;
}

int ListboxRow::ColumnCount() const
{
    return int(ReadNumber(bytes.constData()));
}

QString ListboxRow::Cell(int column) const
{
    const char* in = bytes.constData();
    const qsizetype columns = ColumnCount();
    // A text begins where the one before it ends, and the first at 0.
    const qsizetype begin = column > 0 ? ReadNumber(in + EndAt(column - 1)) : 0;
    const qsizetype size = ReadNumber(in + EndAt(column)) - begin;
    if (size == 0)
        return {};
    const char* text = in + TextAt(columns) + begin;
    if (in[FormAt] == Utf8)
        return QString::fromUtf8(text, size);
    // Copied rather than read in place as UTF-16: the texts may start at an odd byte, such as 17
    // with two columns.
    QString wide(size / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(wide.data(), text, size_t(size));
    return wide;
}

QList<QString> ListboxRow::Texts() const
{
    QList<QString> texts(ColumnCount());
    for (int c = 0; c < texts.size(); ++c)
        texts[c] = Cell(c);
    return texts;
}

void ListboxRow::Repack(const QList<QStringView>& texts)
{
    const qsizetype columns = ColumnCount();
    const auto* flags = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The flags point into the old bytes, which stay until Pack has returned the new ones. `texts`
    // must have one entry for each column, since Pack reads a state and a type for each.
    bytes = Pack(texts, flags + StatesAt(columns), flags + TypesAt(columns));
}

void ListboxRow::SetCells(const QList<QStringView>& texts)
{
    // `cells` only views these strings, so they must live until Repack is done.
    const QList<QString> kept = Texts();
    QList<QStringView> cells(kept.begin(), kept.end());
    std::copy_n(texts.begin(), std::min(texts.size(), cells.size()), cells.begin());
    Repack(cells);
}

void ListboxRow::SetCell(int column, QStringView text)
{
    const QList<QString> kept = Texts();
    QList<QStringView> cells(kept.begin(), kept.end());
    cells[column] = text;
    Repack(cells);
}

unsigned char ListboxRow::State(int column) const
{
    return static_cast<unsigned char>(bytes.constData()[StatesAt(ColumnCount()) + column]);
}

void ListboxRow::SetState(int column, unsigned char state)
{
    const qsizetype at = StatesAt(ColumnCount()) + column;
    // data() detaches the array first when a copy of the row shares it, so the copy keeps its old
    // state.
    bytes.data()[at] = char(state);
}

unsigned char ListboxRow::Type(int column) const
{
    return static_cast<unsigned char>(bytes.constData()[TypesAt(ColumnCount()) + column]);
}

void ListboxRow::SetType(int column, unsigned char type)
{
    const qsizetype at = TypesAt(ColumnCount()) + column;
    bytes.data()[at] = char(type);
}

void ListboxRow::SetColumnCount(int columns)
{
    // `columns` must not be negative. State and Type still read the old block in the loop, so
    // `bytes` is replaced last; the tag stays.
    const QList<QString> kept = Texts();
    QList<QStringView> cells(columns);
    std::vector<unsigned char> states(size_t(columns), 0);
    std::vector<unsigned char> types(size_t(columns), 0);
    for (int c = 0; c < std::min<int>(columns, int(kept.size())); ++c) {
        cells[c] = kept[c];
        states[size_t(c)] = State(c);
        types[size_t(c)] = Type(c);
    }
    bytes = Pack(cells, states.data(), types.data());
}
