#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// The main window's image list: image 1 "1.jpg" (solid line) and image 2 "2.jpg" (broken line).
class ImageList {
public:
    ImageList();

    static constexpr int count = 2;
    // The picture of image 1 or 2; a null pixmap for any other index.
    QPixmap image(int index) const;
    QString key(int index) const;
    // The picture of a pattern digit, "1" or "2"; a null pixmap for any other character.
    QPixmap pictureOf(char digit) const;

private:
    QPixmap m_images[count];
};

} // namespace ui
