/*
 * Shared pieces of the browse views. ClickLabel is a label that emits clicked from the mouse, the
 * keyboard and accessibility tools. UnitStrip is a grid of such labels showing unit pictures, plus
 * one marker picture. Free helpers apply a ButtonState to a button and carry out Go, Step and
 * Naming results through the context's dialogs, views and session. The accessibility factory is
 * installed by the first ClickLabel constructed and serves every ClickLabel after it.
 */
#include "views/browse_ui.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

#include "kit/game_text_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

namespace {

class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* l) : QAccessibleWidget(l) {}

    QAccessible::Role role() const override {
        // A label with no text shows only a picture, so screen readers are told it is a graphic.
        return label()->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        // The name falls back from the accessible name to the visible text, then to the
        // description set at construction.
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
        if (!label()->text().isEmpty()) return label()->text();
        return label()->accessibleDescription();
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    // The press action emits the same clicked signal as a mouse click, so assistive tools reach
    // the same handlers.
    void doAction(const QString& name) override {
        if (name == pressAction()) emit label()->clicked();
        else QAccessibleWidget::doAction(name);
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* ClickLabelFactory(const QString& className, QObject* object) {
    // Only objects whose meta class name is exactly ClickLabel get this interface. Returning
    // nullptr lets Qt use its other factories.
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new AccessibleClickLabel(static_cast<ClickLabel*>(object));
    return nullptr;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QString& what, const char* toolTip)
    : QLabel(parent) {
    // A function-local static is initialised only once, so the factory is installed once however
    // many labels are made.
    static const bool installed = [] {
        QAccessible::installFactory(ClickLabelFactory);
        return true;
    }();
    (void)installed;
    setObjectName(name);
    setAccessibleDescription(what);
    // Plain text keeps game strings from being read as rich text markup.
    setTextFormat(Qt::PlainText);
    if (toolTip) setToolTip(QString::fromLatin1(toolTip));
    kit::KeyboardClickable(this, [this] { emit clicked(); });
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The click counts only when the left button is released inside the label, so dragging out of
    // it cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

// Makes count labels named prefix plus first + i, for example prefix "img" with first 1 and count
// 3 gives img1 to img3. units_ holds each slot's unit number, with 0 for an empty slot.
UnitStrip::UnitStrip(QWidget* parent, const char* prefix, int first, int count, int perRow, const char* markerName,
                     const char* what)
    : QWidget(parent), units_(static_cast<size_t>(count), 0), perRow_(perRow) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString kind = QString::fromLatin1(what);
    for (int i = 0; i < count; ++i) {
        auto* l = new ClickLabel(this, QString::fromLatin1(prefix) + QString::number(first + i), kind);
        l->setCursor(Qt::PointingHandCursor);
        l->hide();
        pictures_.push_back(l);
        connect(l, &ClickLabel::clicked, this, [this, i] {
            // A click on a slot that holds no unit emits nothing.
            if (units_[static_cast<size_t>(i)] != 0) emit unitClicked(units_[static_cast<size_t>(i)]);
        });
    }
    marker_ = new ClickLabel(this, QString::fromLatin1(markerName), QStringLiteral("Most recently viewed"));
    marker_->setPixmap(Picture(kMarkerPicture));
    marker_->setCursor(Qt::PointingHandCursor);
    marker_->hide();
    connect(marker_, &ClickLabel::clicked, this, [this] {
        if (markerUnit_ != 0) emit markerClicked(markerUnit_);
    });
}

void UnitStrip::setPictures(const std::vector<UnitPicture>& pictures, const char* markerTip) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // Every label is taken out of the grid and the shown ones are put back in order, so hidden
    // slots leave no gaps.
    for (QWidget* w : pictures_) grid->removeWidget(w);
    grid->removeWidget(marker_);
    markerUnit_ = 0;
    int cell = 0;
    for (size_t i = 0; i < pictures_.size(); ++i) {
        ClickLabel* l = pictures_[i];
        const bool shown = i < pictures.size();
        units_[i] = shown ? pictures[i].unit : 0;
        l->setVisible(shown);
        if (!shown) {
            l->setToolTip(QString());
            l->setAccessibleName(QString());
            continue;
        }
        l->setPixmap(Picture(pictures[i].picture));
        // The tool tip names the unit (type and name, or whose it is when unseen).
        l->setToolTip(GameText(pictures[i].toolTip));
        l->setAccessibleName(l->toolTip());
        // The marker takes the cell right after its unit and pushes later pictures one cell on.
        // With perRow 4 and the marker on picture 1, pictures 0 and 1 fill cells 0 and 1, the
        // marker fills cell 2 and picture 3 starts row 1.
        grid->addWidget(l, cell / perRow_, cell % perRow_);
        ++cell;
        if (pictures[i].marker) {
            markerUnit_ = pictures[i].unit;
            marker_->setToolTip(markerTip ? QString::fromLatin1(markerTip) : QString());
            grid->addWidget(marker_, cell / perRow_, cell % perRow_);
            ++cell;
        }
    }
    // The marker is hidden when no picture was marked, and also when the marked unit is 0.
    marker_->setVisible(markerUnit_ != 0);
}

int UnitStrip::shownCount() const {
    int n = 0;
    // Counts the slots holding a unit, which is the number of pictures the last setPictures kept.
    for (size_t i = 0; i < pictures_.size(); ++i) n += units_[i] != 0;
    return n;
}

void ApplyButton(QPushButton* b, const ButtonState& state, const WindowContext& c, const char* window) {
    b->setVisible(state.visible);
    if (!state.caption.empty()) b->setText(GameText(state.caption));
    b->setToolTip(GameText(state.toolTip));
    // When a window is given, its presence in the registry decides the enabled state and
    // state.enabled is ignored.
    b->setEnabled(window ? c.windows.has(window) : state.enabled);
}

void FollowClick(WindowContext& c, const Go& go, QWidget* from, View self, const std::function<void()>& redisplay) {
    // A message takes precedence over any view or unit in the Go result.
    if (go.message) {
        c.dialogs.inform(go.message->title, go.message->text);
        return;
    }
    if (!go.view) return;
    // A target in the same view updates the session and redraws in place instead of switching
    // views.
    if (*go.view == self) {
        Follow(c.session, go);
        redisplay();
        return;
    }
    // The switcher selects only the units it knows of; the visited view reads CurrentSystem too.
    Follow(c.session, go);
    c.views.go(*go.view, go.unit, from);
}

void FollowStep(WindowContext& c, const Step& step, const std::function<void(int)>& select,
                const std::function<void()>& redisplay) {
    if (step.refusal) {
        c.dialogs.inform(step.refusal->title, step.refusal->text);
        return;
    }
    // A Step with neither a refusal nor a unit changes nothing.
    if (step.unit == 0) return;
    select(step.unit);
    redisplay();
}

void RunNaming(WindowContext& c, const NamePrompt& prompt,
               const std::function<Naming(const std::optional<std::string>&)>& act,
               const std::function<Naming(const std::string&)>& anyway) {
    // The dialog repeats until a result does not ask again. A No to the duplicate question, or
    // having no anyway function, goes straight back to the text prompt without showing an outcome;
    // a Yes passes the typed text, or an empty string when nothing was typed, to anyway.
    for (;;) {
        const std::optional<std::string> typed =
            c.dialogs.askText(prompt.title, prompt.text, prompt.defaultText, prompt.maxBytes);
        Naming n = act(typed);
        if (n.question) {
            if (!anyway || !c.dialogs.yesNo(n.question->title, n.question->text)) continue;
            n = anyway(typed.value_or(std::string()));
        }
        c.show(n.outcome);
        if (!n.askAgain) return;
    }
}

}  // namespace corvane
