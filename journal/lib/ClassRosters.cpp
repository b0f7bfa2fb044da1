#include "ClassRosters.h"

#include "ClassList.h"
#include "NameText.h"
#include "OpenedFolder.h"

namespace ClassRosters {

// The journal follows the folder under its path: each look opens what stands there now, and
// lists and reads it through that one handle.
QList<ClassRoster> read(const QString& folder) {
    const OpenedFolder opened(folder);
    QList<ClassRoster> rosters;
    for (const ClassList::ListedFile& file : ClassList::ListedFiles(opened)) {
        const ClassList::Contents contents = ClassList::Read(opened, file.stored);
        if (contents.status != ClassList::ReadStatus::Read)
            continue;
        ClassRoster roster;
        roster.className = ClassList::ClassName(ClassList::FileText(file.shown));
        const ClassList::Entries entries = ClassList::Offered(contents.lines);
        for (const int line : entries.offered) {
            // A blank line is a gap in the list, not a pupil who missed the test.
            const QString name = NameText::OneLine(entries.lines.at(line));
            if (!name.trimmed().isEmpty())
                roster.pupils.append(name);
        }
        rosters.append(roster);
    }
    return rosters;
}

} // namespace ClassRosters
