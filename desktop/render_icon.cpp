// Writes the program icon as a PNG of a given size, for the icon theme: an
// SVG is rendered at that size; a hand-made picture (an XPM) must have that
// size already and is written pixel for pixel.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage Rendered(const QString& svgPath, int size)
{
    QSvgRenderer svg{svgPath};
    if (!svg.isValid()) return {};
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    svg.render(&painter);
    painter.end();
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg|PICTURE.xpm SIZE OUTPUT.png\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    if (size < 1) return 2;
    const QImage icon = source.endsWith(QStringLiteral(".svg")) ? Rendered(source, size) : QImage(source);
    if (icon.isNull()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    if (icon.size() != QSize(size, size)) {
        std::fprintf(stderr, "render_icon: %s is %dx%d, not %dx%d\n", argv[1], icon.width(), icon.height(), size,
                     size);
        return 1;
    }
    // RGBA like the rendered sizes, whatever palette the picture came with.
    return icon.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
