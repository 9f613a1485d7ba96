/*
 * Marks a chosen unit in a list panel by finding the model row holding that unit and making it the
 * only selected and current row, with no selection signals sent.
 */
#include "kit/chosen_row_ui.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

#include "kit/list_ui.h"

namespace corvane::kit {

void ShowChosen(ListPanel& list, int unit) {
    QTableView* table = list.table();
    QItemSelectionModel* selection = table->selectionModel();
    // Blocks signals until return, covering both the clear and the new current row.
    const QSignalBlocker quiet(selection);
    selection->clear();  // the selection and the current row
    if (unit == 0) return;
    // A linear scan where the first matching row wins; a unit missing from the model leaves
    // nothing selected.
    for (int row = 0; row < list.model().rowCount(); ++row)
        if (list.model().unitAt(row) == unit) {
            selection->setCurrentIndex(list.model().index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
}

}  // namespace corvane::kit
