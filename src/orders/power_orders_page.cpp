/*
 * Builds the display content for the power-level order windows and validates and writes each
 * clicked order for Session::CurrentPower. Each Build* function reads GameTables and returns
 * strings, enable flags and the chosen row. Each Do* function first asks s.busy whether a write
 * may happen, then re-checks the same conditions the page used to grey options, so a stale or
 * greyed click is refused rather than written. Recipient clicks are checked against the same lists
 * the windows show: MetPowers, AllianceCandidates or WorldTransferAllies. The Finish* functions
 * only read state and refuse to close while a transfer order is half filled.
 */
#include "orders/power_orders_page.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "calc/game.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/build_page.h"

namespace corvane {

namespace {

// Formats a figure as plain decimal text for the captions.
std::string N(int64_t v) { return std::to_string(v); }

// Power numbers are 1-based, and this is the guard used by every Do* function.
bool PowerOk(const Session& s) { return s.CurrentPower >= 1 && s.CurrentPower <= kMaxPower; }

const GameTables& T(const Session& s) { return s.store.tables(); }

std::string Name(const Session& s, int p) { return PowerNameText(s.store, p); }

// Rejects a power the window never offered. This way, a click that arrives after the list has
// changed writes nothing.
bool Offered(const std::vector<PowerChoice>& list, int power) {
    return std::any_of(list.begin(), list.end(), [power](const PowerChoice& c) { return c.power == power; });
}

Outcome NotOffered() { return Outcome::refused("Illegal Order", "This power may not be chosen here."); }

// Turns the success flag of a single store write into an Outcome through the shared Writes
// collector.
Outcome Write(bool reached) {
    Writes w;
    w(reached);
    return w.outcome();
}

// Indexed by technology number minus 1, in the same order as PowerTechLevel's cases.
constexpr const char* kModifierTexts[11] = {
    " Modifier for Interplanetary Travel Research", " Modifier for Interstellar Travel Research",
    " Modifier for Force Field Research",           " Modifier for Xeno Technology Studies Research",
    " Modifier for Damage Control Research",        " Modifier for ECM Technology Research",
    " Modifier for ECCM Technology Research",       " Modifier for Terraforming Research",
    " Modifier for Surface Warfare Research",       " Modifier for Assimilation Research",
    " Modifier for Scanner Technology Research"};
constexpr const char* kResearchingTexts[11] = {"This power is researching interplanetary travel",
                                               "This power is researching interstellar travel",
                                               "This power is researching force field technology",
                                               "This power is researching xeno technology studies",
                                               "This power is researching damage control",
                                               "This power is researching ECM",
                                               "This power is researching ECCM",
                                               "This power is researching terraforming",
                                               "This power is researching surface warfare",
                                               "This power is researching assimilation",
                                               "This power is researching scanner technology"};

}  // namespace

// Maps technology numbers 1-11 to their per-power tables, so research and tech-transfer options
// can be handled by number.
int PowerTechLevel(const GameTables& t, int power, int tech) {
    switch (tech) {
        case 1: return t.PowerInterplanetary[power];
        case 2: return t.PowerInterstellar[power];
        case 3: return t.PowerForceField[power];
        case 4: return t.PowerXenoTech[power];
        case 5: return t.PowerDamageControl[power];
        case 6: return t.PowerECM[power];
        case 7: return t.PowerECCM[power];
        case 8: return t.PowerTerraforming[power];
        case 9: return t.PowerSurfaceWarfare[power];
        case 10: return t.PowerAssimilation[power];
        case 11: return t.PowerScanner[power];
        default: return 0;
    }
}

int HighestResearchLevel(int tech) {
    // Index 0 is padding so a technology number indexes directly. For example, tech 6 gives 5, so
    // a power at level 5 in tech 6 is at a dead end.
    static constexpr int kHighest[12] = {0, 2, 2, 2, 4, 2, 5, 5, 4, 5, 4, 5};
    return tech >= 1 && tech <= 11 ? kHighest[tech] : 0;
}

// The loop is bounded by both PowerCount and kMaxPower so it never reads past the tables.
std::vector<PowerChoice> MetPowers(const Session& s) {
    std::vector<PowerChoice> out;
    const GameTables& t = T(s);
    for (int p = 1; p <= t.PowerCount && p <= kMaxPower; ++p)
        if (p != s.CurrentPower && t.PowerMetOnWorld[p] != 0)
            out.push_back({p, t.PowerName[p] + ReputationText(s.store, p)});
    return out;
}

// ---- research

static bool DeadEnd(const Session& s, int tech) {
    // True once the power's level has reached the highest level for that technology. Both the page
    // greying and DoResearchOrder use it.
    return PowerTechLevel(T(s), s.CurrentPower, tech) >= HighestResearchLevel(tech);
}

ResearchPageContent BuildResearchPage(const Session& s) {
    ResearchPageContent c;
    const GameTables& t = T(s);
    const int p = s.CurrentPower;
    c.caption = "Research Orders for " + t.PowerName[p] + " Power";
    // When amount is positive but modTech is nonzero and outside 1-11, neither branch runs and
    // modifier stays empty. For example, amount 5 with modTech 3 gives "+5 Modifier for Force
    // Field Research".
    const int amount = t.ResearchModifier[p], modTech = t.ResearchModifierTech[p];
    if (amount > 0 && modTech >= 1 && modTech <= 11) c.modifier = "+" + N(amount) + kModifierTexts[modTech - 1];
    else if (amount <= 0 || modTech == 0) c.modifier = "No research modifiers apply to this power";

    // Specific research shows the full cost and general research shows half. The funds tests at
    // the end of this function are stricter: twice the cost for specific research and the cost for
    // general research. For example, with cost 40 and treasury 100, specific research is enabled
    // (100 >= 80), and the general text says 20.
    const int64_t cost = ResearchCost(s.store, p), treasury = t.PowerTreasury[p];
    const int order = t.PowerResearchOrder[p];
    if (order >= 1 && order <= 11) {
        c.research = kResearchingTexts[order - 1];
        c.cost = "This research will cost " + N(cost) + " from the treasury";
        c.selected = order;
    } else if (order == kGeneralResearch) {
        c.research = "This power is conducting general research";
        c.cost = "This research will cost " + N(cost / 2) + " from the treasury";
        c.selected = kGeneralResearchOption;
    } else {
        // A code the host never gives is shown as no research, with no option chosen.
        c.research = "This power is not conducting any research";
        c.cost = "The next specific research will cost " + N(cost);
        // 0 selects the "no research" option, while -1 leaves every option unchecked.
        c.selected = order == 0 ? 0 : -1;
    }
    // Stopping research has no funds test, so option 0 is always clickable.
    c.enabled[0] = true;
    for (int tech = 1; tech <= 11; ++tech) c.enabled[tech] = treasury >= 2 * cost && !DeadEnd(s, tech);
    c.enabled[kGeneralResearchOption] = treasury >= cost;
    return c;
}

// Applies the same funds and dead-end tests as BuildResearchPage, so a greyed option gets an
// explanatory refusal. Option 0 falls through with order 0 and clears the research order.
Outcome DoResearchOrder(Session& s, int option) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s) || option < 0 || option > kGeneralResearchOption) return NotOffered();
    const int p = s.CurrentPower;
    const int64_t cost = ResearchCost(s.store, p), treasury = T(s).PowerTreasury[p];
    int order = 0;
    if (option >= 1 && option <= 11) {
        if (DeadEnd(s, option)) return Outcome::refused(kDeadEndTitle, kDeadEndText);
        if (treasury < 2 * cost)
            return Outcome::refused(kNotEnoughFundsTitle,
                                    "This power does not have enough treasury points available to "
                                    "conduct specific research");
        order = option;
    } else if (option == kGeneralResearchOption) {
        if (treasury < cost)
            return Outcome::refused(
                kNotEnoughFundsTitle,
                "This power does not have enough treasury points available to conduct any research");
        order = kGeneralResearch;
    }
    return Write(s.store.SetPowerResearchOrder(p, order));
}

