#pragma once

#include <QComboBox>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "base/cp1252.h"
#include "designer_fixture.h"
#include "document/label_file.h"
#include "platform/qt_settings_backend.h"
#include "support/command_output.h"
#include "ui/print_dialog.h"
#include "ui/typed_number_box.h"

namespace labrix::ui::testing {

// A sheet of 2 x 3 labels of 40 x 20 mm filling an 80 x 60 mm page.
inline void useSheetOfSix(format::SheetFormat& sheet) {
    sheet.AnzahlEtikettenNeben = 2;
    sheet.AnzahlEtikettenUeber = 3;
    sheet.EtikettBreite = 40.0;
    sheet.EtikettHoehe = 20.0;
    sheet.SeitenBreite = 80.0;
    sheet.SeitenHoehe = 60.0;
}

// The designer with its built-in PDF printer writing into a directory of the test.
class DesignerPrint : public DesignerTest {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
        platform::QtSettingsBackend settings;
        app::TFormPosReg store(settings);
        app::writeSetting(store, app::kPdfPrinterDirectory,
                          base::utf8ToCp1252(pdf.path().string()));
        DesignerTest::SetUp();
    }

    // Opens the label from a file, as a user would.
    LabelWindow& openLabel(const document::LabelDocument& label) {
        const std::filesystem::path file = start.path() / "Etikett.etk";
        std::ofstream(file, std::ios::binary) << document::labelFileBytes(label);
        EXPECT_TRUE(main->openLabelFile(file));
        QApplication::processEvents();
        return *main->activeLabel();
    }

    // The files the PDF printer wrote, in the order written.
    std::vector<std::filesystem::path> pdfFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(pdf.path()))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Answers the print dialog: the built-in PDF printer, then what more is to do, then OK.
    static DialogAnswers::Answer printOnPdf(std::function<void(PrintDialog&)> more = {}) {
        return answerAs<PrintDialog>([more](PrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("PrintersCB"));
            const int pdfPrinter = printers->findText(QStringLiteral("Labrix PDF"));
            printers->setCurrentIndex(pdfPrinter);
            emit printers->activated(pdfPrinter);
            if (more) more(dialog);
            dialog.accept();
        });
    }

    static void typeInto(PrintDialog& dialog, const char* name, const QString& text) {
        dialog.findChild<TypedNumberBox*>(QString::fromLatin1(name))->setText(text);
    }

    labrix::testing::TemporaryDirectory pdf;
};

// Every file is a whole PDF; the newest, the one a cancel could have cut, is one page as
// poppler reads it.
inline void expectWholePdfs(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(bytes.starts_with("%PDF-")) << file;
        EXPECT_NE(bytes.find("%%EOF", bytes.size() - std::min<std::size_t>(bytes.size(), 16)),
                  std::string::npos)
            << file;
    }
    if (files.empty()) return;
    const std::optional<std::string> info = labrix::testing::commandOutput(
        "pdfinfo " + labrix::testing::shellQuote(files.back().string()));
    ASSERT_TRUE(info.has_value()) << files.back();
    EXPECT_TRUE(std::regex_search(*info, std::regex("\\nPages: +1\\n"))) << *info;
}

}  // namespace labrix::ui::testing
