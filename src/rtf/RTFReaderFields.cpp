// Fields (hyperlinks) and pictures.
#include "rtf/RTFReader.h"

#include "rtf/RTFUtilities.h"

#include <algorithm>
#include <utility>

void RTFReader::beginField()
{
    if (current.fieldRoot)
        finishField(current);
    if (!setDestination(Destination::Field))
        return;
    current.fieldRoot = true;
    current.field = int32_t(fields.size());
    fields.emplace_back();
}

RTFReader::FieldRecord* RTFReader::currentField()
{
    if (current.field < 0 || size_t(current.field) >= fields.size())
        return nullptr;
    return &fields[size_t(current.field)];
}

void RTFReader::handleFieldWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    switch (word) {
    case RTFControlWord::FldInst:
        setDestination(Destination::FieldInstruction);
        return;
    case RTFControlWord::FldRslt:
        beginFieldResult();
        return;
    case RTFControlWord::Pict:
    case RTFControlWord::ShpPict:
        if (FieldRecord* field = currentField())
            field->pictureSeen = true;
        return;
    case RTFControlWord::DataField:
        setDestination(Destination::Skip);
        return;
    default:
        break;
    }
    if (!applyCharacterWord(word, token, n))
        reportUnknown(lexer->View(token.Name), "RTFReader.ParseHyperlink");
}

void RTFReader::decideLink(FieldRecord& field)
{
    field.isLink = !field.pictureSeen && ParseHyperlinkInstruction(field.instruction, field.target)
                   && !field.target.isEmpty();
}

// The instruction is complete once the result begins: a link shows its
// result as its text; the result of any other field (a date, a page
// number, a picture) is read as the document's own content, as it was
// last shown by the program that wrote it.
void RTFReader::beginFieldResult()
{
    FieldRecord* field = currentField();
    if (!field)
        return;
    if (!field->resultSeen) // decided once, however many results the field has
        decideLink(*field);
    field->resultSeen = true;
    setDestination(field->isLink ? Destination::LinkResult : Destination::Text);
}

// A link arrives as one text segment: its whole visible text, in the state
// of the start of that text, carrying the target; "ERROR" when its result
// is really empty (not when all of it is hidden).
void RTFReader::finishField(const GroupState& fieldGroup)
{
    if (fieldGroup.field < 0 || size_t(fieldGroup.field) >= fields.size())
        return;
    FieldRecord field = std::move(fields[size_t(fieldGroup.field)]);
    fields.resize(size_t(fieldGroup.field));
    if (!field.resultSeen)
        decideLink(field);
    if (!field.isLink || (field.display.isEmpty() && field.hiddenDisplay))
        return;
    RTFStyleAttributes linkStyle = field.displayStyle ? *field.displayStyle : fieldGroup.style;
    linkStyle.hyperlink = field.target;
    std::swap(current.style, linkStyle);
    deliverText(field.display.isEmpty() ? QStringLiteral("ERROR") : field.display);
    std::swap(current.style, linkStyle);
}