// ---- public works

int PublicWorksPopulation(const Session& s) {
    if (!PowerOk(s)) return 0;
    return PowerPopulation(Game(s.store, s.index), s.CurrentPower);
}

// Both costs round up to whole points. For example, with P 2500, content costs (2500+999)/1000 = 3
// and very happy costs (7500+999)/1000 = 8.
static int64_t ContentCost(int64_t population) { return (population + 999) / 1000; }
static int64_t VeryHappyCost(int64_t population) { return (3 * population + 999) / 1000; }
static constexpr char kWorksFundsText[] =
    "This power does not have enough treasury points to spend this much on public works";

PublicWorksPageContent BuildPublicWorksPage(const Session& s, int population) {
    PublicWorksPageContent c;
    const GameTables& t = T(s);
    const int p = s.CurrentPower;
    // These are 64-bit so that multiplying the treasury and spending by 1000 cannot overflow.
    const int64_t P = population, S = t.PowerPublicWorks[p], treasury = t.PowerTreasury[p];
    c.caption = "Public Works for " + t.PowerName[p] + " Power";
    c.expense = "This power will spend " + N(S) + " on public works this turn";
    // Spending is compared to population per thousand. With P 2500, S 2 gives 2000 < 2500
    // (unhappy), S 3 gives content, and S 8 gives 8000 >= 7500 (very happy).
    c.happy = S * 1000 < P       ? "which makes the citizens unhappy"
              : S * 1000 < 3 * P ? "which makes the citizens content"
                                 : "which makes the citizens very happy";
    c.victoryPoints = "and will gain " + N(PublicWorksVictoryPoints(population, static_cast<int>(S))) +
                      " victory points for this power";
    c.contentCost = "(" + N(ContentCost(P)) + " pts required)";
    c.veryHappyCost = "(" + N(VeryHappyCost(P)) + " pts required)";
    // The treasury must cover twice the cost before the option is offered. With P 2500 that means
    // a treasury of at least 5 for content and at least 15 for very happy.
    c.contentEnabled = treasury * 1000 >= 2 * P;
    c.veryHappyEnabled = c.contentEnabled && treasury * 1000 >= 6 * P;
    c.decreaseEnabled = S != 0;
    // Mirrors the refusal in DoTuneWorks: an increase is offered only while the treasury exceeds
    // twice the current spending.
    c.increaseEnabled = 2 * S < treasury;
    return c;
}

