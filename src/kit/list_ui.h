#pragma once
// The table model every list and report window uses, over the rows its page decides, and the
// list panel around it: an optional find box above a table. The rows keep their page's order;
// the find box narrows them as the player types.
#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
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
    ListModel& model() { return *model_; }
    QTableView* table() const { return table_; }
    QLineEdit* findBox() const { return find_; }
    int currentUnit() const;
    // The first row in view, so that a report can open where it was left.
    int firstVisibleRow() const;
    void scrollToRow(int row);

signals:
    void unitChosen(int unit);  // double click or Enter
    // Single click; Enter too where the window does not listen to unitChosen, so that a list
    // that acts on a click can be used from the keyboard.
    void unitSelected(int unit);

private:
    ListModel* model_;
    QTableView* table_;
    QLineEdit* find_ = nullptr;
};

}  // namespace corvane::kit
