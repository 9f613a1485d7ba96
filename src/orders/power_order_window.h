/*
 * Declares six Qt order dialogs that derive from OrderDialog, one for each kind of power-level
 * order. Each is built with a WindowContext and an optional parent, and redraws itself in
 * refresh(). Every window except ResearchWindow also overrides showEvent. TechTransferOrderWindow
 * and TreasuryTransferWindow also override finish(). The radio-button arrays are sized to the
 * option arrays of the page-content structs that the power_orders_page functions build.
 */
#pragma once
// The power-level order windows: frmOrdResearch, frmOrdPubWks, frmOrdTransTech, frmOrdTransTreas,
// frmOrdAlly and frmOrdTransWorld (for CurrentWorld). Each click writes at once.
#include <array>
#include <vector>

#include "orders/order_dialog_ui.h"

class QLabel;
class QRadioButton;

namespace corvane {

namespace kit {
class ListPanel;
}
struct PowerChoice;

class ResearchWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit ResearchWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    QLabel *modifier_, *research_, *cost_;
    // Thirteen buttons, one for each entry of ResearchPageContent::enabled: option 0 is no
    // research, 1-11 are the technologies, and 12 is kGeneralResearchOption.
    std::array<QRadioButton*, 13> options_{};
};

class PublicWorksWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit PublicWorksWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The population figure that BuildPublicWorksPage and DoBasicWorks take as an argument. It
    // stays 0 until something sets it.
    int population_ = 0;
    QLabel *expense_, *happy_, *victoryPoints_, *contentCost_, *veryHappyCost_;
    // Indexed as DoBasicWorks options: 0 spends nothing, 1 pays the content cost and 2 pays the
    // very-happy cost.
    std::array<QRadioButton*, 3> basic_{};
    // Index 0 raises public works spending by 10 and index 1 lowers it by 10, matching
    // DoTuneWorks.
    std::array<QRadioButton*, 2> tune_{};
};

class TechTransferOrderWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit TechTransferOrderWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh() override;
    void finish() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* orders_;
    kit::ListPanel* powers_;
    // Twelve slots to match TechTransferPageContent::enabled. Only indices 1-11 are technologies.
    std::array<QRadioButton*, 12> options_{};
};

class TreasuryTransferWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit TreasuryTransferWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh() override;
    void finish() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* orders_;
    kit::ListPanel* powers_;
};

class AllianceWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit AllianceWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* alliance_;
    kit::ListPanel* powers_;
};

class WorldTransferWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit WorldTransferWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* order_;
    // Lists only the allies that WorldTransferAllies finds on the current world.
    kit::ListPanel* allies_;
};

}  // namespace corvane
