#pragma once

#include "FolderOperations.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The files of a folder: name and bytes.
using FolderFiles = QMap<QString, QByteArray>;

// One set of files the folder can be left holding, and every moment that leaves it so.
struct FolderState {
    FolderFiles files;
    QStringList moments; // "kill after 12: rename A -> B", "power cut after 14: fsync A"
};

struct FolderStates {
    QList<FolderState> states; // in the order the moments first reach them, each one once
    QStringList problems;      // operations the files in hand cannot take (opening a file absent)
};

// Every state a stop at any point of the operations leaves, starting from the initial files.
// A kill leaves everything done so far. A power cut leaves only what was on the disk: a file
// holds what it held at its last fsync (an unflushed tail is gone, a file never flushed is
// empty), and the folder's names are those of its last fsync (a file made, renamed or removed
// since is as it was then; a file made and flushed whose folder never was is missing).
FolderStates StatesAfterStops(const FolderFiles& initial, const QList<FolderOperation>& operations);
