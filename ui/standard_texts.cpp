#include "ui/standard_texts.h"

#include <QCoreApplication>
#include <QDir>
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
    // A program built with a Qt of its own, linked in, has no system
    // translations beside that Qt: it carries them.
    const QString carried = QStringLiteral(":/translations");
    if (QDir(carried).exists())
        return Use(language, carried);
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
