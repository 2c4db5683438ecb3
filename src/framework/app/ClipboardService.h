#pragma once
// Where the framework's Clipboard reads and writes: the system clipboard,
// or (for tests) a clipboard of the process's own, so that tests share
// nothing with the desktop's clipboard. Like the dialogs, replaceable.
#include <memory>

class QMimeData;

class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    // What the clipboard holds; nullptr when it holds nothing.
    virtual const QMimeData* Data() = 0;
    // Replaces what the clipboard holds.
    virtual void SetData(std::unique_ptr<QMimeData> data) = 0;

    static ClipboardService& Current();
    // Installs a service (nullptr goes back to the system clipboard).
    static void Install(std::shared_ptr<ClipboardService> service);
};
