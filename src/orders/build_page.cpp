/*
 * Decides which build orders the current world may take and builds the content of the build page.
 * BuildRule checks each option against one world's figures: industry, idle factory ships,
 * population, world type and tech levels. The first failing check gives the refusal text, and the
 * same rule greys out the page's options. ChooseBuildOption runs the same checks, after the busy
 * and ownership checks, before anything is written. Two options finish without writing: the army
 * corps choice, which leads to the army types, and independence until the player has confirmed it.
 */
#include "orders/build_page.h"

#include <algorithm>

#include "calc/build_projects.h"
#include "calc/game.h"
#include "calc/unit_figures.h"

namespace corvane {

namespace {

constexpr char kIndustryText[] = "Only worlds with industrial capacity may order builds";
constexpr char kArmyText[] = "Only worlds with two or more own power population points may build army corps";

// Option 2 and options 11 to 15 are army types; a current order of one of these marks the army
// corps option as selected.
bool IsArmyType(int option) { return option == 2 || (option >= 11 && option <= 15); }

bool IsOption(int option) {
    return std::find(kMainBuildOptions.begin(), kMainBuildOptions.end(), option) != kMainBuildOptions.end() ||
           std::find(kArmyBuildOptions.begin(), kArmyBuildOptions.end(), option) != kArmyBuildOptions.end();
}

// The checks in the order the player hears of them; the first failing one refuses.
struct Check {
    bool ok;
    const char* text;
    const char* title = kIllegalOrderTitle;
};

// Checks are tested in the order listed. For example, a world without industry that asks for
// option 13 hears only the industry text, even if its world type is also wrong.
Outcome FirstFailing(std::initializer_list<Check> checks) {
    for (const Check& c : checks)
        if (!c.ok) return Outcome::refused(c.title, c.text);
    return Outcome::done();
}

}  // namespace

Outcome BuildRule(const BuildWorldState& w, int option) {
    // Idle factory ships count as industry, so a world with industry 0 and one idle factory ship
    // passes the industry check.
    const bool industry = w.industry != 0 || w.factoryShips != 0;
    const Check needIndustry{industry, kIndustryText};
    const Check needArmyPopulation{w.population >= 2, kArmyText};
    switch (option) {
        case 0: return Outcome::done();
        case 1:
            return FirstFailing({needIndustry,
                                 {w.forceField >= 2,
                                  "Only worlds with a force field tech level of 2 or more may construct "
                                  "planetary defense units"}});
        case 2:
        case 11:
        case kBuildArmyCorps: return FirstFailing({needIndustry, needArmyPopulation});
        case 3:
        case 5:
            return FirstFailing({needIndustry,
                                 {w.interplanetary >= 2,
                                  "Only worlds with an interplanetary tech level of 2 or more may construct ships"}});
        case 4:
        case 6:
        case 7:
        case 8:
        case 9:
            return FirstFailing(
                {needIndustry,
                 {w.interplanetary >= 2,
                  "Only worlds with an interplanetary travel tech level of 2 or more may construct ships"},
                 {w.interstellar >= 2,
                  "Only worlds with an interstellar travel tech level of 2 or more may construct interstellar ships"}});
        case 10: return FirstFailing({needIndustry});
        case 12:
            // Industry and factory ships are summed here, so industry 4 with 2 idle factory ships
            // reaches 6 and passes.
            return FirstFailing(
                {{w.industry + w.factoryShips >= 6,
                  "Only worlds with industrial capacity of at least 6 may build two militia corps at once"},
                 {w.population >= 3,
                  "Only worlds with three or more own power population points may build two militia corps at once"}});
        case 13:
            return FirstFailing({needIndustry,
                                 needArmyPopulation,
                                 {w.worldType == 2, "Only fecund worlds may construct cavalry corps"},
                                 {w.surfaceWarfare >= 1,
                                  "Only worlds with a surface tech level of 1 or more may construct cavalry corps"}});
        case 14:
            return FirstFailing({needIndustry,
                                 needArmyPopulation,
                                 {w.surfaceWarfare >= 2,
                                  "Only worlds with a surface tech level of 2 or more may construct armored corps"}});
        case 15:
            return FirstFailing(
                {needIndustry,
                 needArmyPopulation,
                 {w.surfaceWarfare >= 2, "Only worlds with a surface tech level of 2 or more may construct marines"},
                 {w.interplanetary >= 2,
                  "Only worlds with an interplanetary tech level of 2 or more may construct marines"}});
        case 20:
            // Any idle factory ship is enough here, even when industry is below 2.
            return FirstFailing({{w.industry >= 2 || w.factoryShips != 0,
                                  "Only worlds with an industrial capacity of at least 2 may order refits"}});
        case 21:
            return FirstFailing(
                {{w.industry >= 5, "Only worlds with an industrial capacity of 5 or more may outfit trading missions"},
                 {w.xenoTech >= 2,
                  "Only worlds with a xeno tech studies level of 2 or more may outfit trading missions"}});
        case 22:
            return FirstFailing(
                {{w.industry >= 5, "Only worlds with an industrial capacity of 5 or more may load luxury goods"}});
        case 30:
            return FirstFailing(
                {{w.industry == 0, "Only worlds with no industry may import industry from the treasury"}});
        case kBuildTerraform:
            return FirstFailing(
                {needIndustry,
                 {w.terraforming >= 2, "Only worlds with a terraforming tech level of 2 or more may be terraformed"},
                 {w.worldType != 0 || w.terraforming >= 4,
                  "A hostile world must have a terraforming tech level of 4 to begin terraforming"},
                 {w.worldType != 2, "Terraforming this world will produce no possible benefit to anyone",
                  "Unneccesary Order"}});
        case 50:
            return FirstFailing(
                {{w.industry >= 2, "Only worlds with an industrial capacity of two or more may dismantle industry"}});
        case kBuildIndependence:
            return FirstFailing({{!w.homeworld, "You may not grant independance to your homeworld."}});
        // Codes not listed are refused with an empty text.
        default: return Outcome::refused(kIllegalOrderTitle, "");
    }
}

OptionLook BuildOptionLook(const BuildWorldState& w, int option) {
    if (!BuildRule(w, option).ok()) return OptionLook::Grey;
    // Options 50 and independence are drawn red when allowed; every refused option is drawn grey.
    return option == 50 || option == kBuildIndependence ? OptionLook::Red : OptionLook::Normal;
}

std::optional<int> BuildPointsRequired(int code, int worldType, int terraformingLevel) {
    // Codes 1 to 15 take their point cost from the build project table.
    if (code >= 1 && code <= 15) return FindBuildProject(code)->points;
    if (code != kBuildTerraform || terraformingLevel < 2 || terraformingLevel > 4) return std::nullopt;
    if (worldType == 0) return 300;
    // For example, type 1 at terraforming level 3 needs 600 points and at level 4 needs 300; type
    // 0 needs 300 at any level from 2 to 4.
    if (worldType == 1) return terraformingLevel == 4 ? 300 : 600;
    return std::nullopt;  // a fecund world has nothing to gain
}

std::optional<std::string> CurrentBuildText(int code) {
    if (code == 0) return "All Build Points to Treasury";
    if (const BuildProject* p = FindBuildProject(code)) return p->text;
    return std::nullopt;
}

std::string ProductionCapacityText(int industry, int productionPoints) {
    if (industry == 0) return "This world has no industry";
    if (productionPoints == 1) return "1 Production point will be produced";
    return std::to_string(productionPoints) + " Production points will be produced";
}

static bool OwnWorld(const Session& s, int w) {
    const GameTables& t = s.store.tables();
    // False for a world outside 1 to WorldCount or when no power is signed in, so WorldOwner is
    // never indexed out of range.
    return w >= 1 && w <= t.WorldCount && s.CurrentPower >= 1 && t.WorldOwner[w] == s.CurrentPower;
}

int CountIdleFactoryShips(const Session& s) {
    if (!OwnWorld(s, s.CurrentWorld)) return 0;
    return IdleFactoryShips(Game(s.store, s.index), s.CurrentPower, s.CurrentWorld);
}

BuildWorldState WorldBuildState(const Session& s, int idleFactoryShips) {
    const GameTables& t = s.store.tables();
    const int w = s.CurrentWorld;
    BuildWorldState b;
    b.industry = t.WorldIndustry[w];
    b.factoryShips = idleFactoryShips;
    b.population = PopulationOfPower(t, w, s.CurrentPower);
    b.worldType = t.WorldType[w];
    // The world's own technology has no in-memory table; one world's digits are read here.
    b.forceField = s.store.GetWorldForceField(w);
    b.surfaceWarfare = s.store.GetWorldSurfaceWarfare(w);
    b.xenoTech = s.store.GetWorldXenoTech(w);
    b.interplanetary = s.store.GetWorldInterplanetary(w);
    b.interstellar = s.store.GetWorldInterstellar(w);
    b.terraforming = s.store.GetWorldTerraforming(w);
    b.homeworld = t.PowerHomeworld[s.CurrentPower] == w;
    return b;
}

std::optional<Outcome> BuildWindowRefusal(const Session& s) {
    if (!OwnWorld(s, s.CurrentWorld))
        return Outcome::refused(kIllegalOrderTitle, "Build orders may only be issued for worlds this power controls.");
    // Build order codes above kWorldTransferBase shut the whole window rather than a single
    // option.
    if (s.store.tables().WorldBuildOrder[s.CurrentWorld] > kWorldTransferBase)
        return Outcome::refused(kBuildNotAllowedTitle, kBuildNotAllowedText);
    return std::nullopt;
}

BuildPageContent BuildBuildPage(const Session& s, int idleFactoryShips) {
    BuildPageContent c;
    if (!OwnWorld(s, s.CurrentWorld)) return c;
    c.valid = true;
    const GameTables& t = s.store.tables();
    const int w = s.CurrentWorld;
    const BuildWorldState b = WorldBuildState(s, idleFactoryShips);
    c.caption = "Build orders for " + t.WorldName[w];
    c.productionCapacity = ProductionCapacityText(b.industry, ProductionForecast(t, w).points);
    c.option0Caption = b.industry != 0 ? "All production to Treasury" : "No orders";

    const int code = t.WorldBuildOrder[w];
    // Codes without text leave the current-build line and the progress line unchanged (keep),
    // instead of blanking them.
    if (const auto text = CurrentBuildText(code)) {
        c.currentBuild = {false, code != 0 || b.industry != 0, *text};
        const auto points = BuildPointsRequired(code, b.worldType, b.terraforming);
        c.progress.visible = points.has_value();
        if (points)
            c.progress.text = "(" + std::to_string(t.WorldBuildParam[w]) + " out of " + std::to_string(*points) +
                              " build points required)";
    } else {
        c.currentBuild.keep = c.progress.keep = true;
    }
    for (int option : kMainBuildOptions) c.looks[static_cast<size_t>(option)] = BuildOptionLook(b, option);
    for (int option : kArmyBuildOptions) c.looks[static_cast<size_t>(option)] = BuildOptionLook(b, option);
    // A current code that matches neither option list leaves every option unselected.
    c.selected = IsOption(code) ? code : -1;
    c.armyCorpsSelected = IsArmyType(code);
    return c;
}

BuildChoice ChooseBuildOption(Session& s, int option, int idleFactoryShips, bool confirmed) {
    // The busy check comes first, so nothing is evaluated while writes are not allowed.
    if (!s.busy.mayWrite()) return {Outcome::busy(), std::nullopt, false};
    if (auto refusal = BuildWindowRefusal(s)) return {*refusal, std::nullopt, false};
    if (!IsOption(option)) return {Outcome::refused(kIllegalOrderTitle, ""), std::nullopt, false};
    Outcome rule = BuildRule(WorldBuildState(s, idleFactoryShips), option);
    if (!rule.ok()) return {rule, std::nullopt, false};
    const bool wide = option == kBuildArmyCorps || IsArmyType(option);
    // The army corps choice writes nothing; its true result tells the caller to move on to the
    // army types.
    if (option == kBuildArmyCorps) return {Outcome::done(), true, false};
    // Independence returns without writing and flags that confirmation is needed; a later call
    // with confirmed true writes it.
    if (option == kBuildIndependence && !confirmed) return {Outcome::done(), std::nullopt, true};
    Writes writes;
    writes(s.store.SetWorldBuildOrder(s.CurrentWorld, option));
    // The returned flag is true for army types, whose writes cover a wider part of the page.
    return {writes.outcome(), wide, false};
}

}  // namespace corvane
