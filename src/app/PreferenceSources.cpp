#include "app/PreferenceSources.h"

namespace PreferenceSources {

namespace {

struct Source
{
    QString path;
    QString value;
};

DictionaryOf<Source>& Sources()
{
    static DictionaryOf<Source> sources;
    return sources;
}

} // namespace

void ReadFrom(const FolderItem& file, const Dictionary& entries)
{
    for (const auto& [key, value] : entries)
        Sources().Value(key, Source{file.ShellPath(), value});
}

FolderItem Of(const QString& key, const QString& value)
{
    const Source source = Sources().Lookup(key, Source{});
    if (source.path.isEmpty() || source.value != value)
        return FolderItem();
    return FolderItem(source.path);
}

} // namespace PreferenceSources
