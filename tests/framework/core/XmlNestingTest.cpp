#include "framework/core/XmlDocument.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString Nested(int depth)
{
    return QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
}

} // namespace

// A tree is written and freed recursively: text nesting elements deeper than
// the reader takes is refused before it could exhaust the stack.
TEST(XmlNesting, TextNestedDeeperThanTheLimitIsRefusedNotACrash)
{
    const auto deepest = XmlDocument::LoadXml(Nested(XmlDocument::MaxDepth));
    const QString written = deepest->ToString();
    EXPECT_EQ(XmlDocument::LoadXml(written)->ToString(), written);

    for (int depth : {XmlDocument::MaxDepth + 1, 200000})
        EXPECT_THROW(XmlDocument::LoadXml(Nested(depth)), XmlException) << depth;
}
