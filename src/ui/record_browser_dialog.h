#pragma once

#include <QDialog>
#include <QPointer>

#include "app/form_pos_reg.h"
#include "datasource/definition/definition_ports.h"
#include "datasource/record_browser.h"
#include "print/database_window.h"

class QComboBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace labrix::ui {

class RecordTableModel;

// The record browser ("Datenbank "): the records of the label's source in a read-only grid
// whose marked rows are the records chosen for printing, a search input that finds a record by
// the chosen field, the field list that sorts, and the navigator. OK is enabled once a search
// found a record. Everything it does is the browser's logic; a source that fails while read
// shows "Fehler in der Datenbank!".
class RecordBrowserDialog final : public QDialog {
    Q_OBJECT

public:
    RecordBrowserDialog(datasource::RecordBrowser& browser, QWidget* parent);

    RecordTableModel& model() { return *model_; }

protected:
    void accept() override;

private:
    void search(const QString& text);
    void chooseField(int index);
    void step(void (datasource::RecordBrowser::*navigate)());
    void gridMoved(const QModelIndex& current);
    // Makes the browser's current record the grid's current row, leaving the marks.
    void followCurrentRecord();
    void showSearchText();
    // Runs an action of the user on the source; a source that fails shows the error.
    template <class Action>
    void guarded(Action action);

    datasource::RecordBrowser& browser_;
    RecordTableModel* model_;
    QLineEdit* search_;
    QComboBox* fields_;
    QTableView* grid_;
    QPushButton* ok_;
    bool followingBrowser_ = false;  // the grid moves because the browser did
};

// The record browser of a label window, shown after a source was defined and for "Sätze
// wählen", at the place it had when last closed.
class RecordBrowserView final : public print::RecordBrowserWindow,
                                public datasource::RecordBrowserPort {
public:
    // Without places the browser opens where the window system puts it.
    RecordBrowserView(QWidget* parent, app::TFormPosReg* places)
        : parent_(parent), places_(places) {}

    bool show(datasource::RecordBrowser& browser) override;

private:
    QPointer<QWidget> parent_;
    app::TFormPosReg* places_;
};

}  // namespace labrix::ui
