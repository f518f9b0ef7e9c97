#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/GifDecoder.h"
#include "backend/Images.h"

namespace {

std::string le(int v) { return std::string{char(v & 0xff), char(v >> 8)}; }

// Codes, each of its own number of bits, packed from the lowest bit, in data blocks.
std::string pack(const std::vector<std::pair<int, int>>& sized) {
    std::string bytes;
    unsigned long long acc = 0;
    int have = 0;
    for (auto [c, bits] : sized) {
        acc |= (unsigned long long)c << have;
        for (have += bits; have >= 8; have -= 8, acc >>= 8) bytes += char(acc & 0xff);
    }
    if (have) bytes += char(acc & 0xff);
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 255) {
        std::string part = bytes.substr(i, 255);
        out += char(part.size()) + part;
    }
    return out + '\0';
}

std::string pack(const std::vector<int>& codes, int bits) {
    std::vector<std::pair<int, int>> sized;
    for (int c : codes) sized.push_back({c, bits});
    return pack(sized);
}

// Four-colour pixels as a stream a decoder must follow: a clear code before
// every two literals keeps the codes at 3 bits.
std::string literals(const std::vector<int>& px) {
    std::vector<int> codes;
    for (size_t i = 0; i < px.size(); ++i) {
        if (i % 2 == 0) codes.push_back(4);
        codes.push_back(px[i]);
    }
    codes.push_back(5);
    return "\x02" + pack(codes, 3);
}

struct Frame {
    int w, h;
    std::string data;        // code size and blocks
    bool interlaced = false;
    bool localPalette = false;
};

// A GIF with a four-colour global palette (black, red, green, blue), colour 3
// transparent, and the frames given.
std::string gif(const std::vector<Frame>& frames) {
    std::string b = "GIF89a" + le(4) + le(4) + std::string("\x81\x00\x00", 3);
    b += std::string("\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00\xff", 12);
    b += std::string("\x21\xf9\x04\x01\x00\x00\x03\x00", 8);
    for (auto& f : frames) {
        b += "," + le(0) + le(0) + le(f.w) + le(f.h);
        b += char((f.interlaced ? 0x40 : 0) | (f.localPalette ? 0x81 : 0));
        if (f.localPalette) b += std::string("\xff\xff\xff\x10\x20\x30\x00\x00\x00\x00\x00\x00", 12);
        b += f.data;
    }
    return b + ";";
}

std::vector<uint32_t> pixels(const std::string& bytes, int& w, int& h) {
    auto d = backend::GifDecoder::decode(bytes);
    if (!d) return {};
    w = d->width();
    h = d->height();
    return d->pixels();
}

}  // namespace

TEST(GifDecoder, FirstFrameInItsColoursAndRows) {
    const uint32_t K = 0xff000000, R = 0xffff0000, G = 0xff00ff00, T = 0, W = 0xffffffff, S = 0xff102030;
    struct Case {
        const char* what;
        std::string bytes;
        int w, h;
        std::vector<uint32_t> want;
    } cases[] = {
        {"straight rows, the transparent colour clear", gif({{3, 2, literals({0, 1, 2, 3, 2, 1})}}), 3, 2,
         {K, R, G, T, G, R}},
        // stored rows 0, 2, 1 of a three-row interlaced frame
        {"interlaced rows", gif({{2, 3, literals({0, 0, 1, 1, 2, 2}), true}}), 2, 3, {K, K, G, G, R, R}},
        {"a palette of the frame's own", gif({{2, 1, literals({0, 1}), false, true}}), 2, 1, {W, S}},
        {"an empty frame and one past code size 11 are passed over",
         gif({{0, 5, literals({1})}, {2, 2, "\x0c" + pack({4, 1}, 13)}, {1, 1, literals({2})}}), 1, 1, {G}},
        {"codes that stop short leave the rest clear", gif({{2, 2, literals({1})}}), 2, 2, {R, T, T, T}},
        // code 7 before it is made: what came before stands, nothing after it
        {"a code not yet made ends the frame", gif({{3, 1, "\x02" + pack({4, 1, 7, 2}, 3)}}), 3, 1, {R, T, T}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        int w = 0, h = 0;
        auto px = pixels(c.bytes, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(px, c.want);
    }
}

// Codes whose strings grow from each other up to the full table: the longest
// strings there can be, and no more.
TEST(GifDecoder, ARunAsLongAsTheTableAllowsDecodesWhole) {
    int next = 6, size = 3;
    std::vector<std::pair<int, int>> sized;  // code, bits
    sized.push_back({4, 3});
    sized.push_back({1, 3});
    // each code is the one just made: "aa", "aaa", ... until the table is full
    for (; next < 4096; ++next) {
        sized.push_back({next, size});
        if (next + 1 == (1 << size) && size < 12) ++size;
    }
    std::string data = "\x02" + pack(sized);
    long total = 1;
    for (int k = 2; k <= 4096 - 6 + 1; ++k) total += k;
    int w = 4096, h = int(total / 4096);
    ASSERT_TRUE(backend::Images::sizeAcceptable(gif({{w, h, data}})));
    int gw = 0, gh = 0;
    auto px = pixels(gif({{w, h, data}}), gw, gh);
    ASSERT_EQ(gw, w);
    ASSERT_EQ(long(px.size()), long(w) * h);
    for (auto p : px) ASSERT_EQ(p, 0xffff0000u);
}
