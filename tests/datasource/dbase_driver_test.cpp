/*
 * Tests the dBase table driver by writing table and memo files into a scratch directory and
 * reading them back through openDataSet, with the dBase drivers registered. Table bytes come from
 * dbfBytes; memo files are laid out by hand. Cases cover how each field type becomes text and code
 * page conversion chosen by the header's language driver byte. Others cover deleted and truncated
 * records, character fields wider than 255, three memo file layouts, and damaged files that must
 * throw DataSourceError. fileTable puts the bytes into the directory and gives the link opened.
 */
#include "datasource/dbase/dbase_driver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datasource/dbase/dos_code_page.h"
#include "datasource/source_kind.h"
#include "dbase_fixture.h"
#include "scratch_directory.h"

namespace labrix::datasource {
namespace {

using testing::dbfBytes;
using testing::FieldSpec;
using testing::littleEndian;

class DbaseDriverTest : public testing::ScratchDirectory {
protected:
    void SetUp() override {
        // The base SetUp runs first, so the scratch directory exists before any file is written.
        // Each test gets a fresh registry.
        ScratchDirectory::SetUp();
        addDbaseDrivers(drivers);
    }


    std::vector<std::string> column(const DatabaseLink& link, const std::string& field) {
        const auto set = openDataSet(link, drivers);
        std::vector<std::string> values;
        for (set->first(); !set->eof(); set->next())
            values.push_back(set->fieldText(field).value_or("<none>"));
        return values;
    }

