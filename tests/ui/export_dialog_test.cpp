/*
 * Checks the designer's picture export from end to end. A test builds a label with shapes placed
 * in millimetres and triggers the export action. A scripted answer sets the dialog's controls,
 * found by object name, and the target file. The written file is then read back with QImage or as
 * raw bytes. The tests cover size against zoom and resolution, selection against the whole label,
 * format and extension, confirming an overwrite, and an empty label.
 */
#include "ui/export_dialog.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>
#include <fstream>

#include "designer_fixture.h"

namespace labrix::ui::testing {
namespace {

class PictureExport : public DesignerTest {
protected:
    // A shape of 30 x 5 mm at (10 mm, 50 mm).
    static document::ObjectId addShapeMm(LabelWindow& window, double x, double y) {
        document::OBJEKTZEICHEN shape = document::newShape(x, y);
        shape.Breite = 30.0;
        shape.Hoehe = 5.0;
        // The shape is inserted through the window's history, and the front of the returned ids is
        // this one shape's.
        return document::insertObjects(window.history(), {{document::ObjectKind::Shape, shape}})
            .front();
    }

    template <class Control>
    static Control& control(ExportDialog& dialog, const char* name) {
        return *dialog.findChild<Control*>(QString::fromLatin1(name));
    }

    // Exports through "Exportieren", with the answer's changes, into file.
    void exportTo(const std::filesystem::path& file,
                  std::function<void(ExportDialog&)> change = {}) {
        // The answer runs while the dialog is up: first the test's own changes, then the file
        // name, so no change can redirect the file, then OK.
        DialogAnswers answers({answerAs<ExportDialog>([&](ExportDialog& dialog) {
            if (change) change(dialog);
            control<QLineEdit>(dialog, "Datei").setText(QString::fromStdString(file.string()));
            dialog.accept();
        })});
        actions().exportPicture->trigger();
        // Exactly one dialog must have been answered; zero means the export never asked.
        EXPECT_EQ(answers.shown(), 1);
    }

