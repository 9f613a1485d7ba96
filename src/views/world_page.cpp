/*
 * Turns one world of the session into the world view's content and answers what that view's
 * buttons and clicks ask for. BuildWorldPage reads CurrentWorld and CurrentPower and fills the
 * texts, pictures, unit pictures, button states and technology lines, using the file-local helpers
 * for radiation, presence and levels. Naming, renaming, the build-order check, stepping between
 * owned worlds, unit clicks, the xeno diplomacy report and technology transfer each take the
 * session and a world or unit number. Each returns a Naming, Step, Go, Refusal or Outcome for the
 * window to act on. Functions that write check busy.mayWrite() first.
 */
#include "views/world_page.h"

#include <algorithm>

#include "calc/build_projects.h"
#include "calc/game.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

// World and power numbers are 1-based. 0 and out-of-range values are rejected before any table
// lookup.
bool IsWorld(int w) { return w >= 1 && w <= kMaxWorld; }
bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }
std::string N(int v) { return std::to_string(v); }

// Radiation 0 gives no line. Otherwise the number is followed by the phrase for RadiationGrade,
// which must lie in 0-3 to index the four phrases. For example, r = 12 at grade 1 reads "12 Total
// Radiation:  This world is sick".
std::string RadiationText(const GameTables& t, int w) {
    const int r = t.WorldRadiation[w];
    if (r == 0) return "";
    static const char* const kGrades[] = {" Total Radiation", " Total Radiation:  This world is sick",
                                          " Total Radiation:  This world is poisoned",
                                          " Total Radiation:  This world is deadly and uninhabitable"};
    return N(r) + kGrades[RadiationGrade(t, w)];
}

// True only when the world and the current power are both valid and the power owns the world. It
// guards renaming and technology transfer.
bool OwnWorld(const Session& s, int world) {
    return IsWorld(world) && IsPower(s.CurrentPower) && s.store.tables().WorldOwner[world] == s.CurrentPower;
}

// One army of the game's current power on the world is enough.
bool OwnArmyOn(const Game& g, int world) {
    for (int a : g.index.ArmiesOn(world))
        if (g.t.ArmyOwner[a] == g.currentPower) return true;
    return false;
}

// Civilians of the power in any of the six groups: an empty first group hides none behind it.
bool CiviliansHere(const GameTables& t, int world, int power) {
    for (int k = 1; k <= 6; ++k)
        if (t.CivilianPower(world, k) == power && t.CivilianCount(world, k) > 0) return true;
    return false;
}

}  // namespace

// Tool tips for the eleven technology lines, in the same order as WorldTechLevels and the tech
// labels.
const std::array<const char*, kTechCount> kWorldTechTips = {
    "An Interplanetary Travel tech level of 2 will allow a world to build space ships",
    "An Interstellar Travel tech level of 2 will allow a world to build star ships",
    "A Force Field tech level of 2 will allow a world to build planetary defense units, and the Force Field tech level "
    "of a world determines the level of Force Field technology it may install on ships and armies",
    "The Xeno-Tech Studies level of a world determines the level of Xeno-Tech Studies technology it may install on "
    "armies",
    "The Ship Damage Control tech level of a world determines the level of Ship Damage Control technology it may "
    "install on ships",
    "The ECM tech level of a world determines the level of ECM technology it may install on ships",
    "The ECCM tech level of a world determines the level of ECCM technology it may install on ships",
    "A barren world with a Terraforming tech level of 2 or more may begin terriforming work; a hostile world with a "
    "Terriforming tech level of 4 may begin terriforming work",
    "The Surface Warfare tech level of a world determines the level of Surface Warfare technology it may install on "
    "armies",
    "The Assimilation tech level of a world affects its ability to assimilate populations owing allegiance to another "
    "power",
    "Scanner technology is used by both ships and worlds to make short and long range scans for data about ships in "
    "the system",
};

