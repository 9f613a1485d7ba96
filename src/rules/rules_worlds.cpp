// The world rules: control, industry and production, mining, population and random events.
// Fixed display lines; keep the conventions of rules_sections.h and the counts the tests check.
#include "rules/rules_sections.h"

namespace corvane::rules_detail {

// Builds the world control section; each element is one display line, and adjacent literals join
// into a single element. The corps base values come from CorpsControlPoints calls that differ only
// in their second argument. Each modifier is printed as the difference between a call that changes
// one argument and the base call CorpsControlPoints(0, 0, false, 0), so the line shows the change
// rather than a total. The closing corps example and the landing party sum are single computed
// expressions, so changed figures reach the prose, but a longer number can push a line past
// kRulesLineWidth.
std::vector<std::string> ControlLines() {
    return {
        " ",
        "Control of a World:  Every world is either controlled by one power, its controlling power, or uncontrolled.  "
        "Control is measured in control",
        "     points: every power with civilians or army corps on a world, and in some cases with warships orbiting "
        "it, holds control points there.",
        "     The control points of all the powers on a world decide who controls it: the power whose control points "
        "outweigh those of the others",
        "     takes or keeps the world.  Control brings:",
        "         1.  The world's build orders, and with them its production, whether spent on builds or paid into the "
        "treasury.",
        "         2.  The world's citizens: the civilians of the controlling power, each of them a full worker.",
        "         3.  The duty to pay the life support of the world's population, if the world is hostile or barren.",
        "         4.  The right to transfer technology to the world, to hand it to an ally or to release it.",
        "         5.  The world's place among the power's totals of controlled worlds, population and industry on the "
        "home page and in the rankings.",
        "     The world view shows the controlling power with its flag (\"Controlled by:\"), or \"Uncontrolled "
        "World\".  The system view shows the flag",
        "     of the controlling power beside each controlled world.  A world changes hands when the turn is resolved, "
        "and the next turn's world view",
        "     shows its new controlling power.  Until then the world stays with its present controller, whatever its "
        "control points show.",
        " ",
        "Control Points of Civilians:  Each civilian group on a world gives its power one control point for every "
        "population point.  The citizens of",
        "     the controlling power hold the world for it by their numbers; the civilians of other powers hold control "
        "points for their own powers.",
        "     A world settled by many people of one power is firmly in that power's hand, and a large foreign "
        "population is a standing claim on the",
        "     world by another power.  Helots owe allegiance to no power; the world view counts their numbers among "
        "the enemy control points.",
        "     Civilians aboard ship hold no control points until they are unloaded on a world.  For example, on a "
        "world with 500 citizens of its",
        "     controlling power and 20 civilians of another power, the controlling power holds 500 control points by "
        "its people and the other power",
        "     20.  Settling people is slow but lasting: civilians stay on the world and keep their power's claim from "
        "turn to turn, while corps can",
        "     be called away.",
        " ",
        "Control Points of Army Corps:  Each army corps on a world exerts control points for its power.  The base "
        "depends on the corps' Surface",
        "     Warfare tech level:",
        std::string("         1.  Level 0 or 1: ") + N(CorpsControlPoints(0, 0, false, 0)) + " control points.",
        std::string("         2.  Level 2 or 3: ") + N(CorpsControlPoints(0, 2, false, 0)) + " control points.",
        std::string("         3.  Level 4 or 5: ") + N(CorpsControlPoints(0, 4, false, 0)) + " control points.",
        "     The base is then changed:",
        std::string("         1.  Cavalry and armored corps add ") +
            N(CorpsControlPoints(3, 0, false, 0) - CorpsControlPoints(0, 0, false, 0)) + ".",
        std::string("         2.  Marine corps lose ") +
            N(CorpsControlPoints(0, 0, false, 0) - CorpsControlPoints(4, 0, false, 0)) +
            "; infantry and militia keep the base.",
        std::string("         3.  The corps of a villainous power, one with a negative reputation, add ") +
            N(CorpsControlPoints(0, 0, true, 0) - CorpsControlPoints(0, 0, false, 0)) + ".",
        "         4.  A corps under the order \"Return fire\" exerts its points as they stand.",
        std::string("         5.  A corps attacking civilians adds ") +
            N(CorpsControlPoints(0, 0, false, 5) - CorpsControlPoints(0, 0, false, 0)) + ".",
        "         6.  A corps under any other order exerts none: one that holds fire, fires at ships or attacks "
        "anything but civilians.",
        "     Disordered infantry exerts no control points, nor does a corps aboard ship.  So a villain's armored "
        "corps with Surface Warfare 4 under",
        std::string("     \"Return fire\" exerts ") + N(CorpsControlPoints(3, 4, true, 0)) +
            " control points, and the same corps ordered to hold fire none.",
        " ",
        "Warship Landing Parties:  Where no army corps of any power stands on a world, warships can hold it with "
        "landing parties.  A power whose",
        "     civilians live on the world gains landing party points from each of its warships orbiting the world:",
        std::string("         1.  A Monitor or a Star Cruiser: ") + N(LandingPartyPointsOfType(3)) +
            " landing party points.",
        std::string("         2.  A Dreadnaught: ") + N(LandingPartyPointsOfType(5)) + " landing party points.",
        "     Transports and factory ships land no parties.  An allied warship in orbit neither adds to nor takes from "
        "your landing parties, but a",
        "     single enemy warship orbiting the world cancels all of them.  A power without civilians on the world "
        "gains no landing party points",
        "     there, whatever its fleet.  As soon as one army corps of any power stands on the world, no landing "
        "parties count for anyone.  For",
        std::string("     example, a power with civilians on a world where no corps stands, and with two Star Cruisers "
                    "and a Dreadnaught in orbit, holds ") +
            N(2 * LandingPartyPointsOfType(4) + LandingPartyPointsOfType(5)),
        "     landing party points there, besides the control points of its civilians.",
        " ",
        "Reading the World View:  The world view shows the control points of the world as you see them: your own "
        "control points \"out of\" the total of",
        "     the world, then the control points of your allies and those of all other powers, the enemies.  The own "
        "points are those of your",
        "     citizens or civilians and of your corps (or, where no corps stands, of your landing parties); allied and "
        "enemy points are made up the",
        "     same way.  A world where your own points are a small part of the total is at risk; a world where your "
        "allies hold many points may be",
        "     handed to them.  The planetary defense report lists the same figures for all of your worlds at once, "
        "with the numbers of own, allied",
        "     and enemy corps on each, and the visible worlds report does the same for every world you can see.  For "
        "example, the lines \"520 Control",
        "     Points\", \"out of 700 total\", \"0 Allied Control Points\" and \"180 Enemy Control Points\" mean that "
        "your power holds 520 of the world's 700",
        "     control points and the other powers the rest.",
        " ",
        "Planetary Defense Units:  A world with a Force Field tech level of 2 may build planetary defense units, for 2 "
        "build points each.  Each unit",
        "     shields one industry point of its world against attack, and the units left over once all of the industry "
        "is shielded shield two",
        "     population points of the controlling power each.  For example, a world with 8 units and an industry of 5 "
        "shields all 5 industry points,",
        "     and its 3 remaining units shield 6 population points.  The world view shows the number of planetary "
        "defense units, and the planetary",
        "     defense report shows for each world how much industry and population is shielded and how much is not.  A "
        "world with 3 units and an",
        "     industry of 5 shields 3 industry points and leaves 2 and all of its people unshielded.  Build enough "
        "units to shield the industry of",
        "     the worlds that lie in the path of enemy fleets.",
        " ",
        "Uncontrolled and Native Worlds:  A world without a controlling power is uncontrolled; the world view shows no "
        "flag and no build orders for",
        "     it, but its civilians still live and work there, two of them giving one worker.  Many worlds are held by "
        "native peoples, autonomous",
        "     powers without a player.  They hold their worlds by their numbers like any other power, and their "
        "attitude towards your power may be",
        "     anything from hatred to worship.  Where your corps or your civilians live on a native world, its Xeno "
        "Diplomacy report (see the",
        "     technology rules) tells what your xeno technology studies have learned of the natives; study a native "
        "world before landing on it.  The",
        "     trade report shows whether the controller of a world with one of your trading posts is hostile or "
        "friendly towards you.  An alliance",
        "     with a native people makes its control points allied ones.  A native world is taken like any other, by "
        "control points, but its people",
        "     remain on it as civilians of their own power and keep their claim.",
        " ",
        "Taking a World:  A power gains control of a world by building up control points there until they outweigh "
        "those of the other powers.  It has",
        "     these means:",
        "         1.  Land army corps, which exert far more control points than the same number of civilians.",
        "         2.  Settle civilians of its own power on the world, by transport.",
        "         3.  Keep warships in orbit where it has civilians on the world and no corps stands there.",
        "         4.  Weaken the others: attack their corps, or, at a cost in victory points, their civilians.",
        "     A power defending a world uses the same means.  A large garrison of corps under \"Return fire\" holds a "
        "world best, for a corps under any",
        "     other order exerts no control points; a pogram adds to the attackers' control points but may cost them "
        "dearly in other ways.",
        "     Watch the world view of a contested world every turn: your own, allied and enemy control points show how "
        "the struggle goes.  Move corps",
        "     where the enemy gains, and keep them under \"Return fire\" once the world is yours.  Corps aboard ship "
        "count for nothing until they land.",
        " ",
        "Transfer of Control:  A power may hand one of its worlds to an ally with \"Transfer Control of This World to "
        "an Ally\" on the world view.  The",
        "     button appears where allies hold control points on the world, and the window lists the allies that have "
        "civilians or an army corps on",
        "     it.  The transfer takes place when the turn is resolved; until then the world can take no build orders, "
        "and \"Cancel Pending Transfer\"",
        "     withdraws it, leaving the world's build order at \"All production to Treasury\".  The world view shows "
        "the power that will assume",
        "     control.  Transfer is the way to hand over a world that an ally has helped to win, or one that lies "
        "closer to the ally's home than to",
        "     yours.  The ally gains the world with its build orders, production and life support.  Agree on the "
        "transfer with the ally first, so",
        "     that he knows what he receives.",
        " ",
        "Independence:  A power may release a world with the build order \"Grant World Independance\", after "
        "confirming it.  The homeworld can never be",
        "     released.  Besides the loss of the world, independence may cause the army corps and ships at that world "
        "to defect.  A world preparing",
        "     for independence pays nothing into the treasury.  The world view shows \"Preparing for Independance\" as "
        "its build status, and the",
        "     industrial report \"Becoming Independant\".  Release a world when it costs more than it gives, or when "
        "it cannot be held anyway; it is",
        "     better to let a colony go than to lose its garrison in a revolt.",
        " ",
        "Distant Colonies:  The worlds of a power far from its homeworld are distant colonies, and a distant colony "
        "may revolt.  Its risk is made up",
        "     of six modifiers, which the world view's \"Colonial Report\" lists for each of your worlds other than "
        "the homeworld:",
        "         1.  The distance from the homeworld, in jumps along a charted path.",
        "         2.  The diplomatic reputation of the controlling power.",
        "         3.  The power's public works, and the mood they buy.",
        "         4.  The nationalities on the world: citizens against the civilians of other powers.",
        "         5.  Other powers controlling worlds in the same system.",
        "         6.  The habitability of the world: hostile, barren or fecund.",
        "     A colony whose modifiers add up to 0 or more never takes part in a revolt; the figures are given in the "
        "world random events.  For a",
        "     colony whose total is below 0, the colonial report shows the estimated chance each turn that it takes "
        "part in a distant colony revolt.",
        " ",
    };
}

// Builds the industry section entirely from literals. Build costs, the 20-point import charge, the
// extra 5 for dismantling and the 1000 terraforming points are not read from any function, so they
// must be edited by hand if the game's figures change. The worked examples follow the stated
// rules: 300 citizens plus 51 foreign civilians give 300 + 25 = 325 workers. A Star Cruiser with
// 25 of its 40 points and a production of 8 still needs 15 points, which takes two turns; at 33
// points the missing 7 arrive next turn.
std::vector<std::string> IndustryLines() {
    return {
        " ",
        "Industry:  The industrial capacity of a world, shown on the world view as its industry.  Industry turns the "
        "world's workers and its",
        "     stockpiled resource points into production points.  It is built with the build order \"Build Industrial "
        "Capacity\", at 10 build points",
        "     for each point of industry, imported from the treasury by a world that has none, or dismantled.  The "
        "power home page shows the total",
        "     industry of all the power's worlds, and the \"Most Industrialized Powers\" ranking compares the industry "
        "of all powers.  Industry is",
        "     worth only as much as the workers and resources that feed it: a point of industry without a worker or "
        "without a resource point produces",
        "     nothing, so grow the industry of a world together with its people and its mines.",
        " ",
        "Workers:  The people of a world who can work in its industry or its mines.  Every citizen of the controlling "
        "power is a worker, and every",
        "     two civilians of other powers (Helots included) give one worker, rounded down.  For example, a world "
        "with 300 citizens and 51 foreign",
        "     civilians has 325 workers.  An uncontrolled world still has workers: half of its civilians, rounded "
        "down.  The workers first man the",
        "     world's industry, one worker to each point of industry; the workers left over mine resources (see the "
        "mining rules).  A world whose",
        "     industry is larger than its workers produces only as many points as it has workers, and mines nothing at "
        "all.  The mining report of the",
        "     world view shows the world's citizens, its other civilians, its workers, its industry and the workers "
        "left for mining.",
        " ",
        "Production Points:  Each turn a world with industry produces production points: its industry, as long as it "
        "has enough stockpiled resource",
        "     points and enough workers, or else the smallest of its industry, its stockpile and its workers.  Each "
        "production point uses up one",
        "     resource point of the stockpile.  The world view shows the forecast, with its limit:",
        "         1.  An industry of 10 with 3 resource points and 5 workers produces 3 points (\"Only 3 resource "
        "points are available\").",
        "         2.  An industry of 10 with 20 resource points and 5 workers produces 5 points (\"Only 5 workers are "
        "available\").",
        "         3.  An industry of 10 with 20 resource points and 12 workers produces 10 points, its full industry.",
        "     A world without industry produces nothing.  The production of a world goes into its build order, or into "
        "the treasury.  The build order",
        "     window shows the same forecast at its top, as \"8 Production points will be produced\", or \"This world "
        "has no industry\".",
        " ",
        "Build Orders:  Each world controlled by a power has one build order, set with \"Change Build Orders\" on the "
        "world view.  A world may build:",
        "         1.  Planetary Defense Unit: 2 build points; needs a Force Field tech level of 2.",
        "         2.  Infantry Corps: 5 build points; needs two or more population points of the world's own power.",
        "         3.  Militia Corps: 3 build points, or two militia corps at once for 6; two at once need an industry "
        "of 6 and three own population points.",
        "         4.  Cavalry Corps: 7 build points; only on a fecund world with a Surface Warfare tech level of 1.",
        "         5.  Armored Corps: 15 build points; needs a Surface Warfare tech level of 2.",
        "         6.  Marine Corps: 10 build points; needs Surface Warfare and Interplanetary Travel tech levels of 2.",
        "         7.  Interplanetary Transport: 10 build points; needs an Interplanetary Travel tech level of 2.",
        "         8.  Monitor: 25 build points; needs an Interplanetary Travel tech level of 2.",
        "         9.  Interstellar Transport: 20 build points; needs Interplanetary and Interstellar Travel tech "
        "levels of 2.",
        "         10.  Star Cruiser: 40 build points; needs Interplanetary and Interstellar Travel tech levels of 2.",
        "         11.  Star Liner: 40 build points; needs Interplanetary and Interstellar Travel tech levels of 2.",
        "         12.  Factory Ship: 70 build points; needs Interplanetary and Interstellar Travel tech levels of 2.",
        "         13.  Dreadnaught: 100 build points; needs Interplanetary and Interstellar Travel tech levels of 2.",
        "         14.  Industrial Capacity: 10 build points for one more point of industry.",
        "     All of these builds need industry, or an idle factory ship at the world, and every army corps needs two "
        "own population points on the",
        "     world.  A world may instead be given one of these orders:",
        "         1.  All production to Treasury: the whole production goes into the treasury.",
        "         2.  Refit Ship, Outfit Trade Mission, Load Luxury Goods: see the ship rules.",
        "         3.  Import Industry (from Treasury), Dismantle Industry, Terraform World, Grant World Independance: "
        "see the entries below.",
        "     The build order window greys the options the world cannot order, and explains every refusal.  \"Build "
        "Army Corps\" only opens the list of",
        "     army types; the order is given when a type is chosen.",
        " ",
        "Build Points:  A world's production goes into its build order as build points, turn by turn, until the build "
        "is paid for.  The world view",
        "     shows the progress, as \"(12 out of 40 build points required)\" for a Star Cruiser; when the points are "
        "complete, the unit is built and",
        "     the production left over goes to the treasury.  Changing the build order does not lose the points "
        "gathered so far: they count towards",
        "     the next build, or go into the treasury with \"All production to Treasury\".  A new ship or army corps "
        "appears at its world with the",
        "     world's technology levels; a new ship's movement history reads \"This ship was just constructed.\"  A "
        "world builds one unit at a time, so",
        "     a power that needs many units at once spreads its builds over many worlds.  Build points cannot be moved "
        "from one world to another.",
        " ",
        "Worlds without Industry:  A world without industry builds nothing by itself; its build order window accepts "
        "only \"No orders\", \"Import",
        "     Industry (from Treasury)\" and \"Grant World Independance\".  A factory ship changes that.  A factory "
        "ship of the world's power or of an",
        "     ally, which has stayed at the world for the whole of the last turn, lets the world order builds, refits "
        "and terraforming as if it had",
        "     industry, and each such factory ship counts as one point of industry for the two militia corps that need "
        "6.  A factory ship that",
        "     arrived during the last turn does not count yet.  Factory ships carry industry to new colonies until "
        "they can build their own.  Without",
        "     industry, the first option of the build order window reads \"No orders\" instead of \"All production to "
        "Treasury\".",
        " ",
        "Importing Industry:  A world without industry may import industry from the treasury with the build order "
        "\"Import Industry (from Treasury)\".",
        "     The import costs the treasury 20 points a turn while the order stands; the industrial report shows the "
        "world's project as \"Importing",
        "     Industry\", in red, with \"(-20 to treasury)\".  Only a world with no industry at all may import; once "
        "it has industry of its own, it",
        "     builds more with \"Build Industrial Capacity\".",
        " ",
        "Dismantling Industry:  A world with an industry of 2 or more may dismantle it with the build order "
        "\"Dismantle Industry\", shown in red in the",
        "     build order window.  The world pays its production into the treasury, and 5 points more, while it "
        "dismantles.  Dismantling is the way",
        "     to turn an industry that lacks workers or resources into treasury points, but industry is costly to "
        "build again.  The world view shows",
        "     \"Dismantling Industry\" as the world's build status, and the industrial report shows it as the world's "
        "project.",
        " ",
        "The Stockpile:  The resource points a world has mined and not yet used, shown on the world view as its "
        "stockpiled resource points.  Mining",
        "     adds to the stockpile every turn, production takes from it, and transports may carry one or two resource "
        "points at a time from one",
        "     world's stockpile to another.  A world with much industry and a poor resource potential needs resources "
        "brought in; a world with a rich",
        "     potential and little industry can supply them.  Scheduled routes keep transports carrying them between "
        "two worlds of one system.",
        " ",
        "Choosing What to Build:  Every build order is a choice between strength now and strength later.  A few rules "
        "of thumb:",
        "         1.  Industrial capacity pays for itself only where workers and resources are waiting for it.",
        "         2.  Transports and factory ships spread a power's people and industry to new worlds; build them "
        "early.",
        "         3.  Planetary defense units are cheap and shield industry and people against bombardment.",
        "         4.  Warships and corps cost maintenance every turn; build them for a purpose, not for show.",
        "         5.  A world paying all its production into the treasury funds research and public works.",
        "     The industrial report shows at a glance what every world is building and when it will be done.",
        " ",
        "Refits and Special Cargoes:  A world with an industry of 2 or more, or an idle factory ship, may refit ships "
        "with \"Refit Ship\"; the refit",
        "     takes as many build points as the ship has damage points.  A world with an industry of 5 or more may "
        "outfit a trade mission, if its",
        "     Xeno-Technology Study level is 2, or load luxury goods.  The ship must be given the order \"Refit or "
        "Spec Load\" at the world in the same",
        "     turn (see the ship rules).",
        " ",
        "Terraforming:  A barren world with a Terraforming tech level of 2 or more, or a hostile world with a level of "
        "4, may be terraformed with the",
        "     build order \"Terraform World\"; fecund worlds cannot be improved (\"Terraforming this world will "
        "produce no possible benefit to anyone\").",
        "     The world's production goes into terraforming points, twice as fast on a barren world with a "
        "Terraforming level of 4, and 1000",
        "     terraforming points improve the world's habitability.  The world view shows the progress, as \"(450 out "
        "of 1000 terraforming points)\",",
        "     and the industrial report estimates the turns still needed.  Terraforming is a long task: a world "
        "producing 10 points a turn needs 100",
        "     turns for the work, a barren world with level 4 half as many, so begin it early on the worlds that "
        "matter.",
        " ",
        "Independence:  A world that is given the build order \"Grant World Independance\" prepares for independence "
        "and pays nothing into the",
        "     treasury; the homeworld can never be released (see the world control rules).  The order asks for "
        "confirmation, for it may also cost the",
        "     power the army corps and ships at the world.",
        " ",
        "The Industrial Report:  \"Industrial Report\" in the Reports menu lists every world of the power with its "
        "industry, its stockpiled resource",
        "     points, its current project, the estimated completion and what it pays into the treasury.  The estimate "
        "divides the build points still",
        "     needed by the world's production: a world with a production of 8 that has gathered 25 of the 40 points "
        "of a Star Cruiser shows",
        "     \"Estimated Completion: 2 Turns\", and with 33 points gathered \"Next Turn\".  At the top the report "
        "adds up the beginning treasury, the",
        "     expected income of all worlds and the planned expenses (research, maintenance, life support and public "
        "works) to the expected treasury",
        "     after the turn.  A click on a world opens its world view.",
        "     What a world pays into the treasury is shown beside its project, as \"(9 points to treasury)\".  A world "
        "paying everything to the",
        "     treasury pays its production and any build points it had gathered; a world that builds pays the points "
        "left over once its build is paid",
        "     for, and nothing before; an importing world pays -20, a dismantling world its production and 5 more, a "
        "world preparing for independence",
        "     nothing.  An estimate shows \"No Progress\" for a world that produces nothing.",
        " ",
    };
}

// Builds the mining section; the yield figures are ResourcesMined results, with the potential
// first and the miner count second, as the text pairs them. The maximum uses 32000 miners at
// potential 9, far above the 143 × 9 = 1287 miners where the last band starts. The example
// sentence runs over two elements: the first ends with "points, 9" and the next starts with "
// mine ", so the computed numbers decide both line lengths. The mining report figures are
// literals. By the stated bands, 7 miners at potential 3 yield 3 + 4 / 2 = 5, and 379 miners yield
// 15 + 2.5, which rounds to the even 18.
std::vector<std::string> MiningLines() {
    return {
        " ",
        "Resource Potential:  Every world has a resource potential from 0 to 9, shown on the world view (\"with a "
        "resource potential of 6\").  The",
        "     potential decides how many resource points the world's miners can extract each turn; a world with a "
        "potential of 0 yields nothing at",
        "     all.",
        " ",
        "Mining Workers:  The workers of a world first man its industry, one to each point of industry; all workers "
        "left over mine.  A world whose",
        "     industry is as large as its workers has no miners.  The world view shows the resource points expected to "
        "be mined this turn.",
        " ",
        " ",
        "Mining Yield:  The first miners of a world are the most productive, and each further band of miners yields "
        "less.  With a potential of P:",
        "         1.  Up to P miners: one resource point each.",
        "         2.  Up to 3 times P miners: P points, and one more for every 2 miners above P.",
        "         3.  Up to 8 times P miners: 2 times P points, and one more for every 5 miners above 3 times P.",
        "         4.  Up to 18 times P miners: 3 times P points, and one more for every 10 miners above 8 times P.",
        "         5.  Up to 43 times P miners: 4 times P points, and one more for every 25 miners above 18 times P.",
        "         6.  Up to 143 times P miners: 5 times P points, and one more for every 100 miners above 43 times P.",
        std::string("         7.  More miners: 6 times P points, the most the world can ever yield; a world of "
                    "potential 9 yields at most ") +
            N(ResourcesMined(9, 32000)) + ".",
        std::string("     The yield is rounded to the nearest whole point, a half going to the even one.  For a world "
                    "of potential 3, 3 miners mine ") +
            N(ResourcesMined(3, 3)) + " points, 9",
        std::string("     mine ") + N(ResourcesMined(3, 9)) + ", 24 mine " + N(ResourcesMined(3, 24)) + ", 54 mine " +
            N(ResourcesMined(3, 54)) + ", 129 mine " + N(ResourcesMined(3, 129)) + " and 429 or more mine " +
            N(ResourcesMined(3, 429)) + ".",
        " ",
        " ",
        "The Stockpile:  Mined resource points go into the world's stockpile, and every production point uses one of "
        "them.  Transports carry resource",
        "     points from a rich world to a world whose industry needs more.",
        " ",
        "Mining Report:  The world view's \"Mining Report\" explains the mining figure of one of your worlds: its "
        "citizens and other civilians, its",
        "     workers, its industry and its miners, and how many more miners would be needed to mine more, up to the "
        "world's maximum.  For a world of",
        "     potential 3 with 4 miners, which mine 4 points, it names 7 miners for the next step of 5 points and 379 "
        "miners for the maximum of 18",
        "     points a turn.",
        " ",
        "Planning Mines:  The first miners count most: a world of potential 3 mines 3 points with its first 3 miners "
        "and 12 with 54, but needs",
        "     hundreds more to reach 18.  Settle enough people on a rich world to mine it well, and do not starve its "
        "mines by building more industry",
        "     than its workers can man.",
        " ",
        "Colony Calculator:  \"Colony Calculator\" in the Reports menu works the mining figures backwards: enter three "
        "of a world's workers, resource",
        "     potential, industry and resource points mined, and it calculates the fourth.  Use it to plan how many "
        "people a new colony needs.",
        " ",
    };
}

// Builds the population section. Room per size comes from PopulationRoomOfSize(0) to (4), and life
// support from PopulationPerLifeSupportPoint(0) for hostile and (1) for barren worlds. Each
// radiation line multiplies RadiationSickLevel for its size by kRadiationPoisonedFactor and by
// kRadiationDeadlyFactor. The bonus for attacking civilians repeats the CorpsControlPoints
// difference used in the control section, so both sections print the same figure. The worked life
// support costs, the 16000 room example and the public works sums are literals and do not follow
// those functions.
std::vector<std::string> PopulationLines() {
    return {
        " ",
        "Population:  The people of a world are its civilians, counted in population points.  A world can hold the "
        "civilians of up to six powers at",
        "     once, each power's people forming one civilian group.  The world view lists every group with its count "
        "and its power's flag: \"Citizens\"",
        "     for the people of the controlling power, \"Civilians\" for the people of other powers, and \"Helots\" "
        "for people who owe allegiance to no",
        "     power.  The total of all groups is the world's total population, also shown on the world view and, "
        "beside each world, on the system",
        "     view.  The power home page counts the total population of all of the power's controlled worlds, foreign "
        "civilians included.",
        " ",
        "Citizens and Civilians:  The civilians of the controlling power are the world's citizens.  Citizens are the "
        "backbone of a colony: each of",
        "     them is a full worker, each gives the power a control point on the world, and they make the world loyal. "
        " The civilians of other powers",
        "     work for the world too, though two of them give only one worker, and each gives its own power a control "
        "point on the world.  People",
        "     keep their allegiance when a world changes hands: the citizens of the old controller become foreign "
        "civilians of the new one.  A world",
        "     whose citizens are few and whose foreign civilians are many gives its controller little work and little "
        "loyalty, however large its",
        "     total population.",
        " ",
        "Helots:  Helots are people who owe allegiance to no power.  They live and work on worlds like other "
        "civilians, two of them giving one",
        "     worker, and they count towards the total population.  Helots can never be the target of an attack on "
        "civilians, but transports may load",
        "     and carry them like any other civilians; the civilian lists of the order windows name them \"Helots\".  "
        "As workers they serve whoever",
        "     controls their world, and in the world view's control points they count with the enemies.",
        " ",
        "Room for Population:  The size of a world decides how many people it has room for.  The world view shows the "
        "room of every world, as \"This",
        "     world has room for a population of 16000\":",
        std::string("         1.  A tiny world has room for ") + N(PopulationRoomOfSize(0)) + " population points.",
        std::string("         2.  A small world has room for ") + N(PopulationRoomOfSize(1)) + " population points.",
        std::string("         3.  A medium world has room for ") + N(PopulationRoomOfSize(2)) + " population points.",
        std::string("         4.  A large world has room for ") + N(PopulationRoomOfSize(3)) + " population points.",
        std::string("         5.  A very large world has room for ") + N(PopulationRoomOfSize(4)) +
            " population points, no more than a large one.",
        "     A world's size is part of its description on the world view, as in \"Very large hostile world, with a "
        "resource potential of 6\".  Plan",
        "     colonies by their room: a tiny world never holds many people, however well it is cared for, while a "
        "medium or large fecund world can",
        "     grow into a second home.",
        " ",
        "Workers:  Every citizen is a worker, and every two civilians of other powers give one worker, rounded down.  "
        "The workers man the world's",
        "     industry, one worker to each point of industry, and the rest mine its resources (see the mining rules).  "
        "So a world needs people before",
        "     industry: industry without workers produces nothing.  For example, a world with 40 citizens, 10 foreign "
        "civilians and an industry of 30",
        "     has 45 workers: 30 man the industry and 15 mine.  Bringing 20 more citizens gives it 20 more miners, "
        "while 20 more foreign civilians",
        "     would give it only 10.  Helots count like foreign civilians.  The mining report of the world view shows "
        "the count of citizens, other",
        "     civilians and workers of each of your worlds.",
        " ",
        "Life Support:  People cannot live on hostile and barren worlds without help, and the controlling power pays "
        "for it every turn from its",
        "     treasury:",
        std::string("         1.  On a hostile world, one treasury point for every ") +
            N(PopulationPerLifeSupportPoint(0)) + " population points or part of " +
            N(PopulationPerLifeSupportPoint(0)) + ".",
        std::string("         2.  On a barren world, one treasury point for every ") +
            N(PopulationPerLifeSupportPoint(1)) + " population points or part of " +
            N(PopulationPerLifeSupportPoint(1)) + ".",
        "         3.  On a fecund world, nothing.",
        "     So a hostile world with 3 population points costs 2 treasury points a turn, a barren world with 10 costs "
        "1, and a barren world with 11",
        "     costs 2.  A hostile world with 1000 population points costs 500 treasury points a turn.  The life "
        "support of all the population counts,",
        "     citizens, foreigners and Helots alike, so a power pays for every person on its hostile and barren "
        "worlds, whoever they obey.  The world",
        "     view of each of your hostile and barren worlds shows its life support cost, and the power home page "
        "shows the total life support of all",
        "     your worlds among the projected costs of the coming turn.  Large populations on hostile worlds are "
        "expensive: settle them on fecund",
        "     worlds where you can, and terraform where you cannot.",
        " ",
        "Moving Civilians:  Transports carry civilians from world to world.  An Interplanetary or Interstellar "
        "Transport loads one or two civilians",
        "     at a time; a Star Liner loads up to five.  The civilians are chosen by their power from the civilian "
        "groups of the world where the",
        "     transport loads them, and they settle on the world where it unloads them, among the people of their "
        "power there.  A power may carry its",
        "     own people to settle new colonies, to strengthen its hold on a contested world or to fill a world whose "
        "industry lacks workers.",
        "     Squadrons of transports may load civilians all at once (\"Load Civilians\": two on each transport and "
        "five on each Star Liner).  A",
        "     scheduled route keeps transports carrying people or resources between two worlds of one system turn "
        "after turn.  One of the special",
        "     scenarios turns on carrying people to new worlds (see the scenario rules).",
        "     A transport carrying civilians shows them in its cargo line, as \"Cargo: 2\" followed by their power's "
        "name and \"Civilians\".  The ship",
        "     order window does not let you finish a loading order until the power whose civilians are to be loaded "
        "has been chosen.  Civilians of",
        "     other powers, and Helots, may be loaded as well as your own: carrying foreign people away from a "
        "contested world weakens the other",
        "     power's claim to it.  Some loading orders may be disallowed when the turn is resolved, for example when "
        "the people are no longer there.",
        " ",
        "Assimilation:  Over time the people of other powers on a world may be assimilated by the controlling power.  "
        "How well a world assimilates",
        "     them depends on its Assimilation tech level, from 0 to 4.  Assimilated people become citizens of the "
        "controlling power, full workers",
        "     and loyal subjects.  A world receives a higher Assimilation level by technology transfer from its power "
        "(see the technology rules).",
        "     Assimilation is slow, and it is the peaceful way to make a conquered world loyal: keep the Assimilation "
        "level of such worlds as high as",
        "     your power's, and keep their garrisons under \"Return fire\".",
        " ",
        "Public Works and the Citizens' Mood:  The mood of a power's citizens depends on its public works, the "
        "treasury points it spends each turn on",
        "     their well-being, against the total population of its controlled worlds:",
        "         1.  Less than one treasury point for every 1000 population points: the citizens are unhappy.",
        "         2.  At least one treasury point for every 1000 population points: the citizens are content.",
        "         3.  At least three treasury points for every 1000 population points: the citizens are very happy.",
        "     The mood counts for every distant colony of the power: unhappy citizens make a colony more likely to "
        "revolt, content ones do not change",
        "     its risk, and very happy ones make it less likely (see the world random events).  Public works also earn "
        "victory points (see the power",
        "     rules).  The home page paints its \"Public Works Orders\" button red, yellow or green by the mood.  For "
        "example, a power with 2000",
        "     population points keeps its citizens content with 2 treasury points a turn and very happy with 6; one "
        "with 2500 population points needs",
        "     3 and 8, since part of 1000 counts as a whole 1000.  The mood is the same on all of a power's worlds, so "
        "one public works order serves",
        "     the whole realm.",
        " ",
        "Radiation:  A world may be contaminated by radiation, counted in radiation points and shown on the world "
        "view.  How much a world can bear",
        std::string("     depends on its size.  The world is sick from a threshold, poisoned at ") +
            N(kRadiationPoisonedFactor) + " times that threshold and deadly and uninhabitable at " +
            N(kRadiationDeadlyFactor) + " times",
        "     it:",
        std::string("         1.  A tiny world is sick from ") + N(RadiationSickLevel(0)) + " points, poisoned from " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(0)) + " and deadly from " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(0)) + ".",
        std::string("         2.  A small world is sick from ") + N(RadiationSickLevel(1)) + " points, poisoned from " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(1)) + " and deadly from " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(1)) + ".",
        std::string("         3.  A medium world is sick from ") + N(RadiationSickLevel(2)) +
            " points, poisoned from " + N(kRadiationPoisonedFactor * RadiationSickLevel(2)) + " and deadly from " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(2)) + ".",
        std::string("         4.  A large world is sick from ") + N(RadiationSickLevel(3)) + " points, poisoned from " +
            N(kRadiationPoisonedFactor * RadiationSickLevel(3)) + " and deadly from " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(3)) + ".",
        std::string("         5.  A very large world is sick from ") + N(RadiationSickLevel(4)) +
            " points, poisoned from " + N(kRadiationPoisonedFactor * RadiationSickLevel(4)) + " and deadly from " +
            N(kRadiationDeadlyFactor * RadiationSickLevel(4)) + ".",
        "     Below the first threshold the world view shows only the radiation points; above it, \"This world is "
        "sick\", \"This world is poisoned\" or",
        "     \"This world is deadly and uninhabitable\".  A sick world harms its people, a poisoned world more so, "
        "and a deadly world cannot be lived",
        "     on at all.  Think twice before settling people on a contaminated world.",
        " ",
        "Attacks on Civilians:  Army corps on a world and warships orbiting it may attack the civilians of one power "
        "there: a pogram.  An attack on",
        "     civilians may cost the attacker victory points, and the order windows warn before it; an attack on your "
        "own or allied civilians asks",
        std::string("     whether you are sure, and Helots can never be the target.  While a corps attacks civilians "
                    "it exerts ") +
            N(CorpsControlPoints(0, 0, false, 5) - CorpsControlPoints(0, 0, false, 0)) +
            " more control points.  Planetary",
        "     defense units shield part of the controlling power's population against bombardment from orbit: the "
        "units left over once all of the",
        "     world's industry is shielded shield two population points each.",
        "     Attacks on civilians are a harsh way to weaken another power's claim to a world, and they are "
        "remembered: besides the victory points,",
        "     think of the loyalty of the worlds you mean to keep and of the opinion of the other powers.",
        " ",
        "Nationalities and Loyalty:  The peoples on a world decide its loyalty to its controlling power, one of the "
        "modifiers of a distant colony:",
        "         1.  Civilians of other powers outnumber the citizens: the colony is restless, -3.",
        "         2.  The world has citizens and some people or corps of other powers: normal diversity, 0.",
        "         3.  Only citizens live on the world, and no corps of another power stands on it: the world is "
        "ethnically pure, +1.",
        "     Settling your own people and assimilating the others both make a colony more loyal (see the world random "
        "events).  The colonial report",
        "     of the world view shows which of the three applies to each of your worlds.",
        " ",
        "Population and Control:  Every civilian group gives its power one control point on its world for every "
        "population point, and the citizens",
        "     hold the world for the controlling power by their numbers.  A large foreign population is a claim on the "
        "world by another power; a",
        "     world settled by your own people is hard to take.  Army corps exert far more control points than "
        "civilians (see the world control",
        std::string("     rules).  A corps exerts ") + N(CorpsControlPoints(0, 0, false, 0)) +
            " control points or more, as many as 100 population points, so on a small colony a single corps outweighs "
            "the",
        "     whole population; on a great world of many thousands, only the people themselves can hold it in the long "
        "run.",
        " ",
        "Population Reports:  The \"Most Populous Powers\" ranking of the View menu compares the population of all "
        "powers with rough figures.  The",
        "     visible worlds report and the planetary defense report show, for each world, the population of its "
        "controlling power and the other",
        "     population, and the printable data lists the citizens and other civilians of every world you know.  A "
        "click on the count of worlds on",
        "     the power home page shows how many of your worlds are hostile, barren and fecund, the worlds that cost "
        "most, some or nothing in life",
        "     support.",
        " ",
        "Settling a New Colony:  A power grows by settling new worlds.  The usual steps are:",
        "         1.  Find a world: a visit by one of your ships reports how many of a system's worlds are habitable.",
        "         2.  Carry civilians of your power there by transport, and land an army corps if other peoples live "
        "on the world.",
        "         3.  Once the world is yours, name it, give it build orders and transfer your technologies to it.",
        "         4.  Bring industry, by factory ship or by importing it from the treasury, and the people to work it.",
        "     Fecund worlds need no life support, and colonies close to home are more loyal; the best colony is a "
        "fecund world a few jumps from your",
        "     homeworld.  The colony calculator of the Reports menu tells how many workers a colony needs for the "
        "mining and industry you plan.",
        " ",
        "Uncontrolled Populations:  People may live on a world that no power controls, and natives live on worlds of "
        "their own.  They work and count",
        "     like any other people, but no power collects their production.  A power that settles among them, or "
        "lands corps, may win the world by",
        "     control points (see the world control rules).  Where your civilians or corps live on a native world, its "
        "Xeno Diplomacy report tells",
        "     what the natives think of your power.",
        " ",
        "Civilians Aboard Ship:  Civilians carried by a transport belong to no world until they are unloaded: they "
        "hold no control points and do no",
        "     work while aboard.  They keep their allegiance to their power and join its civilian group on the world "
        "where they are unloaded, or form",
        "     a new group there.",
        " ",
        "The World View of Population:  The world view shows everything about a world's people:",
        "         1.  The total population, and the room the world has for people.",
        "         2.  Each civilian group, with its count, its power's flag and whether it is citizens, civilians or "
        "Helots.",
        "         3.  The radiation of the world and its grade, and, on your hostile and barren worlds, the life "
        "support cost.",
        "         4.  The control points of your power, your allies and the other powers.",
        "     The mining report adds the workers, and the colonial report the loyalty of each of your colonies.",
        " ",
    };
}

