// The line's error marks taken out of what a port reads: data bytes exact (0xFF included), a
// byte that came with an error never handed on, and marks split over reads.
#include "common/MarkedStream.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vt;

TEST(MarkedStream, DataComesOutExactAndMarkedBytesNever) {
    using Bytes = std::vector<uint8_t>;
    struct {
        const char* what;
        std::vector<Bytes> reads; // raw, as the driver hands them
        Bytes data;
        long marked;
        size_t clean; // of the last read: data bytes before its first marked byte
    } cases[] = {
        {"plain bytes", {{0x00, 0x41, 0xFE}}, {0x00, 0x41, 0xFE}, 0, 3},
        {"a data 0xFF comes doubled", {{0x01, 0xFF, 0xFF, 0x02}}, {0x01, 0xFF, 0x02}, 0, 3},
        {"a break reads as no 0x00", {{0x10, 0xFF, 0x00, 0x00, 0x11}}, {0x10, 0x11}, 1, 1},
        {"a framing error on 0xFF", {{0xFF, 0x00, 0xFF, 0x12}}, {0x12}, 1, 0},
        {"a doubled 0xFF split over reads", {{0x20, 0xFF}, {0xFF, 0x21}}, {0x20, 0xFF, 0x21}, 0, 2},
        {"a mark split over three reads", {{0xFF}, {0x00}, {0x33, 0x34}}, {0x34}, 1, 0},
        {"two errors", {{0xFF, 0x00, 0x01, 0x40, 0xFF, 0x00, 0x00}}, {0x40}, 2, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        MarkedStream stream;
        Bytes data;
        size_t clean = 99;
        for (Bytes raw : c.reads) {
            size_t n = stream.Take(raw.data(), raw.size(), &clean);
            data.insert(data.end(), raw.begin(), raw.begin() + static_cast<long>(n));
        }
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(stream.Marked(), c.marked);
        EXPECT_EQ(clean, c.clean);
    }
}