// Tech lines, tips and transfer choices index this array, and it is compared index by index with
// PowerTechLevels, so both must keep the same order.
std::array<int, kTechCount> WorldTechLevels(const GameStore& st, int w) {
    // The world's technology digits have no table: eleven single reads.
    return {st.GetWorldInterplanetary(w), st.GetWorldInterstellar(w),  st.GetWorldForceField(w),
            st.GetWorldXenoTech(w),       st.GetWorldDamageControl(w), st.GetWorldECM(w),
            st.GetWorldECCM(w),           st.GetWorldTerraforming(w),  st.GetWorldSurfaceWarfare(w),
            st.GetWorldAssimilation(w),   st.GetWorldScanner(w)};
}

// Order 0 sends points to the treasury, and that line shows only when the world has industry. 40
// is terraforming, counted out of 1000 points. A known project shows its name, plus its progress
// for codes up to 15, e.g. "(120 out of 400 build points required)". A code above 70 that matches
// no project names power code - 70 as taking control, so 73 hands the world to power 3. Any other
// code is shown as unknown.
BuildLines BuildStatusLines(const GameStore& st, int w) {
    const GameTables& t = st.tables();
    const int code = t.WorldBuildOrder[w];
    if (code == 0) return {t.WorldIndustry[w] > 0 ? "All Build Points to Treasury" : "", ""};
    if (code == 40) return {"Terraforming", "(" + N(st.GetTerraformingPoints(w)) + " out of 1000 terraforming points)"};
    if (const BuildProject* p = FindBuildProject(code)) {
        if (code > 15) return {p->text, ""};  // no build points counted on this page
        return {p->text, "(" + N(t.WorldBuildParam[w]) + " out of " + N(p->points) + " build points required)"};
    }
    if (code > 70) {
        // A pending transfer of control; codes past the last power name nobody.
        const int to = code - 70;
        if (!IsPower(to)) return {};
        return {"The " + PowerNameText(st, to) + " Power", "will assume control of this world"};
    }
    return {"Unknown Build Order " + N(code), ""};
}

