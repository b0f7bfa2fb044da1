#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file holding the given pictures, in the order given, each stored as a PNG (as
// Windows Vista and later read them). Pictures wider or higher than 256 pixels cannot be held and
// give an empty array.
QByteArray IcoFile(const QList<QImage>& pictures);
