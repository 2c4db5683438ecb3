/*
 * Walks a check face's controls by index and writes their current values as text under the face's
 * key prefix, taking keys and readers from LayoutAttributes. SaveLayoutToPrefs runs the same walk
 * with Prefs as the target.
 */
#include "layout/LayoutCapture.h"

#include "app/ModuleGlobals.h"
#include "framework/core/RuntimeException.h"
#include "framework/ui/Window.h"
#include "layout/LayoutAttributes.h"

namespace LayoutCapture {

void StoreElement(Window& face, int i, LayoutKinds::Kind kind, Dictionary& target)
{
    const QString prefix = LayoutKinds::KeyPrefix(face);
    // The back box and controls of no listed kind give an empty list, so they set nothing.
    for (const LayoutAttributes::Attribute& attribute : LayoutAttributes::Of(face, i, kind))
        target.Value(prefix + attribute.key, attribute.capture());
}

void StoreFace(Window& face, Dictionary& target)
{
    for (int i = 0; i < face.ControlCount(); ++i)
        StoreElement(face, i, LayoutKinds::KindOf(*face.Control(i)), target);
}

} // namespace LayoutCapture

namespace LayoutModule {

void SaveLayoutToPrefs(Window& w)
{
    if (!ModuleGlobals::Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not made"));
    LayoutCapture::StoreFace(w, *ModuleGlobals::Prefs);
}

} // namespace LayoutModule
