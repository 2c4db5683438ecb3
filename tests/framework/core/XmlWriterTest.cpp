#include "framework/core/XmlReader.h"
#include "framework/core/XmlWriter.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// The text as the framework's tree has always written it: what a reader
// would read otherwise goes as a reference (markup, a CR, the white space of
// a value), what XML cannot hold is left out, a lone surrogate becomes "?".
TEST(XmlWriter, EscapesWhatAReaderWouldReadOtherwiseAndLeavesOutWhatXmlCannotHold)
{
    const QString tricky = QStringLiteral("a<b>&\"c' \t\n\r\u00E9") + QChar(0x01) + QChar(0xFFFF) + QChar(0xD800)
        + QStringLiteral("\U0001F600]]>");
    XmlWriter writer;
    writer.WriteDeclaration();
    writer.StartElement(QStringLiteral("r"));
    writer.WriteAttribute(u"x", tricky);
    writer.StartElement(QStringLiteral("empty"));
    writer.EndElement();
    writer.StartElement(QStringLiteral("nothing"));
    writer.WriteCharacters(u"");
    writer.EndElement();
    writer.WriteCharacters(tricky);
    writer.EndElement();
    EXPECT_EQ(writer.Text(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                            "<r x=\"a&lt;b&gt;&amp;&quot;c' &#9;&#10;&#13;\u00E9?\U0001F600]]&gt;\">"
                                            "<empty/><nothing/>"
                                            "a&lt;b&gt;&amp;&quot;c' \t\n&#13;\u00E9?\U0001F600]]&gt;</r>"));

    // What can stand in XML reads back as it was written.
    XmlReader reader(writer.Text());
    reader.ReadNext();
    const QString held = QStringLiteral("a<b>&\"c' \t\n\r\u00E9?\U0001F600]]>");
    EXPECT_EQ(reader.Attributes().Value(u"x"), held);
    reader.ReadNext();
    reader.ReadNext();
    reader.ReadNext();
    reader.ReadNext();
    ASSERT_EQ(reader.ReadNext(), XmlReader::Token::Characters);
    EXPECT_EQ(reader.Text(), held);
}