// The buttons are filled before the world check, so a refused page still has its navigation. An
// invalid CurrentWorld returns with only those and the refusal.
WorldPageContent BuildWorldPage(const Session& s) {
    WorldPageContent c;
    c.previous = {true, true, "Previous World",
                  "Click here to view the next higher seniority world controlled by this power"};
    c.next = {true, true, "Next World", "Click here to view the next lower seniority world controlled by this power"};
    c.viewSystem = {true, true, "View System", "Click here to view the system in which this world is contained"};
    c.power = {true, true, "Go to Power Home Page", "Click here to return to the power home page"};
    const int w = s.CurrentWorld;
    if (!IsWorld(w)) {
        c.refusal = NothingToShow("There is no such world in this game.");
        return c;
    }
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    // Game and PictureSets are built once per page and shared by every helper below.
    const Game g(st, s.index);
    const PictureSets sets(st);
    const int cp = s.CurrentPower;
    const int owner = t.WorldOwner[w];
    const bool controlled = owner >= 1;
    c.world = w;
    c.owner = owner;
    // Ownership needs a valid current power, so no world counts as own while CurrentPower is out
    // of range.
    c.own = owner == cp && IsPower(cp);
    c.system = SystemOfWorld(g, w);
    c.slot = SlotOfWorld(g, w);

    const std::string name = t.WorldName[w];
    // An unnamed world gets the first-naming prompt. The rename prompt is always prepared with the
    // present name. Both allow 15 characters.
    if (name == kUnnamed)
        c.namePrompt = NamePrompt{
            "Enter World Name", "This world is unnamed. Please enter a name for the world (no more than 15 characters)",
            name, 15};
    c.renamePrompt = {"Enter Name", "Please enter a name for this world (no more than 15 characters)", name, 15};

    c.caption = name;
    c.picture = WorldPictureName(t, w);
    c.systemLine = "In " + t.SystemName[c.system] + " System";
    c.description = WorldDescription(t, w) + ", with a resource potential of " + N(t.ResourcePotential[w]);

    if (controlled) {
        // An owner outside the power range still gets the "Controlled by" line, but no flag.
        if (IsPower(owner)) c.flag = FlagPictureName(sets.of(owner));
        c.controlledBy = "Controlled by:  " + PowerNameText(st, owner);
    } else {
        c.controlledBy = "Uncontrolled World";
    }
    const ControlTotals points = WorldControlTotals(g, w);
    c.ownPoints = N(points.own) + " Control Points";
    c.totalPoints = "out of " + N(points.total) + " total";
    c.alliedPoints = N(points.allied) + " Allied Control Points";
    c.enemyPoints = N(points.enemy) + " Enemy Control Points";

    // Keeps a button's own visibility rule and adds that the world must belong to this power, so
    // foreign worlds hide every such button.
    const auto own = [&](ButtonState b) {
        b.visible = b.visible && c.own;
        return b;
    };
    // The order, report and transfer windows behind these buttons are not part of the program yet.
    c.buildOrders = own({true, false, "Change Build Orders", "Click here to change the build orders for this world"});
    c.changeName = own({true, true, "Change World Name", "Click here to change the name of this world"});
    c.miningReport = own({true, false, "Mining Report", "Click here for a mining report"});
    // Transfer needs allied control points on the world. Colonial Report is offered on every own
    // world except the power's homeworld.
    c.transferControl = own({points.allied > 0, false, "Transfer Control of This World to an Ally",
                             "Click here to transfer control of this world to an ally"});
    c.colonialReport = own({st.GetPowerHomeworld(cp) != w, false, "Colonial Report", ""});

    c.radiation = RadiationText(t, w);
    bool unreadable = false;  // a negative group makes any sum a wrong figure
    for (int k = 1; k <= 6; ++k) unreadable |= t.CivilianCount(w, k) < 0;
    // For example, one group of -1 among otherwise valid groups makes the line read "? Total
    // Population".
    c.population = (unreadable ? "?" : CountText(TotalPopulation(t, w))) + " Total Population";
    c.populationRoom = PopulationRoomText(t, w);
    c.industry = N(t.WorldIndustry[w]) + " Industry";
    c.production = ProductionForecast(t, w).text;
    c.stockpile = N(t.WorldStockpile[w]) + " Stockpiled Resource Points";
    c.mining = MiningText(t, w);
    c.defenses = N(t.WorldDefenseUnits[w]) + " Planetary Defense Units";
    if (controlled) c.build = BuildStatusLines(st, w);

    const auto levels = WorldTechLevels(st, w);
    const auto powerLevels = PowerTechLevels(st, cp);
    const int techOrder = st.GetWorldTechOrder(w);
    bool behind = false;
    // Each line is its label plus the world's level. The ordered technology is highlighted only on
    // an own world, with tech order k marking line k - 1. Transfer Technology is offered when any
    // world level is below the current power's level.
    for (int i = 0; i < kTechCount; ++i) {
        TechLine& line = c.tech[static_cast<size_t>(i)];
        line.text = kTechLabels[static_cast<size_t>(i)].text + N(levels[static_cast<size_t>(i)]);
        line.toolTip = kWorldTechTips[static_cast<size_t>(i)];
        line.highlight = c.own && techOrder == i + 1;
        behind = behind || levels[static_cast<size_t>(i)] < powerLevels[static_cast<size_t>(i)];
    }
    c.transferTech = own({behind, true, "Transfer Technology to this World",
                          "Click here to order technology controlled by this power to be activated on this world"});
    c.lifeSupport = LifeSupportText(g, w);
    // Names the owner only when this world is that owner's homeworld.
    if (controlled && st.GetPowerHomeworld(owner) == w) c.homeworldOf = PowerNameText(st, owner);

    // Empty groups are skipped, so their lines stay hidden. Helots get no flag and no power name.
    // Other groups read as Citizens when they belong to the owner and as Civilians otherwise.
    for (int k = 1; k <= 6; ++k) {
        const int count = t.CivilianCount(w, k), power = t.CivilianPower(w, k);
        if (count < 1) continue;
        PopulationLine& line = c.populations[static_cast<size_t>(k - 1)];
        line.visible = true;
        if (power == kHelots) {
            line.text = N(count) + " Helots";
            continue;
        }
        if (IsPower(power)) line.flag = FlagPictureName(sets.of(power));
        line.text = N(count) + " " + PowerNameText(st, power) + (power == owner ? " Citizens" : " Civilians");
    }

    // armyCount counts every army on the world, but at most kWorldArmyPictures pictures are made.
    // The total line appears from two armies up.
    const auto armies = s.index.ArmiesOn(w);
    c.armyCount = static_cast<int>(armies.size());
    for (int a : armies) {
        if (static_cast<int>(c.armies.size()) == kWorldArmyPictures) break;
        const int armyOwner = t.ArmyOwner[a];
        UnitPicture p{a, ArmyPictureName(sets.of(armyOwner), t.ArmyType[a]), "", a == s.CurrentArmy};
        const std::string described = ArmyTypeName(t.ArmyType[a]) + " '" + t.ArmyName[a] + "'";
        // Own armies show their orders in the tip; foreign ones show only their power, type and
        // name.
        p.toolTip = armyOwner == cp ? described + "  Orders: " + ArmyOrderText(g, a)
                                    : PowerNameText(st, armyOwner) + " power " + described;
        c.armies.push_back(std::move(p));
    }
    if (c.armyCount >= 2) c.armyTotal = "(" + N(c.armyCount) + " total armies on this world)";

    // Ships are looked up by the world's system and slot, so system 0 leaves no ships. Each
    // picture is what the current power may see of the ship, and the marker goes on CurrentShip.
    if (c.system != 0) {
        const auto ships = s.index.ShipsAt(c.system, c.slot);
        c.shipCount = static_cast<int>(ships.size());
        for (int ship : ships) {
            if (static_cast<int>(c.ships.size()) == kWorldShipPictures) break;
            UnitPicture p = SeenShipPicture(g, sets, ship);
            p.marker = ship == s.CurrentShip;
            c.ships.push_back(std::move(p));
        }
    }
    if (c.shipCount >= 2) c.shipTotal = "(" + N(c.shipCount) + " total ships orbiting this world)";

    // The xeno report is offered for a controlled world whose owner's status is at most 5, and
    // only where the current power has civilians or an army there.
    c.xenoVisible = controlled && t.PowerStatus[owner] <= 5 && (CiviliansHere(t, w, cp) || OwnArmyOn(g, w));

    const int post = st.GetTradingPostOwner(w);
    if (IsPower(post)) {
        c.tradingPostFlag = FlagPictureName(sets.of(post));
        c.tradingPost = PowerNameText(st, post) + " Power Trading Post";
    } else {
        c.tradingPost = "There is no Trading Post on this World";
    }
    // Terraforming points are listed only when above 0, and never for world type 2.
    const int terraforming = st.GetTerraformingPoints(w);
    if (t.WorldType[w] != 2 && terraforming > 0) c.terraforming = N(terraforming) + " Terraforming Points";
    return c;
}

