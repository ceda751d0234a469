// The conversion commands' five texts, bound to the window's edit fields.
#pragma once

#include "fields/converter_fields.h"

#include <QLineEdit>

#include <array>

namespace zunabi::ui {

class WindowFields : public ConverterFields {
public:
    // In the order of Field.
    explicit WindowFields(std::array<QLineEdit*, 5> edits) : edits_(edits) {}

    std::string Text(Field field) const override;
    // A text set is shown from its first character. Setting the text a
    // field already shows leaves its cursor, selection and undo history alone.
    void SetText(Field field, const std::string& text) override;

    QLineEdit* Edit(Field field) const { return edits_[FieldIndex(field)]; }

private:
    std::array<QLineEdit*, 5> edits_;
};

}  // namespace zunabi::ui
