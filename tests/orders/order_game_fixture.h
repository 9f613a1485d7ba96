#pragma once
// A small game for the order windows, written through the store: power 3 controls worlds 1 and 2
// of system 1 (world 2 is its homeworld). On world 1 live civilians of powers 3 and 1 and stands an
// army corps of power 5; power 2 lives on world 3 only. Powers 2, 4 and 5 are allies of power 3;
// power 4 has an empty civilian group on world 1.
#include "data/game_store.h"

namespace corvane::testing {

inline constexpr int kOrderPower = 3;
inline constexpr int kOrderWorld = 1;
inline constexpr int kOrderHomeworld = 2;

inline void WriteOrderGame(GameStore& st) {
    const char* names[] = {"Kingdom of Vesta", "Free Worlds", "Aurelian League", "Tharsis Compact", "Castor"};
    for (int p = 1; p <= 5; ++p) {
        st.SetPowerName(p, names[p - 1]);
        st.SetPowerStatus(p, 100);
    }
    st.SetTurnNumber(9);
    const int me = kOrderPower;
    st.SetPowerTreasury(me, 1000);
    st.SetPowerHomeworld(me, kOrderHomeworld);
    st.SetPowerPictureSet(me, 4);
    st.SetAllianceRelation(me, 2, 1);
    st.SetAllianceRelation(me, 4, 1);
    st.SetAllianceRelation(me, 5, 1);

    st.SetSystemName(1, "Aurel");
    st.SetSystemName(2, "Far");
    const struct {
        const char* name;
        int owner, system, slot;
    } worlds[] = {{"Cinder", me, 1, 1}, {"Aurelia", me, 1, 2}, {"Faraway", 2, 2, 1}};
    int w = 0;
    for (const auto& x : worlds) {
        ++w;
        st.SetWorldName(w, x.name);
        st.SetWorldOwner(w, x.owner);
        st.SetSystemWorlds(x.system, x.slot, w);
    }
    st.SetCivilianPower1(1, me);
    st.SetCivilianCount1(1, 40);
    st.SetCivilianPower2(1, 1);
    st.SetCivilianCount2(1, 7);
    st.SetCivilianPower3(1, 4);
    st.SetCivilianCount3(1, 0);
    st.SetCivilianPower1(2, me);
    st.SetCivilianCount1(2, 900);
    st.SetCivilianPower1(3, 2);
    st.SetCivilianCount1(3, 100);
    st.SetArmyName(1, "Guard");
    st.SetArmyOwner(1, 5);
    st.SetArmyType(1, 1);
    st.SetArmyWorld(1, 1);
}

}  // namespace corvane::testing
