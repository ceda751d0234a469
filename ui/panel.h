// A coloured panel whose caption is drawn in one line, centred, beneath its
// child controls.
#pragma once

#include <QFrame>
#include <QString>

namespace zunabi::ui {

enum class Bevel { None, Raised };

class Panel : public QFrame {
public:
    Panel(const QString& caption, const QColor& colour, Bevel bevel, QWidget* parent);
    QString Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace zunabi::ui
