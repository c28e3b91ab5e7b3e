/*
 * Edits one text object in a dialog: four tabs of controls, a preview drawn at the printer's
 * resolution, and OK/Cancel buttons, all working on copies. showSettings fills the controls before
 * any change signal is connected, and showing_ keeps enableControls, which showStyles calls, from
 * acting on half-filled controls. takeControls is the single path from the controls into a
 * TextObject: refreshPreview runs it on a copy of opened_ without messages, while accept runs it
 * with the window's messages. accept then settles the text's variables, aligns it in its format
 * frame when that is ticked, and only then replaces settings_.
 */
#include "ui/text_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/clock.h"
#include "document/object_names.h"
#include "evaluation/object_content.h"
#include "evaluation/text_settings.h"
#include "format/fixed_text.h"
#include "objects/content_acceptance.h"
#include "objects/font_styles.h"
#include "platform/qt_font_mapping.h"
#include "render/frame_alignment.h"
#include "ui/colour_square.h"
#include "ui/dialog_buttons.h"
#include "ui/font_faces.h"
#include "ui/form_controls.h"
#include "ui/label_window.h"
#include "ui/object_preview.h"
#include "ui/source_tab.h"
#include "ui/texts.h"
#include "ui/whole_number_entry.h"
#include "variables/source_kind.h"

namespace labrix::ui {

namespace {

constexpr int kSampleHeight = 36;  // pixels; the sample's letters are two thirds of it

// The position in this list is what takeControls stores as Drehrichtung.
const QStringList kTurns = {QStringLiteral("  0\u00B0"), QStringLiteral(" 90\u00B0"),
                            QStringLiteral("180\u00B0"), QStringLiteral("270\u00B0")};

// framingTab gives each radio button its position here as its id, so RahmenArt stores 0 for the
// first entry up to 4 for the last.
const QStringList kAlignments = {QStringLiteral("Zentriert"), QStringLiteral("Links-B\u00FCndig"),
                                 QStringLiteral("Rechts-B\u00FCndig"),
                                 QStringLiteral("Maximale Breite"),
                                 QStringLiteral("Ausgef\u00FCllt")};

// Converts document texts from code page 1252 into list entries.
QStringList listOf(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << fromCp1252(text);
    return list;
}

// QDoubleSpinBox clamps set values to this range, so a stored value outside it is shown, and
// written back by takeControls, at the nearest bound.
QDoubleSpinBox* decimalBox(const char* name, double minimum, double maximum) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    return box;
}

// Places the text in its format frame of the label, as the printer draws it.
void alignInFrame(LabelWindow& window, document::TextObject& text) {
    // A scratch document holding only the label's frames and this one text, so the alignment can
    // use the frames while the window's document stays as it is.
    document::LabelDocument placed;
    placed.frames = window.document().frames;
    // The returned index is where the text sits in the scratch document; the aligned text is read
    // back from there.
    const std::int32_t index = placed.appendLoadedObject(document::ObjectKind::Text, text);
    render::WindowView view;
    // The printer's canvas and resolution, with a fresh view, so the alignment is measured as
    // printed rather than as on screen.
    render::DrawTarget printer{window.printerCanvas(),
                               view,
                               window.messages(),
                               {.pixelsPerInch = window.printerPixelsPerInch()}};
    render::alignToFormatFrame(placed, index, printer);
    // Overwrites the caller's text with the aligned one.
    text = placed.text(index);
}

}  // namespace

