/*
 * Reads and writes bytes and 16-bit and 32-bit numbers in a QByteArray in either byte order. The
 * public functions go through ReadUnsigned and WriteUnsigned or, for byte strings, CheckRange
 * directly, so the range is checked before the block is touched and a refused write leaves it
 * unchanged.
 */
#include "framework/core/MemoryBlock.h"

#include "framework/core/RuntimeException.h"

namespace MemoryBlock {

namespace {

void CheckRange(const QByteArray& block, int offset, int length)
{
    // The sum is made in qsizetype because an int sum could overflow for a large offset. Offset
    // equal to the size passes with length 0.
    if (offset < 0 || length < 0 || qsizetype(offset) + length > block.size())
        throw OutOfBoundsException(QStringLiteral("MemoryBlock offset %1 (+%2) outside %3 bytes")
                                       .arg(offset)
                                       .arg(length)
                                       .arg(block.size()));
}

uint32_t ReadUnsigned(const QByteArray& block, int offset, int size, bool littleEndian)
{
    CheckRange(block, offset, size);
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Goes from the most significant byte down: little-endian 34 12 is read as 0x12, then
        // 0x34, giving 0x1234.
        const int at = littleEndian ? offset + size - 1 - i : offset + i;
        value = (value << 8) | static_cast<unsigned char>(block.at(at));
    }
    return value;
}

void WriteUnsigned(QByteArray& block, int offset, int size, uint32_t value, bool littleEndian)
{
    CheckRange(block, offset, size);
    for (int i = 0; i < size; ++i) {
        // Goes from the least significant byte up: big-endian 0x1234 puts 0x34 at offset + 1, then
        // 0x12 at offset.
        const int at = littleEndian ? offset + i : offset + size - 1 - i;
        block[at] = char(value & 0xFF);
        value >>= 8;
    }
}

} // namespace

uint8_t Byte(const QByteArray& block, int offset)
{
    return uint8_t(ReadUnsigned(block, offset, 1, true));
}

void SetByte(QByteArray& block, int offset, uint8_t value)
{
    WriteUnsigned(block, offset, 1, value, true);
}

uint16_t UInt16Value(const QByteArray& block, int offset, bool littleEndian)
{
    return uint16_t(ReadUnsigned(block, offset, 2, littleEndian));
}

uint32_t UInt32Value(const QByteArray& block, int offset, bool littleEndian)
{
    return ReadUnsigned(block, offset, 4, littleEndian);
}

void SetUInt16Value(QByteArray& block, int offset, uint16_t value, bool littleEndian)
{
    WriteUnsigned(block, offset, 2, value, littleEndian);
}

void SetUInt32Value(QByteArray& block, int offset, uint32_t value, bool littleEndian)
{
    WriteUnsigned(block, offset, 4, value, littleEndian);
}

QByteArray StringValue(const QByteArray& block, int offset, int length)
{
    CheckRange(block, offset, length);
    return block.mid(offset, length);
}

void SetStringValue(QByteArray& block, int offset, const QByteArray& bytes)
{
    CheckRange(block, offset, int(bytes.size()));
    // Replaces as many bytes as it inserts, so the block keeps its size.
    block.replace(offset, bytes.size(), bytes);
}

} // namespace MemoryBlock
