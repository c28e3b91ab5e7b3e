/*
 * Checks kindFromLetter and kindLetter: only the upper-case letters T, B, G, O and F map to kinds,
 * while the data-source letter D, lower case and other characters map to none, and each kind in
 * kObjectKinds survives a round trip through its letter.
 */
#include <gtest/gtest.h>

#include <optional>

#include "document/label_document.h"

namespace labrix::document {
namespace {

TEST(ObjectKindLetters, OnlyTheLettersOfTheKindsNameAKind) {
    const struct {
        char letter;
        std::optional<ObjectKind> kind;
    } cases[] = {
        {'T', ObjectKind::Text},
        {'B', ObjectKind::Barcode},
        {'G', ObjectKind::Graphic},
        {'O', ObjectKind::Shape},
        {'F', ObjectKind::Frame},
        {'D', std::nullopt},  // the data-source record
        {'t', std::nullopt},
        {'X', std::nullopt},
        {'\0', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.letter));
        EXPECT_EQ(kindFromLetter(c.letter), c.kind);
        if (c.kind) {
            EXPECT_EQ(kindLetter(*c.kind), c.letter);
        }
    }
    for (const ObjectKind kind : kObjectKinds) EXPECT_EQ(kindFromLetter(kindLetter(kind)), kind);
}

}  // namespace
}  // namespace labrix::document
