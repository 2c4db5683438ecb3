// Footnotes, endnotes and comments (\footnote, \annotation). The letter
// editor has none of them, so that no word is lost each mark stays in the
// text where it stood (the note's number, "1", "ii", a mark its writer
// wrote by hand, "*", or a comment's "[1]") and the notes' text follows
// the letter's, after a separator paragraph, in order, each in its own
// formatting and beginning with its mark.
#include "rtf/RTFReader.h"

#include <algorithm>

namespace {

// What stands between the letter's text and its notes.
const QString NotesSeparator = QStringLiteral("__________");

} // namespace

RTFReader::Note* RTFReader::currentNote()
{
    if (current.note < 0 || size_t(current.note) >= notes.size())
        return nullptr;
    return &notes[size_t(current.note)];
}

QString RTFReader::noteMark(NoteKind kind, int number) const
{
    if (kind == NoteKind::Comment)
        return QStringLiteral("[%1]").arg(number);
    return FormatNumber(number, kind == NoteKind::Endnote ? endnoteFormat : footnoteFormat);
}

// Whether the note the coming text holds (the group after a mark) is an
// endnote (\ftnalt): the mark shows that note's number.
bool RTFReader::nextNoteIsEndnote()
{
    RTFLexer::Token first;
    if (!lexer->NextToken(first))
        return false;
    RTFLexer::Token token = first;
    bool endnote = false;
    int depth = 0;
    std::optional<int> noteDepth;
    for (int read = 0; read < 1000; ++read) {
        if (token.Type == RTFLexer::TokenGroupStart) {
            ++depth;
        } else if (token.Type == RTFLexer::TokenGroupEnd) {
            if (--depth < noteDepth.value_or(-1))
                break;
        } else if (token.Type == RTFLexer::TokenControlWord) {
            const std::string_view name = lexer->View(token.Name);
            if (!noteDepth && name == "\\footnote") {
                noteDepth = depth;
            } else if (noteDepth && name == "\\ftnalt") {
                endnote = true;
                break;
            }
        }
        if (!lexer->NextToken(token))
            break;
    }
    lexer->Rewind(first);
    return endnote;
}

void RTFReader::markNote(NoteKind kind)
{
    if (Note* note = currentNote()) {
        // The note's own mark, at the start of its text; writers that
        // write it twice (after \footnote and in the text) show it once.
        // A note no mark before it numbered takes its number here.
        if (!note->marked) {
            if (note->number == 0)
                note->number = ++(note->kind == NoteKind::Endnote ? endnoteCount : footnoteCount);
            deliverText(noteMark(note->kind, note->number));
        }
        note->marked = true;
        return;
    }
    if (kind == NoteKind::Footnote && nextNoteIsEndnote())
        kind = NoteKind::Endnote;
    int& count = kind == NoteKind::Comment ? commentCount : kind == NoteKind::Endnote ? endnoteCount : footnoteCount;
    markedNote = {kind, ++count};
    deliverText(noteMark(kind, count));
}

void RTFReader::beginNote(NoteKind kind)
{
    if (current.note >= 0 || !setDestination(Destination::Text))
        return; // a note in a note is read as part of it
    Note note;
    note.kind = kind;
    const bool comment = kind == NoteKind::Comment;
    if (markedNote && (markedNote->first == NoteKind::Comment) == comment) {
        note.kind = markedNote->first;
        note.number = markedNote->second;
        note.numberFromMark = true;
    } else if (comment) {
        note.number = ++commentCount;
    }
    // A footnote or endnote no mark numbered stands by the mark its writer
    // wrote for it ("*"), which takes no number; a mark in its own text
    // numbers it after all.
    markedNote.reset();
    aroundNote = TextAroundNote{paragraph, paragraphDefinedSinceEnd, contentInParagraph, inCell};
    contentInParagraph = false;
    current.note = int32_t(notes.size());
    current.noteRoot = true;
    notes.push_back(std::move(note));
}

// \ftnalt: the note being read is an endnote.
void RTFReader::makeEndnote()
{
    Note* note = currentNote();
    if (!note || note->kind != NoteKind::Footnote)
        return;
    note->kind = NoteKind::Endnote;
    if (!note->numberFromMark && note->number > 0) {
        --footnoteCount;
        note->number = ++endnoteCount;
    }
}

void RTFReader::finishNote(const GroupState& noteGroup)
{
    // The note's last paragraph ends with it, in its own attributes, also
    // when its writer ends it without \par.
    if (contentInParagraph && noteGroup.note >= 0 && size_t(noteGroup.note) < notes.size()) {
        NoteEvent end;
        end.kind = NoteEvent::Kind::Paragraph;
        end.style = noteGroup.style;
        end.paragraph = paragraph;
        notes[size_t(noteGroup.note)].events.push_back(std::move(end));
    }
    if (aroundNote) {
        // The text around the note goes on as it was before it.
        paragraph = aroundNote->paragraph;
        paragraphDefinedSinceEnd = aroundNote->paragraphDefinedSinceEnd;
        contentInParagraph = aroundNote->contentInParagraph;
        inCell = aroundNote->inCell;
        aroundNote.reset();
    }
}

bool RTFReader::keepForNote(NoteEvent::Kind kind, const QString& text)
{
    Note* note = currentNote();
    if (!note)
        return false;
    NoteEvent event;
    event.kind = kind;
    event.text = text;
    event.style = current.style;
    if (kind == NoteEvent::Kind::Paragraph)
        event.paragraph = paragraph;
    note->events.push_back(std::move(event));
    return true;
}

void RTFReader::readNotes()
{
    // A note with nothing to show, no text kept (hidden, or none written)
    // and no mark to begin with, adds nothing after the letter.
    std::erase_if(notes, [](const Note& note) { return note.events.empty() && (note.marked || note.number == 0); });
    if (notes.empty())
        return;
    if (contentInParagraph)
        raiseNewParagraph();
    RTFStyleAttributes plain;
    applyDefaultFont(plain);
    paragraph.reset();
    current.style = plain;
    Event_TextSegment(NotesSeparator);
    Event_NewParagraph();
    for (Note& note : notes) {
        if (!note.marked && note.number > 0) {
            // A note whose text holds no mark of its own begins with it.
            NoteEvent mark;
            mark.text = noteMark(note.kind, note.number) + QLatin1Char(' ');
            mark.style = note.events.empty() ? plain : note.events.front().style;
            note.events.insert(note.events.begin(), std::move(mark));
        }
        if (note.events.back().kind != NoteEvent::Kind::Paragraph) {
            NoteEvent end;
            end.kind = NoteEvent::Kind::Paragraph;
            note.events.push_back(std::move(end));
        }
        for (const NoteEvent& event : note.events) {
            current.style = event.style;
            switch (event.kind) {
            case NoteEvent::Kind::Text: Event_TextSegment(event.text); break;
            case NoteEvent::Kind::Escaped: Event_EscapedCharacter(event.text); break;
            case NoteEvent::Kind::NonbreakingSpace: Event_NonbreakingSpace(); break;
            case NoteEvent::Kind::NonbreakingHyphen: Event_NonbreakingHyphen(); break;
            case NoteEvent::Kind::Picture: Event_AddPicture(event.picture, event.shown, event.encoded); break;
            case NoteEvent::Kind::Paragraph:
                paragraph = event.paragraph;
                Event_NewParagraph();
                break;
            }
        }
    }
    notes.clear();
}
