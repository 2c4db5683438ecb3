#pragma once
// Helpers over QByteArray for reading and writing binary values at byte
// offsets, as the framework's MemoryBlock does. Reads and writes outside the
// bytes raise OutOfBoundsException.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace MemoryBlock {

uint8_t Byte(const QByteArray& block, int offset);
void SetByte(QByteArray& block, int offset, uint8_t value);
uint16_t UInt16Value(const QByteArray& block, int offset, bool littleEndian = true);
uint32_t UInt32Value(const QByteArray& block, int offset, bool littleEndian = true);
void SetUInt16Value(QByteArray& block, int offset, uint16_t value, bool littleEndian = true);
void SetUInt32Value(QByteArray& block, int offset, uint32_t value, bool littleEndian = true);
// `length` bytes from the offset.
QByteArray StringValue(const QByteArray& block, int offset, int length);
void SetStringValue(QByteArray& block, int offset, const QByteArray& bytes);

} // namespace MemoryBlock
