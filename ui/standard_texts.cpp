#include "ui/standard_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace standard_texts {
namespace {

// The widgets' texts live in the qtbase catalogue.
const QString Catalogue = QStringLiteral("qtbase");

// The translator installed now, owned by the application.
QPointer<QTranslator> &Installed()
{
    static QPointer<QTranslator> installed;
    return installed;
}

void Remove_Installed()
{
    if (QTranslator *translator = Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

bool Use(lang::Language language)
{
    return Use(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool Use(lang::Language language, const QString &directory)
{
    Remove_Installed();
    if (language == lang::Language::English)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::French), Catalogue, QStringLiteral("_"), directory)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    Installed() = translator;
    return true;
}

} // namespace standard_texts

} // namespace ui
