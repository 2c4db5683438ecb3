#pragma once
// A clipboard in memory, for tests: they share nothing with the desktop's.
#include "framework/app/ClipboardService.h"

#include <memory>

class MemoryClipboard : public ClipboardService
{
public:
    MemoryClipboard();
    ~MemoryClipboard() override;
    const QMimeData* Data() override { return data.get(); }
    void SetData(std::unique_ptr<QMimeData> value) override;

private:
    std::unique_ptr<QMimeData> data;
};
