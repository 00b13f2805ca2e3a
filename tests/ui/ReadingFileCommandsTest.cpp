#include <QtTest>
int RunReadingFileCommandsTest(int, char**) {
    return 0;
}
