#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace translations {
namespace {

// The widgets' texts live in the qtbase catalogue.
const QString Qt_Catalogue = QStringLiteral("qtbase");
// The program's own French, compiled into the resources by the build.
const QString Own_French = QStringLiteral(":/i18n/quarvel_fr.qm");

// The translators installed now, owned by the application.
QPointer<QTranslator> &Installed_Qt()
{
    static QPointer<QTranslator> installed;
    return installed;
}

QPointer<QTranslator> &Installed_Own()
{
    static QPointer<QTranslator> installed;
    return installed;
}

void Remove(QPointer<QTranslator> &installed)
{
    if (QTranslator *translator = installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Loads a translator with `load` and installs it; false when it does not load.
template <typename Load> bool Install(QPointer<QTranslator> &installed, Load load)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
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
    Remove(Installed_Qt());
    Remove(Installed_Own());
    if (language == lang::Language::English)
        return true;
    // The program's own translation is part of it and always loads.
    Install(Installed_Own(), [](QTranslator &translator) { return translator.load(Own_French); });
    return Install(Installed_Qt(), [&directory](QTranslator &translator) {
        return translator.load(QLocale(QLocale::French), Qt_Catalogue, QStringLiteral("_"), directory);
    });
}

} // namespace translations

} // namespace ui
