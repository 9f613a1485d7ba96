/*
 * Every value goes in through GameStore setters, in one call to WriteHomePageGame. kHomePower is
 * the power whose treasury, techs, worlds, ships and armies are filled in. The other five powers
 * get only a name and status 100, apart from power 1, which owns one world and one ship.
 */
#pragma once
// A home page worth looking at, written through the store: power 3 of a small game with worlds,
// ships, armies and two allies.
#include <string>

#include "data/credentials.h"
#include "data/game_store.h"

namespace corvane::testing {

inline constexpr int kHomePower = 3;

inline void WriteHomePageGame(GameStore& st) {
    const char* powers[] = {"Kingdom of Vesta", "Free Worlds of Orion", "Aurelian League",
                            "Tharsis Compact",  "Hegemony of Castor",   "Brotherhood of Ys"};
    for (int p = 1; p <= 6; ++p) {
        st.SetPowerName(p, powers[p - 1]);
        st.SetPowerStatus(p, 100);
    }
    st.SetTurnNumber(14);
    st.SetGameId(1);
    st.SetDeadlineYear(2031);
    st.SetDeadlineMonth(5);
    st.SetDeadlineDay(9);
    st.SetDeadlineHour(6);
    st.SetDeadlineMinute(0);
    st.SetTurnLengthDays(7);
    st.SetDiplomacyType(1);

    const int p = kHomePower;
    // The user name is padded with spaces to twelve characters before encoding.
    st.SetStoredUserName(p, EncodeUserName("demo        "));
    st.SetReputation(p, 42);
    st.SetPowerTreasury(p, 310);
    st.SetPowerVictoryPoints(p, 57);
    st.SetPowerInterplanetary(p, 2);
    st.SetPowerInterstellar(p, 2);
    st.SetPowerForceField(p, 1);
    st.SetPowerXenoTech(p, 3);
    st.SetPowerDamageControl(p, 1);
    st.SetPowerECM(p, 2);
    st.SetPowerECCM(p, 2);
    st.SetPowerTerraforming(p, 4);
    st.SetPowerSurfaceWarfare(p, 3);
    st.SetPowerAssimilation(p, 2);
    st.SetPowerScanner(p, 3);
    st.SetPowerResearchOrder(p, 100);
    st.SetPowerPublicWorks(p, 2);
    st.SetPowerPictureSet(p, 12);
    // Powers 1 and 5 are set as allies of the home power.
    st.SetAllianceRelation(p, 1, 1);
    st.SetAllianceRelation(p, 5, 1);

    struct World {
        const char* name;
        int owner, type, size, population, industry;
    };
    // Worlds 1 to 4 are the home power's, world 5 is power 1's, and world 6 has no owner and no
    // people.
    const World worlds[] = {
        {"Aurelia", p, 2, 3, 980, 40},  {"Cinder", p, 0, 1, 3, 2},         {"Grey Moor", p, 1, 2, 11, 6},
        {"New Hope", p, 2, 2, 240, 12}, {"Vesta Prime", 1, 2, 3, 700, 30}, {"Dustfall", 0, 1, 0, 0, 0},
    };
    int w = 0;
    for (const World& x : worlds) {
        ++w;
        st.SetWorldName(w, x.name);
        st.SetWorldOwner(w, x.owner);
        st.SetWorldType(w, x.type);
        st.SetWorldSize(w, x.size);
        st.SetWorldIndustry(w, x.industry);
        // Only worlds with people get a civilian record, owned by the world's owner.
        if (x.population) {
            st.SetCivilianPower1(w, x.owner);
            st.SetCivilianCount1(w, x.population);
        }
    }
    st.SetPowerHomeworld(p, 1);
    // System 1 holds worlds 1 to 4 in its slots 1 to 4; worlds 5 and 6 are in no system.
    st.SetSystemName(1, "Aurel");
    st.SetSystemWorlds(1, 1, 1);
    st.SetSystemWorlds(1, 2, 2);
    st.SetSystemWorlds(1, 3, 3);
    st.SetSystemWorlds(1, 4, 4);

    // ships: 6 interplanetary transports, 2 star cruisers, a dreadnaught, a monitor, another power's ship
    const int types[] = {1, 1, 1, 1, 1, 1, 4, 4, 5, 3, 2};
    // All ships sit in system 1 at place 1; ship 11 belongs to power 1.
    for (int s = 1; s <= 11; ++s) {
        st.SetShipName(s, "Ship " + std::to_string(s));
        st.SetShipOwner(s, s == 11 ? 1 : p);
        st.SetShipType(s, types[s - 1]);
        st.SetShipSystem(s, 1);
        st.SetShipPlace(s, 1);
    }
    // Armies 1 to 8 get type 1 and 9 to 12 type 3, all on world 1.
    for (int a = 1; a <= 12; ++a) {
        st.SetArmyName(a, "Corps " + std::to_string(a));
        st.SetArmyOwner(a, p);
        st.SetArmyType(a, a <= 8 ? 1 : 3);
        st.SetArmyWorld(a, 1);
    }
}

}  // namespace corvane::testing
