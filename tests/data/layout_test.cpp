// File names of the game folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/layout.h"

namespace corvane {
namespace {

// PowerFileName joins the prefix, the power number padded to three digits and ".Dat" for powers 1
// to 180, for example 7 gives XPO007.Dat. Any number outside that range, including 0, negatives
// and 1000, gives an empty string.
TEST(PowerFileNames, ThreeDigitsForPowers1To180) {
    struct Case {
        const char* prefix;
        int p;
        const char* name;
    };
    const Case cases[] = {{"XPO", 1, "XPO001.Dat"},
                          {"XPO", 7, "XPO007.Dat"},
                          {"XPO", 9, "XPO009.Dat"},
                          {"XPO", 10, "XPO010.Dat"},
                          {"XPO", 99, "XPO099.Dat"},
                          {"XPO", 100, "XPO100.Dat"},
                          {"XMR", 42, "XMR042.Dat"},
                          {"XSV", 180, "XSV180.Dat"},
                          {"XPE", 3, "XPE003.Dat"},
                          {"XMS", 150, "XMS150.Dat"},
                          {"XPO", 0, ""},
                          {"XPO", 181, ""},
                          {"XPO", 200, ""},
                          {"XPO", -1, ""},
                          {"XSV", 1000, ""}};
    for (const Case& c : cases) EXPECT_EQ(PowerFileName(c.prefix, c.p), c.name) << c.prefix << " " << c.p;
}

// FileName and CatalogueSize for each FileId. Visited has no file name but still has a catalogue
// size of 1200.
TEST(Catalogue, NamesAndSizesOfTheGameFiles) {
    struct Case {
        FileId f;
        const char* name;
        long size;
    };
    const Case cases[] = {{FileId::Environ, "Environ.Dat", 18398}, {FileId::Power, "Power.Dat", 9000},
                          {FileId::Allies, "Allies.Dat", 32041},   {FileId::System, "System.Dat", 23600},
                          {FileId::World1, "World1.Dat", 30000},   {FileId::World2, "World2.Dat", 30000},
                          {FileId::Ship1, "Ship1.Dat", 32000},     {FileId::Ship2, "Ship2.Dat", 32000},
                          {FileId::Ship3, "Ship3.Dat", 32000},     {FileId::Sched, "Sched.Dat", 32000},
                          {FileId::Squad, "Squad.Dat", 31800},     {FileId::Army1, "Army1.Dat", 32000},
                          {FileId::Army2, "Army2.Dat", 32000},     {FileId::Army3, "Army3.Dat", 32000},
                          {FileId::Temp, "Temp.Dat", 15610},       {FileId::Visited, "", 1200}};
    for (const Case& c : cases) {
        EXPECT_STREQ(FileName(c.f), c.name);
        EXPECT_EQ(CatalogueSize(c.f), c.size) << c.name;
    }
    // the fourteen downloaded files, each once
    std::set<std::string> names;
    // kGameFiles must yield fourteen distinct names. Temp.Dat and the empty name of Visited are
    // not among them.
    for (FileId f : kGameFiles) names.insert(FileName(f));
    EXPECT_EQ(names.size(), 14u);
    EXPECT_FALSE(names.count("Temp.Dat"));
    EXPECT_FALSE(names.count(""));
}

}  // namespace
}  // namespace corvane
