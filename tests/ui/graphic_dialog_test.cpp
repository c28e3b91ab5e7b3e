/*
 * Drives GraphicDialog directly inside a temporary directory. Helpers write picture files in a
 * chosen format and resolution, type the path into "Edit1" and accept. Each test then reads
 * settings() to check the size in millimetres, the stored format and bytes, the control states and
 * the messages for files the dialog refuses. Message boxes and file dialogs get their scripted
 * DialogAnswers before the step that opens them. Every test builds its own dialog from the shared
 * `label`, the 600 dpi printer resolution and either an empty GraphicObject or shownGraphic().
 */
#include "ui/graphic_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "designer_fixture.h"
#include "document/picture_stream.h"
#include "support/picture_streams.h"
#include "ui/object_preview.h"

namespace labrix::ui {
namespace {

using document::Picture;
using testing::answerAs;
using testing::DialogAnswers;

// The tests expect BMP, GIF, WEBP and metafile pictures to be sized in these printer dots, at
// 25.4/600 ≈ 0.0423 mm per dot.
constexpr std::int32_t kPrinterDpi = 600;
constexpr int kDotsPerMetre300Dpi = 11811;  // what a file saved at 300 dpi states

// A 1-pixel-high GIF of two pixels, made by hand: Qt writes no GIF.
const char kGif[] =
    "GIF89a\x02\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
    "\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B";

class GraphicDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication(); }

    // Builds a path inside the test's temporary directory. The file need not exist, and the
    // missing-file case relies on that.
    QString path(const QString& name) const {
        return QString::fromStdString((files.path() / name.toStdString()).string());
    }

    // Writes raw bytes, so content Qt cannot save (GIF, metafiles, plain text) can still be
    // offered to the dialog. It returns the full path that the expected messages quote. A failed
    // open is reported, but the test goes on.
    QString writeFile(const QString& name, const std::string& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // A picture of width x height pixels stating its resolution, saved in the format.
    QString writeImage(const QString& name, const char* format, int width, int height,
                       int dotsPerMetre, QImage::Format pixels = QImage::Format_RGB32) const {
        QImage image(width, height, pixels);
        // The red fill is what the transparency test expects at the pixel it leaves opaque.
        image.fill(Qt::red);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        EXPECT_TRUE(image.save(path(name), format)) << format;
        return path(name);
    }

    // Hex text makes a byte mismatch readable in the failure output.
    static QString readBytes(const QString& file) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        return QString::fromLatin1(in.readAll().toHex());
    }

    // The graphic of a label whose picture came from an earlier dialog.
    static document::GraphicObject shownGraphic() {
        document::GraphicObject graphic;
        graphic.picture = document::pictureAtStart(labrix::testing::bitmapStream(4, 2)).value();
        graphic.layout.PixelBreite = 4;
        graphic.layout.PixelHoehe = 2;
        graphic.layout.Breite = 40.0;
        graphic.layout.Hoehe = 20.0;
        graphic.layout.XPos = 10.0;
        graphic.layout.YPos = 10.0;
        return graphic;
    }

