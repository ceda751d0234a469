// Questions about an icon's pixels for the install check, answered through
// Qt's image readers (PNG and XPM alike).
//   icon_pixels dark PICTURE      prints how many opaque pixels are at most
//                                 as light as #303040
//   icon_pixels same PICTURE OTHER  fails, naming the first pixel that
//                                 differs, unless both have the same size
//                                 and pixels
#include <QColor>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {

QImage Read(const char* path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) std::fprintf(stderr, "icon_pixels: cannot read %s\n", path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Fully transparent pixels are equal whatever colour they carry.
QRgb Seen(QRgb pixel) { return qAlpha(pixel) == 0 ? 0 : pixel; }

int CountDark(const QImage& image)
{
    const int darkest = qGray(0x30, 0x30, 0x40);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && qGray(pixel) <= darkest) ++count;
        }
    return count;
}

int Compare(const QImage& image, const QImage& other)
{
    if (image.size() != other.size()) {
        std::printf("%dx%d against %dx%d\n", image.width(), image.height(), other.width(), other.height());
        return 1;
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Seen(image.pixel(x, y)) != Seen(other.pixel(x, y))) {
                std::printf("pixel (%d, %d) is #%08x against #%08x\n", x, y, image.pixel(x, y), other.pixel(x, y));
                return 1;
            }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "dark") == 0) {
        const QImage image = Read(argv[2]);
        if (image.isNull()) return 2;
        std::printf("%d\n", CountDark(image));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "same") == 0) {
        const QImage image = Read(argv[2]), other = Read(argv[3]);
        if (image.isNull() || other.isNull()) return 2;
        return Compare(image, other);
    }
    std::fprintf(stderr, "usage: icon_pixels dark PICTURE | icon_pixels same PICTURE OTHER\n");
    return 2;
}
