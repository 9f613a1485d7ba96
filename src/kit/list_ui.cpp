/*
 * ListModel shows a subset of a ListContent: shown_ holds the indices of the rows that match the
 * filter, recomputed inside a model reset on each content or filter change, and every row lookup
 * goes through it. ListPanel stacks an optional find box over a ChoosingTable, feeds the box's
 * text to the filter, and turns clicks, double clicks and Enter into unitSelected and unitChosen
 * carrying the row's unit. It also sizes rows for pictures, keeps a column width cap across
 * refills and keeps the table's accessible name current from one of four sources.
 */
#include "kit/list_ui.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "kit/game_text_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"

namespace corvane::kit {

void ListModel::setContent(ListContent content) {
    beginResetModel();
    content_ = std::move(content);
    // The kept filter is applied to the new rows, so a refill keeps what the player typed
    // narrowing the list.
    shown_ = MatchingRows(content_, filter_);
    endResetModel();
}

void ListModel::setFilter(const std::string& text) {
    // The same text again does nothing, so no reset happens and the selection and scroll position
    // survive.
    if (text == filter_) return;
    beginResetModel();
    filter_ = text;
    shown_ = MatchingRows(content_, filter_);
    endResetModel();
}

int ListModel::unitAt(int row) const {
    // A row here counts shown rows, not content rows; anything outside gives 0, which every caller
    // takes as no unit.
    if (row < 0 || row >= static_cast<int>(shown_.size())) return 0;
    return content_.rows[static_cast<size_t>(shown_[static_cast<size_t>(row)])].unit;
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(content_.headers.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(shown_.size())) return {};
    const ListRow& row = content_.rows[static_cast<size_t>(shown_[static_cast<size_t>(index.row())])];
    // Screen readers get the same text that is shown. A row with fewer cells than there are
    // headers shows empty cells past its end.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const size_t c = static_cast<size_t>(index.column());
        return c < row.cells.size() ? GameText(row.cells[c]) : QString();
    }
    if (role == Qt::ForegroundRole && row.coloured) return ToColor(row.colour);
    // Only one column carries pictures. Pictures are indexed by the row's place in content_.rows,
    // not its shown position, so filtering keeps each row with its own picture.
    if (role == Qt::DecorationRole && index.column() == content_.pictureColumn) {
        const size_t r = static_cast<size_t>(shown_[static_cast<size_t>(index.row())]);
        if (r >= content_.pictures.size() || content_.pictures[r].empty()) return {};
        const QString name = QString::fromStdString(content_.pictures[r]);
        auto it = icons_.find(name);
        // The first use of a name draws its icon; later rows with the same name reuse it. The
        // cache is mutable because data() is const.
        if (it == icons_.end()) it = icons_.insert(name, QIcon(Picture(content_.pictures[r])));
        return *it;
    }
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const size_t c = static_cast<size_t>(section);
    return c < content_.headers.size() ? GameText(content_.headers[c]) : QVariant();
}

namespace {
// Enter on a row chooses it, as a double click does.
class ChoosingTable : public QTableView {
public:
    using QTableView::QTableView;
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            return;
        }
        QTableView::keyPressEvent(e);
    }
    // A cell too narrow for its text shows the whole text as its tool tip.
    bool viewportEvent(QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return QTableView::viewportEvent(e);
        auto* help = static_cast<QHelpEvent*>(e);
        const QModelIndex i = indexAt(help->pos());
        const QString text = i.data().toString();
        // Room for the text: the cell width less the focus frame margin on both sides, less the
        // icon width when the cell has a picture.
        const int room = visualRect(i).width() - 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) -
                         (i.data(Qt::DecorationRole).isNull() ? 0 : iconSize().width());
        if (i.isValid() && fontMetrics().horizontalAdvance(text) > room)
            QToolTip::showText(help->globalPos(), text, this);
        else QToolTip::hideText();
        // The event is consumed in every case, so the view's own tool tip never appears; a cell
        // whose text fits hides any tool tip still open.
        return true;
    }
};

