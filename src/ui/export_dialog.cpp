/*
 * Lets the user choose an image format, the whole label or the selection, a resolution and a file,
 * and shows the resulting picture size as these change. The file name's extension follows the
 * chosen format. OK stays disabled until there is something to export and a file name. area()
 * recomputes the export area at the chosen resolution on each change. Replacing an existing file
 * is confirmed once, in accept(), also for names picked with Durchsuchen.
 */
#include "ui/export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "render/units.h"
#include "ui/dialog_buttons.h"

namespace labrix::ui {

namespace {

// One offered format: its caption in the list, the extension given to the file, and the value
// format() reports.
struct FormatEntry {
    const char* caption;
    const char* extension;
    platform::ImageFileFormat format;
};

// The formats in the order offered: the raster formats the export writes, then its vector ones.
constexpr std::array<FormatEntry, 7> kFormats{{
    {"JPEG Bitmap (JPG)", "jpg", platform::ImageFileFormat::Jpeg},
    {"TIFF Bitmap (TIF)", "tif", platform::ImageFileFormat::Tiff},
    {"Portable Network Graphics (PNG)", "png", platform::ImageFileFormat::Png},
    {"Windows Bitmap (BMP)", "bmp", platform::ImageFileFormat::Bmp},
    {"Scalable Vector Graphics (SVG)", "svg", platform::ImageFileFormat::Svg},
    {"Portable Document Format (PDF)", "pdf", platform::ImageFileFormat::Pdf},
    {"Enhanced Metafile (EMF)", "emf", platform::ImageFileFormat::Emf},
}};
// An index into kFormats, so it must still point at PNG if the order changes.
constexpr int kFirstChoice = 2;  // PNG: lossless, which barcodes need

// Raster pictures beyond the printer's resolution only grow: they are drawn at 600 dpi.
constexpr int kLowestResolution = 30;
constexpr int kHighestResolution = 600;

// Clamps out-of-range indexes, such as the -1 of a combo box without a current item, to the
// nearest entry, so at() never throws.
const FormatEntry& entryOf(int index) {
    return kFormats.at(
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kFormats.size()) - 1)));
}

// The selection frame, kept at the window's resolution, at another one.
render::Rect atResolution(const render::Rect& rect, std::int32_t from, std::int32_t to) {
    // Each edge goes through millimetres to whole pixels at the target. For example, 300 px at 150
    // dpi is 50.8 mm, which is 1200 px at 600 dpi.
    const auto convert = [from, to](std::int32_t pixels) {
        return render::mmToWholePixels(render::pixelsToMm(pixels, from), to);
    };
    return {convert(rect.left), convert(rect.top), convert(rect.right), convert(rect.bottom)};
}

// The file with the format's extension in place of one the export knows.
QString withExtension(const QString& path, const FormatEntry& entry) {
    // An empty name stays empty, so OK stays disabled instead of the field showing only an
    // extension.
    if (path.isEmpty()) return path;
    const QFileInfo file(path);
    QString stem = path;
    // Only an extension of an offered format is removed. For PDF, "etikett.png" becomes
    // "etikett.pdf", while "etikett.v2" becomes "etikett.v2.pdf".
    for (const FormatEntry& known : kFormats)
        if (file.suffix().compare(QLatin1String(known.extension), Qt::CaseInsensitive) == 0)
            stem.chop(file.suffix().size() + 1);
    return stem + QLatin1Char('.') + QLatin1String(entry.extension);
}

}  // namespace

