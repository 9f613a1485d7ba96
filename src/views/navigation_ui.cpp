#include "views/navigation_ui.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "views/navigation.h"

namespace corvane {

bool ViewSwitcher::go(View v, int unit, QWidget* from) {
    auto it = views_.find(v);
    if (it == views_.end()) return false;
    switch (v) {
        case View::System: if (unit) s_.CurrentSystem = unit; break;
        case View::World: if (unit) s_.CurrentWorld = unit; break;
        case View::Ship: if (unit) s_.CurrentShip = unit; break;
        case View::Army: if (unit) s_.CurrentArmy = unit; break;
        case View::Squadron: if (unit) s_.CurrentSquadron = unit; break;
        default: break;
    }
    if (from) from->hide();
    it->second();
    return true;
}

void ViewSwitcher::back() {
    auto it = views_.find(s_.ReturnView);
    if (it == views_.end()) it = views_.find(View::Power);
    if (it != views_.end()) it->second();
}

NavigationMenu::NavigationMenu(NavigationContext context, View view, QWidget* owner)
    : QObject(owner), c_(context), view_(view), owner_(owner), bar_(new QMenuBar(owner)) {
    bar_->setObjectName(QStringLiteral("mnuBar"));
    const bool home = view == View::Power;

    QMenu* file = menu("mnuFile", "&File");
    if (home) {
        QAction* dl = entry(file, "mnuDownload", "Download Data Files", [this] { download(); });
        dl->setEnabled(c_.transfers != nullptr);
        entry(file, "mnuPrintable", "Printable Data");
        entry(file, "mnuScenario", "Scenario Special Rules", [this] { ScenarioStatus(c_.session, c_.dialogs); });
        file->addSeparator();
    }
    entry(file, "mnuExit", "Exit Game", [this] { c_.program.exitNow(0); });

    QMenu* find = menu("mnuFind", "F&ind");
    entry(find, "mnuFindJumpPath", "Calculate Jump Path");
    entry(find, "mnuFindSystem", "System");
    entry(find, "mnuFindWorld", "World");
    entry(find, "mnuFindSquadron", "Squadron");
    entry(find, "mnuFindShip", "Ship");
    entry(find, "mnuFindArmy", "Army");

    const bool squadron = view == View::Squadron;
    const bool villians = squadron || view == View::Visited;
    QMenu* vw = menu("mnuView", "&View");
    entry(vw, "mnuRating", "Current Player Rating");
    vw->addSeparator();
    entry(vw, "mnuWinning", "Winning Powers");
    entry(vw, "mnuLargest", "Largest Powers");
    entry(vw, "mnuAdvanced", squadron ? "Most Advaced Powers" : "Most Advanced Powers");
    entry(vw, "mnuIndustrialized", "Most Industrialized Powers");
    entry(vw, "mnuPopulous", "Most Populous Powers");
    entry(vw, "mnuRichest", "Richest Powers");
    entry(vw, "mnuTrading", "Greatest Trading Income");
    entry(vw, "mnuVillains", villians ? "Worst Villians" : "Worst Villains");
    vw->addSeparator();
    entry(vw, "mnuOtherColors", "Other Power Colors");

    QMenu* ret = menu("mnuReturn", "&Return");
    entry(ret, "mnuLastWorld", "To Last World", [this] { returnTo(View::World); });
    entry(ret, "mnuLastSquadron", "To Last Squadron", [this] { returnTo(View::Squadron); });
    entry(ret, "mnuLastShip", "To Last Ship", [this] { returnTo(View::Ship); });
    entry(ret, "mnuLastArmy", "To Last Army", [this] { returnTo(View::Army); });

    QMenu* rep = menu("mnuReports", "Re&ports");
    entry(rep, "mnuArmyReport", "Army Report");
    entry(rep, "mnuFleetReport", "Fleet Report");
    entry(rep, "mnuDiplomaticReport", "Diplomatic Report");
    entry(rep, "mnuIndustrialReport", "Industrial Report");
    entry(rep, "mnuDefenses", "Planetary Defenses");
    entry(rep, "mnuTradeReport", "Trade Report");
    entry(rep, "mnuVisibleSystems", "Visible Systems");
    entry(rep, "mnuVisibleWorlds", "Visible Worlds");
    rep->addSeparator();
    entry(rep, "mnuColonyCalc", "Colony Calculator");
    entry(rep, "mnuTurnEvents", "Turn Events");

    QMenu* info = menu("mnuInformation", "I&nformation");
    entry(info, "mnuGlossary", "Glossary");
    QMenu* rules = info->addMenu(QStringLiteral("Rules"));
    rules->setObjectName(QStringLiteral("mnuRules"));
    entry(rules, "mnuRulesArmies", "Armies");
    entry(rules, "mnuRulesPowers", "Powers");
    entry(rules, "mnuRulesShips", "Ships");
    entry(rules, "mnuRulesTechnologies", "Technologies");
    QMenu* worlds = rules->addMenu(QStringLiteral("Worlds"));
    worlds->setObjectName(QStringLiteral("mnuRulesWorlds"));
    entry(worlds, "mnuRulesControl", "Control");
    entry(worlds, "mnuRulesIndustry", "Industry");
    entry(worlds, "mnuRulesMining", "Mining");
    entry(worlds, "mnuRulesPopulation", "Population");
    entry(worlds, "mnuRulesRandomEvents", "Random Events");
    entry(rules, "mnuRulesAppendixA", "Appendix A");
    entry(info, "mnuNotesHints", "Notes and Hints");
    entry(info, "mnuScenarios", "Scenarios");

    QMenu* about = menu("mnuAbout", "&About");
    entry(about, "mnuAboutPlayer", "About Player Interface",
          [this] { c_.dialogs.inform(kVersionTitle, AboutText(c_.session)); });
}

QMenu* NavigationMenu::menu(const char* name, const char* caption) {
    QMenu* m = bar_->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* NavigationMenu::entry(QMenu* m, const char* name, const char* caption, std::function<void()> run) {
    QAction* a = m->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (run) connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    else a->setEnabled(false);  // its window is not part of the program yet
    return a;
}

QAction* NavigationMenu::action(const char* objectName) const {
    return bar_->findChild<QAction*>(QString::fromLatin1(objectName));
}

void NavigationMenu::returnTo(View v) {
    if (auto refusal = ReturnRefusal(c_.session, v)) {
        c_.dialogs.inform(refusal->title, refusal->text);
        return;
    }
    c_.views.go(v, 0, owner_);
}

void NavigationMenu::download() {
    if (!c_.transfers) return;
    NullProgress noProgress;
    Progress& progress = c_.progress ? *c_.progress : noProgress;
    int pointers = 0;
    const auto pointer = [&pointers](bool on) {
        if (on) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ++pointers;
        } else if (pointers > 0) {
            QApplication::restoreOverrideCursor();
            --pointers;
        }
    };
    struct Restore {  // the normal pointer comes back even when the run ends inside
        int& n;
        ~Restore() {
            for (; n > 0; --n) QApplication::restoreOverrideCursor();
        }
    } restore{pointers};
    if (DownloadDataFiles(c_.session, c_.dialogs, c_.program, *c_.transfers, progress, pointer) ==
            DownloadOutcome::Reloaded &&
        onReloaded)
        onReloaded();
}

}  // namespace corvane
