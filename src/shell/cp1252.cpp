/*
 * Converts between Windows-1252 bytes and UTF-8 through a table for bytes 0x80–0x9F, every other
 * byte being its own code point, and capitalises UTF-8 text byte by byte.
 */
#include "shell/cp1252.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80–0x9F; the five unassigned bytes keep their C1 code point.
constexpr char32_t Tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AnadirUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += (char)c;
    } else if (c < 0x800) {
        s += (char)(0xC0 | (c >> 6));
        s += (char)(0x80 | (c & 0x3F));
    } else {
        s += (char)(0xE0 | (c >> 12));
        s += (char)(0x80 | ((c >> 6) & 0x3F));
        s += (char)(0x80 | (c & 0x3F));
    }
}

// Bytes below 0x80 and 0xA0..0xFF map to themselves; anything else is searched in the table, and a
// code point found nowhere, such as one above U+FFFF, becomes '?'.
char ACp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return (char)c;
    for (int i = 0; i < 32; ++i)
        if (Tabla80[i] == c) return (char)(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252AUtf8(const std::string& bytes) {
    std::string s;
    s.reserve(bytes.size());
    for (unsigned char b : bytes) AnadirUtf8(s, b >= 0x80 && b < 0xA0 ? Tabla80[b - 0x80] : b);
    return s;
}

std::string Utf8ACp1252(const std::string& utf8) {
    std::string r;
    r.reserve(utf8.size());
    size_t i = 0, n = utf8.size();
    while (i < n) {
        unsigned char b = utf8[i];
        // The lead byte sets the length: for "é", C3 A9, C3 >> 5 is 6, so two bytes; 0x7F >> 2
        // keeps C3's low five bits, 0x03, and the continuation gives (0x03 << 6) | 0x29 = 0xE9.
        int largo = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A bad or truncated sequence costs one '?' and advances one byte only, so each stray
        // continuation byte after it adds its own '?'.
        if (largo == 0 || i + largo > n) {
            r += '?';
            ++i;
            continue;
        }
        char32_t c = largo == 1 ? b : b & (0x7F >> largo);
        bool valido = true;
        for (int k = 1; k < largo; ++k) {
            unsigned char cont = utf8[i + k];
            if ((cont & 0xC0) != 0x80) valido = false;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!valido) {
            r += '?';
            ++i;
            continue;
        }
        r += ACp1252(c);
        i += largo;
    }
    return r;
}

std::string MayusculasUtf8(const std::string& utf8) {
    std::string r = utf8;
    for (size_t i = 0; i < r.size(); ++i) {
        const auto c = (unsigned char)r[i];
        if (c >= 'a' && c <= 'z') {
            r[i] = (char)(c - 0x20);
        } else if (c == 0xC3 && i + 1 < r.size()) {  // U+00E0..U+00FE but the division sign
            const auto s = (unsigned char)r[i + 1];
            // Subtracting 0x20 from the second byte turns á (C3 A1) into Á (C3 81); 0xBF is left
            // out because ÿ has no capital in that block.
            if (s >= 0xA0 && s <= 0xBE && s != 0xB7) r[i + 1] = (char)(s - 0x20);
            ++i;
        }
    }
    return r;
}
