// The document's XML form, as it comes from the clipboard or a drop: any
// text either replaces the content or is refused with the document left as
// it was; the document read composes and paginates, and its form reads back
// to the same form. Pasting the text at the caret holds the same way.
#include "DocumentFuzzSupport.h"

#include "framework/core/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DocumentFuzz::UseFixedPitch();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    FTStandardHost host;
    FTDocument& doc = host.open();
    doc.insertString(QStringLiteral("kept\rtext"), nullptr);
    doc.compose();
    const QString before = doc.getXML();
    try {
        doc.setXML(text);
    } catch (const XmlException&) {
        FUZZ_CHECK(doc.getXML() == before);
    }
    doc.compose();
    DocumentFuzz::CheckComposed(doc);

    const QString written = doc.getXML();
    FTStandardHost other;
    FTDocument& copy = other.open();
    copy.setXML(written);
    copy.compose();
    FUZZ_CHECK(copy.getXML() == written);

    copy.setInsertionPoint(0, 1, false);
    const QString beforeInsert = copy.getXML();
    try {
        copy.pasteXml(text);
    } catch (const XmlException&) {
        FUZZ_CHECK(copy.getXML() == beforeInsert);
    }
    copy.compose();
    DocumentFuzz::CheckComposed(copy);
    return 0;
}
