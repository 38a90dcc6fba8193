// A program of ours for the version tests: it carries the version record the build gives it.
int main() {
    return 0;
}
