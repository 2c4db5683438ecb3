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

namespace ModuleGlobals {

namespace {

bool Fainter()
{
    return Prefs && TextEquals(Prefs->Lookup(QStringLiteral("FainterBackPicture"), QString()), QStringLiteral("True"));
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
        const int width = CheckPrintContext::Int(shown.width() * LayoutScale);
        const int height = CheckPrintContext::Int(shown.height() * LayoutScale);
        if (width < 1 || height < 1)
            continue;
        const std::shared_ptr<Picture> source = PrintedPictures::PrintSource(box->Image, Fainter());
        std::unique_ptr<Graphics> area = g->Clip(CheckPrintContext::Int(box->Left() * LayoutScale + dx),
                                                 CheckPrintContext::Int(box->Top() * LayoutScale + dy),
                                                 CheckPrintContext::Int(box->Width() * LayoutScale),
                                                 CheckPrintContext::Int(box->Height() * LayoutScale));
        area->DrawPicture(*source, 0, CheckPrintContext::Int(box->TopImage() * LayoutScale), width, height, 0, 0,
                          source->Width(), source->Height());
    }
}

} // namespace ModuleGlobals
