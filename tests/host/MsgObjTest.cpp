/*
 * Checks the buffer that writes and reads the fields of a message. One set of methods serves both
 * directions: in write mode they append their argument and return it, in read mode they ignore it
 * and return what lies at the cursor. The tests compare the written bytes with hand-made ones,
 * then feed the buffer short, damaged and oversize input to see that it fails for good instead of
 * reading on.
 */
#include "host/MsgObj.h"

#include "support/WireWriter.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using test::WireWriter;
using testing::ElementsAreArray;

TEST(MsgObj, WritesBigEndianFieldsAndReadsThemBack) {
    MsgObj buffer(MSG_WRITE_MODE);
    // Holds the place of the length, which fix_size() fills in once all is written. The length
    // counts itself: the fields below come to 45 bytes.
    buffer.sInt(0);
    EXPECT_EQ(buffer.sInt(-2), -2);
    buffer.sInt(0xc30061);
    buffer.sByte(0x41);
    buffer.sLong(0x0102030405060708);
    buffer.sFloat(1.5f);
    buffer.sDouble(-2.0);
    EXPECT_EQ(buffer.sString("₹"), "₹");
    buffer.sCharBuf("ab", 3);
    buffer.sBinary("x", 2);
    buffer.fix_size();
    buffer.fix_md5(7000);

    const std::vector<std::vector<std::uint8_t>> fields{{0, 0, 0, 45},
                                                        {0xff, 0xff, 0xff, 0xfe},
                                                        {0, 0xc3, 0, 0x61},
                                                        {0x41},
                                                        {1, 2, 3, 4, 5, 6, 7, 8},
                                                        {0x3f, 0xc0, 0, 0},
                                                        {0xc0, 0, 0, 0, 0, 0, 0, 0},
                                                        {0, 0, 0, 3, 0xe2, 0x82, 0xb9},
                                                        {'a', 'b', 0},
                                                        {'x', 0}};
    std::vector<std::uint8_t> expected;
    for (const auto& field : fields)
        expected.insert(expected.end(), field.begin(), field.end());
    EXPECT_THAT(expected, ElementsAreArray(buffer.bytes()));
    EXPECT_EQ(buffer.getCmd(), 0xc30061);

    buffer.setMode(MSG_READ_MODE);
    // Skips the three leading ints of four bytes each, so reading starts at the single byte.
    buffer.setCursor(12);
    EXPECT_EQ(buffer.sByte(9), 0x41);
    EXPECT_EQ(buffer.sLong(), 0x0102030405060708);
    EXPECT_EQ(buffer.sFloat(), 1.5f);
    EXPECT_EQ(buffer.sDouble(), -2.0);
    EXPECT_EQ(buffer.sString("ignored"), "₹");
    EXPECT_EQ(buffer.sCharBuf({}, 3), "ab");
    EXPECT_EQ(buffer.sBinary({}, 2), std::string("x\0", 2));
    EXPECT_FALSE(buffer.failed());
}

TEST(MsgObj, CutsFixedTextBetweenCharacters) {
    // The sign ₹ takes three bytes. In a width of 3 only two are left after the "a", so it is
    // dropped whole and zeros fill the rest. In a width of 4 the text fits exactly, with no zero
    // at the end.
    for (const auto& [width, kept] : {std::pair{3u, "a"}, {4u, "a₹"}, {5u, "a₹b"}}) {
        MsgObj buffer;
        buffer.sCharBuf("a₹b", width);
        EXPECT_THAT(WireWriter().fixedText(kept, width).bytes(), ElementsAreArray(buffer.bytes()));
    }
}

TEST(MsgObj, StaysFailedAfterItsFirstError) {
    // Four bytes follow the length, so 5 is one too many. The largest int would overflow a check
    // that adds it to the cursor.
    for (const int length : {5, -1, 0x7fffffff}) {
        MsgObj buffer(WireWriter().ints({length, 42}).bytes());
        EXPECT_EQ(buffer.sString(), "");
        // The 42 at this place is intact, yet it reads as 0 because the first error sticks.
        buffer.setCursor(4);
        EXPECT_EQ(buffer.sInt(), 0);
        EXPECT_TRUE(buffer.failed());
        EXPECT_EQ(buffer.getCmd(), 0);
    }
}

TEST(MsgObj, InflatesTheBlockAtTheCursor) {
    // After the block the cursor stands behind its compressed bytes, so the 42 is read next. The 0
    // then is the length of an empty block, which gives nothing but is no error, just like the end
    // of the buffer.
    MsgObj buffer(WireWriter().zipped(WireWriter().text("inside").bytes()).ints({42, 0}).bytes());
    EXPECT_EQ(buffer.unZip().value().sString(), "inside");
    EXPECT_EQ(buffer.sInt(), 42);
    EXPECT_FALSE(buffer.unZip()) << "an empty block";
    EXPECT_FALSE(buffer.unZip()) << "the end";
    EXPECT_FALSE(buffer.failed());

    // The limit itself is still allowed. The test below refuses one byte more.
    MsgObj largest(WireWriter().zipped(std::vector<std::uint8_t>(kMaxInflatedSize)).bytes());
    EXPECT_EQ(largest.unZip().value().bytes().size(), kMaxInflatedSize);
}

TEST(MsgObj, RefusesDamagedAndOversizeBlocks) {
    // Among these, one block announces 100 bytes and brings only five.
    for (const auto& block :
         {WireWriter().text("not a stream"), WireWriter().text("\x78\x9c\x4b"), WireWriter().ints({100}).raw("short"),
          WireWriter().zipped(std::vector<std::uint8_t>(kMaxInflatedSize + 1))}) {
        MsgObj buffer(block.bytes());
        EXPECT_FALSE(buffer.unZip());
        EXPECT_TRUE(buffer.failed());
    }
}

} // namespace
} // namespace zq
