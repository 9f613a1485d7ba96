// The power rules (paragraphs I to XII) and the technology rules.
// Fixed display lines; keep the conventions of rules_sections.h and the counts the tests check.
#include "rules/rules_sections.h"

namespace corvane::rules_detail {

// Builds the power section as one vector literal in which each element is one display line of the
// viewer. Paragraph headings start at the left margin with their roman numeral, their continuation
// lines are indented five spaces and numbered items nine, and a single-space element separates
// paragraphs. A long line is written as several adjacent string literals that the compiler joins
// into one element, so the split points in the source do not start new display lines. Only the
// line breaks written here shape the page, and BuildRulesPage copies each element into its own
// row.
std::vector<std::string> PowerLines() {
    // Lines that quote game figures are assembled at run time rather than written out. Each starts
    // with std::string(...) so that the + chain concatenates strings and not raw pointers. The
    // numbers come from N applied to the limits and rule functions, so the text follows whatever
    // those return. The general research line divides ResearchCostForTotal(10) by 2 with integer
    // division, which matches the "rounded down" in its wording. The threshold for specific
    // research is 2 * ResearchCostForTotal(10). The villain bonus is the difference between
    // CorpsControlPoints called with true and with false, all other arguments 0.
    return {
        " ",
        "I.  A power is a star-faring nation: its worlds, its ships and armies, its treasury, its technologies and its "
        "good name among the other",
        std::string("     powers.  Up to ") + N(kMaxPower) + " powers take part in one game, in up to " +
            N(kMaxSystem) + " star systems with up to " + N(kMaxWorld) +
            " worlds.  Each player commands one power; the",
        "     power home page is his desk, with the power's standing, its costs for the coming turn, its allies and "
        "the buttons for the power orders.",
        "     Powers are of three kinds:",
        "         1.  Player powers, commanded by the players of the game.",
        "         2.  Autonomous powers, above all the native peoples of many worlds, which have no player; the game "
        "host decides what they do.",
        "         3.  The Helots, populations that owe allegiance to no power at all.  The Helots own nothing but the "
        "people themselves.",
        "     A native people has an attitude towards the other powers.  Its attitude may be one of these:",
        "         1.  Extreme xenophobes, whose principal hostility is directed towards one power.",
        "         2.  Hostile to one power and indifferent to the others.",
        "         3.  Indifferent to all foreign powers.",
        "         4.  Friendly to one power and indifferent to the others.",
        "         5.  Worshipping one power as if it were gods, and hostile to all the others.",
        "     What your power knows of a native people's attitude depends on its Xeno-Technology Study level (see the "
        "technology rules).  A player",
        "     may take command of a power that is already in play, as a regular player or as a revolutionary player; "
        "the game keeps the turn on which",
        "     he took command, with the victory points of his power and the best score of the game at that time, and "
        "his player rating is measured",
        "     from then on.  The home page shows the power's flag and ship and army pictures in its colours, which "
        "\"Change Colors\" changes; \"Other",
        "     Power Colors\" in the View menu changes the colours in which you see the units of other powers.  Every "
        "power also has a homeworld",
        "     (paragraph XII), and a power that has none yet may choose one among its worlds.  The power home page "
        "shows:",
        "         1.  The power's name, the turn number and the game's ID number.",
        "         2.  Its victory points and treasury points.",
        "         3.  Its eleven technology levels, their total, and its diplomatic reputation.",
        "         4.  Its homeworld, and its totals of controlled population, worlds and industry, of ships, "
        "interstellar ships and armies.",
        "         5.  The projected maintenance, life support, research and public works costs of the coming turn.",
        "         6.  Its allies, the kind of diplomacy of the game, the deadline of the next turn and whether orders "
        "have been submitted.",
        "     A click on the count of worlds shows how many of them are hostile, barren and fecund.  In the system "
        "view every controlled world shows",
        "     the flag of its controlling power.",
        " ",
        "II.  A game runs in turns, and every turn runs the same way:",
        "         1.  Sign in.  \"Sign In\" compares your turn with the game host's and downloads the new turn's data "
        "when the host is ahead.",
        "         2.  Study the turn.  The home page, the views, the reports and the turn events show what your power "
        "knows after the last turn.",
        "         3.  Give orders.  Every order is written into the game's data on your computer at once, as soon as "
        "you give it.",
        "         4.  Submit your orders with \" Submit Orders\" on the home page before the turn deadline.  They are "
        "sent to the game host over the internet.",
        "         5.  The game host resolves the turn for all powers at once, and the next turn's data is ready for "
        "download.",
        "     \"Skip Data Download\" signs in from the data already on your computer, and \"Emergency Download\" "
        "always downloads the data afresh.  A",
        "     failed download never costs you the data of the last turn or the orders you have given; sign in again "
        "when the connection works.  Three",
        "     wrong passwords in a row end the program.",
        "     The deadline of the next turn is shown on the home page as a date and a time in Zulu (Greenwich) time, "
        "together with the length of a",
        "     turn (\"This is a 7 day game\").  You may submit as often as you like before the deadline; each "
        "submission replaces the one before, so",
        "     the orders that count are those of your last submission.  After a submission the home page shows "
        "\"Orders Previously Submitted\" and, in",
        "     its tool tip, how long ago the orders were sent; \"No Orders Submitted for This Turn\" means that no "
        "orders for this turn have been sent",
        "     from this computer.",
        "     A submission sends the present orders of all of your worlds, ships, squadrons and armies, whether or not "
        "you changed them this turn: a",
        "     unit you did not touch keeps the orders with which the game host returned it.  It also sends the names "
        "you gave units this turn (up to",
        "     50 names a turn), your power orders and your diplomatic messages.  If the upload fails, the program "
        "offers to try again; orders not",
        "     submitted by the deadline are not seen by the game host.  After a successful submission you may leave "
        "the program or stay and change",
        "     your orders further; remember to submit again after every change.  Orders are not undone by closing a "
        "window: the order windows write",
        "     every choice at once, and a choice is changed only by choosing again.  \"Download Data Files\" in the "
        "File menu fetches the data again at",
        "     any time.  To keep a record of a turn, \"Printable Data\" in the File menu writes what your power knows "
        "into a text file that you can",
        "     print.",
        "     Units are named by their owners.  A system, world, ship or army that is still \"unnamed\" asks for a "
        "name when it is first viewed; the",
        "     names of systems, worlds and ships may have up to 15 characters, those of armies and squadrons up to 10. "
        " No two systems may share a",
        "     name, and you are asked before two of your own ships or armies share one.  The names you give reach the "
        "game host with your next",
        "     submission.",
        "     The program never resolves a turn itself.  It shows the figures the game host will use (projected costs, "
        "production, mining, control",
        "     points), and its order windows refuse what the rules forbid, but the outcome of every order is decided "
        "by the game host when the turn",
        "     is resolved.  An order that cannot be carried out then, such as a load of cargo that is no longer there, "
        "simply fails.",
        " ",
        "III.  Victory points are the score of the game.  The power with the most victory points is winning, and the "
        "\"Winning Powers\" entry of the",
        "     View menu lists the five leading powers with their victory points.  Victory points are won and lost "
        "through the power's conduct:",
        "         1.  Public works earn victory points every turn (paragraph VI).",
        "         2.  Bombarding worlds from space may cost victory points.",
        "         3.  Attacking a trading post costs victory points, and attacking civilians may cost them too.",
        "     The special scenarios add goals of their own for the powers they concern (see the scenario rules).  The "
        "View menu ranks the five",
        "     leading powers in eight ways:",
        "         1.  Winning Powers: by victory points, with the exact figures.",
        "         2.  Richest Powers: by treasury points.",
        "         3.  Most Populous Powers: by population points.",
        "         4.  Worst Villains: by negative reputation points.",
        "         5.  Most Advanced Powers: by their total of technology levels, with the exact figures.",
        "         6.  Largest Powers: by controlled worlds.",
        "         7.  Most Industrialized Powers: by controlled industry.",
        "         8.  Greatest Trading Income: by trade income.",
        "     All but the winning and the most advanced powers are named with rough amounts, such as \"more than "
        "250\", so that no power learns the",
        "     exact strength of another.  Among powers with equal figures the senior power, the one with the lower "
        "number, is listed first.",
        "     \"Current Player Rating\" in the View menu rates your own play.  It compares the victory points your "
        "power has gained since you took",
        "     command with the gain of the best score in the game over the same time: keeping pace with the leader "
        "rates 100%, doing twice as well",
        "     rates 200%, which is the highest rating, and losing victory points rates 0%.  If the best score has not "
        "risen since you took command,",
        "     any gain of your own rates 200%.  The window shows the victory points of your power and the best score, "
        "then and now.",
        "     Victory points are shown on the power home page, and the printable data repeats them with the power's "
        "treasury and technology levels.",
        "     A power that looks only at its victory points will soon find itself short of everything else: worlds, "
        "industry, technology and friends",
        "     are what earn the points of the later turns.",
        " ",
        "IV.  The treasury holds the power's treasury points, shown on the home page.  It receives:",
        "         1.  The production of every world whose build order is \"All production to Treasury\".",
        "         2.  The production a world does not need for its build: once the build is paid for, the rest goes to "
        "the treasury.",
        "         3.  The production of a world that dismantles its industry, and a small sum for the dismantled "
        "industry.",
        "         4.  The trade income of the power's trading posts and of the posts of other powers on its worlds.",
        "         5.  The treasury points that other powers transfer to it.",
        "     It pays, every turn:",
        "         1.  The maintenance of the power's ships and armies (see the ship and army rules).",
        "         2.  The life support of the population of its hostile and barren worlds (see the population rules).",
        "         3.  The cost of its research order (paragraph V) and of its public works (paragraph VI).",
        "         4.  20 treasury points for each world that imports industry from the treasury.",
        "         5.  The treasury points it transfers to other powers.",
        "     The home page shows the projected maintenance, life support, research and public works costs of the "
        "coming turn.  The industrial report",
        "     adds everything up: the treasury at the beginning of the turn, plus the expected income of every world, "
        "minus the planned expenses,",
        "     gives the expected treasury after the turn, shown in red when it would fall below 0.  The report also "
        "lists, for each of your worlds,",
        "     its current project, when it is expected to be finished and what it pays into the treasury.  Plan the "
        "power's spending so that the",
        "     treasury stays above 0: research and public works can be set lower at any time, while maintenance and "
        "life support must be paid every",
        "     turn.  Treasury points also buy the options of other orders: research and public works are offered only "
        "while the treasury can cover",
        "     them (paragraphs V and VI), and a world without industry may import industry from the treasury.",
        "     For example, a world with an industry of 12, 30 stockpiled resource points and 8 workers produces 8 "
        "production points a turn.  If it is",
        "     building a Star Cruiser, which takes 40 build points, and 25 points are already done, it pays nothing "
        "into the treasury this turn and",
        "     expects to finish in 2 turns; with 33 points done it finishes in the next turn and pays the 1 point left "
        "over into the treasury.  A",
        "     world whose build order is \"All production to Treasury\" pays its whole production, plus any build "
        "points it had gathered towards an",
        "     earlier build.  A world that imports industry pays 20 treasury points a turn instead of earning "
        "anything, and a world that dismantles",
        "     its industry pays its production and 5 points more.  The figures of the industrial report are estimates "
        "from the present orders; the",
        "     game host's resolution of the turn decides.",
        " ",
        "V.  Research raises the power's technology levels.  The research order on the home page (\"Research Orders\") "
        "either researches one technology",
        "     (specific research) or conducts general research, which is not aimed at one technology and costs half as "
        "much.  The cost of specific",
        "     research is paid from the treasury every turn while the order stands, and it rises with the power's "
        "total of technology levels, shown",
        "     on the home page:",
        std::string("         1.  A total of 0: ") + N(ResearchCostForTotal(0)) + " treasury points a turn.",
        std::string("         2.  A total of 1: ") + N(ResearchCostForTotal(1)) + " treasury points a turn.",
        std::string("         3.  A total of 2: ") + N(ResearchCostForTotal(2)) + " treasury points a turn.",
        std::string("         4.  A total of 3: ") + N(ResearchCostForTotal(3)) + " treasury points a turn.",
        std::string("         5.  A total of 4: ") + N(ResearchCostForTotal(4)) + " treasury points a turn.",
        std::string("         6.  A total of 5 or more: 8 times the square of the total, so ") +
            N(ResearchCostForTotal(5)) + " for a total of 5 and " + N(ResearchCostForTotal(10)) + " for 10.",
        std::string("     General research costs half of the specific research cost, rounded down: ") +
            N(ResearchCostForTotal(10) / 2) + " treasury points a turn for a total of 10.  Specific",
        "     research may be ordered only while the treasury holds at least twice its cost, and general research only "
        "while it holds at least the",
        "     full cost of specific research; the research window greys the options the treasury cannot cover and "
        "explains its refusals.  So a power",
        std::string("     with 10 technology levels needs ") + N(2 * ResearchCostForTotal(10)) +
            " treasury points to order specific research, and " + N(ResearchCostForTotal(10)) +
            " to order general research.",
        "     Every technology has a highest level, beyond which no further research is possible; the research window "
        "greys those technologies and",
        "     refuses them with \"Research at Dead End\".  The highest levels are:",
        "         1.  Interplanetary Travel, Interstellar Travel, Force Field and Damage Control: level 2.",
        "         2.  Xeno-Technology Study, Terraforming and Assimilation: level 4.",
        "         3.  ECM, ECCM, Surface Warfare and Scanner: level 5.",
        "     So research alone can bring a power to no more than 40 technology levels in all.  Some powers have a "
        "research modifier, shown on the",
        "     research window as, for example, \"+2 Modifier for Scanner Technology Research\": it helps that power's "
        "research in the technology named.",
        "     The research window shows what the power is researching and what it costs; \"No Reseach\" ends the "
        "research order and its cost.  The home",
        "     page shows the research costs of the coming turn among the projected expenditures.  Since every new "
        "level raises the cost of all",
        "     further research, choose the technologies that matter most first: Interplanetary and Interstellar Travel "
        "to build ships and starships,",
        "     Force Field for planetary defense units, Surface Warfare for better corps.  A power's new levels reach "
        "its worlds only by technology",
        "     transfer (paragraph VII).",
        " ",
        "VI.  Public works are the treasury points a power spends each turn on the well-being of the population of its "
        "worlds.  The citizens' mood",
        "     depends on the spending for every 1000 population points of the power's controlled worlds:",
        "         1.  Less than one treasury point for every 1000 population points: the citizens are unhappy.",
        "         2.  One treasury point or more for every 1000 population points: the citizens are content.",
        "         3.  Three treasury points or more for every 1000 population points: the citizens are very happy.",
        "     Public works also earn victory points: one victory point for every 20 treasury points spent, and more "
        "when the spending makes the",
        "     citizens content or very happy.  For a power with 10000 population points:",
        std::string("         1.  5 treasury points a turn leave the citizens unhappy and earn ") +
            N(PublicWorksVictoryPoints(10000, 5)) + " victory points.",
        std::string("         2.  10 treasury points a turn make them content and earn ") +
            N(PublicWorksVictoryPoints(10000, 10)) + " victory points.",
        std::string("         3.  30 treasury points a turn make them very happy and earn ") +
            N(PublicWorksVictoryPoints(10000, 30)) + " victory points.",
        std::string("         4.  60 treasury points a turn earn ") + N(PublicWorksVictoryPoints(10000, 60)) +
            " victory points, and 100 earn " + N(PublicWorksVictoryPoints(10000, 100)) + ".",
        "     Nothing spent earns nothing.  Beyond the sum that makes the citizens very happy, every further 20 "
        "treasury points earn one more victory",
        "     point, so public works are a steady, if costly, road to victory for a rich power.  The spending is paid "
        "every turn while the order",
        "     stands.",
        "     The public works window (\"Public Works Orders\" on the home page) shows the spending, the citizens' "
        "mood and the victory points the",
        "     spending will earn.  \"Make citizens content\" and \"Make citizens very happy\" set the spending to "
        "exactly the sum needed; the first is",
        "     offered only while the treasury holds at least 2 treasury points for every 1000 population points, the "
        "second only while it holds at",
        "     least 6; \"Increase expenditure\" and \"Decrease expenditure\" change the spending by 10 treasury "
        "points, and the spending may be increased",
        "     only while twice the spending is less than the treasury.  \"Spend nothing\" ends it.",
        "     The home page colours the \"Public Works Orders\" button by the mood the spending buys: red for unhappy, "
        "yellow for content and green for",
        "     very happy.  Unhappy citizens make distant colonies more likely to revolt, and very happy ones less "
        "likely (paragraph XII).  A power",
        "     with no controlled population has no public works.  The window names the sum each mood needs: for a "
        "power with 2000 population points,",
        "     \"Make citizens content\" needs 2 treasury points a turn and \"Make citizens very happy\" needs 6; for "
        "2500 population points they need 3",
        "     and 8, since a part of 1000 counts as a whole 1000.",
        " ",
        "VII.  A power may give one of its technologies to another power (\"Transfer Technology\" on the home page).  "
        "Choose the technology and the",
        "     receiving power; only technologies in which your power has a level above 0 can be given, and the "
        "receiving power must be one that your",
        "     power has met on a world.  One technology transfer may be pending at a time; \"Cancel Pending Transfer\" "
        "withdraws it, and the window",
        "     will not close while a technology lacks a recipient or a recipient lacks a technology.  The recipients "
        "are listed with their",
        "     reputation, as \"Spotless\" or \"Villains\".",
        "     A power's own worlds also receive its technologies by transfer: the world view's \"Transfer Technology "
        "to this World\" orders one",
        "     technology of the power to be activated on that world this turn.  A transfer is possible only in a "
        "technology in which the power's",
        "     level is higher than the world's; the window greys the others and refuses them with \"No transfer is "
        "allowed\".  The world view marks the",
        "     technology being transferred in green.  A world needs its own levels to build: Interplanetary Travel 2 "
        "for ships, Interstellar Travel 2",
        "     for starships, Force Field 2 for planetary defense units, Surface Warfare for cavalry, armored and "
        "marine corps, Xeno-Technology Study",
        "     2 for trade missions and Terraforming for terraforming.  The levels of a world also decide the "
        "technology it installs on the ships and",
        "     armies it builds and refits.  Transfer technology first to the worlds that build, and to the world that "
        "serves as your dockyard.",
        "     A technology transfer to another power takes place when the turn is resolved, and the other power's home "
        "page shows the levels it then",
        "     holds.  The world technology order holds for the coming turn only: each turn one more technology can be "
        "transferred to each world, so",
        "     bringing a new world up to the power's levels takes several turns.  The technology transfer window shows "
        "the pending transfer, as \"is",
        "     scheduled to receive\" followed by the technology, or \"There are no technology transfer orders "
        "pending\".  A new choice of technology or",
        "     recipient replaces the pending one, and the transfer to another power is sent with your next submission "
        "of orders like every other",
        "     order.  The world view's technology button appears only while the world lags behind the power in at "
        "least one technology.  \"No",
        "     Transfer\" on the world's transfer window withdraws the order.",
        "     Giving technology to an ally strengthens the alliance; giving it to a power that may one day fight you "
        "strengthens an enemy.  The power",
        "     home page and the world view list the eleven levels side by side, so that you can see at a glance which "
        "worlds lag behind the power.",
        " ",
        "VIII.  A power may send treasury points to another power (\"Transfer Treasury\" on the home page).  Choose "
        "the receiving power among the",
        "     powers your power has met on a world, and set the amount with the arrows, which change it by 100, by 10 "
        "or by 1.  No power may transfer",
        "     more than 10 percent of its treasury in any one turn: an amount above that is cut to a tenth of the "
        "treasury, rounded down.  One",
        "     treasury transfer may be pending at a time; \"Cancel Pending Transfer\" withdraws it, and the window "
        "will not close while an amount lacks",
        "     a recipient or a recipient lacks an amount.  Treasury transfers are the currency of agreements between "
        "powers, of help to allies in",
        "     need and of payment for services.  Plan a transfer with the power's own costs in mind: the amount leaves "
        "the treasury together with the",
        "     turn's expenses.",
        "     For example, a power with 1000 treasury points may transfer at most 100 in one turn; raising a pending "
        "transfer of 95 by 10 stops at",
        "     100 with the message \"Maximum Exceeded\".  The window shows the pending transfer with the recipient's "
        "reputation, as \"is scheduled to",
        "     receive 100 treasury points\".  The recipient list shows the reputation of every power, so that you can "
        "see whom you are paying.  The",
        "     treasury points arrive when the turn is resolved.  A treasury that runs low cannot carry the power's "
        "maintenance and life support, so",
        "     keep a reserve.",
        "     Treasury points can only be sent to a power your power has met on a world, so a power far away cannot be "
        "paid until your peoples meet.",
        "     The treasury transfer window shows \"There are no treasury transfer orders pending\" when none is "
        "pending.  The amount is paid from your",
        "     treasury when the turn is resolved.  Agree on transfers by diplomatic message, and check the next turn's "
        "figures on the home page to",
        "     see that a promised payment has arrived.",
        " ",
        "IX.  Two powers become allies when each orders an alliance with the other on the same turn (\"Alliance "
        "Orders\" on the home page).  The window",
        "     lists the powers your power has met on a world and is not yet allied with; choose one.  The alliance "
        "will not take place unless the",
        "     other power also orders an alliance with your power that turn, so agree on it first by diplomatic "
        "message.  One alliance order may be",
        "     pending at a time; \"Cancel Pending Alliance\" withdraws it.  The home page lists your present allies.  "
        "Alliance brings these advantages:",
        "         1.  The corps of an ally may be carried on your transports, and yours on his, when the corps' owner "
        "orders them to board ship.",
        "         2.  An idle factory ship of an ally helps your worlds build, refit and terraform, and yours help "
        "his.",
        "         3.  Your worlds may refit the ships of your allies.",
        "         4.  An allied warship does not cancel your warship landing parties, and the order windows warn "
        "before you fire at an ally.",
        "         5.  Control of one of your worlds may be transferred to an ally with civilians or an army on it "
        "(paragraph XII).",
        "         6.  A trading post on the world of an ally earns twice as much.",
        "         7.  The worldwide army and squadron fire orders never target the units of allies.",
        "     The world view counts the control points of allies apart from those of enemies, and the target lists of "
        "the order windows mark allied",
        "     units with \"A\".  Allies remain separate powers: each keeps its own worlds, treasury and victory "
        "points, and each player still gives all",
        "     of his own orders.  Choose allies with care: an alliance with a villain may cost more than it gains.",
        "     The alliance window shows the pending alliance order with the other power's name and reputation; once "
        "the alliance has taken place, the",
        "     other power appears in the list of allied powers on the home page, whose background turns green while "
        "the power has allies.  An",
        "     alliance is a matter between two powers: an ally of your ally is not your ally until the two of you also "
        "agree.  The allies of a power",
        "     help one another in every part of the game, from carrying corps to sharing trade, so an alliance is "
        "worth the trouble of agreeing on",
        "     it.",
        "     Even a native people may be your ally: the Xeno Diplomacy report of its world then calls its beings "
        "allies, and tells whether they are",
        "     nonetheless hostile to your power or worship it.  Allied natives are no enemies: the worldwide army and "
        "squadron orders never target",
        "     their corps or ships.",
        " ",
        "X.  The diplomatic reputation of a power is measured in reputation points.  The power home page shows your "
        "own reputation and its points:",
        "         1.  50 points: a Spotless reputation (shown in green).",
        "         2.  40 to 49 points: an Excellent reputation (shown in blue).",
        "         3.  25 to 39 points: a Good reputation (shown in magenta).",
        "         4.  0 to 24 points: an OK reputation (shown in orange).",
        "         5.  Below 0: the power is considered a villain (shown in red).",
        "     The game host raises or lowers the reputation points of each power by its conduct.  Reputation matters:",
        "         1.  The distant colonies of a power with a good name are less likely to revolt, and those of a "
        "villain more likely (paragraph XII).",
        std::string("         2.  The army corps of a villain exert ") +
            N(CorpsControlPoints(0, 0, true, 0) - CorpsControlPoints(0, 0, false, 0)) +
            " extra control points, for they rule by fear (see the world control rules).",
        "         3.  Other powers see your reputation beside your power's name whenever they choose a power for a "
        "transfer, an alliance or a message.",
        "     The diplomatic report (\"Diplomatic Report\" in the Reports menu) lists every power your power has met "
        "on a world, with its reputation",
        "     and whether it is your ally.  Powers without a player are shown with a Good reputation.  The \"Worst "
        "Villains\" ranking of the View menu",
        "     names the five powers with the most negative reputation points.",
        "     Among the modifiers of a distant colony, a spotless reputation counts +3, an excellent one +2, a good "
        "one +1, an OK one 0 and the",
        "     reputation of a villain -1.  A reputation of 50 points is the best there is: a spotless power can only "
        "keep its name or lose some of",
        "     it.  The diplomatic report shows the reputation of each power in words and colours: \"Spotless "
        "Reputation\" in green, \"Excellent",
        "     Reputation\" in blue, \"Good Reputation\" in magenta, \"OK Reputation\" in orange and \"Villains\" in "
        "red.",
        "     In the transfer, alliance and message windows each power's name is followed by its reputation in short: "
        "\"(Rep: Spotless)\", \"(Rep:",
        "     Excellent)\", \"(Rep: Good)\", \"(Rep: OK)\" or \"(Villains)\".  The ranking of the worst villains gives "
        "only rough figures, such as \"more",
        "     than 25 negative reputation points\".",
        "     Reputation is slow to win and quick to lose.  A power with a spotless reputation finds allies easily and "
        "keeps its colonies loyal; a",
        "     villain may hold its worlds by force, but its colonies are restless and other powers will think twice "
        "before trusting it.",
        " ",
        "XI.  Powers talk to each other by diplomatic messages (\"Diplomatic Messages\" on the home page).  A message "
        "is two lines of no more than 80",
        "     characters each, sent to one power that your power has met on a world; one message may be sent to each "
        "such power each turn, and it may",
        "     be changed as often as you like until the turn is resolved.  Messages are sent with your next submission "
        "of orders, not at once; a",
        "     message to a power that your power has not met on a world is never sent.  The messages window shows the "
        "messages received this turn,",
        "     with the sender's reputation, and the messages waiting to be sent; the home page marks the \"Diplomatic "
        "Messages\" button in light cyan",
        "     when new messages have arrived.",
        "     To send a message:",
        "         1.  Press \"Send New Message\" on the messages window.",
        "         2.  Choose the receiving power from the list of the powers your power has met; its reputation is "
        "shown beside its name.",
        "         3.  Type the message into the two text lines; a line cannot hold more than 80 characters.",
        "         4.  Press \"Preview Message\" to see the two lines as they will be sent, and change them if you "
        "wish.",
        "         5.  Press \"Send this message\" to keep the message for your next submission, or \"Cancel\" to leave "
        "the stored message as it was.",
        "     \"Clear this message text and start over\" erases the message to that power.  The messages to be sent "
        "are kept on your computer until the",
        "     next download; \"View Messages to be Sent\" shows them all.  The messages received are shown during the "
        "turn in which they arrive; the",
        "     next download replaces them with those of the new turn.  A message of two blank lines is no message at "
        "all, so clearing a message",
        "     withdraws it; a message with one blank line is sent with that line blank.",
        "     Every game is either a game of \"Unlimited Diplomacy\" or of \"Restricted Diplomacy\", as the home page "
        "shows.  In a game of restricted",
        "     diplomacy the referee of the game limits what powers may agree and promise by the rules announced for "
        "that game; the message window",
        "     reminds you of it in red.",
        "     Besides the messages, the \"Turn Events\" entry of the Reports menu shows the events of the last turn "
        "that the game host reported to your",
        "     power.  Read them at the start of every turn.",
        "     Messages are the only way to arrange alliances, treasury and technology transfers, joint attacks and the "
        "hand-over of worlds: both",
        "     sides give their orders in the same turn, so agree on the turn as well as on the terms.",
        " ",
        "XII.  Every power has a homeworld, the heart of its realm, shown on the home page.  A power without a "
        "homeworld may choose one among the",
        "     worlds it controls (\"Choose Homeworld\"), and the home page leads to it with a click on its picture.  "
        "The system view shows how many",
        "     jumps each system lies from the home system.  A power may also give up worlds:",
        "         1.  Transfer of control to an ally, which hands the world over to an allied power.",
        "         2.  Independence, which releases the world from the power altogether.",
        "     \"Transfer Control of This World to an Ally\" appears on the world view of your worlds where an ally "
        "holds control points.  It lists the",
        "     allies that have civilians or an army corps on the world; choosing one orders the transfer, which takes "
        "effect when the turn is",
        "     resolved.  While the transfer is pending the world can take no build orders, and the world view shows "
        "which power will assume control",
        "     of it; \"Cancel Pending Transfer\" withdraws it and leaves the world with the build order \"All "
        "production to Treasury\".  A world handed",
        "     to an ally stays in friendly hands.",
        "     Independence is a build order of the world, \"Grant World Independance\", and the window asks for "
        "confirmation before it accepts it.  It",
        "     is never allowed for the homeworld.  Besides the loss of the world, it may cause the army corps and "
        "ships at that world to defect.  A",
        "     world preparing for independence pays nothing into the treasury.  Independence is the way to let go of a "
        "colony that costs more than it",
        "     gives, and that could not be held in a revolt anyway.  The industrial report shows \"Becoming "
        "Independant\" as the project of a world",
        "     that prepares for independence.",
        "     Worlds far from home are distant colonies, and a distant colony may revolt against its controlling power "
        "(see the world random events).",
        "     The \"Colonial Report\" of the world view lists the six modifiers that make up each colony's risk:",
        "         1.  The distance from the power's homeworld: from +5 in the home system down to -7 where no jump "
        "path of 10 or fewer jumps is known.",
        "         2.  The diplomatic reputation of the controlling power: from +3 for a spotless reputation down to -1 "
        "for a villain.",
        "         3.  Public works: -3 while the citizens are unhappy, 0 while they are content and +2 while they are "
        "very happy.",
        "         4.  The nationalities on the world: -3 where civilians of other powers outnumber the citizens, +1 "
        "where the world is ethnically pure.",
        "         5.  Other powers in the system: -2 where another world of the same system is controlled by another "
        "power.",
        "         6.  Habitability: -2 for a hostile world, -1 for a barren world, 0 for a fecund world.",
        "     A colony whose modifiers add up to 0 or more will not revolt; the more negative the total, the greater "
        "the chance of a revolt each",
        "     turn.  Keep colonies close together and close to home, keep the citizens content, settle your own people "
        "on them and keep a good name,",
        "     and the colonies will stay loyal.  A homeworld too far from the worlds a power has grown around may be "
        "exchanged for a better placed",
        "     one.",
        "     The homeworld has no colonial report: it is the measure of distance for all the others, and it can never "
        "be granted independence.  The",
        "     world view of the homeworld names the power whose homeworld it is.  The system view shows, in its home "
        "line, \"This is the Home System\"",
        "     in green, the number of jumps from home in light blue, or \"No path to the Home System is currently "
        "known\" in red when no charted path",
        "     of 10 or fewer jumps leads home.  A colony with no path home counts as far away as possible, so keep the "
        "routes between your colonies",
        "     and your home system charted by visiting them with your ships.",
        "     Choosing a new homeworld asks for confirmation first: the choice changes the distance of every colony "
        "from home, and with it the risk",
        "     of revolt of all of them.  Think before moving the heart of your realm.",
        " ",
    };
}

// Builds the technology section the same way as PowerLines: one vector element per display line,
// five-space continuations, nine-space numbered items, and a single-space element between entries.
// It opens with a summary of which units hold which levels. After that comes one entry per
// technology, in the order the summary names, and then a closing entry on raising levels. Each
// entry begins with its caption followed by a colon and two spaces. The entries stay in that fixed
// order even though each stands alone.
std::vector<std::string> TechnologyLines() {
    // The computed lines sample the rule functions at chosen arguments. The ECCM example compares
    // ScanLevel(4, 5, 4) with ScanLevel(4, 5, 0), which differ only in the third argument, so the
    // two printed numbers show the effect of ECCM 4 against ECM 5. The Surface Warfare line calls
    // CorpsControlPoints with 0, 2 and 4 as the second argument and prints them as the values for
    // levels "0 or 1", "2 or 3" and "4 or 5". Only the lower level of each pair is passed to the
    // function; the other level in each pair is not evaluated.
    return {
        " ",
        "Technology Levels:  There are eleven technologies, and every power, world, ship and army has a level in those "
        "it uses:",
        "         1.  A power has a level in all eleven, shown with their total on the power home page.",
        "         2.  A world has a level in all eleven, shown on the world view.",
        "         3.  A ship has levels of Force Field, Damage Control, ECM, ECCM and Scanner technology, shown on the "
        "ship view and in the fleet report.",
        "         4.  An army corps has levels of Force Field, Xeno-Technology Study and Surface Warfare, shown on the "
        "army view and in the army report.",
        "     A level of 0 means the technology is not known.  The views always list the eleven in the same order: "
        "Interplanetary Travel,",
        "     Interstellar Travel, Force Field, Xeno-Technology Study, Ship Damage Control, ECM, ECCM, Terraforming, "
        "Surface Warfare, Assimilation",
        "     and Scanner, as in the entries below.  Each technology has a highest level, given below; the total of a "
        "power's levels decides the cost",
        "     of its research (see the power rules).",
        " ",
        "Interplanetary Travel:  The technology of space flight within a star system.  A world with an Interplanetary "
        "Travel tech level of 2 can",
        "     build space ships: Interplanetary Transports and Monitors, and, with Interstellar Travel as well, the "
        "starships.  Marine corps, trained",
        "     to fight from ships, also need it.  The highest level is 2.  It is the first technology a young power "
        "needs, for without ships its",
        "     people never leave the worlds they live on.  Level 1 alone builds nothing: a world needs level 2.  "
        "Research it before any other",
        "     technology unless your power already holds level 2.",
        " ",
        "Interstellar Travel:  The technology of the star drive, with which ships jump from system to system.  A world "
        "with an Interstellar Travel",
        "     tech level of 2, and the same level of Interplanetary Travel, can build starships: Interstellar "
        "Transports, Star Cruisers,",
        "     Dreadnaughts, Star Liners and Factory Ships.  The highest level is 2.  Only starships carry a power's "
        "trade, its colonists and its",
        "     fleets beyond the home system.  A power without it is confined to the systems its people already live "
        "in.",
        " ",
        "Force Field Technology:  Protective energy screens, used defensively by ships and armies in combat.  A ship "
        "with Force Field level 2 is",
        "     shielded by a force field, and the fleet and army reports mark such ships and corps with a force field "
        "symbol.  A world with a Force",
        "     Field tech level of 2 can build planetary defense units, and a world's level decides the level of Force "
        "Field technology it installs on",
        "     the ships and armies it builds or refits.  The highest level is 2.  Planetary defense units shield a "
        "world's industry and population",
        "     against bombardment, so research Force Field before enemy warships arrive at your worlds; each unit "
        "costs only 2 build points.",
        " ",
        "Xeno-Technology Study:  The study of alien technologies by a power's armies and civilians, in an attempt to "
        "emulate them.  It also tells",
        "     what the native peoples of a world think of your power: where your corps or your civilians live on a "
        "native world, the world view",
        "     offers a Xeno Diplomacy report, general at level 2 or 3 and exact at level 4; below level 2 the studies "
        "are not advanced enough for a",
        "     reliable report.  A world needs a level of 2 to outfit trade missions, and a world's level decides the "
        "level it installs on the armies",
        "     it builds.  The highest level is 4.  The exact report names the attitude of the natives: extreme "
        "xenophobes, hostile to one power,",
        "     indifferent, friendly to one power, or worshipping one power as gods, together with the power their "
        "attitude singles out.  On a native",
        "     world where your power has neither civilians nor corps there is no report at all.",
        " ",
        "Ship Damage Control:  The repair of battle damage aboard ship.  Ships use it to partially repair themselves "
        "after combat, without needing",
        "     the facilities of a dockyard.  A world's level decides the level of Damage Control technology it "
        "installs on the ships it builds or",
        "     refits.  The highest level is 2.  Damage Control keeps a fleet fighting far from home, where no world of "
        "its power can refit it.  A",
        "     full scanner report of a foreign ship names its Damage Control level among its technologies.",
        " ",
        "ECM Technology:  Electronic countermeasures, used defensively by ships in combat.  A ship's ECM also lowers "
        "the scan level of every observer",
        "     that scans it, level for level, so that foreign powers learn less about it.  A world's level decides the "
        "level of ECM it installs on",
        "     ships.  The highest level is 5.  A high ECM keeps the type and condition of your ships hidden from "
        "powers whose scanners are weaker,",
        "     and it protects them in combat as well, so warships and scouts gain most from it.",
        " ",
        "ECCM Technology:  Electronic counter-countermeasures, used offensively by ships in combat.  An ECCM level of "
        "2 or 3 cancels one level of a",
        std::string("     target's ECM when scanning, and a level of 4 or 5 cancels two; for example, a scanner of "
                    "level 4 reaches a scan level of ") +
            N(ScanLevel(4, 5, 4)) + " against an",
        std::string("     ECM of 5 with ECCM 4, but only ") + N(ScanLevel(4, 5, 0)) +
            " without it.  A world's level decides the level of ECCM it installs on ships.  The highest level is 5.",
        "     ECCM is worth most to scouting ships and to the worlds that watch your systems, since both scan with it "
        "too.",
        " ",
        "Terraforming Technology:  The reshaping of whole worlds.  A barren world with a Terraforming tech level of 2 "
        "or more may begin terraforming",
        "     work; a hostile world needs a level of 4.  A barren world with a level of 4 terraforms twice as fast as "
        "one with level 2 or 3.  Fecund",
        "     worlds gain nothing from terraforming.  The highest level is 4.  The world must also have industry, or "
        "an idle factory ship, to be",
        "     given the build order \"Terraform World\"; 1000 terraforming points complete the work.",
        " ",
        "Surface Warfare Technology:  The art of war on the surface of worlds, used by armies in combat.  It also "
        "decides the control points a corps",
        std::string("     exerts: ") + N(CorpsControlPoints(0, 0, false, 0)) + " at level 0 or 1, " +
            N(CorpsControlPoints(0, 2, false, 0)) + " at level 2 or 3 and " + N(CorpsControlPoints(0, 4, false, 0)) +
            " at level 4 or 5 (see the world control rules).  A world needs a level of 1 to",
        "     build cavalry corps and of 2 to build armored and marine corps, and its level decides the level it "
        "installs on the armies it builds.",
        "     The highest level is 5.  Corps receive their levels when they are built, so raise the Surface Warfare "
        "level of your building worlds",
        "     before raising new corps.",
        " ",
        "Assimilation Technology:  The winning over of populations that owe allegiance to another power.  The "
        "Assimilation tech level of a world",
        "     affects its ability to assimilate the civilians of other powers living on it.  The highest level is 4.  "
        "Civilians of other powers give",
        "     only one worker for every two population points and count against the world's loyalty when they "
        "outnumber the citizens, so a colony",
        "     with many foreign civilians gains most from a high level.  Assimilation is the peaceful road to a loyal "
        "colony.  The world view lists",
        "     the civilians of every power on a world, so you can see how many are still to be won over.",
        " ",
        "Scanner Technology:  Sensors, used by both ships and worlds to make short and long range scans for data about "
        "the ships in a system.  A",
        "     world scans only while it has industry.  The scan level against a foreign ship is the scanner's level "
        "less the target's ECM (see ECCM",
        "     Technology); a higher scan level reveals more of the ship (see the ship rules).  A world's level decides "
        "the level it installs on",
        "     ships.  The highest level is 5.  Scanners are the eyes of a power: the scan level decides whether a "
        "foreign ship is seen as a mere",
        "     ship, by its type, or with its damage and technologies.  The full report names the ship's levels of "
        "Force Field, Damage Control, ECM,",
        "     ECCM and Scanner technology.",
        " ",
        "Raising Technology Levels:  A power raises its own levels by research, paid from its treasury, and may "
        "receive levels from other powers by",
        "     technology transfer (see the power rules).  A world receives the levels of its power by transfer: each "
        "turn the world view may order",
        "     one technology of the power to be transferred to the world, provided the power's level is higher than "
        "the world's.  Ships and armies",
        "     carry the levels that the world that built them installed, and a ship may take on the world's levels "
        "again when it is refitted there.",
        "     So a new technology reaches the front in three steps:",
        "         1.  The power researches the technology, or receives it from another power.",
        "         2.  The power transfers the technology to one of its worlds, one technology a turn.",
        "         3.  That world builds new units, or refits ships, with the new level.",
        "     Plan research, transfers and builds together, and keep the levels of your building worlds up to date.",
        " ",
    };
}

}  // namespace corvane::rules_detail
