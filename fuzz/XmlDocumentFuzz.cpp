// The framework's XML reader, for XML files from outside. Any text either
// gives a document with a root element or an XmlException, never another
// exception; the document written out reads back to a document that
// writes out the same text.
#include "FuzzCheck.h"

#include "framework/core/XmlDocument.h"

namespace {

std::shared_ptr<XmlDocument> Load(const QString& text)
{
    try {
        return XmlDocument::LoadXml(text);
    } catch (const XmlException&) {
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto document = Load(text);
    if (!document)
        return 0;
    FUZZ_CHECK(document->DocumentElement() != nullptr);
    (void)document->Value();

    const QString written = document->ToString();
    const auto back = Load(written);
    FUZZ_CHECK(back != nullptr);
    FUZZ_CHECK(back->ToString() == written);
    return 0;
}