// Option 0 writes a spend of 0. Options 1 and 2 repeat the page's treasury thresholds before
// writing the rounded-up cost.
Outcome DoBasicWorks(Session& s, int option, int population) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s) || option < 0 || option > 2) return NotOffered();
    const int p = s.CurrentPower;
    const int64_t P = population, treasury = T(s).PowerTreasury[p];
    int64_t spend = 0;
    if (option == 1) {
        if (treasury * 1000 < 2 * P) return Outcome::refused(kNotEnoughFundsTitle, kWorksFundsText);
        spend = ContentCost(P);
    } else if (option == 2) {
        if (treasury * 1000 < 6 * P) return Outcome::refused(kNotEnoughFundsTitle, kWorksFundsText);
        spend = VeryHappyCost(P);
    }
    // The figure is capped at INT16_MAX, so a very large population never stores a bigger spend.
    return Write(s.store.SetPowerPublicWorks(p, static_cast<int>(std::min<int64_t>(spend, INT16_MAX))));
}

// Option 0 adds 10 under the same funds test the page uses. Option 1 subtracts 10 but never goes
// below 0, so a spend of 5 becomes 0.
Outcome DoTuneWorks(Session& s, int option) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s) || option < 0 || option > 1) return NotOffered();
    const int p = s.CurrentPower;
    const int S = T(s).PowerPublicWorks[p], treasury = T(s).PowerTreasury[p];
    if (option == 0) {
        if (2 * S >= treasury) return Outcome::refused(kNotEnoughFundsTitle, kWorksFundsText);
        return Write(s.store.SetPowerPublicWorks(p, S + 10));
    }
    return Write(s.store.SetPowerPublicWorks(p, S >= 10 ? S - 10 : 0));
}

// ---- technology transfer

TechTransferPageContent BuildTechTransferPage(const Session& s) {
    TechTransferPageContent c;
    const GameTables& t = T(s);
    const int p = s.CurrentPower;
    c.caption = "Technology transfer orders for " + t.PowerName[p] + " power";
    const int to = t.TechTransferTo[p], tech = t.TechTransferTech[p];
    c.chosen = to;
    c.orders = to != 0 || tech != 0
                   ? Name(s, to) + " power" + ReputationText(s.store, to) + " is scheduled to receive " + TechName(tech)
                   : "There are no technology transfer orders pending";
    for (int i = 1; i <= 11; ++i) c.enabled[i] = PowerTechLevel(t, p, i) > 0;
    c.selected = tech;
    return c;
}

