// Program entry of the windowed game.
int main() {
    return 0;
}