// Besides marking the return view, this moves CurrentSystem to the world's system, so the system
// view opens there. A world with no system leaves CurrentSystem unchanged.
void ActivateWorldView(Session& s) {
    s.ReturnView = View::World;
    if (!IsWorld(s.CurrentWorld)) return;
    const int system = SystemOfWorld(Game(s.store, s.index), s.CurrentWorld);
    if (system != 0) s.CurrentSystem = system;
}

namespace {

// The order of checks decides the answer. Busy comes before an invalid world, and a missing text
// (a cancelled prompt) returns an empty Naming before any length check. A name over 15 characters
// after NameFromTyped asks again. StoreName does the write, and kind tells first naming from
// renaming.
Naming NameWorldAs(Session& s, int world, const std::optional<std::string>& typed, int kind) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!IsWorld(world)) return Naming::of(Outcome::refused("", ""));
    if (!typed) return {};
    const std::string name = NameFromTyped(*typed);
    if (name.size() > 15) return Naming::again(NameTooLong(15));
    // The setter captures s and world by reference, so it holds only while StoreName runs.
    const NameTarget target{kind, world, 15, s.store.tables().WorldName[world],
                            [&](const std::string& v) { return s.store.SetWorldName(world, v); }};
    return StoreName(s, target, name);
}

}  // namespace

