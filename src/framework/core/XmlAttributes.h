#pragma once
// The attributes of one element, in the order they stand, as views of the
// names and values they were read from: those of a start tag that
// XmlReader has just read (valid until it reads on), or those an
// XmlElement holds (XmlElement::Attributes, valid while it keeps them).
#include <QStringView>

#include <algorithm>
#include <vector>

struct XmlAttribute
{
    QStringView name;
    QStringView value;

    // The attribute has that name. Names are short: they are compared here,
    // for what reads an element's attributes one by one, a name written in
    // the code with its length known as it is compiled.
    bool Is(QStringView wanted) const
    {
        return name.size() == wanted.size() && std::equal(name.begin(), name.end(), wanted.begin());
    }
    template <qsizetype N>
    bool Is(const char16_t (&wanted)[N]) const
    {
        return name.size() == N - 1 && std::equal(wanted, wanted + N - 1, name.utf16());
    }
};

class XmlAttributes
{
public:
    // The value of the attribute of that name; empty when there is none.
    QStringView Value(QStringView name) const
    {
        for (const XmlAttribute& attribute : list)
            if (attribute.Is(name))
                return attribute.value;
        return {};
    }
    bool Has(QStringView name) const
    {
        for (const XmlAttribute& attribute : list)
            if (attribute.Is(name))
                return true;
        return false;
    }

    qsizetype size() const { return qsizetype(list.size()); }
    bool empty() const { return list.empty(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    void Append(QStringView name, QStringView value) { list.push_back({name, value}); }
    void Clear() { list.clear(); }

private:
    std::vector<XmlAttribute> list;
};