    template <class Control>
    static Control& control(GraphicDialog& dialog, const char* name) {
        // Controls are found by object name, so these names must match the dialog's own; a missing
        // one is reported under its name.
        auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // OK with the file name typed into "Edit1".
    static void acceptWithFile(GraphicDialog& dialog, const QString& file) {
        control<QLineEdit>(dialog, "Edit1").setText(file);
        dialog.accept();
    }

    labrix::testing::TemporaryDirectory files;
    document::LabelDocument label;
};

TEST_F(GraphicDialogTest, PicturesOfEveryFormatArriveWithTheirSizeInMillimetres) {
    // 1000/11811 ≈ 0.084667 mm per pixel, so the 60-pixel PNG should come out at 60000/11811 ≈
    // 5.08001 mm. The JPEG and TIFF cases expect exactly 60 × 25.4 / 300 = 5.08 mm, a whole 300
    // dpi.
    const double perPixel300Dpi = 1000.0 / kDotsPerMetre300Dpi;
    // 25.4/600 ≈ 0.04233 mm per dot. The 600 x 300 BMP gives 25.4 x 12.7 mm, and the metafile
    // cases give 96 x 48 dots ≈ 4.064 x 2.032 mm.
    const double perPrinterDot = 25.4 / kPrinterDpi;
    const struct {
        QString file;
        double width, height;  // mm
        Picture::Format format;
        // The expected layout.Metafile: 1 for the EMF and WMF cases, 0 for every bitmap.
        std::int32_t metafile;
    } cases[] = {
        {writeImage("foto.png", "PNG", 60, 30, kDotsPerMetre300Dpi), 60 * perPixel300Dpi,
         30 * perPixel300Dpi, Picture::Format::Bmp, 0},
        {writeImage("foto.jpg", "JPEG", 60, 30, kDotsPerMetre300Dpi), 60 * 25.4 / 300,
         30 * 25.4 / 300, Picture::Format::Bmp, 0},
        // Qt states TIFF resolutions in whole dots per inch.
        {writeImage("foto.tif", "TIFF", 60, 30, kDotsPerMetre300Dpi), 60 * 25.4 / 300,
         30 * 25.4 / 300, Picture::Format::Bmp, 0},
        {writeImage("foto.webp", "WEBP", 60, 30, kDotsPerMetre300Dpi), 60 * perPrinterDot,
         30 * perPrinterDot, Picture::Format::Bmp, 0},
        // A bitmap is sized in printer dots whatever it states.
        {writeImage("foto.bmp", "BMP", 600, 300, kDotsPerMetre300Dpi), 25.4, 12.7,
         Picture::Format::Bmp, 0},
        {writeFile("foto.gif", std::string(kGif, sizeof kGif - 1)), 2 * perPrinterDot,
         perPrinterDot, Picture::Format::Bmp, 0},
        {writeFile("plan.emf", labrix::testing::enhancedMetafileStream(2540, 1270, 960, 254)),
         96 * perPrinterDot, 48 * perPrinterDot, Picture::Format::Emf, 1},
        {writeFile("plan.wmf", labrix::testing::placeableMetafileStream(1440, 720, 1440)),
         96 * perPrinterDot, 48 * perPrinterDot, Picture::Format::Wmf, 1},
        // Not named as a metafile: read by the imaging library, which keeps metafiles too.
        {writeFile("PLAN.WMF", labrix::testing::placeableMetafileStream(1440, 720, 1440)),
         96 * perPrinterDot, 48 * perPrinterDot, Picture::Format::Wmf, 1},
    };
    // Each case gets a fresh dialog on an empty graphic, so no earlier picture or kept size
    // affects the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        GraphicDialog dialog(label, kPrinterDpi, document::GraphicObject{});
        acceptWithFile(dialog, c.file);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const document::GraphicObject& taken = dialog.settings();
        // The 1e-9 tolerance is far below the 0.00001 mm between the PNG's 5.08001 and the JPEG's
        // 5.08. The two ways of reading a resolution therefore stay distinguishable.
        EXPECT_NEAR(taken.layout.Breite, c.width, 1e-9);
        EXPECT_NEAR(taken.layout.Hoehe, c.height, 1e-9);
        EXPECT_EQ(taken.picture.format, c.format);
        EXPECT_EQ(taken.layout.Metafile, c.metafile);
        // Dateiname keeps the path exactly as typed, including the upper-case "PLAN.WMF".
        EXPECT_EQ(taken.strings.Dateiname, c.file.toStdString());
        // The label file reads the picture stream back as it was taken.
        EXPECT_EQ(document::pictureAtStart(taken.picture.bytes)->bytes, taken.picture.bytes);
    }
}

// Unlike the PNG in the transparency test, whose transparent pixel comes back white, an EMF and a
// BMP must be stored byte for byte as the file holds them.
TEST_F(GraphicDialogTest, MetafilesAndDrawableBitmapsKeepTheirBytes) {
    for (const QString& file :
         {writeFile("plan.emf", labrix::testing::enhancedMetafileStream(2540, 1270, 960, 254)),
          writeImage("foto.bmp", "BMP", 3, 2, kDotsPerMetre300Dpi)}) {
        GraphicDialog dialog(label, kPrinterDpi, document::GraphicObject{});
        acceptWithFile(dialog, file);
        EXPECT_EQ(
            QString::fromLatin1(QByteArray::fromStdString(dialog.settings().picture.bytes).toHex()),
            readBytes(file));
    }
}

