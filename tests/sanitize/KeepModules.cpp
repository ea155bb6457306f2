/// Keeps the graphics driver and Csound's plug-ins loaded until the process ends. Once unloaded,
/// all that their own globals point at would be reported as leaked, and by no name.
extern "C" int dlclose(void*) {
    return 0;
}
