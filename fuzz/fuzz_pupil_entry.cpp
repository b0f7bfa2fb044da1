// The name that goes into the results, built from a class list file name and an entry of the
// registration list. The input is the file path (UTF-8, as file names come from the system),
// a zero byte, and the entry (Windows-1251, as the class list lines are). The name must keep
// the entry's tail whole and end with the class in brackets, whatever the two hold.

#include "ClassList.h"
#include "NameText.h"
#include "Windows1251.h"

#include <QByteArray>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype zero = bytes.indexOf('\0');
    const QString path = QString::fromUtf8(bytes.left(zero < 0 ? bytes.size() : zero));
    const QString entry =
        zero < 0 ? QString() : Windows1251::Decode(QByteArrayView(bytes).sliced(zero + 1));

    const QString fileText = ClassList::FileText(path);
    Check(fileText.endsWith(QStringLiteral(", ")));
    Check(!fileText.contains(QLatin1Char('/')));

    const QString className = ClassList::ClassName(fileText);
    Check(fileText.startsWith(className));
    Check(!className.contains(QLatin1Char('.')));

    const QString suffix = QStringLiteral(" (") + className + QLatin1Char(')');
    const QString pupil = ClassList::PupilEntry(entry, fileText);
    Check(pupil.endsWith(suffix));
    // The name is the entry without some of its start: nothing is added or changed.
    const QString name = pupil.chopped(suffix.size());
    Check(name.isEmpty() || entry.endsWith(name));

    // An entry as the registration list numbers it gives back the line as one plain line,
    // otherwise unchanged.
    for (const int number : {1, 30, 100000, INT_MAX, INT_MIN}) {
        const QString numbered = ClassList::ListEntry(number, entry);
        Check(ClassList::PupilEntry(numbered, fileText) == NameText::OneLine(entry) + suffix);
    }
    return 0;
}
