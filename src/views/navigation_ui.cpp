#include "views/navigation_ui.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "views/navigation.h"

namespace corvane {

NavigationMenu::NavigationMenu(WindowContext& context, View view, QWidget* owner)
    : QObject(owner), c_(context), view_(view), owner_(owner), bar_(new QMenuBar(owner)) {
    bar_->setObjectName(QStringLiteral("mnuBar"));
    const bool home = view == View::Power;

    QMenu* file = menu("mnuFile", "&File");
    if (home) {
        QAction* submit = entry(file, "mnuSubmit", "Submit Orders", [this] {
            if (onSubmit) onSubmit();
        });
        submit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        entry(file, "mnuDownload", "Download Data Files", [this] { download(); });
        opens(file, "mnuPrintable", "Printable Data", "frmPrintData");
        entry(file, "mnuScenario", "Scenario Special Rules", [this] { ScenarioStatus(c_.session, c_.dialogs); });
        file->addSeparator();
    }
    // Leaving works even during a transfer: a download is installed only when complete.
    QAction* exit = file->addAction(QStringLiteral("Exit Game"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, [this] { c_.program.exitNow(0); });

    QMenu* find = menu("mnuFind", "F&ind");
    opens(find, "mnuFindJumpPath", "Calculate Jump Path", "frmComJumpPathMenu");
    opens(find, "mnuFindSystem", "System", "frmFindSystem");
    opens(find, "mnuFindWorld", "World", "frmFindWorld");
    opens(find, "mnuFindSquadron", "Squadron", "frmFindSquadron");
    opens(find, "mnuFindShip", "Ship", "frmFindShip");
    opens(find, "mnuFindArmy", "Army", "frmFindArmy");

    const bool squadron = view == View::Squadron;
    const bool villians = squadron || view == View::Visited;
    QMenu* vw = menu("mnuView", "&View");
    opens(vw, "mnuRating", "Current Player Rating", "frmComPlyrRating");
    vw->addSeparator();
    opens(vw, "mnuWinning", "Winning Powers", "frmTop5:0");
    opens(vw, "mnuLargest", "Largest Powers", "frmTop5:1");
    opens(vw, "mnuAdvanced", squadron ? "Most Advaced Powers" : "Most Advanced Powers", "frmTop5:2");
    opens(vw, "mnuIndustrialized", "Most Industrialized Powers", "frmTop5:3");
    opens(vw, "mnuPopulous", "Most Populous Powers", "frmTop5:4");
    opens(vw, "mnuRichest", "Richest Powers", "frmTop5:5");
    opens(vw, "mnuTrading", "Greatest Trading Income", "frmTop5:6");
    opens(vw, "mnuVillains", villians ? "Worst Villians" : "Worst Villains", "frmTop5:7");
    vw->addSeparator();
    opens(vw, "mnuOtherColors", "Other Power Colors", "frmSelectColorPower");

    QMenu* ret = menu("mnuReturn", "&Return");
    entry(ret, "mnuLastWorld", "To Last World", [this] { returnTo(View::World); });
    entry(ret, "mnuLastSquadron", "To Last Squadron", [this] { returnTo(View::Squadron); });
    entry(ret, "mnuLastShip", "To Last Ship", [this] { returnTo(View::Ship); });
    entry(ret, "mnuLastArmy", "To Last Army", [this] { returnTo(View::Army); });

    QMenu* rep = menu("mnuReports", "Re&ports");
    opens(rep, "mnuArmyReport", "Army Report", "frmComRepArm");
    opens(rep, "mnuFleetReport", "Fleet Report", "frmComRepNav");
    opens(rep, "mnuDiplomaticReport", "Diplomatic Report", "frmComRepDip");
    opens(rep, "mnuIndustrialReport", "Industrial Report", "frmComRepInd");
    opens(rep, "mnuDefenses", "Planetary Defenses", "frmComRepPla");
    opens(rep, "mnuTradeReport", "Trade Report", "frmComRepTrade");
    opens(rep, "mnuVisibleSystems", "Visible Systems", "frmComVisSys");
    opens(rep, "mnuVisibleWorlds", "Visible Worlds", "frmComVisPla");
    rep->addSeparator();
    opens(rep, "mnuColonyCalc", "Colony Calculator", "frmComColCalc");
    opens(rep, "mnuTurnEvents", "Turn Events", "frmEvents");

    QMenu* info = menu("mnuInformation", "I&nformation");
    opens(info, "mnuGlossary", "Glossary", "frmRules:0");
    QMenu* rules = info->addMenu(QStringLiteral("Rules"));
    rules->setObjectName(QStringLiteral("mnuRules"));
    // F1: the rules from their first section; the other sections are a menu entry away.
    opens(rules, "mnuRulesArmies", "Armies", "frmRules:1")->setShortcut(QKeySequence(Qt::Key_F1));
    opens(rules, "mnuRulesPowers", "Powers", "frmRules:2");
    opens(rules, "mnuRulesShips", "Ships", "frmRules:3");
    opens(rules, "mnuRulesTechnologies", "Technologies", "frmRules:4");
    QMenu* worlds = rules->addMenu(QStringLiteral("Worlds"));
    worlds->setObjectName(QStringLiteral("mnuRulesWorlds"));
    opens(worlds, "mnuRulesControl", "Control", "frmRules:5");
    opens(worlds, "mnuRulesIndustry", "Industry", "frmRules:6");
    opens(worlds, "mnuRulesMining", "Mining", "frmRules:7");
    opens(worlds, "mnuRulesPopulation", "Population", "frmRules:8");
    opens(worlds, "mnuRulesRandomEvents", "Random Events", "frmRules:9");
    opens(rules, "mnuRulesAppendixA", "Appendix A", "frmRules:12");
    opens(info, "mnuNotesHints", "Notes and Hints", "frmRules:10");
    opens(info, "mnuScenarios", "Scenarios", "frmRules:11");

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
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
        if (c_.idle()) run();
    });
    return a;
}

QAction* NavigationMenu::opens(QMenu* m, const char* name, const char* caption, const char* window) {
    QAction* a = entry(m, name, caption, [this, w = std::string(window)] { c_.windows.open(w); });
    a->setProperty("window", QString::fromLatin1(window));
    a->setEnabled(c_.windows.has(window));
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
    if (DownloadDataFiles(c_.session, c_.dialogs, c_.program, c_.transfers, c_.progress, pointer) ==
            DownloadOutcome::Reloaded &&
        onReloaded)
        onReloaded();
}

}  // namespace corvane
