/*
 * Produces the printable text. PrintableLines writes a heading, then for each requested section,
 * in order, lines formatted from the game tables. DoWritePrintable joins the lines with CR LF and
 * writes them through fileio::WriteAll, refusing while the session is busy. WorldLine,
 * PrintExperience and VisitReportText format single entries, and Section frames each list with its
 * title and blank lines.
 */
#include "reports/print_data_page.h"

#include <algorithm>

#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/file_io.h"
#include "views/power_page.h"

namespace corvane {

namespace {
std::string N(long long v) { return std::to_string(v); }
bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }

// "<description> '<name>,' [owned by ...]in the '<system>' system, <industry> industry, ..."
std::string WorldLine(const Game& g, int w, const std::string& ownerPart) {
    // The owner part is supplied by the caller: empty for own worlds, or "uncontrolled, " / "owned
    // by ..." for the rest.
    const GameTables& t = g.t;
    const int owner = t.WorldOwner[w];
    std::string line = WorldDescription(t, w) + " '" + t.WorldName[w] + ",' " + ownerPart + "in the '" +
                       t.SystemName[SystemOfWorld(g, w)] + "' system, " + N(t.WorldIndustry[w]) + " industry, ";
    // An uncontrolled world has no citizens, whatever its first group's empty power says.
    const bool citizens = owner != 0 && t.CivilianPower(w, 1) == owner;
    if (citizens) line += CountText(t.CivilianCount(w, 1)) + " citizens, ";
    long long others = 0;
    bool damaged = false;
    // When group 1 was printed as citizens the sum starts at group 2, so it is not counted twice;
    // otherwise group 1 joins the other civilians.
    for (int k = citizens ? 2 : 1; k <= 6; ++k) {
        others += t.CivilianCount(w, k);
        // A single negative group count replaces the whole total with "?".
        damaged |= t.CivilianCount(w, k) < 0;
    }
    return line + (damaged ? "?" : CountText(others)) + " other civilians";
}

// Even an empty list produces the title and two blank lines, so the section still appears in the
// file.
void Section(std::vector<std::string>& out, const std::string& title, const std::vector<std::string>& lines) {
    out.push_back(title);
    out.push_back(" ");
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back(" ");
}
}  // namespace

// The order here is the order of the sections in the file.
std::vector<PrintSection> PowerDataSections() { return {PrintSection::PowerData, PrintSection::OwnedWorlds}; }
std::vector<PrintSection> AllDataSections() {
    return {PrintSection::PowerData, PrintSection::OwnedWorlds,  PrintSection::Ships,
            PrintSection::Armies,    PrintSection::KnownSystems, PrintSection::OtherWorlds};
}

std::filesystem::path DefaultPrintFile(const Session& s) {
    const GameTables& t = s.store.tables();
    // Example: game id 12 at turn 5 gives "Corvane12T5.txt" in the data root.
    return s.DataRoot / ("Corvane" + N(t.GameId[0]) + "T" + N(t.TurnNumber) + ".txt");
}

// 0 to 9 is Recruit, 10 to 99 Regular, 100 to 199 Veteran, exactly 200 Ace; negative values also
// give "".
std::string PrintExperience(int e) {
    if (e < 0) return "";
    if (e <= 9) return "Recruit, ";
    if (e <= 99) return "Regular, ";
    if (e <= 199) return "Veteran, ";
    if (e == 200) return "Ace, ";
    return "";
}

std::string VisitReportText(int w, int h, int j) {
    std::string text;
    // One world has only a yes/no form and two worlds have a "both" form; any other world count,
    // including 0, uses the general sentence.
    if (w == 1) {
        text = h == 1 ? "reported that the one world in the system was habitable."
                      : "reported that the one world in the system was not habitable.";
    } else if (w == 2) {
        text = h == 0   ? "reported that neither of the 2 worlds in the system were habitable."
               : h == 1 ? "reported that 1 of the 2 worlds in the system was habitable."
                        : "reported that both of the 2 worlds in the system were habitable.";
    } else {
        text = h == 0   ? "reported that none of the " + N(w) + " worlds in the system were habitable."
               : h == 1 ? "reported that 1 of the " + N(w) + " worlds in the system was habitable."
                        : "reported that " + N(h) + " of the " + N(w) + " worlds in the system were habitable.";
    }
    // Any count below 2, zero included, yields the singular sentence.
    return text + (j < 2 ? " One jump point is known to exist." : " " + N(j) + " jump points are known to exist.");
}