    static QSize pictureSize(const std::filesystem::path& file) {
        return QImage(QString::fromStdString(file.string())).size();
    }
};

struct SizeCase {
    const char* name;
    int zoom;
    int resolution;  // 0: the dialog's first value, the window's
    QSize pixels;
};

class PictureExportSize : public PictureExport, public ::testing::WithParamInterface<SizeCase> {};

// A picture is as large as its objects at the window's resolution, or at the one chosen.
TEST_P(PictureExportSize, FollowsTheZoomOrTheChosenResolution) {
    const SizeCase& c = GetParam();
    LabelWindow& window = newLabel();
    addShapeMm(window, 10.0, 50.0);
    window.setZoom(c.zoom);
    const std::filesystem::path file = start.path() / "bild.png";
    QString shownSize;

    exportTo(file, [&](ExportDialog& dialog) {
        if (c.resolution != 0) control<QSpinBox>(dialog, "Aufloesung").setValue(c.resolution);
        shownSize = control<QLabel>(dialog, "Bildgroesse").text();
    });

    // Zoom 200 and a chosen resolution of 240 both give 283 × 47, double the 142 × 24 of zoom 100
    // up to rounding.
    EXPECT_EQ(pictureSize(file), c.pixels);
    // The dialog announces the same size before exporting, so its label and the written file
    // agree.
    EXPECT_TRUE(shownSize.startsWith(QStringLiteral("Bildgr\u00F6\u00DFe: %1 \u00D7 %2 Pixel")
                                         .arg(c.pixels.width())
                                         .arg(c.pixels.height())))
        << shownSize.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureExportSize,
                         ::testing::Values(SizeCase{"Zoom100", 100, 0, {142, 24}},
                                           SizeCase{"Zoom200", 200, 0, {283, 47}},
                                           SizeCase{"ChosenResolution", 100, 240, {283, 47}}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(PictureExport, ASelectionExportsItselfUnlessTheWholeLabelIsChosen) {
    LabelWindow& window = newLabel();
    const document::ObjectId first = addShapeMm(window, 10.0, 50.0);
    addShapeMm(window, 10.0, 80.0);
    // Only the first of the two shapes is selected, so the dialog should start on Auswahl.
    window.selectObjects({first});
    const std::filesystem::path selected = start.path() / "auswahl.png";
    const std::filesystem::path whole = start.path() / "etikett.png";
    bool selectionFirst = false;

    exportTo(selected, [&](ExportDialog& dialog) {
        selectionFirst = control<QRadioButton>(dialog, "Auswahl").isChecked();
    });
    exportTo(whole, [](ExportDialog& dialog) {
        control<QRadioButton>(dialog, "GanzesEtikett").setChecked(true);
    });

    EXPECT_TRUE(selectionFirst);
    const QSize selection = pictureSize(selected);
    EXPECT_GE(selection.width(), 142);
    EXPECT_LT(selection.height(), 60);
    // Both shapes are 30 mm wide, so the whole label is as wide as one shape, 142 pixels, and only
    // its height grows.
    EXPECT_EQ(pictureSize(whole), QSize(142, 166));  // from 50 mm down to 85 mm
}

TEST_F(PictureExport, TheFormatGivesTheFileItsExtensionAndItsKind) {
    LabelWindow& window = newLabel();
    addShapeMm(window, 10.0, 50.0);
    QString suggested;
    QString afterChoice;
    DialogAnswers answers({answerAs<ExportDialog>([&](ExportDialog& dialog) {
        QLineEdit& file = control<QLineEdit>(dialog, "Datei");
        suggested = file.text();
        QComboBox& format = control<QComboBox>(dialog, "Format");
        // Choosing the format rewrites the extension of the suggested name before the test sets
        // its own path.
        format.setCurrentIndex(format.findText(QStringLiteral("JPEG Bitmap (JPG)")));
        afterChoice = file.text();
        file.setText(QString::fromStdString((start.path() / "bild.jpg").string()));
        dialog.accept();
    })});

    actions().exportPicture->trigger();

    EXPECT_TRUE(suggested.endsWith(QStringLiteral("NONAME1.png"))) << suggested.toStdString();
    EXPECT_TRUE(afterChoice.endsWith(QStringLiteral("NONAME1.jpg"))) << afterChoice.toStdString();
    std::ifstream jpeg(start.path() / "bild.jpg", std::ios::binary);
    char magic[3] = {};
    jpeg.read(magic, 3);
    // The first three bytes show that the content is written in the chosen format, not merely
    // named after it.
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF");
}

TEST_F(PictureExport, AnExistingFileIsReplacedOnlyAfterAsking) {
    LabelWindow& window = newLabel();
    addShapeMm(window, 10.0, 50.0);
    const std::filesystem::path file = start.path() / "bild.png";
    // Three bytes, so an unchanged size after the export shows the file was kept.
    std::ofstream(file) << "alt";
    bool keptOpen = false;
    DialogAnswers answers(
        {answerAs<ExportDialog>([&](ExportDialog& dialog) {
             control<QLineEdit>(dialog, "Datei").setText(QString::fromStdString(file.string()));
             // OK asks; the answer below is "Nein". Pressed once this answer has returned, so
             // that the question gets its answer.
             QMetaObject::invokeMethod(
                 &dialog,
                 [&] {
                     dialog.accept();
                     // Read between accept and reject: after the answer No, the dialog must still
                     // be open so another name can be given.
                     keptOpen = dialog.isVisible();
                     dialog.reject();
                 },
                 Qt::QueuedConnection);
         }),
         answerAs<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); })});

    actions().exportPicture->trigger();

    // Two dialogs were answered: the export dialog and the overwrite question.
    EXPECT_EQ(answers.shown(), 2);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
}

TEST_F(PictureExport, AnEmptyLabelHasNothingToExport) {
    newLabel();
    bool okEnabled = true;
    QString shownSize;
    DialogAnswers answers({answerAs<ExportDialog>([&](ExportDialog& dialog) {
        // The OK button is found by its caption.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK")) okEnabled = button->isEnabled();
        shownSize = control<QLabel>(dialog, "Bildgroesse").text();
        dialog.reject();
    })});

    actions().exportPicture->trigger();

    // Without objects there is no picture, so OK stays disabled and the size label says why.
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(shownSize, QStringLiteral("Nichts zu exportieren"));
}

}  // namespace
}  // namespace labrix::ui::testing
