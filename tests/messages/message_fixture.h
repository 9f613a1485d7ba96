#pragma once
// A small game for the message tests, written through the store: power 1 signed in at turn 9,
// powers 2 and 3 met on a world, power 4 met only in the system, power 5 nowhere near.
#include <string>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/game_store.h"
#include "data/layout.h"
#include "orders/order_file.h"

namespace corvane::testing {

inline constexpr int kMsgPower = 1;
inline constexpr int kMsgTurn = 9;

inline void WriteMessageGame(GameStore& st) {
    const char* names[] = {"Kingdom of Vesta", "Free Worlds of Orion", "Aurelian League", "Tharsis Compact",
                           "Brotherhood of Ys"};
    for (int p = 1; p <= 5; ++p) {
        st.SetPowerName(p, names[p - 1]);
        st.SetPowerStatus(p, 100);
    }
    st.SetTurnNumber(kMsgTurn);
    st.SetStoredUserName(kMsgPower, EncodeUserName("vesta"));
    st.SetStoredPassword(kMsgPower, EncodePassword("secret"));
    st.SetStoredUserName(3, EncodeUserName("aurel"));
    st.SetReputation(3, 50);
    st.SetSystemName(1, "Vesta");
    st.SetSystemWorlds(1, 1, 1);
    st.SetSystemWorlds(1, 2, 2);
    st.SetWorldName(1, "Vesta Prime");
    st.SetWorldOwner(1, kMsgPower);
    st.SetCivilianPower1(1, kMsgPower);
    st.SetCivilianCount1(1, 500);
    st.SetCivilianPower2(1, 2);
    st.SetCivilianCount2(1, 20);
    st.SetCivilianPower3(1, 3);
    st.SetCivilianCount3(1, 10);
    st.SetWorldName(2, "Outpost");
    st.SetShipName(1, "Scout");  // power 4 in the system, at a jump point
    st.SetShipOwner(1, 4);
    st.SetShipSystem(1, 1);
    st.SetShipPlace(1, 8);
}

// A received-messages file as the game host writes it: turn stamp and the lines from each power.
struct Received {
    int from;
    std::string line1, line2;
};
inline bool WriteReceived(const GameStore& st, int power, int turn, std::initializer_list<Received> messages) {
    fileio::Bytes b(static_cast<size_t>(kMessageFileSize), ' ');
    fileio::PutI16(b, 1, turn);
    for (const Received& m : messages) {
        const std::string l1 = m.line1 + std::string(80, ' '), l2 = m.line2 + std::string(80, ' ');
        for (long i = 0; i < 80; ++i) {
            fileio::PutU8(b, MessageLine1At(m.from) + i, static_cast<unsigned char>(l1[static_cast<size_t>(i)]));
            fileio::PutU8(b, MessageLine2At(m.from) + i, static_cast<unsigned char>(l2[static_cast<size_t>(i)]));
        }
    }
    return fileio::WriteAll(st.path(PowerFileName("XMR", power)), b);
}

}  // namespace corvane::testing
