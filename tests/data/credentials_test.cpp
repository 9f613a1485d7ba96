// The scrambled form of user names and passwords in the environment file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/credentials.h"
#include "data/game_store.h"
#include "data/text.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

// The 36 characters the substitution tables permute. A character's index here selects its
// replacement in a table.
const std::string kSet = "abcdefghijklmnopqrstuvwxyz0123456789";

// Stored positions (1-based) and the table of each: 'A', 'B', or '-' for a filler.
const std::string kUserLayout = "AB-BABBA-ABAA-B";
// The user layout has 15 stored places holding 12 plain characters and 3 fillers. The password
// layout has 10 places holding 5 characters and 5 fillers.
const std::string kPassLayout = "-A-BA-B-B-";

// Maps c to the entry at the same index of table A or table B. Characters outside kSet, and NUL,
// come back unchanged, just as the encoder leaves them.
char Through(char table, char c) {
    const std::string perm = table == 'A' ? kSubstitutionA : kSubstitutionB;
    const size_t i = kSet.find(c);
    return i == std::string::npos || c == '\0' ? c : perm[i];
}

// Each table must be a 36-character rearrangement of kSet that is not the identity, and the two
// tables must differ. Being a rearrangement is what lets decoding invert each place by an index
// look-up.
TEST(Substitutions, ArePermutationsOfTheCharacterSetAndDiffer) {
    EXPECT_EQ(std::string(kPlainSet), kSet);
    for (const std::string& perm : {std::string(kSubstitutionA), std::string(kSubstitutionB)}) {
        ASSERT_EQ(perm.size(), 36u) << perm;
        EXPECT_EQ(std::set<char>(perm.begin(), perm.end()), std::set<char>(kSet.begin(), kSet.end())) << perm;
        EXPECT_NE(perm, kSet) << "the identity scrambles nothing";
    }
    EXPECT_NE(std::string(kSubstitutionA), std::string(kSubstitutionB));
}

// Covers the empty name, exactly 12 characters, capitals, punctuation, a tab, non-ASCII bytes and
// leading spaces.
const std::vector<std::string> kNames = {
    "",          "a",       "alice",        "zz9",          "abcdefghijkl", "0123456789ab",
    "Alice",     "O'Brien", "a b c",        "JOHN-SMITH",   "x.y_z!",       "tab\there",
    "\xE9t\xE9", "  lead",  "mixed Case 9", "999999999999", "aaaaaaaaaaaa"};
const std::vector<std::string> kPasswords = {"", "a", "pw", "s3cr3", "ABCDE", "a b", "!@#$%", "zzzzz", "0", "Q1w2E"};

TEST(Credentials, UserNamesSurviveEncodingAndDecoding) {
    for (const std::string& name : kNames) {
        const std::string stored = EncodeUserName(name);
        // The stored form is always 15 characters, and decoding returns the name padded with
        // spaces to 12.
        ASSERT_EQ(stored.size(), 15u) << name;
        EXPECT_EQ(DecodeUserName(stored), FixedText(name, 12)) << name;
    }
}

TEST(Credentials, PasswordsSurviveEncodingAndDecoding) {
    for (const std::string& pass : kPasswords) {
        const std::string stored = EncodePassword(pass);
        ASSERT_EQ(stored.size(), 10u) << pass;
        EXPECT_EQ(DecodePassword(stored), FixedText(pass, 5)) << pass;
    }
}

// Every scrambled character at every position comes back.
TEST(Credentials, EveryCharacterAtEveryPositionRoundTrips) {
    // Adds "Z", a space and "." from outside the set, which must pass through at every place. The
    // background letters 'q' and '7' are in the set.
    for (char c : kSet + "Z .") {
        for (size_t k = 0; k < 12; ++k) {
            std::string name(12, 'q');
            name[k] = c;
            EXPECT_EQ(DecodeUserName(EncodeUserName(name)), name) << c << " at " << k;
        }
        for (size_t k = 0; k < 5; ++k) {
            std::string pass(5, '7');
            pass[k] = c;
            EXPECT_EQ(DecodePassword(EncodePassword(pass)), pass) << c << " at " << k;
        }
    }
}

