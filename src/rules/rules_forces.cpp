// The army rules and the ship rules: paragraphs I to XII each.
// Fixed display lines; keep the conventions of rules_sections.h and the counts the tests check.
#include "rules/rules_sections.h"

namespace corvane::rules_detail {

// Returns the army rules as display lines. A " " line separates paragraphs, and each wrapped line
// goes on with five spaces of indent. The figures are not written in by hand but computed, so the
// text follows the same functions the game pages use. For example, the civilian-attack bonus is
// CorpsControlPoints under order 5 minus under order 0, all else equal. The cavalry and armored
// addition compares type 2 with type 0, the marine loss type 4 with type 0, and the three bands
// use Surface Warfare 0, 2 and 4. Maintenance shares come from ArmyMaintenanceSixteenths through
// TreasuryShare.
std::vector<std::string> ArmyLines() {
    return {
        " ",
        "I.  There are five types of army corps.  Every corps is raised by a world of its power and stands on a world, "
        "where it fights and exerts",
        "     control points; some types can also be carried aboard transports.  The army view shows each corps' type, "
        "owner, experience,",
        "     technologies, orders and location.  The types differ in cost, in the worlds that can raise them, in "
        "their hold on a world and in",
        "     whether ships may carry them:",
        "         1.  Infantry Corps: the standard corps, built for 5 build points; it can be carried aboard "
        "transports.",
        "         2.  Militia Corps: a home guard, built for 3 build points (or two at once for 6); it takes no orders "
        "and never leaves its world.",
        "         3.  Cavalry Corps: built for 7 build points on fecund worlds only; it is never carried aboard ship.",
        "         4.  Armored Corps: the heavy corps, built for 15 build points; it is never carried aboard ship.",
        "         5.  Marine Corps: built for 10 build points; it can be carried aboard ship and alone can make an "
        "assault landing from a transport.",
        "     The army view also shows a sixth kind, \"Infantry (disordered)\": an infantry corps thrown into "
        "disorder, which can neither be given",
        "     orders nor be loaded aboard ship until it has been reordered, and which exerts no control points.",
        " ",
        "II.  Army corps are built by the worlds of a power through their build orders.  The world must have industry, "
        "or an idle factory ship of its",
        "     own power or an ally (one that stayed at the world for the whole last turn), and at least two population "
        "points of its own power.  Each",
        "     type adds conditions of its own:",
        "         1.  Infantry Corps and one Militia Corps: no further condition.",
        "         2.  Two Militia Corps at once: three own population points and an industry of 6 or more, each idle "
        "factory ship counting as one.",
        "         3.  Cavalry Corps: a fecund world with a Surface Warfare tech level of 1 or more.",
        "         4.  Armored Corps: a Surface Warfare tech level of 2 or more.",
        "         5.  Marine Corps: Surface Warfare and Interplanetary Travel tech levels of 2 or more.",
        "     The build points of a world go into its build order turn by turn; the world view shows how far the work "
        "has come, as \"(12 out of 15",
        "     build points required)\".  A corps leaves the world's build with the world's levels of the three army "
        "technologies.  Choose \"Build Army",
        "     Corps\" in the build order window to see the army types.",
        " ",
        "III.  An army corps carries three technologies, shown on the army view.  Force Field protects the corps in "
        "combat.  Surface Warfare is its",
        "     fighting skill on the ground, and it also decides the corps' control points (paragraph X).  "
        "Xeno-Technology Study lets the corps study",
        "     the technologies of alien peoples in an attempt to emulate them, and it tells what the natives of a "
        "world think of your power: a corps",
        "     on a native world with a level of 2 or 3 gives a general Xeno Diplomacy report, and a level of 4 an "
        "exact one; with a lower level the",
        "     studies are not advanced enough for a reliable report.  Technology transfers raise the levels of worlds, "
        "not of corps.  The army report",
        "     marks every corps whose Force Field level is 2 with a force field symbol.",
        " ",
        "IV.  Every corps has an experience level, which the game host raises as it serves and fights.  The army view "
        "and the army report show the",
        "     level by the corps' experience points:",
        "         1.  Recruit: 0 to 9 experience points.",
        "         2.  Regular: 10 to 99 experience points.",
        "         3.  Veteran: 100 to 199 experience points.",
        "         4.  Ace: 200 experience points.",
        "     The experience level of each corps is also listed in the army report and in the printable data.",
        " ",
        "V.  Orders are given to one corps at a time from the army view (\"Change Army Orders\"), or to all of your "
        "corps on a world at once (paragraph",
        "     XI).  A corps keeps the order the game host returns to it each turn until you give another.  The orders "
        "are:",
        "         1.  Return fire: the corps fires only when it is attacked.",
        "         2.  Hold fire: the corps does not fire at all.",
        "         3.  Fire at ship: the corps fires at one ship orbiting its world.",
        "         4.  Attack army: the corps attacks one army corps on its world.",
        "         5.  Attack industry, Attack trad post, Attack civilians: the corps attacks the world itself "
        "(paragraphs VII and VIII).",
        "         6.  Board ship: the corps boards a transport of its power, or of an ally, that has been ordered to "
        "load it (paragraph IX).",
        "         7.  Demobilize: the corps is disbanded (paragraph XII).",
        "     Militia and disordered infantry can never be given orders; they always return fire.  A corps aboard ship "
        "cannot be given orders either.",
        " ",
        "VI.  \"Fire at ship\" and \"Attack army\" need a target, chosen from a list of the ships orbiting the world "
        "or the corps standing on it.  The",
        "     lists mark your own units with \"F\" and allied units with \"A\", and they number the units of one place "
        "in order, so that two units of the",
        "     same name can be told apart; the number is shown in parentheses in the order text.  Choosing your own or "
        "an allied unit asks whether",
        "     you are sure you wish to fire.  A corps can fire only at ships orbiting its own world.  The order window "
        "cannot be closed with",
        "     \"Finished\" until a target has been chosen for these orders or another order given.",
        " ",
        "VII.  \"Attack industry\" turns the corps against the industrial capacity of its world, and \"Attack trad "
        "post\" against the trading post on it.",
        "     An attack on industry aims to destroy the industry that gives the world's controller its production, and "
        "an attack on a trading post",
        "     aims to destroy the post and the trade income it brings.  Attacking a trading post will result in a loss "
        "of victory points, and the",
        "     order window says so before it accepts the order.  The planetary defense units of a world shield its "
        "industry and, with the units left",
        "     over, part of its population (see the world control rules).  Warships in orbit can strike at the same "
        "targets by bombardment (see the",
        "     ship rules).",
        " ",
        "VIII.  \"Attack civilians\" is a pogram against the civilians of one power on the corps' world, chosen from "
        "the list of the world's civilian",
        "     groups.  It may result in a loss of victory points, and the window warns before it accepts it.  Helots "
        "can never be the target: the",
        "     window will not close until a power's civilians are chosen.  Attacking your own or allied civilians asks "
        "whether you are sure.  While",
        std::string("     it attacks civilians a corps exerts ") +
            N(CorpsControlPoints(0, 0, false, 5) - CorpsControlPoints(0, 0, false, 0)) +
            " control points more than under \"Return fire\" (paragraph X).  The order text then reads \"Attack",
        "     civilians belonging to\" followed by the name of their power.",
        " ",
        "IX.  Infantry and marine corps travel aboard transports.  The ship is ordered to load the corps, and the "
        "corps must be ordered to \"Board",
        "     ship\"; when you order one of your ships to load one of your own corps, the corps receives that order at "
        "once.  A corps of an ally may",
        "     be loaded only if its owner orders it to board ship; the corps of other powers cannot be loaded at all.  "
        "Militia, cavalry and armored",
        "     corps may never be loaded aboard ship, and disordered infantry not until it is reordered.  Some loading "
        "orders may be disallowed when",
        "     the turn is resolved.  A corps aboard ship takes no orders and exerts no control points until it is "
        "unloaded on a world; the army",
        "     report shows it as \"Onboard ship\" with the name of its carrier.  A transport carrying a marine corps "
        "may instead be ordered to make an",
        "     assault landing: the marines attack a chosen army corps on the world the transport orbits.",
        " ",
        "X.  Each army corps exerts control points on its world, which decide who controls it together with the "
        "civilians' points (see the world",
        "     control rules).  A corps exerts a base by its Surface Warfare tech level:",
        std::string("         1.  Surface Warfare level 0 or 1: ") + N(CorpsControlPoints(0, 0, false, 0)) +
            " control points.",
        std::string("         2.  Surface Warfare level 2 or 3: ") + N(CorpsControlPoints(0, 2, false, 0)) +
            " control points.",
        std::string("         3.  Surface Warfare level 4 or 5: ") + N(CorpsControlPoints(0, 4, false, 0)) +
            " control points.",
        std::string("     Cavalry and armored corps add ") +
            N(CorpsControlPoints(2, 0, false, 0) - CorpsControlPoints(0, 0, false, 0)) +
            " to the base and marine corps lose " +
            N(CorpsControlPoints(0, 0, false, 0) - CorpsControlPoints(4, 0, false, 0)) +
            ".  The corps of a villainous power (negative reputation) add " +
            N(CorpsControlPoints(0, 0, true, 0) - CorpsControlPoints(0, 0, false, 0)) + ".",
        std::string("     A corps attacking civilians adds ") +
            N(CorpsControlPoints(0, 0, false, 5) - CorpsControlPoints(0, 0, false, 0)) +
            "; a corps under \"Return fire\" exerts its points as they stand, and under any other order it exerts",
        "     none.  Disordered infantry exerts none.  The planetary defense report shows the control points and the "
        "number of corps of your own,",
        "     allied and enemy powers on each of your worlds.",
        " ",
        "XI.  \"Worldwide Army Orders\" on the army view gives one order to all of your corps on a world at once.  "
        "Return fire, hold fire and attack",
        "     industry are given to every corps alike.  \"Fire at ships\" and \"Fire at armies\" deal the enemy ships "
        "orbiting the world, or the enemy",
        "     corps on it, out among your corps in turn, one target each, starting again with the first when there are "
        "more corps than targets;",
        "     allied units are never targeted.  \"Fire at civilians\" asks for the power whose civilians are to be "
        "attacked, from a list of the",
        "     civilian groups on the world.  Militia and disordered infantry always receive \"Return fire\".  "
        "Afterwards any corps may still be given",
        "     an order of its own.  The worldwide window asks no questions before an attack, so take care not to "
        "choose your own civilians or those",
        "     of an ally.",
        " ",
        std::string("XII.  An army corps costs maintenance every turn: ") +
            TreasuryShare(ArmyMaintenanceSixteenths(1), 16) + " for a militia corps and " +
            TreasuryShare(ArmyMaintenanceSixteenths(0), 16) + " for",
        "     any other corps.  The fractions of all of a power's corps are added up and rounded down, so that a power "
        "pays nothing for its first 15",
        "     militia.  A corps that is no longer needed may be ordered to \"Demobilize\": it is disbanded and costs "
        "no more maintenance.  The power",
        "     home page shows the maintenance of all ships and armies among the projected costs of the coming turn, "
        "and the industrial report counts",
        "     it among the planned expenses.",
        " ",
    };
}

// Returns the ship rules as display lines in the same layout. The numbers come from the rule
// functions: DamageCapacity for types 1 to 7 in list order, ScanLevel for the scanner example,
// LandingPartyPointsOfType, kMaxJumps and kSquadronsPerPower. The maintenance examples use integer
// division, so they round down as the text says. For example, 8 / ShipMaintenanceEighths(1) - 1 is
// the largest number of interplanetary transports that costs nothing. The fleet of two
// dreadnaughts and four monitors adds up its eighths before dividing by 8.
std::vector<std::string> ShipLines() {
    return {
        " ",
        "I.  Movement.  Every star system has twelve places where ships can stand: its six world slots (places 1 to "
        "6), where a ship orbits the world",
        "     of the slot, and its six jump points (places 7 to 12).  A slot that holds neither a world nor a jump "
        "point is a point deep in the",
        "     system.  The ship view tells where a ship is (\"Orbiting\" a world, \"At jump point to\" a system) and "
        "how it got there this turn: whether",
        "     it stayed the whole turn, came from another place of the system, jumped in from another system or was "
        "just constructed.  Ships differ",
        "     in how they travel:",
        "         1.  Interplanetary Transports and Monitors have no star drive: they move only within their own "
        "system and may never be ordered to jump.",
        "         2.  Interstellar Transports, Star Cruisers, Dreadnaughts, Star Liners and Factory Ships have a star "
        "drive and can also jump between systems.",
        "     The movement orders of the ship order window are:",
        "         1.  Move: the ship moves to another place of its system, chosen from the list of the system's world "
        "slots and jump points.",
        "         2.  Move and jump: the ship moves to a jump point of its system, chosen from the list of jump "
        "points, and jumps into the system beyond it.",
        "         3.  Jump: a ship standing at a jump point jumps through it.  A ship may jump through an unexplored "
        "jump point, and so explores it.",
        "         4.  Go To System: the ship sets out for a distant system (see below), jumping from system to system "
        "turn after turn.",
        "         5.  Patrol on station: the ship stays at its place on patrol, turn after turn, until it is given "
        "another movement order.",
        "         6.  Assign Sched Rt: a transport serves a scheduled route between two worlds of its system "
        "(paragraph III).",
        "     Movement may be combined with a loading order: a transport may load or unload at the world it orbits and "
        "then move, or move and jump.",
        "     Choosing \"Return fire\" or \"Patrol on station\" keeps a pending loading order but drops any movement; "
        "fire and special orders drop both.",
        std::string("     A \"Go To System\" order is accepted only for a destination that can be reached along a "
                    "charted jump path of no more than ") +
            N(kMaxJumps) + " jumps.  A",
        "     system is charted for a power when one of its ships has visited it or when the power has a ship, an army "
        "or civilians there, and a path",
        "     follows only explored jump points.  The go-to-system window lists the charted systems, or the known "
        "worlds, and shows on request how",
        "     many jumps each destination needs; a destination without a path cannot be chosen.  The order stays in "
        "force from turn to turn until",
        "     another order replaces it.  If long periods pass with no visit to a system, a power may have to visit it "
        "again to recalibrate its jump",
        "     point coordinates before paths lead through it once more.",
        "     Every movement order needs its destination before the order window can be closed with \"Finished\"; the "
        "order text then names it, as in",
        "     \"Move to Earth\" or \"Move and jump to Sol system\".  A ship whose only order is \"Return fire\" has no "
        "movement order and stays where it",
        "     is.  \"Next Orderless Ship\" on the ship view steps through your ships that have no orders yet, passing "
        "over the ships on patrol; \"Next",
        "     Same Location\" steps through your ships at the same place.  The system view shows up to ten ships at "
        "each place of the system, and the",
        "     ship count of a place opens the list of all of them.",
        "     The jump path calculator in the Find menu shows the shortest charted path between any two systems, jump "
        "by jump.  The system view shows",
        "     how many jumps a system lies from your home system.  A jump point whose far side has never been visited "
        "leads to an \"Unexplored\"",
        "     system.",
        " ",
        "II.  Unloading.  A transport unloads its cargo at the world it orbits with the loading option \"Unload\"; it "
        "may also unload and then move",
        "     (\"Unload and move to\") or unload, move and jump.  Loading orders are offered only while the transport "
        "orbits a world.  A corps that is",
        "     unloaded stands on the world and can be given orders again; resource points are added to the world's "
        "stockpile; civilians settle on the",
        "     world among the population of their power.  A transport that carries cargo and is ordered to load "
        "something else first unloads what it",
        "     carries: the order window then reads \"Unload cargo and then Load:\".  The cargo line of the ship view "
        "and of the fleet report shows what",
        "     a transport carries, such as \"Cargo: Empty\", \"Cargo: One Resource Point\" or \"Cargo: Two Resource "
        "Points\".  Unloading is the way to",
        "     deliver resource points to worlds whose stockpile runs low, to land corps on worlds you mean to hold, "
        "and to settle new colonies with",
        "     civilians.  A transport can carry only one cargo at a time, so a transport that is to bring civilians "
        "back must first unload its corps",
        "     or resource points.  Only Interplanetary Transports, Interstellar Transports and Star Liners carry "
        "cargo.  Monitors, Star Cruisers,",
        "     Dreadnaughts and Factory Ships never do.",
        " ",
        "III.  Loading.  A transport orbiting a world may load one of these cargoes, chosen among the loading options "
        "of the ship order window:",
        "         1.  Load 1 Resource Pt or Load 2 Resource Pts: resource points from the stockpile of the world.",
        "         2.  Load Army: one army corps of the world, chosen from the list of the corps standing on it (see "
        "the army rules for the corps allowed).",
        "         3.  Load One Civilian or Load Two Civilians: civilians of one power on the world, chosen from the "
        "list of its civilian groups.",
        "         4.  Load Three, Four or Five Civilians: offered to Star Liners only, which alone carry more than two "
        "civilians.",
        "         5.  Marine Assault: offered instead to an Interplanetary or Interstellar Transport that carries a "
        "marine corps (see the army rules).",
        "     The ship view shows the cargo; \"No Changes\" keeps the present cargo and drops a pending loading order. "
        " To build a loading order with",
        "     movement, choose the movement option and the loading option (in either order), then the destination from "
        "the place list, and then the",
        "     cargo from the army or civilian list; the window does not let you finish until every part is chosen.  "
        "The order text reads, for",
        "     example, \"Load army corps and move to\" followed by the destination.  When you order your ship to load "
        "one of your own corps, the corps",
        "     is ordered to board ship at once; a corps of an ally must be ordered to board ship by its owner.  Some "
        "loading orders may be disallowed",
        "     when the turn is resolved: the window does not check whether the cargo will really be there, and the "
        "game host decides.",
        "     Scheduled routes keep empty transports working without new orders every turn.  A route carries cargo "
        "between two worlds of one system:",
        "     the transports on it load at the departure world and unload at the destination world.  Choose \"Assign "
        "Sched Rt\" for an empty",
        "     Interplanetary Transport, Interstellar Transport or Star Liner; warships and factory ships may not be "
        "assigned to a route.  The route",
        "     window lists the routes of the ship's system and creates new ones: give the route a name of no more than "
        "15 characters and choose its",
        "     loading and unloading worlds.  A route belongs to its system, and a ship can serve only a route of the "
        "system it is in.  The order text",
        "     reads \"On scheduled route\" followed by the route's name.",
        "     The civilian list names every civilian group on the world, Helots included, so a transport may carry "
        "Helots like the civilians of any",
        "     power.  The army list marks your own corps with \"F\" and allied corps with \"A\".  Loading a corps of "
        "another power that is not your ally",
        "     is never carried out, and loading the corps of an ally is carried out only when the ally orders it to "
        "board ship; the window reminds",
        "     you of this.  Civilians of another power may be loaded without its leave.  A corps aboard a transport "
        "leaves its world: the world loses",
        "     the control points the corps exerted there until the corps is unloaded again.",
        " ",
        "IV.  Ship to Ship Combat.  Only warships fight: Monitors, Star Cruisers and Dreadnaughts.  Transports and "
        "factory ships may never be issued",
        "     fire orders.  The fire orders of a warship are:",
        "         1.  Return fire: the ship fires only when it is fired upon.",
        "         2.  Hold fire: the ship does not fire at all.",
        "         3.  Fire at ship: the ship fires at one ship at its place, chosen from the list of the ships there.",
        "         4.  Fire at army, Fire at industry, Fire at trading post, Fire at civilians: the ship bombards the "
        "world it orbits (paragraph V).",
        "     The ship list marks your own ships with \"F\" and allied ships with \"A\"; choosing one of them asks "
        "whether you are sure you wish to fire.",
        "     Every ship can take a number of damage points by its type:",
        std::string("         1.  Interplanetary Transport: ") + N(DamageCapacity(1)) + " damage points.",
        std::string("         2.  Interstellar Transport: ") + N(DamageCapacity(2)) + " damage points.",
        std::string("         3.  Monitor: ") + N(DamageCapacity(3)) + " damage points.",
        std::string("         4.  Star Cruiser: ") + N(DamageCapacity(4)) + " damage points.",
        std::string("         5.  Dreadnaught: ") + N(DamageCapacity(5)) + " damage points.",
        std::string("         6.  Star Liner: ") + N(DamageCapacity(6)) + " damage points.",
        std::string("         7.  Factory Ship: ") + N(DamageCapacity(7)) + " damage points.",
        "     Four ship technologies decide a fight.  Force Field and ECM protect a ship; a ship with Force Field "
        "level 2 is shielded by a force",
        "     field.  ECCM is used offensively: it cuts through the target's ECM.  Ship Damage Control lets a ship "
        "partially repair itself after",
        "     combat without the facilities of a dockyard.  The ship view and the fleet report show the damage points "
        "a ship has taken, in blue up to",
        "     half of what it can take, in orange up to three quarters and in red above that.",
        "     Scanners tell what a ship can see of a foreign ship.  The scan level is the observer's Scanner level "
        "minus the target's ECM, where an",
        "     ECCM level of 2 or 3 cancels one level of the target's ECM and a level of 4 or 5 cancels two.  For "
        "example, Scanner 4 against ECM 5",
        std::string("     gives a scan level of ") + N(ScanLevel(4, 5, 0)) + ", but with ECCM 4 a level of " +
            N(ScanLevel(4, 5, 4)) + ".  Your worlds with industry and Scanner technology scan too.  At a place where",
        "     you have presence, a scan level above 3 gives a full report of a foreign ship (its damage and all its "
        "technologies), a level of 2 or 3",
        "     a partial report (whether it is shielded and how damaged it appears), and a lower level its name and "
        "type.  Elsewhere in the system a",
        "     scan level of 2 or more shows the ship's type, and a lower level only its owner.",
        "     A partial report grades the damage of a foreign ship by the share of its damage points it has taken:",
        "     A.  Up to a tenth: \"undamaged\".  Up to three tenths: \"lightly damaged\".",
        "     B.  Up to six tenths: \"moderately damaged\".  Up to nine tenths: \"heavily damaged\".",
        "     C.  More than that: \"severely damaged\".",
        "     Keep warships at the places where you expect enemies, and give them \"Fire at ship\" orders against the "
        "enemies you can see there; a ship",
        "     under \"Return fire\" fires only when it is fired upon, and one under \"Hold fire\" not even then.",
        " ",
        "V.  Space Bombardment of Worlds.  A warship orbiting a world may bombard it: \"Fire at army\" attacks one "
        "corps on the world, \"Fire at",
        "     industry\" the world's industrial capacity, \"Fire at trading post\" the trading post on it, and \"Fire "
        "at civilians\" the civilians of one",
        "     power there.  These orders are allowed only at a world, and only to warships.  Bombarding a world may "
        "result in a loss of victory",
        "     points, and the order window warns of it before it accepts the order.  Helots can never be the target of "
        "an attack on civilians, and",
        "     firing on your own or allied corps or civilians asks whether you are sure.  The planetary defense units "
        "of the world stand against a",
        "     bombardment: each shields one industry point, and the units left over shield two population points each.",
        "     Warships also hold worlds.  Where your power has civilians on a world but no army corps stands on it, "
        "each of your warships orbiting",
        "     the world adds landing party points to your control of it:",
        std::string("         1.  Monitor and Star Cruiser: ") + N(LandingPartyPointsOfType(3)) +
            " landing party points each.",
        std::string("         2.  Dreadnaught: ") + N(LandingPartyPointsOfType(5)) + " landing party points.",
        "         3.  Transports and factory ships: no landing party points.",
        "     An allied warship neither adds nor cancels them, but a single enemy warship orbiting the world cancels "
        "all of them.  As soon as any",
        "     army corps stands on the world, landing parties count for nobody there (see the world control rules).",
        "     A squadron may bombard a world with all of its warships at once; its transports and factory ships keep "
        "their loading orders instead.",
        "     \"Fire at armies\" for a squadron deals the enemy corps on the world out among its warships, one to each "
        "warship in turn.  Bombardment is",
        "     a way to break an enemy's hold on a world: an attack on the corps on it weakens the control points they "
        "exert, an attack on its",
        "     industry cuts the production of its controller.  Remember that a world you mean to rule will need its "
        "industry and its people",
        "     afterwards, and that the victory points lost may outweigh the gain.",
        " ",
        "VI.  Refitting.  A ship orbiting a world may be refitted there: give the ship the order \"Refit or Spec "
        "Load\" and the world the build order",
        "     \"Refit Ship\".  A transport must be completely unloaded first.  The world must have an industrial "
        "capacity of at least 2, or an idle",
        "     factory ship of its power or an ally, and it may refit the ships of its own power and of its allies.  A "
        "refit repairs the damage the",
        "     ship has taken and may install the world's levels of Force Field, Damage Control, ECM, ECCM and Scanner "
        "technology on the ship; the",
        "     technology lines of the world view tell what each world can install.  The build points a refit takes are "
        "the damage points of the ship,",
        "     so a badly damaged ship takes longer; the industrial report counts them against the world's production.  "
        "A ship far from a friendly",
        "     world cannot be refitted, but its Damage Control technology lets it repair part of its damage by itself "
        "after combat.",
        "     Plan refits at worlds with industry and good technology, and send damaged ships there before they fight "
        "again.  A world's technology",
        "     levels can be raised by transferring the power's technology to it (see the technology rules), so a power "
        "may prepare one well-equipped",
        "     world as its dockyard.  While a world's build order is \"Refit Ship\", its production goes into the "
        "refit and into nothing else.  The",
        "     industrial report shows the refit as the world's project.  A factory ship, which carries a shipyard of "
        "its own, lets even a world",
        "     without industry refit ships, provided it has stayed at that world for the whole of the last turn.  The "
        "refit is carried out when the",
        "     turn is resolved; the order \"Refit or Spec Load\" replaces any movement order, so the ship stays in "
        "orbit for it.",
        " ",
        "VII.  Loading Special Cargoes.  Two special cargoes are loaded with the same ship order as a refit, \"Refit "
        "or Spec Load\", given to an empty",
        "     transport orbiting a world whose build order prepares the cargo:",
        "         1.  Trade Mission: the build order \"Outfit Trade Mission\", for a world with industry 5 or more and "
        "Xeno-Technology Study 2 or more.",
        "         2.  Luxury Goods: the build order \"Load Luxury Goods\", for a world with industry 5 or more.",
        "     The cargo line then reads \"Cargo: Trade Mission\" or \"Cargo: Luxury Goods\".  A trade mission is "
        "carried to the world of another power to",
        "     open a trading post there.  A trading post on a world with at least 10 population points and an industry "
        "of 5 or more earns trade",
        "     income for its owner and for the world's controller: half a point a turn on a world of fewer than 1000 "
        "population points and one point",
        "     on a larger one, and twice that when the two powers are allied.  The trade report lists your trading "
        "posts and the posts of other",
        "     powers on your worlds, with the points they earn; the \"Greatest Trading Income\" ranking compares the "
        "trade income of all powers.",
        "     Luxury goods are carried and unloaded like any other cargo.  Army corps and warships can attack trading "
        "posts, and attacking one costs",
        "     victory points.",
        "     While a world's build order is \"Outfit Trade Mission\" or \"Load Luxury Goods\", its production goes "
        "into the cargo and not into the",
        "     treasury.  Only an empty transport can take on a special cargo: unload it first.  The trade report "
        "shows, for each post, the owner of",
        "     the post and the controller of the world, and whether the two are allies.",
        " ",
        "VIII.  Maintenance Costs.  Every ship costs its power maintenance each turn, in eighths of a treasury point:",
        std::string("         1.  Interplanetary Transport: ") + TreasuryShare(ShipMaintenanceEighths(1), 8) + ".",
        std::string("         2.  Interstellar Transport: ") + TreasuryShare(ShipMaintenanceEighths(2), 8) + ".",
        std::string("         3.  Monitor and Star Liner: ") + TreasuryShare(ShipMaintenanceEighths(3), 8) + " each.",
        std::string("         4.  Star Cruiser and Factory Ship: ") + TreasuryShare(ShipMaintenanceEighths(4), 8) +
            " each.",
        std::string("         5.  Dreadnaught: ") + TreasuryShare(ShipMaintenanceEighths(5), 8) + ".",
        "     The eighths of all the power's ships are added up and rounded down, apart from the maintenance of its "
        "army corps, which is rounded down",
        std::string("     on its own; so ") + N(8 / ShipMaintenanceEighths(1) - 1) +
            " Interplanetary Transports cost nothing, and " + N(8 / ShipMaintenanceEighths(1)) +
            " cost one point.  The power home page shows the maintenance of all ships",
        "     and armies among the projected costs of the coming turn, and the industrial report counts it among the "
        "planned expenses.  A power that",
        "     keeps more ships than its treasury can bear should demobilize some of them.",
        std::string("     For example, a power with one Star Cruiser and ") + N(16 / ArmyMaintenanceSixteenths(1) - 1) +
            " militia corps pays " +
            N((ShipMaintenanceEighths(4) / 8) +
              ((16 / ArmyMaintenanceSixteenths(1) - 1) * ArmyMaintenanceSixteenths(1)) / 16) +
            " treasury point of maintenance, and one with two Dreadnaughts and",
        std::string("     four Monitors pays ") +
            N((2 * ShipMaintenanceEighths(5) + 4 * ShipMaintenanceEighths(3)) / 8) +
            ".  Warships cost the most to keep; transports are cheap.  The cost is the same every turn, whatever the "
            "ship is",
        "     ordered to do, so a fleet should be no larger than its tasks.",
        " ",
        "IX.  Demobilization.  A ship that is no longer needed may be ordered to \"Demobilize\" while it orbits a "
        "world.  A transport must be",
        "     completely unloaded first.  The ship is disbanded and costs no more maintenance.  A ship cannot be "
        "demobilized at a jump point or deep",
        "     in a system; move it to a world first.  Demobilizing a damaged ship far from any world that could refit "
        "it saves its maintenance for",
        "     good.",
        "     The demobilization takes place when the turn is resolved; until the turn deadline the order can be "
        "changed like any other.",
        "     Demobilizing is final: a ship that is needed again must be built anew.  Before demobilizing a transport, "
        "unload its cargo at a world",
        "     where it is wanted.  The ship view's \"Next Same Location\" helps to find all of your ships orbiting one "
        "world.  Demobilized army corps",
        "     and ships alike are gone from the next turn's reports.",
        " ",
        "X.  Transfer of Control.  A ship orbiting a world may be handed over to another power with the order "
        "\"Transfer control\".  The receiving",
        "     power is chosen from the list of the civilian groups on that world, so only a power with civilians there "
        "can receive the ship.  The",
        "     order window will not close until a recipient has been chosen or another order given.  The ship then "
        "belongs to the receiving power.",
        "     Transfers are a way to strengthen an ally or to pay for an agreement; the receiving power takes over its "
        "maintenance.  A world of yours",
        "     that becomes independent may also cause the ships at that world to defect (see the world control rules).",
        "     Before transferring a ship, make sure the receiving power wants it and can use it; an allied power is "
        "the usual recipient.  The order",
        "     text reads \"Transfer control to\" followed by the name of the receiving power.  Transfers of technology "
        "and treasury points between",
        "     powers are power orders, given from the power home page (see the power rules).  A ship cannot be "
        "transferred at a jump point or deep in",
        "     a system.",
        " ",
        "XI.  Crew Experience Levels.  Every ship has an experience level, which the game host raises as its crew "
        "serves and fights.  The ship view,",
        "     the fleet report and the printable data show the level by the ship's experience points:",
        "         1.  Recruit: 0 to 9 experience points.",
        "         2.  Regular: 10 to 99 experience points.",
        "         3.  Veteran: 100 to 199 experience points.",
        "         4.  Ace: 200 experience points.",
        "     The ship list of a place names the level of your own veteran, ace and recruit ships before their type, "
        "and the squadron window shows it",
        "     in its details.  Veteran and ace crews are worth keeping out of hopeless fights, and the fleet report "
        "shows the level in its details,",
        "     beside the damage points.",
        " ",
        std::string("XII.  Squadrons.  Ships of one power at the same place may be grouped into a squadron and given "
                    "orders together; a power may have up to ") +
            N(kSquadronsPerPower),
        "     squadrons.  On the ship view, \"Join Squadron\" lists the squadrons at the ship's place; \"Form New "
        "Squadron\" forms a new one.  A",
        "     squadron's orders are written into each of its ships at once, in the codes of the ship orders:",
        "         1.  Squadron fire: Return fire, Hold fire, Fire at ships, Fire at armies, Fire at industry or Fire "
        "at civilians.",
        "         2.  Squadron move: Patrol, Move, Move and jump, Jump or Go To System.",
        "         3.  Squadron loading: No Changes, Unload, Load Resource Pts, Load Civilians or Load Army Corps, "
        "given to the squadron's transports only.",
        "     \"Fire at ships\" and \"Fire at armies\" deal the enemy ships at the place, or the enemy corps on the "
        "world, out among the warships in",
        "     turn.  Transports and factory ships keep their loading orders when the squadron is ordered to fire.  "
        "Interplanetary ships of a squadron",
        "     ordered to move and jump make a plain move to the same jump point, and stay behind on \"Go To System\".  "
        "\"Load Civilians\" loads two",
        "     civilians on each transport and five on each Star Liner; \"Load Army Corps\" pairs the transports with "
        "your infantry and marine corps on",
        "     the world, one corps to each transport, and orders the corps to board ship.  Do not give that order to "
        "more than one squadron at the",
        "     same world.",
        "     Ships added later do not receive the squadron's order, and any member may still be given orders of its "
        "own.  The squadron window shows",
        "     each ship's orders or details, renames the squadron (no more than 10 characters), adds other ships from "
        "the same place, removes ships,",
        "     and disbands the squadron.  Removing the last ship disbands it too.",
        "     A squadron keeps the system and place at which it was formed.  The fleet report, the squadron finder of "
        "the Find menu and \"To Last",
        "     Squadron\" in the Return menu lead to your squadrons.  A squadron's fire order is shown on the squadron "
        "window, for example \"Fire upon",
        "     non-allied ships\" or \"Bombard world industry\".",
        " ",
    };
}

}  // namespace corvane::rules_detail
