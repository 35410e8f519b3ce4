#pragma once
#include <QColor>
#include <QFrame>

namespace ui {

// A frame: the usual etched frame line drawn inside its own rectangle, no
// caption, on a plain background that is painted, not passed on to the
// controls inside. Children are placed from its own top-left corner.
class Frame : public QFrame
{
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);

    void Set_Background(const QColor &colour);
    QColor background() const { return background_; }

signals:
    // The pointer moved over the frame's own surface.
    void Mouse_Moved();
    // Something was dropped on the frame (only when it accepts drops).
    void Dropped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor background_;
};

} // namespace ui
