/*
 * Converts between the game files' Windows-1252 bytes and UTF-8, pads and trims fixed-width texts,
 * and escapes control bytes for printing. Bytes 0x80-0x9F go through the kHigh table in both
 * directions, and every other single byte maps to the code point of the same value. Decoding
 * refuses malformed or overlong UTF-8 sequences and writes '?' in their place.
 */
#include "data/text.h"

#include <cstdint>

namespace corvane {
namespace {
// Code points of bytes 0x80-0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough for every code point this file produces, because the kHigh entries and
// U+FFFD are all below 0x10000.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::string FixedText(const std::string& s, size_t width) {
    std::string out = s.substr(0, width);
    // substr cuts a longer text and resize pads a shorter one, so "Ares" at width 6 gives "Ares"
    // followed by two spaces.
    out.resize(width, ' ');
    return out;
}

std::string TrimRight(const std::string& s) {
    const size_t end = s.find_last_not_of(' ');
    // An empty or all-space text gives the empty string.
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string Cp1252ToUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char b : s) {
        char32_t c = b;
        // An undefined byte in this range becomes U+FFFD, the replacement character.
        if (b >= 0x80 && b < 0xA0) c = kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

std::string EscapeControls(const std::string& s) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes 0x80 and above pass through unchanged, so multi-byte UTF-8 sequences stay whole.
        if (b >= 0x20 && b != 0x7F) {
            out += ch;
            continue;
        }
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length and its payload bits. For example, 0xC3 gives
        // len 2 and c = 3, and a continuation byte 0xA9 then makes c = (3 << 6) | 0x29 = 0xE9,
        // which is written as the single byte 0xE9.
        char32_t c = 0;
        size_t len = 1;
        if (b < 0x80) c = b;
        else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text gives one '?' and ends the conversion.
        if (i + len > s.size()) {
            out += '?';
            break;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // An overlong form (such as C0 8D for a carriage return) is refused like any bad sequence.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000))) ok = false;
        // On a bad sequence only the lead byte is skipped, so each following byte is examined
        // again on its own and a stray continuation byte gives its own '?'.
        i += ok ? len : 1;
        if (!ok) {
            out += '?';
            continue;
        }
        // Code points 0x80-0x9F are not written directly; they go on to the kHigh search below.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        // Reverse lookup in kHigh: U+20AC matches entry 0 and becomes byte 0x80, and a code point
        // with no match stays '?'.
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == c) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

}  // namespace corvane
