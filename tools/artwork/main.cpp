// Draws the program's pictures: the two line pictures and the icon in its usual sizes.
// Run it again after changing a drawing; its output is kept in resources/.
//
// Usage: artwork RESOURCES_DIR

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// 82 x 13 on white; a black bar 80 x 10 from the first column and second row. The broken line
// leaves columns 38 to 43 (counted from 1) white across the bar.
QImage LinePicture(bool broken) {
    QImage image(82, 13, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 1, 80, 10, Qt::black);
    if (broken)
        painter.fillRect(37, 1, 6, 10, Qt::white);
    return image;
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRoundedRect(QRectF(0, 0, size, size), 3 * unit, 3 * unit);
    painter.setBrush(QColor(232, 96, 170));
    painter.drawRoundedRect(QRectF(unit, unit, 14 * unit, 14 * unit), 2.2 * unit, 2.2 * unit);
    // The trigram Li, fire: solid, broken, solid.
    painter.setBrush(QColor(255, 255, 0));
    const qreal left = 3 * unit, width = 10 * unit, height = 2 * unit, gap = 2 * unit;
    const qreal tops[] = {3.5 * unit, 7 * unit, 10.5 * unit};
    for (int line = 0; line < 3; ++line) {
        if (line == 1) {
            const qreal half = (width - gap) / 2;
            painter.drawRect(QRectF(left, tops[line], half, height));
            painter.drawRect(QRectF(left + half + gap, tops[line], half, height));
        } else {
            painter.drawRect(QRectF(left, tops[line], width, height));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = LinePicture(false).save(dir + QStringLiteral("/images/1.jpg"), "JPG", 100);
    ok = LinePicture(true).save(dir + QStringLiteral("/images/2.jpg"), "JPG", 100) && ok;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        ok = Icon(size).save(dir + QStringLiteral("/icons/vellamy-oracle-%1.png").arg(size),
                             "PNG") &&
             ok;
    }
    ok = Icon(64).save(dir + QStringLiteral("/icons/vellamy-oracle.ico"), "ICO") && ok;
    return ok ? 0 : 1;
}
