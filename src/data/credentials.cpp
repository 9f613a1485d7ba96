/*
 * Scrambles user names and passwords to and from their stored form. Each stored position either
 * carries one plain character through one of two substitution tables or holds a random filler
 * letter, which decoding drops. The layouts name the role of each position: a 15-character stored
 * name holds 12 plain characters, and a 10-character stored password holds 5. Encoding first fits
 * the plain text to its width with FixedText. Fillers come from a shared generator or from one the
 * caller passes in.
 */
#include "data/credentials.h"

#include <random>

#include "data/game_store.h"
#include "data/text.h"

namespace corvane {
namespace {

enum Table { A, Bt, Filler };

// Stored positions of the user name (1-15) and password (1-10), and the table of each.
constexpr Table kUserLayout[15] = {A, Bt, Filler, Bt, A, Bt, Bt, A, Filler, A, Bt, A, A, Filler, Bt};
constexpr Table kPassLayout[10] = {Filler, A, Filler, Bt, A, Filler, Bt, Filler, Bt, Filler};

const char* TableChars(Table t) { return t == A ? kSubstitutionA : kSubstitutionB; }

char Encode(char c, Table t) {
    // A character is mapped by its index in kPlainSet, so characters outside that set, such as
    // capitals or spaces, stay as they are.
    for (int i = 0; i < 36; ++i)
        if (kPlainSet[i] == c) return TableChars(t)[i];
    return c;
}

char Decode(char c, Table t) {
    const char* tab = TableChars(t);
    // Reverse look-up: the index in the table picks the plain character.
    for (int i = 0; i < 36; ++i)
        if (tab[i] == c) return kPlainSet[i];
    return c;
}

template <size_t N>
std::string DecodeWith(const std::string& stored, const Table (&layout)[N]) {
    // The stored text is fitted to the layout's width first, so indexing `s[i]` stays inside it.
    const std::string s = FixedText(stored, N);
    std::string out;
    for (size_t i = 0; i < N; ++i)
        if (layout[i] != Filler) out += Decode(s[i], layout[i]);
    return out;
}

template <size_t N, typename MakeFiller>
std::string EncodeWith(const std::string& plain, const Table (&layout)[N], size_t plainWidth, MakeFiller filler) {
    const std::string p = FixedText(plain, plainWidth);
    std::string out;
    size_t k = 0;
    // k advances only on non-filler positions, so plainWidth must equal the layout's non-filler
    // count: 12 for names and 5 for passwords.
    for (size_t i = 0; i < N; ++i) out += layout[i] == Filler ? filler() : Encode(p[k++], layout[i]);
    return out;
}

}  // namespace

std::string DecodeUserName(const std::string& stored) { return DecodeWith(stored, kUserLayout); }
std::string DecodePassword(const std::string& stored) { return DecodeWith(stored, kPassLayout); }
std::string EncodeUserName(const std::string& plain) { return EncodeWith(plain, kUserLayout, 12, RandomFillerLetter); }
std::string EncodePassword(const std::string& plain) { return EncodeWith(plain, kPassLayout, 5, RandomFillerLetter); }

namespace {
auto FillerFrom(std::mt19937& gen) {
    // The lambda holds `gen` by reference, so the generator must outlive it. Each call draws a
    // fresh letter from a to z.
    return [&gen] { return static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(gen)); };
}
}  // namespace

std::string EncodeUserName(const std::string& plain, std::mt19937& fillers) {
    return EncodeWith(plain, kUserLayout, 12, FillerFrom(fillers));
}
std::string EncodePassword(const std::string& plain, std::mt19937& fillers) {
    return EncodeWith(plain, kPassLayout, 5, FillerFrom(fillers));
}

char RandomFillerLetter() {
    // Fillers carry no information; they only need to vary.
    static std::mt19937 gen{std::random_device{}()};
    // The static generator is seeded once and shared by every call without a generator.
    return FillerFrom(gen)();
}

bool IsPlayerPower(const GameStore& store, int p) {
    if (p == 0) return false;
    // Zero bytes are a slot that was never written: no name anyone could sign in with.
    const std::string name = DecodeUserName(store.GetStoredUserName(p));
    // A name made only of spaces and zero bytes is blank. The two-character string keeps the zero
    // byte, which a plain literal would drop.
    return name.find_first_not_of(std::string(" \0", 2)) != std::string::npos;
}

}  // namespace corvane
