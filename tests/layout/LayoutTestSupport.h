/*
 * Builds the faces that the layout tests save. One template puts the same elements on a window or
 * a container: its constructor places the simple controls, and EmbedBlocks adds the composite
 * blocks once the object exists, so the two steps must run in that order, as MakeStandard and
 * MakePersonal do. Tests then reach elements through the public pointers, and signature boxes
 * through the picBoxes list that the boxes share. The fixture also builds the preference keys from
 * the same type names it gives the faces.
 */
#pragma once
// Check faces for the layout tests: a window or a container with one
// element of every kind a face holds, under the faces' element names, the
// preferences filled with their defaults and an empty data folder.
#include "../checkface/CheckFaceTestSupport.h"

#include "checkface/BackBox.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/Label.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextField.h"
#include "checkface/LayoutFace.h"

#include <QDir>
#include <QTemporaryDir>

// The elements of a face, on the window or container Base.
template <class Base>
class SampleFace : public Base, public LayoutFace
{
public:
    explicit SampleFace(const QString& type) : type(type)
    {
        // Base is a template parameter, so its members must be qualified; a bare SetWidth would
        // not compile.
        Base::SetWidth(918);
        Base::SetHeight(420);
        ColorBackground = Place<RoundRectangle>(QStringLiteral("ColorBackground"), {9, 9, 900, 360});
        RectBorders = Place<Rectangle>(QStringLiteral("RectBorders"), {5, 5, 908, 368});
        BackBox1 = Place<BackBox>(QStringLiteral("BackBox1"), {9, 9, 900, 360});
        BackBox1->Win = this;
        TfDate = Place<MovingTextField>(QStringLiteral("TfDate"), {457, 40, 200, 30});
        TfPayee = Place<MovingTextField>(QStringLiteral("TfPayee"), {240, 146, 200, 30});
        LblOrder = Caption(QStringLiteral("LblOrder"), QStringLiteral("Order"), 30, 120);
        MLExactly = Caption(QStringLiteral("MLExactly"), QStringLiteral("Exactly:"), 30, 200);
        LblCalendar = Place<Label>(QStringLiteral("LblCalendar"), {420, 40, 30, 24});
        PicBoxDollar = Place<PicBox>(QStringLiteral("PicBoxDollar"), {600, 146, 40, 40});
        // Index 0 makes this the first member of the control array that AddPictureBox extends;
        // PicBoxDollar above takes no index.
        Signature = Place<PicBox>(QStringLiteral("PicBxSignature"), {595, 208, 260, 84}, 0);
        Signature->Win = this;
        // Each signature box gets the address of the same list, so it can see members added later.
        // This ties the boxes to the face object, which must not be moved or destroyed while they
        // use it.
        Signature->picBoxesArray = &picBoxes;
        picBoxes.push_back(Signature);
        MovLineSignature = Place<MovingLine>(QStringLiteral("MovLineSignature"), {595, 300, 260, 12});
        dlCuttingLine = Place<DottedLine>(QStringLiteral("dlCuttingLine"), {0, 378, 918, 5});
        TfPlain = Place<TextField>(QStringLiteral("TfPlain"), {700, 20, 80, 22});
    }

    QString typeName() const override { return type; }

    // Embeds the blocks (the containers open as they are embedded, so the
    // face must exist first).
    void EmbedBlocks()
    {
        TextBox1 = Block<TextBox>(QStringLiteral("TextBox1"), 30, -4, 259, 150);
        TextBox2 = Block<TextBox>(QStringLiteral("TextBox2"), 30, 250, 259, 60);
        TfBxBankNo = Block<TextFieldBox>(QStringLiteral("TfBxBankNo"), 324, 24, 84, 35);
        MICRLineBox1 = Block<MICRLineBox>(QStringLiteral("MICRLineBox1"), 290, 338, 534, 40);
    }

    void AddPictureBox() override
    {
        // With one box present the size is 1, so the new member asks for index 1; after the push
        // the size is 2, and 2 - 1 sets that same index again.
        auto* box = NewArrayMember(Signature, int(picBoxes.size()));
        box->Win = this;
        box->picBoxesArray = &picBoxes;
        picBoxes.push_back(box);
        box->SetIndex(int(picBoxes.size()) - 1);
        // Stores the highest index, not the number of boxes: 1 after the first added box. The key
        // joins its parts with dots, where element keys use tabs.
        ModuleGlobals::Prefs->Value(type + QStringLiteral(".PicBoxes.ubound"), QString::number(picBoxes.size() - 1));
        CentreAddedBox(*box);
        box->CloseButton = true;
    }
    void CentreAddedBox(PicBox& box) override
    {
        // Centres across the whole face, but down the height of the background: a box of 260 by 84
        // lands at left (918 - 260) / 2 = 329 and top (360 - 84) / 2 = 138.
        box.SetLeft((Base::Width() - box.Width()) / 2);
        box.SetTop((ColorBackground->Height() - box.Height()) / 2);
    }

