#include "picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zavrelo {
namespace {

// Unbuffered, so that a write cut short (a full disk, a file size limit) shows at once: the rest
// is written again, which then fails with the reason.
std::string writeAll(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString().toStdString();
        done += written;
    }
    return {};
}

std::string writeReplacing(const QByteArray& png, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    if (std::string reason = writeAll(file, png); !reason.empty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

// A device or a pipe cannot be replaced by another file: the picture goes straight into it.
std::string writeInPlace(const QByteArray& png, const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString().toStdString();
    }
    return writeAll(file, png);
}

// Qt names files in UTF-8. For other bytes the picture is saved under a plain name in the same
// folder, which is opened by its bytes and reached through /proc, and then renamed by the bytes.
std::string writeUnderPlainName(const QByteArray& png, const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return std::strerror(errno);
    const QByteArray plainName = ".zavrelo-trace-" + QByteArray::number(::getpid()) + ".png";
    std::string reason = writeReplacing(png, "/proc/self/fd/" + QString::number(folderFd) + u'/' + QLatin1String(plainName));
    if (reason.empty() && ::renameat(folderFd, plainName.constData(), folderFd, name.c_str()) != 0) {
        reason = std::strerror(errno);
        ::unlinkat(folderFd, plainName.constData(), 0);
    }
    ::close(folderFd);
    return reason;
}

} // namespace

std::string writePng(const QImage& image, const std::string& fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString().toStdString();

    struct stat target {};
    if (::stat(fileName.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return S_ISDIR(target.st_mode) ? std::strerror(EISDIR) : writeInPlace(png, fileName);
    const QString decoded = QFile::decodeName(fileName.c_str());
    if (QFile::encodeName(decoded).toStdString() == fileName)
        return writeReplacing(png, decoded);
    return writeUnderPlainName(png, fileName);
}

} // namespace zavrelo
