#pragma once

#include <QLabel>

namespace ui {

// A label that acts as a web link: hand pointer, reachable by Tab, activated by a click or by
// Enter or Space while it has the focus, and drawn with the style's focus marker meanwhile so a
// keyboard user sees where the focus is.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