// Checks only that the number is 1-11. The recipient is set separately, so either half can be
// chosen first.
Outcome DoTechTransferTech(Session& s, int tech) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s) || tech < 1 || tech > 11) return NotOffered();
    return Write(s.store.SetTechTransferTech(s.CurrentPower, tech));
}

Outcome DoTechTransferTo(Session& s, int power) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // The recipient must be a met power other than the current one.
    if (!PowerOk(s) || !Offered(MetPowers(s), power)) return NotOffered();
    return Write(s.store.SetTechTransferTo(s.CurrentPower, power));
}

// Both setters are called whatever the first one returns, and w.outcome() reports the combined
// result.
Outcome DoCancelTechTransfer(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s)) return NotOffered();
    Writes w;
    w(s.store.SetTechTransferTo(s.CurrentPower, 0));
    w(s.store.SetTechTransferTech(s.CurrentPower, 0));
    return w.outcome();
}

// Leaves both fields empty or both filled, so closing is refused while exactly one of recipient
// and technology is set.
Outcome FinishTechTransfer(const Session& s) {
    const int to = T(s).TechTransferTo[s.CurrentPower], tech = T(s).TechTransferTech[s.CurrentPower];
    if (tech != 0 && to == 0) return Outcome::refused(kIllegalOrderTitle, kNoTransferRecipientText);
    if (to != 0 && tech == 0)
        return Outcome::refused(kIllegalOrderTitle,
                                "A technology must be designated for this transfer, or the transfer cancelled");
    return Outcome::done();
}

// ---- treasury transfer

TreasuryTransferPageContent BuildTreasuryTransferPage(const Session& s) {
    TreasuryTransferPageContent c;
    const GameTables& t = T(s);
    const int p = s.CurrentPower;
    c.caption = "Treasury transfer orders for " + t.PowerName[p] + " power";
    const int to = t.TreasuryTransferTo[p], amount = t.TreasuryTransferAmount[p];
    c.chosen = to;
    c.orders = to != 0 || amount != 0 ? Name(s, to) + " power" + ReputationText(s.store, to) +
                                            " is scheduled to receive " + N(amount) + " treasury points"
                                      : "There are no treasury transfer orders pending";
    return c;
}

// Only steps of 1, 10 or 100 in either direction are accepted. For example, with treasury 250,
// amount 20 and step +10, the new 30 needs 300 > 250, so 25 is stored and the outcome still
// refuses with the maximum message. A step down that goes below 0 stores 0.
Outcome DoTreasuryStep(Session& s, int step) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s) || (std::abs(step) != 100 && std::abs(step) != 10 && std::abs(step) != 1)) return NotOffered();
    const int p = s.CurrentPower;
    const int treasury = T(s).PowerTreasury[p];
    int amount = T(s).TreasuryTransferAmount[p] + step;
    const bool capped = step > 0 && treasury < amount * 10;
    if (capped) amount = treasury / 10;
    Outcome o = Write(s.store.SetTreasuryTransferAmount(p, std::max(amount, 0)));
    // The capped amount has already been written. The refusal only tells the player that the
    // request was cut down.
    if (o.ok() && capped) return Outcome::refused(kMaximumExceededTitle, kMaximumExceededText);
    return o;
}

Outcome DoTreasuryTransferTo(Session& s, int power) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s) || !Offered(MetPowers(s), power)) return NotOffered();
    return Write(s.store.SetTreasuryTransferTo(s.CurrentPower, power));
}

Outcome DoCancelTreasuryTransfer(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s)) return NotOffered();
    Writes w;
    w(s.store.SetTreasuryTransferTo(s.CurrentPower, 0));
    w(s.store.SetTreasuryTransferAmount(s.CurrentPower, 0));
    return w.outcome();
}

// Applies the same rule as FinishTechTransfer: recipient and amount must both be set or both be 0.
Outcome FinishTreasuryTransfer(const Session& s) {
    const int to = T(s).TreasuryTransferTo[s.CurrentPower], amount = T(s).TreasuryTransferAmount[s.CurrentPower];
    if (amount != 0 && to == 0) return Outcome::refused(kIllegalOrderTitle, kNoTransferRecipientText);
    if (to != 0 && amount == 0)
        return Outcome::refused(kIllegalOrderTitle,
                                "An amount of treasury points must be designated for this "
                                "transfer, or the transfer cancelled");
    return Outcome::done();
}

// ---- alliance

