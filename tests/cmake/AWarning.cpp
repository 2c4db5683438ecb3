// A source with one warning (an unused variable), built with the project's
// own flags: the build must stop on it (tests/CMakeLists.txt,
// a_warning_stops_the_build).
int main()
{
    int unused = 0;
    return 0;
}
