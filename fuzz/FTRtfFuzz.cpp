// RTF read into a real document, as a letter file or a drop brings it: the
// reader never throws on any bytes, the document composes and paginates,
// its RTF reads back, and the same bytes inserted at the caret hold too.
#include "DocumentFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DocumentFuzz::UseFixedPitch();
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    FTStandardHost host;
    FTDocument& doc = host.open();
    try {
        doc.setRTF(rtf);
    } catch (...) {
        FUZZ_CHECK(!"reading RTF threw");
    }
    doc.compose();
    DocumentFuzz::CheckComposed(doc);
    FUZZ_CHECK(doc.getPageWidth() > 0 && doc.getPageWidth() <= 22 && doc.getPageHeight() <= 22);

    // What the document writes reads back into the same paragraphs.
    const QByteArray written = doc.getRTF();
    FTStandardHost other;
    FTDocument& copy = other.open();
    copy.setRTF(written);
    copy.compose();
    DocumentFuzz::CheckComposed(copy);
    FUZZ_CHECK(copy.getText() == doc.getText());

    copy.setInsertionPoint(0, 1, false);
    copy.insertRtfString(rtf);
    copy.compose();
    DocumentFuzz::CheckComposed(copy);
    return 0;
}
