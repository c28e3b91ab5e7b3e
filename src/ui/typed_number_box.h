#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace labrix::ui {

// A number field with up-down buttons whose text is taken as typed: the buttons step the typed
// number within their limits, while anything typed stays, beyond the limits or no number at
// all, for whoever reads the field to judge.
class TypedNumberBox final : public QAbstractSpinBox {
    Q_OBJECT

public:
    TypedNumberBox(std::int32_t lowest, std::int32_t highest, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

signals:
    void textEdited(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    std::int32_t lowest_;
    std::int32_t highest_;
};

}  // namespace labrix::ui