// The stored form follows the host's layout: each plain character through its table at its
// place, random lower-case letters at the filler places.
TEST(Credentials, StoredFormFollowsTheLayout) {
    struct Case {
        std::string plain;
        const std::string& layout;
        size_t width;
        std::string (*encode)(const std::string&);
    };
    const Case cases[] = {
        {"abc0xyz9klmn", kUserLayout, 12, EncodeUserName},
        {"Ab.9 z", kUserLayout, 12, EncodeUserName},
        {"k3y9q", kPassLayout, 5, EncodePassword},
        {"P q", kPassLayout, 5, EncodePassword},
    };
    for (const Case& c : cases) {
        // The encoder pads to the fixed width first, so the padded text is compared place by
        // place. k counts plain characters used and must end at the width.
        const std::string plain = FixedText(c.plain, c.width);
        const std::string stored = c.encode(c.plain);
        ASSERT_EQ(stored.size(), c.layout.size());
        size_t k = 0;
        for (size_t i = 0; i < c.layout.size(); ++i) {
            if (c.layout[i] == '-') {
                EXPECT_TRUE(stored[i] >= 'a' && stored[i] <= 'z') << c.plain << ": filler at " << i + 1;
            } else {
                EXPECT_EQ(stored[i], Through(c.layout[i], plain[k])) << c.plain << ": position " << i + 1;
                ++k;
            }
        }
        EXPECT_EQ(k, c.width);
    }
}

TEST(Credentials, FillerPositionsCarryNothing) {
    const std::string name = EncodeUserName("gandalf9");
    const std::string pass = EncodePassword("m3ll0");
    // Fillers overwritten with anything, NUL included, leave the decoded text unchanged, so
    // decoding reads only the table places.
    for (char filler : {'X', ' ', '9', '.', 'a', '\0'}) {
        std::string n = name, p = pass;
        for (size_t i = 0; i < n.size(); ++i)
            if (kUserLayout[i] == '-') n[i] = filler;
        for (size_t i = 0; i < p.size(); ++i)
            if (kPassLayout[i] == '-') p[i] = filler;
        EXPECT_EQ(DecodeUserName(n), FixedText("gandalf9", 12)) << int(filler);
        EXPECT_EQ(DecodePassword(p), "m3ll0") << int(filler);
    }
}

TEST(Credentials, StoredTextIsPaddedOrCutBeforeDecoding) {
    // Decoding first pads the stored text to the layout length with spaces. Spaces pass unchanged,
    // so an empty or blank form decodes to all spaces.
    EXPECT_EQ(DecodeUserName(""), std::string(12, ' '));
    EXPECT_EQ(DecodeUserName(std::string(15, ' ')), std::string(12, ' '));
    EXPECT_EQ(DecodePassword(""), std::string(5, ' '));
    const std::string stored = EncodeUserName("frodo");
    EXPECT_EQ(DecodeUserName(stored + "junk"), FixedText("frodo", 12));
    // The padding after "frodo" is spaces, so the stored form ends in a space that TrimRight
    // removes and decoding pads back. Extra characters past 15 are cut off.
    EXPECT_EQ(DecodeUserName(TrimRight(stored)), FixedText("frodo", 12));
    const std::string pass = EncodePassword("ring");
    EXPECT_EQ(DecodePassword(pass + "zz"), "ring ");
}

