#include "ClassRosters.h"

#include "ClassList.h"
#include "NameText.h"

namespace ClassRosters {

QList<ClassRoster> read(const QString& folder) {
    QList<ClassRoster> rosters;
    for (const ClassList::ListedFile& file : ClassList::ListedFiles(folder)) {
        const ClassList::Contents contents = ClassList::Read(folder, file.stored);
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
