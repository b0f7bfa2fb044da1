#pragma once

// The journal's own texts in Russian or Belarusian, from the translations built into the window's
// library, for as long as the object lives: the window is made after it and read in that language.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <algorithm>

class JournalLanguage {
public:
    explicit JournalLanguage(const QString& language) {
        m_loaded = m_translator.load(QStringLiteral(":/i18n/termiko_journal_") + language);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~JournalLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    JournalLanguage(const JournalLanguage&) = delete;
    JournalLanguage& operator=(const JournalLanguage&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// A text left in English, or written in the other language: Latin letters, or the letters only
// the other language has (Russian и, щ, ъ; Belarusian і, ў).
inline bool ReadsIn(const QString& language, const QString& text) {
    const QString foreign =
        language == QLatin1String("be") ? QStringLiteral("ИиЩщЪъ") : QStringLiteral("ІіЎў");
    return std::none_of(text.begin(), text.end(), [&](QChar c) {
        return c.script() == QChar::Script_Latin || foreign.contains(c);
    });
}