// Characters outside the set pass through unchanged at their places.
TEST(Credentials, CapitalsAndPunctuationPassUnchanged) {
    // Places 3, 9 and 14 of kUserLayout are fillers, which is why the x, y and z do not appear in
    // the decoded text.
    const std::string stored = "ABxC.!?DyE,F:zG";  // x, y, z are fillers
    const std::string decoded = DecodeUserName(stored);
    const std::string expected = {'A', 'B', 'C', '.', '!', '?', 'D', 'E', ',', 'F', ':', 'G'};
    EXPECT_EQ(decoded, expected);
    EXPECT_EQ(DecodePassword("xAyB.z!w?q"), "AB.!?");
}

TEST(Credentials, LongerTextsAreCutAndCanNeverMatch) {
    EXPECT_EQ(DecodeUserName(EncodeUserName("abcdefghijklmnop")), "abcdefghijkl");
    EXPECT_EQ(DecodePassword(EncodePassword("abcdefg")), "abcde");
    // Only 12 characters survive, so a 13-character name can never equal its decoded form.
    EXPECT_NE(TrimRight(DecodeUserName(EncodeUserName("abcdefghijklm"))), "abcdefghijklm");
}

// Fillers are drawn anew on each call, so six encodings are expected to differ at least once while
// all decode alike.
TEST(Credentials, FillersVaryButTheDecodedNameDoesNot) {
    std::set<std::string> forms;
    for (int i = 0; i < 6; ++i) {
        const std::string s = EncodeUserName("samwise");
        EXPECT_EQ(DecodeUserName(s), FixedText("samwise", 12));
        forms.insert(s);
    }
    EXPECT_GT(forms.size(), 1u);
}

TEST(Credentials, SeededFillersAreReproducible) {
    // Two generators with the same seed produce the same fillers and therefore the same stored
    // form.
    std::mt19937 a(42), b(42);
    EXPECT_EQ(EncodeUserName("pippin", a), EncodeUserName("pippin", b));
    EXPECT_EQ(EncodePassword("2nd", a), EncodePassword("2nd", b));
    std::mt19937 c(7);
    EXPECT_EQ(DecodeUserName(EncodeUserName("pippin", c)), FixedText("pippin", 12));
}

TEST(Credentials, FillerLettersAreLowerCaseLetters) {
    std::set<char> seen;
    // 3000 draws should reach every one of the 26 letters.
    for (int i = 0; i < 3000; ++i) {
        const char c = RandomFillerLetter();
        ASSERT_TRUE(c >= 'a' && c <= 'z') << int(c);
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 26u);
}

TEST(Credentials, PlayerPowersHaveAStoredUserName) {
    testing::TempDir dir;
    GameStore store(dir.path());
    EXPECT_FALSE(IsPlayerPower(store, 1)) << "no environment file";
    store.SetStoredUserName(1, EncodeUserName("alice"));
    store.SetStoredUserName(2, std::string(15, ' '));
    store.SetStoredUserName(3, EncodeUserName(""));  // fillers only
    store.SetStoredUserName(4, EncodeUserName("B"));
    store.SetStoredUserName(180, EncodeUserName("last"));
    struct Case {
        int p;
        bool player;
    };
    // A power counts as a player only if its decoded name is not blank. All spaces and fillers
    // only do not count. Power 180 still counts, while 0, -1, 181 and 200 do not.
    const Case cases[] = {{1, true},   {2, false}, {3, false},  {4, true},    {5, false},
                          {180, true}, {0, false}, {-1, false}, {181, false}, {200, false}};
    for (const Case& c : cases) EXPECT_EQ(IsPlayerPower(store, c.p), c.player) << c.p;
}

// A slot that was never written (zero bytes in a gap) names no one who could sign in.
TEST(Credentials, ANeverWrittenSlotHasNoPlayer) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetStoredUserName(9, EncodeUserName("ninth"));
    // Writing slot 9 leaves slot 8 as 15 NUL bytes, which must not count as a name.
    ASSERT_EQ(store.GetStoredUserName(8), std::string(15, '\0'));
    EXPECT_FALSE(IsPlayerPower(store, 8));
    EXPECT_TRUE(IsPlayerPower(store, 9));
}

}  // namespace
}  // namespace corvane
