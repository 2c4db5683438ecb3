#include "framework/io/TextOutputStream.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/TextFunctions.h"

#include <QFileInfo>
#include <QSaveFile>

#include <exception>

TextOutputStream TextOutputStream::Create(const FolderItem& file, TextEncoding encoding)
{
    const QFileInfo info(file.ShellPath());
    if (file.IsNull() || (info.exists() && !info.isFile()))
        throw IOException(QStringLiteral("Cannot create %1: not a regular file").arg(file.ShellPath()));
    auto out = std::make_unique<QSaveFile>(file.ShellPath());
    if (!out->open(QIODevice::WriteOnly))
        throw IOException(QStringLiteral("Cannot create %1: %2").arg(file.ShellPath(), out->errorString()));
    return TextOutputStream(std::move(out), encoding);
}

TextOutputStream::TextOutputStream(std::unique_ptr<QSaveFile> file, TextEncoding encoding)
    : file(std::move(file)), encoding(encoding), delimiter(EndOfLine()),
      uncaughtAtCreation(std::uncaught_exceptions())
{
}

TextOutputStream::TextOutputStream(TextOutputStream&&) noexcept = default;
TextOutputStream& TextOutputStream::operator=(TextOutputStream&&) noexcept = default;

TextOutputStream::~TextOutputStream()
{
    if (!file)
        return;
    if (std::uncaught_exceptions() > uncaughtAtCreation)
        file->cancelWriting();
    else
        ExceptionGuard::Run([this] { Close(); });
}

void TextOutputStream::Write(const QString& text)
{
    if (!file)
        throw IOException(QStringLiteral("Write to a closed stream"));
    const QByteArray bytes = TextCodec::Encode(text, encoding);
    if (file->write(bytes) != bytes.size()) {
        const QString message =
            QStringLiteral("Cannot write %1: %2").arg(file->fileName(), file->errorString());
        file->cancelWriting();
        file.reset();
        throw IOException(message);
    }
}

void TextOutputStream::WriteLine(const QString& text)
{
    Write(text + delimiter);
}

void TextOutputStream::Close()
{
    if (!file)
        return;
    const std::unique_ptr<QSaveFile> closing = std::move(file);
    if (!closing->commit())
        throw IOException(QStringLiteral("Cannot write %1: %2").arg(closing->fileName(), closing->errorString()));
}
