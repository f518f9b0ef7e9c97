/*
 * Turns GIF bytes into an ARGB bitmap of the first frame that can be made. decode walks the file
 * with a single index, which the helpers advance: readPalette takes in a colour table, blocks
 * joins a frame's data, and unpack expands that data to palette indices. The indices are then put
 * into rows and coloured from the frame's own palette, or from the global one when it has none. If
 * the data breaks off early, the pixels not reached keep the value the bitmap was made with.
 */
#include "backend/GifDecoder.h"

#include <cstdint>
#include <vector>

namespace backend {

namespace {

uint16_t le16(const unsigned char* p) { return uint16_t(p[1] << 8 | p[0]); }

// The data blocks that follow position i, joined; i ends past their end.
std::string blocks(const unsigned char* b, size_t n, size_t& i) {
    std::string out;
    while (i < n && b[i] != 0) {
        size_t len = b[i++];
        // A block cut off by the end of the file yields the bytes that are there. The index still
        // moves by the full length and ends past n, which stops the scan in decode.
        size_t take = std::min(len, n - i);
        out.append(reinterpret_cast<const char*>(b + i), take);
        i += len;
    }
    ++i;
    return out;
}

// LZW codes to palette indices, at most `count` of them. Every table entry's
// prefix is an earlier entry, so no string is longer than the table.
std::vector<uint8_t> unpack(const std::string& data, int minSize, size_t count) {
    std::vector<uint8_t> out;
    out.reserve(count);
    // With minSize 2 the clear code is 4, the end code 5 and the first table entry 6, and codes
    // start out 3 bits wide.
    const int clear = 1 << minSize, end = clear + 1;
    std::vector<uint16_t> prefix(4096);
    std::vector<uint8_t> suffix(4096), stack(4097);
    for (int k = 0; k < clear; ++k) suffix[size_t(k)] = uint8_t(k);
    int size = minSize + 1, next = clear + 2, prev = -1;
    uint8_t firstOfPrev = 0;
    size_t bit = 0, bits = data.size() * 8;
    auto read = [&]() -> int {
        // Too few bits left for a whole code count as the end of the data. Bits are taken lowest
        // first, and a code may span bytes.
        if (bit + size_t(size) > bits) return -1;
        int v = 0;
        for (int k = 0; k < size; ++k, ++bit)
            v |= ((static_cast<unsigned char>(data[bit / 8]) >> (bit % 8)) & 1) << k;
        return v;
    };
    while (out.size() < count) {
        int code = read();
        if (code < 0 || code == end) break;
        if (code == clear) {
            size = minSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        }
        if (prev < 0) {
            // The first code after a clear has no string before it to extend, so it must be a
            // plain index.
            if (code >= clear) break;
            out.push_back(uint8_t(code));
            prev = code;
            firstOfPrev = uint8_t(code);
            continue;
        }
        if (code > next || (code == next && next >= 4096)) break;  // a code not yet made: damaged data
        int in = code, cur = code;
        size_t sp = 0;
        // This code is the entry about to be made: the previous string followed by its own first
        // index. That index goes on the stack first and so comes out last.
        if (code == next) {
            stack[sp++] = firstOfPrev;
            cur = prev;
        }
        // The prefix chain runs from the last index of the string to the first; the stack turns it
        // round.
        while (cur >= clear) {
            stack[sp++] = suffix[size_t(cur)];
            cur = prefix[size_t(cur)];
        }
        stack[sp++] = uint8_t(cur);
        uint8_t first = uint8_t(cur);
        while (sp > 0 && out.size() < count) out.push_back(stack[--sp]);
        if (next < 4096) {
            // The new entry is the previous string plus the first index of this one. When next
            // reaches 8, codes widen from 3 bits to 4; at 4096 the table is full and the width
            // stays at 12.
            prefix[size_t(next)] = uint16_t(prev);
            suffix[size_t(next)] = first;
            if (++next == (1 << size) && size < 12) ++size;
        }
        prev = in;
        firstOfPrev = first;
    }
    return out;
}

void readPalette(const unsigned char* b, size_t n, size_t& i, int entries, std::vector<uint32_t>& pal) {
    // All 256 entries exist, opaque black by default, so an index beyond a short palette still
    // reads a valid entry.
    pal.assign(256, 0xff000000u);
    for (int k = 0; k < entries && i + 3 <= n; ++k, i += 3)
        pal[size_t(k)] = 0xff000000u | uint32_t(b[i]) << 16 | uint32_t(b[i + 1]) << 8 | b[i + 2];
}

}  // namespace

std::shared_ptr<runtime::BitmapData> GifDecoder::decode(const std::string& bytes) {
    auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    if (n < 13 || bytes.compare(0, 3, "GIF") != 0) return nullptr;
    size_t i = 13;
    std::vector<uint32_t> global;
    if (b[10] & 0x80) {
        // The low three bits give the size: 0 means 2 entries, 7 means 256.
        int entries = 2 << (b[10] & 7);
        if (i + size_t(entries) * 3 > n) return nullptr;
        readPalette(b, n, i, entries, global);
    }
    // -1 matches no index, so nothing is clear until a graphic control block names a colour.
    int transparent = -1;
    while (i < n) {
        unsigned char c = b[i++];
        if (c == ';') return nullptr;
        if (c == '!') {
            if (i >= n) return nullptr;
            unsigned char label = b[i++];
            if (label == 0xf9 && i < n) {
                // the graphic control block is read once whatever its length
                if (b[i] >= 4 && i + 5 <= n) transparent = (b[i + 1] & 1) ? b[i + 4] : -1;
                i += 1 + b[i];
            }
            blocks(b, n, i);
            continue;
        }
        if (c != ',') continue;  // bytes of no block are passed one by one
        if (i + 9 > n) return nullptr;
        int w = le16(b + i + 4), h = le16(b + i + 6);
        unsigned char flags = b[i + 8];
        i += 9;
        std::vector<uint32_t> local;
        if (flags & 0x80) {
            int entries = 2 << (flags & 7);
            if (i + size_t(entries) * 3 > n) return nullptr;
            readPalette(b, n, i, entries, local);
        }
        if (i >= n) return nullptr;
        int minSize = b[i++];
        if (minSize > 11 || w == 0 || h == 0) continue;  // given up: the scan goes on from here
        const auto& pal = !local.empty() ? local : global;
        auto indices = unpack(blocks(b, n, i), std::max(minSize, 1), size_t(w) * size_t(h));
        auto data = std::make_shared<runtime::BitmapData>(w, h, true, 0);
        auto& px = data->pixels();
        bool interlaced = flags & 0x40;
        // rows in the order they are stored: straight, or the four passes of an interlaced frame
        std::vector<int> rows;
        rows.reserve(size_t(h));
        if (interlaced) {
            // For a height of 10 the stored order is rows 0, 8, then 4, then 2, 6, then 1, 3, 5,
            // 7, 9: each row once.
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = start; y < h; y += step) rows.push_back(y);
        } else {
            for (int y = 0; y < h; ++y) rows.push_back(y);
        }
        for (size_t k = 0; k < indices.size(); ++k) {
            int y = rows[k / size_t(w)], x = int(k % size_t(w));
            int index = indices[k];
            px[size_t(y) * size_t(w) + size_t(x)] =
                index == transparent ? 0u : pal.empty() ? 0xff000000u : pal[size_t(index)];
        }
        data->touch();
        return data;
    }
    return nullptr;
}

}  // namespace backend
