#pragma once
// Qt values as GoogleTest shows them in a failure: a text in quotes, a
// colour by its name, instead of their bytes. GoogleTest finds a PrintTo in
// the namespace of the type it prints, and Qt's types are in the global one,
// so these are too.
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
