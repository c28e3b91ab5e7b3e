// Every symbology's module pattern against zint's, the reference encoder installed with the
// test tools (Debian package zint).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcode/kit_types.h"
#include "barcode/segment_code128.h"
#include "base/cp1252.h"
#include "support/zint_dump.h"

namespace labrix::barcode {
namespace {

// One parameter row: type, data and addOn go to encodeKitType, and zintOptions with zintData make
// zint's command line. zintWide is the run length in zint's output that withWideOfThree stretches
// to three modules. Its default of 3 changes nothing, and the Code 39 and Codabar rows pass 2.
struct ZintCase {
    std::string name;
    KitType type;
    std::string data;  // as the kit gets it, code page 1252
    std::string addOn;
    std::string zintOptions;
    std::string zintData;  // code page 1252, converted for zint's UTF-8 input
    // zint draws the wide elements of Code 39 and Codabar two modules wide, ours are three.
    int zintWide = 3;
};

// gtest finds this overload by argument-dependent lookup and prints only the case name on a
// failure, instead of the struct's raw bytes.
void PrintTo(const ZintCase& c, std::ostream* out) { *out << c.name; }

// The kit type and data that the renderer passes for Code 128 and GS1-128 contents.
ZintCase segmented(std::string name, KitType startA, std::string_view content,
                   std::string zintOptions, std::string zintData) {
    // The first byte of the segmented string picks the start set, and the rest is the data the kit
    // gets.
    const std::string segments = segmentCode128(content);
    // The first byte becomes an offset from startA: '\xE5' gives 0, so the type is startA itself;
    // '\xE4' gives startA + 1; any other byte gives startA + 2. This needs the two kit types after
    // startA to follow it directly in the enum.
    const int set = segments[0] == '\xE5' ? 0 : segments[0] == '\xE4' ? 1 : 2;
    // The add-on is empty and zintWide keeps its default of 3, so the segmented cases compare
    // zint's modules unchanged.
    return {std::move(name),        static_cast<KitType>(static_cast<int>(startA) + set),
            segments.substr(1),     "",
            std::move(zintOptions), std::move(zintData)};
}

// Each case names the symbol twice: the kit's type and data, and the zint options and data that
// must draw the same modules. Where the two data differ, the kit has to make up the difference
// itself, for example the check digit in Ean13CheckDigitAdded or the start and stop characters in
// CodabarStartStopAdded. Code93ControlCharacters holds a NUL and other control bytes, which cannot
// travel in a shell argument, so zint gets them written as escapes under --esc.
std::vector<ZintCase> cases() {
    // The Gs1TwentyDigitsStartC row hands zint the same twenty digits as one bracketed group, so
    // both sides encode the identical digit string.
    return {
        {"Ean13", KitType::Ean13, "4006381333931", "", "-b EANX", "4006381333931"},
        {"Ean13CheckDigitAdded", KitType::Ean13, "400638133393", "", "-b EANX", "4006381333931"},
        {"Ean13FirstDigitNine", KitType::Ean13, "9780201379624", "", "-b EANX", "9780201379624"},
        // zint takes EAN-8 by its seven digits without the check digit.
        {"Ean8", KitType::Ean8, "96385074", "", "-b EANX", "9638507"},
        {"UpcA", KitType::UpcA, "036000291452", "", "-b UPCA", "036000291452"},
        {"UpcE", KitType::UpcE, "01234565", "", "-b UPCE", "01234565"},
        {"UpcELastDigit0", KitType::UpcE, "0123450", "", "-b UPCE", "0123450"},
        {"UpcELastDigit3", KitType::UpcE, "0123453", "", "-b UPCE", "0123453"},
        {"UpcELastDigit4", KitType::UpcE, "0123454", "", "-b UPCE", "0123454"},
        {"UpcENumberSystem1", KitType::UpcE, "1234567", "", "-b UPCE", "1234567"},
        {"Ean13AddOn2", KitType::Ean13AddOn2, "4006381333931", "12", "-b EANX", "4006381333931+12"},
        {"Ean13AddOn2Parity3", KitType::Ean13AddOn2, "4006381333931", "99", "-b EANX",
         "4006381333931+99"},
        {"Ean13AddOn5", KitType::Ean13AddOn5, "4006381333931", "12345", "-b EANX",
         "4006381333931+12345"},
        {"Ean8AddOn2", KitType::Ean8AddOn2, "96385074", "05", "-b EANX", "9638507+05"},
        {"Ean8AddOn5", KitType::Ean8AddOn5, "96385074", "52495", "-b EANX", "9638507+52495"},
        {"UpcAAddOn2", KitType::UpcAAddOn2, "036000291452", "12", "-b UPCA", "036000291452+12"},
        {"UpcAAddOn5", KitType::UpcAAddOn5, "036000291452", "90000", "-b UPCA",
         "036000291452+90000"},
        {"UpcEAddOn2", KitType::UpcEAddOn2, "01234565", "86", "-b UPCE", "01234565+86"},
        {"UpcEAddOn5", KitType::UpcEAddOn5, "01234565", "12345", "-b UPCE", "01234565+12345"},
        {"Codabar", KitType::Codabar, "A12345B", "", "-b CODABAR", "A12345B", 2},
        {"CodabarAllCharacters", KitType::Codabar, "C-$:/.+0123456789D", "", "-b CODABAR",
         "C-$:/.+0123456789D", 2},
        {"CodabarStartStopAdded", KitType::Codabar, "40156", "", "-b CODABAR", "A40156A", 2},
        {"Code39", KitType::Code39, "CODE 39-$/+%.", "", "-b CODE39", "CODE 39-$/+%.", 2},
        {"Code39Letters", KitType::Code39, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "", "-b CODE39",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 2},
        {"Code39WithCheck", KitType::Code39WithCheck, "ABC-123", "", "-b CODE39 --vers=1",
         "ABC-123", 2},
        {"TwoOfFive", KitType::TwoOfFive, "1234567890", "", "-b C25IND", "1234567890"},
        {"Interleaved2of5", KitType::Interleaved2of5, "1234567890", "", "-b C25INTER",
         "1234567890"},
        {"Interleaved2of5OddLength", KitType::Interleaved2of5, "12345", "", "-b C25INTER", "12345"},
        {"Code93", KitType::Code93, "TEST93", "", "-b CODE93", "TEST93"},
        {"Code93FullAscii", KitType::Code93, "Code 93: a@b[c]{~}\x7F", "", "-b CODE93",
         "Code 93: a@b[c]{~}\x7F"},
        {"Code93ControlCharacters", KitType::Code93, std::string("\0\x01\x1A\x1B\x1F!,/", 8), "",
         "-b CODE93 --esc", "\\0\\x01\\x1A\\x1B\\x1F!,/"},
        {"Postnet5", KitType::Postnet, "12345", "", "-b POSTNET", "12345"},
        {"Postnet9", KitType::Postnet, "123456789", "", "-b POSTNET", "123456789"},
        {"Postnet11", KitType::Postnet, "12345678901", "", "-b POSTNET", "12345678901"},
        {"Code128StartC", KitType::Code128StartC, "12345678", "", "-b CODE128", "12345678"},
        {"Code128StartB", KitType::Code128StartB, "Hello World", "", "-b CODE128", "Hello World"},
        {"Code128StartA", KitType::Code128StartA, "ABC\tDEF", "", "-b CODE128 --esc", "ABC\\tDEF"},
        {"Code128Latin1", KitType::Code128StartB,
         "Gr\xFC\xDF"
         "e",
         "", "-b CODE128",
         "Gr\xFC\xDF"
         "e"},
        segmented("Code128SegmentedLettersDigits", KitType::Code128StartA, "ABC1234", "-b CODE128",
                  "ABC1234"),
        segmented("Code128SegmentedDigitsLetters", KitType::Code128StartA, "123456abc",
                  "-b CODE128", "123456abc"),
        segmented("Code128Umlaut", KitType::Code128StartA, "K\xE4se", "-b CODE128", "K\xE4se"),
        segmented("Gs1FixedGroups", KitType::Ean128StartA, "(01)12345678901231(10)1234",
                  "-b GS1_128", "[01]12345678901231[10]1234"),
        segmented("Gs1SeparatorAfterVariableGroup", KitType::Ean128StartA,
                  "(10)1234\xE6(00)340123450000000017", "-b GS1_128",
                  "[10]1234[00]340123450000000017"),
        segmented("Gs1LettersInCodeSetB", KitType::Ean128StartA, "(21)1234abcDEF", "-b GS1_128",
                  "[21]1234abcDEF"),
        {"Gs1TwentyDigitsStartC", KitType::Ean128StartC, "12345678901234567890", "",
         "-b GS1_128 --gs1nocheck", "[12]345678901234567890"},
    };
}

// zint reads UTF-8, so the code-page data is converted first and then shell-quoted as one
// argument. An empty result is taken as zint failing, as the test asserts.
std::vector<std::string> zintRows(const ZintCase& c) {
    return testing::zintDumpRows(c.zintOptions + " -d " +
                                 testing::shellQuote(base::cp1252ToUtf8(c.zintData)));
}

// Runs of wideFrom modules become three modules wide.
std::string withWideOfThree(const std::string& bits, int wideFrom) {
    // Bits are cut into maximal runs of equal characters, and only a run exactly wideFrom long is
    // redrawn three wide. For example, "1100111" with wideFrom 2 gives the runs 11, 00 and 111,
    // which become "111000111".
    std::string result;
    for (std::size_t i = 0; i < bits.size();) {
        std::size_t end = i;
        while (end < bits.size() && bits[end] == bits[i]) ++end;
        // A run of any other length is copied unchanged, so narrow elements and runs already three
        // wide stay as they are.
        const std::size_t run = end - i == static_cast<std::size_t>(wideFrom) ? 3 : end - i;
        result.append(run, bits[i]);
        i = end;
    }
    return result;
}

// Our pattern as zint's rows: one row, or for POSTNET the full bars above all bars.
std::vector<std::string> ourRows(const Symbol& symbol) {
    // `all` marks every module that is not a space, while `full` also counts half bars as '0'. So
    // Bar, Space, HalfBar gives all "101" and full "100".
    std::string all, full;
    bool hasHalfBars = false;
    for (const Module module : symbol.modules) {
        all += module == Module::Space ? '0' : '1';
        full += module == Module::Space || module == Module::HalfBar ? '0' : '1';
        hasHalfBars = hasHalfBars || module == Module::HalfBar;
    }
    // With half bars present, the result matches zint's two rows: the tall bars alone first, then
    // every bar. Without them there is a single row.
    if (hasHalfBars) return {full, all};
    return {all};
}

class ZintPattern : public ::testing::TestWithParam<ZintCase> {};

TEST_P(ZintPattern, MatchesTheReferenceEncoder) {
    const ZintCase& c = GetParam();
    // zint's rows are read and their wide runs normalised before the kit encodes. The assert stops
    // the test if zint drew nothing, so an empty list is never compared.
    std::vector<std::string> expected = zintRows(c);
    ASSERT_FALSE(expected.empty()) << "zint failed for " << c.zintData;
    for (std::string& row : expected) row = withWideOfThree(row, c.zintWide);

    // encodeKitType returns a variant. get_if yields null when it holds anything but a Symbol, and
    // the assert then ends the case before ourRows dereferences it.
    const KitEncoding encoding = encodeKitType(c.type, c.data, c.addOn, "", {});
    const Symbol* symbol = std::get_if<Symbol>(&encoding);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(ourRows(*symbol), expected);
}

// Each case's name becomes its test name. gtest accepts only letters, digits and underscores there
// and needs every name to be unique, so every entry in cases() must keep to that.
INSTANTIATE_TEST_SUITE_P(EverySymbology, ZintPattern, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ZintCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace labrix::barcode
