#pragma once
// A window class's implicit instance: the open window of that class, built
// and opened on its first use. Closing the window forgets it, so that the
// next use builds a new one; the window's destructor calls Forget too, for
// a window deleted without being closed.
//
//     Manual* Manual::Instance() { return ImplicitInstance<Manual>::Get(); }
//     Manual::~Manual() { ImplicitInstance<Manual>::Forget(this); }
template <class T>
class ImplicitInstance
{
public:
    static T* Get()
    {
        if (!instance) {
            instance = new T;
            instance->SetForgetOnClose([] { instance = nullptr; });
            instance->EnsureOpen();
        }
        return instance;
    }
    // The instance when one is open; never builds one.
    static T* Peek() { return instance; }
    static void Forget(const T* window)
    {
        if (instance == window)
            instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};
