/*
 * Dialog for writing printable data. The player edits or browses a destination path, then presses
 * one of six buttons; SectionsOf turns the button into a section list for DoWritePrintable. The
 * outcome is shown through the context, and only success closes the dialog. Browse calls whatever
 * function chooseFile holds, which defaults to a save-file dialog.
 */
#include "reports/print_data_window.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"
#include "reports/print_data_page.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLbl01{
    "lbl01",
    "Use this menu to send data to a text file.  Once the data has been loaded in the text file, "
    "you may print it using your favorite print method.  The text file to be loaded can be "
    "changed in the field below, but caution must be used if the default setting is changed.",
    nullptr};
constexpr ControlSpec kCmdBrowse{"cmdBrowse", "Browse...", "Click here to choose the file to write"};
// The writing buttons, in the order of kSections.
constexpr ControlSpec kButtons[] = {
    {"cmdPowerData", "Power Data (including world data)", nullptr},
    {"cmdShipData", "Ship Data", nullptr},
    {"cmdArmyData", "Army Data", nullptr},
    {"cmdSystems", "Known Systems", nullptr},
    {"cmdOtherWorld", "Other Visible Worlds", nullptr},
    {"cmdAllData", "All Available Data", nullptr},
};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", nullptr};

// The index follows kButtons; index 5, or any other value, writes all data.
std::vector<PrintSection> SectionsOf(int button) {
    switch (button) {
        case 0: return PowerDataSections();
        case 1: return {PrintSection::Ships};
        case 2: return {PrintSection::Armies};
        case 3: return {PrintSection::KnownSystems};
        case 4: return {PrintSection::OtherWorlds};
        default: return AllDataSections();
    }
}

}  // namespace

PrintDataWindow::PrintDataWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmPrintData"));
    setWindowTitle(QStringLiteral("Send Printable Data to File"));
    // Browse calls through chooseFile, so the file chooser can be any function with this
    // signature.
    chooseFile = [](QWidget* p, const QString& current) {
        return QFileDialog::getSaveFileName(p, QStringLiteral("Destination Text File"), current,
                                            QStringLiteral("Text files (*.txt);;All files (*)"));
    };
    auto* root = new QVBoxLayout(this);
    QLabel* intro = Label(this, kLbl01);
    intro->setWordWrap(true);
    root->addWidget(intro);
    auto* buttons = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = Button(this, kButtons[i]);
        // Two buttons per row: i / 2 picks the row and i % 2 the column, giving three rows.
        buttons->addWidget(b, i / 2, i % 2);
        connect(b, &QPushButton::clicked, this, [this, i] { write(i); });
    }
    root->addLayout(buttons);
    auto* dest = new QHBoxLayout;
    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("txtDestFile"));
    file_->setMinimumWidth(360);
    dest->addWidget(FieldLabel(this, "lbl02", QStringLiteral("&Destination Text File:"), file_));
    dest->addWidget(file_, 1);
    QPushButton* browse = Button(this, kCmdBrowse);
    dest->addWidget(browse);
    root->addLayout(dest);
    connect(browse, &QPushButton::clicked, this, [this] {
        // Browsing is ignored while the context is busy.
        if (!c_.idle()) return;
        const QString chosen = chooseFile(this, file_->text());
        // A cancelled chooser returns an empty string, which leaves the typed path as it was.
        if (!chosen.isEmpty()) file_->setText(chosen);
    });
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    QPushButton* exit = Button(this, kCmdExit);
    exitRow->addWidget(exit);
    root->addLayout(exitRow);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
}

// decodeName turns the local 8-bit path into display text; write uses encodeName to convert it
// back.
void PrintDataWindow::refresh() { file_->setText(QFile::decodeName(DefaultPrintFile(c_.session).string().c_str())); }

void PrintDataWindow::write(int button) {
    if (!c_.idle()) return;
    const Outcome o = DoWritePrintable(c_.session, QFile::encodeName(file_->text()).toStdString(), SectionsOf(button));
    c_.show(o);
    // On failure the dialog stays open with the path intact, so the player can correct it and try
    // again.
    if (o.ok()) accept();
}

// Each opening starts from the default; a later activation (after the save dialog or a message)
// keeps what the player chose.
void PrintDataWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
