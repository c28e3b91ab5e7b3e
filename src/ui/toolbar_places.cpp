/*
 * Restores and saves, through the settings store, whether each of the five main window toolbars is
 * shown and where it sits. restoreToolbars reads each toolbar's visibility, top and left. A
 * toolbar whose visibility was stored and whose top and left are both 0 becomes a floating tool
 * window at its stored screen point; every other toolbar is docked in the top area, ordered by top
 * and then left. saveToolbars writes the same keys: 0 and 0 plus a screen point for a floating
 * toolbar, or its docked y (at least 1) and x.
 */
#include "ui/toolbar_places.h"

#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <vector>

#include "app/setting_access.h"
#include "app/settings_catalog.h"

namespace labrix::ui {

namespace {

// A toolbar to dock, with the top and left read for it; these two values are its sort key.
struct DockedPlace {
    QToolBar* toolbar;
    int top;
    int left;
};

}  // namespace

void restoreToolbars(QMainWindow& window, const std::array<QToolBar*, 5>& toolbars,
                     app::TFormPosReg& settings) {
    std::vector<DockedPlace> docked;
    std::vector<std::pair<QToolBar*, QPoint>> floating;
    for (int n = 1; n <= app::kToolbarCount; ++n) {
        QToolBar* toolbar = toolbars[static_cast<std::size_t>(n - 1)];
        bool visible = true;
        // saved tells whether a visibility was ever stored. When it was not, top falls back to
        // kNeverSavedToolbarTop rather than 0, which decides where that toolbar sorts among the
        // docked ones.
        const bool saved = settings.ReadBool(app::kStartValuesKey,
                                             app::kToolbarValueNames[n - 1].visible, visible);
        toolbar->setVisible(visible);
        const std::int32_t top =
            app::readSetting(settings, app::toolbarTop(n, saved ? 0 : app::kNeverSavedToolbarTop));
        const std::int32_t left = app::readSetting(settings, app::toolbarLeft(n, 0));
        // Top and left both 0 is the mark that saveToolbars writes for a floating toolbar. The
        // point is built as (parent left, parent top), that is x then y.
        if (saved && top == 0 && left == 0)
            floating.emplace_back(toolbar,
                                  QPoint(app::readSetting(settings, app::toolbarParentLeft(n, 0)),
                                         app::readSetting(settings, app::toolbarParentTop(n, 0))));
        else
            docked.push_back({toolbar, top, left});
    }
    // Docked toolbars fill the band row by row, each row from the left.
    std::stable_sort(docked.begin(), docked.end(), [](const DockedPlace& a, const DockedPlace& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (std::size_t i = 0; i < docked.size(); ++i) {
        // Example: sorted tops 1, 1, 30 give two toolbars in the first row and a break before the
        // third.
        if (i > 0 && docked[i].top != docked[i - 1].top) window.addToolBarBreak();
        window.addToolBar(Qt::TopToolBarArea, docked[i].toolbar);
    }
    // A floating toolbar is a tool window of its own, kept above the main window.
    for (const auto& [toolbar, place] : floating) {
        window.addToolBar(Qt::TopToolBarArea, toolbar);
        // setWindowFlags hides the widget, so its visibility is taken first and set again
        // afterwards.
        const bool visible = !toolbar->isHidden();
        toolbar->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        toolbar->move(place);
        toolbar->adjustSize();
        toolbar->setVisible(visible);
    }
}

void saveToolbars(const std::array<QToolBar*, 5>& toolbars, const std::array<bool, 5>& shown,
                  app::TFormPosReg& settings) {
    for (int n = 1; n <= app::kToolbarCount; ++n) {
        const QToolBar* toolbar = toolbars[static_cast<std::size_t>(n - 1)];
        app::writeSetting(settings, app::toolbarVisible(n), shown[static_cast<std::size_t>(n - 1)]);
        // For a floating toolbar the top and left keys get the 0, 0 mark, and its own x and y go
        // into the parent keys.
        if (toolbar->isFloating()) {
            app::writeSetting(settings, app::toolbarTop(n, 0), 0);
            app::writeSetting(settings, app::toolbarLeft(n, 0), 0);
            app::writeSetting(settings, app::toolbarParentTop(n, 0), toolbar->y());
            app::writeSetting(settings, app::toolbarParentLeft(n, 0), toolbar->x());
        } else {
            // A docked toolbar never sits at (0, 0) of the window: the menu bar is above it.
            app::writeSetting(settings, app::toolbarTop(n, 0), std::max(1, toolbar->y()));
            app::writeSetting(settings, app::toolbarLeft(n, 0), toolbar->x());
        }
    }
}

}  // namespace labrix::ui
