#pragma once

#include <QDoubleSpinBox>
#include <QLabel>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "designer_fixture.h"
#include "format/fixed_text.h"
#include "format/label_stock_reader.h"
#include "print/print_doubles.h"
#include "ui/format_dialog.h"

// gtest shows texts of the widgets as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace labrix::ui::testing {

// The control of each input, named after the field it edits.
struct NamedInput {
    format::FormatInput input;
    const char* name;
};

inline constexpr NamedInput kNamedInputs[] = {
    {format::FormatInput::EtikettBreite, "EtikettBreite"},
    {format::FormatInput::EtikettHoehe, "EtikettHoehe"},
    {format::FormatInput::EtikettRundung, "EtikettRundung"},
    {format::FormatInput::AnzahlEtikettenNeben, "AnzahlEtikettenNeben"},
    {format::FormatInput::AnzahlEtikettenUeber, "AnzahlEtikettenUeber"},
    {format::FormatInput::EtikettAbstandRechts, "EtikettAbstandRechts"},
    {format::FormatInput::EtikettAbstandLinks, "EtikettAbstandLinks"},
    {format::FormatInput::EtikettAbstandOben, "EtikettAbstandOben"},
    {format::FormatInput::SeitenBreite, "SeitenBreite"},
    {format::FormatInput::SeitenHoehe, "SeitenHoehe"},
    {format::FormatInput::AbstandSeiteOben, "AbstandSeiteOben"},
    {format::FormatInput::AbstandSeiteUnten, "AbstandSeiteUnten"},
    {format::FormatInput::AbstandSeiteLinks, "AbstandSeiteLinks"},
    {format::FormatInput::AbstandSeiteRechts, "AbstandSeiteRechts"},
};

inline std::filesystem::path fixtureLabelStock() {
    const char* fixtures = std::getenv("LABRIX_FIXTURES");
    return std::filesystem::path(fixtures != nullptr ? fixtures : "tests/fixtures") / "label_stock";
}

template <class Widget>
Widget& child(QWidget& dialog, const char* name) {
    Widget* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) throw std::logic_error(std::string("no control ") + name);
    return *widget;
}

inline QDoubleSpinBox& input(QWidget& dialog, const char* name) {
    return child<QDoubleSpinBox>(dialog, name);
}

// What the user typed into an input: its value changes as typing changes it.
inline void enter(QWidget& dialog, const char* name, double value) {
    input(dialog, name).setValue(value);
}

// The red message of each of the tabs "Etikett" and "Seite".
inline QStringList messages(QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->accessibleName() == QStringLiteral("Meldung")) texts << label->text();
    return texts;
}

// A format dialog on a printer in memory whose label printer "Etiketten" has a paper of
// 100 x 60 mm, A4 and its user-defined size, with presets in a directory of its own and the
// label stock of the test templates.
class FormatDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override {
        printer.paperLists["Etiketten"] = {
            {"100 x 60", 300, 1000, 600}, {"A4", 9, 2100, 2970}, {"Benutzerdefiniert", 256, 0, 0}};
    }

    static format::SheetFormat onLabelPrinter() {
        format::SheetFormat sheet;
        format::setFixedText(sheet.DruckerName, "Etiketten");
        format::setFixedText(sheet.DruckerPort, "USB001");
        return sheet;
    }

    std::unique_ptr<FormatDialog> open(
        const format::SheetFormat& sheet,
        std::optional<datasource::DatabaseLink> link = datasource::DatabaseLink{},
        std::optional<std::vector<std::string>> group = std::vector<std::string>{}) {
        auto dialog =
            std::make_unique<FormatDialog>(FormatDialogSetup{.sheet = sheet,
                                                             .printer = printer,
                                                             .presetDirectory = presets.path(),
                                                             .labelDirectory = presets.path(),
                                                             .catalogue = catalogue,
                                                             .link = std::move(link),
                                                             .fieldNames = {"Artikel", "Menge"},
                                                             .labelGroup = std::move(group)});
        dialog->show();
        return dialog;
    }

    labrix::testing::FakePrinter printer;
    labrix::testing::TemporaryDirectory presets;
    format::LabelStockCatalogue catalogue = format::readLabelStock(fixtureLabelStock());
};

}  // namespace labrix::ui::testing
