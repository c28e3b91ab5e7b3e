/*
 * Tests `clientBarcodeContent`, which turns typed text into the content stored for a symbology, or
 * into an empty string when the text is refused. Fixed-length types get their check digit added or
 * verified, and free-length types stay as typed. GS1 group types must contain groups. Each group
 * gets its own check digit. Marker bytes already in the text are dropped, and the separator goes
 * after a variable group that another group follows.
 */
#include "objects/client_barcode_content.h"

#include <gtest/gtest.h>

#include <string>

#include "objects/barcode_types.h"
#include "support/scripted_messages.h"

namespace labrix::objects {
namespace {

// `addCheckDigit` true asks for the check digit to be computed. When it is false, the last typed
// digit is verified, and a wrong one gives an empty `stored`.
struct ContentCase {
    const char* what;
    int index;
    std::string text;
    bool addCheckDigit;
    std::string stored;  // empty: refused
};

TEST(ClientBarcodeContentTest, ChecksAndCompletesTheContentOfTheSymbology) {
    // "(01)0400638133393" carries 13 digits and receives its 14th, "1". "(1)" comes back widened
    // to "(01)". Only a variable group such as 10 that is followed by another group gets the
    // separator. A text with no group at all is refused even when the check digit is to be added.
    const ContentCase cases[] = {
        {"EAN 13 gets its check digit", kEan13, "400638133393", true, "4006381333931"},
        {"EAN 13 typed digit kept when right", kEan13, "4006381333931", false, "4006381333931"},
        {"EAN 13 wrong typed digit refused", kEan13, "4006381333932", false, ""},
        {"free length unchanged", kCode128, "ABC-123", true, "ABC-123"},
        {"fixed group, then variable: no separator", kUccEan128, "(01)0400638133393(10)ABC", true,
         "(01)04006381333931(10)ABC"},
        {"variable group, then another: separator", kUccEan128, "(10)ABC(01)0400638133393", true,
         "(10)ABCf(01)04006381333931"},
        {"markers leave the data", kUccEan128,
         "(10)A\xD2"
         "B\xE6"
         "fC",
         true, "(10)ABC"},
        {"identifier written with one digit", kUccEan128, "(1)0400638133393", true,
         "(01)04006381333931"},
        {"wrong typed group check digit refused", kUccEan128, "(01)04006381333932", false, ""},
        {"no group at all refused", kUccEan128, "ABC", true, ""},
        {"GS1 DataMatrix groups as UCC/EAN-128's", kGs1DataMatrix, "(10)ABC(01)0400638133393", true,
         "(10)ABCf(01)04006381333931"},
        {"GS1 QR Code groups checked too", kGs1QrCode, "(01)04006381333932", false, ""},
    };
    for (const ContentCase& c : cases) {
        testing::ScriptedMessages messages;
        // 'f' is passed as the separator so that it is visible in the expected strings.
        EXPECT_EQ(clientBarcodeContent(c.text, c.index, c.addCheckDigit, 'f', messages), c.stored)
            << c.what;
    }
}

}  // namespace
}  // namespace labrix::objects
