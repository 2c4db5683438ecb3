#pragma once
// What the resizing component records of a window when it opens: per
// control its geometry and text size (orgLTWH), and for some kinds a
// picture or the widths of its segments. Every rescale is computed anew
// from these records, so that resizing never accumulates error.
#include "framework/core/Dictionary.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class Picture;

namespace Springlay {

// A control's Left, Top, Width and Height (a Line keeps its X2 and Y2 in
// Width and Height) and its TextSize (0 for kinds without text).
struct orgLTWH
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    float TextSize = 0;

    bool operator==(const orgLTWH&) const = default;
};

// The window size the controls were laid out for.
struct CoreSize
{
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const CoreSize&) const = default;
};

// Suffixes of the further entries of a control or of the window.
inline const QString BackdropSuffix = QStringLiteral("backdrop");
inline const QString SegmentsSuffix = QStringLiteral("Segments");

class GeometryRecords
{
public:
    using PictureRef = std::shared_ptr<Picture>;
    using SegmentWidths = std::vector<int32_t>;

    // Storing under a key already present replaces its value.
    void SetRecord(const QString& key, const orgLTWH& record);
    void SetPicture(const QString& key, PictureRef picture);
    void SetSegments(const QString& key, SegmentWidths widths);

    bool HasKey(const QString& key) const { return entries.HasKey(key); }
    int Count() const { return entries.Count(); }
    QStringList Keys() const { return entries.Keys(); }

    // A missing entry, or one of another kind, reads as empty: no record,
    // a nil picture, no segments.
    std::optional<orgLTWH> Record(const QString& key) const;
    PictureRef PictureAt(const QString& key) const;
    SegmentWidths SegmentsAt(const QString& key) const;

private:
    using Value = std::variant<orgLTWH, PictureRef, SegmentWidths>;

    template <typename T>
    std::optional<T> Read(const QString& key) const
    {
        if (!entries.HasKey(key))
            return std::nullopt;
        const Value& value = entries.Value(key);
        if (const T* typed = std::get_if<T>(&value))
            return *typed;
        return std::nullopt;
    }

    DictionaryOf<Value> entries;
};

} // namespace Springlay
