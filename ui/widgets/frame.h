#pragma once
#include <QColor>
#include <QFrame>

namespace ui {

// A frame: the usual etched frame line drawn inside its own rectangle, no
// caption, on a plain background that is painted, not passed on to the
// controls inside. Children are placed from its own top-left corner. A frame
// that accepts drops takes whatever is dropped on it, and does nothing with it.
class Frame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor background READ Background WRITE Set_Background)
public:
    explicit Frame(QWidget *parent = nullptr);

    const QColor &Background() const { return background_; }
    void Set_Background(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor background_;
};

} // namespace ui