std::vector<std::string> PrintableLines(const Session& s, const std::vector<PrintSection>& sections) {
    const GameStore& st = s.store;
    const Game g(st, s.index);
    const GameTables& t = g.t;
    const int me = s.CurrentPower;
    std::vector<std::string> out = {"Data available for the '" + PowerNameText(st, me) + "' power in game #" +
                                        N(s.GameNumber) + " as of turn #" + CountText(t.TurnNumber),
                                    " "};
    // With an invalid power, own worlds, ships, armies and visit ages are skipped, but other known
    // worlds and currently visible systems are still listed.
    const bool power = IsPower(me);
    for (PrintSection section : sections) {
        std::vector<std::string> lines;
        switch (section) {
            // Power data goes straight into the output with no section title, closed by a single
            // blank line.
            case PrintSection::PowerData:
                out.push_back(ReputationLine(PageReputation(st, me)).text);
                out.push_back(N(t.PowerVictoryPoints[me]) + " Current Victory Points");
                out.push_back(CountText(t.PowerTreasury[me]) + " Current Treasury Points");
                out.push_back(N(PowerTechTotal(st, me)) + " Total Tech Levels");
                out.push_back(" ");
                continue;
            case PrintSection::OwnedWorlds:
                if (power)
                    for (int w : g.index.WorldsOf(me)) lines.push_back(WorldLine(g, w, ""));
                Section(out, "Owned World List:", lines);
                continue;
            case PrintSection::OtherWorlds:
                // Both loops stop at the smaller of the stored count and the table maximum;
                // unknown worlds and the power's own worlds are skipped.
                for (int w = 1; w <= std::min(t.WorldCount, kMaxWorld); ++w) {
                    const int owner = t.WorldOwner[w];
                    if (!t.WorldKnown[w] || owner == me) continue;
                    lines.push_back(WorldLine(
                        g, w,
                        owner == 0 ? "uncontrolled, " : "owned by the '" + PowerNameText(st, owner) + "' power, "));
                }
                Section(out, "Other Visible Worlds:", lines);
                continue;
            case PrintSection::Ships:
                if (power)
                    for (int sh : g.index.ShipsOf(me))
                        lines.push_back(ShipTypeName(t.ShipType[sh]) + " '" + t.ShipName[sh] + ",' " +
                                        PrintExperience(t.ShipExperience[sh]) + "Force Field: " +
                                        N(t.ShipForceField[sh]) + ", Dam Contr: " + N(t.ShipDamageControl[sh]) +
                                        ", ECM: " + N(t.ShipECM[sh]) + ", ECCM: " + N(t.ShipECCM[sh]) +
                                        ", Scanners: " + N(t.ShipScanner[sh]) + ", " + ShipLocationInSystemText(g, sh));
                Section(out, "Ship List:", lines);
                continue;
            case PrintSection::Armies:
                if (power)
                    for (int a : g.index.ArmiesOf(me))
                        lines.push_back(
                            "'" + t.ArmyName[a] + "' army, " + PrintExperience(t.ArmyExperience[a]) +
                            "Force Field: " + N(t.ArmyForceField[a]) + ", Xeno-Tech: " + N(t.ArmyXenoTech[a]) +
                            ", Surface Warfare: " + N(t.ArmySurfaceWarfare[a]) + ", " + ArmyLocationText(g, a));
                Section(out, "Army List:", lines);
                continue;
            case PrintSection::KnownSystems:
                for (int n = 1; n <= std::min(t.SystemCount, kMaxSystem); ++n) {
                    const int age = power ? st.GetVisitAge(me, n) : 0;
                    std::string when;
                    if (t.SystemKnown[n]) when = "currently visible, ";
                    else if (age > 0)
                        when = age == 200 ? "visited last turn, " : "last visited " + N(201 - age) + " turns ago, ";
                    else continue;
                    int jumps = 0;
                    // Each of the six jump slots counts when its value is 0 or more.
                    for (int k = 1; k <= 6; ++k) jumps += t.SystemJumps(n, k) >= 0;
                    lines.push_back("'" + t.SystemName[n] + "' system, " + when +
                                    VisitReportText(st.GetVisitWorlds(me, n), st.GetVisitHabitable(me, n), jumps));
                }
                Section(out, "Known Systems:", lines);
                continue;
        }
    }
    return out;
}

Outcome DoWritePrintable(Session& s, const std::filesystem::path& file, const std::vector<PrintSection>& sections) {
    // The busy check comes before any text is built, so a refused write does no work.
    if (!s.busy.mayWrite()) return Outcome::busy();
    std::string text;
    // Every line, the last included, ends with CR LF.
    for (const std::string& line : PrintableLines(s, sections)) text += line + "\r\n";
    const fileio::Bytes bytes(text.begin(), text.end());
    // An empty path gets the same refusal as a failed write.
    if (file.empty() || !fileio::WriteAll(file, bytes))
        return Outcome::refused(kPrintFailedTitle, "The file '" + file.string() +
                                                       "' could not be written.  Check that its folder exists and "
                                                       "that the file is not read-only, or choose another file.");
    return Outcome::done();
}

}  // namespace corvane