AlliancePageContent BuildAlliancePage(const Session& s) {
    AlliancePageContent c;
    const GameTables& t = T(s);
    const int p = s.CurrentPower;
    c.caption = "Alliance orders for the " + t.PowerName[p] + " power";
    // The allied power is stored directly in AllianceOrder, and 0 means none is pending.
    const int with = t.AllianceOrder[p];
    c.chosen = with;
    c.alliance =
        with != 0 ? "An alliance with the " + Name(s, with) + " power" + ReputationText(s.store, with) + " is pending"
                  : "No alliances are pending";
    return c;
}

std::vector<PowerChoice> AllianceCandidates(const Session& s) {
    std::vector<PowerChoice> out = MetPowers(s);
    // Drops every met power whose AllianceTable entry with the current power is nonzero, whatever
    // that status is.
    std::erase_if(out, [&](const PowerChoice& c) { return T(s).AllianceTable(c.power, s.CurrentPower) != 0; });
    return out;
}

Outcome DoAllianceOrder(Session& s, int power) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // Only a candidate still listed by AllianceCandidates can be ordered.
    if (!PowerOk(s) || !Offered(AllianceCandidates(s), power)) return NotOffered();
    return Write(s.store.SetAllianceOrder(s.CurrentPower, power));
}

Outcome DoCancelAlliance(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!PowerOk(s)) return NotOffered();
    return Write(s.store.SetAllianceOrder(s.CurrentPower, 0));
}

// ---- world transfer

static bool OwnCurrentWorld(const Session& s) {
    const int w = s.CurrentWorld;
    return PowerOk(s) && w >= 1 && w <= T(s).WorldCount && T(s).WorldOwner[w] == s.CurrentPower;
}

WorldTransferPageContent BuildWorldTransferPage(const Session& s) {
    WorldTransferPageContent c;
    // If the current world is not the power's own, the page keeps valid false and its strings stay
    // empty.
    if (!OwnCurrentWorld(s)) return c;
    c.valid = true;
    const GameTables& t = T(s);
    const int w = s.CurrentWorld, order = t.WorldBuildOrder[w];
    c.caption = "Transfer Control of " + t.WorldName[w];
    // A transfer is stored in WorldBuildOrder as kWorldTransferBase plus the receiving power. For
    // example, base + 3 names power 3, and any value at or below the base counts as no transfer.
    c.order = order <= kWorldTransferBase
                  ? "No transfer orders are pending"
                  : "Control of this world will be transfered to the " + Name(s, order - kWorldTransferBase) + " Power";
    c.chosen = order > kWorldTransferBase ? order - kWorldTransferBase : 0;
    return c;
}

// Unlike AllianceCandidates, this requires an AllianceTable value of exactly 1, and it scans power
// numbers up to kMaxPower.
std::vector<PowerChoice> WorldTransferAllies(const Session& s) {
    std::vector<PowerChoice> out;
    if (!OwnCurrentWorld(s)) return out;
    const GameTables& t = T(s);
    const int w = s.CurrentWorld;
    for (int p = 1; p <= kMaxPower; ++p) {
        if (p == s.CurrentPower || t.AllianceTable(p, s.CurrentPower) != 1) continue;
        bool present = false;
        // A power counts as present through any of the six civilian groups it holds with a count
        // above 0, or through any army it owns on the world.
        for (int g = 1; g <= 6 && !present; ++g) present = t.CivilianPower(w, g) == p && t.CivilianCount(w, g) > 0;
        for (int a : s.index.ArmiesOn(w)) present = present || t.ArmyOwner[a] == p;
        if (present) out.push_back({p, t.PowerName[p] + " Power"});
    }
    return out;
}

Outcome DoWorldTransfer(Session& s, int power) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // Needs no separate ownership check, because WorldTransferAllies is empty unless the current
    // world is the power's own, so Offered fails.
    if (!Offered(WorldTransferAllies(s), power)) return NotOffered();
    return Write(s.store.SetWorldBuildOrder(s.CurrentWorld, kWorldTransferBase + power));
}

Outcome DoCancelWorldTransfer(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!OwnCurrentWorld(s)) return NotOffered();
    // A build order below kWorldTransferBase is not a transfer, so it is left alone and the call
    // succeeds without writing.
    if (T(s).WorldBuildOrder[s.CurrentWorld] < kWorldTransferBase) return Outcome::done();
    return Write(s.store.SetWorldBuildOrder(s.CurrentWorld, 0));
}

}  // namespace corvane
