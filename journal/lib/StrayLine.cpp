/*
 * Puts the reason a results line was refused into words: reasonSource picks a fixed English
 * literal, and reasonText hands that same literal to Qt's translator, so the text a script reads
 * is also the key for the teacher's language.
 */
#include "StrayLine.h"

#include <QCoreApplication>

const char* StrayLine::reasonSource(Reason reason) {
    switch (reason) {
    case Reason::Empty:
        return QT_TRANSLATE_NOOP("StrayLine", "empty line");
    case Reason::TooLong:
        return QT_TRANSLATE_NOOP("StrayLine", "longer than any results line");
    case Reason::NoGrade:
        return QT_TRANSLATE_NOOP("StrayLine", "no grade at its end");
    case Reason::GradeAbove10:
        return QT_TRANSLATE_NOOP("StrayLine", "grade above 10");
    case Reason::NoTimeUsed:
        return QT_TRANSLATE_NOOP("StrayLine", "no time used of 600 s");
    case Reason::TimeAbove600:
        return QT_TRANSLATE_NOOP("StrayLine", "time used above 600 s");
    case Reason::NoScore:
        return QT_TRANSLATE_NOOP("StrayLine", "no score of 30");
    case Reason::ScoreAbove30:
        return QT_TRANSLATE_NOOP("StrayLine", "score above 30");
    case Reason::NoDate:
        return QT_TRANSLATE_NOOP("StrayLine", "no date and time as the program writes them");
    case Reason::NoSuchDate:
        return QT_TRANSLATE_NOOP("StrayLine", "no such date or time");
    case Reason::NoClass:
        return QT_TRANSLATE_NOOP("StrayLine", "no class in brackets");
    case Reason::NoPupil:
        return QT_TRANSLATE_NOOP("StrayLine", "no pupil's name");
    }
    return "";
}

QString StrayLine::reasonText(Reason reason) {
    // The context has to stay the "StrayLine" of the marks in reasonSource: with another one the
    // lookup finds no translation, and Qt gives the English text back.
    return QCoreApplication::translate("StrayLine", reasonSource(reason));
}