Naming NameWorld(Session& s, int world, const std::optional<std::string>& typed) {
    return NameWorldAs(s, world, typed, kRenameWorldFirstView);
}

// Renaming also needs the world to be owned by the current power. The busy check comes first, so a
// busy session is reported before an ownership refusal.
Naming RenameWorld(Session& s, int world, const std::optional<std::string>& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!OwnWorld(s, world)) return Naming::of(Outcome::refused("", ""));
    return NameWorldAs(s, world, typed, kRenameWorld);
}

// A world not owned by this power, an invalid one included, refuses with nothing to show. A build
// order above 70 means a transfer of control is pending and gets its own refusal. Anything else
// allows build orders.
std::optional<Refusal> BuildOrdersRefusal(const Session& s, int world) {
    if (!IsWorld(world) || s.store.tables().WorldOwner[world] != s.CurrentPower)
        return NothingToShow("This world is not controlled by this power.");
    if (s.store.tables().WorldBuildOrder[world] <= 70) return std::nullopt;
    return Refusal{"Build Orders Not Allowed",
                   "Build orders cannot be issued for this world while a transfer of control is pending.  To issue "
                   "build orders, the transfer of control must first be cancelled."};
}

// CurrentPower is clamped into 0..kOwners - 1 only for the lookup; the power check after it still
// refuses an invalid power. With worlds present, StepRound moves round the list from "from" in the
// chosen direction and accepts every entry.
Step StepWorld(const Session& s, int from, bool forward) {
    const auto worlds = s.index.WorldsOf(std::clamp(s.CurrentPower, 0, UnitIndex::kOwners - 1));
    if (!IsPower(s.CurrentPower) || worlds.empty())
        return {0, Refusal{"No Controled Worlds", "This power does not control any worlds"}};
    return {StepRound(worlds, from, forward, [](int) { return true; }), std::nullopt};
}

// An army number out of range or without an owner does nothing. Own armies open the army view.
// Foreign ones get a sentence naming type, name and power.
Go WorldArmyClick(const Session& s, int army) {
    const GameTables& t = s.store.tables();
    if (army < 1 || army > kMaxArmy || t.ArmyOwner[army] == 0) return Go::stay();
    const int owner = t.ArmyOwner[army];
    if (owner == s.CurrentPower) return Go::to(View::Army, army);
    return Go::say("Army", "This is the " + ArmyTypeName(t.ArmyType[army]) + " '" + t.ArmyName[army] +
                               "' belonging to the " + PowerNameText(s.store, owner) + " power.");
}

// Same checks as a picture click, but the sentence for a foreign army leaves out its type.
Go WorldArmyMarkerClick(const Session& s, int army) {
    const GameTables& t = s.store.tables();
    if (army < 1 || army > kMaxArmy || t.ArmyOwner[army] == 0) return Go::stay();
    const int owner = t.ArmyOwner[army];
    if (owner == s.CurrentPower) return Go::to(View::Army, army);
    return Go::say("Army", "This is the army '" + t.ArmyName[army] + "' belonging to the " +
                               PowerNameText(s.store, owner) + " power.");
}

// A foreign ship's answer depends on the current power's local scan level. 4 or more gives the
// full scanner report and 2 or 3 the partial one. Below 2 the answer gives type, name, owner and
// move history.
Go WorldShipClick(const Session& s, int ship) {
    const GameTables& t = s.store.tables();
    if (ship < 1 || ship > kMaxShip || t.ShipOwner[ship] == 0) return Go::stay();
    const int owner = t.ShipOwner[ship];
    if (owner == s.CurrentPower) return Go::to(View::Ship, ship);
    const Game g(s.store, s.index);
    const int level = LocalScanLevel(g, ship, s.CurrentPower);
    if (level >= 4) return Go::say("Ship (Scanner Report)", FullScanReport(g, ship));
    if (level >= 2) return Go::say("Ship (Scanner Report)", PartialScanReport(g, ship));
    return Go::say("Ship", "This is the " + ShipTypeName(t.ShipType[ship]) + " '" + t.ShipName[ship] +
                               "' belonging to the " + PowerNameText(s.store, owner) + " power.  " +
                               MoveHistoryText(g, ship));
}

