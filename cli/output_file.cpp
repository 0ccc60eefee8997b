// SPDX-License-Identifier: GPL-3.0-or-later

#include "output_file.h"

#include "output_signals.h"
#include "quoted_text.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zavrelo {
namespace {

using Producer = std::function<bool(QIODevice&)>;

// Unbuffered, so that a write cut short shows at once, at the write that caused it.
std::string writeReplacing(const Producer& produce, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    const PendingFile pending(file.handle());
    if (!produce(file)) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

// A device or a pipe cannot be replaced by another file: the result goes straight into it.
std::string writeInPlace(const Producer& produce, const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString().toStdString();
    }
    return produce(file) ? std::string() : file.errorString().toStdString();
}

// Qt names files in UTF-8. For other bytes the result is saved under a plain name in the same
// folder, which is opened by its bytes and reached through /proc, and then renamed by the bytes.
std::string writeUnderPlainName(const Producer& produce, const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return std::strerror(errno);
    const QByteArray plainName = ".zavrelo-" + QByteArray::number(::getpid()) + ".part";
    std::string reason
        = writeReplacing(produce, "/proc/self/fd/" + QString::number(folderFd) + u'/' + QLatin1String(plainName));
    if (reason.empty() && ::renameat(folderFd, plainName.constData(), folderFd, name.c_str()) != 0) {
        reason = std::strerror(errno);
        ::unlinkat(folderFd, plainName.constData(), 0);
    }
    ::close(folderFd);
    return reason;
}

// Sends each whole stretch of a large file to the disk as soon as it is written, without waiting
// for it: the disk then works while the rest is produced, and the sync that makes the file whole
// before it replaces the old one waits for the last stretch only. Only advice: where the device
// cannot take it (a pipe, another system) nothing changes.
void startWriteback(QIODevice& device, qint64 from, qint64 to)
{
#if defined(__linux__)
    constexpr qint64 stretch = qint64{32} << 20;
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file == nullptr || file->handle() < 0 || from / stretch == to / stretch)
        return;
    const qint64 start = from / stretch * stretch;
    ::sync_file_range(file->handle(), start, to / stretch * stretch - start, SYNC_FILE_RANGE_WRITE);
#else
    (void)device, (void)from, (void)to;
#endif
}

} // namespace

std::string cannotWrite(const std::string& fileName)
{
    return fileName == "-" ? std::string("cannot write to standard output") : "cannot write " + quotedValue(fileName);
}

bool writeAll(QIODevice& device, std::string_view bytes)
{
    const qint64 from = device.pos();
    for (std::size_t done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.data() + done, qint64(bytes.size() - done));
        if (written <= 0)
            return false;
        done += std::size_t(written);
    }
    startWriteback(device, from, from + qint64(bytes.size()));
    return true;
}

std::string writeOutputFile(const std::string& fileName, const std::function<bool(QIODevice&)>& produce)
{
    struct stat target {};
    if (::stat(fileName.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return S_ISDIR(target.st_mode) ? std::strerror(EISDIR) : writeInPlace(produce, fileName);
    const QString decoded = QFile::decodeName(fileName.c_str());
    if (QFile::encodeName(decoded).toStdString() == fileName)
        return writeReplacing(produce, decoded);
    return writeUnderPlainName(produce, fileName);
}

} // namespace zavrelo
