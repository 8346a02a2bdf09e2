// An empty C++ program linked as kestavo is: the baseline of bench/run60.sh.
int main() { return 0; }
