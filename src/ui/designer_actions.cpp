/*
 * Creates the designer window's commands as QActions owned by the window, then lays the same
 * actions out in menus and toolbars. createActions fills a DesignerActions record once.
 * fillFullMenus or fillLockedMenus and createToolbars only add those pointers, so a command shown
 * in a menu and a toolbar is one action, and its enabled or checked state shows in both. The zoom
 * steps and insert modes are each grouped in an exclusive QActionGroup, and the list methods hand
 * out sets of actions that callers treat together.
 */
#include "ui/designer_actions.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "ui/tool_icons.h"

namespace labrix::ui {

namespace {

// Each action is parented to the window, which deletes it. An empty shortcut or hint leaves that
// property unset.
QAction* command(QMainWindow& window, const QString& caption, const QKeySequence& shortcut = {},
                 const QString& hint = {}) {
    auto* action = new QAction(caption, &window);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    // The commands belong to the whole program: they also work while a floating toolbar or a
    // label window has the focus, and a modal dialog still shadows them.
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (!hint.isEmpty()) {
        // The hint serves both as tooltip and as status-bar text.
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

// The default is checked; the insert modes pass false, so only the pointer mode starts checked.
QAction* checkable(QAction* action, bool checked = true) {
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction* withIcon(QAction* action, const QIcon& icon) {
    action->setIcon(icon);
    return action;
}

// The icon comes from the window's current style.
QIcon standardIcon(QMainWindow& window, QStyle::StandardPixmap pixmap) {
    return window.style()->standardIcon(pixmap);
}

}  // namespace

// Lists the six zoom steps by index, so this list must change with the size of zooms.
QList<QAction*> DesignerActions::labelCommands() const {
    return {save,          saveAs,        format,        close,       rebuild,       insertText,
            insertBarcode, insertGraphic, insertShape,   insertFrame, pointer,       zoomIn,
            zoomOut,       turnLabel,     variablePrint, print,       exportPicture, zooms[0],
            zooms[1],      zooms[2],      zooms[3],      zooms[4],    zooms[5]};
}

QList<QAction*> DesignerActions::pendingCommands() const {
    return {script, help};
}

// The menu lists "Standard" (toolbar 2) first, then "Objekte" (toolbar 1), 3, 4, 5.
QAction* DesignerActions::toolbarToggle(std::size_t toolbar) const {
    // Swaps indices 0 and 1 and keeps the rest. Toolbar 0 of createToolbars ("Objekte") maps to
    // toggle 1, whose caption is "Objekte"; toolbar 1 ("Datei-Bearbeiten") maps to toggle 0,
    // "Standard".
    return toolbarToggles.at(toolbar == 0 ? 1 : toolbar == 1 ? 0 : toolbar);
}

QList<QAction*> DesignerActions::selectionCommands() const {
    return {turnRight, turnLeft, remove, cut, copy, duplicateInLabels};
}

DesignerActions createActions(QMainWindow& w) {
    // Value-initialised, so any member not assigned below stays null.
    DesignerActions a{};
    a.newLabel = withIcon(command(w, "&Neu", QKeySequence(Qt::CTRL | Qt::Key_N),
                                  "\u00F6ffnet ein neues leeres Formular"),
                          standardIcon(w, QStyle::SP_FileIcon));
    a.open = withIcon(command(w, "\u00D6&ffnen", QKeySequence(Qt::CTRL | Qt::Key_O),
                              "\u00F6ffnet ein gespeichertes Etikett"),
                      standardIcon(w, QStyle::SP_DialogOpenButton));
    a.save = withIcon(command(w, "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S),
                              "speichert das aktuelle Etikett"),
                      standardIcon(w, QStyle::SP_DialogSaveButton));
    a.saveAs = command(w, "Speichern &unter...", QKeySequence(Qt::CTRL | Qt::Key_U));
    a.format = command(w, "&Format", QKeySequence(Qt::CTRL | Qt::Key_F));
    a.exportPicture = command(w, "Exportieren", QKeySequence(Qt::Key_F3));
    a.variablePrint = withIcon(
        command(w, "Variabel", QKeySequence(Qt::Key_F8), "Drucken mit Eingabe der Variablen"),
        glyphIcon(Glyph::VariablePrint));
    a.print = withIcon(
        command(w, "&Drucken", QKeySequence(Qt::CTRL | Qt::Key_D), "druckt das aktuelle Etikett"),
        glyphIcon(Glyph::Print));
    a.close = command(w, "S&chlie\u00DFen", QKeySequence(Qt::CTRL | Qt::Key_W));
    a.quit = command(w, "&Beenden", QKeySequence(Qt::CTRL | Qt::Key_Q));

    a.undo = withIcon(command(w, "&R\u00FCckg\u00E4ngig", QKeySequence(Qt::CTRL | Qt::Key_Z),
                              "nimmt die letzte \u00C4nderung zur\u00FCck"),
                      glyphIcon(Glyph::Undo));
    a.redo = command(w, "&Wiederherstellen", QKeySequence(Qt::CTRL | Qt::Key_Y));
    a.cut = withIcon(command(w, "&Ausschneiden", QKeySequence(Qt::CTRL | Qt::Key_X),
                             "schneidet die aktuellen Objekte aus"),
                     glyphIcon(Glyph::Cut));
    a.copy = withIcon(command(w, "&Kopieren", QKeySequence(Qt::CTRL | Qt::Key_C),
                              "kopiert die aktuellen Objekte"),
                      glyphIcon(Glyph::Copy));
    a.paste = withIcon(command(w, "&Einf\u00FCgen", QKeySequence(Qt::CTRL | Qt::Key_V),
                               "f\u00FCgt Objekte aus der Zwischenablage ein"),
                       glyphIcon(Glyph::Paste));
    a.remove = withIcon(command(w, "&L\u00F6schen", QKeySequence(Qt::Key_Delete),
                                "L\u00F6scht die aktuellen Objekte"),
                        standardIcon(w, QStyle::SP_TrashIcon));

    // Exclusive by default: checking one zoom step unchecks the others.
    auto* zoomGroup = new QActionGroup(&w);
    // Needs an entry for every member of zooms. Each action carries its percentage as data, so
    // zooms[2] shows "150%" and holds 150; the 100 step starts checked.
    const int zoomSteps[] = {50, 100, 150, 200, 300, 400};
    for (std::size_t i = 0; i < a.zooms.size(); ++i) {
        a.zooms[i] =
            checkable(command(w, QStringLiteral("%1%").arg(zoomSteps[i])), zoomSteps[i] == 100);
        a.zooms[i]->setData(zoomSteps[i]);
        zoomGroup->addAction(a.zooms[i]);
    }
    a.rulers = checkable(command(w, "Lineal anzeigen"));
    a.rebuild = command(w, "&Neu Aufbauen", QKeySequence(Qt::Key_F10));
    a.formatFrames = checkable(command(w, "Formatierungs-Rahmen"));
    // Caption i belongs to toggle i; all toggles start checked.
    const char* toolbarNames[] = {"Standard", "Objekte", "Ansicht", "Ausrichten", "Fenster"};
    for (std::size_t i = 0; i < a.toolbarToggles.size(); ++i)
        a.toolbarToggles[i] = checkable(command(w, toolbarNames[i]));

    // The insert modes and the pointer are exclusive, so choosing an insert mode unchecks the
    // pointer.
    auto* modes = new QActionGroup(&w);
    a.pointer = checkable(
        withIcon(command(w, "Mauszeiger", QKeySequence(), "R\u00FCcksetzung des Mauszeigers"),
                 glyphIcon(Glyph::Pointer)));
    a.insertText = checkable(withIcon(command(w, "&Texte", QKeySequence(Qt::CTRL | Qt::Key_T),
                                              "f\u00FCgt einen Text ein"),
                                      glyphIcon(Glyph::Text)),
                             false);
    a.insertBarcode = checkable(withIcon(command(w, "Bar&code", QKeySequence(Qt::CTRL | Qt::Key_B),
                                                 "f\u00FCgt einen Barcode ein"),
                                         glyphIcon(Glyph::Barcode)),
                                false);
    a.insertGraphic = checkable(withIcon(command(w, "&Grafik", QKeySequence(Qt::CTRL | Qt::Key_G),
                                                 "f\u00FCgt eine Grafik ein"),
                                         glyphIcon(Glyph::Graphic)),
                                false);
    // Ctrl+O opens a file; the shape insert mode keeps its access key only.
    a.insertShape =
        checkable(withIcon(command(w, "&Objekt", QKeySequence(),
                                   "f\u00FCgt einen Rahmen, eine Linie oder ein Oval ein"),
                           glyphIcon(Glyph::Shape)),
                  false);
    // Same caption as formatFrames but a separate action: an insert mode in the modes group, with
    // Ctrl+A.
    a.insertFrame =
        checkable(command(w, "Formatierungs-Rahmen", QKeySequence(Qt::CTRL | Qt::Key_A)), false);
    for (QAction* mode :
         {a.pointer, a.insertText, a.insertBarcode, a.insertGraphic, a.insertShape, a.insertFrame})
        modes->addAction(mode);
    a.duplicateInLabels = command(w, "Objekte in Etikett kopieren", QKeySequence(Qt::Key_F9));

    a.settings = command(w, "&Einstellungen", QKeySequence(Qt::CTRL | Qt::Key_E));
    a.password = command(w, "&Passwort eingeben", QKeySequence(Qt::CTRL | Qt::Key_P));
    // No shortcuts here; DatabaseMenu connects these and switches their enabled state.
    a.defineStandard = command(w, "Standard");
    a.defineAlias = command(w, "\u00DCber Alias");
    a.defineSql = command(w, "SQL-Designer");
    a.chooseRecords = command(w, "S\u00E4tze w\u00E4hlen");
    a.printFromPageStart = command(w, "Seiten-Anfang");
    a.printFromChosenLabel = command(w, "Startetikett w\u00E4hlen");
    a.removeDatabase = command(w, "Datenbank entfernen");

    a.cascade = withIcon(command(w, "\u00DC&berlappend"), glyphIcon(Glyph::Cascade));
    a.tileHorizontally =
        withIcon(command(w, "Hori&zontal anordnen"), glyphIcon(Glyph::TileHorizontally));
    a.tileVertically = withIcon(command(w, "&Vertikal anordnen"), glyphIcon(Glyph::TileVertically));
    a.minimizeAll = command(w, "&Alle verkleinern");
    a.arrangeAll = command(w, "Alle an&ordnen");

    a.databaseAdmin = command(w, "BDE");
    a.globalVariables = command(w, "Globale Variable");
    a.script = command(w, "Skript");
    a.about = command(w, "&Info...");
    a.help = command(w, "&Hilfe", QKeySequence(Qt::CTRL | Qt::Key_H));

    a.turnRight = withIcon(command(w, "Rechts drehen", QKeySequence(),
                                   "Ausgew\u00E4hlte Objekte um 90\u00B0 rechts herum drehen"),
                           glyphIcon(Glyph::TurnRight));
    a.turnLeft = withIcon(command(w, "Links drehen", QKeySequence(),
                                  "Ausgew\u00E4hlte Objekte um 90\u00B0 links herum drehen"),
                          glyphIcon(Glyph::TurnLeft));
    a.zoomIn = withIcon(command(w, "Vergr\u00F6\u00DFern", QKeySequence(),
                                "Die Ansicht des Formulars vergr\u00F6\u00DFern"),
                        glyphIcon(Glyph::ZoomIn));
    a.zoomOut =
        withIcon(command(w, "Verkleinern", QKeySequence(), "Die Ansicht des Formulars verkleinern"),
                 glyphIcon(Glyph::ZoomOut));
    a.turnLabel = withIcon(command(w, "Etikett drehen", QKeySequence(),
                                   "Das gesamte Formular um 90\u00B0 rechts herum drehen"),
                           glyphIcon(Glyph::TurnLabel));
    // Row i becomes align[i]; the loop assumes at least as many rows as align has members.
    const struct {
        const char* caption;
        const char* hint;
        Glyph glyph;
    } aligns[] = {
        {"Linksb\u00FCndig",
         "Mehrere ausgew\u00E4hlte Objekte werden linksb\u00FCndig ausgerichtet", Glyph::AlignLeft},
        {"Rechtsb\u00FCndig",
         "Mehrere ausgew\u00E4hlte Objekte werden rechtsb\u00FCndig ausgerichtet",
         Glyph::AlignRight},
        {"\u00DCbereinander zentrieren",
         "Mehrere ausgew\u00E4hlte Objekte werden mittig ausgerichtet", Glyph::CentreAcross},
        {"\u00DCbereinander verteilen",
         "Die Objekte werden mit gleichem Abstand \u00DCbereinander angeordnet", Glyph::SpreadDown},
        {"Oben ausrichten", "Alle ausgew\u00E4hlten Objekte werden an der Oberkante ausgerichtet",
         Glyph::AlignTop},
        {"Unten ausrichten", "Alle ausgew\u00E4hlten Objekte werden an der Unterkante ausgerichtet",
         Glyph::AlignBottom},
        {"Nebeneinander zentrieren",
         "Alle ausgew\u00E4hlten Objekte werden mittig nebeneinander ausgerichtet",
         Glyph::CentreDown},
        {"Nebeneinander verteilen",
         "Die Objekte werden mit gleichem Abstand nebeneinander angeordnet", Glyph::SpreadAcross},
    };
    for (std::size_t i = 0; i < a.align.size(); ++i)
        a.align[i] = withIcon(command(w, aligns[i].caption, QKeySequence(), aligns[i].hint),
                              glyphIcon(aligns[i].glyph));
    return a;
}

// The window menu is handed back through windowMenu for the caller, and it ends with a separator.
void fillFullMenus(QMenuBar& bar, const DesignerActions& a, QMenu*& windowMenu) {
    QMenu* file = bar.addMenu("&Datei");
    file->addActions({a.newLabel, a.open, a.save, a.saveAs});
    file->addSeparator();
    file->addActions({a.format, a.exportPicture, a.variablePrint, a.print});
    file->addSeparator();
    file->addActions({a.close, a.quit});

    QMenu* edit = bar.addMenu("&Bearbeiten");
    edit->addActions({a.undo, a.redo});
    edit->addSeparator();
    edit->addActions({a.cut, a.copy, a.paste, a.remove});

    QMenu* view = bar.addMenu("&Ansicht");
    QMenu* zoom = view->addMenu("&Zoom");
    for (QAction* step : a.zooms) zoom->addAction(step);
    view->addAction(a.rulers);
    QMenu* toolbars = view->addMenu("Symbolleisten");
    for (QAction* toggle : a.toolbarToggles) toolbars->addAction(toggle);
    view->addActions({a.rebuild, a.formatFrames});

    QMenu* objects = bar.addMenu("&Objekt");
    objects->addActions(
        {a.pointer, a.insertText, a.insertBarcode, a.insertGraphic, a.insertShape, a.insertFrame});
    objects->addSeparator();
    objects->addAction(a.duplicateInLabels);

    QMenu* system = bar.addMenu("&System");
    system->addActions({a.settings, a.password});

    // DatabaseMenu finds "Definieren" and "Datenbank ausdrucken" through their actions, so these
    // submenus must be built before DatabaseMenu is created.
    QMenu* database = bar.addMenu("Datenbank");
    QMenu* define = database->addMenu("Definieren");
    define->addActions({a.defineStandard, a.defineAlias, a.defineSql});
    database->addAction(a.chooseRecords);
    QMenu* printDatabase = database->addMenu("Datenbank ausdrucken");
    printDatabase->addActions({a.printFromPageStart, a.printFromChosenLabel});
    database->addAction(a.removeDatabase);

    windowMenu = bar.addMenu("&Fenster");
    windowMenu->addActions(
        {a.cascade, a.tileHorizontally, a.tileVertically, a.minimizeAll, a.arrangeAll});
    windowMenu->addSeparator();

    QMenu* tools = bar.addMenu("Tools");
    tools->addActions({a.databaseAdmin, a.globalVariables, a.script});

    QMenu* help = bar.addMenu("&Hilfe");
    help->addActions({a.about, a.help});
}

// A reduced menu bar: file, view, system and help only, with the zoom steps directly in the view
// menu and help listed before the info entry.
void fillLockedMenus(QMenuBar& bar, const DesignerActions& a) {
    QMenu* file = bar.addMenu("&Datei");
    file->addActions({a.open, a.close, a.variablePrint, a.print});
    file->addSeparator();
    file->addAction(a.quit);
    QMenu* view = bar.addMenu("&Ansicht");
    for (QAction* step : a.zooms) view->addAction(step);
    view->addAction(a.rebuild);
    QMenu* system = bar.addMenu("&System");
    system->addActions({a.settings, a.password});
    QMenu* help = bar.addMenu("&Hilfe");
    help->addActions({a.help, a.about});
}

std::array<QToolBar*, 5> createToolbars(QMainWindow& window, const DesignerActions& a) {
    // Every toolbar gets a title, an object name and 16-pixel icons.
    const auto toolbar = [&window](const char* title, const char* name) {
        auto* bar = new QToolBar(QString::fromUtf8(title), &window);
        // QMainWindow's saveState and restoreState key toolbars by object name, so each name must
        // be unique.
        bar->setObjectName(QString::fromLatin1(name));
        bar->setAccessibleName(QString::fromUtf8(title));
        bar->setIconSize(QSize(16, 16));
        return bar;
    };
    QToolBar* objects = toolbar("Objekte", "ToolBar1");
    objects->addActions({a.pointer, a.insertText, a.insertBarcode, a.insertGraphic, a.insertShape});
    QToolBar* file = toolbar("Datei-Bearbeiten", "ToolBar2");
    file->addActions({a.newLabel, a.open, a.save, a.print, a.variablePrint, a.remove, a.cut, a.copy,
                      a.paste, a.undo});
    QToolBar* view = toolbar("Ansicht", "ToolBar3");
    view->addActions({a.turnRight, a.turnLeft, a.zoomIn, a.zoomOut, a.turnLabel});
    QToolBar* arrange = toolbar("Objekte anordnen", "ToolBar4");
    for (QAction* align : a.align) arrange->addAction(align);
    QToolBar* windows = toolbar("Fenster anordnen", "ToolBar5");
    windows->addActions({a.tileHorizontally, a.tileVertically, a.cascade});
    // Returned with the objects toolbar first and the file toolbar second, the order that
    // toolbarToggle swaps to match the menu.
    return {objects, file, view, arrange, windows};
}

}  // namespace labrix::ui
