// A call to the framework's file library from the core beneath it,
// declared by hand (see CallsMainWindow.cpp).
namespace UnreadFiles {
void Clear();
}

bool UpwardCall()
{
    UnreadFiles::Clear();
    return true;
}
