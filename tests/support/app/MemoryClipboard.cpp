/*
 * Keeps one owned QMimeData; SetData destroys the previous one, so pointers from Data() end there.
 */
#include "support/app/MemoryClipboard.h"

#include <QMimeData>

MemoryClipboard::MemoryClipboard() = default;
MemoryClipboard::~MemoryClipboard() = default;

void MemoryClipboard::SetData(std::unique_ptr<QMimeData> value)
{
    data = std::move(value);
}
