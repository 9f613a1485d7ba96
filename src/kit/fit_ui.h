#pragma once
// Opening sizes that cut nothing off: a window wide enough for its title, a list window wide
// enough for its columns, as far as the screen allows.
class QString;
class QWidget;

namespace corvane::kit {

class ListPanel;

// The width a window needs to show `title` whole beside the window manager's buttons.
int TitleWidth(const QWidget* window, const QString& title);
// Sets the window's minimum width to TitleWidth of its title (never narrower than it is set).
void WideEnoughForTitle(QWidget* window);
// Widens the window (shown or about to be) until the list needs no horizontal scrolling, up to
// the width of the screen it is on; past that, the widest columns are cut to one width so that
// every column shows (a cut cell's text shows as its tool tip).
void WidenToColumns(QWidget* window, ListPanel* list);

}  // namespace corvane::kit