// opened_ stays as passed and is the base that every preview and every OK start from; settings_ is
// replaced only in accept.
TextDialog::TextDialog(LabelWindow& window, std::int32_t index,
                       const document::TextObject& settings)
    : QDialog(&window),
      window_(window),
      index_(index),
      opened_(settings),
      settings_(settings),
      faces_(installedFaces()) {
    setWindowTitle(QStringLiteral("Textdaten eingeben       Textfeld Nr. %1").arg(index));
    setAccessibleName(windowTitle());

    tabs_ = new QTabWidget;
    tabs_->addTab(settingsTab(), QStringLiteral("Einstellungen"));
    content_ = new QPlainTextEdit;
    content_->setObjectName(QStringLiteral("TextDaten"));
    content_->setAccessibleName(QStringLiteral("Text"));
    contentTab_ = new QWidget;
    (new QVBoxLayout(contentTab_))->addWidget(content_);
    tabs_->addTab(contentTab_, QStringLiteral("Daten"));
    // hasSource_ is true only when the label's data source offers at least one field; accept uses
    // it to decide whether a field value is read.
    const SourceChoices choices = sourceChoicesOf(window);
    hasSource_ = !choices.fieldNames.isEmpty();
    sourceTab_ = new SourceTab(choices, SourceTab::ValueFormats::Offered);
    tabs_->addTab(sourceTab_, QStringLiteral("Variable"));
    tabs_->addTab(framingTab(), QStringLiteral("Formatierung"));

    preview_ = new ObjectPreview(window.document(), window.printerPixelsPerInch());
    QDialogButtonBox* buttons = okCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(preview_);
    layout->addWidget(buttons);

    // Runs before the connections below, so filling the controls triggers none of them.
    showSettings();

    // A new face changes which styles exist and whether a substitute is drawn, so the style list
    // is rebuilt before the preview is redrawn.
    connect(face_, &QComboBox::currentTextChanged, this, [this] {
        showStyles();
        showFaceSubstitute();
        refreshPreview();
    });
    // The manual weight entry is enabled only for a manual style, so a style change re-runs the
    // enabling.
    connect(style_, &QComboBox::currentIndexChanged, this, [this] {
        enableControls();
        refreshPreview();
    });
    // Underline and strike-out exclude each other.
    connect(underline_, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking the other box emits its toggled(false), which only redraws the preview again
        // and never ticks this one back.
        if (on) strikeOut_->setChecked(false);
        refreshPreview();
    });
    connect(strikeOut_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) underline_->setChecked(false);
        refreshPreview();
    });
    connect(colour_, &ColourSquare::colourChanged, this, &TextDialog::refreshPreview);
    for (QDoubleSpinBox* box : {size_, width_, x_, y_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TextDialog::refreshPreview);
    connect(spacing_, &QSpinBox::valueChanged, this, &TextDialog::refreshPreview);
    connect(turn_, &QComboBox::currentIndexChanged, this, &TextDialog::refreshPreview);
    connect(manualWeight_, &QLineEdit::textChanged, this, &TextDialog::refreshPreview);
    connect(content_, &QPlainTextEdit::textChanged, this, &TextDialog::refreshPreview);
    // A new source can hide or show the Daten tab, so enabling runs before the redraw.
    connect(sourceTab_, &SourceTab::changed, this, [this] {
        enableControls();
        refreshPreview();
    });
    // This only enables the frame list and the alignment buttons; the framing itself is done in
    // accept through alignInFrame.
    connect(align_, &QCheckBox::toggled, this, &TextDialog::enableControls);

    // The dialog opens on the Daten tab with the cursor in the text; the first preview is drawn
    // once everything is connected.
    tabs_->setCurrentWidget(contentTab_);
    content_->setFocus();
    refreshPreview();
}