    DriverRegistry drivers;
};

TEST_F(DbaseDriverTest, ShowsEachFieldTypeAsText) {
    // The fourth value is decimals for N and F fields. Character fields leave it zero.
    const std::vector<FieldSpec> fields = {{"NAME", 'C', 8},      {"MENGE", 'N', 6, 2},
                                           {"FAKTOR", 'F', 8, 3}, {"DATUM", 'D', 8},
                                           {"AKTIV", 'L', 1},     {"BILD", 'G', 4}};
    const struct {
        std::vector<std::string> stored;
        std::vector<std::string> expected;
    } cases[] = {
        {{"Anna    ", " 12.50", "  -0.125", "20240131", "T", "xxxx"},
         {"Anna", "12,5", "-0,125", "31.01.2024", "True", ""}},
        {{"  Ben  x", "    -3", "    1000", "19991201", "n", "    "},
         {"  Ben  x", "-3", "1000", "01.12.1999", "False", ""}},
        {{"        ", "      ", "********", "        ", "?", "    "}, {"", "", "", "", "", ""}},
        {{"Cora    ", "  +7.0", " 1.5e+03", "2024-1-1", " ", "    "},
         {"Cora", "7", "1500", "", "", ""}},
    };
    std::vector<std::pair<bool, std::vector<std::string>>> records;
    for (const auto& c : cases)
        records.emplace_back(false, c.stored);
    const auto set =
        openDataSet(fileTable("typen.dbf", dbfBytes(0x03, 0x57, fields, records)), drivers);
    EXPECT_EQ(set->fieldNames(),
              (std::vector<std::string>{"NAME", "MENGE", "FAKTOR", "DATUM", "AKTIV", "BILD"}));
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(set->fieldText(fields[i].name), c.expected[i])
                << fields[i].name << " '" << c.stored[i] << "'";
        // Records are read in the order they were written, one case per record.
        set->next();
    }
    EXPECT_TRUE(set->eof());
}

TEST_F(DbaseDriverTest, ConvertsTheCodePageOfTheLanguageDriver) {
    const struct {
        std::uint8_t languageDriver;
        std::string stored;
        std::string expected;
    } cases[] = {
        {0x57, "M\xFCller", "M\xFCller"},          // Windows ANSI
        {0x00, "M\xFCller", "M\xFCller"},          // none given
        {0x01, "M\x81ller\xE1", "M\xFCller\xDF"},  // DOS 437
        {0x0F, "\x8E\x99\x9A\xC4",
         "\xC4\xD6\xDC?"},  // German DOS 437: box drawing has no 1252 letter
        {0x02, "\x9B\x9D\xD1\xB8", "\xF8\xD8\xD0\xA9"},  // DOS 850
    };
    for (const auto& c : cases) {
        std::string stored = c.stored;
        // Pads to the field width of 8, which dbfBytes expects.
        stored.resize(8, ' ');
        const auto link = fileTable(
            "cp.dbf", dbfBytes(0x03, c.languageDriver, {{"NAME", 'C', 8}}, {{false, {stored}}}));
        EXPECT_EQ(column(link, "NAME"), std::vector<std::string>{c.expected})
            << int{c.languageDriver};
    }
}

TEST_F(DbaseDriverTest, SkipsDeletedRecordsAndReadsOnlyWhatTheFileHolds) {
    const std::vector<FieldSpec> fields = {{"NR", 'N', 3}};
    auto bytes =
        dbfBytes(0x03, 0, fields,
                 {{false, {"  1"}}, {true, {"  2"}}, {false, {"  3"}}, {false, {"  4"}}}, 9);
    // Each record is 4 bytes: the flag plus 3. Dropping 3 bytes removes the end mark and part of
    // record 4, which leaves 3 whole records.
    bytes.resize(bytes.size() - 3);  // the last record is cut short
    const auto link = fileTable("kurz.DBF", bytes);
    EXPECT_EQ(column(link, "NR"), (std::vector<std::string>{"1", "3"}));
    const auto set = openDataSet(link, drivers);
    // Only non-deleted, complete records count: 1 and 3.
    EXPECT_EQ(set->recordCount(), 2);
    set->moveBy(1);
    EXPECT_EQ(set->fieldText("nr"), "3");
    // The bookmark is 1, the position among visible records, not the file's third record.
    EXPECT_EQ(set->bookmark(), Bookmark{1});
    EXPECT_TRUE(set->locate("NR", "1"));
    EXPECT_FALSE(set->sortBy("NR"));
    ASSERT_EQ(set->warnings().size(), 1u);
    // The warning compares the 3 whole records present with the 9 the header states.
    EXPECT_NE(set->warnings()[0].find("kurz.DBF holds 3 records, its header says 9"),
              std::string::npos)
        << set->warnings()[0];
}

TEST_F(DbaseDriverTest, ReadsCharacterFieldsLongerThan255) {
    // A 300-byte field needs the high length byte, which dbfBytes stores in the decimals slot for
    // character fields: 44 plus 1 times 256.
    const std::string longText = std::string(299, 'x') + "y";
    const auto link = fileTable("lang.dbf", dbfBytes(0x03, 0, {{"TEXT", 'C', 300}, {"NR", 'N', 2}},
                                                 {{false, {longText, " 5"}}}));
    EXPECT_EQ(column(link, "TEXT"), std::vector<std::string>{longText});
    // The field after the wide one is read at the right offset.
    EXPECT_EQ(column(link, "NR"), std::vector<std::string>{"5"});
}

TEST_F(DbaseDriverTest, ReadsMemosFromDbtAndFptFiles) {
    const std::vector<FieldSpec> dbaseFields = {{"NR", 'N', 1}, {"NOTIZ", 'M', 10}};
    const std::vector<std::pair<bool, std::vector<std::string>>> refs = {
        {false, {"1", "         1"}}, {false, {"2", "          "}}, {false, {"3", "         3"}}};

    // dBase III: 512-byte blocks, text up to the end mark; block 3 is past the file.
    std::string dbt3 = std::string(512, '\0') + "erste \x8Enderung\x1A\x1A";
    // The .dbt shares the table's base name. Block 1 starts at byte 512, and reference 3 points
    // past the end, giving an empty memo.
    fileTable("alt.dbt", dbt3);
    EXPECT_EQ(column(fileTable("alt.dbf", dbfBytes(0x83, 0x02, dbaseFields, refs)), "NOTIZ"),
              (std::vector<std::string>{"erste \xC4nderung", "", ""}));

    // dBase IV: the block size from the header, blocks with their own length.
    std::string dbt4 = std::string(20, '\0') + littleEndian(64, 2) + std::string(42, '\0');
    dbt4 += std::string("\xFF\xFF\x08\x00", 4) + littleEndian(8 + 5, 4) + "Hallo" +
            std::string(64 - 13, '\0');
    dbt4 += std::string(64, '\0');
    // Length 11 leaves 3 bytes, and the leading 0x1A is kept as text because the length rules, not
    // an end mark.
    dbt4 += std::string("\xFF\xFF\x08\x00", 4) + littleEndian(8 + 3, 4) + "\x1Axy";
    fileTable("NEU.DBT", dbt4);
    EXPECT_EQ(column(fileTable("NEU.DBF", dbfBytes(0x8B, 0x57, dbaseFields, refs)), "NOTIZ"),
              (std::vector<std::string>{"Hallo", "", "\x1Axy"}));

    // FoxPro: big-endian block size and lengths, four-byte binary references.
    std::string fpt = std::string(6, '\0') + std::string("\x00\x20", 2) + std::string(24, '\0');
    // The stated length is 4, so only "Fuch" of "Fuchs" is read. Reference 0 gives an empty memo.
    fpt += std::string("\0\0\0\1\0\0\0\4", 8) + "Fuchs";
    fileTable("fox.FPT", fpt);
    const auto fox =
        fileTable("fox.dbf", dbfBytes(0xF5, 0x03, {{"NOTIZ", 'M', 4}},
                                  {{false, {littleEndian(1, 4)}}, {false, {littleEndian(0, 4)}}}));
    EXPECT_EQ(column(fox, "NOTIZ"), (std::vector<std::string>{"Fuch", ""}));

    // Without its memo file every memo is empty.
    EXPECT_EQ(column(fileTable("ohne.dbf", dbfBytes(0x83, 0, dbaseFields, refs)), "NOTIZ"),
              (std::vector<std::string>{"", "", ""}));
}

TEST_F(DbaseDriverTest, RefusesFilesThatAreNoTable) {
    const auto good = dbfBytes(0x03, 0, {{"NR", 'N', 3}}, {{false, {"  1"}}});
    std::string fieldsTooLong = good;
    fieldsTooLong[10] = '\x02';  // record length 2 cannot hold the flag and a 3-byte field
    std::string noEndMark = good;
    // Offset 64 is the 32-byte header plus one 32-byte descriptor, where the descriptor terminator
    // sits.
    noEndMark[64] = ' ';
    std::string dbase7 = good;
    // Only the first byte, the version, is changed, to 4.
    dbase7[0] = '\x04';
    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"leer.dbf", ""},
                                                          {"kurz.dbf", good.substr(0, 40)},
                                                          {"feld.dbf", fieldsTooLong},
                                                          {"ende.dbf", noEndMark},
                                                          {"sieben.dbf", dbase7}})
        EXPECT_THROW(openDataSet(fileTable(name, bytes), drivers), DataSourceError) << name;
}

}  // namespace
}  // namespace labrix::datasource
