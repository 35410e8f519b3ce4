#pragma once
#include <QWidget>

// Placeholder window until the layout lands.
class Skinner : public QWidget
{
    Q_OBJECT
public:
    explicit Skinner(QWidget *parent = nullptr);
};
