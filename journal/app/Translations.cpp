#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void Translations::install(QCoreApplication& app) {
    const bool belarusian = QLocale::system().language() == QLocale::Belarusian;
    const QString language = belarusian ? QStringLiteral("be") : QStringLiteral("ru");
    auto* own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/termiko_journal_") + language))
        app.installTranslator(own);
    // Qt's own dialogs (print, file choice), when the system has Qt's translations.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}