// Keys the find box handles before the box itself (and the dialog around it) sees them.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(int)> onKey) : QObject(parent), onKey_(std::move(onKey)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // True swallows the key before the find box and its dialog see it; only the keys onKey_
        // claims are swallowed.
        return e->type() == QEvent::KeyPress && onKey_(static_cast<QKeyEvent*>(e)->key());
    }

private:
    std::function<bool(int)> onKey_;
};
}  // namespace

ListPanel::ListPanel(QWidget* parent, const char* listName, bool findBox) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new ListModel(this);
    if (findBox) find_ = new QLineEdit(this);  // made first, so that Tab runs from the box to the list
    auto* table = new ChoosingTable(this);
    table_ = table;
    table_->setObjectName(QString::fromLatin1(listName));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideMiddle);  // a cut cell keeps its start and its figure
    table_->setTabKeyNavigation(false);  // rows are chosen whole: Tab goes on to the next control
    table_->verticalHeader()->setVisible(false);
    // Rows a little taller than the text; setContent sets this again once it knows whether there
    // are pictures.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Header clicks do nothing, so the rows are never re-sorted away from their page's order.
    table_->horizontalHeader()->setSectionsClickable(false);
    if (findBox) {
        auto* row = new QHBoxLayout;
        find_->setObjectName(QStringLiteral("txtFind"));
        find_->setPlaceholderText(QStringLiteral("Type to narrow the list"));
        find_->setClearButtonEnabled(true);
        row->addWidget(FieldLabel(this, "lblFind", QStringLiteral("&Find:"), find_));
        row->addWidget(find_, 1);
        layout->addLayout(row);
        // Every keystroke refilters, after converting the typed text to the core's single-byte
        // form.
        connect(find_, &QLineEdit::textChanged, this, [this](const QString& t) { model_->setFilter(ToGameText(t)); });
        // Focusing the panel focuses the find box when there is one, else the table.
        setFocusProxy(find_);
    } else {
        setFocusProxy(table_);
    }
    layout->addWidget(table_, 1);
    // Shared by Enter in the table and in the find box. With no current unit it does nothing;
    // otherwise it emits unitChosen when anything listens to it, else unitSelected, so a list that
    // acts on clicks still works from the keyboard.
    const auto enter = [this] {
        const int u = currentUnit();
        if (u == 0) return;
        if (isSignalConnected(QMetaMethod::fromSignal(&ListPanel::unitChosen))) emit unitChosen(u);
        else emit unitSelected(u);
    };
    table->onEnter = enter;
    if (find_) {
        // Enter in the find box takes the current row, or the first that matches, instead of
        // pressing the dialog's default button; Down moves into the list.
        find_->installEventFilter(new KeyFilter(find_, [this, enter](int key) {
            // True only when rows exist but none is current; Enter and Down then make row 0
            // current first.
            const bool none = !table_->currentIndex().isValid() && model_->rowCount() > 0;
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (none) table_->setCurrentIndex(model_->index(0, 0));
                enter();
                // Swallowed, so the dialog's default button is not pressed as well.
                return true;
            }
            if (key == Qt::Key_Down) {
                if (none) table_->setCurrentIndex(model_->index(0, 0));
                table_->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Every other key goes on to the box as typing.
            return false;
        }));
    }
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // A row whose unit is 0 emits nothing.
        if (const int u = model_->unitAt(i.row())) emit unitChosen(u);
    });
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (const int u = model_->unitAt(i.row())) emit unitSelected(u);
    });
}

