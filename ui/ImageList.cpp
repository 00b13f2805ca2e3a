#include "ImageList.h"

static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

namespace ui {

ImageList::ImageList() {
    InitResources();
    for (int index = 1; index <= count; ++index)
        m_images[index - 1] = QPixmap(QStringLiteral(":/images/") + key(index));
}

QPixmap ImageList::image(int index) const {
    if (index < 1 || index > count)
        return {};
    return m_images[index - 1];
}

QString ImageList::key(int index) const {
    return QString::number(index) + QStringLiteral(".jpg");
}

QPixmap ImageList::pictureOf(char digit) const {
    return digit == '1' || digit == '2' ? image(digit - '0') : QPixmap();
}

} // namespace ui
