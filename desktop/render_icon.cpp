// Renders the program icon as a PNG of a given size, for the icon theme.
// Pixels are repeated, not smoothed, so the drawing stays crisp.
#include "ui/zunabi_icon.xpm"

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon SIZE OUTPUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    const QImage icon(zunabi_icon_xpm);
    if (icon.isNull() || size < 1) return 1;
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(argv[2], "PNG") ? 0 : 1;
}
