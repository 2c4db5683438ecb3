// Shapes (\shp). A picture placed as a shape is written as the shape's
// "pib" property, "{\sp{\sn pib}{\sv {\pict ...}}}", often with no other
// copy of it; it is read as an inline picture at its goal size (where the
// shape floated is not kept). A shape that gave a picture has its result
// (\shprslt, the old programs' copy) skipped; the result of any other
// shape is read as content, as is what such programs show of it.
#include "rtf/RTFReader.h"

void RTFReader::beginShape()
{
    setDestination(Destination::Shape);
    shapeGavePicture = false;
}

void RTFReader::handleShapeWord(RTFControlWord word)
{
    switch (word) {
    case RTFControlWord::Shp: // a shape of a group of shapes
        beginShape();
        return;
    case RTFControlWord::ShpInst:
        if (current.destination == Destination::Shape)
            setDestination(Destination::ShapeInstruction);
        return;
    case RTFControlWord::ShpRslt:
        if (current.destination == Destination::Shape)
            setDestination(shapeGavePicture ? Destination::Skip : Destination::Text);
        return;
    case RTFControlWord::Sn:
        if (current.destination == Destination::ShapeInstruction) {
            setDestination(Destination::ShapePropertyName);
            shapeProperty.clear();
        }
        return;
    case RTFControlWord::Sv:
        if (current.destination != Destination::ShapeInstruction)
            return;
        if (shapeProperty.trimmed() == "pib") {
            setDestination(Destination::ShapePicture);
            shapeGavePicture = true;
        } else
            setDestination(Destination::Skip);
        return;
    default: // position, wrapping and the other properties are not kept
        return;
    }
}
