#pragma once
// An inline picture that a host paints itself and that receives the mouse,
// keyboard, focus and drop events reaching it in the control. A host
// derives from it and overrides the events it handles; an event it does not
// handle does nothing and answers 0, false or nil, so an item without
// handlers behaves as a plain white picture. It takes one character, and is
// measured, drawn, selected and resized like a picture, and written to XML
// and RTF like one unless it writes its own forms.
//
// Make items with make(): the constructor of a subclass runs before its
// events can be raised, so make() opens the item and paints it once after
// construction.
#include "formattedtext/model/FTPicture.h"

#include "framework/core/Timer.h"

#include <memory>

class DragItem;
class FTCustom;
class Graphics;

// The idle timer of a custom item that has the focus: each firing raises
// the item's Idle event.
class FTCustomTimer
{
public:
    FTCustomTimer(FTCustom* item, int periodMilliseconds);
    FTCustomTimer(const FTCustomTimer&) = delete;
    FTCustomTimer& operator=(const FTCustomTimer&) = delete;

    int period() const { return timer.Period(); }
    void setPeriod(int periodMilliseconds) { timer.SetPeriod(periodMilliseconds); }
    bool isRunning() const { return timer.Mode() != Timer::ModeOff; }
    void stop() { timer.SetMode(Timer::ModeOff); }
    // One firing; tests call it directly.
    void fire();

    FTCustom* obj;

private:
    Timer timer;
};

class FTCustom : public FTPicture
{
public:
    // A new item of width × height pixels (white), or one read from its
    // element of the XML form (the element reaches OpenXML after the
    // picture part is read), opened and painted once.
    template <class Item, class... Args>
    static std::shared_ptr<Item> make(Args&&... args)
    {
        auto item = std::make_shared<Item>(std::forward<Args>(args)...);
        item->open();
        return item;
    }
    template <class Item>
    static std::shared_ptr<Item> makeFromXML(FTHost* parent, const XmlElement& element, bool assignId)
    {
        auto item = std::make_shared<Item>(parent, element, assignId);
        item->OpenXML(element);
        item->open();
        return item;
    }

    FTCustom(FTHost* parent, int width, int height, bool assignId);
    FTCustom(FTHost* parent, const XmlElement& element, bool assignId);
    ~FTCustom() override;

    // Events. Coordinates are local: (0, 0) is the picture's top-left corner.
    virtual void DropObject(DragItem&, int) {}
    // The idle period in milliseconds; 0 starts no idle timer.
    virtual int GotFocus() { return 0; }
    // The next idle period; 0 keeps the period.
    virtual int Idle() { return 0; }
    virtual bool KeyDown(const QString&) { return false; }
    virtual void LostFocus() {}
    virtual void MouseDown(int, int) {}
    virtual bool MouseDrag(int, int) { return false; }
    virtual void MouseEnter() {}
    virtual void MouseExit() {}
    virtual void MouseMove(int, int) {}
    virtual void MouseUp(int, int) {}
    virtual bool MouseWheel(int, int, int, int) { return false; }
    virtual void Open() {}
    virtual void OpenXML(const XmlElement&) {}
    virtual void Paint(Graphics&, bool, double) {}
    // Resize and Resized are raised only when the host handles them.
    virtual bool handlesResize() const { return false; }
    virtual void Resize(Graphics&) {}
    virtual void Resized(Graphics&) {}
    virtual bool SaveRTF(RTFWriter&) { return false; }
    virtual std::shared_ptr<XmlElement> SaveXML(XmlDocument&) { return nullptr; }

    // What the control and the picture code call (display coordinates).
    void callDropObject(DragItem& item, int action) { DropObject(item, action); }
    void callGotFocus() override;
    void callIdle();
    bool callKeyDown(const QString& key) override { return KeyDown(key); }
    void callLostFocus() override;
    void callMouseDown(int x, int y);
    bool callMouseDrag(int x, int y);
    void callMouseMovement(int x, int y) override;
    void callMouseUp(int x, int y);
    bool callMouseWheel(int x, int y, int deltaX, int deltaY) override;
    // The whole of g goes white first.
    void callPaint(Graphics& g, bool printing, double scale);
    void callResize() override;
    void callResized() override;
    bool callSaveRTF(RTFWriter& writer) override { return SaveRTF(writer); }
    std::shared_ptr<XmlElement> callSaveXML(XmlDocument& document) override { return SaveXML(document); }

    // A display point as local coordinates.
    void convertToLocalCoordinates(int& x, int& y) const;
    bool isMouseInsideControl() const { return mouseInside; }
    // In page view: the point lies on the page the item was last drawn on.
    bool isPointOnSamePage(int x, int y) const;
    void resetSize() override;
    // Paints the picture again and has the control recompose and redraw.
    void updateContents();

    FTCustomTimer* getIdleTimer() const { return idleTimer.get(); }

protected:
    void PaintBackground(Graphics&, int, int, int, int, double, double, bool, double) override {}
    void PaintForeground(Graphics& g, int x, int y, int left, int right, double beforeSpace, double afterSpace,
                         bool printing, double scale) override;

private:
    // Opens the item and paints its picture (make and makeFromXML).
    void open();
    void paintSource();
    // Mouse coordinates as the control passes them, made local.
    void toLocal(int& x, int& y) const;

    std::unique_ptr<FTCustomTimer> idleTimer;
    int64_t iLastClickTime = 0;
    bool mouseInside = false;
};