// The target of a HYPERLINK instruction: its first quoted argument (a "\l"
// switch before it makes it a place in the document, "#name"), else its
// first word. Switches after the target (\o tooltip, \t frame) are no part
// of it. False when the instruction is no HYPERLINK field.
bool RTFReader::ParseHyperlinkInstruction(const QString& instruction, QString& target)
{
    static const QString keyword = QStringLiteral("HYPERLINK");
    const qsizetype at = instruction.indexOf(keyword, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const QString rest = instruction.mid(at + keyword.size()).trimmed();
    const qsizetype open = rest.indexOf(QLatin1Char('"'));
    if (open >= 0) {
        // The argument ends at the first quotation mark that the field's
        // backslash escape does not take in.
        qsizetype close = open + 1;
        while (close < rest.size() && rest[close] != QLatin1Char('"'))
            close += rest[close] == QLatin1Char('\\') ? 2 : 1;
        const QString quoted =
            RTFUtilities::unescapeFieldArgument(rest.mid(open + 1, close - open - 1)).trimmed();
        const bool local = rest.left(open).trimmed().startsWith(QLatin1String("\\l"));
        target = local && !quoted.isEmpty() ? QLatin1Char('#') + quoted : quoted;
    } else
        target = rest.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return true;
}

void RTFReader::handlePictureWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    switch (word) {
    case RTFControlWord::PngBlip: picture.kind = PictureKind::PNG; break;
    case RTFControlWord::JpegBlip: picture.kind = PictureKind::JPEG; break;
    case RTFControlWord::MacPict: picture.kind = PictureKind::PICT; break;
    case RTFControlWord::EmfBlip: picture.kind = PictureKind::EMF; break;
    case RTFControlWord::PmMetafile: picture.kind = PictureKind::OS2Metafile; break;
    case RTFControlWord::WMetafile: picture.kind = PictureKind::WindowsMetafile; break;
    case RTFControlWord::PicW: picture.width = n; break;
    case RTFControlWord::PicH: picture.height = n; break;
    case RTFControlWord::PicWGoal: picture.goalWidth = n; break;
    case RTFControlWord::PicHGoal: picture.goalHeight = n; break;
    case RTFControlWord::PicScaleX: picture.scaleX = n; break;
    case RTFControlWord::PicScaleY: picture.scaleY = n; break;
    case RTFControlWord::Sn:
    case RTFControlWord::Sp:
    case RTFControlWord::Sv: picture.skipText = true; break;
    case RTFControlWord::BlipTag:
    case RTFControlWord::Bin: break; // binary picture data is not taken
    default: reportUnknown(lexer->View(token.Name), "RTFReader.ParsePicture"); break;
    }
}

void RTFReader::pictureText(const char* bytes, int32_t length)
{
    if (picture.skipText) {
        picture.skipText = false;
        return;
    }
    // The bytes are written in place: a picture is hundreds of kilobytes of
    // digits, and appending them one by one costs more than reading them.
    qsizetype at = picture.data.size();
    picture.data.resize(at + (length + 1) / 2);
    char* out = picture.data.data();
    for (int32_t i = 0; i < length; ++i) {
        const char c = bytes[i];
        if (c == ' ' || c == '\t')
            continue;
        if (picture.pendingDigit) {
            out[at++] = RTFUtilities::hexPairValue(*picture.pendingDigit, c);
            picture.pendingDigit.reset();
        } else
            picture.pendingDigit = c;
    }
    picture.data.truncate(at);
}

// PNG and JPEG data, and data of no stated kind in a format that decodes,
// give pictures; metafiles and PICT give none, since nothing here draws them.
void RTFReader::finishPicture()
{
    if (picture.data.isEmpty() && !picture.pendingDigit)
        return;
    const QByteArray bytes = std::exchange(picture.data, QByteArray());
    picture.pendingDigit.reset();
    QImage image;
    switch (picture.kind) {
    case PictureKind::PNG: image = RTFUtilities::pictureFromPNG(bytes); break;
    case PictureKind::JPEG: image = RTFUtilities::pictureFromJPEG(bytes); break;
    case PictureKind::None: image = RTFUtilities::pictureFromData(bytes); break;
    default: break;
    }
    if (!image.isNull())
        raisePicture(image, bytes);
}

void RTFReader::raisePicture(const QImage& image, const QByteArray& encoded)
{
    if (current.style.hidden)
        return;
    beginContent();
    if (Note* note = currentNote()) {
        NoteEvent event;
        event.kind = NoteEvent::Kind::Picture;
        event.style = current.style;
        event.picture = image;
        event.shown = shownSize(image);
        event.encoded = encoded;
        note->events.push_back(std::move(event));
        return;
    }
    Event_AddPicture(image, shownSize(image), encoded);
}

// The size the writing program showed the picture at, in points: the goal
// size in twips, else a point per pixel, times the scale in percent; a side
// of no usable size shows a point per pixel, and no side goes beyond the
// largest page.
QSizeF RTFReader::shownSize(const QImage& image) const
{
    static constexpr double MaxPoints = 22 * 72;
    const auto side = [](int32_t goal, int32_t pixels, int32_t scale) {
        double points = goal > 0 ? goal / 20.0 : double(pixels);
        if (scale > 0)
            points = points * scale / 100.0;
        return points >= 1 ? std::min(points, MaxPoints) : std::min(double(pixels), MaxPoints);
    };
    return QSizeF(side(picture.goalWidth, image.width(), picture.scaleX),
                  side(picture.goalHeight, image.height(), picture.scaleY));
}
