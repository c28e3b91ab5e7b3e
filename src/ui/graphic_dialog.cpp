/*
 * Edits a copy of a graphic object's records: its picture file name, the size it is drawn at, its
 * turn and its two flags, with a live preview. shownSettings lays the controls' values over the
 * stored settings and, once previewFile has read a picture into previewed_, takes that picture in
 * with the chosen size mode; updatePreview draws that result. previewFile runs when the name field
 * is left, after browsing, and again on OK, so accept reads a named file anew each time. settings_
 * is replaced only in accept.
 */
#include "ui/graphic_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <variant>

#include "document/picture_file.h"
#include "editing/picture_insertion.h"
#include "ui/form_controls.h"
#include "ui/message_boxes.h"
#include "ui/object_flag_boxes.h"
#include "ui/object_preview.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// "Allgemeine Bilddateien" with every type there is, "Alle Dateien", then one entry per type.
QString pictureFilter() {
    // Collects the lowercase extension of every format the image reader lists, adds emf and wmf,
    // then drops duplicates and sorts, so the combined entry and the single entries share one
    // order.
    QStringList types;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        types << QString::fromLatin1(format).toLower();
    types << QStringLiteral("emf") << QStringLiteral("wmf");
    types.removeDuplicates();
    types.sort();
    QStringList every;
    QStringList each;
    for (const QString& type : types) {
        // Each type matches both cases: "png" gives "*.png *.PNG", which goes into the combined
        // list and into its own entry "PNG (*.png *.PNG)".
        const QString patterns = QStringLiteral("*.%1 *.%2").arg(type, type.toUpper());
        every << patterns;
        each << QStringLiteral("%1 (%2)").arg(type.toUpper(), patterns);
    }
    // The entries are joined with ";;", the separator QFileDialog expects between filters.
    return (QStringList{QStringLiteral("Allgemeine Bilddateien (%1)").arg(every.join(' ')),
                        QStringLiteral("Alle Dateien (*.*)")} +
            each)
        .join(QStringLiteral(";;"));
}

}  // namespace

GraphicDialog::GraphicDialog(const document::LabelDocument& label,
                             std::int32_t printerPixelsPerInch,
                             const document::GraphicObject& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), printerPixelsPerInch_(printerPixelsPerInch) {
    setWindowTitle(QStringLiteral("FrmGrafik"));
    setObjectName(QStringLiteral("FrmGrafik"));

    // The stored name is held in code page 1252 and converted for the field; accept converts it
    // back with toCp1252.
    fileName_ = new QLineEdit(fromCp1252(settings.strings.Dateiname), this);
    fileName_->setObjectName(QStringLiteral("Edit1"));
    fileName_->setAccessibleName(QStringLiteral("Datei"));
    browse_ = new QPushButton(QStringLiteral("..."), this);
    browse_->setObjectName(QStringLiteral("Durchsuchen"));
    browse_->setAccessibleName(QStringLiteral("Datei w\u00E4hlen"));
    // Without auto-default, Enter in the name field goes to the dialog's default button instead of
    // opening the file browser.
    browse_->setAutoDefault(false);

    auto* sizes = new QGroupBox(QStringLiteral("Gr\u00F6\u00DFe"), this);
    ownSize_ = new QRadioButton(QStringLiteral("Eigene Gr\u00F6\u00DFe der Grafik"), sizes);
    ownSize_->setObjectName(QStringLiteral("EigeneGroesse"));
    keptSize_ = new QRadioButton(QStringLiteral("Bisherige Gr\u00F6\u00DFe behalten"), sizes);
    keptSize_->setObjectName(QStringLiteral("GroesseBehalten"));
    for (QRadioButton* radio : {ownSize_, keptSize_}) radio->setAccessibleName(radio->text());
    auto* sizeRows = new QVBoxLayout(sizes);
    sizeRows->addWidget(ownSize_);
    sizeRows->addWidget(keptSize_);
    // A graphic that shows a picture keeps its size unless asked otherwise.
    (settings.picture.empty() ? ownSize_ : keptSize_)->setChecked(true);

    turn_ = new QComboBox(this);
    turn_->setObjectName(QStringLiteral("Drehrichtung"));
    turn_->setAccessibleName(QStringLiteral("Drehung"));
    turn_->addItems({QStringLiteral("0\u00B0"), QStringLiteral("90\u00B0"),
                     QStringLiteral("180\u00B0"), QStringLiteral("270\u00B0")});
    // shownSettings writes currentIndex back as Drehrichtung, so the list order is the stored
    // value: index 1 is 90°, index 3 is 270°.
    selectStored(*turn_, settings.layout.Drehrichtung);
    notPrinted_ = notPrintedBox(settings.layout.NichtDrucken, this);
    preview_ = new ObjectPreview(label, printerPixelsPerInch, this);
    preview_->setObjectName(QStringLiteral("Image1"));

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(QStringLiteral("Datei:"), this);
    fileLabel->setBuddy(fileName_);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(browse_);
    auto* turnRow = new QHBoxLayout;
    auto* turnLabel = new QLabel(QStringLiteral("Drehung:"), this);
    turnLabel->setBuddy(turn_);
    turnRow->addWidget(turnLabel);
    turnRow->addWidget(turn_);
    turnRow->addStretch();
    auto* duplicateRow = new QHBoxLayout;
    duplicated_ = duplicatedBox(settings.layout.Duplizieren, *duplicateRow, this);

    auto* controls = new QVBoxLayout;
    controls->addWidget(sizes);
    controls->addLayout(turnRow);
    controls->addWidget(notPrinted_);
    controls->addLayout(duplicateRow);
    controls->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(controls);
    middle->addWidget(preview_, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fileRow);
    whole->addLayout(middle, 1);
    whole->addWidget(okCancelButtons(*this));

    connect(browse_, &QPushButton::clicked, this, &GraphicDialog::chooseFile);
    connect(fileName_, &QLineEdit::textChanged, this, &GraphicDialog::showSizeChoice);
    // Leaving the field reads the file without a message; when that fails, or the field is empty,
    // the preview is still redrawn, either with the picture read before or, for an empty name,
    // with the graphic's own.
    connect(fileName_, &QLineEdit::editingFinished, this, [this] {
        if (!previewFile(false)) updatePreview();
    });
    // toggled fires on ownSize_ both when it is checked and when keptSize_ takes over, so either
    // choice redraws.
    connect(ownSize_, &QRadioButton::toggled, this, &GraphicDialog::updatePreview);
    connect(turn_, &QComboBox::currentIndexChanged, this, &GraphicDialog::updatePreview);
    // Sets the radio buttons' enabled state and draws the first preview before the dialog is
    // shown.
    showSizeChoice();
    updatePreview();
}

