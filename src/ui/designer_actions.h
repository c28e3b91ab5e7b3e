#pragma once

#include <QAction>
#include <QList>

#include <array>

class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

namespace labrix::ui {

// Every command of the main window: its caption, access key, shortcut and hint, as the menus
// and toolbars show them.
struct DesignerActions {
    QAction* newLabel;
    QAction* open;
    QAction* save;
    QAction* saveAs;
    QAction* format;
    QAction* exportPicture;
    QAction* variablePrint;
    QAction* print;
    QAction* close;
    QAction* quit;

    QAction* undo;
    QAction* redo;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* remove;

    std::array<QAction*, 6> zooms;  // 50 % .. 400 %
    QAction* rulers;
    QAction* rebuild;
    QAction* formatFrames;
    std::array<QAction*, 5>
        toolbarToggles;  // "Standard", "Objekte", "Ansicht", "Ausrichten", "Fenster"

    QAction* pointer;
    QAction* insertText;
    QAction* insertBarcode;
    QAction* insertGraphic;
    QAction* insertShape;
    QAction* insertFrame;
    QAction* duplicateInLabels;

    QAction* settings;
    QAction* password;
    QAction* defineStandard;
    QAction* defineAlias;
    QAction* defineSql;
    QAction* chooseRecords;
    QAction* printFromPageStart;
    QAction* printFromChosenLabel;
    QAction* removeDatabase;

    QAction* cascade;
    QAction* tileHorizontally;
    QAction* tileVertically;
    QAction* minimizeAll;
    QAction* arrangeAll;

    QAction* databaseAdmin;
    QAction* globalVariables;
    QAction* script;
    QAction* about;
    QAction* help;

    QAction* turnRight;
    QAction* turnLeft;
    QAction* zoomIn;   // larger view
    QAction* zoomOut;  // smaller view
    QAction* turnLabel;
    // Left, right, centre across, spread down; top, bottom, centre down, spread across.
    std::array<QAction*, 8> align;

    // The commands that need an open label, and those that need a selection.
    QList<QAction*> labelCommands() const;
    QList<QAction*> selectionCommands() const;
    // The commands whose dialogs the designer does not show yet: listed, and disabled.
    QList<QAction*> pendingCommands() const;
    // The "Symbolleisten" item of a toolbar, given by its index in createToolbars' order.
    QAction* toolbarToggle(std::size_t toolbar) const;
};

// The actions, owned by the window.
DesignerActions createActions(QMainWindow& window);

// The full menu bar, and the reduced one used while objects are locked. windowMenu receives
// the window list behind its fixed items.
void fillFullMenus(QMenuBar& bar, const DesignerActions& actions, QMenu*& windowMenu);
void fillLockedMenus(QMenuBar& bar, const DesignerActions& actions);

// The five toolbars in the order of their numbers 1 to 5: "Objekte", "Datei-Bearbeiten", the
// view toolbar, "Objekte anordnen" and "Fenster anordnen".
std::array<QToolBar*, 5> createToolbars(QMainWindow& window, const DesignerActions& actions);

}  // namespace labrix::ui
