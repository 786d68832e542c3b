#include <cstdio>

int main() {
    std::puts("Zindara");
    return 0;
}