void GraphicDialog::showSizeChoice() {
    // The size matters only when a file is read; a graphic without a picture has none to keep.
    const bool fileNamed = !fileName_->text().isEmpty();
    ownSize_->setEnabled(fileNamed);
    keptSize_->setEnabled(fileNamed && !settings_.picture.empty());
}

void GraphicDialog::chooseFile() {
    QFileDialog dialog(this, QStringLiteral("Grafik \u00F6ffnen"), QString(), pictureFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A named file preselects itself, so the browser opens where that file lies.
    if (!fileName_->text().isEmpty()) dialog.selectFile(fileName_->text());
    // A cancelled browser, or one that returns no file, leaves the name and preview as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().front();
    const QString before = fileName_->text();
    fileName_->setText(chosen);
    // A chosen file that cannot be read is reported and the earlier name put back; setText also
    // reruns showSizeChoice through textChanged.
    if (QFileInfo(chosen).exists() && !previewFile(true)) fileName_->setText(before);
}

bool GraphicDialog::previewFile(bool report) {
    const QString name = fileName_->text();
    // An empty name drops any read picture, so the preview falls back to the graphic's own.
    if (name.isEmpty()) {
        previewed_.reset();
        return false;
    }
    auto read = platform::readPictureFile(name);
    // On a failed read previewed_ keeps whatever was read before.
    if (auto* fault = std::get_if<document::PictureFileFault>(&read)) {
        if (report) {
            MessageBoxes(this).show(base::MessageKind::Warning,
                                    document::pictureFileMessage(*fault, toCp1252(name)),
                                    base::Buttons::Ok);
        }
        return false;
    }
    previewed_ = std::get<platform::PictureFile>(std::move(read));
    updatePreview();
    return true;
}

document::GraphicObject GraphicDialog::shownSettings(
    const std::optional<platform::PictureFile>& file) const {
    // Starting from the stored records keeps every field the dialog has no control for.
    document::GraphicObject shown = settings_;
    shown.layout.Drehrichtung = turn_->currentIndex();
    shown.layout.NichtDrucken = nichtDruckenOf(*notPrinted_);
    shown.layout.Duplizieren = duplizierenOf(*duplicated_);
    if (file) {
        // Kept draws the new picture at the graphic's present size; Own uses the picture's size
        // from its pixels and the printer or stated resolution.
        editing::takePicture(
            shown, file->picture, printerPixelsPerInch_, file->stated,
            keptSize_->isChecked() ? editing::DrawnSize::Kept : editing::DrawnSize::Own);
    }
    return shown;
}

void GraphicDialog::updatePreview() {
    preview_->showObject(document::ObjectKind::Graphic, shownSettings(previewed_));
}

void GraphicDialog::accept() {
    const QString name = fileName_->text();
    if (name.isEmpty()) {
        // Without a picture there is no graphic to keep: a new one goes again.
        if (settings_.picture.empty()) return QDialog::reject();
        // An empty name with an existing picture applies the turn and flags but keeps the picture
        // and the stored file name.
        settings_ = shownSettings(std::nullopt);
        return QDialog::accept();
    }
    // The file is read once more with a report, so a file that changed or vanished after the
    // preview shows a warning and keeps the dialog open.
    if (!previewFile(true)) return;
    settings_ = shownSettings(previewed_);
    settings_.strings.Dateiname = toCp1252(name);
    QDialog::accept();
}

}  // namespace labrix::ui