TEST_F(GraphicDialogTest, TransparentPartsOfAPictureArriveWhite) {
    // ARGB32 so the saved PNG carries an alpha channel that can hold a transparent pixel.
    const QString file =
        writeImage("rand.png", "PNG", 2, 1, kDotsPerMetre300Dpi, QImage::Format_ARGB32);
    // Reloads the saved picture, clears pixel (1,0) to fully transparent, leaves (0,0) red and
    // saves it again.
    QImage clear(file);
    clear.setPixelColor(1, 0, Qt::transparent);
    ASSERT_TRUE(clear.save(file, "PNG"));
    GraphicDialog dialog(label, kPrinterDpi, document::GraphicObject{});
    acceptWithFile(dialog, file);
    // The stored bytes must decode with QImage, so the colours can be checked pixel by pixel.
    const QImage taken =
        QImage::fromData(QByteArray::fromStdString(dialog.settings().picture.bytes));
    EXPECT_EQ(taken.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(taken.pixelColor(1, 0), QColor(Qt::white));
}

TEST_F(GraphicDialogTest, AFileThatCannotBeTakenIsReportedAndChangesNothing) {
    // Drops the first 22 bytes of a placeable metafile stream. The expected message shows the
    // dialog then refuses it as a metafile that states no size.
    std::string headerless = labrix::testing::placeableMetafileStream(1440, 720, 1440).substr(22);
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {path("fehlt.png"), "Die Grafikdatei wurde nicht gefunden:\n" + path("fehlt.png")},
        {writeFile("text.png", "kein Bild"),
         "Die Datei ist keine lesbare Grafik:\n" + path("text.png")},
        {writeFile("kaputt.emf", "kein Bild"),
         "Die Datei ist keine lesbare Grafik:\n" + path("kaputt.emf")},
        {writeFile("alt.wmf", headerless),
         QStringLiteral("Die Metadatei nennt ihre Gr\u00F6\u00DFe nicht (WMF ohne "
                        "Platzierungskopf)\nund kann nicht \u00FCbernommen werden:\n") +
             path("alt.wmf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Starts from a graphic that already has a picture, so "changes nothing" can be checked
        // against its bytes and its Breite of 40.
        const document::GraphicObject before = shownGraphic();
        GraphicDialog dialog(label, kPrinterDpi, before);
        QString shown;
        // The answer must be in place before acceptWithFile, since the box opens during accept. It
        // records the text, then closes the box.
        DialogAnswers answers({answerAs<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        })});
        acceptWithFile(dialog, c.file);
        EXPECT_EQ(shown, c.message);
        // The dialog stays open after the message, so the user can correct the name.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.settings().picture.bytes, before.picture.bytes);
        EXPECT_EQ(dialog.settings().layout.Breite, before.layout.Breite);
        EXPECT_EQ(answers.unexpected(), 0);
    }
}

TEST_F(GraphicDialogTest, ControlsShowAndStoreTheFlagsAndTheTurn) {
    // Per case: the starting Drehrichtung and flags, the new choices, and the values expected in
    // storage. NichtDrucken ticks its box only when it is exactly 1, while Duplizieren ticks for
    // any nonzero value. On storing, NichtDrucken becomes 1 or 0 and Duplizieren 255 or 0. For
    // example, the first case goes from (0, 0) to the stored pair (1, 255).
    const struct {
        std::int32_t turn, nichtDrucken, duplizieren;
        int newTurn;
        bool notPrinted, duplicated;
        std::int32_t storedNichtDrucken, storedDuplizieren;
    } cases[] = {
        {0, 0, 0, 3, true, true, 1, 255},
        {2, 1, 255, 1, false, false, 0, 0},
        {1, 0, 255, 1, false, true, 0, 255},
    };
    for (const auto& c : cases) {
        document::GraphicObject graphic = shownGraphic();
        graphic.layout.Drehrichtung = c.turn;
        graphic.layout.NichtDrucken = c.nichtDrucken;
        graphic.layout.Duplizieren = c.duplizieren;
        GraphicDialog dialog(label, kPrinterDpi, graphic);
        // The combo's index equals Drehrichtung, so a stored 2 selects the third entry.
        EXPECT_EQ(control<QComboBox>(dialog, "Drehrichtung").currentIndex(), c.turn);
        EXPECT_EQ(control<QCheckBox>(dialog, "NichtDrucken").isChecked(), c.nichtDrucken == 1);
        EXPECT_EQ(control<QCheckBox>(dialog, "Duplizieren").isChecked(), c.duplizieren != 0);

        control<QComboBox>(dialog, "Drehrichtung").setCurrentIndex(c.newTurn);
        control<QCheckBox>(dialog, "NichtDrucken").setChecked(c.notPrinted);
        control<QCheckBox>(dialog, "Duplizieren").setChecked(c.duplicated);
        dialog.accept();  // without a file name the graphic keeps its picture

        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        const document::GRAFIKZEILE& stored = dialog.settings().layout;
        EXPECT_EQ(stored.Drehrichtung, c.newTurn);
        EXPECT_EQ(stored.NichtDrucken, c.storedNichtDrucken);
        EXPECT_EQ(stored.Duplizieren, c.storedDuplizieren);
        // No file was typed, so Breite stays at the 40 from shownGraphic().
        EXPECT_EQ(stored.Breite, 40.0);
        EXPECT_EQ(dialog.settings().picture.bytes, graphic.picture.bytes);
    }
}

