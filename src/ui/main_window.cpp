/*
 * Builds the designer's main window: an MDI area of label windows, and the actions, menus and
 * toolbars whose commands act on whichever label window is active. The constructor first reads the
 * settings it depends on, which are the PDF directory, the start session and the two locks. It
 * then creates the printer port and one shared context that every label window receives, and only
 * after that builds the actions, menus and toolbars and connects the commands. Commands find their
 * target through activeLabel(), and updateCommands() re-enables the actions whenever the active
 * window, its state or the clipboard changes. On close, every changed label is asked about before
 * any window is deleted and the start values are written back.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "base/clock.h"
#include "base/cp1252.h"
#include "datasource/standard_drivers.h"
#include "document/label_file_printer.h"
#include "editing/view_steps.h"
#include "format/presets.h"
#include "format/printer_choice.h"
#include "print/printer_selection.h"
#include "render/screen_mapping.h"
#include "render/units.h"
#include "session/label_loading.h"
#include "ui/clipboard_exchange.h"
#include "ui/database_menu.h"
#include "ui/format_command.h"
#include "ui/label_canvas.h"
#include "ui/label_sub_window.h"
#include "ui/main_window_place.h"
#include "ui/print_commands.h"
#include "ui/texts.h"
#include "ui/toolbar_places.h"
#include "ui/variable_print_command.h"

namespace labrix::ui {

namespace {

// The first filter entry matches both spellings of the extension; the second lets any file be
// picked.
const QString kLabelFilter = QStringLiteral("Etiketten (*.etk *.ETK);;Alle Dateien (*)");
constexpr const char* kDatabaseFailure =
    "Fehler der Datenbank!\n\nEs wurde ohne Datenbank geladen...";

// The setting is stored in CP1252 and converted to UTF-8 for the path; an empty setting falls back
// to a "PDF" folder in the home directory, e.g. /home/u/PDF.
std::filesystem::path pdfDirectory(app::TFormPosReg& settings) {
    const std::string setting = app::readSetting(settings, app::kPdfPrinterDirectory);
    if (!setting.empty()) return base::cp1252ToUtf8(setting);
    return std::filesystem::path(QDir::homePath().toStdString()) / "PDF";
}

// The window list shows a label by its file name without directory and ".ETK".
QString windowListCaption(QString title) {
    // The cut is at the last separator of any kind: slash, backslash or drive colon. lastIndexOf
    // gives -1 when a separator is absent, so cut + 1 is 0 and nothing is cut. Example:
    // "C:\lab\box.ETK" has its last backslash at 6, mid(7) gives "box.ETK", and chop(4) leaves
    // "box"; "NONAME1" stays whole.
    const qsizetype cut = std::max(
        title.lastIndexOf(QLatin1Char('/')),
        std::max(title.lastIndexOf(QLatin1Char('\\')), title.lastIndexOf(QLatin1Char(':'))));
    title = title.mid(cut + 1);
    if (title.endsWith(QStringLiteral(".ETK"), Qt::CaseInsensitive)) title.chop(4);
    return title;
}

// One table pairs each insert action with its mode, so that connectCommands and updateCommands
// connect and check the same pairs.
std::array<std::pair<QAction*, InsertMode>, 6> insertModeActions(const DesignerActions& a) {
    return {{{a.pointer, InsertMode::Pointer},
             {a.insertText, InsertMode::Text},
             {a.insertBarcode, InsertMode::Barcode},
             {a.insertGraphic, InsertMode::Graphic},
             {a.insertShape, InsertMode::Shape},
             {a.insertFrame, InsertMode::Frame}}};
}

// Null both for no sub-window and for a sub-window whose widget is not a LabelWindow, since
// qobject_cast yields null on a type mismatch.
LabelWindow* labelOf(QMdiSubWindow* sub) {
    return sub == nullptr ? nullptr : qobject_cast<LabelWindow*>(sub->widget());
}

}  // namespace

// Members are built in declaration order, so settings_ wraps an already built settingsBackend_,
// and logins_ exists before its address is handed to the standard drivers.
MainWindow::MainWindow(std::filesystem::path startDirectory,
                       std::filesystem::path administratorPasswordFile)
    : settings_(settingsBackend_),
      passwordGate_(settings_, std::move(administratorPasswordFile)),
      startDirectory_(std::move(startDirectory)),
      drivers_(datasource::standardDrivers(&logins_)) {
    setWindowTitle(QStringLiteral("Labrix-Designer"));
    setObjectName(QStringLiteral("MainForm"));
    // The printer port needs the PDF directory from settings_, so it is made in the body rather
    // than in the initializer list.
    printers_ = std::make_unique<platform::QtPrinterPort>(pdfDirectory(settings_));
    // Every label window gets this context by reference, and the context refers to the printer
    // port and the drivers, so those must outlive all label windows.
    context_ = std::make_unique<DesignerContext>(
        DesignerContext{*printers_, session::readSessionSettings(settings_, startDirectory_),
                        drivers_, startDirectory_, &settings_});
    // The locks are read before the toolbars are restored, because restoreStartValues hides the
    // toolbars while objects are locked.
    objectsLocked_ = app::readSetting(settings_, app::kObjectsLocked);
    savingLocked_ = app::readSetting(settings_, app::kSavingLocked);

    area_ = new QMdiArea(this);
    area_->setAccessibleName(QStringLiteral("Etiketten"));
    setCentralWidget(area_);
    // The actions come before the menus and toolbars, which are built from them.
    actions_ = createActions(*this);
    createMenus();
    toolbars_ = createToolbars(*this, actions_);
    statusBar()->showMessage(QString());
    resize(1024, 768);  // until the window has a place of its own
    // A saved place overrides the default size set just above.
    restoreMainWindowPlace(*this, settings_);
    restoreStartValues();
    connectCommands();
    // The menu receives a callback rather than a window pointer, so it always acts on the label
    // window that is active at that moment.
    databaseMenu_ = new DatabaseMenu(
        actions_, {drivers_, logins_, aliases_, settings_}, [this] { return activeLabel(); }, this);
    for (QAction* action : actions_.pendingCommands()) action->setEnabled(false);
    updateCommands();
}

// The label windows use the printer and the drivers: they go first.
MainWindow::~MainWindow() {
    // Without this loop, Qt would delete the child windows in the QWidget base destructor, which
    // runs after members such as printers_, drivers_ and context_ are already destroyed.
    for (QMdiSubWindow* sub : area_->subWindowList()) delete sub;
}

void MainWindow::restoreStartValues() {
    restoreToolbars(*this, toolbars_, settings_);
    // Toolbar i and toggle action i belong together; toolbars_ holds five bars.
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        QAction* toggle = actions_.toolbarToggle(i);
        QToolBar* bar = toolbars_[i];
        toggle->setChecked(!bar->isHidden());
        connect(toggle, &QAction::toggled, bar, &QToolBar::setVisible);
        // The toggle follows the bar only while the main window is visible. Bars hidden because
        // the main window itself is hidden or closing therefore keep their checked toggles, and
        // saveStartValues stores the user's choice rather than that side effect.
        connect(bar, &QToolBar::visibilityChanged, toggle, [this, toggle](bool visible) {
            if (isVisible()) toggle->setChecked(visible);
        });
        // The toggle has already been checked from the saved state, and the window is not yet
        // visible, so hiding the bar under the lock leaves the saved preference intact.
        if (objectsLocked_) bar->hide();
    }
    actions_.rulers->setChecked(app::readSetting(settings_, app::kRulersVisible));
    actions_.formatFrames->setChecked(app::readSetting(settings_, app::kFormatFramesVisible));
    const std::string directory = app::readSetting(settings_, app::kWorkingDirectory);
    // The stored directory is in CP1252; when it is empty, the process keeps its current
    // directory.
    if (!directory.empty()) QDir::setCurrent(fromCp1252(directory));
}

void MainWindow::saveStartValues() {
    // This size matches the five toolbars; the checked toggles are saved rather than each bar's
    // visibility, so bars hidden by the lock are still saved as shown.
    std::array<bool, 5> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = actions_.toolbarToggle(i)->isChecked();
    saveToolbars(toolbars_, shown, settings_);
    app::writeSetting(settings_, app::kRulersVisible, actions_.rulers->isChecked());
    app::writeSetting(settings_, app::kFormatFramesVisible, actions_.formatFrames->isChecked());
    app::writeSetting(settings_, app::kWorkingDirectory, toCp1252(QDir::currentPath()));
    saveMainWindowPlace(*this, settings_);
}

void MainWindow::connectCommands() {
    const DesignerActions& a = actions_;
    // Wraps a per-window action into a slot that does nothing when no label window is active, so
    // no command has to check for null itself.
    const auto onActive = [this](auto act) {
        return [this, act] {
            if (LabelWindow* window = activeLabel()) act(*window);
        };
    };
    connect(a.newLabel, &QAction::triggered, this, [this] {
        if (!objectsLocked_) newLabelFromFormatDialog();
    });
    connect(a.open, &QAction::triggered, this, &MainWindow::openWithDialog);
    connect(a.save, &QAction::triggered, this, onActive([this](LabelWindow& w) { save(w); }));
    connect(a.saveAs, &QAction::triggered, this,
            onActive([this](LabelWindow& w) { saveWithDialog(w); }));
    connect(a.variablePrint, &QAction::triggered, this,
            onActive([this](LabelWindow& w) { printVariableData(w, *context_); }));
    connect(a.format, &QAction::triggered, this,
            onActive([](LabelWindow& w) { editSheetFormat(w); }));
    // Closing goes through the sub-window, so its close callback (mayClose) can still keep a
    // changed or printing label open.
    connect(a.close, &QAction::triggered, area_, &QMdiArea::closeActiveSubWindow);
    connect(a.quit, &QAction::triggered, this, &QWidget::close);

    // Undo and redo are blocked by the saving lock, not by the objects lock.
    connect(a.undo, &QAction::triggered, this, onActive([this](LabelWindow& w) {
                if (!savingLocked_) w.undo();
            }));
    connect(a.redo, &QAction::triggered, this, onActive([this](LabelWindow& w) {
                if (!savingLocked_) w.redo();
            }));
    connect(a.cut, &QAction::triggered, this, &MainWindow::cut);
    connect(a.copy, &QAction::triggered, this, &MainWindow::copy);
    connect(a.paste, &QAction::triggered, this, &MainWindow::pasteAtViewOrigin);
    connect(a.remove, &QAction::triggered, this, onActive([this](LabelWindow& w) {
                if (!objectsLocked_) w.deleteSelection();
            }));

    // Each zoom step action carries its percentage in its data; updateCommands checks the step
    // whose value equals the current zoom.
    for (QAction* step : a.zooms)
        connect(step, &QAction::triggered, this,
                onActive([step](LabelWindow& w) { w.setZoom(step->data().toInt()); }));
    connect(a.zoomIn, &QAction::triggered, this, [this] { stepZoom(true); });
    connect(a.zoomOut, &QAction::triggered, this, [this] { stepZoom(false); });
    // Rulers apply to every label window, while format frames below apply only to the active one.
    connect(a.rulers, &QAction::toggled, this, &MainWindow::setRulersShown);
    connect(a.rebuild, &QAction::triggered, this,
            onActive([](LabelWindow& w) { w.repaintLabel(); }));
    connect(a.formatFrames, &QAction::toggled, this, [this](bool shown) {
        if (LabelWindow* window = activeLabel()) window->setFormatFramesShown(shown);
    });

    for (const auto& [action, mode] : insertModeActions(a))
        connect(action, &QAction::triggered, this, [this, m = mode] { setInsertMode(m); });
    connect(a.duplicateInLabels, &QAction::triggered, this,
            onActive([](LabelWindow& w) { w.duplicateSelectionInLabels(); }));

    connect(a.turnRight, &QAction::triggered, this, onActive([this](LabelWindow& w) {
                if (!objectsLocked_) w.turnSelection(+1);
            }));
    connect(a.turnLeft, &QAction::triggered, this, onActive([this](LabelWindow& w) {
                if (!objectsLocked_) w.turnSelection(-1);
            }));
    connect(a.turnLabel, &QAction::triggered, this,
            onActive([](LabelWindow& w) { w.turnLabel(); }));
    // The first four align actions align along columns and the rest along rows. The mode is i % 4
    // + 1, so action 0 gets mode 1 on a column and action 5 gets mode 2 on a row.
    for (std::size_t i = 0; i < a.align.size(); ++i) {
        const auto axis = i < 4 ? editing::AlignAxis::Column : editing::AlignAxis::Row;
        const auto mode = static_cast<editing::AlignMode>(i % 4 + 1);
        connect(a.align[i], &QAction::triggered, this,
                onActive([axis, mode](LabelWindow& w) { w.align(axis, mode); }));
    }

    connect(a.cascade, &QAction::triggered, area_, &QMdiArea::cascadeSubWindows);
    connect(a.arrangeAll, &QAction::triggered, area_, &QMdiArea::tileSubWindows);
    // "Horizontally" means full-width horizontal strips, which tile() stacks along Qt::Vertical;
    // the vertical command makes full-height strips side by side.
    connect(a.tileHorizontally, &QAction::triggered, this, [this] { tile(Qt::Vertical); });
    connect(a.tileVertically, &QAction::triggered, this, [this] { tile(Qt::Horizontal); });
    connect(a.minimizeAll, &QAction::triggered, this, [this] {
        for (QMdiSubWindow* window : area_->subWindowList()) window->showMinimized();
    });
    connect(a.about, &QAction::triggered, this, &MainWindow::about);
    connectPrintCommands(a, *this, [this] { return activeLabel(); });

    // A newly active label brings its own frame setting into the toggle; setChecked emits toggled,
    // which sets the same value on that window again.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (LabelWindow* window = labelOf(sub)) {
            actions_.formatFrames->setChecked(window->view().showFormatFrames);
            window->setFocus();
        }
        updateCommands();
    });
    // A clipboard change can make paste possible or impossible, so the commands are re-evaluated.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MainWindow::updateCommands);
    connectSystemCommands();
}

// activeSubWindow is null while the application is not active, for example during a dialog.
// currentSubWindow keeps the last active one, so commands still reach it.
LabelWindow* MainWindow::activeLabel() const {
    QMdiSubWindow* sub = area_->activeSubWindow();
    if (sub == nullptr) sub = area_->currentSubWindow();
    return labelOf(sub);
}

QList<LabelWindow*> MainWindow::labelWindows() const {
    QList<LabelWindow*> windows;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (LabelWindow* window = labelOf(sub)) windows << window;
    return windows;
}

LabelWindow* MainWindow::addLabelWindow(document::LabelDocument document, const QString& title) {
    // The window is created without a parent; setWidget below reparents it into the sub-window,
    // which then owns it.
    auto* window = new LabelWindow(*context_, std::move(document), nullptr);
    window->setWindowTitle(title);
    window->setEditingLocked(objectsLocked_);
    window->setRulersShown(actions_.rulers->isChecked());
    window->setFormatFramesShown(actions_.formatFrames->isChecked());
    // Every close of this sub-window asks mayClose first, so printing or unsaved labels can refuse
    // to close.
    auto* sub = new LabelSubWindow(area_, [this, window] { return mayClose(*window); });
    sub->setWidget(window);
    sub->setAccessibleName(title);
    area_->addSubWindow(sub);
    connect(window, &LabelWindow::stateChanged, this, &MainWindow::updateCommands);
    connect(window, &LabelWindow::copyRequested, this, &MainWindow::copy);
    connect(window, &LabelWindow::cutRequested, this, &MainWindow::cut);
    // Pasting at a position chosen inside the window obeys the objects lock, as the menu paste
    // does.
    connect(window, &LabelWindow::pasteRequested, this, [this, window](double x, double y) {
        if (!objectsLocked_) pasteClipboard(*window, x, y);
    });
    connect(window, &QWidget::windowTitleChanged, sub, &QWidget::setAccessibleName);
    // After a sub-window is gone, the commands are recomputed without it.
    connect(sub, &QObject::destroyed, this, [this] { updateCommands(); });
    // The new sub-window covers three quarters of the area, e.g. a 800×600 viewport gives 600×450.
    sub->resize(area_->viewport()->size() * 3 / 4);
    sub->show();
    // Activating the sub-window emits subWindowActivated, which runs updateCommands.
    area_->setActiveSubWindow(sub);
    window->setFocus();
    return window;
}

void MainWindow::takeStandardFormat() {
    const std::filesystem::path& presets = context_->presetDirectory;
    // The working format is replaced only when the preset exists and loads. Otherwise the format
    // from the last confirmed dialog stays, and load problems are reported through messages.
    if (!format::presetExists(presets, format::kStandardPresetName)) return;
    MessageBoxes messages(this);
    if (std::optional<format::SheetFormat> standard =
            format::loadPreset(presets, format::kStandardPresetName, messages))
        workingFormat_ = *standard;
}

void MainWindow::newLabelFromFormatDialog() {
    takeStandardFormat();
    // Cancelling leaves the working format as the preset set it and opens no window.
    std::optional<format::SheetFormat> sheet = askNewLabelFormat(*this, *context_, workingFormat_);
    if (!sheet) return;
    workingFormat_ = std::move(*sheet);
    labelWindowOfWorkingFormat();
}

LabelWindow* MainWindow::newLabel() {
    takeStandardFormat();
    return labelWindowOfWorkingFormat();
}

LabelWindow* MainWindow::labelWindowOfWorkingFormat() {
    document::LabelDocument label;
    label.sheetFormat = workingFormat_;
    const document::PrinterIdentity printer = printers_->printer();
    // The printer chosen at this moment is written into the new label's sheet format.
    format::takeChosenPrinter(label.sheetFormat, printer.device, printer.driver, printer.port);
    label.pixelsPerInch = render::restingPixelsPerInch(100);
    label.scrollX = label.scrollY = render::initialScrollPosition(label.pixelsPerInch);
    // The number is the sub-window count plus one, e.g. "NONAME3" with two windows open; the
    // CP1252 form of the name becomes the document's file name.
    const QString title = QStringLiteral("NONAME%1").arg(area_->subWindowList().size() + 1);
    label.fileName = toCp1252(title);
    return addLabelWindow(std::move(label), title);
}

bool MainWindow::openLabelFile(const std::filesystem::path& path) {
    MessageBoxes messages(this);
    session::LoadedLabel loaded;
    // The loader reports its own errors to the user; the commands are still refreshed, and no
    // window is created.
    try {
        loaded = session::loadLabelFile(path, context_->settings, messages, base::SystemClock());
    } catch (const session::LabelLoadError&) {
        // The reader has told the user why.
        updateCommands();
        return false;
    }
    print::PrinterSelection selection(*printers_);
    // The printer stored in the label is selected before its window is built.
    document::selectStoredPrinter(loaded.document.sheetFormat, selection);
    // This is computed before the document is moved into the window.
    const bool namesDatabase = !loaded.document.databaseLink.databaseName.empty();
    LabelWindow* window =
        addLabelWindow(std::move(loaded.document), QString::fromStdString(path.string()));
    window->setFilePath(path);
    // A data source that fails to open does not close the label: the user is told, and the label
    // stays open without a database.
    if (namesDatabase && !window->session().openDataSource())
        messages.show(base::MessageKind::Information, kDatabaseFailure, base::Buttons::Ok);
    updateCommands();
    return true;
}

void MainWindow::openFromCommandLine(const QStringList& arguments) {
    // isFile is false for missing paths and for directories, so those arguments are skipped
    // silently.
    for (const QString& argument : arguments)
        if (QFileInfo(argument).isFile()) openLabelFile(argument.toStdString());
}

std::optional<std::filesystem::path> MainWindow::chooseLabelFile(const QString& fileName) {
    QFileDialog dialog(this, QStringLiteral("\u00D6ffnen"),
                       QString::fromStdString(lastOpenDirectory_.string()), kLabelFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    // On cancel or with no selection, nothing is returned and the remembered directory stays
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().front();
    lastOpenDirectory_ = QFileInfo(chosen).absolutePath().toStdString();
    return chosen.toStdString();
}

void MainWindow::openWithDialog() {
    QFileDialog dialog(this, QStringLiteral("\u00D6ffnen"),
                       QString::fromStdString(lastOpenDirectory_.string()), kLabelFilter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return;
    // The directory of the first chosen file is remembered. Each file is then opened on its own,
    // so one that fails does not stop the others.
    lastOpenDirectory_ = QFileInfo(files.front()).absolutePath().toStdString();
    for (const QString& file : files) openLabelFile(file.toStdString());
}

bool MainWindow::save(LabelWindow& window) {
    if (savingLocked_) return false;
    // A label that has never been saved, such as a new NONAME, gets the save dialog instead.
    if (window.filePath().empty()) return saveWithDialog(window);
    return window.saveAs(window.filePath());
}

bool MainWindow::saveWithDialog(LabelWindow& window) {
    if (savingLocked_) return false;
    // An unsaved label suggests its title plus ".etk" in the current directory, e.g.
    // "NONAME1.etk"; a saved one suggests its own path.
    const QString start = window.filePath().empty()
                              ? QDir::current().filePath(window.windowTitle() + ".etk")
                              : QString::fromStdString(window.filePath().string());
    QFileDialog dialog(this, QStringLiteral("Speichern unter"), start, kLabelFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The suffix is appended when the user types a name without one.
    dialog.setDefaultSuffix(QStringLiteral("etk"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return window.saveAs(dialog.selectedFiles().front().toStdString());
}

bool MainWindow::mayClose(LabelWindow& window) {
    // A label that is printing is never closed. An unchanged one closes without asking, and so
    // does any label while saving is locked, in which case its changes are dropped.
    if (window.printing()) return false;
    if (!window.isModified() || savingLocked_) return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QStringLiteral("Labrix-Designer"),
        QStringLiteral("\u00C4nderungen an %1 speichern?").arg(window.windowTitle()),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel) return false;
    // Yes closes only if the save succeeds, so a cancelled save dialog keeps the label open; No
    // closes without saving.
    return answer == QMessageBox::No || save(window);
}

// Every label is asked before any is deleted, so a single refusal cancels the whole close and
// leaves all windows open.
void MainWindow::closeEvent(QCloseEvent* event) {
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        LabelWindow* window = labelOf(sub);
        if (window != nullptr && !mayClose(*window)) {
            event->ignore();
            return;
        }
    }
    // Every question is answered: the windows go without asking again.
    for (QMdiSubWindow* sub : area_->subWindowList()) delete sub;
    // The start values are saved only once the close is certain, after all label windows are gone.
    saveStartValues();
    event->accept();
}

void MainWindow::copy() {
    // Copy is blocked by the objects lock; cut below is blocked by either lock.
    if (objectsLocked_) return;
    if (LabelWindow* window = activeLabel()) copySelection(*window);
}

void MainWindow::cut() {
    if (savingLocked_ || objectsLocked_) return;
    LabelWindow* window = activeLabel();
    // The selection is deleted only when copying it succeeded, so a failed copy loses no objects.
    if (window != nullptr && copySelection(*window)) window->deleteSelection();
}

void MainWindow::pasteAtViewOrigin() {
    if (objectsLocked_) return;
    LabelWindow* window = activeLabel();
    if (window == nullptr) return;
    // Pastes at the top-left of the visible part of the label.
    const auto [x, y] = window->visibleOrigin();
    pasteClipboard(*window, x, y);
}

// The label windows side by side along the direction, each as long as the area across it.
void MainWindow::tile(Qt::Orientation direction) {
    // Each window gets a strip of the viewport; positions use i * size / count so rounding does
    // not add up. Example: a height of 700 with 3 windows gives tops 0, 233 and 466, each 233
    // high.
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (windows.isEmpty()) return;
    const QSize area = area_->viewport()->size();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        if (direction == Qt::Vertical)
            windows[i]->setGeometry(0, i * area.height() / count, area.width(),
                                    area.height() / count);
        else
            windows[i]->setGeometry(i * area.width() / count, 0, area.width() / count,
                                    area.height());
    }
}

void MainWindow::setInsertMode(InsertMode mode) {
    if (objectsLocked_) return;
    if (LabelWindow* window = activeLabel()) {
        window->setInsertMode(mode);
        // Inserting a frame turns the format frames on; the toggle's slot then shows them in the
        // active window.
        if (mode == InsertMode::Frame) actions_.formatFrames->setChecked(true);
    }
}

void MainWindow::setRulersShown(bool shown) {
    for (LabelWindow* window : labelWindows()) window->setRulersShown(shown);
}

void MainWindow::stepZoom(bool larger) {
    LabelWindow* window = activeLabel();
    if (window == nullptr) return;
    const std::int32_t zoom = window->view().zoomPercent;
    // The zoom step functions choose the next percentage; updateCommands disables the buttons at
    // kMinimumZoom and kMaximumZoom.
    window->setZoom(larger ? editing::zoomStepIn(zoom) : editing::zoomStepOut(zoom));
}

void MainWindow::updateCommands() {
    const DesignerActions& a = actions_;
    LabelWindow* window = activeLabel();
    const bool open = window != nullptr;
    // Label commands need an open window, selection commands a non-empty selection, and align
    // commands at least two selected objects.
    for (QAction* action : a.labelCommands()) action->setEnabled(open);
    // While objects are locked, save is hidden rather than disabled.
    a.save->setVisible(!objectsLocked_);
    const bool selected = open && !window->selection().empty();
    for (QAction* action : a.selectionCommands()) action->setEnabled(selected);
    const bool several = open && window->selection().count() >= 2;
    for (QAction* action : a.align) action->setEnabled(several);

    const bool canUndo = open && window->history().canUndo();
    a.undo->setEnabled(canUndo);
    // The undo text names the step to be undone, converted from its CP1252 caption; without a step
    // it is the plain menu text.
    a.undo->setText(canUndo ? QStringLiteral("&R\u00FCckg\u00E4ngig ") +
                                  fromCp1252(window->history().undoCaption())
                            : QStringLiteral("&R\u00FCckg\u00E4ngig"));
    a.redo->setEnabled(open && window->history().canRedo());
    a.paste->setEnabled(open && clipboardOffersPaste(QGuiApplication::clipboard()->mimeData()));
    databaseMenu_->updateCommands(window);

    // With no label window, the zoom and insert-mode check marks keep their last state.
    if (!open) return;
    const std::int32_t zoom = window->view().zoomPercent;
    a.zoomIn->setEnabled(zoom < editing::kMaximumZoom);
    a.zoomOut->setEnabled(zoom > editing::kMinimumZoom);
    for (QAction* step : a.zooms) step->setChecked(step->data().toInt() == zoom);
    for (const auto& [action, mode] : insertModeActions(a))
        action->setChecked(window->insertMode() == mode);
}

void MainWindow::rebuildWindowList() {
    const QList<QAction*> items = windowMenu_->actions();
    // Items before fixedWindowItems_ are the menu's own commands; only the list after them is
    // replaced.
    for (qsizetype i = fixedWindowItems_; i < items.size(); ++i) {
        windowMenu_->removeAction(items[i]);
        items[i]->deleteLater();
    }
    QMdiSubWindow* active = area_->activeSubWindow();
    QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists windows from back to front, so the reversed list puts the most recently
    // used windows first; the active window itself is left out.
    std::reverse(windows.begin(), windows.end());  // front to back
    for (QMdiSubWindow* sub : windows) {
        if (sub == active) continue;
        QAction* item = windowMenu_->addAction(windowListCaption(sub->widget()->windowTitle()));
        connect(item, &QAction::triggered, this, [this, sub] { area_->setActiveSubWindow(sub); });
    }
}

void MainWindow::about() {
    QMessageBox box(this);
    box.setWindowTitle(QStringLiteral("Info"));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.setText(
        QStringLiteral("<b>Labrix-Designer</b><br>Version 2.8.1<br>Visuelle Etiketten-Gestaltung"));
    box.exec();
}

}  // namespace labrix::ui
