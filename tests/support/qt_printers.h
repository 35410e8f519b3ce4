#pragma once
// Qt values as GoogleTest shows them in a failure: a text in quotes, a
// colour by its name, instead of their bytes.
#include <ostream>

#include <QColor>
#include <QString>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name().toStdString();
}
