#include "rescale/GeometryRecords.h"

namespace Springlay {

void GeometryRecords::SetRecord(const QString& key, const orgLTWH& record)
{
    entries.Value(key, record);
}

void GeometryRecords::SetPicture(const QString& key, PictureRef picture)
{
    entries.Value(key, std::move(picture));
}

void GeometryRecords::SetSegments(const QString& key, SegmentWidths widths)
{
    entries.Value(key, std::move(widths));
}

std::optional<orgLTWH> GeometryRecords::Record(const QString& key) const
{
    return Read<orgLTWH>(key);
}

GeometryRecords::PictureRef GeometryRecords::PictureAt(const QString& key) const
{
    return Read<PictureRef>(key).value_or(nullptr);
}

GeometryRecords::SegmentWidths GeometryRecords::SegmentsAt(const QString& key) const
{
    return Read<SegmentWidths>(key).value_or(SegmentWidths{});
}

} // namespace Springlay