// For a foreign ship, type and name are given only when the current power has presence at the
// ship's system and place; otherwise only the owner is named.
Go WorldShipMarkerClick(const Session& s, int ship) {
    const GameTables& t = s.store.tables();
    if (ship < 1 || ship > kMaxShip || t.ShipOwner[ship] == 0) return Go::stay();
    const int owner = t.ShipOwner[ship];
    if (owner == s.CurrentPower) return Go::to(View::Ship, ship);
    const Game g(s.store, s.index);
    const std::string ownerName = PowerNameText(s.store, owner);
    if (HasPresence(g, s.CurrentPower, t.ShipSystem[ship], t.ShipPlace[ship]))
        return Go::say("Ship", "This is the " + ShipTypeName(t.ShipType[ship]) + " '" + t.ShipName[ship] +
                                   "' belonging to the " + ownerName + " power.");
    return Go::say("Ship", "This is a ship belonging to the " + ownerName + " power.");
}

// Returns nullopt, meaning no report, for an invalid or uncontrolled world. The current power's
// level x is the best xeno level among its armies on the world, raised to the power's own level
// when its civilians are there. The level test comes before the status test, so x of 0-1 or 5 and
// up always gets the "not advanced enough" text. Otherwise a status outside 1-5 returns nullopt.
// For example, x = 3, not allied, status 4, with this power as the owner's attitude target gives
// "are friendly to your power."
std::optional<Refusal> XenoReport(const Session& s, int world) {
    if (!IsWorld(world)) return std::nullopt;
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    const int cp = s.CurrentPower;
    const int owner = t.WorldOwner[world];
    if (owner < 1) return std::nullopt;
    int x = 0;
    for (int a : s.index.ArmiesOn(world))
        if (t.ArmyOwner[a] == cp) x = std::max(x, t.ArmyXenoTech[a]);
    if (CiviliansHere(t, world, cp)) x = std::max(x, st.GetPowerXenoTech(cp));
    const int status = t.PowerStatus[owner];
    const int target = st.GetAttitudeTarget(owner);
    const bool allied = t.AllianceTable(owner, cp) == 1;
    const bool atUs = target == cp;
    const auto report = [](std::string text) { return Refusal{"Xeno Diplomacy Report", std::move(text)}; };

    if (x <= 1 || x >= 5)
        return report("Your xeno technology studies are not advanced enough to give a reliable diplomatic report.");
    if (status < 1 || status > 5) return std::nullopt;
    const std::string B = "The beings of this world ";
    // At levels 2-3 the text tells only how the beings stand to this power. Statuses 2 and 4 read
    // differently when the owner's attitude target is this power. Status 5 reads as worship when
    // it is and as hostility when it is not.
    if (x <= 3) {
        if (allied) {
            switch (status) {
                case 1: return report(B + "are allies, but are hostile to your power.");
                case 2: return report(atUs ? B + "are allies, but are hostile to your power." : B + "are allies.");
                case 3:
                case 4: return report(B + "are allies.");
                default:
                    return report(atUs ? B + "are allies and worship your power as if you were gods."
                                       : B + "are allies, but are hostile to your power.");
            }
        }
        const std::string indifferent = B + "are indifferant to your power.";
        switch (status) {
            case 1: return report(B + "are hostile to your power.");
            case 2: return report(atUs ? B + "are hostile to your power." : indifferent);
            case 3: return report(indifferent);
            case 4: return report(atUs ? B + "are friendly to your power." : indifferent);
            default:
                return report(atUs ? B + "worship your power as if you were gods." : B + "are hostile to your power.");
        }
    }
    // At level 4 the owner's attitude target is named outright as T.
    const std::string T = PowerNameText(st, target);
    switch (status) {
        case 1:
            return report(allied ? B +
                                       "are allies, but they are extreme xenophobes.  Their principle hostility is "
                                       "directed towards the " +
                                       T + " power."
                                 : B + "are extreme xenophobes.  Their principle hostility is directed towards the " +
                                       T + " power.");
        case 2:
            return report(allied ? B + "are allies.  They are hostile to the " + T +
                                       " power.  They seem indifferant to other powers."
                                 : B + "are hostile to the " + T + " power.  They seem indifferant to other powers.");
        case 3:
            return report(allied ? B + "are allies.  They are indifferent to other powers."
                                 : B + "are indifferant to all foreign powers.");
        case 4:
            return report(allied ? B + "are allies, but they are friendly to the " + T +
                                       " power.  They seem indifferant to other powers."
                                 : B + "are friendly to the " + T + " power.  They seem indifferant to other powers.");
        default:
            return report(allied ? B + "are allies, and they worship the " + T +
                                       " power as if they were gods.  They are hostile to other powers."
                                 : B + "worship the " + T +
                                       " power as if they were gods.  They are hostile to other "
                                       "powers.");
    }
}