// Creates the settings page's controls into their members; the constructor's connections and
// showSettings use them, so this must run first.
QWidget* TextDialog::settingsTab() {
    face_ = new QComboBox;
    face_->setObjectName(QStringLiteral("ComboSchriftArt"));
    substitute_ = new QLabel;
    substitute_->setObjectName(QStringLiteral("Ersatzschrift"));
    substitute_->setAccessibleName(QStringLiteral("Ersatzschrift"));
    style_ = new QComboBox;
    style_->setObjectName(QStringLiteral("ComboSchriftSchnitt"));
    manualWeight_ = new QLineEdit;
    manualWeight_->setObjectName(QStringLiteral("ManuellBold"));
    underline_ = new QCheckBox(QStringLiteral("Unterstrichen"));
    underline_->setObjectName(QStringLiteral("Underline"));
    strikeOut_ = new QCheckBox(QStringLiteral("Durchgestrichen"));
    strikeOut_->setObjectName(QStringLiteral("Strikeout"));
    for (QCheckBox* box : {underline_, strikeOut_}) box->setAccessibleName(box->text());
    colour_ = new ColourSquare(QStringLiteral("Farbe"), 0);
    colour_->setObjectName(QStringLiteral("InnenFarbe"));
    // Size and width percentage cannot go below zero; positions can, down to -9999.99 mm.
    size_ = decimalBox("SchriftGroesse", 0.0, 9999.99);
    width_ = decimalBox("Breite", 0.0, 9999.99);
    spacing_ = new QSpinBox;
    spacing_->setObjectName(QStringLiteral("Zeilenabstand"));
    // Line spacing is a whole percentage and may be negative.
    spacing_->setRange(-9999, 9999);
    turn_ = new QComboBox;
    turn_->setObjectName(QStringLiteral("Drehrichtung"));
    turn_->addItems(kTurns);
    x_ = decimalBox("XPos", -9999.99, 9999.99);
    y_ = decimalBox("YPos", -9999.99, 9999.99);
    sample_ = new QLabel(QStringLiteral("AaBbCcDd"));
    sample_->setObjectName(QStringLiteral("TextZeigen"));
    sample_->setAccessibleName(QStringLiteral("Muster"));
    sample_->setFixedHeight(kSampleHeight);
    sample_->setAutoFillBackground(true);
    // Black on white whatever the chosen colour, which showSample does not apply.
    QPalette blackOnWhite = sample_->palette();
    blackOnWhite.setColor(QPalette::Window, Qt::white);
    blackOnWhite.setColor(QPalette::WindowText, Qt::black);
    sample_->setPalette(blackOnWhite);

    auto* positions = new QGroupBox(QStringLiteral("Positionen mm"));
    auto* positionLayout = new QVBoxLayout(positions);
    positionLayout->addWidget(captionedRow(QStringLiteral("Horizontal"), x_));
    positionLayout->addWidget(captionedRow(QStringLiteral("Vertikal"), y_));

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(captionedRow(QStringLiteral("Schriftart"), face_), 0, 0);
    grid->addWidget(substitute_, 0, 1);
    grid->addWidget(captionedRow(QStringLiteral("Schriftschnitt"), style_), 1, 0);
    grid->addWidget(captionedRow(QStringLiteral("Maneller Schriftschnitt"), manualWeight_), 1, 1);
    grid->addWidget(underline_, 2, 0);
    grid->addWidget(strikeOut_, 2, 1);
    grid->addWidget(captionedRow(QStringLiteral("Schriftg\u00F6\u00DFe"), size_), 3, 0);
    grid->addWidget(colour_, 3, 1, Qt::AlignLeft);
    grid->addWidget(captionedRow(QStringLiteral("Breite in %"), width_), 4, 0);
    grid->addWidget(captionedRow(QStringLiteral("Zeilenabstand %"), spacing_), 4, 1);
    grid->addWidget(captionedRow(QStringLiteral("Drehrichtung"), turn_), 5, 0);
    grid->addWidget(positions, 5, 1);
    grid->addWidget(sample_, 6, 0, 1, 2);
    // The empty stretching row keeps the rows above at the top of the page.
    grid->setRowStretch(7, 1);
    return page;
}

// frame_ lists the label's frames in the order objectNames returns them; entry i stands for frame
// number i + 1.
QWidget* TextDialog::framingTab() {
    align_ = new QCheckBox(QStringLiteral("Ausrichten an Format-Rahmen"));
    align_->setObjectName(QStringLiteral("AusrichtenCheckBox"));
    align_->setAccessibleName(align_->text());
    frame_ = new QComboBox;
    frame_->setObjectName(QStringLiteral("FormatRahmenCombo"));
    frame_->addItems(
        listOf(document::objectNames(window_.document(), document::ObjectKind::Frame)));
    // Given the dialog as parent because a button group is not a widget and the page's layout does
    // not own it.
    alignment_ = new QButtonGroup(this);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(align_);
    layout->addWidget(captionedRow(QStringLiteral("Rahmen-Nr.:"), frame_));
    for (int kind = 0; kind < kAlignments.size(); ++kind) {
        auto* button = new QRadioButton(kAlignments[kind]);
        button->setAccessibleName(kAlignments[kind]);
        alignment_->addButton(button, kind);
        layout->addWidget(button);
    }
    layout->addStretch();
    return page;
}

