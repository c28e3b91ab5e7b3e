#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

#include "base/message_port.h"
#include "objects/ean128_group_pairs.h"
#include "ui/message_boxes.h"

namespace labrix::ui {

class GroupGrid;

// "EAN128 Gruppen auswählen": up to five application identifier groups of a UCC/EAN-128
// content, each a group chosen from the group list and its data typed under it. OK composes
// "(identifier)data" for each complete pair once its group takes every pair's data.
class Ean128GroupDialog final : public QDialog {
    Q_OBJECT

public:
    // content: the barcode's content (code page 1252); typesCheckDigit: the barcode's "Prüfziffer".
    // Messages go to messages, or to message boxes over the dialog.
    Ean128GroupDialog(const std::string& content, bool typesCheckDigit, std::int32_t separatorChar,
                      QWidget* parent, base::MessagePort* messages = nullptr);
    ~Ean128GroupDialog() override;

    // The pairs as the grid shows them (an open cell editor included).
    objects::GroupPairs pairs() const;
    // After OK: the composed content.
    const std::string& composed() const { return composed_; }

    // OK: checks the pairs, and closes with the composed content when they pass.
    void accept() override;

protected:
    // The window's close box checks the pairs as OK does, but hands nothing back.
    void closeEvent(QCloseEvent* event) override;

private:
    // The composed content, or nothing after a pair its group refuses (its cell current).
    std::optional<std::string> checkedPairs();

    MessageBoxes boxes_;
    base::MessagePort& messages_;
    GroupGrid* grid_;
    std::string composed_;
};

}  // namespace labrix::ui
