// A call to the framework's application library from a framework library
// beneath it, declared by hand (see CallsMainWindow.cpp).
namespace Cursors {
void Hide();
}

bool UpwardCall()
{
    Cursors::Hide();
    return true;
}
