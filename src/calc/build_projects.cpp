/*
 * Holds a fixed table of build order codes, each with its text and the build points it needs.
 * FindBuildProject looks a code up by a linear scan and returns a pointer into the table, which
 * lives for the whole program.
 */
#include "calc/build_projects.h"

namespace corvane {

namespace {
// The codes have gaps, so for example 16-19 and 23-29 are not projects.
constexpr BuildProject kProjects[] = {
    {1, "Building  Planetary Defense Unit", 2},
    {2, "Building Infantry Corps", 5},
    {3, "Building Interplanetary Transport", 10},
    {4, "Building Interstellar Transport", 20},
    {5, "Building Monitor", 25},
    {6, "Building Star Cruiser", 40},
    {7, "Building Dreadnaught", 100},
    {8, "Building Star Liner", 40},
    {9, "Building Factory Ship", 70},
    {10, "Building Industrial Capacity", 10},
    {11, "Building Militia Corps", 3},
    {12, "Building Two Militia Corps", 6},
    {13, "Building Cavalry Corps", 7},
    {14, "Building Armored Corps", 15},
    {15, "Building Marine Corps", 10},
    {20, "Refitting Ship", 0},
    {21, "Outfitting Trade Mission", 10},
    {22, "Loading Luxury Goods", 5},
    {30, "Importing Industry", 0},
    {40, "Terraforming", 0},
    {50, "Dismantling Industry", 0},
    {60, "Preparing for Independance", 0},
};
}  // namespace

// FindBuildProject(21) gives "Outfitting Trade Mission" at 10 points; FindBuildProject(16) gives
// nullptr.
const BuildProject* FindBuildProject(int code) {
    for (const BuildProject& p : kProjects)
        if (p.code == code) return &p;
    return nullptr;
}

}  // namespace corvane
