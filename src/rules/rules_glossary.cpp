// The glossary: 54 terms in their fixed order.
// Fixed display lines; keep the conventions of rules_sections.h and the counts the tests check.
#include "rules/rules_sections.h"

namespace corvane::rules_detail {

// Builds the glossary as display lines and returns them all in one vector, newly built on each
// call. Each term's first line opens with its name, a colon and two spaces. Its text wraps onto
// further lines indented by five spaces. Every term is followed by a line holding a single space,
// and one such line also opens the list. Rule-derived numbers are computed at call time from rule
// functions and limits rather than written as literals, so the text follows changes to them. Each
// computed line starts from std::string, so every + in its chain joins strings.
std::vector<std::string> GlossaryLines() {
    // DamageCapacity, LandingPartyPointsOfType and ShipMaintenanceEighths take the ship's position
    // in the Ship entry's list. That runs from 1 for the Interplanetary Transport to 7 for the
    // Factory Ship, and maintenance goes to TreasuryShare as eighths over 8. Corps bonuses are
    // differences of two CorpsControlPoints calls that vary one argument against (0,0,false,0).
    // Armored uses 3 first, Cavalry 2, Villains true third and Pogram 5 fourth. Marine subtracts
    // in reverse order to print "fewer". PopulationPerLifeSupportPoint takes 1 for barren and 0
    // for hostile worlds.
    return {
        " ",
        "Ally:  Two powers may ally with each other by each ordering an alliance with the other on the same turn (see "
        "the power rules).  Allies are",
        "     not enemies: their warships do not cancel each other's landing parties, their corps may ride on each "
        "other's transports, their factory",
        "     ships help each other's worlds to build, and control of a world may be handed to an ally.  The power "
        "home page lists your present",
        "     allies.  Allied control points are shown apart from enemy ones on the world view, and a trading post "
        "earns twice as much on the world",
        "     of an ally.",
        " ",
        "Armored Corps:  A heavily armed army corps.  It costs 15 build points and can only be built on a world with a "
        "Surface Warfare tech level of",
        std::string("     2 or more.  It exerts ") +
            N(CorpsControlPoints(3, 0, false, 0) - CorpsControlPoints(0, 0, false, 0)) +
            " more control points than an infantry corps with the same Surface Warfare level, and it may never be "
            "loaded",
        "     aboard ship.",
        " ",
        "Army Corps:  The unit of the ground forces, also called a corps or an army.  There are five types: infantry, "
        "militia, cavalry, armored and",
        "     marine corps (see the army rules).  A corps stands on a world, exerts control points there and may fire "
        "at ships or attack armies,",
        "     industry, trading posts and civilians on that world.  Infantry and marine corps can also be carried "
        "aboard transports.",
        " ",
        "Assimilation:  The technology by which a world wins over the populations on it that owe allegiance to another "
        "power.  The higher the world's",
        "     Assimilation tech level, the better it assimilates them.  The highest level is 4.  A world receives the "
        "Assimilation level of its power",
        "     by a technology transfer (see the technology rules).",
        " ",
        "Assault Landing:  An attack made by a marine corps straight from the transport that carries it, against an "
        "army corps on the world that the",
        "     transport orbits (the loading order \"Marine Assault\").  Only an Interplanetary or Interstellar "
        "Transport carrying a marine corps can be",
        "     given it.",
        " ",
        "Autonomous Powers:  Powers without a player, above all the native peoples of many worlds.  Their attitude to "
        "each power is their own: they",
        "     may be extreme xenophobes, hostile to one power, indifferent, friendly to one power, or may worship one "
        "power as gods.  Where your",
        "     civilians or corps live on their world, the \"Xeno Diplomacy\" report of the world view tells what your "
        "xeno technology studies have",
        "     learned of them.",
        " ",
        std::string("Barren World:  A world that supports life only with help.  Its population costs one treasury "
                    "point of life support each turn for every ") +
            N(PopulationPerLifeSupportPoint(1)),
        std::string("     population points or part of ") + N(PopulationPerLifeSupportPoint(1)) +
            ".  A barren world may be terraformed once it has a Terraforming tech level of 2.  The power home page",
        "     shows the life support of all barren and hostile worlds among the projected costs of the coming turn.",
        " ",
        "Cavalry Corps:  A fast army corps that only fecund worlds can raise.  It costs 7 build points, needs a "
        "Surface Warfare tech level of 1 or",
        std::string("     more, exerts ") + N(CorpsControlPoints(2, 0, false, 0) - CorpsControlPoints(0, 0, false, 0)) +
            " more control points than an infantry corps with the same Surface Warfare level, and may never be loaded "
            "aboard ship.",
        "     Its maintenance is that of any other corps.",
        " ",
        "Citizens:  The civilians of a world who belong to the power that controls it.  Every citizen is a worker, "
        "while the civilians of other",
        "     powers on the world give only one worker for every two population points.  Citizens give their power one "
        "control point for every",
        "     population point, and the world view lists them as citizens of the power.",
        " ",
        "Civilians:  The population of a world, counted in population points.  A world can hold the civilians of up to "
        "six powers at once; each group",
        "     belongs to its own power and gives that power one control point on the world for every population point. "
        " Transports carry civilians",
        "     from world to world.",
        " ",
        "Control Point:  The measure of a power's hold on a world.  Civilians give one control point per population "
        "point, an army corps a base of",
        std::string("     ") + N(CorpsControlPoints(0, 0, false, 0)) + " to " + N(CorpsControlPoints(0, 4, false, 0)) +
            " by its Surface Warfare level, more or less by its type, its owner's reputation and its orders, and "
            "warships give landing",
        "     party points where no corps stands.  The world view shows your own, allied and enemy control points (see "
        "the world control rules).",
        " ",
        "Diplomatic Reputation Points:  The standing of a power among the others.  A power with 50 points has a "
        "Spotless reputation, 40 to 49 an",
        "     Excellent one, 25 to 39 a Good one and 0 to 24 an OK one; below 0 it is considered a villain.  Each "
        "power's reputation is shown beside",
        "     its name in the transfer, alliance and message windows.",
        " ",
        std::string("Dreadnaught:  The largest warship.  It costs 100 build points, needs Interplanetary and "
                    "Interstellar Travel tech levels of 2, can take ") +
            N(DamageCapacity(5)),
        std::string("     damage points, gives ") + N(LandingPartyPointsOfType(5)) + " landing party points, costs " +
            TreasuryShare(ShipMaintenanceEighths(5), 8) +
            " of maintenance a turn, and can travel between star systems.",
        " ",
        "Enemy:  Every power that is neither your own nor allied with yours.  Enemy units are the targets that the "
        "worldwide army orders and the",
        "     squadron fire orders deal out, and a single enemy warship at a world cancels your warship landing "
        "parties there.  The target lists of",
        "     the order windows mark your own units with \"F\" and allied units with \"A\"; all other units belong to "
        "enemies.",
        " ",
        "Factory Ship:  A ship that carries a shipyard and factories.  It costs 70 build points, needs Interplanetary "
        "and Interstellar Travel tech",
        std::string("     levels of 2, can take ") + N(DamageCapacity(7)) +
            " damage points and travel between star systems, but may never be issued fire orders.  A factory ship that "
            "has",
        "     stayed at a world for a whole turn lets that world, if it belongs to the ship's power or an ally, order "
        "builds, refits and terraforming",
        "     even without industry of its own.",
        " ",
        "Fecund World:  A world where life flourishes.  Its population needs no life support, and only fecund worlds "
        "can raise cavalry corps.",
        "     Terraforming cannot improve a fecund world any further.  Fecund worlds are the most valued colonies, and "
        "the special scenarios turn on",
        "     controlling them.",
        " ",
        "Force Field:  The technology of protective energy screens.  Ships and armies use their Force Field level "
        "defensively in combat; a ship with",
        "     level 2 is shielded by a force field.  A world needs a Force Field tech level of 2 to build planetary "
        "defense units, and its level",
        "     decides the level it can install on ships and armies.",
        " ",
        "Go To System:  A standing order that sends a ship with a star drive, or a whole squadron, to a distant star "
        "system along a charted jump path",
        std::string("     of no more than ") + N(kMaxJumps) +
            " jumps.  It stays in force from turn to turn until another order replaces it.  The go-to-system window "
            "lists the",
        "     systems you have charted and how many jumps each needs; the interplanetary ships of a squadron given "
        "this order stay behind.",
        " ",
        "Helots:  Population points that owe allegiance to no power.  Helots live and work on worlds like other "
        "civilians (two of them give one",
        "     worker), but they belong to nobody and can never be the target of an attack on civilians.  The world "
        "view lists them as Helots.  Their",
        "     population points count towards the total population of the world they live on.",
        " ",
        "Hostile World:  A world whose surface is deadly to unprotected life.  Its population costs one treasury point "
        "of life support each turn for",
        std::string("     every ") + N(PopulationPerLifeSupportPoint(0)) + " population points or part of " +
            N(PopulationPerLifeSupportPoint(0)) +
            ".  A hostile world may be terraformed only with a Terraforming tech level of 4.  Apart from that,",
        "     the industry of a hostile world produces and its workers mine like those of any other world.",
        " ",
        "Industry:  The industrial capacity of a world.  Each point of industry, worked by one worker and fed by one "
        "stockpiled resource point,",
        "     yields one production point a turn.  Industry is built with the build order \"Build Industrial "
        "Capacity\" and can also be imported from",
        "     the treasury or dismantled.",
        " ",
        "Infantry Corps:  The standard army corps.  It costs 5 build points and can be built on any world with two or "
        "more own population points and",
        std::string(
            "     some industry (or an idle factory ship).  Infantry may be carried aboard transports.  It exerts ") +
            N(CorpsControlPoints(0, 0, false, 0)) + " to " + N(CorpsControlPoints(0, 4, false, 0)) +
            " control points on its world,",
        "     according to its Surface Warfare level.",
        " ",
        "Interplanetary Ship:  A ship without a star drive: the Interplanetary Transport and the Monitor.  Such ships "
        "move only within their own star",
        "     system and may never be ordered to jump.  Interplanetary Transports can serve scheduled routes within "
        "their system, and Monitors guard",
        "     its worlds.",
        " ",
        std::string("Interplanetary Transport:  The smallest transport.  It costs 10 build points, needs an "
                    "Interplanetary Travel tech level of 2, can take ") +
            N(DamageCapacity(1)),
        "     damage points and moves only within its star system.  It carries one army corps, one or two resource "
        "points, or one or two civilians,",
        "     and it may serve a scheduled route.",
        " ",
        "Interstellar Transport:  A transport with a star drive.  It costs 20 build points, needs Interplanetary and "
        "Interstellar Travel tech levels",
        std::string("     of 2, can take ") + N(DamageCapacity(2)) +
            " damage points, and carries the same cargoes as an Interplanetary Transport from one star system to "
            "another.  Like the",
        "     smaller transport it may also serve a scheduled route within a system.",
        " ",
        "Jump Point:  A point at the edge of a star system from which ships with a star drive jump to another system.  "
        "A system has up to 6 jump",
        "     points.  Until a ship has made the jump, the system beyond a jump point remains unexplored.  A ship "
        "standing at a jump point may be",
        "     ordered to jump, and a ship elsewhere in the system may be ordered to move to a jump point and jump.",
        " ",
        "Luxury Goods:  A special cargo that a world with an industrial capacity of 5 or more loads onto an empty "
        "transport orbiting it: the world is",
        "     given the build order \"Load Luxury Goods\" and the transport the order \"Refit or Spec Load\".  The "
        "goods are carried and unloaded like",
        "     any other cargo.",
        " ",
        "Marine Corps:  An army corps trained to fight from ships.  It costs 10 build points and needs Surface Warfare "
        "and Interplanetary Travel tech",
        std::string("     levels of 2.  It exerts ") +
            N(CorpsControlPoints(0, 0, false, 0) - CorpsControlPoints(4, 0, false, 0)) +
            " fewer control points than an infantry corps, but it is the only corps that can make an assault landing.",
        "     Marines may be carried aboard transports like infantry.",
        " ",
        "Militia Corps:  A home guard corps.  One costs 3 build points, and two can be built at once for 6.  Militia "
        "can never be given orders (they",
        "     always return fire if attacked), can never be loaded aboard ship, and cost half the maintenance of other "
        "corps.  A militia corps exerts",
        "     the same control points as an infantry corps.",
        " ",
        "Monitor:  A heavy warship without a star drive that guards its own star system.  It costs 25 build points, "
        "needs an Interplanetary Travel",
        std::string("     tech level of 2, can take ") + N(DamageCapacity(3)) + " damage points and gives " +
            N(LandingPartyPointsOfType(3)) + " landing party points.  It costs " +
            TreasuryShare(ShipMaintenanceEighths(3), 8) + " of maintenance a turn and",
        "     may fire at ships and bombard worlds.",
        " ",
        "Planetary Defense Unit:  A fixed defense installation of a world.  It costs 2 build points and needs a Force "
        "Field tech level of 2.  Each",
        "     unit shields one industry point of its world, and the units left over shield two population points each. "
        " The planetary defense report",
        "     shows how much of each world's industry and population its units shield.",
        " ",
        "Pogram:  An attack by army corps or warships on the civilians of a power (the orders \"Attack civilians\" and "
        "\"Fire at civilians\").  A pogram",
        std::string("     may cost the attacker victory points; a corps carrying one out exerts ") +
            N(CorpsControlPoints(0, 0, false, 5) - CorpsControlPoints(0, 0, false, 0)) +
            " more control points while it does so.  The order window warns",
        "     before such an attack on your own or allied civilians, and Helots can never be its target.",
        " ",
        "Power:  A star-faring nation; each player commands one.  A power controls worlds, owns ships and armies, "
        "keeps a treasury, masters",
        std::string("     technologies, earns victory points and has a diplomatic reputation.  Up to ") + N(kMaxPower) +
            " powers take part in a game.  Each power has a homeworld,",
        "     a flag and colours of its own by which its units are drawn.",
        " ",
        "Production Points:  What a world's industry yields each turn: the smallest of its industry, its stockpiled "
        "resource points and its workers.",
        "     Production points are spent on the world's build order, or go to the treasury.  A world without industry "
        "produces nothing.",
        " ",
        "Public Works:  The treasury points a power spends each turn on the well-being of its people.  One point for "
        "every 1000 population points",
        "     makes the citizens content, three points for every 1000 make them very happy, and public works also earn "
        "victory points.  The power",
        "     home page colours its \"Public Works Orders\" button red, yellow or green by the mood that the ordered "
        "spending buys.",
        " ",
        "Radiation:  Contamination of a world, counted in radiation points.  From a threshold that depends on the "
        "world's size the world is sick; at",
        std::string("     ") + N(kRadiationPoisonedFactor) + " times that threshold it is poisoned, and at " +
            N(kRadiationDeadlyFactor) +
            " times it is deadly and uninhabitable.  The world view shows a world's radiation and",
        "     its grade.",
        " ",
        "Reputation Points:  The points that measure a power's diplomatic reputation (see Diplomatic Reputation "
        "Points).  The power home page shows",
        "     your own; the diplomatic report shows the reputation of every power you have met.  The game host raises "
        "or lowers them by the conduct",
        "     of each power.",
        " ",
        "Resource Points:  Raw materials mined on a world and kept in its stockpile.  Every production point uses up "
        "one of them.  Transports can",
        "     carry one or two resource points from world to world.  Mining adds to the stockpile each turn (see the "
        "mining rules).",
        " ",
        "Scanners:  The sensors of ships and worlds.  The higher a scanner level is above the target ship's ECM, the "
        "more the scan reveals of that",
        "     ship, while the observer's ECCM cancels part of the target's ECM.  A full scan shows the damage and "
        "technologies of a foreign ship, a",
        "     partial scan its shield and how damaged it appears.",
        " ",
        "Senior Army, Power or Ship:  Of two armies, powers or ships, the one with the lower number is the senior.  "
        "The views step through your units",
        "     in order of seniority, and in the rankings a senior power stays ahead of a junior one with the same "
        "score.  The target lists of the",
        "     order windows also show units in order of seniority.",
        " ",
        "Ship:  Any spacecraft: Interplanetary Transport, Interstellar Transport, Monitor, Star Cruiser, Dreadnaught, "
        "Star Liner or Factory Ship.",
        "     Worlds build ships; ships move within star systems and, if they have a star drive, between them, carry "
        "cargo, or fight.  Each ship has",
        "     a name, an owner, technology levels, an experience level and the damage points it has taken.",
        " ",
        std::string("Squadrons:  Groups of ships of one power at the same place, which take their orders together.  A "
                    "power may have up to ") +
            N(kSquadronsPerPower) + " squadrons.  A",
        "     squadron is formed from the ship view (\"Join Squadron\"), and every order given to it is written into "
        "each of its member ships at once.",
        " ",
        "Star Cruiser:  The standard star-travelling warship.  It costs 40 build points, needs Interplanetary and "
        "Interstellar Travel tech levels of",
        std::string("     2, can take ") + N(DamageCapacity(4)) + " damage points, gives " +
            N(LandingPartyPointsOfType(4)) + " landing party points and costs " +
            TreasuryShare(ShipMaintenanceEighths(4), 8) + " of maintenance a turn.",
        " ",
        "Star Liner:  A large passenger transport with a star drive.  It costs 40 build points, needs Interplanetary "
        "and Interstellar Travel tech",
        std::string("     levels of 2 and can take ") + N(DamageCapacity(6)) +
            " damage points; it is the only ship that can load three, four or five civilians at once.  It may serve a",
        std::string("     scheduled route and costs ") + TreasuryShare(ShipMaintenanceEighths(6), 8) +
            " of maintenance a turn.",
        " ",
        "Starship:  Any ship with a star drive: the Interstellar Transport, Star Cruiser, Dreadnaught, Star Liner and "
        "Factory Ship.  Only starships",
        "     jump between star systems; the power home page counts them as interstellar ships.  The fleet report can "
        "be filtered to show starships",
        "     only.",
        " ",
        std::string("System:  A star system, with up to 6 worlds and up to 6 jump points.  A game has up to ") +
            N(kMaxSystem) + " star systems.  A system has twelve places where",
        "     ships can stand: its world slots (places 1 to 6) and its jump points (places 7 to 12).",
        " ",
        "Technology Levels:  How far a power, a world, a ship or an army has mastered each of the eleven technologies. "
        " A power raises its levels by",
        "     research, a world receives the levels of its power by transfer, and ships and armies carry the levels of "
        "the world that built or",
        "     refitted them.",
        " ",
        "Terraforming:  The reshaping of a hostile or barren world to improve its habitability.  It is ordered as a "
        "world's build order and needs a",
        "     Terraforming tech level of 2 on a barren world and of 4 on a hostile world; 1000 terraforming points "
        "complete the work.  The world's",
        "     production goes into the work each turn, twice as fast on a barren world with a Terraforming level of 4.",
        " ",
        "Trade Mission:  A special cargo outfitted by a world with an industrial capacity of 5 or more and a "
        "Xeno-Technology Study level of 2 or",
        "     more, and loaded onto an empty transport at that world.  Trade missions are how a power opens trading "
        "posts on the worlds of others.  A",
        "     transport carrying one shows the cargo \"Trade Mission\".",
        " ",
        "Trading Post:  A power's trading station on a world.  A post on a world with at least 10 population points "
        "and an industry of 5 or more",
        "     earns trade income for both the post's owner and the world's controller, and twice as much when the two "
        "are allied.  Its income is half",
        "     a point a turn on a world of fewer than 1000 population points and one point on a larger world, and "
        "trading posts may be attacked.",
        " ",
        "Treasury Points:  The money of a power.  The treasury receives the production that worlds do not spend and "
        "the trade income, and pays for",
        "     maintenance, life support, research and public works.  A power may also send treasury points to another "
        "power, up to 10 percent of its",
        "     treasury a turn.",
        " ",
        "Victory Points:  The score of the game.  The power with the most victory points is winning; the \"Winning "
        "Powers\" ranking lists the leaders.",
        "     Public works earn victory points, while bombarding worlds, attacking trading posts and attacking "
        "civilians may cost them.",
        " ",
        std::string(
            "Villains:  Powers whose diplomatic reputation has fallen below 0.  The army corps of a villain exert ") +
            N(CorpsControlPoints(0, 0, true, 0) - CorpsControlPoints(0, 0, false, 0)) +
            " extra control points; the \"Worst",
        "     Villains\" ranking names the worst.  A villain's reputation also makes its distant colonies more likely "
        "to revolt.",
        " ",
        std::string("World:  A planet of a star system; a system holds up to 6 worlds and a game up to ") +
            N(kMaxWorld) + ".  Each world is hostile, barren or fecund, has a size",
        "     from tiny to very large and a resource potential from 0 to 9.  Up to six powers may have civilians on "
        "one world, and the power that",
        "     holds it is its controlling power.",
        " ",
    };
}

}  // namespace corvane::rules_detail
