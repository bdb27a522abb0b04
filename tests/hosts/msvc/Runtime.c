/* What the compiler may call for copies and zeroing; the host has no C
   runtime of its own (built -ffreestanding, so these stay loops). */
void* memcpy(void* to, const void* from, __SIZE_TYPE__ n) {
    char* t = to;
    const char* f = from;
    while (n--) *t++ = *f++;
    return to;
}
void* memmove(void* to, const void* from, __SIZE_TYPE__ n) {
    char* t = to;
    const char* f = from;
    if (t < f) {
        while (n--) *t++ = *f++;
    } else {
        while (n--) t[n] = f[n];
    }
    return to;
}
void* memset(void* to, int c, __SIZE_TYPE__ n) {
    char* t = to;
    while (n--) *t++ = (char)c;
    return to;
}