ExportDialog::ExportDialog(const ExportSource& source, const QString& suggestedFile,
                           QWidget* parent)
    : QDialog(parent), source_(source) {
    setWindowTitle(QStringLiteral("Exportieren"));

    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("Format"));
    format_->setAccessibleName(QStringLiteral("Format:"));
    for (const FormatEntry& entry : kFormats) format_->addItem(QString::fromUtf8(entry.caption));
    format_->setCurrentIndex(kFirstChoice);

    auto* area = new QGroupBox(QStringLiteral("Bereich"), this);
    whole_ = new QRadioButton(QStringLiteral("Ganzes Etikett"), area);
    whole_->setObjectName(QStringLiteral("GanzesEtikett"));
    whole_->setAccessibleName(whole_->text());
    selection_ = new QRadioButton(QStringLiteral("Auswahl"), area);
    selection_->setObjectName(QStringLiteral("Auswahl"));
    selection_->setAccessibleName(selection_->text());
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->addWidget(whole_);
    areaLayout->addWidget(selection_);
    // Auswahl can be chosen only when objects are selected; otherwise the whole label is
    // preselected.
    const bool anySelected = !source.selection.empty();
    selection_->setEnabled(anySelected);
    (anySelected ? selection_ : whole_)->setChecked(true);

    resolution_ = new QSpinBox(this);
    resolution_->setObjectName(QStringLiteral("Aufloesung"));
    resolution_->setAccessibleName(QStringLiteral("Aufl\u00F6sung:"));
    resolution_->setRange(kLowestResolution, kHighestResolution);
    resolution_->setSuffix(QStringLiteral(" dpi"));
    // Starts at the window's resolution; the spin box clamps it into the range 30 to 600.
    resolution_->setValue(source.pixelsPerInch);
    size_ = new QLabel(this);
    size_->setObjectName(QStringLiteral("Bildgroesse"));

    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("Datei"));
    file_->setAccessibleName(QStringLiteral("Datei:"));
    file_->setMinimumWidth(320);
    auto* browse = new QPushButton(QStringLiteral("Durchsuchen ..."), this);
    browse->setAccessibleName(browse->text());
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_);
    fileRow->addWidget(browse);

    QDialogButtonBox* buttons = okCancelButtons(*this);
    ok_ = okButtonOf(*buttons);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Format:"), format_);
    form->addRow(area);
    form->addRow(QStringLiteral("Aufl\u00F6sung:"), resolution_);
    form->addRow(QString(), size_);
    form->addRow(QStringLiteral("Datei:"), fileRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    file_->setText(withExtension(suggestedFile, entryOf(format_->currentIndex())));
    // The signals are connected only after the widgets are filled, so setup never calls update on
    // a half-built dialog; update then runs once explicitly.
    connect(format_, &QComboBox::currentIndexChanged, this, &ExportDialog::formatChosen);
    connect(whole_, &QRadioButton::toggled, this, &ExportDialog::update);
    connect(resolution_, &QSpinBox::valueChanged, this, &ExportDialog::update);
    connect(file_, &QLineEdit::textChanged, this, &ExportDialog::update);
    connect(browse, &QPushButton::clicked, this, &ExportDialog::browse);
    update();
}

platform::ImageFileFormat ExportDialog::format() const {
    return entryOf(format_->currentIndex()).format;
}

QString ExportDialog::filePath() const {
    return file_->text();
}

render::ExportArea ExportDialog::area() const {
    const std::int32_t resolution = resolution_->value();
    // The whole label exports all objects of the document at the chosen resolution.
    if (!selection_->isChecked()) return render::allObjectsArea(source_.document, resolution);
    return render::selectionArea(
        source_.document, source_.selection, resolution,
        atResolution(source_.selectionFrame, source_.pixelsPerInch, resolution));
}

void ExportDialog::formatChosen() {
    file_->setText(withExtension(file_->text(), entryOf(format_->currentIndex())));
    update();
}

void ExportDialog::browse() {
    const FormatEntry& entry = entryOf(format_->currentIndex());
    QFileDialog dialog(this, QStringLiteral("Exportieren"), file_->text(),
                       QStringLiteral("%1 (*.%2)")
                           .arg(QString::fromUtf8(entry.caption), QLatin1String(entry.extension)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // This dialog asks before replacing, once, whichever way the name was given.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QLatin1String(entry.extension));
    // A picked name gets the format's extension too, replacing another offered extension it may
    // carry.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file_->setText(withExtension(dialog.selectedFiles().front(), entry));
}

void ExportDialog::update() {
    const render::ExportArea exported = area();
    // Something is exported only if the area holds at least one object and has positive width and
    // height.
    const bool something =
        !exported.objects.empty() && exported.area.width() > 0 && exported.area.height() > 0;
    if (something) {
        const std::int32_t resolution = resolution_->value();
        // The pixel size is converted back to millimetres at the chosen resolution, with two
        // decimals; for example, 1200 px at 600 dpi shows 50.80 mm.
        size_->setText(QStringLiteral("Bildgr\u00F6\u00DFe: %1 \u00D7 %2 Pixel (%3 \u00D7 %4 mm)")
                           .arg(exported.area.width())
                           .arg(exported.area.height())
                           .arg(render::pixelsToMm(exported.area.width(), resolution), 0, 'f', 2)
                           .arg(render::pixelsToMm(exported.area.height(), resolution), 0, 'f', 2));
    } else {
        size_->setText(QStringLiteral("Nichts zu exportieren"));
    }
    // A name of only spaces counts as no name.
    ok_->setEnabled(something && !file_->text().trimmed().isEmpty());
}

void ExportDialog::accept() {
    // No is the default, so Return declines. Declining leaves the dialog open for another name.
    if (QFileInfo::exists(filePath()) &&
        QMessageBox::question(
            this, QStringLiteral("Exportieren"),
            QStringLiteral("%1 besteht bereits.\nSoll die Datei ersetzt werden?").arg(filePath()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QDialog::accept();
}

}  // namespace labrix::ui
