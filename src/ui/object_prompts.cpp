#include "ui/object_prompts.h"

#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>

#include "editing/picture_insertion.h"
#include "evaluation/object_content.h"
#include "platform/bitmap_picture.h"
#include "ui/format_command.h"
#include "ui/label_window.h"
#include "ui/text_dialog.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

QString imageFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Bilder (%1);;Alle Dateien (*)").arg(patterns.join(QLatin1Char(' ')));
}

}  // namespace

bool ObjectPrompts::editText(document::TextObject& settings, std::int32_t index) {
    TextDialog dialog(window_, index, settings);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.settings();
    return true;
}

bool ObjectPrompts::editBarcode(document::BarcodeObject& settings) {
    bool accepted = false;
    const QString typed = QInputDialog::getText(
        &window_, QStringLiteral("Barcode"), QStringLiteral("Barcode-Daten:"), QLineEdit::Normal,
        fromCp1252(settings.strings.BarcodeDaten), &accepted);
    if (!accepted) return false;
    settings.strings.BarcodeDaten = toCp1252(typed);
    settings.layout.DatenLaenge = static_cast<std::int32_t>(settings.strings.BarcodeDaten.size());
    return true;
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
    return editSheetFormat(window_);
}

}  // namespace labrix::ui