// Builds the random events section. Unlike the other sections, it separates entries with empty
// strings, as the conventions in rules_sections.h require. All figures are literals; the control
// section also lists the six modifiers and the population section repeats the nationality figures,
// so a change must be made in each place. The examples follow the lists: +5 +3 +2 +1 0 0 totals
// 11. Eight jumps is the eighth step of +3 to -6, so -4 0 0 0 -2 -1 totals -7, the .722% entry.
std::vector<std::string> RandomEventLines() {
    return {
        "",
        "Turn Events:  Besides the orders of the powers, chance plays its part on the worlds of the game.  The game "
        "host resolves these events with",
        "     the turn, and the \"Turn Events\" entry of the Reports menu shows the events of the last turn that "
        "concern your power.  Read them at the",
        "     start of every turn, together with your diplomatic messages.",
        "",
        "Distant Colony Revolts:  The worlds of a power far from its homeworld are distant colonies, and in any turn a "
        "distant colony may take part",
        "     in a revolt against its controlling power.  Whether it can, and how likely it is, depends on six "
        "modifiers, which the \"Colonial Report\"",
        "     of the world view adds up for each of your worlds other than the homeworld.  A colony whose modifiers "
        "add up to 0 or more never takes",
        "     part in a revolt; the more negative the total, the greater the chance each turn.",
        "",
        "The Colonial Modifiers:  The six modifiers of a distant colony are:",
        "         1.  Distance from the controlling power's homeworld, along the shortest jump path the power knows:",
        "             i.  In the home system: +5.",
        "             ii.  1 to 10 jumps away: +3, +2, +1, 0, -1, -2, -3, -4, -5 and -6.",
        "             iii.  No jump path of 10 or fewer jumps known, or a power without a homeworld: -7.",
        "         2.  Diplomatic reputation of the controlling power: +3 spotless, +2 excellent, +1 good, 0 OK, -1 a "
        "villain.",
        "         3.  Public works: -3 while the citizens are unhappy, 0 while they are content, +2 while they are "
        "very happy.",
        "         4.  Nationalities: -3 where civilians of other powers outnumber the citizens, 0 for normal "
        "diversity, +1 for an ethnically pure world.",
        "         5.  Other powers in the system: -2 where another world of the system is controlled by another power, "
        "else 0.",
        "         6.  Habitability: -2 for a hostile world, -1 for a barren world, 0 for a fecund world.",
        "     A world counts as ethnically pure when only citizens live on it and no corps of another power stands "
        "there.",
        "",
        "The Chance of Revolt:  A colony whose total is negative has an estimated chance each turn of taking part in a "
        "revolt:",
        "         1.  A total of -1: .028%; -2: .083%; -3: .167%; -4: .278%.",
        "         2.  A total of -5: .417%; -6: .583%; -7: .722%; -8: .833%.",
        "         3.  A total of -9: .917%; -10: .972%; below -10: 1.00%.",
        "     A fecund world in its controller's home system, with only citizens, a spotless reputation and lavish "
        "public works, totals +5 +3 +2 +1 0",
        "     0, that is 11: no chance of revolt at all.  A barren world eight jumps from home, with content citizens, "
        "normal diversity, an OK",
        "     reputation and another power in the system, totals -4 0 0 0 -2 -1, that is -7: a chance of .722% each "
        "turn.",
        "",
        "Revolt on Earth:  In the special scenario \"Manifest Destiny\" a revolt on Earth threatens the first power if "
        "it fails its scenario goals in",
        "     time (see the scenario rules).",
        "",
        "Defection:  A world that is granted independence may take the army corps and ships at that world with it: "
        "they may defect from the power",
        "     that released the world.  Move the units you want to keep away before the world goes.  The build order "
        "window warns of this before it",
        "     accepts the order \"Grant World Independance\".",
        "",
        "Disordered Infantry:  Infantry corps may be thrown into disorder by the events of a turn.  A disordered "
        "infantry corps can take no orders,",
        "     exerts no control points and may not be loaded aboard ship until it has been reordered; the army view "
        "shows it as \"Infantry",
        "     (disordered)\".",
        "",
        "Radiation:  A world may become contaminated by radiation.  As its radiation grows the world becomes sick, "
        "then poisoned, and at last deadly",
        "     and uninhabitable; the thresholds depend on the world's size (see the population rules).  The world view "
        "shows the radiation points",
        "     and, once the world is affected, \"This world is sick\", \"This world is poisoned\" or \"This world is "
        "deadly and uninhabitable\".",
        "",
    };
}

}  // namespace corvane::rules_detail