    // The signature box of the given index, or nullptr.
    PicBox* Box(int index) const
    {
        // Compares the index each box carries, not its place in the list.
        for (PicBox* box : picBoxes)
            if (box->Index() == index)
                return box;
        return nullptr;
    }

    RoundRectangle* ColorBackground;
    Rectangle* RectBorders;
    BackBox* BackBox1;
    MovingTextField* TfDate;
    MovingTextField* TfPayee;
    MovableLabel* LblOrder;
    MovableLabel* MLExactly;
    Label* LblCalendar;
    PicBox* PicBoxDollar;
    PicBox* Signature;
    MovingLine* MovLineSignature;
    DottedLine* dlCuttingLine;
    TextField* TfPlain;
    // These four stay null until EmbedBlocks has run, unlike the pointers above, which the
    // constructor fills.
    TextBox* TextBox1 = nullptr;
    TextBox* TextBox2 = nullptr;
    TextFieldBox* TfBxBankNo = nullptr;
    MICRLineBox* MICRLineBox1 = nullptr;

private:
    // Creates the element with the face as its parent, then sets its bounds. Without an index
    // argument it gets NoIndex and is no member of a control array.
    template <class T>
    T* Place(const QString& name, const QRect& bounds, int index = Control::NoIndex)
    {
        auto* element = new T(this, name, index);
        element->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        return element;
    }
    MovableLabel* Caption(const QString& name, const QString& text, int left, int top)
    {
        auto* label = Place<MovableLabel>(name, {left, top, 150, 24});
        label->SetText(text);
        // The capture test expects this value as 18 under LblOrder.TextSize, so a change here must
        // be made there too.
        label->SetTextSize(18);
        return label;
    }
    template <class B>
    B* Block(const QString& name, int left, int top, int width, int height)
    {
        auto* block = new B();
        // Embedding opens the block, so the name is set first and code that runs on opening can
        // find it.
        block->SetName(name);
        block->EmbedWithin(this, left, top, width, height);
        return block;
    }

    // Begins the dotted key in AddPictureBox and is what typeName reports.
    QString type;
};

using StandardFace = SampleFace<Window>;
using PersonalFace = SampleFace<ContainerControl>;

class LayoutTest : public CheckFaceTest
{
protected:
    StandardFace* MakeStandard()
    {
        auto* made = Window::Create<StandardFace>(QStringLiteral("WindowLayoutEditor"));
        made->EmbedBlocks();
        return made;
    }
    // A personal face embedded in a standard one, as the main window holds it.
    PersonalFace* MakePersonal(StandardFace* on)
    {
        auto* personal = new PersonalFace(QStringLiteral("CCPersCheck"));
        personal->EmbedWithin(on, 0, 0, -1, -1);
        // Follows the embedding, so the blocks go into a container that already sits on its
        // window.
        personal->EmbedBlocks();
        return personal;
    }

    static QString Key(const QString& face, const QString& element, const QString& attribute)
    {
        // For the date field's left edge the result is WindowLayoutEditor, TfDate and left with a
        // tab between each; no tab follows the attribute.
        const QString tab = ModuleGlobals::Tab();
        return face + tab + element + tab + attribute;
    }
    static QString Std(const QString& element, const QString& attribute)
    {
        return Key(QStringLiteral("WindowLayoutEditor"), element, attribute);
    }
    static QString Pers(const QString& element, const QString& attribute)
    {
        return Key(QStringLiteral("CCPersCheck"), element, attribute);
    }
    // A reference to the live preferences, so tests can write through it. The pointer is not
    // checked and must be set before the call.
    static Dictionary& Prefs() { return *ModuleGlobals::Prefs; }
    // The fallback makes a missing entry visible in a failed comparison instead of passing for an
    // empty value.
    static QString Pref(const QString& key) { return Prefs().Lookup(key, QStringLiteral("<absent>")); }

    // A small PNG picture file in a temporary folder.
    QString PictureFile(const QString& name, int width = 30, int height = 20)
    {
        Picture p(width, height, 32);
        const FolderItem file(pictures.filePath(name));
        p.Save(file);
        return file.ShellPath();
    }

    // Created with each test's fixture and deleted, contents included, when that fixture is
    // destroyed.
    QTemporaryDir pictures;
};
