// The entry point of the upward-call executables: what they are linked
// from is the point, not what they run.
int main()
{
    return 0;
}
