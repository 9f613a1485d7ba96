// The designer's notes and hints, the scenario rules and Appendix A.
// Fixed display lines; keep the conventions of rules_sections.h and the counts the tests check.
#include "rules/rules_sections.h"

namespace corvane::rules_detail {

// Builds the advice lines afresh on each call and returns them by value. Adjacent literals join at
// compile time, so each braced entry is one display line, however it is split in the source. A
// heading line opens with "Title:  ", its continuation lines are indented five spaces, and
// numbered items nine spaces. Blank rows are a single space, not an empty string: one space row
// separates topics, and two separate groups. The only computed value is N(kMaxPower); the first
// piece is wrapped in std::string so that + appends to a string rather than offsetting a character
// pointer.
std::vector<std::string> NotesLines() {
    return {
        " ",
        std::string("About Corvane:  Corvane is a game of interstellar empires for many players.  Each player commands "
                    "one power among as many as ") +
            N(kMaxPower) + ", spread",
        "     over hundreds of star systems; each power grows by settling worlds, building industry, researching "
        "technologies, trading, making allies",
        "     and, where it must, fighting.  The game is played in turns, and the game host resolves each turn for all "
        "powers at once.  No power sees",
        "     everything: each knows only what its people, its ships and its scanners have seen.  These notes gather "
        "advice for new players; the",
        "     rules sections of the Information menu give the rules themselves.",
        " ",
        "What the Program Does:  This program is your window on the game.  It fetches your power's data for each turn, "
        "shows you what your power",
        "     knows, lets you give your orders and sends them to the game host.  It shows the figures the game host "
        "will use, such as projected",
        "     costs, production, mining and control points, and its order windows refuse what the rules forbid and "
        "warn before what you may regret.",
        "     But the outcome of every order is decided by the game host when the turn is resolved, with the orders of "
        "all the other powers.",
        " ",
        "Winning:  The power with the most victory points is winning.  Victory points come above all from public "
        "works, and a power that grows can",
        "     afford more of them; a power that bombards worlds, attacks trading posts or attacks civilians may lose "
        "them.  The player rating in the",
        "     View menu measures how well you are doing since you took command, against the best power in the game.  A "
        "strong economy, loyal colonies",
        "     and good allies are the surest road to victory.  Special scenarios add goals of their own for some "
        "powers; \"Scenario Special Rules\" in",
        "     the File menu of the home page tells whether they apply to yours.",
        " ",
        " ",
        "Your First Turns:  A new power has one or a few worlds and little else.  A sensible start:",
        "         1.  Read the power home page: your treasury, technology levels, projected costs and homeworld.",
        "         2.  Open your homeworld's world view and look at its industry, stockpile, workers and build order.",
        "         3.  Set a research order the treasury can bear, and public works that keep the citizens content.",
        "         4.  Build what the power needs first: industrial capacity where workers wait, transports to move "
        "people, starships to explore.",
        "         5.  Name your worlds and ships, so that you can find them again in the lists.",
        "         6.  Submit your orders, and check the home page for \"Orders Previously Submitted\".",
        "     Do not spend the whole treasury in the first turns: maintenance and life support must be paid every "
        "turn.",
        " ",
        "Exploring:  The galaxy beyond your home systems is unknown.  Send starships through the jump points of your "
        "systems: every jump through an",
        "     unexplored jump point explores the system beyond, and every visit charts a system for your jump paths "
        "and reports how many of its",
        "     worlds are habitable.  The visited systems view remembers what your ships found in systems where you no "
        "longer have anyone.  The jump",
        "     path calculator and the \"Go To System\" order use only charted systems, so explore the routes you mean "
        "to use.  Revisit old routes from",
        "     time to time: a system not visited for long may need to be visited again before paths lead through it.",
        " ",
        "Naming and Finding Your Units:  Every system, world, ship and army you see first is \"unnamed\", and the "
        "program asks you to name it.  Give",
        "     names that tell you something, such as the task of a ship or the home of a corps.  The Find menu lists "
        "your systems, worlds, ships,",
        "     armies and squadrons by name; the views step through your units in order of seniority; and the target "
        "lists number the units of one",
        "     place, \"(1)\", \"(2)\" and so on, so that two units of the same name can be told apart.",
        " ",
        " ",
        "People, Industry and Mines:  Production needs industry, workers and resource points together, and the "
        "smallest of the three sets the",
        "     production.  Before building more industry on a world, make sure it has the workers to man it and the "
        "miners to feed it; before",
        "     carrying more people there, make sure it has room for them.  The mining report and the colony calculator "
        "show how many miners a world",
        "     needs, and the world view shows which of the three limits its production.  Transports can bring resource "
        "points to worlds rich in",
        "     industry and poor in mines.",
        " ",
        "The Treasury:  Look at the industrial report every turn.  It adds up what your worlds will pay into the "
        "treasury and what the power will",
        "     spend, and shows the expected treasury after the turn, in red when it would fall below 0.  Maintenance "
        "and life support must be paid",
        "     every turn; research and public works can be reduced at any time.  Keep a reserve for the turns when "
        "builds finish and production goes",
        "     back into the treasury only slowly.",
        " ",
        "Trade:  Trading posts earn a power a steady income.  A world with an industrial capacity of 5 and a "
        "Xeno-Technology Study level of 2 can",
        "     outfit a trade mission for an empty transport, which carries it to the world of another power to open a "
        "trading post.  A post earns on",
        "     worlds of at least 10 population points and an industry of 5 or more, half a point a turn below 1000 "
        "population points and a whole",
        "     point above, for both the post's owner and the world's controller, and twice as much between allies.  "
        "The trade report shows your posts",
        "     and what they earn.",
        " ",
        "Terraforming:  Terraforming turns poor worlds into better ones, but it is slow: 1000 terraforming points, "
        "paid with the world's production.",
        "     Begin with barren worlds, which need only a Terraforming level of 2 and terraform twice as fast at level "
        "4; a hostile world needs level",
        "     4 before it can begin.  A terraformed world costs less life support and, once fecund, can raise cavalry.",
        " ",
        "Research:  The cost of research rises with every technology level your power gains, so choose the order of "
        "research with care.",
        "     Interplanetary and Interstellar Travel come first for most powers, since without them no ships can be "
        "built.  Force Field gives",
        "     planetary defense units, Surface Warfare better corps, and Terraforming better worlds.  General research "
        "costs half as much as specific",
        "     research.  Remember that new levels must be transferred to your worlds before they can build with them, "
        "one technology a turn for each",
        "     world.",
        " ",
        " ",
        "Warships and Corps:  Warships guard your systems, fight enemy ships and bombard worlds; army corps hold "
        "worlds and take them.  Both cost",
        "     maintenance every turn, Dreadnaughts most of all, so build them for a purpose.  Monitors are cheap "
        "guardians of a home system but can",
        "     never leave it.  Star Cruisers are the workhorses of a fleet; Dreadnaughts take the most damage before "
        "they are lost.  Keep damaged",
        "     ships away from battle until a world can refit them.",
        " ",
        "Defending Worlds:  A world is held by its people and its corps.  Keep corps on the worlds that enemies may "
        "covet, under \"Return fire\", for a",
        "     corps under any other order exerts no control points.  Planetary defense units shield a world's industry "
        "and people against",
        "     bombardment.  Warships in orbit give landing party points only where no corps stands, and a single enemy "
        "warship cancels them; they are",
        "     a weak defense of control, but a strong one against enemy ships.",
        " ",
        "Taking Worlds:  To take a world, win more control points there than its present controller.  Land corps by "
        "transport, under \"Return fire\"",
        "     once they have landed; bring your own people; attack the defending corps from orbit and on the ground.  "
        "Attacks on civilians add",
        "     control points while they last, but they may cost victory points, and the people you attack would have "
        "worked for you.  Study native",
        "     worlds with your xeno technology studies before you land, and consider whether an alliance would gain "
        "you more than a war.",
        " ",
        "Scouting:  Knowledge wins battles.  Scanners on your ships and on your industrial worlds see foreign ships in "
        "your systems; ECCM cuts",
        "     through their ECM.  A full scanner report shows a ship's technologies and damage, a partial one its "
        "shield and condition.  Keep your",
        "     own ECM high, so that your enemies see as little of your fleets as possible.",
        " ",
        "Squadrons:  A squadron saves you from giving the same order to many ships.  Form squadrons of ships that "
        "travel and fight together, give the",
        "     squadron its fire, movement and loading orders, and change the orders of single members where you need "
        "to.  Remember that ships added",
        "     to a squadron later do not receive its order, and that \"Load Army Corps\" should be given to one "
        "squadron only at each world.",
        " ",
        " ",
        "Allies:  An ally doubles your reach: his transports may carry your corps, his factory ships help your worlds, "
        "his warships do not cancel",
        "     your landing parties, and trading posts on each other's worlds earn twice as much.  Agree on alliances "
        "by diplomatic message, and make",
        "     sure both powers order the alliance in the same turn.  Keep your promises: a power that breaks faith "
        "finds no allies.",
        " ",
        "Reputation:  Your diplomatic reputation is seen by every power that deals with you, and it counts in the "
        "loyalty of your colonies.  A",
        "     villain's corps hold worlds more firmly, but his colonies are restless and other powers will not trust "
        "him.  A spotless reputation is",
        "     worth keeping.",
        " ",
        "Messages:  A message to another power is two lines of 80 characters, and it travels only with your next "
        "submission and only to powers your",
        "     people have met on a world.  Say much in few words, name the turn on which both of you will act, and "
        "check your received messages at",
        "     the start of every turn: an ally's plan for this turn is there.",
        " ",
        "Colonies:  Distant colonies may revolt.  Keep your colonies close to your homeworld and to each other, keep "
        "their jump paths home charted,",
        "     keep your citizens content with public works, settle your own people on them and keep a good name.  Look "
        "at the colonial report of each",
        "     colony: a colony whose modifiers add up to 0 or more never revolts, and every point below 0 raises its "
        "risk.  A colony that cannot be",
        "     made safe may be better handed to an ally or released.",
        " ",
        " ",
        "Useful Windows:  The program has more than the views:",
        "         1.  Reports menu: the fleet and army reports, the industrial report, the planetary defenses, trade "
        "and diplomatic reports.",
        "         2.  Reports menu: the visible systems and visible worlds reports, the colony calculator and the turn "
        "events.",
        "         3.  View menu: the rankings of the powers and your player rating.",
        "         4.  Find menu: lists of your systems, worlds, ships, armies and squadrons, and the jump path "
        "calculator.",
        "         5.  Return menu: back to the last world, ship, army or squadron you viewed.",
        "         6.  Information menu: this glossary and the rules.",
        "     \"Printable Data\" in the File menu of the home page writes what your power knows into a text file.",
        " ",
        "Before the Deadline:  Before you submit, check:",
        "         1.  \"Next Orderless Ship\" on the ship view: every ship should have the orders you mean it to have.",
        "         2.  The build orders of your worlds, in the industrial report.",
        "         3.  The research, public works and transfer orders on the home page.",
        "         4.  Your diplomatic messages to be sent.",
        "     Then submit, and submit again after every later change.  Your last submission before the deadline is the "
        "one that counts.",
        " ",
    };
}

// Returns the scenario rules as plain literals, with no computed values. The turn limits and goal
// counts (5 fecund worlds by turn 20, 100 transportees by turn 50) and the quoted status messages
// are written into the text. They change only by editing these lines and do not follow any
// constant. Unlike the other two lists, it begins with a heading line rather than a space row, but
// it ends with one. The same layout applies: five-space continuations, nine-space numbered items,
// and one or two space rows between topics and groups.
std::vector<std::string> ScenarioLines() {
    return {
        "Special Scenarios:  Most games are played without special rules: every power plays under the rules of the "
        "other sections alone.  Some games",
        "     are special scenarios, in which one power, the first power of the game, has goals of its own and faces a "
        "penalty or a reward by them.",
        "     There are two scenarios, \"Manifest Destiny\" and \"After Armageddon\"; no other power has scenario "
        "terms in either.",
        " ",
        "Scenario Status:  \"Scenario Special Rules\" in the File menu of the power home page tells whether special "
        "rules apply.  In a game without",
        "     them it reads \"No special scenario rules apply to this game.\"; to every power but the first in a "
        "scenario game, \"No special scenario",
        "     rules apply to this power in the current game.\"  For the first power it names the scenario and shows "
        "how far the power has come towards",
        "     its goals.  The home page of the first power also shows a \"Scenario Special Rules\" button in a "
        "scenario game.",
        " ",
        " ",
        "Manifest Destiny:  In this scenario the first power rules Earth, and its destiny is to spread its people over "
        "new worlds.  Its goals are",
        "     counted in fecund worlds, other than Earth, that it controls, and in Chinese and Indian population "
        "points carried from Earth to new",
        "     fecund worlds.  Falling short of them in time brings a revolt on Earth.",
        " ",
        "The First Goal:  The power must control 5 fecund worlds, in addition to Earth, by turn 20 in order to avoid a "
        "revolt on Earth.  Until it",
        "     does, the scenario status shows how many of the 5 it controls, as \"This is the 'Manifest Destiny' "
        "scenario.  This power controls 3 of",
        "     the 5 fecund worlds (in addition to Earth) which must be controlled by turn 20 in order to avoid a "
        "revolt on Earth.\"  Fecund worlds may",
        "     be settled, conquered, received from an ally or won by terraforming; only the count of controlled fecund "
        "worlds matters.",
        " ",
        "The Second Goal:  Once the power controls 5 fecund worlds, it must keep control of at least 5 until 100 "
        "Chinese and Indian population points",
        "     in all have been transported to new worlds, and there must be 100 such transportees by turn 50 to avoid "
        "a revolt on Earth.  The",
        "     scenario status shows how many fecund worlds the power controls and how many Chinese and Indian "
        "population points have been transported",
        "     to new fecund worlds so far.  Star Liners, which carry up to five civilians at once, serve this goal "
        "best.",
        " ",
        "Revolt on Earth:  A power that misses either goal in time faces a revolt on Earth.  Keep a close eye on the "
        "turn number on the home page and",
        "     on the scenario status, and plan the builds and voyages that the goals need well ahead.  A revolt on "
        "Earth is a blow that no power can",
        "     afford; the goals are worth every effort.",
        " ",
        "Playing Manifest Destiny:  Explore early with starships to find fecund worlds within a few jumps of Earth, "
        "build transports and Star Liners",
        "     at once, and settle the nearest worlds first: they are the easiest to reach, to hold and to keep loyal.  "
        "Fecund worlds need no life",
        "     support, so every colony adds to the power's strength.  Other powers may covet the same worlds; allies "
        "can help to hold them.",
        " ",
        " ",
        "After Armageddon:  In this scenario, set after a catastrophe as its name tells, the first power begins bound "
        "by the special rules of the",
        "     scenario, which the referee of the game announces with it.  To be released from them, it must build a "
        "realm of fecund worlds.  Its",
        "     status reads, for example, \"This is the 'After Armageddon' scenario.  This power controls 2 of the 5 "
        "fecund worlds which must be",
        "     controlled by turn 20 in order to be released from the special scenario rules.\"",
        " ",
        "Release:  The power must control 5 fecund worlds by turn 20 in order to be released from the special scenario "
        "rules.  Until it does, the",
        "     scenario status shows how many of the 5 it controls; once it controls 5 or more, the status reads that "
        "it \"is eligible to be released",
        "     from the special scenario rules\".",
        " ",
        "Playing After Armageddon:  Every fecund world counts, so look for them from the first turn and settle or win "
        "them quickly.  Use transports",
        "     to carry your people, factory ships to give new colonies industry, and diplomacy to keep other powers "
        "from contesting your claims.  The",
        "     turn limit comes quickly; do not waste the early turns.",
        " ",
        " ",
        "Counting Fecund Worlds:  Both scenarios count the fecund worlds that the first power controls at the time.  A "
        "fecund world that is lost,",
        "     handed to an ally or released no longer counts, and a world that becomes fecund by terraforming counts "
        "from then on.  A click on the",
        "     count of controlled worlds on the power home page shows how many of the power's worlds are fecund.",
        " ",
        "The Scenario Turns:  The dates of the two scenarios are:",
        "         1.  Turn 20: the first power must control 5 fecund worlds, other than Earth in \"Manifest Destiny\".",
        "         2.  Turn 50: in \"Manifest Destiny\", 100 Chinese and Indian population points must have been "
        "transported to new worlds.",
        "     The turn number of the game is shown at the top of the power home page.",
        " ",
        " ",
        "The Other Powers:  In a scenario game every power but the first plays under the ordinary rules.  They may "
        "well take notice of the first",
        "     power's goals: its need for fecund worlds makes it a rival for the same worlds, and a valuable ally to "
        "the power that helps it.  Ask",
        "     the referee of the game when in doubt about the rules of a scenario.",
        " ",
    };
}

// Builds Appendix A by mixing fixed figures with values computed at call time by helpers passed
// small indices. Ship types run 1 to 7 in list order, world sizes 0 (tiny) to 4 (very large), and
// life-support habitability 0 for hostile and 1 for barren. Maintenance fractions go through
// TreasuryShare with 8 for ships and 16 for armies. Each corps bonus is printed as the difference
// between two CorpsControlPoints calls that differ in one argument, measured against the baseline
// (0, 0, false, 0); the marine penalty is the baseline minus the call with 4 as its first
// argument. Poisoned and deadly radiation levels are the sick level scaled by their factors. Build
// costs stay literal.
std::vector<std::string> AppendixLines() {
    return {
        " ",
        "Appendix A:  The tables below gather the figures of the rules in one place.  Build costs are in build points, "
        "maintenance and life support",
        "     in treasury points a turn.",
        " ",
        " ",
        "Ship Types:  Build cost, the world's technology needed to build it, and the damage points it can take:",
        std::string("         1.  Interplanetary Transport: 10 build points; Interplanetary Travel 2; ") +
            N(DamageCapacity(1)) + " damage points.",
        std::string(
            "         2.  Interstellar Transport: 20 build points; Interplanetary and Interstellar Travel 2; ") +
            N(DamageCapacity(2)) + " damage points.",
        std::string("         3.  Monitor: 25 build points; Interplanetary Travel 2; ") + N(DamageCapacity(3)) +
            " damage points.",
        std::string("         4.  Star Cruiser: 40 build points; Interplanetary and Interstellar Travel 2; ") +
            N(DamageCapacity(4)) + " damage points.",
        std::string("         5.  Dreadnaught: 100 build points; Interplanetary and Interstellar Travel 2; ") +
            N(DamageCapacity(5)) + " damage points.",
        std::string("         6.  Star Liner: 40 build points; Interplanetary and Interstellar Travel 2; ") +
            N(DamageCapacity(6)) + " damage points.",
        std::string("         7.  Factory Ship: 70 build points; Interplanetary and Interstellar Travel 2; ") +
            N(DamageCapacity(7)) + " damage points.",
        " ",
        "Ship Maintenance:  What each ship costs its power every turn:",
        std::string("         1.  Interplanetary Transport: ") + TreasuryShare(ShipMaintenanceEighths(1), 8) + ".",
        std::string("         2.  Interstellar Transport: ") + TreasuryShare(ShipMaintenanceEighths(2), 8) + ".",
        std::string("         3.  Monitor: ") + TreasuryShare(ShipMaintenanceEighths(3), 8) + ".",
        std::string("         4.  Star Cruiser: ") + TreasuryShare(ShipMaintenanceEighths(4), 8) + ".",
        std::string("         5.  Dreadnaught: ") + TreasuryShare(ShipMaintenanceEighths(5), 8) + ".",
        std::string("         6.  Star Liner: ") + TreasuryShare(ShipMaintenanceEighths(6), 8) + ".",
        std::string("         7.  Factory Ship: ") + TreasuryShare(ShipMaintenanceEighths(7), 8) + ".",
        "     The ships' maintenance is added up and rounded down, apart from the armies'.",
        " ",
        "Ship Abilities:  What each type of ship can do:",
        "         1.  Interplanetary Transport: cargo; scheduled routes; no jumps; no fire orders.",
        "         2.  Interstellar Transport: cargo; scheduled routes; jumps; no fire orders.",
        std::string("         3.  Monitor: fire and bombardment; ") + N(LandingPartyPointsOfType(3)) +
            " landing party points; no jumps; no cargo.",
        std::string("         4.  Star Cruiser: fire and bombardment; ") + N(LandingPartyPointsOfType(4)) +
            " landing party points; jumps; no cargo.",
        std::string("         5.  Dreadnaught: fire and bombardment; ") + N(LandingPartyPointsOfType(5)) +
            " landing party points; jumps; no cargo.",
        "         6.  Star Liner: cargo, up to five civilians; scheduled routes; jumps; no fire orders.",
        "         7.  Factory Ship: lets a world without industry build; jumps; no cargo; no fire orders.",
        " ",
        "Ship Cargoes:  A transport carries one of these at a time:",
        "         1.  One or two resource points.",
        "         2.  One army corps: an infantry or marine corps.",
        "         3.  One or two civilians of one power; three, four or five on a Star Liner.",
        "         4.  A trade mission or luxury goods.",
        " ",
        " ",
        "Army Corps:  Build cost and what the world needs to build it, besides industry and two own population points:",
        "         1.  Infantry Corps: 5 build points; nothing more.",
        "         2.  Militia Corps: 3 build points, or two for 6 with an industry of 6 and three own population "
        "points.",
        "         3.  Cavalry Corps: 7 build points; a fecund world with Surface Warfare 1.",
        "         4.  Armored Corps: 15 build points; Surface Warfare 2.",
        "         5.  Marine Corps: 10 build points; Surface Warfare 2 and Interplanetary Travel 2.",
        "     Only infantry and marine corps may be carried aboard ship, and only marines make assault landings.  "
        "Militia take no orders.",
        " ",
        "Army Control Points:  The control points a corps exerts on its world:",
        std::string("         1.  Surface Warfare 0 or 1: ") + N(CorpsControlPoints(0, 0, false, 0)) + "; 2 or 3: " +
            N(CorpsControlPoints(0, 2, false, 0)) + "; 4 or 5: " + N(CorpsControlPoints(0, 4, false, 0)) + ".",
        std::string("         2.  Cavalry and armored corps: ") +
            N(CorpsControlPoints(2, 0, false, 0) - CorpsControlPoints(0, 0, false, 0)) + " more; marine corps: " +
            N(CorpsControlPoints(0, 0, false, 0) - CorpsControlPoints(4, 0, false, 0)) + " fewer.",
        std::string("         3.  Corps of a villainous power: ") +
            N(CorpsControlPoints(0, 0, true, 0) - CorpsControlPoints(0, 0, false, 0)) + " more.",
        std::string("         4.  Attacking civilians: ") +
            N(CorpsControlPoints(0, 0, false, 5) - CorpsControlPoints(0, 0, false, 0)) +
            " more; any order but \"Return fire\" and attacking civilians: none.",
        "         5.  Disordered infantry, and corps aboard ship: none.",
        " ",
        "Army Maintenance:  Every turn:",
        std::string("         1.  Militia Corps: ") + TreasuryShare(ArmyMaintenanceSixteenths(1), 16) + ".",
        std::string("         2.  Every other corps: ") + TreasuryShare(ArmyMaintenanceSixteenths(0), 16) + ".",
        " ",
        "Experience Levels:  Of ships and army corps alike:",
        "         1.  Recruit: 0 to 9 experience points.  Regular: 10 to 99 experience points.",
        "         2.  Veteran: 100 to 199 experience points.  Ace: 200 experience points.",
        " ",
        " ",
        "Other Builds:  Besides ships and corps a world may build or order:",
        "         1.  Planetary Defense Unit: 2 build points; Force Field 2.",
        "         2.  Industrial Capacity: 10 build points.",
        "         3.  Refit Ship: as many build points as the ship has damage points; industry 2 or an idle factory "
        "ship.",
        "         4.  Outfit Trade Mission: industry 5 and Xeno-Technology Study 2.  Load Luxury Goods: industry 5.",
        "         5.  Import Industry (from Treasury): 20 treasury points a turn; only for a world without industry.",
        "         6.  Dismantle Industry: industry 2; pays the production and 5 points more into the treasury.",
        "         7.  Terraform World: 1000 terraforming points; Terraforming 2 on a barren world, 4 on a hostile one.",
        " ",
        "Population Room:  By the size of the world:",
        std::string("         1.  Tiny: ") + N(PopulationRoomOfSize(0)) + " population points.",
        std::string("         2.  Small: ") + N(PopulationRoomOfSize(1)) + " population points.",
        std::string("         3.  Medium: ") + N(PopulationRoomOfSize(2)) + " population points.",
        std::string("         4.  Large: ") + N(PopulationRoomOfSize(3)) + " population points.",
        std::string("         5.  Very large: ") + N(PopulationRoomOfSize(4)) + " population points.",
        " ",
        "Life Support:  Every turn, for the whole population of a world:",
        std::string("         1.  Hostile world: one treasury point for every ") + N(PopulationPerLifeSupportPoint(0)) +
            " population points or part thereof.",
        std::string("         2.  Barren world: one treasury point for every ") + N(PopulationPerLifeSupportPoint(1)) +
            " population points or part thereof.",
        "         3.  Fecund world: nothing.",
        " ",
        "Radiation:  The radiation points at which a world is sick, poisoned and deadly:",
        std::string("         1.  Tiny: ") + N(RadiationSickLevel(0)) + ", " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(0)) + " and " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(0)) + ".",
        std::string("         2.  Small: ") + N(RadiationSickLevel(1)) + ", " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(1)) + " and " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(1)) + ".",
        std::string("         3.  Medium: ") + N(RadiationSickLevel(2)) + ", " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(2)) + " and " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(2)) + ".",
        std::string("         4.  Large: ") + N(RadiationSickLevel(3)) + ", " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(3)) + " and " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(3)) + ".",
        std::string("         5.  Very large: ") + N(RadiationSickLevel(4)) + ", " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(4)) + " and " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(4)) + ".",
        " ",
        "Mining:  The resource points mined by M miners on a world of resource potential P, rounded to the nearest "
        "point:",
        "         1.  M up to P: M, one point for each miner.",
        "         2.  M up to 3P: P plus half of the miners above P.",
        "         3.  M up to 8P: 2P plus a fifth of the miners above 3P.",
        "         4.  M up to 18P: 3P plus a tenth of the miners above 8P.",
        "         5.  M up to 43P: 4P plus a twenty-fifth of the miners above 18P.",
        "         6.  M up to 143P: 5P plus a hundredth of the miners above 43P.",
        std::string("         7.  More: 6P, at most ") + N(ResourcesMined(9, 32000)) + " on a world of potential 9.",
        " ",
        " ",
        "Research Costs:  Treasury points a turn for specific research, by the power's total of technology levels:",
        std::string("         1.  A total of 0: ") + N(ResearchCostForTotal(0)) + ".",
        std::string("         2.  A total of 1: ") + N(ResearchCostForTotal(1)) + ".",
        std::string("         3.  A total of 2: ") + N(ResearchCostForTotal(2)) + ".",
        std::string("         4.  A total of 3: ") + N(ResearchCostForTotal(3)) + ".",
        std::string("         5.  A total of 4: ") + N(ResearchCostForTotal(4)) + ".",
        std::string("         6.  5 or more: 8 times the square of the total, as ") + N(ResearchCostForTotal(20)) +
            " for 20 and " + N(ResearchCostForTotal(40)) + " for 40.",
        "     General research costs half, rounded down.  Specific research needs twice its cost in the treasury, "
        "general research the full cost.",
        " ",
        "Highest Technology Levels:  No research is possible beyond these levels:",
        "         1.  Interplanetary Travel 2, Interstellar Travel 2, Force Field 2, Ship Damage Control 2.",
        "         2.  Xeno-Technology Study 4, Terraforming 4, Assimilation 4.",
        "         3.  ECM 5, ECCM 5, Surface Warfare 5, Scanner 5.",
        " ",
        "Public Works:  Treasury points a turn, against every 1000 population points of the power's worlds or part of "
        "1000:",
        "         1.  Less than 1: the citizens are unhappy.",
        "         2.  At least 1: the citizens are content; at least 3: they are very happy.",
        "     Public works earn at least one victory point for every 20 treasury points, and more when the citizens "
        "are content or very happy.",
        " ",
        "Reputation:  By the power's reputation points:",
        "         1.  50 points: Spotless.",
        "         2.  40 to 49 points: Excellent.",
        "         3.  25 to 39 points: Good.",
        "         4.  0 to 24 points: OK.",
        "         5.  Below 0: a villain.",
        " ",
        "Transfers:  A power may transfer at most 10 percent of its treasury in any one turn, and one technology a "
        "turn to each of its worlds.",
        " ",
        " ",
        "Distant Colony Modifiers:  Added up by the colonial report of each world other than the homeworld:",
        "         1.  Distance: +5 in the home system; +3 to -6 for 1 to 10 jumps; -7 without a known path of 10 or "
        "fewer jumps.",
        "         2.  Reputation: +3 spotless, +2 excellent, +1 good, 0 OK, -1 villain.",
        "         3.  Public works: -3 unhappy, 0 content, +2 very happy.",
        "         4.  Nationalities: -3 foreigners outnumber citizens, 0 normal diversity, +1 ethnically pure.",
        "         5.  Other powers controlling worlds in the system: -2.",
        "         6.  Habitability: -2 hostile, -1 barren, 0 fecund.",
        " ",
        "Revolt Chances:  The chance each turn that a colony takes part in a distant colony revolt, by its total:",
        "         1.  0 or more: none.  -1: .028%.  -2: .083%.  -3: .167%.",
        "         2.  -4: .278%.  -5: .417%.  -6: .583%.  -7: .722%.",
        "         3.  -8: .833%.  -9: .917%.  -10: .972%.  Below -10: 1.00%.",
        " ",
        "Trade Income:  Each turn, for a trading post on a world of at least 10 population points and an industry of 5 "
        "or more:",
        "         1.  Fewer than 1000 population points: half a point, or one point between allies.",
        "         2.  1000 population points or more: one point, or two points between allies.",
        "     Both the owner of the post and the controller of the world receive it.",
        " ",
        "Limits:  The game and the program set these limits:",
        "         1.  Names: 15 characters for systems, worlds, ships and routes; 10 for armies and squadrons.",
        "         2.  Renames: the names given to up to 50 units a turn reach the game host.",
        "         3.  Diplomatic messages: two lines of 80 characters to each power met on a world, each turn.",
        std::string("         4.  Squadrons: ") + N(kSquadronsPerPower) +
            " for each power.  Jump paths: no more than " + N(kMaxJumps) + " jumps.",
        " ",
    };
}

}  // namespace corvane::rules_detail
