// A shared library that exports no DllGetClassObject.
extern "C" int LkNotAServerAnswer() {
    return 42;
}
