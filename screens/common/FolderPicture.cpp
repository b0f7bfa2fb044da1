#include "FolderPicture.h"

#include "FolderEntries.h"
#include "RegularFile.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>

namespace {

// Far above any picture the screens show (a full-screen bitmap of 1920 x 1080 is 6 MB).
constexpr qint64 kSizeCap = 64 * 1024 * 1024;

enum class Header { Bitmap, CutShortBitmap, Other };

// The bitmap file header opens with "BM" and the whole file's size.
Header ReadHeader(QFile& file) {
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint16 magic = 0;
    quint32 declaredSize = 0;
    stream >> magic >> declaredSize;
    if (stream.status() != QDataStream::Ok || magic != 0x4D42)
        return Header::Other; // not a bitmap: the reader decides
    return declaredSize > static_cast<quint64>(file.size()) ? Header::CutShortBitmap
                                                            : Header::Bitmap;
}

} // namespace

QImage LoadFolderPicture(const OpenedFolder& folder, const QString& fileName) {
    QFile file;
    if (!RegularFile::OpenForReading(folder, StoredName(fileName), file) || file.size() > kSizeCap)
        return {};
    const Header header = ReadHeader(file);
    if (header == Header::CutShortBitmap)
        return {};
    file.seek(0);
    // A bitmap goes straight to the bitmap reader; asking every image plugin whether it knows
    // the file would load them all, their libraries with them.
    QImageReader reader(&file);
    if (header == Header::Bitmap) {
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    return image;
}
