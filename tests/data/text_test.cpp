// Fixed-width single-byte texts and their conversion at the edge to UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "data/text.h"

namespace corvane {
namespace {

TEST(Text, FixedTextCutsAndPads) {
    struct Case {
        std::string in;
        size_t width;
        std::string out;
    };
    const Case cases[] = {{"Ann", 5, "Ann  "}, {"Annabel", 5, "Annab"},
                          {"", 3, "   "},      {"abc", 0, ""},
                          {" a ", 4, " a  "},  {std::string("a\0b", 3), 4, std::string("a\0b ", 4)}};
    for (const Case& c : cases) EXPECT_EQ(FixedText(c.in, c.width), c.out) << c.in;
}

TEST(Text, TrimmingRemovesTrailingSpacesOnly) {
    struct Case {
        std::string in, out;
        bool blank;
    };
    const Case cases[] = {
        {"Ann   ", "Ann", false},
        {"  Ann", "  Ann", false},
        {"     ", "", true},
        {"", "", true},
        {"a b ", "a b", false},
        {"tab\t", "tab\t", false},
        {std::string(3, '\0'), std::string(3, '\0'), false},  // never written is not blank
        {std::string("x \0 ", 4), std::string("x \0", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimRight(c.in), c.out);
        EXPECT_EQ(IsBlank(c.in), c.blank);
    }
}

TEST(Text, EverySingleByteSurvivesTheTripThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), undefined ? std::string("?") : one) << b;
    }
}

TEST(Text, ConversionExamples) {
    EXPECT_EQ(Cp1252ToUtf8("\xC4gir"), "\xC3\x84gir");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC 5"), "\x80 5");
    EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5"), "?");        // no single-byte form
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x9A\x80!"), "?!");  // four-byte character
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");              // cut short
    EXPECT_EQ(Utf8ToCp1252("\xBF"), "?");                // stray continuation byte
    EXPECT_EQ(Utf8ToCp1252("\xC3(x"), "?(x");            // bad continuation
    EXPECT_EQ(Utf8ToCp1252("plain"), "plain");
    // overlong forms never turn into the characters they imitate
    EXPECT_EQ(Utf8ToCp1252("a\xC0\x8D"), "a??");
    EXPECT_EQ(Utf8ToCp1252("\xE0\x80\x8A"), "???");
    EXPECT_EQ(Utf8ToCp1252("\xF0\x80\x80\xA0"), "????");
    EXPECT_EQ(Utf8ToCp1252("\xC2\xA0"), "\xA0");  // the shortest form of a no-break space is fine
}

TEST(Text, ControlCharactersAreEscapedForTheTerminal) {
    EXPECT_EQ(EscapeControls("Blue\x1b[2J"), "Blue\\x1B[2J");
    EXPECT_EQ(EscapeControls(std::string("a\0b\tc\r\n\x7f", 8)), "a\\x00b\\x09c\\x0D\\x0A\\x7F");
    EXPECT_EQ(EscapeControls("Zo\xc3\xab \xe2\x82\xac 1/2"), "Zo\xc3\xab \xe2\x82\xac 1/2");  // UTF-8 untouched
    EXPECT_EQ(EscapeControls(""), "");
}

}  // namespace
}  // namespace corvane
