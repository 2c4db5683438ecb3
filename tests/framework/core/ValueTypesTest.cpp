/*
 * Pins down the exact bytes and numbers of colours, Base64 text and values stored in byte blocks.
 * Most checks pair a conversion with its inverse or with a literal result, so a change of byte
 * order, alpha direction or line length shows up here. Block access is also tested just past its
 * bounds.
 */
#include "framework/core/Base64.h"
#include "framework/core/Color.h"
#include "framework/core/MemoryBlock.h"
#include "framework/core/RuntimeException.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(Color, IntegerFormIsRRGGBBWithAlphaInTheTopByte)
{
    const Color c = Color::FromInteger(0x00FF8001);
    EXPECT_EQ(c, Color::RGB(255, 128, 1));
    EXPECT_EQ(c.Alpha, 0);
    EXPECT_EQ(Color::RGB(1, 2, 3, 4).ToInteger(), 0x04010203u);
    EXPECT_EQ(Color::FromInteger(0xFFFFFF).ToInteger(), 0xFFFFFFu);
    // Components outside 0 to 255 are clamped, not wrapped: 300 becomes 255 and -5 becomes 0.
    EXPECT_EQ(Color::RGB(300, -5, 7), Color::RGB(255, 0, 7));
}

TEST(Color, AlphaIsInvertedForQt)
{
    const QColor opaque = Color::RGB(10, 20, 30).ToQColor();
    EXPECT_EQ(opaque.alpha(), 255);
    EXPECT_EQ(opaque.red(), 10);
    EXPECT_EQ(Color::RGB(0, 0, 0, 255).ToQColor().alpha(), 0);
    // Alpha here counts transparency, so Qt's 55 becomes 255 - 55 = 200.
    EXPECT_EQ(Color::FromQColor(QColor(1, 2, 3, 55)), Color::RGB(1, 2, 3, 200));
    EXPECT_EQ(Color::FromQColor(QColor::fromHsv(0, 255, 255)), Color::RGB(255, 0, 0));
}

TEST(Base64, RoundTripsBytesWithOrWithoutLineBreaks)
{
    QByteArray bytes;
    // Multiplying by 7 wraps past 255 and gives 200 different byte values, including ones that are
    // negative as a signed char.
    for (int i = 0; i < 200; ++i)
        bytes += char(i * 7);
    const QByteArray oneLine = EncodeBase64(bytes);
    EXPECT_FALSE(oneLine.contains('\n'));
    EXPECT_EQ(DecodeBase64(oneLine), bytes);
    const QByteArray wrapped = EncodeBase64(bytes, 76);
    // 200 bytes encode to 268 characters, so a width of 76 needs breaks, the first right after
    // character 76.
    EXPECT_EQ(wrapped.indexOf("\r\n"), 76);
    EXPECT_EQ(DecodeBase64(wrapped), bytes);
    EXPECT_EQ(EncodeBase64("Man"), QByteArray("TWFu"));
    EXPECT_EQ(EncodeBase64(""), QByteArray(""));
    EXPECT_EQ(DecodeBase64("TW\nFu"), QByteArray("Man"));
}

TEST(MemoryBlock, ReadsAndWritesValuesInBothByteOrders)
{
    QByteArray block(8, '\0');
    MemoryBlock::SetUInt32Value(block, 0, 0x01020304);
    // False selects the high byte first; without it the low byte comes first, as in the 04 03 02
    // 01 above.
    MemoryBlock::SetUInt16Value(block, 4, 0xA1B2, false);
    EXPECT_EQ(block.left(6), QByteArray("\x04\x03\x02\x01\xA1\xB2", 6));
    EXPECT_EQ(MemoryBlock::UInt32Value(block, 0), 0x01020304u);
    EXPECT_EQ(MemoryBlock::UInt32Value(block, 0, false), 0x04030201u);
    EXPECT_EQ(MemoryBlock::UInt16Value(block, 4, false), 0xA1B2);
    EXPECT_EQ(MemoryBlock::Byte(block, 4), 0xA1);
    MemoryBlock::SetByte(block, 7, 0xFF);
    MemoryBlock::SetStringValue(block, 5, "xy");
    // Offsets 5 and 6 hold the string and 7 the byte set before it: writing a string adds no
    // terminator.
    EXPECT_EQ(MemoryBlock::StringValue(block, 5, 3), QByteArray("xy\xFF"));
}

TEST(MemoryBlock, AccessOutsideTheBytesThrows)
{
    QByteArray block(4, '\0');
    EXPECT_THROW(MemoryBlock::Byte(block, 4), OutOfBoundsException);
    EXPECT_THROW(MemoryBlock::Byte(block, -1), OutOfBoundsException);
    // Four bytes from offset 1 would end at offset 4, one past the last.
    EXPECT_THROW(MemoryBlock::UInt32Value(block, 1), OutOfBoundsException);
    EXPECT_THROW(MemoryBlock::SetUInt16Value(block, 3, 1), OutOfBoundsException);
    EXPECT_THROW(MemoryBlock::StringValue(block, 2, 3), OutOfBoundsException);
    EXPECT_THROW(MemoryBlock::SetStringValue(block, 3, "ab"), OutOfBoundsException);
    // The refused writes began at offset 3, which is inside the block, yet must not have changed
    // even that byte.
    EXPECT_EQ(block, QByteArray(4, '\0'));
}
