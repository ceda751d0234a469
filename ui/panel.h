// A coloured panel whose caption is drawn in one line, centred, beneath its
// child controls.
#pragma once

#include <QFrame>
#include <QString>

namespace zunabi::ui {

class Panel : public QFrame {
public:
    Panel(const QString& caption, const QColor& colour, bool raisedBevel, QWidget* parent);
    QString Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace zunabi::ui
