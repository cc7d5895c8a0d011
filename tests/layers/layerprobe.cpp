// Compiled with one layer's include roots only: its own header must be
// reachable, the header of the layer above must not.
#if !__has_include(OWN_HEADER)
#error "the layer's own header is not reachable"
#endif
#if __has_include(HEADER_ABOVE)
#error "a header of the layer above is reachable"
#endif
int main()
{
    return 0;
}