TEST_F(GraphicDialogTest, ANewGraphicWithoutAFileIsNotAccepted) {
    GraphicDialog dialog(label, kPrinterDpi, document::GraphicObject{});
    // With neither a file nor an earlier picture there is nothing to store, so accept leaves the
    // result Rejected.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(GraphicDialogTest, TheSizeChoiceIsOfferedForAFileAndKeepingOnlyForAGraphicWithAPicture) {
    GraphicDialog fresh(label, kPrinterDpi, document::GraphicObject{});
    auto& own = control<QRadioButton>(fresh, "EigeneGroesse");
    auto& kept = control<QRadioButton>(fresh, "GroesseBehalten");
    // On a new graphic, "own size" is preselected but stays disabled until a file name is typed.
    // "Keep size" never becomes enabled, since there is no old size.
    EXPECT_TRUE(own.isChecked());
    EXPECT_FALSE(own.isEnabled());
    control<QLineEdit>(fresh, "Edit1").setText(path("logo.png"));
    EXPECT_TRUE(own.isEnabled());
    EXPECT_FALSE(kept.isEnabled());

    GraphicDialog shown(label, kPrinterDpi, shownGraphic());
    auto& keep = control<QRadioButton>(shown, "GroesseBehalten");
    // On a graphic with a picture, "keep size" is preselected and becomes enabled only once a file
    // name is typed.
    EXPECT_TRUE(keep.isChecked());
    EXPECT_FALSE(keep.isEnabled());
    control<QLineEdit>(shown, "Edit1").setText(path("logo.png"));
    EXPECT_TRUE(keep.isEnabled());

    // Kept: a new picture is drawn at the old size; own: at its own.
    const QString file = writeImage("logo.png", "PNG", 60, 30, kDotsPerMetre300Dpi);
    shown.accept();
    // Kept: Breite stays 40 while PixelBreite takes the new picture's 60 pixels.
    EXPECT_EQ(shown.settings().layout.Breite, 40.0);
    EXPECT_EQ(shown.settings().layout.PixelBreite, 60.0);
    GraphicDialog resized(label, kPrinterDpi, shownGraphic());
    control<QRadioButton>(resized, "EigeneGroesse").setChecked(true);
    acceptWithFile(resized, file);
    // Own: 60 × 1000/11811 ≈ 5.08 mm, taken from the file's stated 300 dpi.
    EXPECT_NEAR(resized.settings().layout.Breite, 60 * 1000.0 / kDotsPerMetre300Dpi, 1e-9);
}

TEST_F(GraphicDialogTest, TheChosenFileGoesIntoTheFieldAndThePreview) {
    const QString file = writeImage("logo.png", "PNG", 60, 30, kDotsPerMetre300Dpi);
    const QString notAPicture = writeFile("liesmich.png", "kein Bild");
    GraphicDialog dialog(label, kPrinterDpi, document::GraphicObject{});
    // The preview "Image1" is empty until a file is chosen.
    const auto& preview = control<ObjectPreview>(dialog, "Image1");
    EXPECT_TRUE(preview.picture().isNull());

    // Builds an answer that picks `chosen` in the file dialog opened by "Durchsuchen".
    const auto choose = [](const QString& chosen) {
        return answerAs<QFileDialog>([chosen](QFileDialog& opening) {
            opening.selectFile(chosen);
            static_cast<QDialog&>(opening).accept();  // its own accept would check the name
        });
    };
    {
        DialogAnswers answers({choose(file)});
        control<QPushButton>(dialog, "Durchsuchen").click();
        EXPECT_EQ(answers.unexpected(), 0);
    }
    EXPECT_EQ(control<QLineEdit>(dialog, "Edit1").text(), file);
    ASSERT_FALSE(preview.picture().isNull());
    // 60 x 30 pixels at 300 dpi, drawn at the printer's 600 dpi.
    EXPECT_NEAR(preview.picture().width(), 120, 2);

    QString shown;
    // The two answers are used in order: first the file dialog, then the message box about the
    // unreadable choice.
    DialogAnswers answers({choose(notAPicture), answerAs<QMessageBox>([&](QMessageBox& box) {
                               shown = box.text();
                               box.accept();
                           })});
    control<QPushButton>(dialog, "Durchsuchen").click();
    EXPECT_EQ(shown, "Die Datei ist keine lesbare Grafik:\n" + notAPicture);
    // An unreadable choice leaves the field on the earlier good file.
    EXPECT_EQ(control<QLineEdit>(dialog, "Edit1").text(), file);
}

TEST_F(GraphicDialogTest, CancelKeepsTheSettingsAsTheyWere) {
    const document::GraphicObject before = shownGraphic();
    GraphicDialog dialog(label, kPrinterDpi, before);
    control<QComboBox>(dialog, "Drehrichtung").setCurrentIndex(2);
    // A 6 x 3 PNG stating 0 dots per metre; after reject neither it nor the new turn may reach the
    // settings.
    control<QLineEdit>(dialog, "Edit1").setText(writeImage("logo.png", "PNG", 6, 3, 0));
    dialog.reject();
    EXPECT_EQ(dialog.settings().layout.Drehrichtung, before.layout.Drehrichtung);
    EXPECT_EQ(dialog.settings().picture.bytes, before.picture.bytes);
}

}  // namespace
}  // namespace labrix::ui
