#pragma once
// The table model every list and report window uses, over the rows its page decides, and the
// list panel around it: an optional find box above a table. The rows keep their page's order;
// the find box narrows them as the player types.
#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "seams/list_content.h"

class QLineEdit;
class QTableView;

namespace corvane::kit {

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // New rows; the filter text stays.
    void setContent(ListContent content);
    void setFilter(const std::string& text);
    // The unit of a shown row (0 outside).
    int unitAt(int row) const;
    const ListContent& content() const { return content_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refilter();

    ListContent content_;
    mutable QHash<QString, QIcon> icons_;  // the row pictures, drawn once
    std::string filter_;
    std::vector<int> shown_;  // indices into content_.rows
};

class ListPanel : public QWidget {
    Q_OBJECT
public:
    // `listName` is the table's object name; the find box, when there is one, is "txtFind".
    ListPanel(QWidget* parent, const char* listName, bool findBox);

    void setContent(ListContent content);
    // The list's accessible name, what a screen reader says on reaching it: a fixed text, the
    // text of the caption label above or beside it (the label's Alt+letter reaches the list),
    // the window's title for a list that is the window's one content, or the heading of its
    // column where that is the only caption it has. Each is read again whenever the list is
    // shown or filled, and a title whenever it changes.
    void setName(const QString& name);
    void nameAfter(QLabel* caption);
    void nameAfterWindowTitle();
    void nameAfterHeading();
    ListModel& model() { return *model_; }
    QTableView* table() const { return table_; }
    QLineEdit* findBox() const { return find_; }
    int currentUnit() const;
    // The first row in view, so that a report can open where it was left.
    int firstVisibleRow() const;
    void scrollToRow(int row);
    // No column wider than `width` pixels (0: as wide as its contents), kept across refills; a
    // cell cut short shows its whole text as its tool tip.
    void capColumns(int width);

signals:
    void unitChosen(int unit);  // double click or Enter
    // Single click; Enter too where the window does not listen to unitChosen, so that a list
    // that acts on a click can be used from the keyboard.
    void unitSelected(int unit);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void updateName();

    ListModel* model_;
    QTableView* table_;
    QLineEdit* find_ = nullptr;
    enum class Naming { Fixed, Caption, Title, Heading };
    Naming naming_ = Naming::Fixed;
    QPointer<QLabel> caption_;  // a sibling: it may go first
    QWidget* watchedWindow_ = nullptr;
    int columnCap_ = 0;
};

}  // namespace corvane::kit