// Copies settings_ into the controls; showing_ suppresses previews and enabling until the end.
void TextDialog::showSettings() {
    showing_ = true;
    const document::TEXTZEILE& layout = settings_.layout;
    const document::TEXTZEICHEN& strings = settings_.strings;

    QString face = fromCp1252(format::fixedText(strings.Schrift.LogFont.lfFaceName));
    // An empty stored face name shows as Arial.
    if (face.isEmpty()) face = QStringLiteral("Arial");
    face_->addItems(faces_);
    // A face this system lacks stays the text's face; the substitute drawn for it is shown.
    if (!faces_.contains(face)) face_->insertItem(0, face);
    face_->setCurrentText(face);
    // The styles depend on the face, so they are listed before the stored style index is selected.
    showStyles();
    selectStored(*style_, layout.SchriftSchnitt);
    showFaceSubstitute();
    manualWeight_->setText(QString::number(layout.ManuellBold));
    underline_->setChecked(layout.Unterstrichen != 0);
    // A text stored with both marks shows only underline, keeping the two exclusive as the toggle
    // handlers do.
    strikeOut_->setChecked(layout.Durchgestrichen != 0 && layout.Unterstrichen == 0);
    colour_->setColour(layout.Farbe);
    size_->setValue(layout.SchriftGroesse);
    width_->setValue(layout.Breite);
    spacing_->setValue(layout.Zeilenabstand);
    selectStored(*turn_, layout.Drehrichtung);
    x_->setValue(layout.XPos);
    y_->setValue(layout.YPos);
    content_->setPlainText(editableLines(strings.Text));
    sourceTab_->showSettings(document::sourceFieldsOf(settings_));

    const bool framed = frame_->count() > 0;
    // Alignment can only show as ticked when the label has at least one frame.
    align_->setChecked(framed && strings.Ausrichten.Ausrichten != 0);
    // RahmenNr counts from 1. Zero or a number past the last frame leaves the list's first entry
    // current, e.g. RahmenNr 3 with two frames.
    if (strings.RahmenNr >= 1 && strings.RahmenNr <= frame_->count())
        frame_->setCurrentIndex(strings.RahmenNr - 1);
    // An unknown RahmenArt checks the first alignment, so exactly one button is always checked.
    if (QAbstractButton* button = alignment_->button(strings.RahmenArt))
        button->setChecked(true);
    else
        alignment_->button(0)->setChecked(true);
    // Enabling waits until every control is filled, since it reads the style, source, frame and
    // tick box together.
    showing_ = false;
    enableControls();
}

void TextDialog::showStyles() {
    // The previous position is handed to selectStored against the rebuilt list.
    const int chosen = style_->currentIndex();
    // Blocked so clearing the list does not emit currentIndexChanged and redraw with no style
    // chosen.
    const QSignalBlocker blocker(style_);
    style_->clear();
    style_->addItems(listOf(objects::fontStyleList(reportedStyles(face_->currentText()))));
    selectStored(*style_, chosen);
    // The style now at that position may differ in being manual, so enabling is redone.
    enableControls();
}

void TextDialog::showFaceSubstitute() {
    const QString face = face_->currentText();
    // Empty for an installed face; otherwise names the family drawn in its place.
    substitute_->setText(
        faces_.contains(face) ? QString() : QStringLiteral("Ersatz: %1").arg(drawnFamily(face)));
}

// Builds the sample font from the current controls, so the sample follows edits before OK.
void TextDialog::showSample() {
    const objects::FontStyleFlags style = objects::fontStyleFlags(toCp1252(style_->currentText()));
    std::int32_t manualWeight = 0;
    // Without messages an unreadable manual weight is reported nowhere and counts as 0 here.
    readWholeNumber(manualWeight_->text(), manualWeight, nullptr);
    render::LogFont font;
    font.faceName = toCp1252(face_->currentText());
    font.weight = objects::sampleWeight(manualWeight, style.bold);
    font.italic = style.italic;
    font.underline = underline_->isChecked();
    font.strikeOut = strikeOut_->isChecked();
    // 36 * 2 / 3 = 24 pixels of letter height; the width passed scales that by the width
    // percentage, e.g. 150 % gives 36.
    const int height = kSampleHeight * 2 / 3;
    sample_->setFont(platform::qtFontForLogFont(
        font, height, static_cast<int>(height * width_->value() / 100.0)));
}

void TextDialog::enableControls() {
    // showSettings calls this itself once all controls are filled.
    if (showing_) return;
    manualWeight_->setEnabled(objects::fontStyleFlags(toCp1252(style_->currentText())).manual);
    const std::int32_t source = sourceTab_->source();
    // The Daten tab is shown only for sources numbered up to kSourceDatabase.
    tabs_->setTabVisible(tabs_->indexOf(contentTab_), source <= variables::kSourceDatabase);
    align_->setEnabled(frame_->count() > 0);
    // Frame list and alignment buttons follow the tick, which stays unticked while the label has
    // no frame.
    frame_->setEnabled(align_->isChecked());
    for (QAbstractButton* button : alignment_->buttons()) button->setEnabled(align_->isChecked());
}

