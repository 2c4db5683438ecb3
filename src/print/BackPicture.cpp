/*
 * Walks the check's controls for visible back boxes that hold a picture, and draws each one scaled
 * from layout pixels to printer dots by LayoutScale. CheckOrigin turns the slot offset y into the
 * check's corner, and a clipped surface for each box does the cutting at its edges.
 */
#include "print/BackPicture.h"

#include "app/ModuleGlobals.h"
#include "checkface/BackBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Window.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/PrintedPictures.h"
#include "print/PrintCheck.h"

namespace PrintModule {

namespace {

bool Fainter()
{
    return ModuleGlobals::Prefs && TextEquals(ModuleGlobals::Prefs->Lookup(QStringLiteral("FainterBackPicture"), QString()), QStringLiteral("True"));
}

} // namespace

void PrintBackPicture(Graphics* g, Window& check, int y)
{
    if (!g)
        return;
    const QPoint origin = CheckOrigin(y);
    const int dx = origin.x();
    const int dy = origin.y();
    for (int i = 0; i < check.ControlCount(); ++i) {
        auto* box = dynamic_cast<BackBox*>(check.Control(i));
        if (!box || box->Invisible || !box->Image)
            continue;
        const QSize shown = box->ImageSize();
        const int width = CheckPrintContext::Int(shown.width() * ModuleGlobals::LayoutScale);
        const int height = CheckPrintContext::Int(shown.height() * ModuleGlobals::LayoutScale);
        // The fraction is dropped first, so a picture scaled to 0.9 dots becomes 0 and is skipped
        // here.
        if (width < 1 || height < 1)
            continue;
        const std::shared_ptr<Picture> source = PrintedPictures::PrintSource(box->Image, Fainter());
        // The origin is added before the fraction is dropped, as in CheckPrintContext::X and Y, so
        // the box rounds as they do.
        std::unique_ptr<Graphics> area = g->Clip(CheckPrintContext::Int(box->Left() * ModuleGlobals::LayoutScale + dx),
                                                 CheckPrintContext::Int(box->Top() * ModuleGlobals::LayoutScale + dy),
                                                 CheckPrintContext::Int(box->Width() * ModuleGlobals::LayoutScale),
                                                 CheckPrintContext::Int(box->Height() * ModuleGlobals::LayoutScale));
        // Inside the clip, coordinates count from the box's corner: only TopImage shifts the
        // picture.
        area->DrawPicture(*source, 0, CheckPrintContext::Int(box->TopImage() * ModuleGlobals::LayoutScale), width, height, 0, 0,
                          source->Width(), source->Height());
    }
}

} // namespace PrintModule
