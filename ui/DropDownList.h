#pragma once

#include <QComboBox>

namespace ui {

// A drop-down list whose popup is built when it is first opened. QComboBox builds its popup as
// soon as its font is set, to hand the font on, so every list on a window paid at start-up for a
// popup, its view and its scroll bars, though most are never opened.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_shownOnce = false;
};

} // namespace ui