void ListPanel::setContent(ListContent content) {
    // Taken before the refill so that the view can return to the same row after it.
    const int first = firstVisibleRow();
    // Rows with pictures are a little taller, so that the pictures are seen and the text stays
    // as readable as in the other lists.
    const int text = table_->fontMetrics().height();
    // Example: a 16-pixel font gives pictures 24 high and 36 wide, and rows max(22, 28) = 28 high;
    // with no pictures the icon size is zero and rows are 22.
    const int picture = content.pictures.empty() ? 0 : text + 8;
    table_->setIconSize(QSize(picture * 3 / 2, picture));
    table_->verticalHeader()->setDefaultSectionSize(std::max(text + 6, picture + 4));
    model_->setContent(std::move(content));
    table_->resizeColumnsToContents();
    // Resizing to contents undoes any cap, so the kept cap is laid on again after it.
    capColumns(columnCap_);
    scrollToRow(first);
    updateName();
}

void ListPanel::capColumns(int width) {
    const bool wasCapped = columnCap_ > 0;
    // Negative widths count as 0, which means no cap.
    columnCap_ = std::max(width, 0);
    if (columnCap_ == 0) {
        // Lifting a cap restores the contents widths; if there was no cap before, nothing changes.
        if (wasCapped) table_->resizeColumnsToContents();
        return;
    }
    QHeaderView* h = table_->horizontalHeader();
    for (int i = 0; i < h->count(); ++i)
        if (h->sectionSize(i) > width) h->resizeSection(i, width);
}

void ListPanel::setName(const QString& name) {
    // A fixed name stops updateName from changing it; caption_ is cleared so that an earlier label
    // is no longer followed.
    naming_ = Naming::Fixed;
    caption_ = nullptr;
    table_->setAccessibleName(name);
}

void ListPanel::nameAfter(QLabel* caption) {
    naming_ = Naming::Caption;
    caption_ = caption;
    // The label's Alt+letter then moves focus into the table.
    caption->setBuddy(table_);
    updateName();
}

void ListPanel::nameAfterWindowTitle() {
    naming_ = Naming::Title;
    updateName();
}

void ListPanel::nameAfterHeading() {
    naming_ = Naming::Heading;
    updateName();
}

void ListPanel::showEvent(QShowEvent* e) {
    // The panel may be made before it is put into its window: the window is known by now.
    if (naming_ == Naming::Title && watchedWindow_ != window()) {
        // Only title naming watches a window, and the filter moves off a window the panel has left
        // since it was last shown.
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    updateName();
    QWidget::showEvent(e);
}

bool ListPanel::eventFilter(QObject* watched, QEvent* e) {
    // Title changes rename the list; the event itself is passed on unchanged.
    if (watched == watchedWindow_ && e->type() == QEvent::WindowTitleChange) updateName();
    return QWidget::eventFilter(watched, e);
}

void ListPanel::updateName() {
    QString name;
    switch (naming_) {
        // The name given by setName stays as it is.
        case Naming::Fixed: return;
        case Naming::Caption:
            // The caption label may already be deleted; the old name then stays.
            if (!caption_) return;
            name = caption_->text();
            break;
        case Naming::Title: name = window()->windowTitle(); break;
        case Naming::Heading: {
            const auto& headers = model_->content().headers;
            // Only the first column's heading is used; an empty header list gives an empty name.
            if (!headers.empty()) name = GameText(headers.front());
            break;
        }
    }
    // Example: "&Ships in orbit:" becomes "Ships in orbit": mnemonic marks dropped, white space
    // collapsed, one trailing colon cut.
    name.remove(QLatin1Char('&'));
    name = name.simplified();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    // Set only when it differs, so repeated shows and refills leave an unchanged name alone.
    if (table_->accessibleName() != name) table_->setAccessibleName(name);
}

int ListPanel::currentUnit() const {
    const QModelIndex i = table_->currentIndex();
    return i.isValid() ? model_->unitAt(i.row()) : 0;
}

int ListPanel::firstVisibleRow() const {
    const int r = table_->rowAt(0);
    // rowAt gives -1 when no row is in view; that counts as row 0.
    return r < 0 ? 0 : r;
}

void ListPanel::scrollToRow(int row) {
    // Row 0 needs no scrolling, and a row past the end of the new content is ignored.
    if (row <= 0 || row >= model_->rowCount()) return;
    table_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

}  // namespace corvane::kit
