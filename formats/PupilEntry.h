#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The pupil entry of the registration screen, "<name> (<class>)", taken apart the one way the
// results line and the protocol's summary line both need, so that a test found in both files
// names the same pupil and class.
struct PupilEntry {
    enum class Fault { NoClass, NoPupil };

    QString name;
    QString className; // in the entry's last pair of brackets

    static std::optional<PupilEntry> split(QStringView entry, Fault* whyNot = nullptr);
};
