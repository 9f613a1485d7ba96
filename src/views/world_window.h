/*
 * Declares the world view window and the technology transfer dialog that opens over it, both built
 * on a shared WindowContext. WorldWindow keeps references to the context and its Session,
 * remembers the world and system it shows, and exposes its navigation menu. Its labels, unit
 * strips and buttons are filled by display and refresh. TechTransferWindow shows its technology
 * options as radio buttons in one button group, and choose takes a technology number.
 */
#pragma once
// The world view: everything the power may know of CurrentWorld; and the technology transfer
// window that opens over it.
#include <QDialog>
#include <QMainWindow>
#include <array>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

class ClickLabel;
class UnitStrip;
struct Go;

// Object name of the technology transfer window, usable wherever a const char* window name is
// expected.
inline constexpr char kTechTransferWindow[] = "frmWorldTech";

class WorldWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WorldWindow(WindowContext& context, QWidget* parent = nullptr);

    // Names a still unnamed world first, then fills the view.
    void display();
    void refresh();
    // Dereferences menu_ without a check, and menu_ starts as nullptr, so call this only after the
    // menu has been created.
    NavigationMenu& navigation() { return *menu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void step(bool forward);
    void rename();
    void buildOrders();
    void openOver(const char* window);
    void go(const Go& g);

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    // Both start at 0 until a world is shown.
    int world_ = 0, system_ = 0;

    QLabel *picture_, *caption_, *systemLine_, *description_, *flag_, *controlledBy_, *ownPoints_, *totalPoints_,
        *alliedPoints_, *enemyPoints_;
    QLabel *radiation_, *population_, *populationRoom_, *industry_, *production_, *stockpile_, *mining_, *defenses_,
        *buildStatus_, *buildProgress_, *lifeSupport_, *homeworldCaption_, *homeworldOf_, *tradeFlag_, *trade_,
        *terraforming_;
    ClickLabel *xeno_, *armyTotal_, *shipTotal_;
    // Value-initialized, so every slot stays null until a label is assigned.
    std::array<QLabel*, 11> tech_{};
    std::array<QLabel*, 6> popFlags_{}, popLines_{};
    UnitStrip *armies_, *ships_;
    QPushButton *buildOrders_, *changeName_, *miningReport_, *transferControl_, *colonialReport_, *transferTech_;
    QPushButton *previous_, *next_, *system_b_, *power_;
};

// "Technology transfer to ...": the technology ordered to be activated on CurrentWorld.
class TechTransferWindow : public QDialog {
    Q_OBJECT
public:
    explicit TechTransferWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

private:
    void choose(int tech);

    WindowContext& c_;
    int world_ = 0;
    bool refreshing_ = false;
    QLabel* order_;
    QButtonGroup* group_;
    // Twelve option slots, each null until a button is created.
    std::array<QRadioButton*, 12> choices_{};
};

}  // namespace corvane
