#include "ui/object_prompts.h"

#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>

#include "editing/picture_insertion.h"
#include "evaluation/object_content.h"
#include "platform/bitmap_picture.h"
#include "ui/barcode_editing.h"
#include "ui/label_window.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// The document separates lines with CR LF, the text field with LF.
QString editableLines(const std::string& stored) {
    return fromCp1252(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string storedLines(QString typed) {
    return toCp1252(typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

QString imageFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Bilder (%1);;Alle Dateien (*)").arg(patterns.join(QLatin1Char(' ')));
}

}  // namespace

bool ObjectPrompts::editText(document::TextObject& settings) {
    bool accepted = false;
    const QString typed =
        QInputDialog::getMultiLineText(&window_, QStringLiteral("Text"), QStringLiteral("Text:"),
                                       editableLines(settings.strings.Text), &accepted);
    if (!accepted) return false;
    settings.strings.Text = storedLines(typed);
    variables::refreshTextLayout(settings,
                                 {window_.measurer(), window_.printerPixelsPerInch(), {}});
    return true;
}

bool ObjectPrompts::editBarcode(document::BarcodeObject& settings) {
    return editBarcodeSettings(window_, settings);
}

bool ObjectPrompts::editGraphic(document::GraphicObject& settings) {
    const QString path =
        QFileDialog::getOpenFileName(&window_, QStringLiteral("Grafik"), QString(), imageFilter());
    if (path.isEmpty()) return false;
    std::optional<document::Picture> picture = platform::bitmapPicture(QImage(path));
    if (!picture) {
        QMessageBox::warning(&window_, QStringLiteral("Grafik"),
                             QStringLiteral("Die Grafik kann nicht gelesen werden:\n%1").arg(path));
        return false;
    }
    settings.strings.Dateiname = toCp1252(path);
    editing::takePicture(settings, std::move(*picture), window_.printerPixelsPerInch());
    return true;
}

bool ObjectPrompts::editShape(document::OBJEKTZEICHEN&) {
    return true;
}

bool ObjectPrompts::editLabelFormat() {
    return false;
}

}  // namespace labrix::ui