// The two entries that can fail are read first; on failure the tab holding the bad entry comes
// forward and nothing after it is written.
bool TextDialog::takeControls(document::TextObject& text, base::MessagePort* messages) {
    document::TEXTZEILE& layout = text.layout;
    document::TEXTZEICHEN& strings = text.strings;
    if (!readWholeNumber(manualWeight_->text(), layout.ManuellBold, messages)) {
        // Tab 0 is the settings page, which holds the manual weight.
        tabs_->setCurrentIndex(0);
        manualWeight_->setFocus();
        return false;
    }
    // The source settings go through a copy and are stored into text only when the tab accepts
    // them.
    document::SourceFields source = document::sourceFieldsOf(text);
    if (!sourceTab_->takeSettings(source, messages)) {
        tabs_->setCurrentWidget(sourceTab_);
        return false;
    }
    document::storeSourceFields(source, text);
    layout.Farbe = colour_->colour();
    const objects::FontStyleFlags style = objects::fontStyleFlags(toCp1252(style_->currentText()));
    layout.Fett = style.bold ? 1 : 0;
    layout.Kursiv = style.italic ? 1 : 0;
    layout.ManuellerSchnitt = style.manual ? 1 : 0;
    // The list position is stored beside the decoded flags so showSettings can select the same
    // entry again.
    layout.SchriftSchnitt = style_->currentIndex();
    layout.Unterstrichen = underline_->isChecked() ? 1 : 0;
    layout.Durchgestrichen = strikeOut_->isChecked() ? 1 : 0;
    layout.Zeilenabstand = spacing_->value();
    layout.Drehrichtung = turn_->currentIndex();
    // Typed LF line breaks are stored as CR LF.
    strings.Text = storedLines(content_->toPlainText());
    const QString face = face_->currentText();
    format::setFixedText(strings.Schrift.LogFont.lfFaceName, toCp1252(face));
    // FontTyp is updated only for an installed face; a face this system lacks keeps the type it
    // had.
    if (faces_.contains(face)) strings.Schrift.FontTyp = fontTypeOf(face);
    layout.SchriftGroesse = size_->value();
    layout.Breite = width_->value();
    layout.XPos = x_->value();
    layout.YPos = y_->value();
    strings.Ausrichten.Ausrichten = align_->isChecked() ? 1 : 0;
    // With nothing selected RahmenNr keeps its value; otherwise the 0-based entry becomes the
    // 1-based number.
    if (frame_->currentIndex() >= 0) strings.RahmenNr = frame_->currentIndex() + 1;
    // showSettings always checks a button, so this is an id from 0 to 4.
    strings.RahmenArt = alignment_->checkedId();
    return true;
}

void TextDialog::refreshPreview() {
    // Also skipped while showSettings fills the controls.
    if (showing_) return;
    showSample();
    // A copy of opened_, so a preview never touches settings_; since no messages are given, a bad
    // entry just keeps the opened value.
    document::TextObject shown = opened_;
    takeControls(shown, nullptr);
    // Settled against opened_ with the current time, as accept does.
    variables::settleTextSettings(window_.document(), index_, opened_, shown,
                                  base::SystemClock().now(), std::nullopt, window_.evaluation());
    preview_->showObject(document::ObjectKind::Text, shown);
}

void TextDialog::accept() {
    // Starts again from opened_, not from the preview's copy.
    document::TextObject edited = opened_;
    // On a bad entry the dialog stays open; takeControls has told the window's messages and
    // focused the entry.
    if (!takeControls(edited, &window_.messages())) return;
    const std::int32_t source = edited.layout.Daten;
    // acceptsContent decides from the source, whether text was typed, whether the label has fields
    // and whether one is chosen.
    if (!objects::acceptsContent(source, !edited.strings.Text.empty(), hasSource_,
                                 sourceTab_->fieldChosen())) {
        QDialog::reject();
        return;
    }
    std::optional<std::string> fieldValue;
    // Only a database source on a label with fields reads the current field value from the
    // session; other sources pass none.
    if (source == variables::kSourceDatabase && hasSource_)
        fieldValue = window_.session().sourceFieldValue(edited.strings.Datenfeld);
    const variables::EvaluationContext evaluation = window_.evaluation();
    variables::settleTextSettings(window_.document(), index_, opened_, edited,
                                  base::SystemClock().now(), fieldValue, evaluation);
    // Alignment runs after settling; TextBreite is zeroed before refreshTextLayout runs on the
    // aligned text.
    if (edited.strings.Ausrichten.Ausrichten != 0) {
        alignInFrame(window_, edited);
        edited.layout.TextBreite = 0.0;
        variables::refreshTextLayout(edited, evaluation);
    }
    // The only place settings_ changes, right before the dialog closes as accepted.
    settings_ = std::move(edited);
    QDialog::accept();
}

}  // namespace labrix::ui
