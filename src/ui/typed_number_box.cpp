/*
 * A spin box that keeps its text exactly as typed. validate accepts any input. The step buttons
 * rewrite the text through print::steppedNumber within lowest_ and highest_, then report the
 * change as an edit. stepEnabled enables both buttons for text that is no whole number, and
 * otherwise only the directions that stay inside the limits.
 */
#include "ui/typed_number_box.h"

#include <QLineEdit>

#include <optional>

#include "print/print_dialog_rules.h"
#include "print/whole_number.h"

namespace labrix::ui {

TypedNumberBox::TypedNumberBox(std::int32_t lowest, std::int32_t highest, QWidget* parent)
    : QAbstractSpinBox(parent), lowest_(lowest), highest_(highest) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The line edit's user edits are forwarded under the box's own signal, so listeners get typing
    // and stepping through one signal.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TypedNumberBox::textEdited);
}

QString TypedNumberBox::text() const {
    return lineEdit()->text();
}

void TypedNumberBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

void TypedNumberBox::stepBy(int steps) {
    setText(QString::fromStdString(
        print::steppedNumber(text().toStdString(), steps, lowest_, highest_)));
    // setText does not make the line edit emit textEdited, so the box emits it here and a step
    // reaches listeners just as a typed key does.
    emit textEdited(text());
}

QValidator::State TypedNumberBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TypedNumberBox::stepEnabled() const {
    if (!isEnabled()) return StepNone;
    const std::optional<std::int32_t> typed = print::parseWholeNumber(text().toStdString());
    // Example: with limits 1 to 10, "10" enables only down, "5" enables both, and "abc" enables
    // both.
    if (!typed) return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*typed < highest_) enabled |= StepUpEnabled;
    if (*typed > lowest_) enabled |= StepDownEnabled;
    return enabled;
}

}  // namespace labrix::ui
