/*
 * Text is encoded piece by piece into a FileReplacement, and the pointer to it doubles as the open
 * state: null once the stream is closed, has failed or was moved from. Only Close commits.
 */
#include "framework/io/TextOutputStream.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/TextFunctions.h"
#include "framework/io/FileReplacement.h"

#include <exception>

TextOutputStream TextOutputStream::Create(const FolderItem& file, TextEncoding encoding)
{
    auto out = std::make_unique<FileReplacement>(file);
    if (!out->Open())
        throw IOException(out->FailureMessage());
    return TextOutputStream(std::move(out), encoding);
}

TextOutputStream::TextOutputStream(std::unique_ptr<FileReplacement> file, TextEncoding encoding)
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
    // Compared with the count at creation, not with zero: a stream made while another exception
    // unwinds starts at 1 and still commits if the count is 1 at its end.
    if (std::uncaught_exceptions() > uncaughtAtCreation)
        file->Discard();
    else
        ExceptionGuard::Run([this] { Close(); });
}

void TextOutputStream::Write(const QString& text)
{
    if (!file)
        throw IOException(QStringLiteral("Write to a closed stream"));
    if (!file->Write(TextCodec::Encode(text, encoding))) {
        const QString message = file->FailureMessage();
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
    // Emptied before the commit, so that after a failure the destructor does not try again.
    const std::unique_ptr<FileReplacement> closing = std::move(file);
    if (!closing->Commit())
        throw IOException(closing->FailureMessage());
}
