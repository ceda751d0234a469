#include "ui/panel.h"

#include <QPainter>

namespace zunabi::ui {

Panel::Panel(const QString& caption, const QColor& colour, Bevel bevel, QWidget* parent)
    : QFrame(parent), caption_(caption)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    if (bevel == Bevel::Raised) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    setFocusPolicy(Qt::NoFocus);
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    // The panel's colour is fixed, so its caption's is too: the theme's text
    // colour may be light, and unreadable on a pastel ground.
    painter.setPen(Qt::black);
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace zunabi::ui
