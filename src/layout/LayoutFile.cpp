#include "layout/LayoutFile.h"

#include "app/LayoutPreferences.h"
#include "app/Alerts.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/PreferenceNumbers.h"
#include "app/PreferenceSources.h"
#include "checkface/PicBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/ContainerControl.h"
#include "framework/io/UnreadFiles.h"
#include "layout/LayoutAttributes.h"
#include "layout/LayoutCapture.h"
#include "layout/LayoutKinds.h"

#include <algorithm>
#include <QRegularExpression>

namespace LayoutModule {

namespace {

using LayoutKinds::Kind;

const QString PersonalFace = QStringLiteral("CCPersCheck");

// The personal-check container that stands for w in personal mode.
Window* PersonalFaceOf(Window* w)
{
    if (w->typeName() == PersonalFace)
        return w;
    for (int i = 0; i < w->ControlCount(); ++i)
        if (const auto* host = dynamic_cast<const EmbeddedWindowControl*>(w->Control(i)))
            if (host->Container() && host->Container()->typeName() == PersonalFace)
                return host->Container();
    return w;
}

// Copies a preference, under its own key and with its text unchanged.
void CopyPreference(const QString& key, Dictionary& layout)
{
    if (ModuleGlobals::Prefs->HasKey(key))
        layout.Value(key, ModuleGlobals::Prefs->Value(key));
}

void StoreCopies(const Window& face, const Control& control, Kind kind, Dictionary& layout)
{
    if (kind == Kind::BackBox) {
        // Both faces' back pictures, whichever face is written.
        CopyPreference(LayoutKinds::BackPictureKey(QStringLiteral("WindowLayoutEditor")), layout);
        CopyPreference(LayoutKinds::BackPictureKey(PersonalFace), layout);
    } else if (kind == Kind::StandardSignatureBox || kind == Kind::PersonalSignatureBox) {
        const QString countKey = LayoutKinds::CountKey(face);
        if (ModuleGlobals::Prefs->HasKey(countKey) && Val(ModuleGlobals::Prefs->Value(countKey)) > 0)
            layout.Value(countKey, ModuleGlobals::Prefs->Value(countKey));
        CopyPreference(static_cast<const PicBox&>(control).PictureKey(), layout);
    }
}

// Whether the key is an entry of the face's own layout: its elements'
// places, sizes, print flags and fonts, the number of signature boxes added
// to it and their pictures.
bool IsEntryOfFace(const QString& key, const QString& face)
{
    static const QString form =
        QStringLiteral("^%1(\\t.*|\\.PicBoxes\\.ubound|\\.PicBxSignature-\\d+\\.image)$");
    static const QRegularExpression standard(form.arg(QStringLiteral("WindowLayoutEditor")),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression personal(form.arg(PersonalFace), QRegularExpression::CaseInsensitiveOption
                                                                         | QRegularExpression::DotMatchesEverythingOption);
    return (TextEquals(face, PersonalFace) ? personal : standard).match(key).hasMatch();
}

// Every layout file carries both faces' back pictures (StoreCopies).
bool IsBackPicture(const QString& key)
{
    return TextEquals(key, LayoutKinds::BackPictureKey(QStringLiteral("WindowLayoutEditor")))
        || TextEquals(key, LayoutKinds::BackPictureKey(PersonalFace));
}

// Only the check's layout may come from a layout file: the face choice,
// positions, print flags and fonts, the number of added signature boxes
// and the pictures.
bool IsLayoutEntry(const QString& key)
{
    return TextEquals(key, QStringLiteral("Personal")) || IsEntryOfFace(key, QStringLiteral("WindowLayoutEditor"))
        || IsEntryOfFace(key, PersonalFace) || IsBackPicture(key);
}

// Before a file's layout is stored in place of Prefs's, the layout it
// replaces leaves: the entries of the face the file was written from and
// the back pictures, so that no box, picture or place of another account or
// of the layout shown before stays behind. The other face's entries stay:
// the file says nothing of it, and Vire.csv may hold its only copy.
void RemoveLayoutReplacedBy(const Dictionary& entries)
{
    const QString face =
        ModuleGlobals::PersonalPreference(entries).value_or(false)
        ? PersonalFace
        : QStringLiteral("WindowLayoutEditor");
    for (const QString& key : ModuleGlobals::Prefs->Keys())
        if (IsEntryOfFace(key, face) || IsBackPicture(key))
            ModuleGlobals::Prefs->Remove(key);
}

} // namespace

Dictionary LayoutFileEntries(Window* w)
{
    if (!w)
        throw NilObjectException(QStringLiteral("No check face to write the layout of"));
    if (!ModuleGlobals::Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not made"));
    Dictionary layout;
    Window& face = *(ModuleGlobals::PersonalCheck ? PersonalFaceOf(w) : w);
    if (face.typeName() == PersonalFace)
        layout.Value(QStringLiteral("Personal"), QStringLiteral("True"));
    // The face's background, its Clear button and its border frame carry
    // no layout.
    const QString passedOver = QStringLiteral("ColorBackgroundPbClearRectBorders");
    for (int i = 0; i < face.ControlCount(); ++i) {
        const Control& control = *face.Control(i);
        if (InStr(passedOver, control.Name()) > 0)
            continue;
        const Kind kind = LayoutKinds::KindOf(control);
        LayoutCapture::StoreElement(face, i, kind, layout);
        StoreCopies(face, control, kind, layout);
    }
    return layout;
}

void ReadLayoutFile(const FolderItem& f, LayoutRead how)
{
    Dictionary read;
    KeyValueFile::ReadInto(f, read);
    Dictionary entries;
    for (const auto& [key, value] : read)
        if (IsLayoutEntry(key))
            entries.Value(key, value);
    PreferenceNumbers::ClampRead(f, entries);
    PreferenceSources::ReadFrom(f, entries);
    // Applied, such a value is put back and the file named; the file is
    // kept as a .bak before it is written again, applied or not.
    if (std::any_of(entries.begin(), entries.end(),
                    [](const auto& entry) { return !LayoutAttributes::WithinRange(entry.first, entry.second); }))
        UnreadFiles::Remember(f);
    if (ModuleGlobals::Prefs->HasKey(QStringLiteral("Personal")))
        ModuleGlobals::Prefs->Remove(QStringLiteral("Personal"));
    if (how == LayoutRead::InPlace)
        RemoveLayoutReplacedBy(entries);
    for (const auto& [key, value] : entries)
        ModuleGlobals::Prefs->Value(key, value);
}

void SaveLayoutFile(const FolderItem& f, Window* w)
{
    if (f.IsNull())
        return;
    const Dictionary layout = LayoutFileEntries(w);
    try {
        KeyValueFile::Write(f, layout);
    } catch (const IOException& error) {
        Alerts::ShowFileError(QStringLiteral("Error accessing the layout."), error);
    }
}

} // namespace LayoutModule
