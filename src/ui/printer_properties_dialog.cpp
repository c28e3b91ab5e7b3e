/*
 * Shows printer property lines modally in a fixed-pitch list until the user closes it.
 */
#include "ui/printer_properties_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/texts.h"

namespace labrix::ui {

void showPrinterProperties(QWidget* parent, const std::vector<std::string>& lines) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DruckerEigenschaft"));
    dialog.setWindowTitle(QStringLiteral("Drucker-Eigenschaften"));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("Eigenschaften"));
    list->setAccessibleName(QStringLiteral("Eigenschaften"));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& line : lines) list->addItem(fromCp1252(line));
    // The minimum width fits 58 digit characters of the fixed-pitch font, so lines of about that
    // length fit without scrolling sideways.
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(58, QLatin1Char('0'))));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(list);
    column->addWidget(buttons);
    // The result is ignored: OK and Esc both simply close the window.
    dialog.exec();
}

}  // namespace labrix::ui
