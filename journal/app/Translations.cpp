#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void Translations::install(QCoreApplication& app, const QLocale& system) {
    const bool belarusian = system.language() == QLocale::Belarusian;
    const QString language = belarusian ? QStringLiteral("be") : QStringLiteral("ru");
    auto* own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/termiko_journal_") + language))
        app.installTranslator(own);
    // In the C locale of a script or a server Qt's own usage and messages stay as they are. Qt
    // has no Belarusian of its own: a Belarusian teacher reads its dialogs in Russian rather than
    // in English.
    if (system.language() == QLocale::C)
        return;
    auto* qt = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt->load(QStringLiteral("qtbase_") + language, folder) ||
        qt->load(QStringLiteral("qtbase_ru"), folder))
        app.installTranslator(qt);
    else
        delete qt;
}
