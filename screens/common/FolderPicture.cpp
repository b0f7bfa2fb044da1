#include "FolderPicture.h"

#include "RegularFile.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>

namespace {

// Far above any picture the screens show (a full-screen bitmap of 1920 x 1080 is 6 MB).
constexpr qint64 kSizeCap = 64 * 1024 * 1024;

// The bitmap file header opens with "BM" and the whole file's size.
bool CutShort(QFile& file) {
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint16 magic = 0;
    quint32 declaredSize = 0;
    stream >> magic >> declaredSize;
    if (stream.status() != QDataStream::Ok || magic != 0x4D42)
        return false; // not a bitmap: the reader decides
    return declaredSize > static_cast<quint64>(file.size());
}

} // namespace

QImage LoadFolderPicture(const QString& path) {
    QFile file;
    if (!RegularFile::OpenForReading(path, file) || file.size() > kSizeCap || CutShort(file))
        return {};
    file.seek(0);
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    return image;
}