// ---- technology transfer

namespace {
// Index 0 means no transfer, and index i is the technology of tech order i, making kTechCount + 1
// choices.
const std::array<const char*, 12> kTechChoices = {
    "No Transfer",
    "Interplanetary Travel",
    "Interstellar Travel",
    "Force Field Technology",
    "Xeno Technology Studies",
    "Damage Control",
    "ECM",
    "ECCM",
    "Teraforming",
    "Surface Warfare",
    "Assimilation",
    "Scanner Technology",
};

}  // namespace

// Only the owner gets the dialog. An order of 1 to kTechCount selects that choice, 0 or below
// selects No Transfer, and any other code gives -1, no selection. A choice is greyed when the
// world's level already reaches its owner's, and No Transfer is never greyed.
TechTransferContent BuildTechTransfer(const Session& s, int world) {
    TechTransferContent c;
    if (!OwnWorld(s, world)) {
        c.refusal = NothingToShow("This world is not controlled by this power.");
        return c;
    }
    const GameStore& st = s.store;
    c.caption = "Technology transfer to " + st.tables().WorldName[world];
    const int order = st.GetWorldTechOrder(world);
    // Codes beyond the eleven technologies order nothing the host knows.
    const bool ordered = order >= 1 && order <= kTechCount;
    c.orderLine = ordered ? "Transfer " + TechName(order) + " to this world" : "No transfer to this world";
    c.selected = ordered ? order : (order <= 0 ? 0 : -1);
    const auto levels = WorldTechLevels(st, world);
    // The world's owner is compared here, and OwnWorld has just shown it to be the current power.
    const auto powerLevels = PowerTechLevels(st, st.tables().WorldOwner[world]);
    for (size_t i = 0; i < c.choices.size(); ++i) {
        c.choices[i].caption = kTechChoices[i];
        c.choices[i].greyed = i > 0 && levels[i - 1] >= powerLevels[i - 1];
    }
    return c;
}

// tech 0 clears the order without a level check. Techs 1 to kTechCount are refused unless the
// current power's level is above the world's, the same rule that greys the choice. The write is
// collected by Writes, whose outcome is returned.
Outcome ChooseTechTransfer(Session& s, int world, int tech) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!OwnWorld(s, world) || tech < 0 || tech > kTechCount) return Outcome::refused("", "");
    Writes w;
    if (tech > 0) {
        const size_t i = static_cast<size_t>(tech - 1);
        if (WorldTechLevels(s.store, world)[i] >= PowerTechLevels(s.store, s.CurrentPower)[i])
            return Outcome::refused("No Transfer Allowed",
                                    "The tech level of the controlling power is not greater than the tech level of "
                                    "this world.  No transfer is allowed");
    }
    w(s.store.SetWorldTechOrder(world, tech));
    return w.outcome();
}

}  // namespace corvane
